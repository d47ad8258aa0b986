// Each record class read from a row of its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Entity/AvatarModel.h"
#include "Entity/CameraCanvasModel.h"
#include "Entity/ClothChipsModel.h"
#include "Entity/ClothClass.h"
#include "Entity/ClothModel.h"
#include "Entity/DecorationModel.h"
#include "Entity/FastenerModel.h"
#include "Entity/FittingRoomModel.h"
#include "Entity/GiftboxModel.h"
#include "Entity/LineModel.h"
#include "Entity/LocalizeModel.h"
#include "Entity/LoginRewardModel.h"
#include "Entity/MaterialModel.h"
#include "Entity/PropModel.h"
#include "Entity/RoleModel.h"
#include "Entity/ShowcaseModel.h"
#include "Entity/SkinModel.h"
#include "Entity/TaskModel.h"
#include "EntityTestSupport.h"
#include "GameTestFixture.h"

namespace game::test {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Orders = std::vector<TaskModel::ClothOrder>;

// Each test hands read() one JSON row and compares the getters of the record built from it. The
// rows follow the value notations that RecordReaderTest checks: numbers, "{x,y}" points, braced
// and bracketed lists, percentages and the word "null" for an absent text. What matters here is
// which key fills which field, what stays at its default, and what is logged on the way. Many rows
// give neighbouring fields different values, so a getter that reads the wrong key shows up.
class RecordsTest : public GameTestFixture {
  protected:
    // Record appears only in the return type, so callers must name it, as in read<RoleModel>(...).
    // It can be any class that is constructible from the parsed document.
    template <class Record>
    Record read(const std::string& json) {
        // The document is stored before the record is built, so it lives until the fixture is
        // destroyed, longer than the record that the test holds.
        documents_.push_back(parseObject(json));
        return Record(*documents_.back());
    }

    // A vector, because several tests read more than one row. Growing it moves the pointers and
    // not the documents, so the address of an earlier document stays the same.
    std::vector<std::unique_ptr<rapidjson::Document>> documents_;
};

TEST_F(RecordsTest, RoleReadsEveryKey) {
    // Keys are matched letter by letter, so "Atals" must be written this way for the atlas file to
    // be found. The ten sound keys carry the numbers 70 to 79, each used once, so two swapped
    // sounds would fail.
    const auto role = read<RoleModel>(R"({
        "ID": 3, "Name": "Sam", "RoleType": 1, "Json": "skeleton/role/role_3.json",
        "Atals": "skeleton/role/role_3.atlas", "SkinName": "default", "Size": "{120.5,300}",
        "DefaultActionID": 2, "ClothPos": "{1,2}", "RateStarPos": "{3,4}", "SelectUIPos": "{5,6}",
        "CheckOutPos1": "{-7,8}", "CheckOutPos2": "{9,-10}", "HappySoundID": 70,
        "DispairSoundID": 71, "Click1SoundID": 72, "Click2SoundID": 73, "Complete1SoundID": 74,
        "Complete2SoundID": 75, "Complete3SoundID": 76, "HelpSoundID": 77, "LeaveSoundID": 78,
        "DespairSoundID": 79, "HeadIcon": "imgs/role/ui_head_3.png", "LineData": "{Hi!,Thanks!}",
        "ModelConfigCsb": "ui/Role_Model_3.csb", "ModelBody": "body.png", "ModelShoes": "shoes.png",
        "ModelCloth1": "up.png", "ModelCloth2": "down.png", "RoleClothSize": "[40,62,88,55,90]"})");
    EXPECT_EQ(role.getID(), 3);
    EXPECT_EQ(role.getName(), "Sam");
    EXPECT_EQ(role.getRoleType(), ROLE_TYPE_EXPRESS);
    EXPECT_EQ(role.getJsonFile(), "skeleton/role/role_3.json");
    EXPECT_EQ(role.getAtlasFile(), "skeleton/role/role_3.atlas");
    EXPECT_EQ(role.getSkinName(), "default");
    EXPECT_EQ(role.getSize(), engine::Size(120.5f, 300.0f));
    EXPECT_EQ(role.getDefaultActionID(), 2);
    EXPECT_EQ(role.getClothPos(), engine::Vec2(1, 2));
    EXPECT_EQ(role.getRateStarPos(), engine::Vec2(3, 4));
    EXPECT_EQ(role.getSelectUIPos(), engine::Vec2(5, 6));
    EXPECT_EQ(role.getCheckOutPos1(), engine::Vec2(-7, 8));
    EXPECT_EQ(role.getCheckOutPos2(), engine::Vec2(9, -10));
    EXPECT_EQ(role.getSoundIDHappy(), 70);
    EXPECT_EQ(role.getSoundIDDispair(), 71);
    EXPECT_EQ(role.getClick1SoundID(), 72);
    EXPECT_EQ(role.getClick2SoundID(), 73);
    EXPECT_EQ(role.getComplete1SoundID(), 74);
    EXPECT_EQ(role.getComplete2SoundID(), 75);
    EXPECT_EQ(role.getComplete3SoundID(), 76);
    EXPECT_EQ(role.getHelpSoundID(), 77);
    EXPECT_EQ(role.getLeaveSoundID(), 78);
    EXPECT_EQ(role.getDespairSoundID(), 79) << "DespairSoundID is not DispairSoundID";
    EXPECT_EQ(role.getHeadIcon(), "imgs/role/ui_head_3.png");
    // The lines use the braced notation and split at the comma, while RoleClothSize below uses the
    // bracketed one. The two notations are not interchangeable in a row.
    EXPECT_EQ(role.getLineData(), (Texts{"Hi!", "Thanks!"}));
    EXPECT_EQ(role.getModelConfig(), "ui/Role_Model_3.csb");
    EXPECT_EQ(role.getModelBody(), "body.png");
    EXPECT_EQ(role.getModelShoes(), "shoes.png");
    EXPECT_EQ(role.getModelCloth1(), "up.png");
    EXPECT_EQ(role.getModelCloth2(), "down.png");
    EXPECT_EQ(role.getModelSize(), (Ints{40, 62, 88, 55, 90}));
    // The row has no key for these two, so they hold their defaults: an empty string and 0.
    EXPECT_EQ(role.getKey(), "");
    EXPECT_EQ(role.getPrice(), 0);
}

