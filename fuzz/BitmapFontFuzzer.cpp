// Bitmap fonts (".fnt"): read with a page picture beside them and laid out over a few texts.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "fuzz/FuzzSupport.h"

// Writes the input as a font file next to a fixed page picture, builds a label from it and changes
// the label's text and box to force new layouts. The font file is replaced on each run, while the
// page is written once per process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    // The initialiser of a local static runs once, so later inputs skip the PNG encoding.
    static const bool pagePainted = [] {
        engine::Image page;
        page.initWithSize(16, 16, engine::Color4B::WHITE);
        const std::vector<uint8_t> png = page.encode(engine::ImageFormat::Png);
        velunor::fuzz::writeScratchFile(
            "fonts/page.png",
            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        return true;
    }();
    (void)pagePainted;
    velunor::fuzz::writeScratchFile("fonts/fuzz.fnt",
                                    std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Label* label = engine::Label::createWithBMFont("fonts/fuzz.fnt", "0123 abc",
                                                           engine::TextHAlignment::Center, 24);
    if (label) {
        label->setString("two\nlines, \xe6\x9c\x8d\xe8\xa3\x85 and a long one that breaks");
        // Lays the long text out again in a narrow box before the empty text takes its place.
        label->setDimensions(10, 0);
        label->setString("");
    }
    engine::TextureCache::reset();
    engine::ReleasePool::current().drain();
    return 0;
}
