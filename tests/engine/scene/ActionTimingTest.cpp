// What each action and easing curve does to its node, frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::FRAME;

// Plays actions on a node at 60 frames a second and compares the result with numbers worked out
// beforehand. A table pairs a start state, a recipe for an action and a probe with the values
// expected at chosen frames, and one loop plays its rows, resetting the director before each. The
// other tests build their actions directly: they cover the ends of the easing curves, instant and
// zero-length steps, rounding over long runs, and two sources of movement on one node. Their
// callbacks write to local variables, which must outlive the frames in which the callbacks run.
struct NodeStart {
    Vec2 position = Vec2::ZERO;
    float scale = 1.0f;
    float rotation = 0.0f;
    uint8_t opacity = 255;
    bool visible = true;
};

struct TimingCase {
    const char* what;
    // A recipe and not an action, because the table is static: the action has to be created after
    // the director was reset for its own row.
    std::function<Action*()> make;
    NodeStart start;
    // Turns the property under test into a float, so that one comparison serves positions,
    // colours, visibility and action counts alike.
    std::function<float(const Node*)> probe;
    // (frames stepped since runAction, expected probe value); frame 0 is before any step.
    std::vector<std::pair<int, float>> expected;
};

float x(const Node* node) {
    return node->getPositionX();
}
float y(const Node* node) {
    return node->getPositionY();
}
float scaleX(const Node* node) {
    return node->getScaleX();
}
// Read with its sign: a scale going from 1 to -3 passes -1 halfway, which is a mirrored node.
float scaleY(const Node* node) {
    return node->getScaleY();
}
// The angle is not wrapped to 0..360. A turn from 350 to 10 takes the short way through 360 and
// ends at 370.
float rotation(const Node* node) {
    return node->getRotation();
}
// Opacity is a whole number, so the table holds rounded values: a quarter of 255 is 63.75 and is
// expected as 64.
float opacity(const Node* node) {
    return node->getOpacity();
}
// Rounded like opacity: fading red from 255 to 0 leaves 191.25 after a quarter, expected as 191.
float red(const Node* node) {
    return node->getColor().r;
}
float visible(const Node* node) {
    return node->isVisible() ? 1.0f : 0.0f;
}
// Shows when an action ends: a one-second action still counts on frame 59 and is gone on frame 60.
float running(const Node* node) {
    return static_cast<float>(node->getNumberOfRunningActions());
}

// A distance of 100 in 60 frames makes x the progress in percent, so the easing rows read as
// values of their curve. EaseIn with rate 2 has 0.5 * 0.5 = 0.25 at frame 30, hence x = 25.
MoveBy* moveRight(float duration = 1.0f) {
    return MoveBy::create(duration, {100.0f, 0.0f});
}

