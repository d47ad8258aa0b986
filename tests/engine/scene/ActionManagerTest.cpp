// The action manager: tags and counts, pauses, actions held off stage, clean-up, and actions that
// stop themselves or remove their node (clean under AddressSanitizer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::ScopedAssertCapture;

// Drives actions on nodes of a running scene frame by frame and checks what is left afterwards:
// how many actions a node has, where it stands and whether it was destroyed. The fixture starts an
// empty scene before the test body, and addNode puts fresh nodes into it. Tests start actions with
// runAction and let time pass with stepFrames, 60 frames to the second, so 0.5 s is 30 frames.
// Several tests change the set of actions from inside a callback, while an update is under way, so
// the order in which actions were started matters there.
class ActionManagement : public EngineTest {
  protected:
    // Needs a running scene. The caller gets a plain pointer and no reference, so the node lives
    // only as long as the scene, an action or a RefPtr holds it.
    Node* addNode() {
        Node* node = Node::create();
        director()->getRunningScene()->addChild(node);
        return node;
    }
    // addNode asks the director for the running scene, so one has to run before the test body
    // starts.
    void SetUp() override {
        EngineTest::SetUp();
        runEmptyScene();
    }
};

TEST_F(ActionManagement, TagsFindRunningActionsOnlyAndStopByTag) {
    Node* node = addNode();
    Action* forever = node->runAction(RepeatForever::create(MoveBy::create(0.5f, {10, 0})));
    forever->setTag(7);
    Action* shortOne = node->runAction(DelayTime::create(0.1f));
    shortOne->setTag(8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), forever);

    // Six frames are 0.1 s, the whole length of the delay. From here on shortOne is not used
    // again, since nothing in the test holds a reference to it.
    stepFrames(6);
    EXPECT_EQ(node->getActionByTag(8), nullptr) << "a finished action is not found";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Frame 30 ends the first round of the repeat, so x is exactly one step of 10.
    stepFrames(24);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f) << "stopped by tag, it moves no more";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagement, BlinkStoppedHalfwayRestoresVisibility) {
    struct Case {
        bool visibleBefore;
        int stopAfterFrames;
    };
    // With two blinks in a second, frame 5 falls in a hidden phase and frame 20 in a shown one. So
    // {true, 5} and {false, 20} stop while the node shows the opposite of what must come back.
    for (const Case c : {Case{true, 5}, Case{true, 20}, Case{false, 5}, Case{false, 20}}) {
        SCOPED_TRACE(::testing::Message() << c.visibleBefore << " " << c.stopAfterFrames);
        Node* node = addNode();
        node->setVisible(c.visibleBefore);
        Action* blink = node->runAction(Blink::create(1.0f, 2));
        stepFrames(c.stopAfterFrames);
        node->stopAction(blink);
        EXPECT_EQ(node->isVisible(), c.visibleBefore);
    }
}

TEST_F(ActionManagement, PauseAndResumePerNode) {
    Node* paused = addNode();
    Node* other = addNode();
    paused->runAction(MoveBy::create(1.0f, {60, 0}));
    other->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(10);
    paused->pause();
    stepFrames(10);
    EXPECT_NEAR(paused->getPositionX(), 10.0f, 1e-3f);
    EXPECT_NEAR(other->getPositionX(), 20.0f, 1e-3f);
    // The move covers one unit a frame. The ten paused frames are not made up: x goes on from 10
    // to 20 and does not jump to 30.
    paused->resume();
    stepFrames(10);
    EXPECT_NEAR(paused->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(ActionManagement, ActionsWaitOffStageAndStartWhenTheNodeEnters) {
    Node* node = Node::create();
    // Keeps the node alive while it has no parent, before it enters and again after it is taken
    // out.
    const RefPtr<Node> held(node);
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    stepFrames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->setPositionX(40.0f);  // moved before entering: the MoveTo starts from here
    director()->getRunningScene()->addChild(node);
    // From 40 to 100 is one unit a frame, so 30 frames give 70 and the other 30, after the node
    // returns, give 100.
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 70.0f, 1e-3f);
    // Passing false keeps the actions; with clean-up the move could not go on when the node is
    // added again.
    node->removeFromParentAndCleanup(false);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 70.0f, 1e-3f) << "paused while off stage";
    director()->getRunningScene()->addChild(node);
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
}

TEST_F(ActionManagement, CleanupDropsTheActionsOfTheWholeSubtree) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    const RefPtr<Node> held(parent);
    parent->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    child->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(1);
    parent->removeFromParent();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    director()->getRunningScene()->addChild(parent);
    stepFrames(10);
    // The child made one step of 1 before the removal. Had its move only been paused, ten more
    // frames would have brought it to 11.
    EXPECT_NEAR(child->getPositionX(), 1.0f, 1e-3f) << "gone, not paused";
}

