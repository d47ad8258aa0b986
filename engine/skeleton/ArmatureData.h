// Editor armatures in our own JSON format (docs/content-formats.md, "Armature"): bones that
// show one of their display images, and movements of keyframes counted in frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/BoneSetup.h"

namespace engine {

struct ArmatureBoneData : BoneSetup {
    // Draw order among the bones: lower first; equal values keep the bone order.
    int z = 0;
    // Sprite frame names (or image files); `display` picks one, -1 shows none.
    std::vector<std::string> displays;
    int display = 0;
};

struct ArmatureKeyframe {
    int frame = 0;
    // Added to the bone's setup values (scale multiplies); linear between keyframes.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // The display from this keyframe on, until the next; -1 shows none.
    int display = 0;
};

struct MovementBoneData {
    int bone = 0;
    // Sorted by frame.
    std::vector<ArmatureKeyframe> frames;
};

struct MovementFrameEvent {
    int frame = 0;
    int bone = 0;
    std::string name;
};

struct MovementData {
    std::string name;
    // Length in frames; the movement lasts duration / frameRate seconds.
    int duration = 0;
    bool loop = false;
    std::vector<MovementBoneData> bones;
    // Sorted by frame; equal frames keep the file order.
    std::vector<MovementFrameEvent> events;
};

struct ArmatureData {
    std::string name;
    // The file it came from, for log lines and for removing a file's armatures.
    std::string file;
    float frameRate = 60.0f;
    std::vector<ArmatureBoneData> bones;
    std::vector<MovementData> movements;

    // Index, or -1 when missing.
    int findMovementIndex(std::string_view name) const;
    int findBoneIndex(std::string_view name) const;
};

// Every armature of one file; empty, with one log line naming the file, when the text is not an
// armature file. A bad entry inside logs and is skipped.
std::vector<std::shared_ptr<const ArmatureData>> parseArmatureFile(std::string_view json,
                                                                   const std::string& file);

}  // namespace engine
