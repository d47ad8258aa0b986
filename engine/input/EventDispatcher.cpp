// Scene-graph ordered dispatch of the touch and of released keys.
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// Every loop that calls out works on a copy, holds the listener and its node for the call, and
// checks again what a callback may have changed (removal, switching off, the node leaving).

namespace {

constexpr const char* TAG = "input";

// Input goes nowhere while there is no scene or while one scene fades into the next.
Node* dispatchRoot() {
    Director* director = Director::getInstance();
    if (director->isInTransition()) {
        return nullptr;
    }
    return director->getRunningScene();
}

// A node whose listeners may hear a new touch or key: in the running scene, running, not
// paused, and neither it nor an ancestor hidden.
bool isReachable(const Node* node, const Node* root) {
    if (root == nullptr || !node->isRunning() || node->isPaused()) {
        return false;
    }
    const Node* top = node;
    for (const Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
        top = at;
    }
    return top == root;
}

using ListenersByNode = std::unordered_map<const Node*, std::vector<EventListener*>>;

// Appends the listeners of the visible subtree in drawing order (children below z 0, the node,
// the other children), each node's listeners in reverse registration order so that reversing the
// whole list gives front-most first and registration order within a node.
void collectInDrawOrder(const Node* node, const ListenersByNode& byNode,
                        std::vector<EventListener*>& out) {
    if (!node->isVisible()) {
        return;
    }
    const std::vector<Node*> children = node->getChildrenInDrawOrder();
    size_t next = 0;
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next) {
        collectInDrawOrder(children[next], byNode, out);
    }
    if (auto found = byNode.find(node); found != byNode.end() && !node->isPaused()) {
        out.insert(out.end(), found->second.rbegin(), found->second.rend());
    }
    for (; next < children.size(); ++next) {
        collectInDrawOrder(children[next], byNode, out);
    }
}

}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
    static EventDispatcher instance;
    return &instance;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    engineAssert(listener != nullptr, "input: null listener");
    engineAssert(node != nullptr, "input: listener without a node");
    if (listener == nullptr || node == nullptr) {
        return;
    }
    engineAssert(!listener->registered_, "input: listener registered twice");
    if (listener->registered_) {
        return;
    }
    dropDeadListeners();
    listener->node_ = WeakRef<Node>(node);
    listener->registered_ = true;
    listener->claimedTouch_ = 0;
    listeners_.emplace_back(listener);
}

template <class Predicate>
void EventDispatcher::unregisterIf(Predicate matches) {
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& listener) {
        if (!matches(*listener)) {
            return false;
        }
        // Marked too, so a dispatch that holds a copy skips it from now on.
        listener->registered_ = false;
        listener->claimedTouch_ = 0;
        return true;
    });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener != nullptr) {
        unregisterIf([&](const EventListener& registered) { return &registered == listener; });
    }
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
    if (node != nullptr) {
        unregisterIf([&](const EventListener& registered) { return registered.getNode() == node; });
    }
}

std::vector<EventListener*> EventDispatcher::getEventListeners() const {
    std::vector<EventListener*> alive;
    for (const auto& listener : listeners_) {
        if (listener->getNode() != nullptr) {
            alive.push_back(listener.get());
        }
    }
    return alive;
}

void EventDispatcher::dropDeadListeners() {
    unregisterIf([](const EventListener& listener) { return listener.getNode() == nullptr; });
}

std::vector<RefPtr<EventListener>> EventDispatcher::collectInPriorityOrder(
    EventListener::Kind kind) {
    dropDeadListeners();
    Node* root = dispatchRoot();
    if (root == nullptr) {
        return {};
    }
    ListenersByNode byNode;
    for (const auto& listener : listeners_) {
        if (listener->getKind() == kind && listener->isEnabled()) {
            byNode[listener->getNode()].push_back(listener.get());
        }
    }
    if (byNode.empty()) {
        return {};
    }
    std::vector<EventListener*> drawOrder;
    collectInDrawOrder(root, byNode, drawOrder);
    return {drawOrder.rbegin(), drawOrder.rend()};
}