TEST_F(RecordsTest, ACourierWithoutFigureLeavesTheOptionalFieldsEmpty) {
    // The string "null" marks a column that is deliberately empty. It must come out as an empty
    // text or list; otherwise the word itself would pass for a file name, and RoleClothSize would
    // become a list with one 0.
    const auto role = read<RoleModel>(R"({"ID": 4, "RoleType": 1, "LineData": "null",
        "ModelConfigCsb": "null", "ModelBody": "null", "ModelShoes": "null",
        "ModelCloth1": "null", "ModelCloth2": "null", "RoleClothSize": "null"})");
    EXPECT_EQ(role.getLineData(), Texts{});
    EXPECT_EQ(role.getModelConfig(), "");
    EXPECT_EQ(role.getModelBody(), "");
    EXPECT_EQ(role.getModelShoes(), "");
    EXPECT_EQ(role.getModelCloth1(), "");
    EXPECT_EQ(role.getModelCloth2(), "");
    EXPECT_EQ(role.getModelSize(), Ints{});
    // Size is missing from the row altogether, which gives a zero size without a warning.
    EXPECT_EQ(role.getSize(), engine::Size());
}

TEST_F(RecordsTest, ADayTakesAsManyOrdersAsItHasCustomers) {
    // The numbers are taken in pairs, one pair for each customer, until either the customers or
    // the complete pairs run out. "[3,5,7,2]" holds two pairs: one customer takes {3,5}, two take
    // both, and a third gets no order. "[3]" and "[]" hold no complete pair, and a count of 0 or
    // below takes none. The "x" in the last row reads as 0, so its pair is {12,0}.
    const struct {
        const char* clothData;
        int customers;
        Orders expected;
    } cases[] = {
        {"[3,5,7,2]", 1, {{3, 5}}},
        {"[3,5,7,2]", 2, {{3, 5}, {7, 2}}},
        {"[3,5,7,2]", 3, {{3, 5}, {7, 2}}},
        {"[3,5,7,2,9]", 3, {{3, 5}, {7, 2}}},  // a trailing odd piece is ignored
        {"[3]", 2, {}},
        {"[]", 2, {}},
        {"", 2, {}},
        {"[3,5,7,2]", 0, {}},
        {"[3,5,7,2]", -2, {}},
        {"[0,0,12,x]", 2, {{0, 0}, {12, 0}}},
    };
    for (const auto& c : cases) {
        // The std::string around the first literal is needed, because two character pointers
        // cannot be joined with +. The customer count is written without quotes, since it has to
        // be a JSON number.
        const auto task =
            read<TaskModel>(std::string(R"({"ID": 2, "ClothData": ")") + c.clothData +
                            R"(", "CustomCount": )" + std::to_string(c.customers) + "}");
        EXPECT_EQ(task.getClothData(), c.expected) << c.clothData << " for " << c.customers;
        // The count is kept as written, even when it is negative or larger than the number of
        // orders. With 3 customers and "[3,5,7,2]" it stays 3 while the list has two entries, so
        // it is no valid bound for indexing the orders.
        EXPECT_EQ(task.getCustomCount(), c.customers);
    }
}

