// The catalogue: its lookups over fixture tables, missing and malformed tables, and the saved
// showcase slots and login-reward state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Entity/ItemList.h"
#include "GameTestFixture.h"
#include "engine/base/Clock.h"
#include "engine/platform/KeyValueStore.h"

namespace game::test {
namespace {

// Writes small tables into the content folder, asks the catalogue for records and compares their
// ids, indices and fields. The tables are written, and where needed damaged, before a test first
// calls ItemList::getInstance(), which hands out the same object on later calls. The showcase
// slots and the login-reward state live in the key-value store instead, so those tests call
// reload() to see what had really been flushed. The login tests also replace the engine's clock
// with one set by hand, so that a day passes without waiting.
template <class Record>
std::vector<int> idsOf(const std::vector<Record*>& records) {
    std::vector<int> ids;
    for (const Record* record : records) {
        ids.push_back(record->getID());
    }
    return ids;
}

// Keeps the order and the repeats of the list it is given, so a comparison shows how the catalogue
// sorted the records and whether two rows with one index both survived.
template <class Record>
std::vector<int> indicesOf(const std::vector<Record*>& records) {
    std::vector<int> indices;
    for (const Record* record : records) {
        indices.push_back(record->getIndex());
    }
    return indices;
}

using Ids = std::vector<int>;

class ItemListTest : public GameTestFixture {
  protected:
    // The rows stand out of order and some ids, keys and indices occur twice. File order, sorted
    // order and the choice of the first match therefore give different results, and a test can
    // tell them apart. Many expectations below depend on this order, so a new row may change
    // several of them. SetUp() does not call this for plain ItemListTest tests; each calls it
    // itself.
    void writeTables() {
        writeContent("config/Item.json", R"([{"ID": 1, "ItemKey": "Prop_01"}])");
        writeContent("config/Role.json", R"([
            {"ID": 3, "Name": "first"}, {"ID": 0, "Name": "Mia"}, {"ID": 3, "Name": "second"}])");
        writeContent("config/FittingRoom.json", R"([
            {"ID": 1, "ClassID": 0, "Index": 3}, {"ID": 2, "ClassID": 0, "Index": 1},
            {"ID": 3, "ClassID": 1, "Index": 1}, {"ID": 4, "ClassID": 0, "Index": 2}])");
        writeContent("config/Showcase.json", R"([
            {"ID": 4, "Type": 2}, {"ID": 2, "Type": 1}, {"ID": 9, "Type": 2}, {"ID": 1, "Type": 2},
            {"ID": 2, "Type": 3}])");
        // Skins 9 and 4 share a key. Skin 9 comes first in the file and skin 4 first by id, so a
        // lookup by key shows which order it follows.
        writeContent("config/Skins.json", R"([
            {"ID": 9, "ClassID": 0, "ItemKey": "Skin_09"}, {"ID": 1, "ClassID": 0, "ItemKey": "Skin_01"},
            {"ID": 7, "ClassID": 1, "ItemKey": "Skin_07"}, {"ID": 4, "ClassID": 0, "ItemKey": "Skin_09"}])");
        // Ids and indices run against each other here: avatar 305 has index 1 and avatar 301 has
        // index 9. Sorting by index would give 305, 301, while sorting by id gives 301, 305.
        writeContent("config/Avatar.json", R"([
            {"AvatarID": 305, "ClassID": 2, "Index": 1, "ItemKey": "Avatar_305"},
            {"AvatarID": 301, "ClassID": 2, "Index": 9, "ItemKey": "Avatar_301"},
            {"AvatarID": 101, "ClassID": 0, "ItemKey": "Avatar_101"}])");
        writeContent("config/ClothClass.json", R"([
            {"ID": 1, "Name": "Shirts", "ClothType": 0}, {"ID": 1, "Name": "dropped", "ClothType": 1}])");
        // Id 3 is used by two rows with different classes and bonuses. The lookup by id gives the
        // one with bonus 30, yet the full list and the list of class 2 still hold the other.
        writeContent("config/Cloth.json", R"([
            {"ID": 3, "ClassID": 1, "Index": 2, "Bonus": 30},
            {"ID": 1, "ClassID": 1, "Index": 1, "Bonus": 20},
            {"ID": 3, "ClassID": 2, "Index": 1, "Bonus": 99},
            {"ID": 7, "ClassID": 1, "Index": 3, "Bonus": 40}])");
        writeContent("config/Material.json", R"([{"ID": 2, "Key": "Material_02"}, {"ID": 1}])");
        writeContent("config/Chips.json", R"([
            {"ClothID": 3, "Index": 2, "Dots": "[4,5,1]"}, {"ClothID": 3, "Index": 1, "Dots": "[1,2,3,4]"},
            {"ClothID": 1, "Index": 1, "Dots": "[1,2]"}])");
        writeContent("config/Lines.json", R"([
            {"ClothID": 1, "Index": 2, "Preview": "b.png"}, {"ClothID": 1, "Index": 1, "Preview": "a.png"},
            {"ClothID": 1, "Index": 1, "Preview": "again.png"}])");
        writeContent("config/Fastener.json",
                     R"([{"ID": 2, "Name": "Square"}, {"ID": 1, "Name": "Round"}])");
        writeContent("config/Decoration.json", R"([
            {"DecorationID": 5, "ClassID": 1, "Index": 2}, {"DecorationID": 6, "ClassID": 1, "Index": 1},
            {"DecorationID": 1, "ClassID": 0, "Index": 1}])");
        writeContent("config/Canvas.json", R"([{"CanvasID": 2, "CanvasKey": "Canvas_02"}])");
        writeContent("config/GiftBox.json", R"([
            {"GiftboxID": 11, "ClassID": 1, "Index": 2}, {"GiftboxID": 10, "ClassID": 1, "Index": 1},
            {"GiftboxID": 1, "ClassID": 0, "Index": 1}])");
        writeContent("config/DailyTask.json", R"([
            {"ID": 1, "CustomCount": 2, "ClothData": "[1,1,3,2]"}, {"ID": 5, "CustomCount": 4}])");
        writeContent("config/Localize.json", R"([
            {"ItemKey": "Txt_Get", "English": "Claim"}, {"ItemKey": "Txt_Get", "English": "second"},
            {"ItemKey": "Txt_Msg_Ok", "English": "null", "Chinese": "好的"}])");
        writeContent("config/LoginReward.json", R"([
            {"LoginRewardID": 2, "Number": 60}, {"LoginRewardID": 1, "Number": 50},
            {"LoginRewardID": 3, "Number": 80}])");
    }
};

