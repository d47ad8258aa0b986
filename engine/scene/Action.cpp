// The action bases' timing.
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    // The original target outlives `stop()`, which clears `target_` alone.
    originalTarget_ = target;
    started_ = true;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::update(float) {}

void FiniteTimeAction::updateAtTime(double time) {
    // Tested before the division, so a late frame past the end gives exactly 1 and a zero duration
    // never divides: 0.5 s into a 2 s action gives 0.25, 2.1 s gives 1.
    if (time + TIME_EPSILON >= duration_) {
        update(1.0f);
    } else if (duration_ > 0.0f) {
        update(static_cast<float>(time / duration_));
    }
}

ActionInterval::ActionInterval(float duration) {
    duration_ = std::max(duration, 0.0f);
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Running the same object again begins from zero instead of its old end.
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    updateAtTime(elapsed_);
}

bool ActionInterval::isDone() const {
    return elapsed_ + TIME_EPSILON >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    // The flag from an earlier run is cleared here, so a restarted action works again.
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Marked first: the work may stop this action (it is held by the caller meanwhile).
    done_ = true;
    update(1.0f);
}

}  // namespace engine
