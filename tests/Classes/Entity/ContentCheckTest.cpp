// The configuration check finds each kind of fault in a damaged copy of the game's tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "ContentCheck.h"
#include "GUI/Common/UnlockItemForm.h"
#include "GameTestFixture.h"
#include "engine/base/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace game::test {
namespace {

using Edit = std::function<void(rapidjson::Document&)>;

// Damages a copy of the game's content, runs content::checkConfigTables() over it and compares the
// lines that come back with the faults put in. A test changes the files first: edit() rewrites a
// JSON table, replaceInContent() swaps one piece of text in a file, and removeContent() drops a
// file. Then problems() runs the check and joins its lines into one text. Most tests search that
// text for the expected lines, and some also for names that must be absent because their files or
// widgets were left whole. Three tests compare the text as a whole, which also fixes the number
// and order of its lines.
class ContentCheckTest : public GameTestFixture {
  protected:
    // The base class is set up before anything is copied, because the copying helpers belong to
    // it. An entry may be a single file or a folder: "skeleton/role" brings along role_3.json and
    // role_5.json, which a later test damages. When the check learns to report a further layout,
    // skeleton or picture as missing, that item has to join this list, or the test of the
    // undamaged tables no longer gets an empty report.
    void SetUp() override {
        GameTestFixture::SetUp();
        copyGameContent("config");
        // The hall's path dots, the customers' bubble and skeletons, the hall's layouts and its
        // skeletons, the home screen, the cash register, the show window, the navigation menu,
        // the screenshot screen, the unlock popup, the tidy room and the fitting room with its
        // customers' figures.
        for (const char* item : {"ui/UI_Hall_Path.csb",
                                 "ui/UI_Role_Dialog.csb",
                                 "skeleton/role",
                                 "imgs/hall/icon_express.png",
                                 "ui/UI_Hall.csb",
                                 "ui/UI_CheckIn.csb",
                                 "ui/UI_Hall_NewDay.csb",
                                 "ui/Node_Avatar.csb",
                                 "skeleton/hall",
                                 "skeleton/tips",
                                 "skeleton/checkin",
                                 "skeleton/menpai",
                                 "ui/UI_Home.csb",
                                 "skeleton/home",
                                 "imgs/home",
                                 "ui/UI_Checkout.csb",
                                 "skeleton/shouyin",
                                 "imgs/checkout",
                                 "ui/UI_RoomCleaning.csb",
                                 "imgs/roomcleaning",
                                 "ui/UI_NavMenu.csb",
                                 "ui/UI_Capture.csb",
                                 "ui/UI_FittingRoom.csb",
                                 "ui/Role_Model_0.csb",
                                 "ui/Role_Model_1.csb",
                                 "ui/Role_Model_2.csb",
                                 "ui/Role_Model_3.csb",
                                 "skeleton/ui",
                                 "imgs/common/ui_coin_icon.png",
                                 "ui/UI_UnlockItem.csb",
                                 "imgs/iron",
                                 "ui/UI_TidyRoom.csb",
                                 "ui/UI_Match_Enter.csb",
                                 "ui/UI_Match_EnterDialog.csb",
                                 "ui/UI_Match_Game.csb",
                                 "ui/UI_Match_CutDown_Ani.csb",
                                 "ui/UI_Match_GamePause.csb",
                                 "ui/UI_Match_Result.csb",
                                 "ui/UI_Match_Reward.csb",
                                 "imgs/match"}) {
            copyGameContent(item);
        }
    }

    // Parses the table, lets the callback change the document in memory and writes the whole
    // result back over the file. The change reaches the check only through the file, so problems()
    // must be called after edit() returns. A second edit() of the same table starts from what the
    // first one wrote.
    void edit(const std::string& table, const Edit& change) {
        rapidjson::Document document;
        document.Parse(readContent("config/" + table).c_str());
        // A missing or broken table does not parse to an array and stops here, before the callback
        // can index into it. The assertion leaves only edit(), not the calling test, so the test
        // goes on with the table unchanged and its later expectations may fail as well.
        ASSERT_TRUE(document.IsArray()) << table;
        change(document);
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        writeContent("config/" + table, buffer.GetString());
    }