TEST_F(RecordsTest, ADayReadsItsFlagsAsGreaterThanZero) {
    // The same number goes into both flags. 2 and -1 are the telling rows: any positive number
    // sets a flag, and a negative one does not.
    const struct {
        int value;
        bool expected;
    } cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        const std::string value = std::to_string(c.value);
        const auto task = read<TaskModel>(R"({"ID": 5, "Name": "Day 5", "IsControl": )" + value +
                                          R"(, "IsShowExpress": )" + value + "}");
        EXPECT_EQ(task.getIsControl(), c.expected) << c.value;
        EXPECT_EQ(task.getIsShowExpress(), c.expected) << c.value;
        EXPECT_EQ(task.getID(), 5);
        EXPECT_EQ(task.getName(), "Day 5");
    }
}

TEST_F(RecordsTest, ShopAvatarAndRewardRecordsReadTheirKeys) {
    // ItemKey fills getKey() and File1 fills the file member. The picture names are plain public
    // members in this record, where the avatar below has getters for them.
    const auto skin = read<SkinModel>(R"({"ID": 7, "ClassID": 1, "Index": 2, "Name": "Oak",
        "ItemKey": "Skin_07", "LockType": 2, "Price": 80, "Icon": "ui.png", "File1": "tile.png"})");
    EXPECT_EQ(skin.getID(), 7);
    EXPECT_EQ(skin.getClass(), 1);
    EXPECT_EQ(skin.getIndex(), 2);
    EXPECT_EQ(skin.getName(), "Oak");
    EXPECT_EQ(skin.getKey(), "Skin_07");
    // LockType 2 is the coin lock, and the avatar's LockType 1 below is the video lock. The tables
    // hold the bare numbers, so changing the values of these constants would change what existing
    // rows mean.
    EXPECT_EQ(skin.getLockType(), LOCK_TYPE_COINS);
    EXPECT_EQ(skin.getPrice(), 80);
    EXPECT_EQ(skin.icon, "ui.png");
    EXPECT_EQ(skin.file, "tile.png");

    // The number comes from AvatarID here, not from ID. Records differ in the name of their number
    // key, and a row with the wrong one would read as number 0.
    const auto avatar = read<AvatarModel>(R"({"AvatarID": 104, "ClassID": 0, "Index": 4,
        "Name": "Suit", "LockType": 1, "ItemKey": "Avatar_104", "Price": 150, "UIIcon": "ui.png",
        "AniIcon": "ani.png"})");
    EXPECT_EQ(avatar.getID(), 104);
    EXPECT_EQ(avatar.getIndex(), 4);
    EXPECT_EQ(avatar.getLockType(), LOCK_TYPE_VIDEO);
    EXPECT_EQ(avatar.getKey(), "Avatar_104");
    EXPECT_EQ(avatar.getPrice(), 150);
    EXPECT_EQ(avatar.getUiIcon(), "ui.png");
    EXPECT_EQ(avatar.getAniIcon(), "ani.png");

    // A translation that holds the word "null" comes out as an empty string, so a caller can test
    // for a missing text with empty(). The Chinese text passes through byte for byte.
    const auto text = read<LocalizeModel>(R"({"ItemKey": "Txt_Get", "ClassID": 0, "Name": "Claim",
        "English": "null", "Chinese": "领取"})");
    EXPECT_EQ(text.getKey(), "Txt_Get");
    EXPECT_EQ(text.getEn(), "");
    EXPECT_EQ(text.getCn(), "领取");

    // The row has no description, so getDesc() is empty. The amount is in the key Number and is
    // separate from BonusID, which is 11 here against an amount of 200.
    const auto reward = read<LoginRewardModel>(R"({"LoginRewardID": 3, "Name": "Day 3",
        "ItemKey": "LoginReward_3", "BonusType": 2, "BonusID": 11, "Number": 200})");
    EXPECT_EQ(reward.getID(), 3);
    EXPECT_EQ(reward.getBonusType(), 2);
    EXPECT_EQ(reward.getBonusID(), 11);
    EXPECT_EQ(reward.getBonusNumber(), 200);
    EXPECT_EQ(reward.getDesc(), "");

    // This record also takes its file from File1, and Icon and File1 must not be swapped: they are
    // two different pictures.
    const auto piece = read<FittingRoomModel>(R"({"ID": 9, "ClassID": 3, "Index": 2,
        "Name": "Beret", "ItemKey": "Tidy_09", "Icon": "ui.png", "File1": "ani.png"})");
    EXPECT_EQ(piece.getClass(), 3);
    EXPECT_EQ(piece.getIndex(), 2);
    EXPECT_EQ(piece.getIcon(), "ui.png");
    EXPECT_EQ(piece.getFile(), "ani.png");
}

