// The statistics board: its rows from the four day records, the localised title and button,
// and the close that calls the hall back once, after the closing animation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Form/StasticForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Runs a game scene for every test and counts the board's callbacks in callbacks_. The tests write
// the day records before they open a board, so that its rows come from the records of that case.
class StasticFormTest : public game::test::GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        SoundManage::getInstance()->setSoundOn(false);
        standInEverything();
        game_ = runGameScene();
    }

    // Writes all four keys, so an empty string also overwrites what an earlier case stored for
    // that row. The ids are counted up from the first role's, row 3 using
    // SAVE_ID_STRING_ROLE1_DATA + 3, so the four ids must stay consecutive.
    static void writeRecords(const std::array<const char*, 4>& records) {
        for (int row = 0; row < 4; ++row) {
            engine::KeyValueStore::getInstance()->setStringForKey(
                SaveMapping::getSaveKey(SAVE_ID_STRING_ROLE1_DATA + row), records[row]);
        }
    }

    StasticForm* open() {
        StasticForm* board = StasticForm::create();
        EXPECT_NE(board, nullptr);
        // The lambda captures the fixture, so the count adds up over all boards opened in one
        // test.
        board->setCallfunc([this] { ++callbacks_; });
        board->show();
        stepFrames(15);  // the board has popped in
        return board;
    }

    // The layout numbers its rows from 1, while the record arrays start at 0.
    static Widget* row(StasticForm* board, int n) {
        Widget* item = findWidgetByName(board->getRoot(), "Img_Item_" + std::to_string(n));
        EXPECT_NE(item, nullptr) << n;
        return item;
    }

    GameScene* game_ = nullptr;
    int callbacks_ = 0;
};

// Record n belongs to row n. In the second case records 1 and 3 are empty, so rows 1 and 3 are
// hidden while rows 2 and 4 keep their places instead of moving up.
TEST_F(StasticFormTest, RowsFollowTheDayRecordsWithoutCompaction) {
    const struct {
        std::array<const char*, 4> records;
        // Per row: empty when hidden, else the icon's picture and the coins shown.
        std::array<const char*, 4> icons;
        // Compared only for rows that are shown.
        std::array<const char*, 4> coins;
        size_t warnings;
    } cases[] = {
        {{"{1,120}", "{2, 0}", "", ""},
         {"imgs/role/ui_head_1.png", "imgs/role/ui_head_2.png", "", ""},
         {"120", "0", "", ""},
         0},
        {{"", "{3,45}", "", "{0,60}"},
         {"", "imgs/role/ui_head_3.png", "", "imgs/role/ui_head_0.png"},
         {"", "45", "", "60"},
         0},
        // A role without a record keeps the layout's icon; a record without two numbers hides
        // its row with one line.
        {{"{99,10}", "{5}", "nonsense", "{5,7}"},
         {"ui/stastic/icon_empty.png", "", "", "imgs/role/ui_head_5.png"},
         {"10", "", "", "7"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.records[0]) + " | " + c.records[1] + " | " + c.records[2] +
                     " | " + c.records[3]);
        writeRecords(c.records);
        // Added rather than assigned, because the problems of all cases count towards the same
        // test: 0, 0 and 2 make 2.
        expectedProblems_ += c.warnings;
        StasticForm* board = open();
        ASSERT_NE(board->getRoot(), nullptr);
        EXPECT_EQ(board->getParent(), game_);
        EXPECT_EQ(board->getLocalZOrder(), StasticForm::POPUP_Z_ORDER);
        for (int n = 1; n <= 4; ++n) {
            Widget* item = row(board, n);
            const bool shown = *c.icons[n - 1] != '\0';
            EXPECT_EQ(item->isVisible(), shown) << "row " << n;
            if (!shown) {
                continue;
            }
            auto* icon = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(item, "Img_Icon"));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->getTextureFile(), c.icons[n - 1]) << "row " << n;
            auto* coins = dynamic_cast<engine::ui::Text*>(findWidgetByName(item, "Txt_Coins"));
            ASSERT_NE(coins, nullptr);
            EXPECT_EQ(coins->getString(), c.coins[n - 1]) << "row " << n;
        }
        board->removeFromParent();
    }
}

TEST_F(StasticFormTest, HeadIconsTakeTheirPicturesSizeAndTheBoardSitsAboveTheCentre) {
    writeRecords({"{4,30}", "", "", ""});
    StasticForm* board = open();
    auto* icon = findWidgetByName(row(board, 1), "Img_Icon");
    EXPECT_EQ(icon->getContentSize(), engine::Size(56, 56));
    // The centre part sits 50 above the spine panel, which stays at (480, 320).
    EXPECT_EQ(findWidgetByName(board->getRoot(), "Img_Center")->getPosition(),
              engine::Vec2(480, 370));
    EXPECT_EQ(findWidgetByName(board->getRoot(), "Panel_Spine")->getPosition(),
              engine::Vec2(480, 320));
    auto* title =
        dynamic_cast<engine::ui::ImageView*>(findWidgetByName(board->getRoot(), "Img_Title"));
    EXPECT_EQ(title->getTextureFile(), "imgs/local/en/ui_title_statistics.png");
    // Txt_Local is looked up inside the button, so that the caption compared is the button's own.
    auto* caption = dynamic_cast<engine::ui::Text*>(
        findWidgetByName(findWidgetByName(board->getRoot(), "Img_Close"), "Txt_Local"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "OK");
}

TEST_F(StasticFormTest, CloseCallsBackOnceAfterTheAnimationAndTheBackKeyDoesNothing) {
    writeRecords({"{1,120}", "", "", ""});
    StasticForm* board = open();
    engine::InputInjector::keyRelease(engine::KeyCode::Back);
    stepFrames(5);
    EXPECT_NE(board->getRoot(), nullptr);

    Widget* close = findWidgetByName(board->getRoot(), "Img_Close");
    // Taken while the button still exists, because the same point is touched again after the
    // layout has gone.
    const engine::Vec2 point = worldCentre(close);
    engine::InputInjector::touchDown(point);
    stepFrames(2);
    EXPECT_EQ(callbacks_, 0) << "not on touch began";
    engine::InputInjector::touchUp(point);
    EXPECT_EQ(callbacks_, 0) << "not before the closing animation";
    // A second tap during the closing animation must not add a callback; the count of 1 below
    // covers both taps.
    engine::InputInjector::touchDown(point);
    engine::InputInjector::touchUp(point);
    stepFrames(12);  // 0.2 s: still closing
    EXPECT_EQ(callbacks_, 0);
    // That makes 22 frames since the release, about 0.37 s, so the animation has to end between
    // 0.2 s and this point.
    stepFrames(10);
    EXPECT_EQ(callbacks_, 1);
    // The board's layout has gone; the form itself stays until the scene goes.
    EXPECT_EQ(board->getRoot(), nullptr);
    EXPECT_TRUE(board->getChildren().empty());
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_STASTIC), board);
    engine::InputInjector::touchDown(point);
    engine::InputInjector::touchUp(point);
    stepFrames(40);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(StasticFormTest, ShownWithoutAGameSceneItAddsNothing) {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // One frame lets the director switch to the plain scene before the board is shown.
    stepFrames(1);
    StasticForm* board = StasticForm::create();
    ASSERT_NE(board, nullptr);
    // Showing the board here reports one problem and leaves it without a parent.
    expectedProblems_ = 1;
    board->show();
    EXPECT_EQ(board->getParent(), nullptr);
}

}  // namespace
