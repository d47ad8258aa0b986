// Armatures: the data manager, movements by name and index, movement and frame events in order,
// poses, and the node in a running scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// 30 frames a second: "hit" lasts 0.5 s, "run" loops every 0.2 s.
constexpr const char* MOUSE_FILE = R"({
  "frameRate": 30,
  "armatures": [
    {"name": "HitMouseAni",
     "bones": [
       {"name": "body", "x": 100, "displays": ["mouse_body.png", "mouse_hit.png"]},
       {"name": "hammer", "parent": "body", "y": 50, "z": -1, "displays": ["hammer.png"]}
     ],
     "movements": [
       {"name": "run", "duration": 6, "loop": true,
        "bones": [{"bone": "body", "frames": [{"frame": 0, "x": 0}, {"frame": 6, "x": 12}]}]},
       {"name": "hit", "duration": 15,
        "bones": [
          {"bone": "hammer", "frames": [{"frame": 0, "rotation": 0},
                                         {"frame": 10, "rotation": 90, "event": "bang"},
                                         {"frame": 12, "rotation": 90, "display": -1}]},
          {"bone": "body", "frames": [{"frame": 0}, {"frame": 5, "display": 1, "event": "ouch"}]}
        ]}
     ]}
  ]
})";

// Fixture shared by the armature tests. The callbacks installed by record() append to events_, and
// the tests compare that list with the expected order. The data manager and FileUtils are reached
// through getInstance(), so their state outlives a test and has to be reset around it.
class ArmatureTest : public testing::EngineTest {
  protected:
    // The order matters: the resource root must point at the scratch folder and the JSON must be
    // written there before addArmatureFileInfo() reads it by its relative path. The manager is
    // reset first so that data left by an earlier test cannot answer for this file.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->reset();
        FileUtils::getInstance()->setResourceRoot(folder_.path());
        folder_.write("Minigames/HitMouse/HitMouseAni.json", MOUSE_FILE);
        manager()->reset();
        manager()->addArmatureFileInfo("Minigames/HitMouse/HitMouseAni.json");
    }
    // Undoes SetUp() in roughly reverse order. The manager drops its data before the base class
    // tears the engine down, and FileUtils comes last so that the next test does not inherit the
    // scratch folder as its root.
    void TearDown() override {
        manager()->reset();
        EngineTest::TearDown();
        FileUtils::getInstance()->reset();
    }
    static ArmatureDataManager* manager() { return ArmatureDataManager::getInstance(); }

    // Records movement and frame events as "start:hit", "complete:hit", "frame:bang@10".
    void record(Armature* armature) {
        // Both callbacks capture the fixture, because they write to events_. A test that compares
        // several armatures has to clear events_ between them, since record() does not.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                // Indexed by the enumerator's value, so the order must match MovementEventType: 0
                // is start, 1 complete, 2 loopComplete. A new or moved enumerator needs the same
                // change here.
                static const char* const names[] = {"start", "complete", "loopComplete"};
                events_.push_back(std::string(names[static_cast<int>(type)]) + ":" + movement);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [this](Armature*, const ArmatureFrameEvent& event) {
                // The bone name follows a slash, so the key at frame 10 of the hammer is recorded
                // as "frame:bang@10/hammer". This tells apart events of different bones in one
                // movement.
                events_.push_back("frame:" + event.name + "@" + std::to_string(event.frame) + "/" +
                                  event.bone);
            });
    }

    velunor::test::ScratchFolder folder_;
    std::vector<std::string> events_;
};

