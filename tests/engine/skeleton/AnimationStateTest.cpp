// Tracks, queues, completion and event listeners, stepped in 1/60 s frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// State and skeleton are built from the same parsed data. The tests rely on the lengths of its
// animations: "wave" takes 1 s (60 frames), "walk" 0.5 s (30) and "still" 0.25 s (15).
class AnimationStateTest : public ::testing::Test {
  protected:
    AnimationStateTest()
        : data_(SkeletonData::parse(test::TEST_SKELETON,
                                    TextureAtlas::parse(test::TEST_ATLAS, "test.atlas"), 1.0f,
                                    "skeleton/test/test.json")),
          state_(data_),
          skeleton_(data_) {}

    // Every test also fails on unexpected log problems. One that provokes them sets the expected
    // number itself.
    void TearDown() override { EXPECT_EQ(log_.problemCount(), expectedProblems_); }

    // Steps frames and records the frame (1-based) of every completion, as "name@frame".
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so a listener called from within it reads the number of
            // the current frame. Tests that call state_.update() directly leave this counter where
            // it is.
            ++frame_;
            state_.update(FRAME);
        }
    }
    void recordCompletions() {
        state_.setCompleteListener([this](TrackEntry* entry) {
            completions_.push_back(entry->getAnimationName() + "@" + std::to_string(frame_));
        });
    }

    // Declared first, so it is already capturing when the constructor parses the data. The data in
    // turn comes before the state and the skeleton, since members are initialized in this order.
    ScopedLogCapture log_;
    size_t expectedProblems_ = 0;
    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    Skeleton skeleton_;
    int frame_ = 0;
    std::vector<std::string> completions_;
};

TEST_F(AnimationStateTest, ANonLoopingAnimationCompletesExactlyOnce) {
    recordCompletions();
    int ownCalls = 0;
    TrackEntry* entry = state_.setAnimation(0, "wave", false);
    ASSERT_NE(entry, nullptr);
    // The entry's own listener works alongside the one set on the state, and both are called for
    // the same completion.
    entry->setCompleteListener([&](TrackEntry*) { ++ownCalls; });
    step(59);
    EXPECT_TRUE(completions_.empty());
    step(1);
    // Ten more seconds past the end, which must not report the completion again.
    step(600);
    EXPECT_EQ(completions_, std::vector<std::string>{"wave@60"});
    EXPECT_EQ(ownCalls, 1);
    EXPECT_EQ(state_.getCurrent(0), entry) << "it stays current, holding its last pose";
    // An exact comparison is possible because the time is held at the animation's end and does not
    // keep adding up.
    EXPECT_EQ(entry->getTime(), 1.0f);
}

TEST_F(AnimationStateTest, ALoopingAnimationCompletesAtEveryLoop) {
    recordCompletions();
    state_.setAnimation(0, "walk", true);  // 0.5 s a loop
    step(150);
    EXPECT_EQ(completions_,
              (std::vector<std::string>{"walk@30", "walk@60", "walk@90", "walk@120", "walk@150"}));
    // One long frame spanning several loops reports each of them.
    completions_.clear();
    // The loop stands at its start after 150 frames, so 1.25 s covers two whole passes of 0.5 s
    // and leaves 0.25 s in the third.
    state_.update(1.25f);
    EXPECT_EQ(completions_.size(), 2u);
    EXPECT_NEAR(state_.getCurrent(0)->getTime(), 0.25f, 1e-4f);
}

TEST_F(AnimationStateTest, AHugeStepOfALoopEndsAfterABoundedNumberOfLoops) {
    recordCompletions();
    state_.setAnimation(0, "walk", true);
    // 1e8 s is 2e8 loops, and there the float time no longer shrinks by one loop's length.
    state_.update(1.0e8f);
    EXPECT_GT(completions_.size(), 0u);
    EXPECT_LE(completions_.size(), 100u);
    // Whatever the update does with the passes it skips, the time has to end up inside one pass,
    // from 0 up to but not including 0.5.
    const float time = state_.getCurrent(0)->getTime();
    EXPECT_GE(time, 0.0f);
    EXPECT_LT(time, 0.5f);
    completions_.clear();
    step(30);
    EXPECT_EQ(completions_.size(), 1u) << "the loop goes on as before";
}

TEST_F(AnimationStateTest, AQueuedEntryStartsOnTheFrameTheFirstCompletes) {
    recordCompletions();
    state_.setAnimation(0, "wave", false);
    // Delay zero behind a playing entry means at the moment that entry completes. The walk starts
    // on frame 60 and, with its 30 frames, completes on frame 90.
    TrackEntry* next = state_.addAnimation(0, "walk", false, 0.0f);
    int nextCompletions = 0;
    next->setCompleteListener([&](TrackEntry* entry) {
        EXPECT_EQ(entry, next);
        ++nextCompletions;
    });
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "wave");
    EXPECT_EQ(state_.getQueuedCount(0), 1u);
    step(59);
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "wave");
    step(1);
    EXPECT_EQ(state_.getCurrent(0), next);
    EXPECT_EQ(state_.getQueuedCount(0), 0u);
    step(29);
    EXPECT_EQ(nextCompletions, 0);
    step(1);
    step(120);
    EXPECT_EQ(nextCompletions, 1) << "a scene change on this completion fires exactly once";
    EXPECT_EQ(completions_, (std::vector<std::string>{"wave@60", "walk@90"}));
}

