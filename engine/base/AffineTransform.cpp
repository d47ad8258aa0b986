// Affine transform arithmetic.
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds, combines and applies 2D transforms held as six floats. Every brace initialiser here
// lists them in the order a, b, c, d, tx, ty, so a new one must keep it. The factories each fill
// in a single effect, then() chains them, and the apply methods map points, directions or boxes
// through the result. No operation changes an existing transform; each returns a new value.
AffineTransform AffineTransform::translation(float x, float y) {
    return {1.0f, 0.0f, 0.0f, 1.0f, x, y};
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f};
}

AffineTransform AffineTransform::rotation(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Vec2 AffineTransform::applyToVector(const Vec2& v) const {
    return {a * v.x + c * v.y, b * v.x + d * v.y};
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    const Vec2 corners[4] = {
        apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
        apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    // Starts from a real corner, not from zero, so a box far from the origin is not stretched to
    // reach it.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Order matters: scaling(2, 2).then(translation(10, 0)) takes (1, 0) to (12, 0), while the reverse
// order takes it to (22, 0).
AffineTransform AffineTransform::then(const AffineTransform& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
}

AffineTransform AffineTransform::inverted() const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) {
        return IDENTITY;
    }
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