TEST_F(RecordsTest, AShowcaseProductTakesItsLockFromGetTypeAndItsPriceFromClearCost) {
    // LockType, Price and UnlockType are in the row to show that they are ignored. The lock is 2
    // from GetType and not 1, the price is 300 from ClearCost and not 1, and the 9 in UnlockType
    // goes nowhere. Icon1 and Icon2 are numbers, while UiIcon1 and UiIcon2 are file names.
    const auto product = read<ShowcaseModel>(R"({"ID": 5, "Key": "Showcase_05", "New": "N5",
        "Type": 1, "Name": "Jewel box", "Icon1": 5, "Icon2": 6, "GetType": 2, "ClearCost": 300,
        "UnlockType": 9, "LockType": 1, "Price": 1, "UiIcon1": "ui1.png", "UiIcon2": "ui2.png",
        "AniFileName": "ani.png", "CsbAniFileName": "ui/Showcase_Product_05.csb"})");
    EXPECT_EQ(product.getKey(), "Showcase_05");
    EXPECT_EQ(product.getNewKey(), "N5");
    EXPECT_EQ(product.getRewardType(), 1);
    EXPECT_EQ(product.getIcon1(), 5);
    EXPECT_EQ(product.getIcon2(), 6);
    EXPECT_EQ(product.getLockType(), LOCK_TYPE_COINS);
    EXPECT_EQ(product.getPrice(), 300);
    EXPECT_EQ(product.getUnlockType(), 0) << "no key fills it";
    EXPECT_EQ(product.getUiIcon1(), "ui1.png");
    EXPECT_EQ(product.getUiIcon2(), "ui2.png");
    EXPECT_EQ(product.getAniFileName(), "ani.png");
    EXPECT_EQ(product.getCsbFileName(), "ui/Showcase_Product_05.csb");
}

TEST_F(RecordsTest, APropReadsItsScalesAndSoundList) {
    // The lock type of a prop comes from IsUnlock, which holds a lock number despite reading like
    // a yes or no: 2 is the coin lock. Image holds "null" and gives an empty file name.
    const auto prop = read<PropModel>(R"({"ID": 2, "ItemKey": "Prop_02", "Scene": 1,
        "Name": "Lamp", "IsUnlock": 2, "Image": "null", "BlockName": "Panel_Block", "AniType": 3,
        "CollisionType": 4, "TriggerAnimation": 5, "StandScale": 150, "TouchScale": 110,
        "TriggerType": 6, "ArmatureID": 7, "GestureID": 8, "TipsArmatureID": 9,
        "SoundID": "{3,7}", "SoundTriggerType": 10})");
    EXPECT_EQ(prop.getKey(), "Prop_02");
    EXPECT_EQ(prop.getSceneID(), 1);
    EXPECT_EQ(prop.getLockType(), LOCK_TYPE_COINS);
    EXPECT_EQ(prop.getImageFile(), "");
    EXPECT_EQ(prop.getBlockName(), "Panel_Block");
    EXPECT_EQ(prop.getAniType(), 3);
    EXPECT_EQ(prop.getCollisionType(), 4);
    EXPECT_EQ(prop.getTriggerAnimation(), 5);
    // The scales are percentages in the table, so 150 becomes 1.5 and 110 becomes 1.1.
    EXPECT_FLOAT_EQ(prop.getStandScale(), 1.5f);
    EXPECT_FLOAT_EQ(prop.getTouchScale(), 1.1f);
    EXPECT_EQ(prop.getTriggerType(), 6);
    EXPECT_EQ(prop.getAmartureID(), 7);
    EXPECT_EQ(prop.getGestureID(), 8);
    EXPECT_EQ(prop.getTipsArmatureID(), 9);
    EXPECT_EQ(prop.getSoundID(), (Ints{3, 7}));
    EXPECT_EQ(prop.getSoundTriggerType(), 10);
    // Empty braces must give no sounds at all. A list with one 0 would stand for a sound with the
    // number 0.
    EXPECT_EQ(read<PropModel>(R"({"SoundID": "{}"})").getSoundID(), Ints{});
}