TEST_F(AnimationStateTest, AQueuedEntryFollowsALoopAtTheEndOfItsPassAndCarriesTheOvershoot) {
    state_.setAnimation(0, "walk", true);
    step(10);
    state_.addAnimation(0, "wave", false, 0.0f);
    // Ten frames put the loop at 0.1667 s, so its pass ends after another 0.3333 s. The remaining
    // 0.1667 s of this update goes to the new entry and is not lost.
    state_.update(0.5f);  // the loop ends 0.3333 s into this frame
    ASSERT_EQ(state_.getCurrent(0)->getAnimationName(), "wave");
    EXPECT_NEAR(state_.getCurrent(0)->getTime(), 0.1667f, 1e-3f);
}

TEST_F(AnimationStateTest, AQueuedDelayHoldsThePreviousLastPose) {
    state_.setAnimation(0, "walk", false);
    // The delay is kept as negative time: the entry becomes current when the walk completes, at
    // about -0.5 s, and plays once it reaches zero 30 frames later.
    TrackEntry* wave = state_.addAnimation(0, "wave", false, 0.5f);
    step(30);  // walk completes: the body is moved 10 to the right and scaled twice
    ASSERT_EQ(state_.getCurrent(0), wave);
    EXPECT_LT(wave->getTime(), 0.0f);
    state_.apply(skeleton_);
    // While the time is negative, apply() leaves the end pose of the walk in place instead of
    // going back to the setup pose.
    EXPECT_FLOAT_EQ(skeleton_.getBones()[1].x, 10.0f);
    step(29);
    EXPECT_LT(wave->getTime(), 0.0f);
    step(1);
    EXPECT_GE(wave->getTime(), 0.0f);
    state_.apply(skeleton_);
    EXPECT_FLOAT_EQ(skeleton_.getBones()[1].x, 0.0f) << "wave does not key the body";
}

TEST_F(AnimationStateTest, AddingToAnEmptyTrackStartsAfterTheDelay) {
    // With nothing to wait for, the entry is current at once and counts up from -0.25 s, which is
    // 15 frames.
    TrackEntry* entry = state_.addAnimation(1, "wave", false, 0.25f);
    EXPECT_EQ(state_.getCurrent(1), entry);
    step(14);
    EXPECT_LT(entry->getTime(), 0.0f);
    // Two steps, so the check skips frame 15, where rounding could leave the time on either side
    // of zero.
    step(2);
    EXPECT_GT(entry->getTime(), 0.0f);
}

TEST_F(AnimationStateTest, SetAnimationFromACompletionListenerIsSafe) {
    recordCompletions();
    TrackEntry* first = state_.setAnimation(0, "wave", false);
    int firstCalls = 0;
    first->setCompleteListener([&](TrackEntry* entry) {
        ++firstCalls;
        // The entry being completed is replaced while its own listener runs.
        TrackEntry* replaced = state_.setAnimation(0, "walk", true);
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(entry->getAnimationName(), "wave") << "the old entry is still valid here";
        // Queued behind the looping walk, so it takes over when the first pass ends on frame 90.
        state_.addAnimation(0, "still", false, 0.0f);
    });
    step(60);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "walk");
    EXPECT_EQ(state_.getCurrent(0)->getTime(), 0.0f) << "the new entry starts next frame";
    step(30);
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "still");
    // The listener on the state still hears of the wave's completion, although the entry's own
    // listener has already replaced it.
    EXPECT_EQ(completions_, (std::vector<std::string>{"wave@60", "walk@90"}));
}

TEST_F(AnimationStateTest, ASkeletonWideListenerSettingTheSameTrackEveryTimeStaysBounded) {
    int calls = 0;
    state_.setCompleteListener([&](TrackEntry*) {
        ++calls;
        // The new entry gets no time from the current update. If it did, one long frame could
        // complete it, call this listener again and go on like that. This way each 15 frames bring
        // one call.
        state_.setAnimation(0, "still", false);
    });
    state_.setAnimation(0, "still", false);
    step(15);
    EXPECT_EQ(calls, 1);
    step(15);
    EXPECT_EQ(calls, 2);
}