const std::vector<TimingCase>& timingCases() {
    // Built on the first call and then shared; the rows hold only functions and plain values, so
    // playing them changes nothing here.
    static const std::vector<TimingCase> cases = {
        {"MoveBy",
         [] {
             // The distance is added to the start at 10, so halfway is 10 + 50 = 60. Frame 61
             // checks that a finished move neither overshoots nor goes on.
             return MoveBy::create(1.0f, {100, 0});
         },
         {.position = {10, 0}},
         x,
         {{0, 10}, {1, 10 + 100.0f / 60}, {30, 60}, {60, 110}, {61, 110}}},
        {"MoveTo",
         [] {
             // The probe reads y, the smaller of the two distances, so both axes must arrive in
             // the same 60 frames.
             return MoveTo::create(1.0f, {100, 50});
         },
         {},
         y,
         {{0, 0}, {30, 25}, {60, 50}, {61, 50}}},
        {"JumpBy two hops",
         [] {
             // Two hops share 60 frames, so each takes 30 and peaks in its middle, on frames 15
             // and 45, at the full height of 40.
             return JumpBy::create(1.0f, {60, 0}, 40, 2);
         },
         {},
         y,
         {{0, 0}, {15, 40}, {30, 0}, {45, 40}, {60, 0}, {61, 0}}},
        {"JumpBy travels",
         [] {
             // The hops must not disturb the way across: x grows evenly, one unit a frame.
             return JumpBy::create(1.0f, {60, 0}, 40, 2);
         },
         {},
         x,
         {{30, 30}, {60, 60}}},
        {"JumpTo",
         [] {
             // The hop is added to the straight way to the target: at frame 30 that is half of 20
             // plus the peak of 10, which makes 20. It equals the end value only by these numbers.
             return JumpTo::create(1.0f, {60, 20}, 10, 1);
         },
         {},
         y,
         {{30, 20}, {60, 20}, {61, 20}}},
        {"ScaleTo uniform",
         [] { return ScaleTo::create(0.5f, 2.0f); },
         {},
         scaleY,
         {{0, 1}, {15, 1.5f}, {30, 2}, {31, 2}}},
        {"ScaleTo per axis",
         [] { return ScaleTo::create(1.0f, 2.0f, -3.0f); },
         {},
         scaleY,
         {{30, -1}, {60, -3}}},
        {"ScaleBy",
         [] { return ScaleBy::create(1.0f, 2.0f); },
         {.scale = 1.5f},
         scaleX,
         {{0, 1.5f}, {30, 2.25f}, {60, 3}, {61, 3}}},
        {"ScaleBy per axis",
         [] { return ScaleBy::create(1.0f, 1.0f, 0.5f); },
         {.scale = 2.0f},
         scaleY,
         {{60, 1}}},
        {"RotateTo 90 to 135",
         [] { return RotateTo::create(1.0f, 135.0f); },
         {.rotation = 90.0f},
         rotation,
         {{0, 90}, {30, 112.5f}, {60, 135}, {61, 135}}},
        {"RotateTo 135 to 45",
         [] { return RotateTo::create(1.0f, 45.0f); },
         {.rotation = 135.0f},
         rotation,
         {{30, 90}, {60, 45}}},
        {"RotateTo across 0",
         [] { return RotateTo::create(1.0f, 10.0f); },
         {.rotation = 350.0f},
         rotation,
         {{30, 360}, {60, 370}}},
        {"RotateBy",
         [] { return RotateBy::create(1.0f, -90.0f); },
         {},
         rotation,
         {{30, -45}, {60, -90}, {61, -90}}},
        {"FadeTo",
         [] { return FadeTo::create(1.0f, 55); },
         {},
         opacity,
         {{0, 255}, {30, 155}, {60, 55}, {61, 55}}},
        {"FadeIn",
         [] { return FadeIn::create(1.0f); },
         {.opacity = 0},
         opacity,
         {{0, 0}, {15, 64}, {45, 191}, {60, 255}}},
        {"FadeOut",
         [] { return FadeOut::create(0.5f); },
         {},
         opacity,
         {{6, 204}, {30, 0}, {31, 0}}},
        {"TintTo",
         [] { return TintTo::create(1.0f, 0, 100, 255); },
         {},
         red,
         {{0, 255}, {15, 191}, {60, 0}}},
        {"Blink shown",
         [] { return Blink::create(1.0f, 2); },
         {},
         visible,
         {{0, 1}, {1, 0}, {20, 1}, {35, 0}, {50, 1}, {60, 1}}},
        {"Blink hidden node",
         [] { return Blink::create(1.0f, 2); },
         {.visible = false},
         visible,
         {{20, 1}, {60, 0}}},
        {"DelayTime",
         [] { return DelayTime::create(1.0f); },
         {},
         running,
         {{0, 1}, {59, 1}, {60, 0}}},
        {"Sequence first step",
         [] {
             // The first step owns x and ends on frame 30; the second must leave x at 10.
             return Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}));
         },
         {},
         x,
         {{15, 5}, {30, 10}, {60, 10}}},
        {"Sequence second step",
         [] {
             // The same sequence seen on y: still 0 when the first step ends, then half of 10 at
             // frame 45.
             return Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}));
         },
         {},
         y,
         {{30, 0}, {45, 5}, {60, 10}, {61, 10}}},
        {"Spawn",
         [] { return Spawn::create(moveRight(), FadeTo::create(0.5f, 0)); },
         {},
         opacity,
         {{6, 204}, {30, 0}, {60, 0}}},
        {"Spawn lasts as long as its longest part",
         [] { return Spawn::create(moveRight(), FadeTo::create(0.5f, 0)); },
         {},
         running,
         {{30, 1}, {59, 1}, {60, 0}}},
        {"Repeat",
         [] {
             // A round is 15 frames and starts where the last one ended, so x climbs to 30 by
             // frame 45 and stays there.
             return Repeat::create(MoveBy::create(0.25f, {10, 0}), 3);
         },
         {},
         x,
         {{15, 10}, {30, 20}, {45, 30}, {46, 30}, {60, 30}}},
        {"RepeatForever",
         [] {
             // Frame 600 ends round 20, so x is 200. The tolerance of 0.01 leaves little room for
             // errors that grow from round to round.
             return RepeatForever::create(MoveBy::create(0.5f, {10, 0}));
         },
         {},
         x,
         {{30, 10}, {60, 20}, {600, 200}}},
        {"Repeat of a sequence",
         [] {
             // Each round goes out and back, so x is 10 in the middle of a round and 0 at its end.
             // The inner sequence has to restart both of its steps in the second round.
             return Repeat::create(
                 Sequence::create(MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {-10, 0})),
                 2);
         },
         {},
         x,
         {{15, 10}, {30, 0}, {45, 10}, {60, 0}}},
        {"EaseIn rate 2",
         [] { return EaseIn::create(moveRight(), 2.0f); },
         {},
         x,
         {{30, 25}, {60, 100}, {61, 100}}},
        {"EaseOut rate 2",
         [] { return EaseOut::create(moveRight(), 2.0f); },
         {},
         x,
         {{30, 70.7107f}, {60, 100}}},
        {"EaseInOut rate 2",
         [] { return EaseInOut::create(moveRight(), 2.0f); },
         {},
         x,
         {{15, 12.5f}, {30, 50}, {45, 87.5f}, {60, 100}}},
        {"EaseExponentialIn",
         [] { return EaseExponentialIn::create(moveRight()); },
         {},
         x,
         {{30, 3.125f}, {60, 100}}},
        {"EaseExponentialOut",
         [] { return EaseExponentialOut::create(moveRight()); },
         {},
         x,
         {{30, 96.875f}, {60, 100}}},
        {"EaseSineIn",
         [] { return EaseSineIn::create(moveRight()); },
         {},
         x,
         {{30, 29.2893f}, {60, 100}}},
        {"EaseSineOut",
         [] { return EaseSineOut::create(moveRight()); },
         {},
         x,
         {{30, 70.7107f}, {60, 100}}},
        {"EaseSineInOut",
         [] { return EaseSineInOut::create(moveRight()); },
         {},
         x,
         {{15, 14.6447f}, {30, 50}, {60, 100}}},
        {"EaseElasticOut period 0.3",
         [] { return EaseElasticOut::create(moveRight(), 0.3f); },
         {},
         x,
         {{30, 101.5625f}, {60, 100}}},
        {"EaseElasticIn period 0.3",
         [] { return EaseElasticIn::create(moveRight()); },
         {},
         x,
         {{30, -1.5625f}, {60, 100}}},
        {"EaseElasticInOut",
         [] { return EaseElasticInOut::create(moveRight(), 0.3f); },
         {},
         x,
         {{30, 50}, {60, 100}}},
        {"EaseBackIn overshoots backwards",
         [] { return EaseBackIn::create(moveRight()); },
         {},
         x,
         {{15, -6.4137f}, {60, 100}}},
        {"EaseBackOut overshoots forwards",
         [] { return EaseBackOut::create(moveRight()); },
         {},
         x,
         {{45, 106.4137f}, {60, 100}}},
        {"EaseBackInOut",
         [] { return EaseBackInOut::create(moveRight()); },
         {},
         x,
         {{30, 50}, {60, 100}}},
        {"EaseBounceOut",
         [] { return EaseBounceOut::create(moveRight()); },
         {},
         x,
         {{30, 76.5625f}, {60, 100}}},
        {"EaseBounceIn",
         [] { return EaseBounceIn::create(moveRight()); },
         {},
         x,
         {{30, 23.4375f}, {60, 100}}},
        {"EaseBounceInOut",
         [] { return EaseBounceInOut::create(moveRight()); },
         {},
         x,
         {{30, 50}, {60, 100}}},
        {"Ease of a sequence",
         [] {
             // The curve bends the time of the whole sequence, not of each step. At frame 30 it
             // gives 0.25, which is half of the first step: 25. Easing each step by itself would
             // give 50.
             return EaseIn::create(
                 Sequence::create(MoveBy::create(0.5f, {50, 0}), MoveBy::create(0.5f, {50, 0})),
                 2.0f);
         },
         {},
         x,
         {{30, 25}, {60, 100}}},
    };
    return cases;
}

