// A listener for released keys, bound to a node; the front-most node hears a key first.
#pragma once

#include <functional>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

// How to use it:
//     auto* listener = EventListenerKeyboard::create();
//     listener->onKeyReleased = [](KeyCode key, EventKeyboard* event) {
//         if (key == KeyCode::Back) { event->stopPropagation(); goBack(); }  // consumed
//     };
//     EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, node);
class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, EventKeyboard*)> onKeyReleased;

  private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
