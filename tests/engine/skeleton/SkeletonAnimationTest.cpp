// The skeleton node in a running scene: loading, updating with the frame, leaving and
// re-entering the scene, and listeners that remove the node.
#include <gtest/gtest.h>

#include "TestSkeleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using testing::FRAME;

// Fixture that puts the test skeleton and its atlas into a scratch resource folder, so that
// create() goes through the real file lookup.
class SkeletonAnimationTest : public testing::EngineTest {
  protected:
    // FileUtils is reset before the root is set, so nothing from an earlier test's folder is used.
    // Both files must be in place before createTest() is called.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setResourceRoot(folder_.path());
        folder_.write("skeleton/test/test.json", test::TEST_SKELETON);
        folder_.write("skeleton/test/test.atlas", test::TEST_ATLAS);
    }
    void TearDown() override {
        EngineTest::TearDown();
        FileUtils::getInstance()->reset();
    }
    // Gives null if either file fails to load. The node comes without a reference held by the
    // caller: add it to a scene or keep it in a RefPtr before stepping frames.
    static SkeletonAnimation* createTest() {
        return SkeletonAnimation::create("skeleton/test/test.json", "skeleton/test/test.atlas");
    }

    velunor::test::ScratchFolder folder_;
};

TEST_F(SkeletonAnimationTest, CreateReadsBothFilesAndSharesTheData) {
    SkeletonAnimation* first = createTest();
    ASSERT_NE(first, nullptr);
    SkeletonAnimation* second = createTest();
    ASSERT_NE(second, nullptr);
    // Compares addresses: both nodes must point at one SkeletonData, not at two equal copies.
    EXPECT_EQ(&first->getSkeleton().getData(), &second->getSkeleton().getData());
    SkeletonAnimation* half =
        SkeletonAnimation::create("skeleton/test/test.json", "skeleton/test/test.atlas", 0.5f);
    ASSERT_NE(half, nullptr);
    // Lengths are multiplied by the scale while the file is read, so data loaded at 0.5 cannot be
    // shared with the unscaled nodes. Bone 2 has x 20 in the file and 10 here.
    EXPECT_NE(&half->getSkeleton().getData(), &first->getSkeleton().getData());
    EXPECT_EQ(half->getSkeleton().getData().getBones()[2].x, 10.0f);
}

