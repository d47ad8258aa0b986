// The current job: the pay table, a missing garment record, and the placed items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Common/Player.h"
#include "GameTestFixture.h"

namespace {

// Garments 1 to 4 with bonuses 20, 7, 45 and 30; garment 9 names no record.
constexpr const char* CLOTH_TABLE = R"([
  {"ID": 1, "Bonus": 20}, {"ID": 2, "Bonus": 7}, {"ID": 3, "Bonus": 45}, {"ID": 4, "Bonus": 30}
])";

// Checks the job kept by the Player singleton: finishJob turns the ordered and the made garment
// and fabric into stars and coins, and setItems and reset manage the references to the placed
// items. The fixture writes a small garment table whose bonuses drive the pay, and resets the
// player before and after each test because the job outlives the test object. The item tests use
// subclasses whose destructors report back, so that it can be seen when an item is freed and what
// the job looked like at that moment.
class PlayerTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The garment table is left out of this list because it gets rows of its own below.
        for (const char* table :
             {"Item", "Role", "FittingRoom", "Showcase", "Skins", "Avatar", "ClothClass",
              "Material", "Chips", "Lines", "Fastener", "Decoration", "Canvas", "GiftBox",
              "DailyTask", "Localize", "LoginReward"}) {
            writeContent(std::string("config/") + table + ".json", "[]");
        }
        writeContent("config/Cloth.json", CLOTH_TABLE);
        player()->reset();
    }
    void TearDown() override {
        player()->reset();
        GameTestFixture::TearDown();
    }
    static Player* player() { return Player::getInstance(); }
};

