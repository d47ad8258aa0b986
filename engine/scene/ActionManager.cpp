// Running actions per node. Removal during a frame leaves a null slot that is compacted after the
// frame, so the stepping loop's indexes stay valid whatever the actions do.
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// One record per node with registered actions. Records are held by pointer, so the raw pointers in
// `byTarget_` survive growth of `elements_`. `liveCount` is the number of non-null slots; at zero
// the record is marked removed and waits for the sweep.
struct ActionManager::TargetActions {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;  // run order; null slots are removed ones
    size_t liveCount = 0;
    bool paused = false;
    bool removed = false;
};

// Public mutators compact the lists only when they are the outermost call outside a frame, so
// element pointers stay valid across calls made from an action's stop().
struct ActionManager::SweepGuard {
    explicit SweepGuard(ActionManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~SweepGuard() {
        // With a removal made from inside another's `stop()`, the depth goes 1, 2, 1, 0 and the
        // lists are compacted at 0, when no caller still holds an index or record pointer.
        if (--manager_.depth_ == 0 && !manager_.frames_.isUpdating()) {
            manager_.sweep();
        }
    }
    ActionManager& manager_;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    reset();
}

// Finds live records only, as a removed one leaves the index at once. A null target is not found,
// since `addAction` refuses it.
ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    const auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    engineAssert(action != nullptr, "ActionManager::addAction: the action is null");
    engineAssert(target != nullptr, "ActionManager::addAction: the target is null");
    if (!action || !target) {
        return;
    }
    engineAssert(action->owner_ == nullptr,
                 "ActionManager::addAction: the action already runs; run a clone instead");
    if (action->owner_) {
        return;
    }
    TargetActions* element = find(target);
    if (!element) {
        auto created = std::make_unique<TargetActions>();
        created->target = target;
        created->paused = paused;
        element = created.get();
        elements_.push_back(std::move(created));
        byTarget_[target] = element;
    }
    // A raw pointer: the record's own reference keeps the node alive while the action is
    // registered. Non-null also means "already running" to the check above.
    action->owner_ = target;
    action->started_ = false;
    // `update` compares this stamp with the current frame to hold back the first step.
    action->addedInFrame_ = frames_.frame();
    element->actions.emplace_back(action);
    ++element->liveCount;
}

void ActionManager::removeAt(TargetActions& element, size_t index) {
    // This reference keeps the action alive through `stop()` once its slot has let go of it.
    const RefPtr<Action> action = element.actions[index];
    if (!action) {
        return;
    }
    // The slot, count and owner are settled before `stop()` runs, because that call may come back
    // into the manager. Removing the same action again then finds no owner and does nothing.
    element.actions[index] = nullptr;
    --element.liveCount;
    needsSweep_ = true;
    action->owner_ = nullptr;
    // An action still waiting for its first step is dropped without a `stop()`, having nothing to
    // undo.
    if (action->started_) {
        action->started_ = false;
        action->stop();
    }
    // Looked at only after `stop()`: if that added an action to the same node, the count is above
    // zero again and the record stays.
    dropElementIfEmpty(element);
}

void ActionManager::dropElementIfEmpty(TargetActions& element) {
    if (element.liveCount > 0 || element.removed) {
        return;
    }
    element.removed = true;
    needsSweep_ = true;
    // From here a new action on the same node gets a fresh record, while this one stays in
    // `elements_` until the sweep.
    byTarget_.erase(element.target.get());
    // The node may be kept alive by this reference only, and the caller may be one of its own
    // methods: the reference goes to the release pool instead of being dropped here.
    element.target->retain();
    element.target->autorelease();
    element.target.reset();
}

void ActionManager::removeAction(Action* action) {
    const SweepGuard guard(*this);
    if (!action || !action->owner_) {
        return;
    }
    TargetActions* element = find(action->owner_);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].get() == action) {
            removeAt(*element, i);
            return;
        }
    }
}

// Stops the first match in run order; others with the same tag go on running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    const SweepGuard guard(*this);
    if (tag == Action::TAG_INVALID) {
        logWarning("scene", "stopActionByTag(-1): -1 is no tag; nothing stopped");
        return;
    }
    TargetActions* element = find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const SweepGuard guard(*this);
    TargetActions* element = find(target);
    if (!element) {
        return;
    }
    // Stopping one action can run code that adds actions to the same node; those stay.
    const size_t count = element->actions.size();
    // With three slots, an action added by the first `stop()` lands in slot 3 and is not reached.
    // The guard keeps the record allocated, so `removed` can still be read after the last removal.
    for (size_t i = 0; i < count && !element->removed; ++i) {
        removeAt(*element, i);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetActions* element = find(target);
    if (!element) {
        return nullptr;
    }
    for (const RefPtr<Action>& action : element->actions) {
        // `isDone()` counts only once started: an action being run again may still report the end
        // of its previous run until its start resets it.
        if (action && action->getTag() == tag && !(action->started_ && action->isDone())) {
            return action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* element = find(target);
    if (!element) {
        return 0;
    }
    size_t count = 0;
    for (const RefPtr<Action>& action : element->actions) {
        if (action && !(action->started_ && action->isDone())) {
            ++count;
        }
    }
    return count;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : elements_) {
        // Finished actions not yet taken out are included here, unlike in the count for one node.
        count += element->removed ? 0 : element->liveCount;
    }
    return count;
}

// Without a record nothing is remembered; a later `addAction` brings its own `paused` value.
void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetActions* element = find(target);
    return element && element->paused;
}

