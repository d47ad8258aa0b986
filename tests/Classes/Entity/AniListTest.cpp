// The animation list: first record of an id, and the nodes, timelines and armatures it builds.
#include <gtest/gtest.h>

#include "Entity/AniList.h"
#include "GameTestFixture.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/ui/Timeline.h"

namespace {

// The "tap" animation moves Img_Hand from height 0 to 50 over frames 0 to 10. The track finds its
// node by name, so the names in both halves must agree.
constexpr const char* HAND_LAYOUT = R"({
  "layout": 1,
  "root": {"kind": "Node", "name": "Node_Hand",
           "children": [{"kind": "Node", "name": "Img_Hand", "position": [0, 0]}]},
  "timeline": {
    "animations": [{"name": "tap", "from": 0, "to": 10}],
    "tracks": [{"target": "Img_Hand", "property": "position",
                "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [0, 50]}]}]
  }
})";

// The armature's name is what FileName in the table has to match.
constexpr const char* HAND_ARMATURE = R"({
  "armatures": [{"name": "HandArmature", "bones": [{"name": "palm"}],
                 "movements": [{"name": "wave", "duration": 4,
                                "bones": [{"bone": "palm", "frames": [{"frame": 0}]}]}]}]
})";

class AniListTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Id 1 appears twice with different files, id 2 names an armature that its file does not
        // contain, and id 3 has both right.
        writeContent("config/Ani.json", R"([
          {"ID": 1, "FilePath": "ui/Ani_Hand.csb", "FileName": "HandArmature"},
          {"ID": 1, "FilePath": "ui/Other.csb", "FileName": "Other"},
          {"ID": 2, "FilePath": "armature/Hand.json", "FileName": "NoSuchArmature"},
          {"ID": 3, "FilePath": "armature/Hand.json", "FileName": "HandArmature"}
        ])");
        writeContent("ui/Ani_Hand.csb", HAND_LAYOUT);
        writeContent("armature/Hand.json", HAND_ARMATURE);
        // The armature manager is shared between tests. Without a reset, a file added by an
        // earlier test would still count as added and the check for it would prove nothing.
        engine::ArmatureDataManager::getInstance()->reset();
    }
    void TearDown() override {
        engine::ArmatureDataManager::getInstance()->reset();
        // The list is dropped before the base fixture is taken down, so the next test reads its
        // own table.
        AniList::destroyInstanceForTests();
        GameTestFixture::TearDown();
    }
};

TEST_F(AniListTest, ResettingTheGameServicesReadsTheTableAgain) {
    // Every test starts from its own tables, so the list built for an earlier one must go.
    ASSERT_NE(AniList::getInstance()->getAniByID(3), nullptr);
    writeContent("config/Ani.json", R"([{"ID": 7, "FilePath": "ui/Ani_Hand.csb"}])");
    // Rewriting the file does not touch a list already built. The reset drops that list, and the
    // next getInstance() reads the new table, which is why the list is fetched again below.
    resetGameServices();
    EXPECT_EQ(AniList::getInstance()->getAniByID(3), nullptr);
    EXPECT_NE(AniList::getInstance()->getAniByID(7), nullptr);
}

TEST_F(AniListTest, FirstRecordOfAnIdWins) {
    AniList* list = AniList::getInstance();
    ASSERT_NE(list->getAniByID(1), nullptr);
    EXPECT_EQ(list->getAniByID(1)->getFilePath(), "ui/Ani_Hand.csb");
    EXPECT_EQ(list->getAniByID(1)->getFileName(), "HandArmature");
    EXPECT_EQ(list->getAniByID(4), nullptr);

    rapidjson::Document other;
    // The 5 is row 1, counting from 0. It is reported and skipped, and the row before it is still
    // used.
    other.Parse(R"([{"ID": 9, "FilePath": "a"}, 5])");
    // The new rows replace the old list instead of adding to it, so id 1 is gone afterwards. Null
    // leaves the list empty.
    list->initAniList(&other);
    EXPECT_EQ(list->getAniByID(1), nullptr);
    EXPECT_NE(list->getAniByID(9), nullptr);
    EXPECT_EQ(log_.count("\"config/Ani.json\": row 1 is not an object"), 1u);
    list->initAniList(nullptr);
    EXPECT_EQ(list->getAniByID(9), nullptr);
    expectedProblems_ = 1;
}

// An id without a record gives null from all three builders. Only one of the three calls leaves
// the debug message, which is not counted as a problem.
TEST_F(AniListTest, UnknownIdBuildsNothing) {
    AniList* list = AniList::getInstance();
    EXPECT_EQ(list->getAnimationByID(42), nullptr);
    EXPECT_EQ(list->getActionTimeByID(42, "tap", true, true), nullptr);
    EXPECT_EQ(list->getAnimationArmature(42), nullptr);
    EXPECT_EQ(log_.count("ani is NULL", engine::LogLevel::Debug), 1u);
}

// Playing takes both a name and the third argument set to true. With either missing the timeline
// is still built, but does not run.
TEST_F(AniListTest, TimelineWithoutANameStaysPausedAtFrameZero) {
    engine::ui::Timeline* timeline = AniList::getInstance()->getActionTimeByID(1, "", true, true);
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    engine::ui::Timeline* unplayed =
        AniList::getInstance()->getActionTimeByID(1, "tap", false, true);
    ASSERT_NE(unplayed, nullptr);
    EXPECT_FALSE(unplayed->isPlaying());
}

TEST_F(AniListTest, NamedTimelinePlaysOnTheNodeOfTheSameId) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* hand = AniList::getInstance()->getAnimationByID(1);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getName(), "Node_Hand");
    // The node has to hang in the running scene for the director's steps to drive its timeline.
    scene->addChild(hand);
    engine::ui::Timeline* timeline =
        AniList::getInstance()->getActionTimeByID(1, "tap", true, true);
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isPlaying());
    hand->runAction(timeline);
    // The animation has only 10 frames, so 25 steps give it time to begin again.
    for (int frame = 0; frame < 25; ++frame) {
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    EXPECT_TRUE(timeline->isPlaying());  // looping
    EXPECT_FALSE(timeline->isDone());
    // The position depends on where in the loop the steps end, so the check asks only that the
    // child has moved up.
    EXPECT_GT(hand->getChildByName("Img_Hand")->getPositionY(), 0.0f);
}

TEST_F(AniListTest, ArmatureComesFromTheRecordsFileAndName) {
    AniList* list = AniList::getInstance();
    // The RefPtr holds the armature for as long as the test looks at it.
    engine::RefPtr<engine::Armature> hand(list->getAnimationArmature(3));
    ASSERT_NE(hand.get(), nullptr);
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->isFileAdded("armature/Hand.json"));

    // The file of id 2 is there; only the armature name is not found in it. The answer is null
    // with a message, not another armature from the same file.
    EXPECT_EQ(list->getAnimationArmature(2), nullptr);
    EXPECT_EQ(log_.count("getAnimationArmature: no armature \"NoSuchArmature\""), 1u);
    expectedProblems_ = log_.problemCount();  // the engine names the missing armature too
    EXPECT_GE(expectedProblems_, 1u);
}

}  // namespace
