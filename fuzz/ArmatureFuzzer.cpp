// Armature files: read, every armature created and each movement played through short and huge
// steps.
#include <cstdint>
#include <string_view>

#include "engine/base/ReleasePool.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/skeleton/ArmatureData.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "fuzz/FuzzSupport.h"

// Parses the bytes directly to learn the armature names, then writes the same bytes to a file and
// loads that through the manager, which create looks names up in. The manager is reset before and
// after, so no input sees armatures of another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto armatures = engine::parseArmatureFile(text, "fuzz.json");
    velunor::fuzz::writeScratchFile("armature/fuzz.json", text);
    engine::ArmatureDataManager* manager = engine::ArmatureDataManager::getInstance();
    manager->reset();
    manager->addArmatureFileInfo("armature/fuzz.json");
    // This `data` is one parsed armature and hides the byte pointer of the same name.
    for (const auto& data : armatures) {
        engine::Armature* armature = engine::Armature::create(data->name);
        if (!armature) {
            continue;
        }
        engine::ArmatureAnimation* animation = armature->getAnimation();
        for (int movement = 0; movement < animation->getMovementCount(); ++movement) {
            animation->playWithIndex(movement);
            // The last ordinary step runs from whatever state the million-second step left behind.
            for (const float step : {0.0f, 1.0f / 60.0f, 0.25f, 1.0e6f, 1.0f / 60.0f}) {
                armature->update(step);
            }
        }
    }
    manager->reset();
    engine::ReleasePool::current().drain();
    return 0;
}