TEST_F(RecordsTest, AClothKeepsItsOwnPriceAndReadsItsRecipe) {
    // The row fills nearly every column, so that a mix-up between the many similar names for
    // lines, chips, irons and decorations is caught. Name is there to show that it is not read.
    const auto cloth = read<ClothModel>(R"({"ID": 5, "Name": "not read", "ClassID": 2,
        "Index": 1, "Icon": "icon.png", "IconShadow": "shade.png", "LockType": 2,
        "Key": "Cloth_05", "Price": 30, "Bonus": 45, "LocationWidget": "Img_Cloth_Up",
        "LocationImageName": "ani.png", "LocationPos": "{0,150}", "LocationScale": "{80,120}",
        "Preview": "preview.png", "Shadow": "shadow.png", "UIWidget": "ui/Cloth_05.csb",
        "LinePanelName": "Panel_Line", "LineDir": "line/", "LineCount": 8,
        "LinePreview": "all.png", "ChipPanelName": "Panel_Tailor", "ChipDir": "chip/",
        "ChipsCount": 2, "ChipPointCount": 6, "ChipPreview": "rest.png", "ChipLine": "cut.png",
        "ButtonStyle": 1, "ButtonNamePrefix": "Img_Button", "ButtonCount": 2, "ButtonIDs": "{3,4}",
        "IronBlockCount": 3, "UseIronCount": 1, "IronBlockNamePrefix": "Img_Iron",
        "DecorationStand": 1, "DecorationBlockCount": 3, "DecorationBlockNamePrefix": "Img_Deco",
        "DecorationStar1": "{1,2}", "DecorationStar2": "null", "DecorationStar3": "{}"})");
    EXPECT_EQ(cloth.getID(), 5);
    EXPECT_EQ(cloth.getName(), "") << "no key fills a cloth's name";
    EXPECT_EQ(cloth.getClass(), 2);
    EXPECT_EQ(cloth.getIndex(), 1);
    EXPECT_EQ(cloth.getIcon(), "icon.png");
    EXPECT_EQ(cloth.getIconShadow(), "shade.png");
    EXPECT_EQ(cloth.getLockType(), LOCK_TYPE_COINS);
    EXPECT_EQ(cloth.getKey(), "Cloth_05");
    EXPECT_EQ(cloth.getPrice(), 30);
    // ClothModel has a price of its own beside the one in BaseModel. The qualified call reaches
    // the base's value, which this row leaves at 0 while the cloth's own is 30.
    EXPECT_EQ(cloth.BaseModel::getPrice(), 0) << "the base record's price stays 0";
    EXPECT_EQ(cloth.getBonus(), 45);
    EXPECT_EQ(cloth.getLocationWidget(), "Img_Cloth_Up");
    EXPECT_EQ(cloth.getLocationImageName(), "ani.png");
    EXPECT_EQ(cloth.getLocation(), engine::Vec2(0, 150));
    // LocationScale is written like a point but holds percentages, one for each axis: "{80,120}"
    // gives 0.8 across and 1.2 up. LocationPos above is taken as it stands.
    EXPECT_FLOAT_EQ(cloth.getLocationScale().x, 0.8f);
    EXPECT_FLOAT_EQ(cloth.getLocationScale().y, 1.2f);
    EXPECT_EQ(cloth.getPreview(), "preview.png");
    EXPECT_EQ(cloth.getShadow(), "shadow.png");
    EXPECT_EQ(cloth.getUIWidget(), "ui/Cloth_05.csb");
    EXPECT_EQ(cloth.getLinePanelName(), "Panel_Line");
    EXPECT_EQ(cloth.getLineDir(), "line/");
    EXPECT_EQ(cloth.getLineCount(), 8);
    EXPECT_EQ(cloth.getLinePreview(), "all.png");
    EXPECT_EQ(cloth.getChipPanelName(), "Panel_Tailor");
    EXPECT_EQ(cloth.getChipDir(), "chip/");
    EXPECT_EQ(cloth.getChipsCount(), 2);
    EXPECT_EQ(cloth.getChipPointCount(), 6);
    EXPECT_EQ(cloth.getChipPreview(), "rest.png");
    EXPECT_EQ(cloth.getChipLine(), "cut.png");
    EXPECT_EQ(cloth.getButtonStyle(), 1);
    EXPECT_EQ(cloth.getButtonNamePrefix(), "Img_Button");
    EXPECT_EQ(cloth.getButtonCount(), 2);
    EXPECT_EQ(cloth.getButtonIDs(), (Ints{3, 4}));
    EXPECT_EQ(cloth.getIronBlockCount(), 3);
    // The key UseIronCount fills this getter, while IronBlockCount fills the one above; 1 and 3
    // keep the two apart.
    EXPECT_EQ(cloth.getUseIronCutDown(), 1);
    EXPECT_EQ(cloth.getIronBlockNamePrefix(), "Img_Iron");
    EXPECT_EQ(cloth.getDecorationStand(), 1);
    EXPECT_EQ(cloth.getDecorationBlockCount(), 3);
    EXPECT_EQ(cloth.getDecorationBlockNamePrefix(), "Img_Deco");
    // The three star lists show the three forms of the column: filled, the word "null" and empty
    // braces. The last two both end as an empty list, so a reader of the record cannot tell them
    // apart.
    EXPECT_EQ(cloth.getDecorationStar1(), (Ints{1, 2}));
    EXPECT_EQ(cloth.getDecorationStar2(), Ints{});
    EXPECT_EQ(cloth.getDecorationStar3(), Ints{});
    // Reading ButtonIDs writes its text to the log once, in the form it has in the table. The test
    // depends on that wording.
    EXPECT_EQ(log_.count("IDs={3,4}"), 1u);
}

