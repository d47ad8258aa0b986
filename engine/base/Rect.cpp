// Rectangle tests.
#include "engine/base/Rect.h"

#include <algorithm>

namespace engine {

// Tests and merges rectangles through their edge getters, which expect sizes that are not
// negative.
bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    // Looks for a gap on either axis and negates it: x ranges 0 to 10 and 10 to 20 have none.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
             getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

// An empty rectangle still counts: ZERO with {5, 5, 2, 2} gives {0, 0, 7, 7}.
Rect Rect::unionWithRect(const Rect& other) const {
    const float minX = std::min(getMinX(), other.getMinX());
    const float minY = std::min(getMinY(), other.getMinY());
    const float maxX = std::max(getMaxX(), other.getMaxX());
    const float maxY = std::max(getMaxY(), other.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
