// The base of touch and key listeners: bound to one node, switched on and off, owned by the
// dispatcher while registered.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
  public:
    enum class Kind { TouchOneByOne, Keyboard };

    Kind getKind() const { return kind_; }
    // Turning a listener off ends the touch it is in: it gets no further moved, ended or
    // cancelled event of it, and turning it on again does not resume that touch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Registered with the dispatcher and not yet removed (its node may still be gone).
    bool isRegistered() const { return registered_; }
    // The node it is bound to; null before registration and once the node is destroyed.
    Node* getNode() const { return node_.get(); }

  protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

  private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    WeakRef<Node> node_;
    // Serial of the touch this listener claimed and still follows; 0 when none. Only touch
    // listeners claim.
    uint64_t claimedTouch_ = 0;
    // Counts the times it was turned off, so a began handler that turns it off and on again
    // is seen to have switched.
    uint64_t timesTurnedOff_ = 0;
    // The director's count of covered scenes when the listener claimed its touch.
    uint64_t coversAtClaim_ = 0;
};

}  // namespace engine