class ActionTiming : public EngineTest {};

TEST_F(ActionTiming, EachActionHasItsValueAtTheChosenFrames) {
    for (const TimingCase& c : timingCases()) {
        SCOPED_TRACE(c.what);
        // A fresh director for each row, so that no node or action of the row before takes part in
        // its frames.
        director()->reset();
        director()->setValidationEnabled(true);
        Scene* scene = runEmptyScene();
        Node* node = Node::create();
        // The start state is set before runAction because relative actions build on it: ScaleBy 2
        // from 1.5 must pass 2.25 and end at 3.
        node->setPosition(c.start.position);
        node->setScale(c.start.scale);
        node->setRotation(c.start.rotation);
        node->setOpacity(c.start.opacity);
        node->setVisible(c.start.visible);
        scene->addChild(node);
        node->runAction(c.make());
        int frame = 0;
        for (const auto& [atFrame, value] : c.expected) {
            // The table counts frames from the start, stepFrames from now. Entries 0, 1 and 30
            // become steps of 0, 1 and 29, and a first entry of 0 probes the node before anything
            // ran.
            stepFrames(atFrame - frame);
            frame = atFrame;
            EXPECT_NEAR(c.probe(node), value, 1e-2f) << "after frame " << atFrame;
        }
    }
}

TEST_F(ActionTiming, EasingCurvesKeepBothEnds) {
    // Counts through the enum by value, so it relies on the kinds being numbered from 0 without
    // gaps and on BounceInOut being the last. A kind added after it would not be tested.
    for (int kind = 0; kind <= static_cast<int>(EaseKind::BounceInOut); ++kind) {
        SCOPED_TRACE(kind);
        const auto easeKind = static_cast<EaseKind>(kind);
        // Compared exactly at both ends: a curve that finished at 0.9999 would leave a node short
        // of its target for good.
        EXPECT_EQ(applyEasing(easeKind, 0.0f, defaultEasingParameter(easeKind)), 0.0f);
        EXPECT_EQ(applyEasing(easeKind, 1.0f, defaultEasingParameter(easeKind)), 1.0f);
        // Continuous near the ends: no jump at the first or last frame.
        EXPECT_NEAR(applyEasing(easeKind, 1e-4f, defaultEasingParameter(easeKind)), 0.0f, 2e-3f);
        // The end gets the same check from below, since a curve may reach 1 only through a special
        // case that hides a jump.
        EXPECT_NEAR(applyEasing(easeKind, 1.0f - 1e-4f, defaultEasingParameter(easeKind)), 1.0f,
                    2e-3f);
    }
}

