// Property lists: read as a tree, as a particle definition (run for a few steps) and as a
// sprite sheet.
#include <cstdint>
#include <string>

#include "engine/base/ReleasePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "fuzz/FuzzSupport.h"

// Uses the plain tree parse as a gate: bytes that fail it end the run before a file is written.
// The rest are loaded from one file, first as particles and then as a sprite sheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlistValue root;
    std::string error;
    if (!engine::PlistValue::parse(text, root, error)) {
        return 0;
    }
    velunor::fuzz::writeScratchFile("fx/fuzz.plist", text);
    if (engine::ParticleSystem* particles = engine::ParticleSystem::create("fx/fuzz.plist")) {
        particles->resetSystem();
        // The quarter-second step imitates a stall between two ordinary frames.
        for (const float step : {1.0f / 60.0f, 0.25f, 1.0f / 60.0f}) {
            particles->update(step);
        }
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fx/fuzz.plist");
    // Every input uses the same path, so cached frames and textures must not carry over to the
    // next.
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
    engine::ReleasePool::current().drain();
    return 0;
}
