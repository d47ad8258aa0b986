// Switching a listener off drops its claim on the touch in progress.
#include "engine/input/EventListener.h"

namespace engine {

void EventListener::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        claimedTouch_ = 0;
        ++timesTurnedOff_;
    }
}

}  // namespace engine
