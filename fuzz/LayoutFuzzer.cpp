// Layout files and their timelines: read, built into widgets, and the timeline stepped through.
#include <cstdint>
#include <string_view>

#include "engine/base/ReleasePool.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "fuzz/FuzzSupport.h"

// Parses the bytes directly, dropping the result, then loads them from a file twice: once as a
// widget tree and once as a timeline. The file must be written before either load.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ui::parseLayout(text, "ui/fuzz.csb");
    velunor::fuzz::writeScratchFile("ui/fuzz.csb", text);
    engine::ui::Widget* root = engine::ui::LayoutLoader::load("ui/fuzz.csb");
    engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline("ui/fuzz.csb");
    // Either load can give null, and the timeline needs a root to act on.
    if (root && timeline) {
        timeline->startWithTarget(root);
        timeline->gotoFrameAndPause(0);
        // Eight steps of a sixtieth cover about 0.13 seconds.
        for (int frame = 0; frame < 8; ++frame) {
            timeline->step(1.0f / 60.0f);
        }
        timeline->stop();
    }
    engine::ReleasePool::current().drain();
    return 0;
}
