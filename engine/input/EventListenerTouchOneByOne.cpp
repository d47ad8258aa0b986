// The default touch handling: run the callbacks. Each is copied before the call so that a handler
// replacing itself does not free the code that is running.
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

namespace {

template <class Callback, class... Args>
auto callCopy(const Callback& callback, Args... args) {
    Callback copy = callback;
    return copy(args...);
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne);
}

bool EventListenerTouchOneByOne::handleTouchBegan(Touch* touch, EventTouch* event) {
    return onTouchBegan && callCopy(onTouchBegan, touch, event);
}

void EventListenerTouchOneByOne::handleTouchMoved(Touch* touch, EventTouch* event) {
    if (onTouchMoved) {
        callCopy(onTouchMoved, touch, event);
    }
}

void EventListenerTouchOneByOne::handleTouchEnded(Touch* touch, EventTouch* event) {
    if (onTouchEnded) {
        callCopy(onTouchEnded, touch, event);
    }
}

void EventListenerTouchOneByOne::handleTouchCancelled(Touch* touch, EventTouch* event) {
    if (onTouchCancelled) {
        callCopy(onTouchCancelled, touch, event);
    }
}

}  // namespace engine
