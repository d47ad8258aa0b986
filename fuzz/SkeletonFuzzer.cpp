// Skeletons and their texture atlases: the bytes are read as a skeleton (against the game's own
// atlas) and as an atlas; every animation of a skeleton that reads is played, looping, through
// short and huge steps.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::shared_ptr<const engine::TextureAtlas> gameAtlas() {
    std::ifstream in(VELUNOR_FUZZ_RES "/skeleton/welldone/welldone.atlas");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::TextureAtlas::parse(text, "skeleton/welldone/welldone.atlas");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    static const std::shared_ptr<const engine::TextureAtlas> atlas = gameAtlas();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TextureAtlas::parse(text, "fuzz.atlas");
    const std::shared_ptr<const engine::SkeletonData> skeleton =
        engine::SkeletonData::parse(text, atlas, 0.5f, "fuzz.json");
    if (!skeleton) {
        return 0;
    }
    engine::AnimationState state(skeleton);
    engine::Skeleton pose(skeleton);
    for (const engine::AnimationData& animation : skeleton->getAnimations()) {
        state.setAnimation(0, animation.name, true);
        for (const float step : {0.0f, 1.0f / 60.0f, 0.25f, 1.0e6f, 1.0f / 60.0f}) {
            state.update(step);
            state.apply(pose);
        }
    }
    return 0;
}
