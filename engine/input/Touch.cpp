// Touch locations: a move keeps the last location as the previous one.
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& world, const Vec2& view)
    : id_(id),
      location_(world),
      previousLocation_(world),
      startLocation_(world),
      locationInView_(view),
      previousLocationInView_(view),
      startLocationInView_(view) {}

Touch* Touch::create(int id, const Vec2& world, const Vec2& view) {
    return autoreleased(new Touch(id, world, view));
}

void Touch::moveTo(const Vec2& world, const Vec2& view) {
    previousLocation_ = location_;
    previousLocationInView_ = locationInView_;
    location_ = world;
    locationInView_ = view;
}

}  // namespace engine
