// The save store: fixed key strings, the integer getter's default rule, write-through setters.
#include <gtest/gtest.h>

#include "Common/SaveManage.h"
#include "GameTestFixture.h"
#include "engine/platform/KeyValueStore.h"

namespace {

using SaveManageTest = game::test::GameTestFixture;

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

// The index in this array is the id, so an id inserted in the middle of the enum shifts every
// later name. The names are also the keys in the store, and values saved under an old name are not
// found under a new one.
TEST(SaveMapping, EverySaveIdHasItsOwnName) {
    const char* const expected[] = {
        "SAVE_ID_RESERVED",
        "IS_SOUND_ON",
        "SAVE_ID_BOOL_IS_FIRST_INSTALL",
        "SAVE_ID_INT_COIN",
        "SAVE_ID_INT_AVATAR_SUITID",
        "SAVE_ID_INT_AVATAR_COATID",
        "SAVE_ID_INT_AVATAR_PANTSID",
        "SAVE_ID_INT_AVATAR_CATID",
        "SAVE_ID_INT_AVATAR_ITEMID",
        "SAVE_ID_INT_SKIN_WALLPAGE",
        "SAVE_ID_INT_SKIN_FLOOR",
        "SAVE_ID_STRING_CHECKIN_TIME",
        "SAVE_ID_STRING_CHECKOUT_TIME",
        "SAVE_ID_STRING_ROLE1_DATA",
        "SAVE_ID_STRING_ROLE2_DATA",
        "SAVE_ID_STRING_ROLE3_DATA",
        "SAVE_ID_STRING_ROLE4_DATA",
        "SAVE_ID_INT_GAME_DAYS",
        "SAVE_ID_BOOL_IS_RATE_OK",
        "SAVE_ID_DAILY_TASK",
        "SAVE_ID_RATE_COUNT",
    };
    // An id added without a name here stops the build instead of reading past the array.
    static_assert(std::size(expected) == SAVE_ID_COUNT);
    for (int id = 0; id < SAVE_ID_COUNT; ++id) {
        EXPECT_STREQ(SaveMapping::getSaveKey(id), expected[id]) << id;
    }
    // The loop works by number alone and would not notice two enumerators trading places; these
    // two checks tie an enumerator to its key.
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_INT_COIN), "SAVE_ID_INT_COIN");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_INT_GAME_DAYS), "SAVE_ID_INT_GAME_DAYS");
}

// A stored value above zero is returned as it is; zero, less or nothing gives the default, which
// is also written back. With -5 stored and default 7, the getter answers 7 and the store then
// holds 7; with 12 stored, 12 stays.
TEST_F(SaveManageTest, IntegerGetterStoresTheDefaultOverZeroOrLess) {
    struct Case {
        std::optional<int> stored;
        int defaultValue;
        int answer;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0}, {0, 0, 0}, {-5, 0, 0}, {-5, 7, 7}, {0, 7, 7}, {12, 7, 12}, {1, 0, 1},
    };
    SaveManage* save = SaveManage::getInstance();
    for (const Case& c : cases) {
        // An empty store for each row makes nullopt mean that the key is absent, not left over
        // from the row before.
        store()->deleteStore();
        if (c.stored) {
            store()->setIntegerForKey("SAVE_ID_INT_COIN", *c.stored);
            store()->flush();
        }
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, c.defaultValue), c.answer);
        // The value read back is already on disk.
        store()->reload();
        // No row expects -100, so a key that was never written shows up as a failure even where
        // the answer is 0.
        EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_COIN", -100), c.answer);
    }
}

TEST_F(SaveManageTest, SettersReachTheDiskBeforeTheyReturn) {
    SaveManage* save = SaveManage::getInstance();
    EXPECT_TRUE(save->getBoolSave(IS_SOUND_ON, true));
    save->setBoolSave(IS_SOUND_ON, false);
    save->setIntSave(SAVE_ID_INT_COIN, 150);
    save->setFloatSave(SAVE_ID_RATE_COUNT, 2.5f);
    EXPECT_FALSE(save->getBoolSave(IS_SOUND_ON, true));
    // The test never flushes, so whatever is still there after the reload was written by the
    // setters themselves.
    store()->reload();  // a restart
    EXPECT_FALSE(save->getBoolSave(IS_SOUND_ON, true));
    EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), 150);
    EXPECT_FLOAT_EQ(save->getFloatSave(SAVE_ID_RATE_COUNT, 0.0f), 2.5f);
    EXPECT_FLOAT_EQ(save->getFloatSave(SAVE_ID_DAILY_TASK, 1.25f), 1.25f);
    EXPECT_FALSE(save->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));
}

}  // namespace
