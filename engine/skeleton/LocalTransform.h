// Bone and attachment space to their parent's, as the skeleton and armature formats pose them.
#pragma once

#include <numbers>

#include "engine/base/AffineTransform.h"

namespace engine {

// Scale first, then turn by `degrees` counter-clockwise (these spaces have y up), then move.
inline AffineTransform localTransform(float x, float y, float degrees, float scaleX, float scaleY) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return AffineTransform::scaling(scaleX, scaleY)
        .then(AffineTransform::rotation(radians))
        .then(AffineTransform::translation(x, y));
}

}  // namespace engine