void EventDispatcher::handleTouchDown(const Vec2& world, const Vec2& view) {
    if (touch_) {
        logDebug(TAG, "a second finger went down while one is down: ignored (one finger only)");
        return;
    }
    RefPtr<Touch> touch = Touch::create(0, world, view);
    touch_ = touch;
    const uint64_t serial = ++touchSerial_;
    claimants_.clear();
    // A touch that begins during a scene transition reaches nobody, for its whole life.
    const auto candidates = collectInPriorityOrder(EventListener::Kind::TouchOneByOne);
    for (const auto& candidate : candidates) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(candidate.get());
        // An earlier handler may have removed or switched it off, or moved its node away.
        RefPtr<Node> node(listener->getNode());
        if (!listener->registered_ || !listener->enabled_ || !node ||
            !isReachable(node.get(), dispatchRoot())) {
            continue;
        }
        EventTouch event(TouchPhase::Began, touch.get());
        event.currentTarget_ = node.get();
        const uint64_t timesTurnedOff = listener->timesTurnedOff_;
        const bool claimed = listener->handleTouchBegan(touch.get(), &event);
        if (touchSerial_ != serial || touch_ != touch) {
            return;  // the handler ended this touch (reset, or it was lifted inside began)
        }
        if (!claimed) {
            continue;
        }
        // A claimant that removed or switched itself off inside began (even on again) still
        // took the touch (it swallows) but hears nothing more of it.
        if (listener->registered_ && listener->enabled_ &&
            listener->timesTurnedOff_ == timesTurnedOff) {
            listener->claimedTouch_ = serial;
            listener->coversAtClaim_ = Director::getInstance()->getScenesCoveredCount();
            claimants_.emplace_back(listener);
        }
        if (listener->isSwallowTouches()) {
            break;
        }
    }
}

void EventDispatcher::handleTouchMove(const Vec2& world, const Vec2& view) {
    continueTouch(world, view, TouchPhase::Moved);
}

void EventDispatcher::handleTouchUp(const Vec2& world, const Vec2& view) {
    continueTouch(world, view, TouchPhase::Ended);
}

void EventDispatcher::handleTouchCancel(const Vec2& world, const Vec2& view) {
    continueTouch(world, view, TouchPhase::Cancelled);
}

void EventDispatcher::continueTouch(const Vec2& world, const Vec2& view, TouchPhase phase) {
    if (!touch_) {
        return;  // no finger is down
    }
    touch_->moveTo(world, view);
    RefPtr<Touch> touch = touch_;
    const uint64_t serial = touchSerial_;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimants = claimants_;
    if (phase != TouchPhase::Moved) {
        // The touch is over before anyone hears of it, so a handler may start the next one.
        touch_.reset();
        claimants_.clear();
    }
    // While a scene fades into the next nobody hears the touch; a touch that ends meanwhile
    // ends silently for its claimants.
    const bool inTransition = Director::getInstance()->isInTransition();
    for (const auto& listener : claimants) {
        if (inTransition) {
            break;
        }
        RefPtr<Node> node(listener->getNode());
        // Removed, switched off, or the node is gone: the touch has ended for this listener.
        // A paused node (or one off the running scene) keeps its claim but hears nothing.
        if (listener->claimedTouch_ != serial || !listener->registered_ || !listener->enabled_ ||
            !node) {
            continue;
        }
        if (listener->coversAtClaim_ != Director::getInstance()->getScenesCoveredCount()) {
            // A pushed scene covered the claimant's screen (a push always covers the scene that
            // ran when the touch began): the touch is cancelled for it, even when uncovered
            // again, so no widget stays pressed.
            listener->claimedTouch_ = 0;
            EventTouch cancelled(TouchPhase::Cancelled, touch.get());
            cancelled.currentTarget_ = node.get();
            listener->handleTouchCancelled(touch.get(), &cancelled);
            continue;
        }
        if (node->isPaused()) {
            continue;
        }
        EventTouch event(phase, touch.get());
        event.currentTarget_ = node.get();
        switch (phase) {
            case TouchPhase::Began:
                break;  // only handleTouchDown asks began, of every candidate
            case TouchPhase::Moved:
                listener->handleTouchMoved(touch.get(), &event);
                break;
            case TouchPhase::Ended:
                listener->handleTouchEnded(touch.get(), &event);
                break;
            case TouchPhase::Cancelled:
                listener->handleTouchCancelled(touch.get(), &event);
                break;
        }
    }
    if (phase != TouchPhase::Moved) {
        for (const auto& listener : claimants) {
            if (listener->claimedTouch_ == serial) {
                listener->claimedTouch_ = 0;
            }
        }
    }
}

void EventDispatcher::handleKeyRelease(KeyCode key) {
    const auto candidates = collectInPriorityOrder(EventListener::Kind::Keyboard);
    EventKeyboard event(key);
    for (const auto& candidate : candidates) {
        auto* listener = static_cast<EventListenerKeyboard*>(candidate.get());
        RefPtr<Node> node(listener->getNode());
        if (!listener->registered_ || !listener->enabled_ || !node ||
            !isReachable(node.get(), dispatchRoot()) || !listener->onKeyReleased) {
            continue;
        }
        event.currentTarget_ = node.get();
        auto callback = listener->onKeyReleased;  // a copy: the handler may replace itself
        callback(key, &event);
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::reset() {
    unregisterIf([](const EventListener&) { return true; });
    touch_.reset();
    claimants_.clear();
    ++touchSerial_;
}

}  // namespace engine
