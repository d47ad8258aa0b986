// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Counter-clockwise by `radians` (node rotation is clockwise degrees: pass its negation).
    static AffineTransform rotation(float radians);

    Vec2 apply(const Vec2& point) const;
    // Applies only the linear part (a direction or a size, not a position).
    Vec2 applyToVector(const Vec2& vector) const;
    // The axis-aligned box around the four transformed corners.
    Rect applyToRect(const Rect& rect) const;
    // `this` first, then `next`: result.apply(p) == next.apply(this->apply(p)).
    AffineTransform then(const AffineTransform& next) const;
    // The inverse; the identity for a degenerate transform (zero scale) to stay finite.
    AffineTransform inverted() const;
    float determinant() const { return a * d - b * c; }
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