TEST_F(ArmatureTest, TheManagerAddsAndRemovesArmaturesByFile) {
    EXPECT_TRUE(manager()->isFileAdded("Minigames/HitMouse/HitMouseAni.json"));
    ASSERT_NE(Armature::create("HitMouseAni"), nullptr);
    // The RefPtr holds this armature across the removal of its file, so the test can check that a
    // live node still works while new ones can no longer be created.
    RefPtr<Armature> kept(Armature::create("HitMouseAni"));
    manager()->removeArmatureFileInfo("Minigames/HitMouse/HitMouseAni.json");
    EXPECT_EQ(manager()->findArmatureData("HitMouseAni"), nullptr);
    EXPECT_EQ(Armature::create("HitMouseAni"), nullptr);
    // The count is 2 for "run" and "hit", read after the manager has forgotten the file.
    EXPECT_EQ(kept->getAnimation()->getMovementCount(), 2) << "a live armature keeps its data";
    manager()->addArmatureFileInfo("Minigames/HitMouse/HitMouseAni.json");
    EXPECT_NE(Armature::create("HitMouseAni"), nullptr);
    // Logged by the create() that came between the removal and the second add.
    expectLogProblem("unknown armature \"HitMouseAni\"");
}

TEST_F(ArmatureTest, UnknownArmaturesAndBadFilesGiveNullAndOneLine) {
    folder_.write("bad.json", "{\"armatures\": 3}");
    folder_.write("typo.json", R"({"armatures": [{"name": "A", "bonez": []}]})");
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"none.json", "none.json"},
        {"bad.json", "\"bad.json\": the file: \"armatures\" is not an array"},
        {"typo.json", "\"typo.json\": armature \"A\": unknown field \"bonez\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, so the count of 1 covers this file alone.
        log().clear();
        manager()->addArmatureFileInfo(c.file);
        EXPECT_EQ(log().count(c.logged), 1u);
    }
    // The brackets are never closed, yet the expected message is about depth. The reader therefore
    // has to stop at its limit of 64 levels instead of following 200000 of them or reporting the
    // missing end.
    folder_.write("deep.json", "{\"armatures\": " + std::string(200000, '['));
    log().clear();
    manager()->addArmatureFileInfo("deep.json");
    EXPECT_EQ(log().count("\"deep.json\": not JSON (nested more than 64 levels deep)"), 1u);
    EXPECT_FALSE(manager()->isFileAdded("deep.json"));
    // A section of the wrong type rejects the whole file, whereas the misspelt field in typo.json
    // costs one log line and the file still counts as added.
    EXPECT_FALSE(manager()->isFileAdded("bad.json"));
    EXPECT_TRUE(manager()->isFileAdded("typo.json")) << "an unknown field is skipped";
    log().clear();
    EXPECT_EQ(Armature::create("FindCatAni"), nullptr);
    EXPECT_EQ(log().count("unknown armature \"FindCatAni\""), 1u);
    log().clear();
}

