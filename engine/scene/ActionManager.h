// The action manager: the running actions of every node, stepped once a frame in the scheduler's
// Actions phase. It holds each action and its node while the action runs.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/FrameGate.h"

namespace engine {

class Action;
class Node;

// A reference-counted object so that it can be the target of its own scheduler entry.
class ActionManager : public Ref {
  public:
    ActionManager();
    ~ActionManager() override;

    // Registers the action on `target`; it starts (startWithTarget) on its first step, which is
    // the coming Actions phase, or the next frame's when added during this one. `paused` applies
    // when the target has no running actions yet; otherwise the target's pause state holds.
    void addAction(Action* action, Node* target, bool paused);
    // Each removal stops the action (Blink restores visibility, a Sequence stops its step).
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Opens a frame: actions added from here on get their first step in the next frame.
    // `update` opens the frame itself when not yet open.
    void beginFrame();
    // One frame. Actions may stop any action or remove and free any node from inside their step.
    void update(float dt);
    // Stops and drops every action; for Director::reset.
    void reset();
    // Checks the internal invariants through engineAssert; used by the validation switch.
    void validate() const;

  private:
    struct TargetActions;
    struct SweepGuard;

    TargetActions* find(const Node* target) const;
    void removeAt(TargetActions& element, size_t index);
    void dropElementIfEmpty(TargetActions& element);
    void sweep();

    std::vector<std::unique_ptr<TargetActions>> elements_;      // registration order
    std::unordered_map<const Node*, TargetActions*> byTarget_;  // look-up only, never iterated
    FrameGate frames_;
    int depth_ = 0;
    bool needsSweep_ = false;
};

}  // namespace engine