TEST_F(ActionTiming, InstantActionsRunOnTheNextUpdateNeverInsideRunAction) {
    Scene* scene = runEmptyScene();
    std::vector<std::string> calls;
    // Both actions run on the scene itself and record into one list, so the list also shows that
    // they take their turns in the order they were started.
    scene->runAction(CallFunc::create([&] { calls.push_back("alone"); }));
    scene->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("first"); }),
                                      CallFuncN::create([&](Node* node) {
                                          // CallFuncN must hand over the node that runs the whole
                                          // sequence, here the scene.
                                          calls.push_back(node == scene ? "node" : "wrong node");
                                      })));
    // Starting an action must not call back at once; the caller may still be in the middle of its
    // own work.
    EXPECT_TRUE(calls.empty());
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"alone", "first", "node"}));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ZeroLengthStepsLetTheNextStepRunInTheSameUpdate) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    bool called = false;
    // The zero-length move puts x at 5, then Place overrides it with (1, 2). Hide is undone by
    // Show. The last move covers 30 units in 30 frames, so its share of this first frame is 1 and
    // y becomes 3.
    node->runAction(Sequence::create(MoveBy::create(0.0f, {5, 0}), Hide::create(),
                                     DelayTime::create(0.0f), Place::create({1, 2}),
                                     CallFunc::create([&] { called = true; }), Show::create(),
                                     MoveBy::create(0.5f, {0, 30})));
    // A single frame has to carry the sequence through six steps and into the seventh.
    stepFrames(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
    EXPECT_NEAR(node->getPositionY(), 3.0f, 1e-4f) << "the move took its first frame too";
}