TEST_F(SkeletonAnimationTest, MissingOrBadFilesGiveNullAndOneLine) {
    folder_.write("skeleton/bad.json", "{ not json");
    struct Case {
        const char* json;
        const char* atlas;
        const char* logged;
    };
    // Covers a missing file, a file that is not JSON and a path that leaves the resource root, the
    // first and last for both the skeleton and the atlas.
    const Case cases[] = {
        {"skeleton/none.json", "skeleton/test/test.atlas", "skeleton/none.json"},
        {"skeleton/test/test.json", "skeleton/none.atlas", "skeleton/none.atlas"},
        {"skeleton/bad.json", "skeleton/test/test.atlas", "\"skeleton/bad.json\": not JSON"},
        {"../outside.json", "skeleton/test/test.atlas", "\"../outside.json\": leaves"},
        {"skeleton/test/test.json", "../outside.atlas", "\"../outside.atlas\": leaves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log().clear();
        EXPECT_EQ(SkeletonAnimation::create(c.json, c.atlas), nullptr);
        // Exactly one problem in total, so a failed file must not set off a second message further
        // on.
        EXPECT_EQ(log().problemCount(), 1u);
        EXPECT_EQ(log().count(c.logged), 1u);
    }
    log().clear();
}

TEST_F(SkeletonAnimationTest, UpdatesOnlyWhileRunningAndAgainAfterReEntering) {
    Scene* scene = runEmptyScene();
    // The RefPtr keeps the node, and with it the track entry, alive while it is outside the scene.
    RefPtr<SkeletonAnimation> skeleton(createTest());
    TrackEntry* entry = skeleton->setAnimation(0, "walk", true);
    stepFrames(5);
    EXPECT_EQ(entry->getTime(), 0.0f) << "not in the scene yet";

    scene->addChild(skeleton.get());
    stepFrames(6);
    // Six frames of 1/60 s are 0.1 s. The total in this test reaches 0.3 s, below the 0.5 s of
    // "walk", so the looping never affects the expected times.
    EXPECT_NEAR(entry->getTime(), 0.1f, 1e-4f);

    skeleton->removeFromParent();  // with clean-up: every schedule of the node is dropped
    stepFrames(6);
    EXPECT_NEAR(entry->getTime(), 0.1f, 1e-4f);
    scene->addChild(skeleton.get());
    stepFrames(6);
    // The entry goes on from 0.1 s: entering the scene again schedules the update anew but does
    // not restart the animation.
    EXPECT_NEAR(entry->getTime(), 0.2f, 1e-4f);

    // The node stays in the scene here, so this checks pausing apart from leaving.
    skeleton->pause();
    stepFrames(6);
    EXPECT_NEAR(entry->getTime(), 0.2f, 1e-4f);
    skeleton->resume();
    stepFrames(6);
    EXPECT_NEAR(entry->getTime(), 0.3f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, ACoveredSceneStopsAndThePoppedOneGoesOn) {
    Scene* scene = runEmptyScene();
    SkeletonAnimation* skeleton = createTest();
    scene->addChild(skeleton);
    TrackEntry* entry = skeleton->setAnimation(0, "walk", true);
    stepFrames(3);
    director()->pushScene(Scene::create());
    stepFrames(10);
    // Read only after ten frames, so a scene change that takes effect on a later frame does not
    // disturb the comparison.
    const float covered = entry->getTime();
    stepFrames(10);
    // Compared exactly, because a covered scene must not advance the entry at all.
    EXPECT_EQ(entry->getTime(), covered);
    director()->popScene();
    stepFrames(10);
    EXPECT_GT(entry->getTime(), covered);
}

TEST_F(SkeletonAnimationTest, RunsInTheAnimationPhaseAfterTimers) {
    Scene* scene = runEmptyScene();
    SkeletonAnimation* skeleton = createTest();
    scene->addChild(skeleton);
    TrackEntry* entry = nullptr;
    // The timer has no delay and fires in the next frame. The entry it creates must then be
    // advanced by that same frame's animation phase; if animations ran before timers, its time
    // would still be 0.
    skeleton->scheduleOnce([&](float) { entry = skeleton->setAnimation(0, "wave", false); }, 0.0f,
                           "start");
    stepFrames(1);
    // Stays null if the timer did not fire, and the next line would then read through it.
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(entry->getTime(), FRAME, 1e-6f) << "set by a timer, advanced the same frame";
}

TEST_F(SkeletonAnimationTest, ACompletionListenerMayRemoveItsOwnNode) {
    Scene* scene = runEmptyScene();
    SkeletonAnimation* skeleton = createTest();
    scene->addChild(skeleton);
    int completions = 0;
    skeleton->setAnimation(0, "still", false);
    // Queued behind "still" so that the track has a next animation when the listener removes the
    // node. The update must stop there: a completion of "walk" would raise the count to 2.
    skeleton->addAnimation(0, "walk", false);
    skeleton->setCompleteListener([&](TrackEntry*) {
        ++completions;
        // Kept as the last statement, since the listener is stored with the node and may be
        // destroyed with it; nothing captured is read afterwards.
        skeleton->removeFromParent();  // the scene held the only reference
    });
    stepFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, TheNamesOfTheCurrentAnimationAndUnknownNames) {
    SkeletonAnimation* skeleton = createTest();
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "");
    skeleton->setAnimation(0, "wave", true);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "wave");
    // An unknown name gives null and leaves the track as it was, so "wave" is still current.
    EXPECT_EQ(skeleton->setAnimation(0, "wav", true), nullptr);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), "wave");
    // Track 4 was never used; asking for its name gives an empty string instead of an error.
    EXPECT_EQ(skeleton->getCurrentAnimationName(4), "");
    EXPECT_TRUE(skeleton->setSkin("red"));
    // A failed change keeps the previous skin, as the name read next shows.
    EXPECT_FALSE(skeleton->setSkin("blue"));
    EXPECT_EQ(skeleton->getSkeleton().getSkinName(), "red");
    expectLogProblem("\"skeleton/test/test.json\": unknown animation \"wav\"");
    expectLogProblem("\"skeleton/test/test.json\": unknown skin \"blue\"");
}

}  // namespace
}  // namespace engine