void ActionManager::beginFrame() {
    frames_.open();
}

void ActionManager::update(float dt) {
    if (!frames_.beginUpdate("ActionManager::update re-entered")) {
        return;
    }
    // Indexes and a size read afresh each time, since a step may add records and reallocate the
    // vector. The record itself does not move.
    for (size_t i = 0; i < elements_.size(); ++i) {
        TargetActions* element = elements_[i].get();
        if (element->removed || element->paused) {
            continue;
        }
        // Held for the whole element: a step may remove the node from its parent.
        const RefPtr<Node> target = element->target;
        for (size_t j = 0; j < element->actions.size(); ++j) {
            // A copy, as the step may empty the slot or grow the list.
            const RefPtr<Action> action = element->actions[j];
            if (!action || frames_.isArmedThisFrame(action->addedInFrame_)) {
                continue;
            }
            if (!action->started_) {
                action->startWithTarget(target.get());
                if (element->actions[j] != action) {
                    continue;  // stopped from inside its own start
                }
            }
            action->step(dt);
            // A step that removes or pauses its own node ends that node's turn, leaving its later
            // actions unstepped this frame.
            if (element->removed || element->paused) {
                break;
            }
            // An action that stopped itself has already emptied its slot and must not be removed
            // twice. Natural ends go through `removeAt` too, so they also get their `stop()`.
            if (element->actions[j] == action && action->isDone()) {
                removeAt(*element, j);
            }
        }
    }
    frames_.endUpdate();
    // Comes after the update is closed and no index is in use. Removals made during the loop left
    // their slots for this call.
    sweep();
}

void ActionManager::sweep() {
    if (!needsSweep_) {
        return;
    }
    needsSweep_ = false;
    for (auto& element : elements_) {
        auto& actions = element->actions;
        // Run order is kept: A, null, B becomes A, B.
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    // Removed records hold no actions and no node by now, so erasing them calls no action code.
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const std::unique_ptr<TargetActions>& element) {
                                       return element->removed;
                                   }),
                    elements_.end());
}

void ActionManager::reset() {
    engineAssert(!frames_.isUpdating(), "ActionManager::reset called from inside an action");
    // Taken out first: stopping actions and freeing nodes may call back into the manager.
    std::vector<std::unique_ptr<TargetActions>> elements;
    elements.swap(elements_);
    // With the index empty, calls made from `stop()` find none of the old records, and anything
    // they add goes into the emptied members, not the list being walked.
    byTarget_.clear();
    for (auto& element : elements) {
        for (RefPtr<Action>& action : element->actions) {
            if (!action) {
                continue;
            }
            // Cleared before `stop()`, so a `removeAction` from inside it returns early.
            action->owner_ = nullptr;
            if (action->started_) {
                action->started_ = false;
                action->stop();
            }
        }
    }
    // Frees the last references to nodes and actions here, while the manager's members are still
    // usable by code that this runs.
    elements.clear();
    frames_.reset();
    needsSweep_ = false;
}

void ActionManager::validate() const {
    size_t mapped = 0;
    for (const auto& element : elements_) {
        if (element->removed) {
            // A removed record is legal during an update or while a sweep is pending.
            engineAssert(frames_.isUpdating() || !needsSweep_,
                         "actions: a removed target outlived a frame");
            continue;
        }
        ++mapped;
        engineAssert(element->target != nullptr, "actions: a live target record has no node");
        engineAssert(find(element->target.get()) == element.get(),
                     "actions: a live target record is not indexed");
        size_t live = 0;
        for (const RefPtr<Action>& action : element->actions) {
            if (action) {
                ++live;
                engineAssert(action->owner_ == element->target.get(),
                             "actions: an action is registered under another node");
            }
        }
        engineAssert(live == element->liveCount, "actions: the live count is wrong");
        engineAssert(live > 0, "actions: an empty target record was kept");
    }
    // Each live record was found under its own node above, so equal totals prove that the index
    // holds nothing else.
    engineAssert(mapped == byTarget_.size(), "actions: the target index has stale records");
}

}  // namespace engine
