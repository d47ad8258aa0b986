// The touch of something drawn on screen (a widget): it takes a touch that begins over it, and
// tells a release over it (ended) from one elsewhere (cancelled).
#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

// Whether a world point lies in the node's box: its content rect (0, 0, width, height) carried
// through its node-to-world transform, edges included. A node at scale 0 (or of zero size) is
// never hit.
bool hitTestNodeBox(const Node* node, const Vec2& world);

// How to use it (a widget):
//     auto* listener = TouchTargetListener::create();        // swallows the touches it takes
//     listener->hitTest = [this](const Vec2& p) { return isEnabled() && hitTestNodeBox(this, p); };
//     listener->onTouchPhase = [this](TouchPhase phase, Touch* touch) { ... };
//     EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
// Phases: Began when a touch begins over the target (the dispatcher already skipped it when it
// or an ancestor is hidden, paused or off the running scene), then Moved, then exactly one of
// Ended (released where `hitTest` holds) or Cancelled (released elsewhere, or cancelled by the
// system); none after the listener is turned off mid-touch. onTouchBegan and the other
// callbacks of the base class are not used.
class TouchTargetListener : public EventListenerTouchOneByOne {
  public:
    static TouchTargetListener* create();

    // Default: hitTestNodeBox(node, point).
    std::function<bool(const Vec2& world)> hitTest;
    std::function<void(TouchPhase, Touch*)> onTouchPhase;

    // World points of the touch that this listener took last.
    const Vec2& getTouchBeganPosition() const { return beganPosition_; }
    const Vec2& getTouchMovePosition() const { return movePosition_; }
    const Vec2& getTouchEndPosition() const { return endPosition_; }

  private:
    TouchTargetListener();

    bool handleTouchBegan(Touch* touch, EventTouch* event) override;
    void handleTouchMoved(Touch* touch, EventTouch* event) override;
    void handleTouchEnded(Touch* touch, EventTouch* event) override;
    void handleTouchCancelled(Touch* touch, EventTouch* event) override;

    bool isHit(const Vec2& world) const;
    void notify(TouchPhase phase, Touch* touch);

    Vec2 beganPosition_, movePosition_, endPosition_;
};

}  // namespace engine