    // The row of the table whose key holds value.
    static rapidjson::Value& row(rapidjson::Document& document, const char* key, int value) {
        // The first match is returned as a reference into the document's own array. Erasing a row
        // moves the later rows down, so a reference taken before an Erase() must not be used after
        // it; look the row up again. The rows passed on the way must hold the key as an integer,
        // since GetInt() requires that.
        for (rapidjson::Value& element : document.GetArray()) {
            if (element[key].GetInt() == value) {
                return element;
            }
        }
        ADD_FAILURE() << "no row with " << key << " " << value;
        // A reference has to refer to something, so a failed search records the failure and hands
        // out the first row. The caller then changes or erases that row, so in such a run the
        // failure recorded here is the one to read first. An empty table has no first row to give.
        return document[0];
    }

    static void setText(rapidjson::Document& document, rapidjson::Value& element, const char* key,
                        const char* text) {
        // Passing the allocator makes rapidjson copy the text into the document, so the value does
        // not depend on how long the caller's string lives. The allocator must be that of the
        // document which holds the element.
        element[key].SetString(text, document.GetAllocator());
    }

    // Runs the check anew on each call and ends each line with a newline, so no problems at all
    // give an empty string. Tests that compare the whole report must therefore end their last
    // expected line with "\n" too.
    std::string problems() {
        std::string all;
        for (const std::string& line : content::checkConfigTables()) {
            all += line + "\n";
        }
        return all;
    }
};

// This is the baseline for the other tests: with nothing damaged the report is empty, so a line
// that appears elsewhere comes from the damage done there. If this test fails, look first at the
// game's content and at the list in SetUp().
TEST_F(ContentCheckTest, TheGamesTablesHaveNoProblem) {
    EXPECT_EQ(problems(), "");
}

TEST_F(ContentCheckTest, ReportsWhatTheHallLayoutsLack) {
    // The quotes are part of the searched text, so only the whole name matches and a longer name
    // that merely starts the same way is left alone. Renaming keeps the child in its panel:
    // "Panel_Water" still holds 5 children, and the check misses number 3 among them.
    replaceInContent("ui/UI_Hall.csb", "\"Img_Water_3\"", "\"Img_Puddle\"");
    replaceInContent("ui/UI_Hall.csb", "\"Panel_Touch_Clock\"", "\"Panel_Clock\"");
    replaceInContent("ui/UI_Hall.csb", "\"aniCloseDoorStand\"", "\"aniShut\"");
    replaceInContent("ui/UI_CheckIn.csb", "\"Img_CheckIn_Page\"", "\"Img_Page\"");
    replaceInContent("skeleton/hall/biao.json", "\"aniClick\"", "\"aniTap\"");
    // The comparison is exact, so one extra line or a different order fails. The order is the
    // check's and not that of the edits above: the water picture is renamed first but reported
    // third, after the missing widget and the missing timeline animation of the same layout.
    EXPECT_EQ(problems(),
              "\"ui/UI_Hall.csb\": no widget \"Panel_Touch_Clock\"\n"
              "\"ui/UI_Hall.csb\": no timeline animation \"aniCloseDoorStand\"\n"
              "\"ui/UI_Hall.csb\": \"Panel_Water\" holds 5 children but no \"Img_Water_3\"\n"
              "\"ui/UI_CheckIn.csb\": no widget \"Img_CheckIn_Page\"\n"
              "\"skeleton/hall/biao.json\": no animation \"aniClick\"\n");
}

TEST_F(ContentCheckTest, ReportsEachDanglingId) {
    edit("Cloth.json", [](rapidjson::Document& cloth) {
        // The row is erased before the next one is looked up, so the second row() call searches
        // the shortened array. Losing cloth 24 shows up twice in the report, once because
        // customers order it and once because a piece names it.
        cloth.Erase(&row(cloth, "ID", 24));
        row(cloth, "ID", 5)["ClassID"] = 9;
    });
    edit("Role.json",
         [](rapidjson::Document& roles) { row(roles, "ID", 2)["LeaveSoundID"] = 404; });
    edit("LoginReward.json", [](rapidjson::Document& days) {
        // Both rows get an unknown BonusID, yet the report calls 999 an avatar item and 55 a skin.
        // The kind of reward belongs to the row, so the check has to look in a different table for
        // day 2 than for day 4.
        row(days, "LoginRewardID", 2)["BonusID"] = 999;
        row(days, "LoginRewardID", 4)["BonusID"] = 55;
    });
    edit("DailyTask.json", [](rapidjson::Document& days) {
        // The list is read in pairs of cloth and fabric: "[1,13,30,2]" is cloth 1 in fabric 13,
        // then cloth 30 in fabric 2. Order 1 thus fails on its fabric and order 2 on its cloth,
        // which covers both halves of a pair.
        setText(days, row(days, "ID", 1), "ClothData", "[1,13,30,2]");
    });
    // The first row is piece 1 of cloth 1, whose outline has 8 dots. Dots 1 and 2 lie within it
    // and 12 does not, so only 12 is reported.
    edit("Lines.json",
         [](rapidjson::Document& lines) { setText(lines, lines[0], "Dots", "[1,2,12]"); });
    edit("Path.json", [](rapidjson::Document& steps) {
        setText(steps, steps[1], "Dot", "Dot_21");
        // The steps of path 10 are all moved to path 11. One step left behind would still give
        // path 10 a row, and the line saying that it has no steps would not appear.
        for (rapidjson::Value& step : steps.GetArray()) {
            if (step["PathID"].GetInt() == 10) {
                step["PathID"] = 11;
            }
        }
    });
    const std::string report = problems();
    EXPECT_NE(report.find("cloth 24 (ordered by customers) has no row"), std::string::npos);
    EXPECT_NE(report.find("piece 1 names cloth 24, which has no row"), std::string::npos);
    EXPECT_NE(report.find("cloth 5: class 9 has no row"), std::string::npos);
    EXPECT_NE(report.find("sound 404 (voice of role 2)"), std::string::npos);
    EXPECT_NE(report.find("day 2: avatar item 999 has no row"), std::string::npos);
    EXPECT_NE(report.find("day 4: skin 55 has no row"), std::string::npos);
    EXPECT_NE(report.find("day 1 order 1: fabric 13 has no row"), std::string::npos);
    EXPECT_NE(report.find("day 1 order 2: cloth 30 has no row"), std::string::npos);
    EXPECT_NE(report.find("cloth 1 piece 1: dot 12 is not on the outline of 8 dots"),
              std::string::npos);
    EXPECT_NE(report.find("\"Dot_21\" is not a dot of the hall"), std::string::npos);
    EXPECT_NE(report.find("path 10 (walked by the hall's customers) has no steps"),
              std::string::npos);
}

TEST_F(ContentCheckTest, ReportsUnlockKeysThatCollide) {
    edit("Skins.json", [](rapidjson::Document& skins) {
        // Four skins get four different faults: a key that a cloth already has, two keys under
        // which progress is saved, and no key at all. "ShowCase_Product_Pos_3" has the form of the
        // store keys of the showcase slots, so an unlock saved under it would share its entry with
        // a slot.
        setText(skins, row(skins, "ID", 2), "ItemKey", "Cloth_01");
        setText(skins, row(skins, "ID", 3), "ItemKey", "SAVE_ID_INT_COIN");
        setText(skins, row(skins, "ID", 4), "ItemKey", "ShowCase_Product_Pos_3");
        setText(skins, row(skins, "ID", 5), "ItemKey", "");
    });
    edit("Avatar.json", [](rapidjson::Document& avatars) {
        // Avatars are checked against reserved keys too: one row takes the key of the automatic
        // iron, the other a key of the saved progress. The showcase table below keeps its key in
        // the column "Key" instead of "ItemKey", and there the fault is a comma inside the key.
        setText(avatars, row(avatars, "AvatarID", 101), "ItemKey", "AUTO_IRON_UNLOCK_KEY");
        setText(avatars, row(avatars, "AvatarID", 102), "ItemKey", "Enum_SaveID_LoginDay");
    });
    edit("Showcase.json", [](rapidjson::Document& products) {
        setText(products, row(products, "ID", 1), "Key", "Teddy,Bear");
    });
    const std::string report = problems();
    // The line is reported for the skin and names the cloth as the other holder of the key, with
    // its id and table, so both sides of the collision can be found from one line.
    EXPECT_NE(report.find("item 2: key \"Cloth_01\" is also the key of item 1 of "
                          "\"config/Cloth.json\""),
              std::string::npos);
    EXPECT_NE(report.find("item 3: key \"SAVE_ID_INT_COIN\" is a key of the saved progress"),
              std::string::npos);
    EXPECT_NE(report.find("item 4: key \"ShowCase_Product_Pos_3\" is a key of the saved progress"),
              std::string::npos);
    EXPECT_NE(report.find("item 5 is locked but has no unlock key"), std::string::npos);
    EXPECT_NE(report.find("item 101: key \"AUTO_IRON_UNLOCK_KEY\" is the automatic iron's"),
              std::string::npos);
    EXPECT_NE(report.find("item 102: key \"Enum_SaveID_LoginDay\" is a key of the saved progress"),
              std::string::npos);
    EXPECT_NE(report.find("item 1: key \"Teddy,Bear\" holds a comma"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsDaysTheHallCannotPlay) {
    edit("DailyTask.json", [](rapidjson::Document& days) {
        // One changed number breaks two rules. Five customers are more than the 4 the hall seats,
        // and the 3 orders of day 2 no longer match the number of customers; the report carries a
        // line for each.
        row(days, "ID", 2)["CustomCount"] = 5;
        row(days, "ID", 3)["CustomCount"] = 0;
        // Four numbers make two pairs, cloth 6 in fabric 4 and cloth 10 in fabric 3, so day 4 has
        // 2 orders for its 4 customers. The number of customers is within the range here, so only
        // the orders are at fault.
        setText(days, row(days, "ID", 4), "ClothData", "[6,4,10,3]");
        // Renumbering the row takes day 1 out of the table without removing a row, so the check
        // has to look for the day by its id and not by counting rows. It comes last in the
        // callback; a later lookup of day 1 would no longer find it.
        row(days, "ID", 1)["ID"] = 6;
    });
    const std::string report = problems();
    EXPECT_NE(report.find("day 2: 5 customers, but the hall seats 1 to 4"), std::string::npos);
    EXPECT_NE(report.find("day 2: 3 orders for 5 customers"), std::string::npos);
    EXPECT_NE(report.find("day 3: 0 customers, but the hall seats 1 to 4"), std::string::npos);
    EXPECT_NE(report.find("day 4: 2 orders for 4 customers"), std::string::npos);
    EXPECT_NE(report.find("day 1 has no plan"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsMissingDotsBubbleWidgetsAndCustomerAnimations) {
    replaceInContent("ui/UI_Hall_Path.csb", "\"Dot_7\"", "\"Dot_77\"");
    replaceInContent("ui/UI_Role_Dialog.csb", "\"Image_Cloth\"", "\"Image_Clth\"");
    replaceInContent("skeleton/role/role_3.json", "\"stand_02\"", "\"stand_2\"");
    // Role 3 keeps its skeleton but loses one animation, while role 5 loses the whole skeleton
    // file. The two cases give different lines, and role 4 between them must not be mentioned.
    removeContent("skeleton/role/role_5.json");
    const std::string report = problems();
    EXPECT_NE(report.find("\"ui/UI_Hall_Path.csb\": no dot \"Dot_7\""), std::string::npos);
    EXPECT_NE(report.find("\"ui/UI_Role_Dialog.csb\": no widget \"Image_Cloth\" in Image_Dialog"),
              std::string::npos);
    EXPECT_NE(report.find("role 3: \"skeleton/role/role_3.json\" has no animation \"stand_02\""),
              std::string::npos);
    EXPECT_NE(report.find("role 5: skeleton \"skeleton/role/role_5.json\""), std::string::npos);
    EXPECT_EQ(report.find("role 4"), std::string::npos);

    removeContent("ui/UI_Hall_Path.csb");
    // The second call sees the file removed after the first one, so the check reads the content
    // again on each run. A layout that is gone altogether is reported as missing, not merely
    // through its dots.
    EXPECT_NE(problems().find("\"ui/UI_Hall_Path.csb\": missing"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsTheHomeScreensMissingWidgetsSkeletonsAndAnimations) {
    replaceInContent("ui/UI_Home.csb", "\"Image_Road_2\"", "\"Image_Road2\"");
    replaceInContent("ui/UI_Home.csb", "\"Img_RedDot\"", "\"Img_Red_Dot\"");
    replaceInContent("skeleton/home/door.json", "\"open_door_stand\"", "\"open_stand\"");
    // Only the atlas is removed and the skeleton's JSON stays. The report still names the JSON
    // file, because a skeleton cannot be loaded without its atlas and one line covers the loss of
    // either.
    removeContent("skeleton/home/c_logo.atlas");
    removeContent("imgs/home/ui_homeBg.jpg");
    const std::string report = problems();
    EXPECT_NE(report.find("\"ui/UI_Home.csb\": no widget \"Image_Road_2\""), std::string::npos);
    EXPECT_NE(report.find("\"ui/UI_Home.csb\": no widget \"Img_RedDot\" in Img_LoginReward"),
              std::string::npos);
    EXPECT_NE(report.find("\"skeleton/home/door.json\": no animation \"open_door_stand\""),
              std::string::npos);
    EXPECT_NE(report.find("\"skeleton/home/c_logo.json\": the skeleton or its atlas is missing"),
              std::string::npos);
    EXPECT_NE(report.find("the background \"imgs/home/ui_homeBg.jpg\" is missing"),
              std::string::npos);
    EXPECT_EQ(report.find("skeleton/home/start.json"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsTheCashRegistersMissingWidgetsSlotsMoneyAndAnimations) {
    replaceInContent("ui/UI_Checkout.csb", "\"Panel_Hero_Block\"", "\"Panel_Hero\"");
    replaceInContent("ui/UI_Checkout.csb", "\"Panel_Box_3\"", "\"Panel_Box_33\"");
    replaceInContent("skeleton/shouyin/shouyinji.json", "\"animation_shouyinji_dapiao\"",
                     "\"animation_dapiao\"");
    removeContent("imgs/checkout/ani_casher_coin2.png");
    const std::string report = problems();
    // Each expected line is searched for on its own, so their order does not matter here. A
    // failure prints the line that was not found followed by the whole report, which shows whether
    // the line is absent or only worded differently.
    for (const char* problem :
         {"\"ui/UI_Checkout.csb\": no widget \"Panel_Hero_Block\" in Img_HeroStand",
          "\"ui/UI_Checkout.csb\": no widget \"Panel_Box_3\"",
          "\"ui/UI_Checkout.csb\": the money picture \"imgs/checkout/ani_casher_coin2.png\" is "
          "missing",
          "\"skeleton/shouyin/shouyinji.json\": no animation \"animation_shouyinji_dapiao\""}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    // A widget that was not touched must not turn up. Without such a line, a check that reported
    // more widgets than are really missing would still pass the searches above.
    EXPECT_EQ(report.find("Panel_Paper"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsTheShowWindowsMissingWidgetsSpotsAndDust) {
    // The faults are of three kinds, each with its own wording: a widget missing under its parent,
    // a numbered spot missing from "Panel_Dirty", and a picture file missing from the folder.
    // "Img_Water_1" stays intact, so a gap at number 3 must not be blamed on the other spots.
    replaceInContent("ui/UI_RoomCleaning.csb", "\"Panel_Block\"", "\"Panel_Spout\"");
    replaceInContent("ui/UI_RoomCleaning.csb", "\"Img_Water_3\"", "\"Img_Water3\"");
    replaceInContent("ui/UI_RoomCleaning.csb", "\"Img_Dirty_4\"", "\"Img_Dirty_5\"");
    removeContent("imgs/roomcleaning/ani_dirty_window.png");
    const std::string report = problems();
    for (const char* problem :
         {"\"ui/UI_RoomCleaning.csb\": no widget \"Panel_Block\" in Img_WaterCan",
          "\"ui/UI_RoomCleaning.csb\": no spot \"Img_Water_3\" in \"Panel_Dirty\"",
          "\"ui/UI_RoomCleaning.csb\": no spot \"Img_Dirty_4\" in \"Panel_Dirty\"",
          "\"ui/UI_RoomCleaning.csb\": the dust picture "
          "\"imgs/roomcleaning/ani_dirty_window.png\" is missing"}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    EXPECT_EQ(report.find("Img_Water_1"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsTheTidyRoomsMissingItemsPegsAndRecords) {
    replaceInContent("ui/UI_TidyRoom.csb", "\"Img_Item_6\"", "\"Img_Item_7\"");
    replaceInContent("ui/UI_TidyRoom.csb", "\"Img_Needle_2\"", "\"Img_Needle_20\"");
    replaceInContent("ui/UI_TidyRoom.csb", "\"Img_HoldPace\"", "\"Img_Hold\"");
    replaceInContent("ui/UI_TidyRoom.csb", "\"Img_Board\"", "\"Img_Bench\"");
    edit("FittingRoom.json", [](rapidjson::Document& table) {
        // The two rows are looked up separately, each directly before it is erased, since the
        // first Erase() may move the other row. Together they leave class 2 with 1 record, one
        // short of the 2 the tidy room needs.
        table.Erase(&row(table, "ID", 13));
        table.Erase(&row(table, "ID", 12));
    });
    const std::string report = problems();
    for (const char* problem :
         {"\"config/FittingRoom.json\": class 2 holds 1 records; the tidy room needs at least 2",
          "\"ui/UI_TidyRoom.csb\": no widget \"Img_Board\"",
          "\"ui/UI_TidyRoom.csb\": no image \"Img_HoldPace\" in \"Img_Hanger_1\"",
          "\"ui/UI_TidyRoom.csb\": no image \"Img_Item_6\" in \"Panel_Cloth\"",
          "\"ui/UI_TidyRoom.csb\": no image \"Img_Needle_2\" in \"Img_Tray_Wall\""}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    // A fault in one group must stay there. The missing holder belongs to "Img_Hanger_1" and the
    // missing item to "Panel_Cloth", so neither "Img_Hanger_2" nor "Panel_Hat" may be named.
    EXPECT_EQ(report.find("Img_Hanger_2"), std::string::npos) << report;
    EXPECT_EQ(report.find("Panel_Hat"), std::string::npos) << report;
}

TEST_F(ContentCheckTest, ReportsWhatTheFittingRoomAndTheCustomersFiguresLack) {
    replaceInContent("ui/UI_FittingRoom.csb", "\"Panel_Mask\"", "\"Panel_Cover\"");
    replaceInContent("ui/UI_FittingRoom.csb", "\"Img_Video\"", "\"Img_Film\"");
    replaceInContent("ui/UI_FittingRoom.csb", "\"Txt_Line_Name_4\"", "\"Txt_Name_4\"");
    replaceInContent("ui/Role_Model_1.csb", "\"Img_Shoe\"", "\"Img_Shoes\"");
    // The first line's second dot moved 80 closer to its first, and no fifth line.
    replaceInContent("ui/Role_Model_2.csb", "\"name\": \"Dot_2\",\n        \"position\": [380, 14]",
                     "\"name\": \"Dot_2\",\n        \"position\": [300, 14]");
    replaceInContent("ui/Role_Model_3.csb", "\"Line_5\"", "\"Line_6\"");
    const std::string report = problems();
    for (const char* problem :
         {"\"ui/UI_FittingRoom.csb\": no widget \"Panel_Mask\" in Panel_Game",
          "\"ui/UI_FittingRoom.csb\": the row of \"Img_Tools_List_Material\" has no image "
          "\"Img_Video\"",
          "\"ui/UI_FittingRoom.csb\": the board has no text \"Txt_Line_Name_4\"",
          "\"ui/Role_Model_1.csb\": no widget \"Img_Shoe\"",
          "\"ui/Role_Model_2.csb\": the dots of \"Line_1\" lie too close: a stroke from "
          "\"Dot_2\" to \"Dot_1\" would count",
          "\"ui/Role_Model_3.csb\": no line \"Line_5\" with \"Dot_1\" and \"Dot_2\""}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    // The closing quote matters. The expected report does hold "Img_Tools_List_Material", which
    // begins with the same letters, and only the quote right after "List" keeps this search from
    // finding that name.
    EXPECT_EQ(report.find("Img_Tools_List\" has"), std::string::npos) << "the cloth tray is whole";
    EXPECT_EQ(report.find("Role_Model_0"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsTheMenusAndTheScreenshotScreensMissingWidgetsAndOffers) {
    replaceInContent("ui/UI_NavMenu.csb", "\"Label_Day\"", "\"Label_Date\"");
    replaceInContent("ui/UI_NavMenu.csb", "\"Panel_AdBlock\"", "\"Panel_Ad\"");
    replaceInContent("ui/UI_Capture.csb", "\"Btn_Photos\"", "\"Btn_Album\"");
    replaceInContent("skeleton/ui/ui.json", "\"xiaoyouxi_stand\"", "\"xiaoyouxi\"");
    // The icon is a file of its own outside the menu's layout, yet its loss is reported under
    // "ui/UI_NavMenu.csb", the layout that needs it. The last two searches make sure that an
    // untouched button and another animation name are not reported along with the damaged ones.
    removeContent("imgs/common/ui_coin_icon.png");
    const std::string report = problems();
    for (const char* problem :
         {"\"ui/UI_NavMenu.csb\": no widget \"Label_Day\" in Img_Calendar",
          "\"ui/UI_NavMenu.csb\": no widget \"Panel_AdBlock\" in Panel_AdLayout",
          "\"ui/UI_Capture.csb\": no widget \"Btn_Photos\"",
          "\"ui/UI_NavMenu.csb\": the coin icon \"imgs/common/ui_coin_icon.png\" is missing",
          "\"skeleton/ui/ui.json\": no animation \"xiaoyouxi_stand\""}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    EXPECT_EQ(report.find("Btn_Back"), std::string::npos);
    EXPECT_EQ(report.find("liwuhe"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsGarmentPicturesTheRenderCannotLayTogether) {
    // Writes a plain white picture of the given size and creates its folder first, since saving
    // needs the folder to exist. Only the size counts for the rules tested here, so the colour is
    // the same throughout. A failed save leaves just this helper, and the test goes on.
    auto draw = [this](const std::string& file, int width, int height) {
        const std::filesystem::path path = std::filesystem::path(contentFolder()) / file;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(engine::testing::makeImage(width, height, [](int, int) {
                        return engine::Color4B::WHITE;
                    })->saveToFile(path.string()));
    };
    // The first shadow is 10 x 10 under a 10 x 12 picture, so their sizes differ. Cloth 2 gets a
    // picture but no shadow here, and the expected report has no line about that.
    draw("imgs/cloth/cloth_01/ani_preview.png", 10, 12);
    draw("imgs/cloth/cloth_01/ani_shadow.png", 10, 10);
    draw("imgs/cloth/cloth_02/ani_preview.png", 8, 8);
    // A fabric has to cover the garment both ways. At 20 x 11 fabric 1 covers cloth 2 (8 x 8), but
    // it is one short of the height of cloth 1 (10 x 12), so it is reported once. Fabric 2 at 20 x
    // 20 covers both and gives no line.
    draw("imgs/material/material_01/ani_big.png", 20, 11);
    draw("imgs/material/material_02/ani_big.png", 20, 20);
    edit("Cloth.json",
         [](rapidjson::Document& cloth) { setText(cloth, row(cloth, "ID", 3), "Shadow", ""); });
    edit("Material.json", [](rapidjson::Document& fabrics) {
        setText(fabrics, row(fabrics, "ID", 4), "BgFileBig", "");
    });
    edit("Fastener.json", [](rapidjson::Document& fasteners) {
        setText(fasteners, row(fasteners, "ID", 2), "AniIcon", "");
    });
    edit("Decoration.json", [](rapidjson::Document& stickers) {
        setText(stickers, row(stickers, "DecorationID", 3), "AniIcon", "");
    });
    // The whole report is compared, so the rows left alone are shown to cause no line. The tables
    // come in the order cloth, fabric, fastener, decoration, and an empty file name is reported
    // with the column that should hold it.
    EXPECT_EQ(problems(),
              "\"config/Cloth.json\": cloth 1: its shadow is 10 x 10, its picture 10 x 12\n"
              "\"config/Cloth.json\": cloth 3 names no picture in \"Shadow\"\n"
              "\"config/Material.json\": fabric 1: its big picture (20 x 11) does not cover "
              "cloth 1 (10 x 12)\n"
              "\"config/Material.json\": fabric 4 names no picture in \"BgFileBig\"\n"
              "\"config/Fastener.json\": fastener 2 names no picture in \"AniIcon\"\n"
              "\"config/Decoration.json\": decoration 3 names no picture in \"AniIcon\"\n");
}

TEST_F(ContentCheckTest, ReportsTheUnlockPopupsMissingWidgetsAndIronPicture) {
    replaceInContent("ui/UI_UnlockItem.csb", "\"Txt_Coins\"", "\"Txt_Coin\"");
    replaceInContent("ui/UI_UnlockItem.csb", "\"Img_GetMore\"", "\"Img_More\"");
    // The file is removed through the form's constant, but the expected line spells the path out.
    // If the constant is pointed at another picture, this test fails until the expected text is
    // changed too.
    removeContent(UnlockItemForm::AUTO_IRON_ICON);
    const std::string report = problems();
    for (const char* problem : {"\"ui/UI_UnlockItem.csb\": no widget \"Txt_Coins\" in Img_Center",
                                "\"ui/UI_UnlockItem.csb\": no widget \"Img_GetMore\" in Img_Center",
                                "\"ui/UI_UnlockItem.csb\": the automatic iron's picture "
                                "\"imgs/iron/ui_ironing/ui_yundou_2.png\" is missing"}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    EXPECT_EQ(report.find("Img_Item_Buy"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsWhatTheMatchLobbyAndItsDialogLack) {
    // The renamed dot is reported as an image missing from "Img_Desk", and the other three widgets
    // with the parent each of them was expected under. "Img_Dot_1" and "Btn_Yes", the intact
    // neighbours of two damaged names, must not appear.
    replaceInContent("ui/UI_Match_Enter.csb", "\"Img_Dot_3\"", "\"Img_Dot_4\"");
    replaceInContent("ui/UI_Match_Enter.csb", "\"Img_StartGame\"", "\"Img_Start\"");
    replaceInContent("ui/UI_Match_EnterDialog.csb", "\"Label_Price\"", "\"Label_Cost\"");
    replaceInContent("ui/UI_Match_EnterDialog.csb", "\"Btn_No\"", "\"Btn_Cancel\"");
    const std::string report = problems();
    for (const char* problem :
         {"\"ui/UI_Match_Enter.csb\": no image \"Img_Dot_3\" in \"Img_Desk\"",
          "\"ui/UI_Match_Enter.csb\": no widget \"Img_StartGame\" in Img_Dialog_Start",
          "\"ui/UI_Match_EnterDialog.csb\": no widget \"Label_Price\" in Panel_Coin",
          "\"ui/UI_Match_EnterDialog.csb\": no widget \"Btn_No\" in Img_Dialog"}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    EXPECT_EQ(report.find("Img_Dot_1"), std::string::npos);
    EXPECT_EQ(report.find("Btn_Yes"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsWhatTheMatchGameLayoutsAndPicturesLack) {
    replaceInContent("ui/UI_Match_Game.csb", "\"Panel_Basket\"", "\"Panel_Catch\"");
    replaceInContent("ui/UI_Match_Game.csb", "\"Label_1\"", "\"Label_0\"");
    // The timeline animation is renamed inside the layout file and not in a skeleton, so the line
    // says "timeline animation" where a skeleton's says "animation". The countdown layout needs
    // this exact name, and a similar one such as "animation1" does not count.
    replaceInContent("ui/UI_Match_CutDown_Ani.csb", "\"animation0\"", "\"animation1\"");
    replaceInContent("ui/UI_Match_GamePause.csb", "\"Img_Resume\"", "\"Img_Play\"");
    replaceInContent("ui/UI_Match_Result.csb", "\"Img_Dot_2\"", "\"Img_Dot_4\"");
    replaceInContent("ui/UI_Match_Reward.csb", "\"Btn_Exit\"", "\"Btn_Leave\"");
    removeContent("imgs/match/ui_match/zorvek_bisai_zhadan_01.png");
    const std::string report = problems();
    for (const char* problem :
         {"\"ui/UI_Match_Game.csb\": no widget \"Panel_Basket\" in Img_Basket",
          "\"ui/UI_Match_Game.csb\": no widget \"Label_1\" in Panel_Tools",
          "\"ui/UI_Match_CutDown_Ani.csb\": no timeline animation \"animation0\"",
          "\"ui/UI_Match_GamePause.csb\": no widget \"Img_Resume\" in Panel_Content",
          "\"ui/UI_Match_Result.csb\": no place \"Img_Dot_2\" on \"Img_Platform\"",
          "\"ui/UI_Match_Reward.csb\": no widget \"Btn_Exit\" in Img_Dialog",
          "the match picture \"imgs/match/ui_match/zorvek_bisai_zhadan_01.png\" is missing"}) {
        EXPECT_NE(report.find(problem), std::string::npos) << problem << "\n" << report;
    }
    EXPECT_EQ(report.find("Img_Dot_1"), std::string::npos);
    EXPECT_EQ(report.find("Label_2"), std::string::npos);
    // Only the first picture of this name was removed, so the second must not be listed. The
    // search uses just the distinctive end of the name, which would match it under any folder.
    EXPECT_EQ(report.find("zhadan_02"), std::string::npos);
}

TEST_F(ContentCheckTest, ReportsMissingTablesDuplicateIdsAndMistypedFields) {
    // Without the table there are no fasteners, so the loss is reported twice: once for the file
    // and once for fastener 6, which the button tray refers to by id.
    removeContent("config/Fastener.json");
    // Two rows share id 1, which is reported as a duplicate. The third row holds its id as the
    // text "2", not as a number, so it does not count as animation 2 and the hint overlay is
    // reported as lacking that row.
    writeContent("config/Ani.json", R"([{"ID": 1}, {"ID": 1}, {"ID": "2"}])");
    edit("Material.json", [](rapidjson::Document& fabrics) {
        // setText() stores "40" as a string, so the price looks right in the file but has the
        // wrong type. The report names the key and the type it expected.
        setText(fabrics, row(fabrics, "ID", 3), "Price", "40");
    });
    const std::string report = problems();
    EXPECT_NE(report.find("\"config/Fastener.json\": missing or not valid JSON"),
              std::string::npos);
    EXPECT_NE(report.find("fastener 6 of the button tray has no row"), std::string::npos);
    EXPECT_NE(report.find("\"config/Ani.json\": id 1 is used by two rows"), std::string::npos);
    EXPECT_NE(report.find("animation 2 of the hint overlay has no row"), std::string::npos);
    EXPECT_NE(report.find("\"config/Material.json\": key \"Price\": expected an integer"),
              std::string::npos);
    // The check turns the readers' warnings into lines of its own report: none reaches the log,
    // which the fixture checks at tear-down.
}

}  // namespace
}  // namespace game::test
