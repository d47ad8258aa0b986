// Widget-style touches on top of the one-by-one listener: hit test on began, ended or cancelled by
// where the touch is released.
#include "engine/input/TouchTargetListener.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

bool hitTestNodeBox(const Node* node, const Vec2& world) {
    if (node == nullptr) {
        return false;
    }
    const Size size = node->getContentSize();
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    // A flattened node (scale 0 on an axis, or no area) covers no point at all.
    if (size.width <= 0.0f || size.height <= 0.0f || std::fabs(toWorld.determinant()) < 1e-12f) {
        return false;
    }
    const Vec2 local = toWorld.inverted().apply(world);
    // A little slack so that a point on the edge, carried through the inverse, stays inside.
    constexpr float EDGE = 1e-3f;
    return local.x >= -EDGE && local.y >= -EDGE && local.x <= size.width + EDGE &&
           local.y <= size.height + EDGE;
}

TouchTargetListener::TouchTargetListener() {
    setSwallowTouches(true);
}

TouchTargetListener* TouchTargetListener::create() {
    return autoreleased(new TouchTargetListener);
}

bool TouchTargetListener::isHit(const Vec2& world) const {
    if (hitTest) {
        auto test = hitTest;  // a copy: the test may replace itself
        return test(world);
    }
    return hitTestNodeBox(getNode(), world);
}

void TouchTargetListener::notify(TouchPhase phase, Touch* touch) {
    if (onTouchPhase) {
        auto callback = onTouchPhase;
        callback(phase, touch);
    }
}

bool TouchTargetListener::handleTouchBegan(Touch* touch, EventTouch*) {
    if (!isHit(touch->getLocation())) {
        return false;
    }
    beganPosition_ = movePosition_ = endPosition_ = touch->getLocation();
    notify(TouchPhase::Began, touch);
    return true;
}

void TouchTargetListener::handleTouchMoved(Touch* touch, EventTouch*) {
    movePosition_ = touch->getLocation();
    notify(TouchPhase::Moved, touch);
}

void TouchTargetListener::handleTouchEnded(Touch* touch, EventTouch*) {
    endPosition_ = touch->getLocation();
    notify(isHit(endPosition_) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void TouchTargetListener::handleTouchCancelled(Touch* touch, EventTouch*) {
    endPosition_ = touch->getLocation();
    notify(TouchPhase::Cancelled, touch);
}

}  // namespace engine