TEST_F(RecordsTest, AClothWithoutButtonsOrScaleReadsTheDefaults) {
    const auto cloth = read<ClothModel>(R"({"ID": 1, "ButtonIDs": "null", "ButtonCount": 0})");
    EXPECT_EQ(cloth.getButtonIDs(), Ints{});
    EXPECT_EQ(log_.count("IDs="), 0u) << "\"null\" is not logged";
    EXPECT_EQ(cloth.getButtonCount(), 0);
    // A missing scale is (0, 0) and not (1, 1), so a row that wants the natural size has to say
    // "{100,100}".
    EXPECT_EQ(cloth.getLocationScale(), engine::Vec2());
    EXPECT_EQ(cloth.getClass(), 0) << "a cloth without ClassID belongs to class 0";
}

TEST_F(RecordsTest, AClothClassReadsItsTypeAndZOrder) {
    // The variable is spelled klass because class is a keyword. ClothType and ZOrder have
    // different values, 2 and 1, so swapping them would fail.
    const auto klass = read<ClothClass>(
        R"({"ID": 5, "Name": "Skirts", "Icon": "class.png", "ClothType": 2, "ZOrder": 1})");
    EXPECT_EQ(klass.getID(), 5);
    EXPECT_EQ(klass.getName(), "Skirts");
    EXPECT_EQ(klass.getIcon(), "class.png");
    EXPECT_EQ(klass.getClothType(), 2);
    EXPECT_EQ(klass.getClothZOrder(), 1);
}

TEST_F(RecordsTest, AFabricKeepsItsOwnKeyLockAndPrice) {
    // ClassID and Index are in the row with the values 3 and 4 to prove that they are not taken
    // over: both getters give 0 further down. Price and UnitPrice are two separate amounts.
    const auto fabric = read<MaterialModel>(R"({"ID": 9, "Name": "Floral", "SmallIcon": "a.png",
        "SmallFile": "b.png", "BgFile": "c.png", "ScrollFile": "d.png", "MaterialFile": "e.png",
        "BgFileBig": "f.png", "Key": "Material_09", "Price": 15, "UnitPrice": 4, "LockType": 2,
        "ClassID": 3, "Index": 4})");
    EXPECT_EQ(fabric.getID(), 9);
    EXPECT_EQ(fabric.getName(), "Floral");
    EXPECT_EQ(fabric.getSmallIcon(), "a.png");
    EXPECT_EQ(fabric.getSmallFile(), "b.png");
    EXPECT_EQ(fabric.getBgFile(), "c.png");
    EXPECT_EQ(fabric.getScrollFile(), "d.png");
    EXPECT_EQ(fabric.getMaterialFile(), "e.png");
    EXPECT_EQ(fabric.getBgFileBig(), "f.png");
    EXPECT_EQ(fabric.getKey(), "Material_09");
    EXPECT_EQ(fabric.getLockType(), LOCK_TYPE_COINS);
    EXPECT_EQ(fabric.getPrice(), 15);
    EXPECT_EQ(fabric.getUnitPrice(), 4);
    // Key, lock and price exist twice, once in MaterialModel and once in BaseModel, and this row
    // fills only the first set. The qualified calls read the base's set, which keeps its defaults.
    EXPECT_EQ(fabric.BaseModel::getKey(), "");
    EXPECT_EQ(fabric.BaseModel::getLockType(), 0);
    EXPECT_EQ(fabric.BaseModel::getPrice(), 0);
    EXPECT_EQ(fabric.getClass(), 0) << "a fabric's class is not read";
    EXPECT_EQ(fabric.getIndex(), 0);
    // The log line appears once for a fabric that has a key, and the test for an empty row checks
    // that it is missing without one. Changing its wording means changing both checks.
    EXPECT_EQ(log_.count("value[KEY].GetString()=Material_09"), 1u);
}