// Every curve, by its kind, wrapped around any interval action.
template <size_t... Kinds>
std::vector<std::function<ActionInterval*(ActionInterval*)>> easingWrappers(
    std::index_sequence<Kinds...>) {
    // The pack expands to one lambda per kind, in order, so the position in the vector is the
    // value of the kind. Lambdas are needed because the kind is a template argument and cannot be
    // picked at run time.
    return {[](ActionInterval* action) -> ActionInterval* {
        return Ease<static_cast<EaseKind>(Kinds)>::create(action);
    }...};
}

TEST_F(ActionTiming, InstantPartsRunOnceUnderEveryEasingCurve) {
    // Curves that leave 0..1 (back, elastic) ran the instant parts of the first moments again
    // and again, and divided by a zero-length part.
    struct Shape {
        const char* what;
        // Takes a factory instead of a finished callback, so that each place in the shape gets a
        // callback with a counter of its own.
        std::function<ActionInterval*(std::function<FiniteTimeAction*()>)> make;
        int runsEach = 1;  // once per round
    };
    const std::vector<Shape> shapes = {
        {"sequence",
         [](auto call) {
             // Has callbacks at the very start, on both sides of a zero-length delay and at the
             // very end, the places where a curve that swings past 0 or 1 crosses them more than
             // once.
             return Sequence::create(call(), MoveBy::create(0.5f, {10, 0}), call(),
                                     DelayTime::create(0.0f), call(), MoveBy::create(0.5f, {0, 10}),
                                     call());
         }},
        {"spawn",
         [](auto call) {
             // One callback is due at once and the other after 0.3 s, inside a part that is
             // shorter than the spawn.
             return Spawn::create(call(), MoveBy::create(1.0f, {10, 0}), DelayTime::create(0.0f),
                                  Sequence::create(DelayTime::create(0.3f), call()));
         }},
        {"repeat",
         [](auto call) {
             // call() is used once but its action runs in each of the three rounds, hence the 3
             // for this shape.
             return Repeat::create(Sequence::create(call(), DelayTime::create(0.25f)), 3);
         },
         3},
        {"nested",
         [](auto call) {
             // The inner spawn holds only instant parts, so it has no length of its own although
             // it contains a sequence.
             return Sequence::create(Spawn::create(call(), Sequence::create(call(), call())),
                                     MoveBy::create(1.0f, {5, 5}), call());
         }},
    };
    const auto wrappers =
        easingWrappers(std::make_index_sequence<static_cast<size_t>(EaseKind::BounceInOut) + 1>());
    for (const Shape& shape : shapes) {
        for (size_t kind = 0; kind < wrappers.size(); ++kind) {
            SCOPED_TRACE(std::string(shape.what) + ", curve " + std::to_string(kind));
            director()->reset();
            director()->setValidationEnabled(true);
            Scene* scene = runEmptyScene();
            std::vector<int> runs;
            // Adds a counter and returns a callback that raises it. The callback keeps the index
            // and not a pointer, because the vector may move its elements as later calls add more.
            // The order in which a shape's call() arguments are evaluated does not matter, since
            // all counters expect the same value.
            const auto call = [&runs]() -> FiniteTimeAction* {
                const size_t index = runs.size();
                runs.push_back(0);
                return CallFunc::create([&runs, index] { ++runs[index]; });
            };
            scene->runAction(wrappers[kind](shape.make(call)));
            // The longest shapes last 60 frames; the extra 30 would expose a callback that still
            // runs after the end.
            stepFrames(90);
            // A 0 means that a callback was skipped, a number above runsEach that it was repeated.
            EXPECT_EQ(runs, std::vector<int>(runs.size(), shape.runsEach));
            EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(ActionTiming, SequenceFromAListBuiltAtRunTime) {
    Scene* scene = runEmptyScene();
    std::vector<FiniteTimeAction*> steps;
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        steps.push_back(DelayTime::create(0.25f));
        // i is copied, as the loop is over when the callback runs; order is shared by reference to
        // collect the results.
        steps.push_back(CallFunc::create([&order, i] { order.push_back(i); }));
    }
    scene->runAction(Sequence::create(steps));
    // The callbacks are due on frames 15, 30, 45 and 60, so the first stretch lets exactly one
    // through.
    stepFrames(15);
    EXPECT_EQ(order, (std::vector<int>{0}));
    stepFrames(45);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, LongDelaysAndManyRoundsEndOnTheirOwnFrame) {
    // 600 s are 36000 frames. Adding up 1/60 as a float that often can shift the end by whole
    // frames, which the short rows of the table would not show.
    for (const int seconds : {20, 30, 60, 600}) {
        SCOPED_TRACE(seconds);
        director()->reset();
        director()->setValidationEnabled(true);
        Scene* scene = runEmptyScene();
        int frame = 0;
        int calledOnFrame = 0;
        scene->runAction(Sequence::create(DelayTime::create(static_cast<float>(seconds)),
                                          CallFunc::create([&] { calledOnFrame = frame; })));
        // Steps by hand so that frame holds the number of the frame being played when the callback
        // reads it. The two frames past the end let a late call be recorded with its number; a
        // call that never comes leaves 0.
        for (frame = 1; frame <= seconds * 60 + 2; ++frame) {
            director()->step(FRAME);
        }
        EXPECT_EQ(calledOnFrame, seconds * 60);
    }

    // Every round of a half-second repeat ends on a frame that is a multiple of 30, here under
    // a long delay first so that the sums are large.
    director()->reset();
    director()->setValidationEnabled(true);
    Scene* scene = runEmptyScene();
    int frame = 0;
    std::vector<int> rounds;
    // The delay takes 6000 frames and each round 30. Time left over from one step has to pass to
    // the next, or small errors would add up over 400 rounds.
    scene->runAction(Sequence::create(
        DelayTime::create(100.0f),
        Repeat::create(Sequence::create(DelayTime::create(0.5f),
                                        CallFunc::create([&] { rounds.push_back(frame); })),
                       400)));
    for (frame = 1; frame <= 6000 + 400 * 30 + 2; ++frame) {
        director()->step(FRAME);
    }
    // The loop below goes only over the rounds that were recorded, so a missing one has to be
    // caught here.
    ASSERT_EQ(rounds.size(), 400u);
    for (size_t round = 0; round < rounds.size(); ++round) {
        // round counts from 0: the first round ends on frame 6030 and the last on 6000 + 12000 =
        // 18000.
        EXPECT_EQ(rounds[round], 6000 + 30 * static_cast<int>(round + 1)) << "round " << round + 1;
    }
}

TEST_F(ActionTiming, MoveToAddsUpWithAPerFrameMoveOfTheSameNode) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    // The drift runs with the timers, before the actions of each frame.
    node->schedule([node](float) { node->setPositionX(node->getPositionX() + 1.0f); }, 0.0f,
                   "drift");
    // The move adds its share each frame instead of writing an absolute position, so it does not
    // wipe out what the timer does to the same node.
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    stepFrames(1);
    // The move started at x = 1 (after the first drift): its delta is fixed at 99.
    EXPECT_NEAR(node->getPositionX(), 1.0f + 99.0f / 60.0f, 1e-3f);
    // After 30 frames the timer has added 30 and the move half of its 99, which makes 79.5.
    stepFrames(29);
    EXPECT_NEAR(node->getPositionX(), 30.0f + 49.5f, 1e-3f);
    // 60 drifts and the whole 99 give 159, not 100: the first drift is part of the start, the
    // other 59 come on top of the target.
    stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 60.0f + 99.0f, 1e-3f)
        << "the target plus every drift after the start";
    stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 160.0f, 1e-3f) << "the move is over; the drift goes on";
}

}  // namespace
}  // namespace engine
