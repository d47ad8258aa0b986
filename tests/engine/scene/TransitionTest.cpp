// The fade transition, engine updates and the validation pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SceneBuilders.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::FRAME;
using testing::ScopedAssertCapture;

// A fade takes over at the next step after replaceScene(), and that frame counts as its start. A
// fade of 30 frames therefore ends on the 31st step.
class TransitionFadeTest : public EngineTest {};

TEST_F(TransitionFadeTest, RunsItsCourseThenReleasesTheOutgoingScene) {
    Scene* outgoing = Scene::create();
    director()->runWithScene(outgoing);
    // Compared again at the end of the fade: the only tick comes from the step before the
    // replacement, because the outgoing scene stands still from the moment the fade takes over.
    int outgoingTicks = 0;
    outgoing->schedule([&](float) { ++outgoingTicks; }, 0.0f, "tick");
    bool outgoingDestroyed = false;
    outgoing->setDestructionCallback([&] { outgoingDestroyed = true; });
    stepFrames(1);

    Scene* incoming = Scene::create();
    int incomingTicks = 0;
    incoming->schedule([&](float) { ++incomingTicks; }, 0.0f, "tick");
    auto* fade = TransitionFade::create(0.5f, incoming);
    ASSERT_NE(fade, nullptr);
    director()->replaceScene(fade);
    // replaceScene() only notes the change, and the swap happens in the next step.
    EXPECT_FALSE(director()->isInTransition());

    stepFrames(1);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), fade);
    EXPECT_FALSE(outgoing->isRunning()) << "the outgoing scene is frozen";
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(outgoingTicks, 1);
    EXPECT_FALSE(outgoingDestroyed);

    // 15 of the 30 frames in a 0.5 s fade.
    stepFrames(15);  // half way: fully covered
    EXPECT_EQ(fade->getOverlayOpacity(), 255);
    stepFrames(14);
    EXPECT_TRUE(director()->isInTransition()) << "29 frames of 30";
    stepFrames(1);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), incoming);
    EXPECT_TRUE(outgoingDestroyed);
    EXPECT_EQ(outgoingTicks, 1);
    // One tick in the frame of entry, then 15 + 14 + 1 during the fade.
    EXPECT_EQ(incomingTicks, 31) << "the incoming scene runs from the frame it entered";
    // The incoming scene alone remains, so the transition has left the stack as well.
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(TransitionFadeTest, OverlayCoversAtTheMiddleAndClearsAtBothEnds) {
    runEmptyScene();
    auto* fade = TransitionFade::create(1.0f, Scene::create(), Color3B::WHITE);
    director()->replaceScene(fade);
    // The first step brings the transition on at progress 0, which is why the overlay is still
    // clear. The steps after it count towards the 60 frames of the fade.
    stepFrames(1);
    EXPECT_EQ(fade->getOverlayOpacity(), 0);
    stepFrames(30);
    EXPECT_EQ(fade->getOverlayOpacity(), 255);
    EXPECT_EQ(fade->getFadeColor(), Color3B::WHITE);
    stepFrames(15);
    // 45 of 60 frames is progress 0.75, half way through the clearing part. Half of 255 is 127.5,
    // which rounds to 128.
    EXPECT_EQ(fade->getOverlayOpacity(), 128);
}

TEST_F(TransitionFadeTest, ReplacedBeforeItsEndLeavesNothingBehind) {
    runEmptyScene();
    Scene* incoming = Scene::create();
    bool incomingDestroyed = false;
    incoming->setDestructionCallback([&] { incomingDestroyed = true; });
    director()->replaceScene(TransitionFade::create(1.0f, incoming));
    // One step to enter and nine of the fade's 60 frames, so the scene changes below come in the
    // middle of the covering half.
    stepFrames(10);
    Scene* next = Scene::create();
    director()->replaceScene(next);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_FALSE(director()->isInTransition());
    // The replaced transition takes its incoming scene with it, although that scene was already
    // running.
    EXPECT_TRUE(incomingDestroyed);
    // 51 frames of the fade were left, so 60 steps go past the point where it would have ended.
    stepFrames(60);  // the old transition's end must not touch the director
    EXPECT_EQ(director()->getRunningScene(), next);
}

class EngineUpdates : public EngineTest {};

TEST_F(EngineUpdates, RunEveryFrameInTheirPhaseAndSurviveReset) {
    runEmptyScene();
    std::vector<std::string> order;
    // Added before the timer but placed in the animation phase, so it runs after it.
    director()->addEngineUpdate("late", UpdatePhase::Animation,
                                [&](float) { order.push_back("late"); });
    director()->getRunningScene()->schedule([&](float) { order.push_back("timer"); }, 0.0f, "t");
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "late"}));

    // The reset takes the scene and its timer away, while engine updates stay registered.
    director()->reset();
    director()->setValidationEnabled(true);
    order.clear();
    stepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "late"}));
    // Needed for more than the check: the update outlives a reset and holds the local vector by
    // reference, so it must be gone before the test returns.
    director()->removeEngineUpdate("late");
    stepFrames(1);
    EXPECT_EQ(order.size(), 2u);
}

class Validation : public EngineTest {};

// A node whose onEnter override forgets to call the base: it sits in the running scene but
// never runs, which the validation pass reports after the frame.
class ForgetfulNode : public Node {
  public:
    static ForgetfulNode* create() { return initAndAutorelease(new ForgetfulNode()); }
    // Leaves out Node::onEnter() on purpose, so the node is never marked as running.
    void onEnter() override {}
};

TEST_F(Validation, ReportsANodeThatNeverEnteredTheRunningScene) {
    Scene* scene = runEmptyScene();
    scene->addChild(ForgetfulNode::create());
    // In place before the step, because the report is made while the frame is being processed.
    ScopedAssertCapture asserts;
    stepFrames(1);
    EXPECT_TRUE(asserts.contains("a node of the running scene is not running"));
}

TEST_F(Validation, QuietOnAHealthyBusyFrame) {
    Scene* scene = runEmptyScene();
    for (int i = 0; i < 20; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 3);
        node->schedule([node](float) { node->setPositionX(node->getPositionX() + 1.0f); }, 0.0f,
                       "move");
        // Nodes 0, 4, 8, 12 and 16 are paused. A paused node on stage is a normal state, and
        // validation must not report it.
        if (i % 4 == 0) {
            node->pause();
        }
    }
    ScopedAssertCapture asserts;
    stepFrames(10);
    EXPECT_TRUE(asserts.messages().empty());
}

// The benchmark's busy scene, stepped with validation on: two runs end in the same state.
TEST_F(Validation, BusySceneStepsCleanAndDeterministically) {
    // Each run starts from a reset, so the second cannot inherit anything from the first.
    auto run = [this] {
        director()->reset();
        director()->setValidationEnabled(true);
        Scene* scene = testing::buildBusyScene({.nodes = 300, .timers = 60});
        director()->runWithScene(scene);
        stepFrames(120);
        double sum = 0.0;
        for (int i = 0; i < 300; ++i) {
            const Node* node = scene->findDescendantByName("node" + std::to_string(i));
            // The weight i + 1 makes the sum depend on which node stands where, so two nodes
            // trading positions would change it. A missing node subtracts 1e9, which pushes the
            // sum below zero and fails the last check.
            sum += node ? node->getPositionX() * (i + 1) : -1.0e9;
        }
        return sum;
    };
    const double first = run();
    // Compared exactly, without a tolerance: the same steps have to give the same bits.
    EXPECT_EQ(first, run());
    EXPECT_GT(first, 0.0);
}

}  // namespace
}  // namespace engine