TEST_F(ArmatureTest, MovementEventsOfAMovementThatPlaysOnceComeInOrder) {
    Armature* armature = Armature::create("HitMouseAni");
    record(armature);
    armature->getAnimation()->play("hit");
    EXPECT_TRUE(events_.empty()) << "start comes with the next update";
    // 60 steps of 1/60 s make one second, twice the length of "hit". At 30 frames a second, frame
    // 5 is reached around step 10, frame 10 around step 20 and the end at frame 15 around step 30.
    // The remaining steps would expose an event reported twice.
    for (int i = 0; i < 60; ++i) {
        armature->update(1.0f / 60.0f);
    }
    // The events come by frame, not by their place in the file: the hammer is listed before the
    // body, but "ouch" at frame 5 precedes "bang" at frame 10.
    EXPECT_EQ(events_, (std::vector<std::string>{"start:hit", "frame:ouch@5/body",
                                                 "frame:bang@10/hammer", "complete:hit"}));
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, ALoopingMovementReportsEveryLoopAndTheLoopCanBeOverridden) {
    struct Case {
        int loop;
        std::vector<std::string> events;
    };
    // A loop argument of -1 keeps the file's setting, which is true for "run". With 0 the same
    // movement plays once: it reports complete instead of loopComplete, and the time left after
    // its 6 frames adds nothing.
    const Case cases[] = {
        {-1, {"start:run", "loopComplete:run", "loopComplete:run", "loopComplete:run"}},
        {0, {"start:run", "complete:run"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        events_.clear();
        // A new armature for each case, so playback starts from the beginning and the earlier
        // case's loop setting cannot carry over.
        Armature* armature = Armature::create("HitMouseAni");
        record(armature);
        armature->getAnimation()->playWithIndex(0, -1, c.loop);
        for (int i = 0; i < 36; ++i) {  // 0.6 s: three loops of 0.2 s
            armature->update(1.0f / 60.0f);
        }
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(ArmatureTest, AHugeStepOfALoopEndsAfterABoundedNumberOfLoops) {
    Armature* armature = Armature::create("HitMouseAni");
    record(armature);
    armature->getAnimation()->play("run");
    // 3e8 frames, where the float frame count no longer shrinks by one loop's 6 frames.
    armature->update(1.0e7f);
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_[0], "start:run");
    // One start and at most 100 loop reports. Near 3e8 neighbouring floats are 32 apart, so taking
    // away 6 gives the same number again, and a loop that waits for the remainder to drop below 6
    // would never end.
    EXPECT_LE(events_.size(), 101u);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    // Even after the loops are cut short, the frame index must lie inside the movement, whose
    // length is 6 frames.
    EXPECT_LT(armature->getAnimation()->getCurrentFrameIndex(), 6);
}

TEST_F(ArmatureTest, AFrameRateOutsideItsRangeFallsBackTo60) {
    // Zero and a negative rate lie below the range, 1001 is just past its upper end and 1e9 far
    // past it.
    const char* rates[] = {"0", "-5", "1e9", "1001"};
    for (const char* rate : rates) {
        SCOPED_TRACE(rate);
        // Each pass writes the same file name and armature name with another rate, so it has to
        // start from an emptied manager.
        manager()->reset();
        log().clear();
        folder_.write("rate.json", std::string("{\"frameRate\": ") + rate +
                                       R"(, "armatures": [{"name": "R", "movements": [
                                        {"name": "m", "duration": 60, "loop": true}]}]})");
        manager()->addArmatureFileInfo("rate.json");
        EXPECT_EQ(log().count("\"frameRate\" must be above 0 and at most 1000; 60 is used"), 1u);
        log().clear();
        Armature* armature = Armature::create("R");
        ASSERT_NE(armature, nullptr);
        armature->getAnimation()->play("m");
        armature->update(0.5f);
        // 0.5 s at 60 frames a second is frame 30, inside the first loop of 60 frames. Had the
        // rate 1001 been used, about 500 frames would have passed and wrapped to around frame 20.
        EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 30);
    }
}

TEST_F(ArmatureTest, CallbacksAreClearableAndMayPlayAnotherMovement) {
    Armature* armature = Armature::create("HitMouseAni");
    record(armature);
    ArmatureAnimation* animation = armature->getAnimation();
    // Replaces the movement callback that record() installed. Its strings are the movement name
    // plus the event's number, so "hit1" is the completion of "hit" and "run2" a finished loop of
    // "run".
    animation->setMovementEventCallFunc(
        [&](Armature* owner, MovementEventType type, const std::string& movement) {
            EXPECT_EQ(owner, armature);
            events_.push_back(movement + std::to_string(static_cast<int>(type)));
            if (type == MovementEventType::Complete) {
                // Starts a movement from inside the report that the previous one has ended. The
                // new movement must survive the rest of that update, which "run0" in the expected
                // list confirms.
                owner->getAnimation()->play("run");
            }
            if (type == MovementEventType::LoopComplete) {
                // Clears the callback while it is being called. "run" goes on looping for more
                // than a second after this, but no further event may be recorded.
                owner->getAnimation()->setMovementEventCallFunc(nullptr);
            }
        });
    // Without this the "ouch" and "bang" keys of "hit" would appear in the list through record()'s
    // frame callback.
    animation->setFrameEventCallFunc(nullptr);
    animation->play("hit");
    for (int i = 0; i < 120; ++i) {
        armature->update(1.0f / 60.0f);
    }
    EXPECT_EQ(events_, (std::vector<std::string>{"hit0", "hit1", "run0", "run2"}));
    EXPECT_EQ(animation->getCurrentMovementID(), "run");
    // Stopping also clears the current movement's name, unlike a movement that merely has no
    // callback.
    animation->stop();
    EXPECT_EQ(animation->getCurrentMovementID(), "");
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(ArmatureTest, UnknownMovementsChangeNothing) {
    Armature* armature = Armature::create("HitMouseAni");
    armature->getAnimation()->play("run");
    armature->getAnimation()->play("jump");
    // The file has movements 0 and 1, so 7 is out of range. Like the unknown name, it is logged
    // and leaves "run" current.
    armature->getAnimation()->playWithIndex(7);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "run");
    expectLogProblem("armature \"HitMouseAni\" has no movement \"jump\"");
    expectLogProblem("armature \"HitMouseAni\" has no movement 7 (it has 2)");
}