TEST_F(ItemListTest, MapTablesKeepTheFirstRecordOfAnIdAndListsKeepEveryRecord) {
    writeTables();
    ItemList* items = ItemList::getInstance();
    ASSERT_NE(items->getRoleByID(3), nullptr);
    EXPECT_EQ(items->getRoleByID(3)->getName(), "first");
    EXPECT_EQ(items->getClothClassByID(1)->getName(), "Shirts");
    EXPECT_EQ(items->getLocalizeByKey("Txt_Get")->getEn(), "Claim");
    EXPECT_EQ(items->getLocalizeByKey("Txt_Msg_Ok")->getCn(), "好的");
    // The table holds the text "null" for the English wording, and the record returns an empty
    // string for it, so the word itself is never shown to a player as a translation.
    EXPECT_EQ(items->getLocalizeByKey("Txt_Msg_Ok")->getEn(), "");
    EXPECT_EQ(items->getClothByID(3)->getBonus(), 30) << "the first in file order";
    EXPECT_EQ(idsOf(items->getClothes()), (Ids{3, 1, 3, 7}));
    EXPECT_EQ(items->getItemByID(1)->getKey(), "Prop_01");
    EXPECT_EQ(items->getFastenerByID(2)->getName(), "Square");
    EXPECT_EQ(items->getCanvasByID(2)->getKey(), "Canvas_02");
    EXPECT_EQ(items->getMaterialModeById(2)->getKey(), "Material_02");
    EXPECT_EQ(idsOf(items->getMaterialModels()), (Ids{2, 1}));
    // The four numbers of "[1,1,3,2]" make two orders, cloth 1 in fabric 1 and cloth 3 in fabric
    // 2, hence a size of 2.
    EXPECT_EQ(items->getTaskByID(1)->getClothData().size(), 2u);
    EXPECT_EQ(idsOf(items->getTaskList()), (Ids{1, 5}));
    EXPECT_EQ(items->getLoginRewardByDay(3)->getBonusNumber(), 80);
    EXPECT_EQ(idsOf(items->getLoginRewardList()), (Ids{2, 1, 3}));
    EXPECT_EQ(items->getGiftboxByID(10)->getIndex(), 1);
    EXPECT_EQ(idsOf(items->getGiftboxs()), (Ids{11, 10, 1}));
    EXPECT_EQ(items->getDecorationByID(6)->getIndex(), 1);
    EXPECT_EQ(items->getFittingRoomByID(4)->getIndex(), 2);
    EXPECT_EQ(items->getShowcaseModelById(2)->getRewardType(), 1);
    EXPECT_EQ(idsOf(items->getShowcaseModels()), (Ids{4, 2, 9, 1, 2}));
    EXPECT_EQ(ItemList::getInstance(), items) << "built once";
}

