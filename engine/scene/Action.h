// The action bases: Action (stepped by the action manager), FiniteTimeAction, ActionInterval
// (progress 0 to 1 over a duration) and ActionInstant. Timing rules are in docs/engine.md.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int TAG_INVALID = -1;

    // A fresh, unstarted copy (the same parameters, no target).
    virtual Action* clone() const = 0;

    // Called once before the first step with the node the action animates. Actions that read
    // the node's starting state (a MoveTo's delta, a Blink's visibility) read it here.
    virtual void startWithTarget(Node* target);
    // Ends the action: at its natural end and when it is stopped early. Safe to call twice.
    virtual void stop();
    // One frame of `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Applies the state at `progress` (0 to 1; easing may overshoot).
    virtual void update(float progress);

    // The node being animated; null before the start and after the stop.
    Node* getTarget() const { return target_; }
    // The node the action runs on (a TargetedAction animates another one).
    Node* getOriginalTarget() const { return originalTarget_; }
    bool isStarted() const { return started_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;
    ~Action() override = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

  private:
    friend class ActionManager;

    bool started_ = false;
    int tag_ = TAG_INVALID;
    // Set by the action manager while the action is registered on a node.
    Node* owner_ = nullptr;
    uint64_t addedInFrame_ = 0;
};

class FiniteTimeAction : public Action {
  public:
    FiniteTimeAction* clone() const override = 0;
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // Applies the state `time` seconds into the action: update(1) within TIME_EPSILON of the
    // end, else the share of the duration (below 0 under an easing curve that starts
    // backwards). A zero-length action not yet reached does nothing. Composites play their
    // parts by this time, so long ones stay exact where a float progress would not.
    virtual void updateAtTime(double time);

  protected:
    FiniteTimeAction() = default;
    float duration_ = 0.0f;
};

// Accumulates the frames' dt; progress reaches exactly 1 on the first frame at which the elapsed
// time is within TIME_EPSILON of the duration (a 1 s action ends on frame 60).
class ActionInterval : public FiniteTimeAction {
  public:
    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(float duration);

    // Summed in double: a float sum of 1/60 s frames drifts by a frame within 20 s.
    double elapsed_ = 0.0;
};

// Does its work in update(1) on its first step, never inside runAction.
class ActionInstant : public FiniteTimeAction {
  public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() = default;

  private:
    bool done_ = false;
};

}  // namespace engine