TEST_F(ActionManagement, RunningActionHoldsItsNode) {
    Node* node = addNode();
    bool destroyed = false;
    node->setDestructionCallback([&] { destroyed = true; });
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(1);
    // The scene lets go of the node here and the test holds no reference, so only the action keeps
    // it alive.
    node->removeFromParentAndCleanup(false);
    stepFrames(2);
    EXPECT_FALSE(destroyed) << "the running action keeps it";
    // This drops the last hold on the node, yet its destruction waits for the next frame, so the
    // call can finish on a live object.
    node->stopAllActions();
    EXPECT_FALSE(destroyed) << "never freed inside its own method";
    stepFrames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionManagement, SequenceWhoseLastStepRemovesItsNode) {
    Node* node = addNode();
    bool destroyed = false;
    node->setDestructionCallback([&] { destroyed = true; });
    Node* sibling = addNode();
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), RemoveSelf::create()));
    // Due on frame 30 like RemoveSelf, but started later, so its turn comes after the removal.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++after; })));
    sibling->runAction(MoveBy::create(1.0f, {60, 0}));
    stepFrames(29);
    EXPECT_FALSE(destroyed);
    stepFrames(1);
    EXPECT_TRUE(destroyed) << "removed on frame 30 and freed when the frame's pool drained";
    EXPECT_EQ(after, 0) << "clean-up stopped the node's other action before its turn";
    // Only the sibling is left. It must still get its full 60 units although another node's
    // actions vanished during an update.
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 1u);
    stepFrames(30);
    EXPECT_NEAR(sibling->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(ActionManagement, CallbackRemovesTheOwnerOfItsNode) {
    Node* owner = addNode();
    Node* button = Node::create();
    Node* label = Node::create();
    owner->addChild(button);
    owner->addChild(label);
    int ownerDestroyed = 0;
    owner->setDestructionCallback([&] { ++ownerDestroyed; });
    label->runAction(MoveBy::create(1.0f, {60, 0}));
    // On frame 6 the button removes its own parent while its sequence is still being updated. That
    // takes away the button, the label with its running move, and the rest of this sequence.
    button->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* self) {
                                           self->getParent()->removeFromParent();
                                       }),
                                       MoveBy::create(1.0f, {10, 0})));
    stepFrames(10);
    EXPECT_EQ(ownerDestroyed, 1);
    // More frames show that nothing left behind destroys the owner a second time.
    stepFrames(10);
    EXPECT_EQ(ownerDestroyed, 1);
}

TEST_F(ActionManagement, StopAllActionsFromACallFuncOfTheRunningSequence) {
    Node* node = addNode();
    bool reachedAfter = false;
    node->runAction(RotateBy::create(1.0f, 90.0f));
    // The first move ends on frame 30 and the callback runs in the same update. It stops the very
    // sequence that is calling it, so the two steps after it must not start: x stays at 30 and
    // does not reach 60.
    node->runAction(Sequence::create(
        MoveBy::create(0.5f, {30, 0}), CallFunc::create([node] { node->stopAllActions(); }),
        CallFunc::create([&] { reachedAfter = true; }), MoveBy::create(0.5f, {30, 0})));
    stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(reachedAfter);
    const float rotation = node->getRotation();
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(node->getRotation(), rotation);
}

TEST_F(ActionManagement, ActionsRunFromAnActionStartNextFrame) {
    Node* node = addNode();
    int frames = 0;
    node->schedule([&](float) { ++frames; }, 0.0f, "count");
    int startedOnFrame = -1;
    // On frame 1 the outer callback only queues the inner one. The timer raises the counter before
    // the actions run, so the inner callback reads 2 on the next frame.
    node->runAction(CallFunc::create(
        [&, node] { node->runAction(CallFunc::create([&] { startedOnFrame = frames; })); }));
    stepFrames(3);
    EXPECT_EQ(startedOnFrame, 2);
}

TEST_F(ActionManagement, TargetedActionAnimatesTheOtherNode) {
    Node* driver = addNode();
    Node* puppet = addNode();
    // The wrapped move takes its 30 frames of the sequence but acts on the puppet. The driver's x
    // must stay 0, and its own move fills the second half.
    driver->runAction(
        Sequence::create(TargetedAction::create(puppet, MoveBy::create(0.5f, {20, 0})),
                         MoveBy::create(0.5f, {0, 20})));
    stepFrames(60);
    EXPECT_NEAR(puppet->getPositionX(), 20.0f, 1e-3f);
    EXPECT_NEAR(driver->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(driver->getPositionY(), 20.0f, 1e-3f);
}

TEST_F(ActionManagement, ClonesRunIndependently) {
    Node* first = addNode();
    Node* second = addNode();
    auto* template_ = Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.5f, 2.0f));
    first->runAction(template_);
    stepFrames(30);
    // The original is halfway through here, with its move done. The clone must start from the
    // beginning, or the second node would never get its x of 10.
    second->runAction(template_->clone());
    stepFrames(60);
    EXPECT_NEAR(first->getPositionX(), 10.0f, 1e-3f);
    EXPECT_NEAR(second->getPositionX(), 10.0f, 1e-3f);
    EXPECT_NEAR(second->getScale(), 2.0f, 1e-3f);
}

TEST_F(ActionManagement, RunningOneActionTwiceIsRefused) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0f, {10, 0}));
    // Has to exist before the second runAction, so that the message raised there is collected for
    // the check.
    ScopedAssertCapture asserts;
    addNode()->runAction(move);
    EXPECT_TRUE(asserts.contains("the action already runs"));
}

}  // namespace
}  // namespace engine
