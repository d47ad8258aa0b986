// Item unlocks (stored and by video) and the new-item tips kept in the store.
#include <gtest/gtest.h>

#include "Common/Permission.h"
#include "Common/Player.h"
#include "Common/TaskTips.h"
#include "GameTestFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Checks two kinds of progress: item permissions, which go to the key-value store or last only for
// the session, and the set of unread tips, which is kept as one comma-joined string. The fixture
// counts the refresh notifications in refreshPosts_, so a test can tell a change that was
// announced from a call that did nothing. Permission and TaskTips are singletons, so what one test
// leaves in them would reach the next; the video unlocks are therefore cleared both before and
// after each test.
class PermissionAndTipsTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        observer_ = new Observer();
        engine::NotificationCenter::getInstance()->addObserver(
            observer_, [this](engine::Ref*) { ++refreshPosts_; }, "ENotify_RefreshTips");
        Permission::getInstance()->resetVideoLocks();
    }
    void TearDown() override {
        // The registered callback captures this fixture, so it has to be removed before the
        // fixture goes away. The observer is released only after that, while no registration
        // refers to it any more.
        engine::NotificationCenter::getInstance()->removeAllObservers(observer_);
        observer_->release();
        Permission::getInstance()->resetVideoLocks();
        GameTestFixture::TearDown();
    }
    // Reads the raw stored string past TaskTips, so the tests see the exact format that is saved.
    static std::string storedTips() {
        return engine::KeyValueStore::getInstance()->getStringForKey("Enum_SaveID_UnlockTips");
    }

    class Observer : public engine::Ref {};
    Observer* observer_ = nullptr;
    int refreshPosts_ = 0;
};

TEST_F(PermissionAndTipsTest, StoredUnlocksSurviveARestartAndVideoUnlocksDoNot) {
    Permission* permission = Permission::getInstance();
    EXPECT_FALSE(permission->getItemPermission("Cloth_Key_3"));
    permission->unlockItemPermission("Cloth_Key_3");
    EXPECT_TRUE(permission->getItemPermission("Cloth_Key_3"));
    // Reloading the store stands in for a restart: the unlock has to come back from what was
    // saved.
    engine::KeyValueStore::getInstance()->reload();
    EXPECT_TRUE(permission->getItemPermission("Cloth_Key_3"));
    EXPECT_FALSE(permission->getItemPermission("Cloth_Key_4"));

    EXPECT_FALSE(permission->isVideoUnlock("Skin_1"));
    permission->setVideoUnlock("Skin_1");
    // Unlocking the same item twice is harmless.
    permission->setVideoUnlock("Skin_1");
    EXPECT_TRUE(permission->isVideoUnlock("Skin_1"));
    // Video unlocks are never stored.
    EXPECT_FALSE(permission->getItemPermission("Skin_1"));
    permission->resetVideoLocks();  // what a restart forgets
    EXPECT_FALSE(permission->isVideoUnlock("Skin_1"));
}

TEST_F(PermissionAndTipsTest, EachTestStartsWithoutVideoUnlocksOrAJob) {
    Permission::getInstance()->setVideoUnlock("Skin_2");
    Player::getInstance()->setClothID(7);
    // The reset clears the video unlocks and puts the job back to garment 1, although both live in
    // singletons.
    resetGameServices();
    EXPECT_FALSE(Permission::getInstance()->isVideoUnlock("Skin_2"));
    EXPECT_EQ(Player::getInstance()->getClothID(), 1);
}

TEST_F(PermissionAndTipsTest, TipsAreStoredSortedAndCommaJoined) {
    // The repeated "b" is kept once, and the whole batch posts a single refresh, not one per key.
    TaskTips::getInstance()->addTaskTipsBatch({"b", "a", "b"});
    EXPECT_EQ(storedTips(), "a,b");
    EXPECT_EQ(refreshPosts_, 1);
    EXPECT_TRUE(TaskTips::getInstance()->hasTaskTips("a"));
    EXPECT_FALSE(TaskTips::getInstance()->hasTaskTips("c"));

    // Reading a tip that is not in the set neither rewrites the stored text nor posts a refresh.
    TaskTips::getInstance()->readTaskTips("c");
    EXPECT_EQ(storedTips(), "a,b");
    EXPECT_EQ(refreshPosts_, 1);

    TaskTips::getInstance()->readTaskTips("a");
    EXPECT_EQ(storedTips(), "b");
    EXPECT_EQ(refreshPosts_, 2);
    engine::KeyValueStore::getInstance()->reload();
    EXPECT_TRUE(TaskTips::getInstance()->hasTaskTips("b"));

    TaskTips::getInstance()->readTaskTips("b");
    EXPECT_EQ(storedTips(), "");
    // An empty stored text means no tips at all. Plain splitting would turn it into one empty key,
    // so this case needs its own handling.
    EXPECT_FALSE(TaskTips::getInstance()->hasTaskTips(""));
}

TEST_F(PermissionAndTipsTest, TipsChangedBehindTheObjectAreSeenAtTheNextUse) {
    TaskTips::getInstance()->addTaskTipsBatch({"x"});
    // Written straight to the store, so the set TaskTips worked with a moment ago is out of date.
    engine::KeyValueStore::getInstance()->setStringForKey("Enum_SaveID_UnlockTips", "p,,q");
    TaskTips* tips = TaskTips::getInstance();
    EXPECT_FALSE(tips->hasTaskTips("x"));
    EXPECT_TRUE(tips->hasTaskTips("p"));
    EXPECT_TRUE(tips->hasTaskTips("q"));
    // Two separators in a row give the empty key, which is kept like any other.
    EXPECT_TRUE(tips->hasTaskTips(""));
    // Even an empty batch writes the set back. "p,,q" holds the keys "p", "" and "q"; sorted, the
    // empty key comes first, which gives the leading comma.
    tips->addTaskTipsBatch({});
    EXPECT_EQ(storedTips(), ",p,q");
}

}  // namespace
