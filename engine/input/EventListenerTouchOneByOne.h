// A listener that takes one touch at a time: began decides whether it claims the touch, and only
// a claimant hears the rest of it.
#pragma once

#include <functional>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

// How to use it:
//     auto* listener = EventListenerTouchOneByOne::create();
//     listener->setSwallowTouches(true);
//     listener->onTouchBegan = [](Touch* touch, EventTouch* event) { return true; };  // claim
//     listener->onTouchEnded = [](Touch* touch, EventTouch* event) { ... };
//     EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, node);
// Listeners are asked front-most node first. A claimant that swallows keeps the touch from the
// listeners behind it. The dispatch rules are in docs/engine.md ("Touches and keys").
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();

    // Off by default: a claimant lets the touch go on to the listeners behind it.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    // Returns whether the listener claims the touch. Without it, the listener never claims.
    std::function<bool(Touch*, EventTouch*)> onTouchBegan;
    std::function<void(Touch*, EventTouch*)> onTouchMoved;
    std::function<void(Touch*, EventTouch*)> onTouchEnded;
    // The system took the touch away (`InputInjector::touchCancel`).
    std::function<void(Touch*, EventTouch*)> onTouchCancelled;

  protected:
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

  private:
    friend class EventDispatcher;

    // What the dispatcher calls; the default runs the callbacks above. Subclasses that interpret
    // touches themselves (TouchTargetListener) replace them.
    virtual bool handleTouchBegan(Touch* touch, EventTouch* event);
    virtual void handleTouchMoved(Touch* touch, EventTouch* event);
    virtual void handleTouchEnded(Touch* touch, EventTouch* event);
    virtual void handleTouchCancelled(Touch* touch, EventTouch* event);

    bool swallowTouches_ = false;
};

}  // namespace engine