TEST_F(RecordsTest, PiecesReadTheirDotsAsABracketList) {
    // ClothID fills getID(), so it names the cloth that the piece belongs to, and Index tells
    // apart the pieces of one cloth.
    const auto line = read<LineModel>(
        R"({"ClothID": 4, "Index": 2, "Preview": "line_2.png", "Dots": "[1,2,3,1]"})");
    EXPECT_EQ(line.getID(), 4);
    EXPECT_EQ(line.getIndex(), 2);
    EXPECT_EQ(line.getPreivew(), "line_2.png");
    EXPECT_EQ(line.getDotsList(), (Ints{1, 2, 3, 1}));
    // The count is that of the list entries, not of different dots: the repeated 1 is counted
    // again, which gives 4.
    EXPECT_EQ(line.getDotsCount(), 4);
    // Empty brackets give one dot numbered 0, while an empty text and an absent key give no dots.
    // A row for a piece without dots should therefore leave the text empty or drop the key.
    EXPECT_EQ(read<LineModel>(R"({"Dots": "[]"})").getDotsList(), (Ints{0}));
    EXPECT_EQ(read<LineModel>(R"({"Dots": ""})").getDotsList(), Ints{});
    EXPECT_EQ(read<LineModel>(R"({"ClothID": 1})").getDotsList(), Ints{});

    const auto chip = read<ClothChipsModel>(
        R"({"ClothID": 4, "Index": 1, "Preview": "chip_1.png", "Dots": "[4,5,6]", "MoveDir": 2})");
    EXPECT_EQ(chip.getID(), 4);
    EXPECT_EQ(chip.getPreivew(), "chip_1.png");
    EXPECT_EQ(chip.getDotsList(), (Ints{4, 5, 6}));
    EXPECT_EQ(chip.getLinkDotsCount(), 3);
    EXPECT_EQ(chip.getMoveDir(), 2);
    // Without MoveDir the direction is 0, which cannot be told from a 0 written in the row.
    EXPECT_EQ(read<ClothChipsModel>(R"({"ClothID": 4})").getMoveDir(), 0);
}

TEST_F(RecordsTest, WorkshopItemsReadTheirPicturesScalesAndHoles) {
    // HoleCount is 1, yet Hole2 and Hole4 are filled as well: the count does not limit which
    // points are read. Hole3 is left out and gives (0, 0), so a point alone does not say whether
    // its hole exists.
    const auto fastener = read<FastenerModel>(R"({"ID": 2, "Name": "Square", "AniIcon": "a.png",
        "AniIconScale": 75, "UiIcon": "u.png", "UiIconScale": 80, "HoleCount": 1,
        "Hole1": "{-18,12}", "Hole2": "{18,-12}", "Hole4": "{18,12}", "SewingCount": 4})");
    EXPECT_EQ(fastener.getName(), "Square");
    EXPECT_EQ(fastener.getAniIcon(), "a.png");
    EXPECT_FLOAT_EQ(fastener.getAniIconScale(), 0.75f);
    EXPECT_EQ(fastener.getUiIcon(), "u.png");
    EXPECT_FLOAT_EQ(fastener.getUiIconScale(), 0.8f);
    EXPECT_EQ(fastener.getHoleCount(), 1);
    EXPECT_EQ(fastener.getHole1Point(), engine::Vec2(-18, 12));
    EXPECT_EQ(fastener.getHole2Point(), engine::Vec2(18, -12));
    EXPECT_EQ(fastener.getHole3Point(), engine::Vec2()) << "absent";
    EXPECT_EQ(fastener.getHole4Point(), engine::Vec2(18, 12));
    EXPECT_EQ(fastener.getSewingCount(), 4);

    // DecorationID fills the number and ItemKey the key. AniIconScale is a percentage again, so 50
    // gives 0.5.
    const auto decoration = read<DecorationModel>(R"({"DecorationID": 13, "ItemKey": "Deco_13",
        "Index": 1, "Name": "Pearl", "ClassID": 2, "LockType": 1, "Price": 40,
        "UIIcon": "ui.png", "AniIcon": "ani.png", "AniIconScale": 50})");
    EXPECT_EQ(decoration.getID(), 13);
    EXPECT_EQ(decoration.getKey(), "Deco_13");
    EXPECT_EQ(decoration.getClass(), 2);
    EXPECT_EQ(decoration.getLockType(), 1);
    EXPECT_EQ(decoration.getPrice(), 40);
    EXPECT_EQ(decoration.getUiIcon(), "ui.png");
    EXPECT_EQ(decoration.getAniIcon(), "ani.png");
    EXPECT_FLOAT_EQ(decoration.getAniScale(), 0.5f);

    // This table has its own names, CanvasID and CanvasKey, for the number and the key. Name is
    // present in the row but does not reach the record.
    const auto canvas = read<CameraCanvasModel>(R"({"CanvasID": 3, "CanvasKey": "Canvas_03",
        "Name": "Beach", "LockType": 2, "Price": 80, "Icon": "ui.png", "AniFile": "ani.png"})");
    EXPECT_EQ(canvas.getID(), 3);
    EXPECT_EQ(canvas.getKey(), "Canvas_03");
    EXPECT_EQ(canvas.getName(), "") << "a backdrop's name is not read";
    EXPECT_EQ(canvas.getPrice(), 80);
    EXPECT_EQ(canvas.getUiIcon(), "ui.png");
    EXPECT_EQ(canvas.getAniFile(), "ani.png");

    // File2 holds "null" between filled neighbours. Its empty result must not shift the others:
    // File3 still fills getFile3() and File4 getFile4().
    const auto paper = read<GiftboxModel>(R"({"GiftboxID": 1, "ClassID": 0, "Index": 1,
        "Name": "Kraft", "LockType": 0, "ItemKey": "Giftbox_01", "Price": 0, "Icon": "ui.png",
        "File1": "base.png", "File2": "null", "File3": "half.png", "File4": "folded.png"})");
    EXPECT_EQ(paper.getID(), 1);
    EXPECT_EQ(paper.getKey(), "Giftbox_01");
    EXPECT_EQ(paper.getIcon(), "ui.png");
    EXPECT_EQ(paper.getFile1(), "base.png");
    EXPECT_EQ(paper.getFile2(), "");
    EXPECT_EQ(paper.getFile3(), "half.png");
    EXPECT_EQ(paper.getFile4(), "folded.png");
}