TEST_F(AnimationStateTest, EventsFireAtTheirTimeWithTheirValues) {
    std::vector<std::string> fired;
    state_.setEventListener("step", [&](TrackEntry* entry, const SkeletonEvent& event) {
        EXPECT_EQ(entry->getAnimationName(), "wave");
        EXPECT_EQ(event.intValue, 7);
        EXPECT_EQ(event.stringValue, "left");
        EXPECT_EQ(event.time, 0.5f);
        fired.push_back("step@" + std::to_string(frame_));
    });
    state_.setEventListener("event", [&](TrackEntry*, const SkeletonEvent&) {
        fired.push_back("event@" + std::to_string(frame_));
    });
    // The event at time 0 fires on the first frame, and again on frame 60, where the loop wraps
    // round. The one at 0.5 s comes on frames 30 and 90.
    state_.setAnimation(0, "wave", true);
    step(29);
    EXPECT_EQ(fired, std::vector<std::string>{"event@1"});
    step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"event@1", "step@30"}));
    step(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"event@1", "step@30", "event@60", "step@90"}))
        << "each loop fires its events again";
    state_.setEventListener("step", nullptr);
    // Frames 91 to 150 hold one event of each name, at 120 and 150. Only the first still has a
    // listener, which brings the total from 4 to 5.
    step(60);
    EXPECT_EQ(fired.size(), 5u) << "a cleared listener hears nothing";
}

TEST_F(AnimationStateTest, AnEventListenerThatReplacesTheTrackStopsTheOldEntry) {
    int completions = 0;
    state_.setCompleteListener([&](TrackEntry*) { ++completions; });
    state_.setEventListener(
        "step", [&](TrackEntry*, const SkeletonEvent&) { state_.setAnimation(0, "walk", false); });
    state_.setAnimation(0, "wave", false);
    // The event at 0.5 s replaces the wave, so its end at 1 s is never reached. The rest of the 2
    // s is not passed on to the walk either, or that would have completed and been counted.
    state_.update(2.0f);  // passes the event and the end in one frame
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "walk");
    EXPECT_EQ(completions, 0) << "wave was replaced before it ended";
}

TEST_F(AnimationStateTest, AnUnknownAnimationReturnsNullAndChangesNothing) {
    TrackEntry* current = state_.setAnimation(0, "wave", true);
    TrackEntry* queued = state_.addAnimation(0, "walk", false, 0.0f);
    step(10);
    const float time = current->getTime();
    // The name is checked before the track is touched, so a failed call cuts off neither the
    // current entry nor the queue. The last call shows the same for a track that was never used.
    EXPECT_EQ(state_.setAnimation(0, "wavee", false), nullptr);
    EXPECT_EQ(state_.addAnimation(0, "", false, 0.0f), nullptr);
    EXPECT_EQ(state_.setAnimation(3, "nothing", false), nullptr);
    EXPECT_EQ(state_.getCurrent(0), current);
    EXPECT_EQ(current->getTime(), time);
    EXPECT_EQ(state_.getQueuedCount(0), 1u);
    EXPECT_EQ(state_.getCurrent(3), nullptr);
    (void)queued;
    EXPECT_EQ(log_.count("\"skeleton/test/test.json\": unknown animation \"wavee\""), 1u);
    // One logged problem for each of the three refused calls.
    expectedProblems_ = 3;
}

TEST_F(AnimationStateTest, ApplyPosesBonesAndSwitchesAttachmentsOverTime) {
    state_.setAnimation(0, "wave", false);
    struct Case {
        int frames;
        float armRotation;
        bool hatShown;
    };
    // Setup rotation 90 plus the keyed angle; the hat shows from 0.25 s to 0.75 s.
    const Case cases[] = {{0, 90.0f, false},
                          {15, 135.0f, true},
                          {15, 180.0f, true},
                          {15, 135.0f, false},
                          {15, 90.0f, false}};
    for (const Case& c : cases) {
        step(c.frames);
        SCOPED_TRACE(frame_);
        state_.apply(skeleton_);
        EXPECT_NEAR(skeleton_.getBones()[2].rotation, c.armRotation, 1e-2f);
        EXPECT_EQ(skeleton_.getSlots()[2].attachment != nullptr, c.hatShown);
    }
}

TEST_F(AnimationStateTest, HigherTracksOverrideTheBonesTheyKey) {
    state_.setAnimation(0, "wave", true);
    state_.setAnimation(1, "walk", true);
    // 15 frames are 0.25 s, half of the walk: the body is 5 of its 10 units along, and its scale
    // is half way from 1 to 2. The wave has turned the arm by 45 degrees on top of the setup angle
    // of 90.
    step(15);
    state_.apply(skeleton_);
    EXPECT_NEAR(skeleton_.getBones()[2].rotation, 135.0f, 1e-2f) << "only track 0 keys the arm";
    EXPECT_NEAR(skeleton_.getBones()[1].x, 5.0f, 1e-3f);
    EXPECT_NEAR(skeleton_.getBones()[1].scaleX, 1.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
