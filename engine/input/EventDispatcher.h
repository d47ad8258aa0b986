// Delivers the touch and the released keys to listeners bound to nodes, front-most node first.
// The rules (claims, swallowing, what is skipped) are in docs/engine.md ("Touches and keys").
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// How to use it: create a listener (EventListenerTouchOneByOne, TouchTargetListener,
// EventListenerKeyboard), fill in its callbacks and hand it over:
//     EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, node);
// The dispatcher owns the listener from then on; it goes when removed or when its node is
// destroyed. Input comes in through InputInjector (tests, the host).
class EventDispatcher {
  public:
    static EventDispatcher* getInstance();

    // Binds the listener to `node` and keeps it. A listener is registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Safe inside the listener's own callback; the listener hears nothing more.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForNode(Node* node);
    // Registered listeners whose node is still alive, in registration order.
    std::vector<EventListener*> getEventListeners() const;

    // Input, in world points. `view` is the same point in view pixels (y down).
    void handleTouchDown(const Vec2& world, const Vec2& view);
    void handleTouchMove(const Vec2& world, const Vec2& view);
    void handleTouchUp(const Vec2& world, const Vec2& view);
    void handleTouchCancel(const Vec2& world, const Vec2& view);
    void handleKeyRelease(KeyCode key);
    // The finger that is down, or null.
    Touch* getCurrentTouch() const { return touch_.get(); }

    // Drops every listener and the touch in progress, for tests that start from a clean engine.
    void reset();

  private:
    EventDispatcher() = default;

    // Listeners of `kind` that may hear a new touch or key now, front-most first.
    std::vector<RefPtr<EventListener>> collectInPriorityOrder(EventListener::Kind kind);
    // Moves the finger and tells the claimants: Moved, Ended or Cancelled (which end the touch).
    void continueTouch(const Vec2& world, const Vec2& view, TouchPhase phase);
    // Unregisters every listener that matches; safe while a dispatch holds a copy of the list.
    template <class Predicate>
    void unregisterIf(Predicate matches);
    void dropDeadListeners();

    std::vector<RefPtr<EventListener>> listeners_;  // registration order
    RefPtr<Touch> touch_;
    uint64_t touchSerial_ = 0;  // serial of the current (or last) touch; claims carry it
    // Claimants of the current touch, front-most first.
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimants_;
};

}  // namespace engine