TEST_F(ItemListTest, ClassListsAreSortedByIndexOrBySkinAndAvatarId) {
    writeTables();
    ItemList* items = ItemList::getInstance();
    EXPECT_EQ(indicesOf(items->getClothItemsByClass(1)), (Ids{1, 2, 3}));
    EXPECT_EQ(idsOf(items->getClothItemsByClass(1)), (Ids{1, 3, 7}));
    EXPECT_EQ(idsOf(items->getClothItemsByClass(2)), (Ids{3})) << "the second row of id 3";
    // Within class 0 the indices of ids 1, 2 and 4 are 3, 1 and 2, so sorting by index gives 2, 4,
    // 1. Id 3 belongs to class 1 and is left out.
    EXPECT_EQ(idsOf(items->getFittingRoomByClass(0)), (Ids{2, 4, 1}));
    EXPECT_EQ(idsOf(items->getDecorationByClass(1)), (Ids{6, 5}));
    EXPECT_EQ(idsOf(items->getGiftboxByClass(1)), (Ids{10, 11}));
    EXPECT_EQ(idsOf(items->getSkinModelsByClass(0)), (Ids{1, 4, 9}));
    EXPECT_EQ(idsOf(items->getAvatarByClass(2)), (Ids{301, 305})) << "by id, not by index";
    EXPECT_EQ(indicesOf(items->getLineChipsByClothID(1)), (Ids{1, 1, 2}));
    EXPECT_EQ(indicesOf(items->getClothChipsByClothID(3)), (Ids{1, 2}));
    EXPECT_EQ(items->getClothChipsByClothID(3).front()->getDotsList(), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(idsOf(items->getShowcaseModelsByType(2)), (Ids{4, 9, 1})) << "in file order";
    // None of the rows names an unlock type, so all five count as type 0, the two that share id 2
    // included.
    EXPECT_EQ(items->getShowcaseModelsByUnlockType(0).size(), 5u);
    // A class, cloth or type without rows gives an empty list and not an error, so callers can
    // loop over the result without asking first.
    for (const auto& list :
         {idsOf(items->getClothItemsByClass(9)), idsOf(items->getSkinModelsByClass(5)),
          idsOf(items->getAvatarByClass(4)), idsOf(items->getGiftboxByClass(3)),
          idsOf(items->getLineChipsByClothID(99)), idsOf(items->getShowcaseModelsByType(4))}) {
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(ItemListTest, KeyAndIndexLookupsFindTheFirstMatchAndUnknownOnesFindNothing) {
    writeTables();
    ItemList* items = ItemList::getInstance();
    // Two skins have this key and the result is skin 9, the earlier row of the file, although skin
    // 4 comes first in the sorted list of their class.
    EXPECT_EQ(items->getSkinModelByKey("Skin_09")->getID(), 9);
    EXPECT_EQ(items->getSkinModelByKey("skin_09"), nullptr) << "keys compare exactly";
    EXPECT_EQ(items->getAvatarByKey("Avatar_301")->getID(), 301);
    // Cloth 1 has two line pieces with index 1. The one written first, "a.png", is found and
    // "again.png" is passed over.
    EXPECT_EQ(items->getLineChipByIndex(1, 1)->getPreivew(), "a.png");
    EXPECT_EQ(items->getClothChipsByIndex(3, 2)->getDotsList(), (Ids{4, 5, 1}));
    EXPECT_EQ(items->getLineChipByIndex(1, 3), nullptr);
    // Cloth 7 has a row in the cloth table but no pieces. This lookup, like those below for
    // unknown ids and keys, returns a null pointer, which a caller has to test before using the
    // record.
    EXPECT_EQ(items->getClothChipsByIndex(7, 1), nullptr);
    EXPECT_EQ(items->getItemByID(2), nullptr);
    EXPECT_EQ(items->getRoleByID(9), nullptr);
    EXPECT_EQ(items->getClothByID(0), nullptr);
    EXPECT_EQ(items->getClothClassByID(2), nullptr);
    EXPECT_EQ(items->getMaterialModeById(12), nullptr);
    EXPECT_EQ(items->getFastenerByID(6), nullptr);
    EXPECT_EQ(items->getDecorationByID(2), nullptr);
    EXPECT_EQ(items->getCanvasByID(5), nullptr);
    EXPECT_EQ(items->getGiftboxByID(2), nullptr);
    EXPECT_EQ(items->getTaskByID(2), nullptr);
    EXPECT_EQ(items->getLocalizeByKey("Txt_None"), nullptr);
    EXPECT_EQ(items->getLoginRewardByDay(7), nullptr);
    EXPECT_EQ(items->getSkinModelByID(2), nullptr);
    EXPECT_EQ(items->getAvatarByID(102), nullptr);
    EXPECT_EQ(items->getShowcaseModelById(3), nullptr);
    EXPECT_EQ(items->getFittingRoomByID(5), nullptr);
}

TEST_F(ItemListTest, AMissingTableIsEmptyWithOneLogLineAndTheOthersLoad) {
    writeTables();
    removeContent("config/Skins.json");
    ItemList* items = ItemList::getInstance();
    EXPECT_TRUE(items->getSkins().empty());
    EXPECT_EQ(items->getSkinModelByID(1), nullptr);
    EXPECT_EQ(items->getClothes().size(), 4u);
    EXPECT_NE(items->getLoginRewardByDay(1), nullptr);
    EXPECT_EQ(log_.problemCount(), 1u);
    EXPECT_EQ(log_.count("config/Skins.json"), 1u);
    // The fixture checks the log at tear-down, so a test that provokes warnings has to announce
    // how many. The one line here is the missing skins table; the other tables load without any.
    expectedProblems_ = 1;
}

TEST_F(ItemListTest, MalformedTablesAndRowsAreSkippedWithOneLineEach) {
    writeTables();
    // Three kinds of damage: an object where an array of rows is expected, a text that breaks off
    // in the middle, and a good array with a number among its rows and a string in a numeric
    // field. The first two leave their tables empty, while the third loses only the bad element
    // and the bad field.
    writeContent("config/Avatar.json", R"({"AvatarID": 101})");
    writeContent("config/Canvas.json", "[{\"CanvasID\": 1,");
    writeContent("config/Cloth.json", R"([{"ID": 1, "ClassID": 1}, 7, {"ID": 2, "Bonus": "20"}])");
    ItemList* items = ItemList::getInstance();
    EXPECT_TRUE(items->getAvatars().empty());
    EXPECT_EQ(items->getCanvasByID(1), nullptr);
    EXPECT_EQ(idsOf(items->getClothes()), (Ids{1, 2}));
    EXPECT_EQ(items->getClothByID(2)->getBonus(), 0) << "a mistyped field takes its default";
    EXPECT_EQ(log_.count("config/Avatar.json"), 1u);
    EXPECT_EQ(log_.count("config/Canvas.json"), 1u);
    EXPECT_EQ(log_.count("config/Cloth.json"), 2u) << "the element and the mistyped field";
    // One line for the avatars, one for the canvases and two for the clothes make 4.
    expectedProblems_ = 4;
}

TEST_F(ItemListTest, TheShowcaseSlotsAreKeptInTheStoreAndReachItWithTheNextFlush) {
    writeTables();
    ItemList* items = ItemList::getInstance();
    EXPECT_EQ(items->getShowcaseProduct(0), 0) << "never stored";
    items->setShowcaseProduct(0, 9);
    items->setShowcaseProduct(8, 4);
    EXPECT_EQ(items->getShowcaseProduct(0), 9);
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("ShowCase_Product_Pos_8"), 4);

    // Reloading goes back to what was last flushed and drops the rest. The 9 in slot 0 was only
    // set, so the slot reads 0 again, the same as one that was never stored. Code that must keep a
    // slot has to flush the store afterwards.
    engine::KeyValueStore::getInstance()->reload();
    EXPECT_EQ(items->getShowcaseProduct(0), 0) << "setting the slot does not flush";

    items->setShowcaseProduct(3, 2);
    engine::KeyValueStore::getInstance()->flush();
    engine::KeyValueStore::getInstance()->reload();
    EXPECT_EQ(items->getShowcaseProduct(3), 2);
    items->setShowcaseProduct(3, 0);
    EXPECT_EQ(items->getShowcaseProduct(3), 0);
}

class LoginRewardTest : public ItemListTest {
  protected:
    // The tables have to exist before a test asks for the catalogue, and the clock must be in
    // place before it asks whether a reward is due.
    void SetUp() override {
        ItemListTest::SetUp();
        writeTables();
        engine::setClock(&clock_);
    }
    void TearDown() override {
        // The clock is a member of the fixture and ends with it, so the engine must let go of the
        // pointer first. This happens before the base class tears down, so nothing there runs on
        // the test's clock.
        engine::setClock(nullptr);
        ItemListTest::TearDown();
    }

    // The store keeps the time of a claim as an int of whole seconds, while the clock takes
    // fractions. This value and the few days added to it below stay under 2,147,483,647, the
    // largest 32-bit int.
    static constexpr int CLAIM = 1'800'000'000;
    engine::ManualClock clock_{CLAIM};
};

TEST_F(LoginRewardTest, AFreshInstallMayClaimAtOnce) {
    ItemList* items = ItemList::getInstance();
    EXPECT_EQ(items->getLoginDay(), 0);
    EXPECT_EQ(items->getLastLoginTime(), 0);
    EXPECT_TRUE(items->isLoginRewardAvailable());
}

TEST_F(LoginRewardTest, TheNextRewardWaitsAFullDayAfterAClaim) {
    ItemList* items = ItemList::getInstance();
    items->saveLastLoginTime(1, CLAIM);
    const struct {
        double secondsAfter;
        // The limit is exactly 86400 seconds: 86399.9 is still too early, so the fraction is not
        // rounded up. At -10 the clock stands before the claim, which does not open the reward
        // either.
        bool available;
    } cases[] = {{0, false},    {1, false},    {86399, false}, {86399.9, false},
                 {86400, true}, {86401, true}, {-10, false}};
    for (const auto& c : cases) {
        clock_.set(CLAIM + c.secondsAfter);
        EXPECT_EQ(items->isLoginRewardAvailable(), c.available) << c.secondsAfter << " s";
    }
    // The reload drops whatever was not flushed, and the claim is still there. Unlike
    // setShowcaseProduct(), saveLastLoginTime() thus needs no flush from its caller.
    engine::KeyValueStore::getInstance()->reload();
    EXPECT_EQ(items->getLoginDay(), 1) << "a claim is flushed at once";
    EXPECT_EQ(items->getLastLoginTime(), CLAIM);
}

TEST_F(LoginRewardTest, NoRewardAfterTheSeventhClaim) {
    ItemList* items = ItemList::getInstance();
    double now = CLAIM;
    for (int day = 1; day <= 7; ++day) {
        clock_.set(now);
        ASSERT_TRUE(items->isLoginRewardAvailable()) << "day " << day;
        items->saveLastLoginTime(day, static_cast<int>(now));
        // Each round moves the clock on by exactly the waiting time, so each of the seven claims
        // is allowed at the first possible moment. After the loop now is again a full day past the
        // last claim, so the refusal below comes from the seven claims and not from the wait.
        now += 86400;
    }
    for (double later : {now, now + 86400.0 * 365}) {
        clock_.set(later);
        EXPECT_FALSE(items->isLoginRewardAvailable());
    }
}

TEST_F(LoginRewardTest, AClaimStoredAfterTheClockWaitsUntilTheClockPassesItByADay) {
    ItemList* items = ItemList::getInstance();
    // The stored claim lies 5000 seconds ahead of the clock, as after a clock that was turned
    // back. The day is counted from the stored time, so the reward opens at CLAIM + 91400 and not
    // at CLAIM + 86400.
    items->saveLastLoginTime(2, CLAIM + 5000);
    EXPECT_FALSE(items->isLoginRewardAvailable());
    clock_.set(CLAIM + 5000 + 86399);
    EXPECT_FALSE(items->isLoginRewardAvailable());
    clock_.set(CLAIM + 5000 + 86400);
    EXPECT_TRUE(items->isLoginRewardAvailable());
}

}  // namespace
}  // namespace game::test
