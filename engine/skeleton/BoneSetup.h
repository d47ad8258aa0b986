// The setup values that every bone has, in skeleton files and armature files alike.
#pragma once

#include <string>

namespace engine {

struct BoneSetup {
    std::string name;
    // Index of the parent bone, always lower than this bone's; -1 for a root.
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    // Degrees, counter-clockwise (these spaces have y up).
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace engine