TEST_F(PlayerTest, DeliveryJobsPaySixStarsAndThirtyToSixtyNineCoins) {
    // A fixed seed makes the draws repeatable, so the test cannot pass on one run and fail on the
    // next.
    std::srand(20260101);
    bool sawLowest = false;
    bool sawHighest = false;
    // The range 30 to 69 holds 40 values. If they are about equally likely, each comes up some 100
    // times in 4000 draws, so both ends should be seen.
    for (int draw = 0; draw < 4000; ++draw) {
        player()->setGameMode(GAME_MODE_EXPRESS);
        player()->finishJob();
        EXPECT_EQ(player()->getRateStar(), 6);
        EXPECT_GE(player()->getBonusCoin(), 30);
        EXPECT_LE(player()->getBonusCoin(), 69);
        sawLowest = sawLowest || player()->getBonusCoin() == 30;
        sawHighest = sawHighest || player()->getBonusCoin() == 69;
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
}

TEST_F(PlayerTest, TailoringPayFollowsTheStarTable) {
    struct Case {
        const char* what;
        int orderedCloth, orderedFabric, madeCloth, madeFabric;
        int stars, coins;
    };
    // The fabric ids are garment ids too: the fabric half compares the garment records numbered
    // like the ordered and the made fabric, ordered side first.
    const Case cases[] = {
        {"made as ordered", 1, 2, 1, 2, 4, 20},
        {"smaller garment", 1, 1, 2, 1, 3, 5},  // 7 x 0.8 truncated
        {"larger garment", 1, 1, 3, 1, 5, 67},  // 45 x 1.5 truncated
        {"larger garment, ordered fabric worth more", 1, 3, 4, 1, 6, 60},
        {"smaller garment, ordered fabric worth less", 1, 2, 2, 3, 2, 5},
        {"equal garment, ordered fabric worth less", 3, 2, 3, 1, 3, 36},  // 45 x 0.8
    };
    for (const Case& c : cases) {
        // Starts each case from the defaults, so stars and coins cannot carry over from the case
        // before.
        player()->reset();
        player()->setCustomClothID(c.orderedCloth);
        player()->setCustomMaterialID(c.orderedFabric);
        player()->setClothID(c.madeCloth);
        player()->setMaterialID(c.madeFabric);
        player()->finishJob();
        EXPECT_EQ(player()->getRateStar(), c.stars) << c.what;
        EXPECT_EQ(player()->getBonusCoin(), c.coins) << c.what;
    }
}

TEST_F(PlayerTest, MissingGarmentRecordCountsAsBonusZero) {
    // A short order list hands a customer the order 0, 0.
    player()->setCustomClothID(0);
    player()->setCustomMaterialID(0);
    player()->setClothID(3);
    player()->setMaterialID(1);
    player()->finishJob();
    // Made 45 over ordered 0 gives 3 stars; fabric 0 against 20 gives 1.
    EXPECT_EQ(player()->getRateStar(), 4);
    // Four stars pay the made garment's bonus unchanged.
    EXPECT_EQ(player()->getBonusCoin(), 45);

    // Garment 9 has no record and counts as 0 on the made side, as id 0 still does on the ordered
    // side. Both halves are then equal, 2 + 2 stars, and the pay is based on a bonus of 0.
    player()->setClothID(9);
    player()->setMaterialID(9);
    player()->finishJob();
    EXPECT_EQ(player()->getRateStar(), 4);
    EXPECT_EQ(player()->getBonusCoin(), 0);
}

// Counts its own destruction through a pointer to the test's variable, which must therefore
// outlive the item.
class CountedItem : public ItemData {
  public:
    CountedItem(int itemId, int* destroyed)
        : ItemData(ITEM_DATA_TYPE_FASTENER, itemId, {3.0f, 4.0f}), destroyed_(destroyed) {}
    ~CountedItem() override { ++*destroyed_; }

  private:
    int* destroyed_;
};

TEST_F(PlayerTest, ResetReleasesThePlacedItemsAndRestoresEveryField) {
    int destroyed = 0;
    auto* first = new CountedItem(1, &destroyed);
    auto* second = new CountedItem(2, &destroyed);
    // The item now has two references, one for the list and one for the test.
    second->retain();  // someone else still holds the second item
    // The list takes over the reference that came with new, so the test does not release the first
    // item itself.
    player()->setItems({first, second});
    // The values set from here on all differ from their defaults, so a field that reset forgot
    // would show up below.
    player()->setClothID(4);
    player()->setCustomClothID(3);
    player()->setMaterialID(5);
    player()->setCustomMaterialID(6);
    player()->setGameMode(GAME_MODE_EXPRESS);
    player()->setIsFinishAllTask(true);
    player()->setRateStar(5);
    player()->setBonusCoin(67);

    player()->reset();
    // Reset gives up one reference per item: the first item dies, while the second lives on with
    // the test's reference.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    second->release();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(player()->getItems().empty());
    EXPECT_EQ(player()->getClothID(), 1);
    EXPECT_EQ(player()->getCustomClothID(), 1);
    EXPECT_EQ(player()->getMaterialID(), 1);
    EXPECT_EQ(player()->getCustomMaterialID(), 1);
    EXPECT_EQ(player()->getGameMode(), GAME_MODE_TAILOR);
    EXPECT_FALSE(player()->getIsFinishAllTask());
    EXPECT_EQ(player()->getRateStar(), 0);
    EXPECT_EQ(player()->getBonusCoin(), 0);
    EXPECT_EQ(player()->getCurrentRole(), nullptr);
    player()->reset();  // harmless with nothing to release
}

TEST_F(PlayerTest, SetItemsTakesOverReferencesAndKeepsTheSameList) {
    int destroyed = 0;
    auto* button = new CountedItem(1, &destroyed);
    auto* bow = new CountedItem(2, &destroyed);
    bow->name = "bow";
    bow->scale = 0.5f;
    player()->setItems({button, bow});
    // Handing back what getItems gave changes nothing and frees nothing.
    player()->setItems(player()->getItems());
    ASSERT_EQ(player()->getItems(), (std::vector<ItemData*>{button, bow}));
    // Still one reference: passing the same items again must neither add one nor release the items
    // before they are stored anew.
    EXPECT_EQ(button->getReferenceCount(), 1u);
    EXPECT_EQ(player()->getItems()[1]->name, "bow");

    // A replacing list releases the items it drops; a repeated pointer counts once.
    auto* star = new CountedItem(3, &destroyed);
    // The button is missing from the new list and is freed, the bow stays, the star is stored once
    // despite being given twice, and the null entry is left out.
    player()->setItems({bow, star, star, nullptr});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(player()->getItems(), (std::vector<ItemData*>{bow, star}));
    player()->reset();
    // The bow and the star are freed once each, which makes three with the button.
    EXPECT_EQ(destroyed, 3);
}

// Looks at the job's list while it is being destroyed.
class WatchingItem : public ItemData {
  public:
    explicit WatchingItem(std::vector<size_t>* seen) : seen_(seen) {}
    // Records how many items the job lists at the moment this one dies, which depends on the list
    // being changed before the old items are released.
    ~WatchingItem() override { seen_->push_back(Player::getInstance()->getItems().size()); }

  private:
    std::vector<size_t>* seen_;
};

TEST_F(PlayerTest, AReleasedItemIsNoLongerInTheList) {
    // Otherwise a destructor that looks at the job would find freed items in it.
    std::vector<size_t> seen;
    player()->setItems({new WatchingItem(&seen), new WatchingItem(&seen)});
    player()->setItems({});
    // Both destructors saw an empty list, so the new list was in place before the first release.
    EXPECT_EQ(seen, (std::vector<size_t>{0, 0}));
    auto* kept = new WatchingItem(&seen);
    player()->setItems({kept, new WatchingItem(&seen)});
    // Drops the second item while the first stays, so the destructor that runs here sees a list of
    // one.
    player()->setItems({kept});
    player()->reset();
    // The first two entries come from emptying the list, the 1 from dropping one of two items, and
    // the last 0 from reset, which also empties the list before it releases.
    EXPECT_EQ(seen, (std::vector<size_t>{0, 0, 1, 0}));
}

TEST(ItemData, DefaultsAndPlacingConstructor) {
    // Items are reference counted: new gives the first reference, and release, not delete, gives
    // it back.
    auto* plain = new ItemData();
    EXPECT_EQ(plain->type, ITEM_DATA_TYPE_NONE);
    EXPECT_EQ(plain->id, 0);
    EXPECT_EQ(plain->position, engine::Vec2::ZERO);
    EXPECT_EQ(plain->name, "");
    // The default scale is 1, the neutral factor; a zero would make an item vanish when it is
    // drawn.
    EXPECT_EQ(plain->scale, 1.0f);
    EXPECT_EQ(plain->rotation, 0.0f);
    plain->release();
    auto* placed = new ItemData(ITEM_DATA_TYPE_DECORATION, 12, {5.0f, 6.0f});
    EXPECT_EQ(placed->type, ITEM_DATA_TYPE_DECORATION);
    EXPECT_EQ(placed->id, 12);
    EXPECT_EQ(placed->position, engine::Vec2(5.0f, 6.0f));
    // The placing constructor takes no scale and leaves the default in force.
    EXPECT_EQ(placed->scale, 1.0f);
    placed->release();
}

}  // namespace
