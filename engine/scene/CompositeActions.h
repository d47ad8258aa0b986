// Actions made of actions: Sequence, Spawn, Repeat, RepeatForever and TargetedAction. They
// tolerate being stopped from inside a step of one of their parts.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Runs its steps one after the other. A step that ends in an update lets the next step run in
// the same update (a zero-length step costs no frame); an instant first step runs in the first
// update, never inside runAction.
class Sequence : public ActionInterval {
  public:
    // Steps given in order; the list ends at the first null (a trailing nullptr is allowed).
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(
            std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    // Built at run time; an empty list is a Sequence that ends at once.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void updateAtTime(double time) override;
    void stop() override;

  protected:
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);

  private:
    void playTo(double time, bool atEnd);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;  // the start time of each step
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    // Parts given in order; the list ends at the first null.
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return create(
            std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void updateAtTime(double time) override;
    void stop() override;

  protected:
    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);

  private:
    void playTo(double time, bool atEnd);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;
};

// Runs an action `times` times; each round starts it afresh from the node's state then.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void updateAtTime(double time) override;
    void stop() override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  protected:
    Repeat(FiniteTimeAction* action, unsigned times);

  private:
    void playTo(double time, bool atEnd);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    size_t completed_ = 0;
    bool innerStarted_ = false;
};

// Runs an interval action again and again until stopped; time left over at the end of a round
// goes to the next one. A zero-length action runs once a frame.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

  protected:
    explicit RepeatForever(ActionInterval* action);

  private:
    RefPtr<ActionInterval> inner_;
};

// Runs `action` on another node (held while it runs) as a step of this node's actions.
class TargetedAction : public ActionInterval {
  public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    TargetedAction* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void updateAtTime(double time) override;
    void stop() override;
    Node* getForcedTarget() const;

  protected:
    TargetedAction(Node* target, FiniteTimeAction* action);
    // Out of line, where Node is complete, for the reference on the forced target.
    ~TargetedAction() override;

  private:
    RefPtr<Node> forcedTarget_;
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
