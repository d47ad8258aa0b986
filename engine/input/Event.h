// The event handed to listener callbacks: which node's listener is being called, the touch phase
// or the key, and the way to keep a key event from the listeners behind.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

class Node;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Event {
  public:
    // The node of the listener being called; it is alive for the whole call.
    Node* getCurrentTarget() const { return currentTarget_; }

  protected:
    Event() = default;

  private:
    friend class EventDispatcher;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
  public:
    EventTouch(TouchPhase phase, Touch* touch) : phase_(phase), touch_(touch) {}
    TouchPhase getPhase() const { return phase_; }
    Touch* getTouch() const { return touch_; }

  private:
    TouchPhase phase_;
    Touch* touch_;
};

class EventKeyboard : public Event {
  public:
    explicit EventKeyboard(KeyCode key) : key_(key) {}
    KeyCode getKeyCode() const { return key_; }
    // Consumes the event: no listener behind the current one receives it.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    KeyCode key_;
    bool stopped_ = false;
};

}  // namespace engine