TEST_F(ArmatureTest, PosesFollowTheKeyframesAndDisplaysSwitch) {
    Armature* armature = Armature::create("HitMouseAni");
    // The hammer hangs from the body, which sits at x 100, and has no x of its own. Its origin is
    // therefore at x 100 before a movement is played.
    EXPECT_EQ(armature->getBoneTransform(1).apply(Vec2(0, 0)).x, 100.0f) << "setup pose";
    armature->getAnimation()->play("hit");
    struct Case {
        int updates;  // of 1/30 s, one frame each
        float hammerRotation;
        int bodyDisplay;
        int hammerDisplay;
    };
    // The rows add up, because one armature is used throughout: they check frames 5, 10 and 12.
    // Frame 5 lies halfway between the hammer's keys at 0 and 90 degrees, hence 45. Displays do
    // not blend: the body takes display 1 at frame 5 and keeps it, and the hammer changes to -1 at
    // frame 12.
    const Case cases[] = {{5, 45.0f, 1, 0}, {5, 90.0f, 1, 0}, {2, 90.0f, 1, -1}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.updates; ++i) {
            armature->update(1.0f / 30.0f);
        }
        SCOPED_TRACE(armature->getAnimation()->getCurrentFrameIndex());
        // Transforms a direction, so the bone's position drops out and the result is the cosine
        // and sine of its world rotation. The body does not turn in "hit", which leaves the
        // hammer's own angle.
        const Vec2 tip = armature->getBoneTransform(1).applyToVector(Vec2(1, 0));
        const float radians = c.hammerRotation * 3.14159265f / 180.0f;
        EXPECT_NEAR(tip.x, std::cos(radians), 1e-4f);
        EXPECT_NEAR(tip.y, std::sin(radians), 1e-4f);
        EXPECT_EQ(armature->getBoneDisplay(0), c.bodyDisplay);
        EXPECT_EQ(armature->getBoneDisplay(1), c.hammerDisplay);
    }
}

TEST_F(ArmatureTest, TheNodeUpdatesWhileRunning) {
    Scene* scene = runEmptyScene();
    RefPtr<Armature> armature(Armature::create("HitMouseAni"));  // frames drain the pool
    record(armature.get());
    armature->getAnimation()->play("hit");
    // The start event comes with the first update, so an empty list shows that no update reached
    // the node while it was outside the scene.
    stepFrames(10);
    EXPECT_TRUE(events_.empty());
    scene->addChild(armature.get());
    // 30 frames of 1/60 s are 0.5 s, just the length of "hit".
    stepFrames(30);
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.back(), "complete:hit");
}

TEST_F(ArmatureTest, ACompletionCallbackMayRemoveItsArmature) {
    Scene* scene = runEmptyScene();
    Armature* armature = Armature::create("HitMouseAni");
    // The scene keeps the node alive once the pool is drained, so the removal in the callback can
    // drop its last reference in the middle of its own update.
    scene->addChild(armature);
    armature->getAnimation()->setMovementEventCallFunc(
        [](Armature* owner, MovementEventType type, const std::string&) {
            if (type == MovementEventType::Complete) {
                owner->removeFromParent();
            }
        });
    armature->getAnimation()->play("hit");
    // "hit" completes after about 30 frames; the other 10 run with the node gone.
    stepFrames(40);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine
