// Instant actions.
#include "engine/scene/InstantActions.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// One-shot actions that call a function or change the target node once per update, ignoring the
// progress value. Every update does nothing without a target, so a stopped action has no effect.
// Clones are rebuilt through create from the stored arguments and carry no target over. Actions
// that can lead to the node's removal work from local copies or references, because this object's
// members may change under them.
CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

CallFunc* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float) {
    if (target_ && function_) {
        // A copy: the function may stop this action or free what owns it.
        const std::function<void()> function = function_;
        function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(std::move(function)));
}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::update(float) {
    if (target_ && function_) {
        const std::function<void(Node*)> function = function_;
        // Holds a reference for the length of the call, so the callback can remove the node from
        // its parent and still use the pointer it was given.
        const RefPtr<Node> node(target_);
        function(node.get());
    }
}

Show* Show::create() {
    return autoreleased(new Show());
}

Show* Show::clone() const {
    return create();
}

void Show::update(float) {
    if (target_) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

Hide* Hide::clone() const {
    return create();
}

void Hide::update(float) {
    if (target_) {
        target_->setVisible(false);
    }
}

Place* Place::create(const Vec2& position) {
    return autoreleased(new Place(position));
}

Place* Place::clone() const {
    return create(position_);
}

void Place::update(float) {
    if (target_) {
        target_->setPosition(position_);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

void RemoveSelf::update(float) {
    if (target_) {
        // Removal may drop the parent's reference, and clean-up stops this action, so the node is
        // held locally and target_ is not read again.
        const RefPtr<Node> node(target_);
        node->removeFromParentAndCleanup(cleanup_);
    }
}

}  // namespace engine
