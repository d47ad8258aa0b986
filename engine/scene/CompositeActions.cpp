// Composite actions. After every call into a part they check `target_`: a part may stop the
// whole action (stopAllActions, RemoveSelf), which clears it.
#include "engine/scene/CompositeActions.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

std::vector<RefPtr<FiniteTimeAction>> holdUntilNull(const std::vector<FiniteTimeAction*>& list) {
    std::vector<RefPtr<FiniteTimeAction>> held;
    for (FiniteTimeAction* action : list) {
        if (!action) {
            break;
        }
        held.emplace_back(action);
    }
    return held;
}

std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const RefPtr<FiniteTimeAction>& action : actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    float total = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions) {
        total += action->getDuration();
    }
    return total;
}

// A part of a sequence (or a round of a repeat) and its start time in the whole.
struct Part {
    FiniteTimeAction* action;
    double start;
};

// Plays parts one after the other up to `time` into the whole (`atEnd` on its last update);
// `partAt(i)` gives part i. A part that ends lets the next one run in the same update. `index`
// and `started` keep the whole's place; it stops early when a part stopped the whole action.
// An easing curve that starts backwards gives a time before the first part: an interval part
// follows it backwards, a zero-length one waits, so that an instant part runs exactly once.
template <class PartAt>
void playInOrder(const Action& whole, size_t count, double time, bool atEnd, size_t& index,
                 bool& started, PartAt partAt) {
    while (whole.getTarget() && index < count) {
        const Part part = partAt(index);
        const double length = part.action->getDuration();
        const bool ends = atEnd || time + TIME_EPSILON >= part.start + length;
        if (!ends && length <= 0.0) {
            return;  // not reached yet
        }
        if (!started) {
            started = true;
            part.action->startWithTarget(whole.getTarget());
            if (!whole.getTarget()) {
                return;
            }
        }
        if (ends) {
            part.action->update(1.0f);
        } else {
            part.action->updateAtTime(time - part.start);
        }
        if (!whole.getTarget() || !ends) {
            return;  // stopped from inside the part, or the part goes on next frame
        }
        ++index;
        started = false;
        part.action->stop();
    }
}

float longestDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    float longest = 0.0f;
    for (const RefPtr<FiniteTimeAction>& action : actions) {
        longest = std::max(longest, action->getDuration());
    }
    return longest;
}

}  // namespace

// ---- Sequence -------------------------------------------------------------------------------

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions)) {
    double start = 0.0;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        starts_.push_back(start);
        start += action->getDuration();
    }
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(holdUntilNull(actions)));
}

Sequence* Sequence::clone() const {
    return create(clones(actions_));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float progress) {
    playTo(progress * static_cast<double>(duration_), progress >= 1.0f);
}

void Sequence::updateAtTime(double time) {
    playTo(time, time + TIME_EPSILON >= duration_);
}

void Sequence::playTo(double time, bool atEnd) {
    playInOrder(*this, actions_.size(), time, atEnd, current_, currentStarted_, [this](size_t i) {
        return Part{actions_[i].get(), starts_[i]};
    });
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

// ---- Spawn ----------------------------------------------------------------------------------

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(longestDuration(actions)), actions_(std::move(actions)) {}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Spawn(holdUntilNull(actions)));
}

Spawn* Spawn::clone() const {
    return create(clones(actions_));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), 1);  // not started yet counts as nothing to stop
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        actions_[i]->startWithTarget(target_);
        finished_[i] = 0;
    }
}

void Spawn::update(float progress) {
    playTo(progress * static_cast<double>(duration_), progress >= 1.0f);
}

void Spawn::updateAtTime(double time) {
    playTo(time, time + TIME_EPSILON >= duration_);
}

void Spawn::playTo(double time, bool atEnd) {
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->getDuration();
        const bool ends = atEnd || time + TIME_EPSILON >= length;
        if (!ends && length <= 0.0) {
            continue;  // before the start under a backwards easing: an instant part waits
        }
        if (ends) {
            action->update(1.0f);
        } else {
            action->updateAtTime(time);
        }
        if (!target_) {
            return;
        }
        if (ends) {
            finished_[i] = 1;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
        if (!finished_[i]) {
            finished_[i] = 1;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

// ---- Repeat ---------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)),
      inner_(action),
      times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    engineAssert(action != nullptr, "Repeat::create: the action is null");
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float progress) {
    playTo(progress * static_cast<double>(duration_), progress >= 1.0f);
}

void Repeat::updateAtTime(double time) {
    playTo(time, time + TIME_EPSILON >= duration_);
}

void Repeat::playTo(double time, bool atEnd) {
    // Each round is the inner action again, from the node's state at the round's start.
    playInOrder(*this, times_, time, atEnd, completed_, innerStarted_, [this](size_t round) {
        return Part{inner_.get(),
                    static_cast<double>(inner_->getDuration()) * static_cast<double>(round)};
    });
}

void Repeat::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

// ---- RepeatForever --------------------------------------------------------------------------

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    engineAssert(action != nullptr, "RepeatForever::create: the action is null");
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) {
        return;
    }
    inner_->step(dt);
    // A bounded number of rounds per frame, even for very short rounds and long frames.
    for (int round = 0; round < 64 && target_ && inner_->isDone(); ++round) {
        const double leftOver = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (!target_ || inner_->getDuration() <= TIME_EPSILON || leftOver <= 0.0f) {
            return;
        }
        inner_->step(static_cast<float>(leftOver));
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// ---- TargetedAction -------------------------------------------------------------------------

TargetedAction::TargetedAction(Node* target, FiniteTimeAction* action)
    : ActionInterval(action->getDuration()), forcedTarget_(target), inner_(action) {}

TargetedAction::~TargetedAction() = default;

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    engineAssert(target != nullptr && action != nullptr,
                 "TargetedAction::create: the target or the action is null");
    return target && action ? autoreleased(new TargetedAction(target, action)) : nullptr;
}

TargetedAction* TargetedAction::clone() const {
    return create(forcedTarget_.get(), inner_->clone());
}

Node* TargetedAction::getForcedTarget() const {
    return forcedTarget_.get();
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forcedTarget_.get());
}

void TargetedAction::update(float progress) {
    if (target_) {
        inner_->update(progress);
    }
}

void TargetedAction::updateAtTime(double time) {
    if (target_) {
        inner_->updateAtTime(time);
    }
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