TEST_F(RecordsTest, AnEmptyRowGivesEveryDefault) {
    // An object without keys is a valid row. Numbers become 0, texts and lists empty, flags false,
    // and no warning is expected, because an absent key is not an error.
    const auto role = read<RoleModel>("{}");
    EXPECT_EQ(role.getID(), 0);
    EXPECT_EQ(role.getName(), "");
    EXPECT_EQ(role.getModelSize(), Ints{});
    const auto task = read<TaskModel>("{}");
    EXPECT_FALSE(task.getIsControl());
    EXPECT_EQ(task.getCustomCount(), 0);
    EXPECT_EQ(task.getClothData(), Orders{});
    const auto cloth = read<ClothModel>("{}");
    EXPECT_EQ(cloth.getIcon(), "");
    EXPECT_EQ(cloth.getLocation(), engine::Vec2());
    const auto fastener = read<FastenerModel>("{}");
    // An absent scale becomes 0 and not 1, the same as for the cloth's LocationScale.
    EXPECT_FLOAT_EQ(fastener.getAniIconScale(), 0.0f);
    const auto prop = read<PropModel>("{}");
    EXPECT_EQ(prop.getSoundID(), Ints{});
    EXPECT_EQ(read<LocalizeModel>("{}").getKey(), "");
    EXPECT_EQ(read<MaterialModel>("{}").getKey(), "");
    EXPECT_EQ(log_.count("value[KEY]"), 0u) << "a fabric without a key logs no key";
}

TEST_F(RecordsTest, AMistypedFieldTakesItsDefaultAndTheRestIsRead) {
    // Four fields have the wrong type: ClassID is a string, Icon a number, LocationScale an array
    // and ButtonIDs a number. Valid fields stand between and after them, so the test shows that
    // one bad value does not end the reading of the row.
    const auto cloth = read<ClothModel>(R"({"ID": 6, "ClassID": "2", "Index": 3,
        "Icon": 17, "Bonus": 45, "LocationScale": [80, 120], "ButtonIDs": 3, "Key": "Cloth_06"})");
    EXPECT_EQ(cloth.getID(), 6);
    // The string "2" is not converted to a number; the class falls back to 0, which is also what a
    // cloth without ClassID gets.
    EXPECT_EQ(cloth.getClass(), 0);
    EXPECT_EQ(cloth.getIndex(), 3);
    EXPECT_EQ(cloth.getIcon(), "");
    EXPECT_EQ(cloth.getBonus(), 45);
    EXPECT_EQ(cloth.getLocationScale(), engine::Vec2());
    EXPECT_EQ(cloth.getButtonIDs(), Ints{});
    EXPECT_EQ(cloth.getKey(), "Cloth_06");
    // The record supplies the path of its own table for the warnings, one for each of the four bad
    // fields. The number set for the fixture below has to match.
    EXPECT_EQ(log_.count("\"config/Cloth.json\""), 4u);
    expectedProblems_ = 4;
}

}  // namespace
}  // namespace game::test
