// The navigation menu over the game scene with the game's own content: its mode on each work
// screen, the fold-out and its 1.0 s lock, the coin and day boards, leaving a step or the shop
// through the message box, back on a finished screen, and the ad panel's alternating offer.
#include <gtest/gtest.h>

#include <string>

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Form/NavMenuForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneForms.h"
#include "engine/base/Clock.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::Widget;

// Two kinds of time run here. Animations, locks and loading follow the frames stepped by the
// tests, while the ad panel's interval follows clock_, which moves when a test advances it.
class NavMenuFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        SoundManage::getInstance()->setSoundOn(false);
        // "()Z" is the JNI signature of a method without arguments that returns a boolean; the
        // host answers false to it.
        answerHost("hasNaiveAd", "()Z", engine::JavaValue(false));
        engine::setClock(&clock_);
        // Every screen but the menu is a stand-in.
        standIn(WINDOW_ID_GUIDE);
        // Walks all window IDs and replaces those with a row in the work screen table, so a screen
        // added to that table is covered without a change here.
        for (int id = 0; id < WINDOW_ID_COUNT; ++id) {
            if (findWorkScreenRow(id) != nullptr) {
                standIn(static_cast<WINDOW_ID>(id));
            }
        }
        scene_ = runGameScene();
        stepFrames(1);
    }

    // The manual clock stays installed until the scene is torn down, as its forms may still ask
    // for the time. It is a member of this fixture, so the engine has to let go of it before the
    // fixture is destroyed.
    void TearDown() override {
        Player::getInstance()->reset();
        GameSceneTestFixture::TearDown();
        engine::setClock(nullptr);
    }

    // Asks the scene on every call, so scene_ must still be valid; the helpers below that look up
    // widgets depend on it too.
    NavMenuForm* menu() const { return dynamic_cast<NavMenuForm*>(scene_->getNavForm()); }
    // A name that is not found is recorded as a failure here. An EXPECT_FALSE(shown(...)) with a
    // misspelt name therefore cannot pass unnoticed, although shown() then returns false.
    Widget* widget(const char* name) const {
        Widget* found = engine::ui::findWidgetByName(menu()->getRoot(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Reads the widget's own visible flag, and not whether its parents are visible.
    bool shown(const char* name) const {
        Widget* found = widget(name);
        return found != nullptr && found->isVisible();
    }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(widget(name));
        return label != nullptr ? label->getString() : "";
    }
    static void tap(engine::Node* target) {
        const engine::Size& size = target->getContentSize();
        const Vec2 centre = target->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
        InputInjector::touchDown(centre);
        InputInjector::touchUp(centre);
    }
    // Every work screen but the hall comes after the game loading screen.
    void switchTo(WINDOW_ID id) {
        scene_->showWinForm(id);
        // The hall appears within a frame; the other screens need the loading time and half a
        // second more.
        stepSeconds(id == WINDOW_ID_HALL ? FRAME : LOADING_TIME + 0.5f);
    }
    static AlertDialog* openDialog() {
        return dynamic_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
    }
    // Presses a button of the open message box and waits for its closing animation.
    void answer(const char* button) {
        // The assertion leaves this helper and not the test, so tests that depend on the box also
        // assert on openDialog() themselves.
        AlertDialog* box = openDialog();
        ASSERT_NE(box, nullptr);
        stepSeconds(0.25f);  // its opening animation
        tap(engine::ui::findWidgetByName(box->getRoot(), button));
        stepSeconds(0.5f);
    }

    engine::ManualClock clock_{1000.0};
    GameScene* scene_ = nullptr;
};

TEST_F(NavMenuFormTest, EachWorkScreenSetsItsMenuMode) {
    // An adMode of -1 means that the mode is not compared, as the ad panel is hidden in those
    // rows. The hall stands first and last, so its menu is also checked after the game menu has
    // replaced it.
    const struct {
        WINDOW_ID id;
        bool hallMenu, gameMenu, back, coinBoard, adPanel;
        int adMode;
    } rows[] = {
        {WINDOW_ID_HALL, true, false, false, true, true, 1},
        {WINDOW_ID_MEASUREMENT, false, true, true, true, true, 1},
        {WINDOW_ID_SEWING, false, true, true, true, true, 0},
        {WINDOW_ID_CHECK_OUT, false, true, false, true, false, -1},
        {WINDOW_ID_ACTOR_AVATAR, false, true, false, true, false, -1},
        {WINDOW_ID_MATCH_GAME, false, true, false, false, false, -1},
        {WINDOW_ID_HALL, true, false, false, true, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        switchTo(row.id);
        ASSERT_EQ(scene_->getCurrentForm(), row.id);
        EXPECT_EQ(shown("Panel_HallMenu"), row.hallMenu);
        EXPECT_EQ(shown("Panel_GameMenu"), row.gameMenu);
        // The back column counts only with the game menu shown; in the hall rows it is not read.
        if (row.gameMenu) {
            EXPECT_EQ(shown("Btn_Back"), row.back);
        }
        EXPECT_EQ(shown("Img_Coin_Bg"), row.coinBoard);
        EXPECT_EQ(shown("Panel_AdLayout"), row.adPanel);
        if (row.adMode >= 0) {
            EXPECT_EQ(menu()->getAdPanelMode(), row.adMode);
        }
        EXPECT_FALSE(menu()->isMenuOpen()) << "every mode starts folded";
    }
}

// The timeline is: open at 0, a close press at 0.6 s that is ignored, and the lock gone at 1.1 s,
// when the next close press works and starts a lock of its own.
TEST_F(NavMenuFormTest, TheHallMenuFoldsAndUnfoldsWithAOneSecondLock) {
    ASSERT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_TRUE(shown("Btn_Open"));
    EXPECT_TRUE(shown("Btn_Skin"));
    for (const char* folded : {"Btn_Close", "Btn_Home", "Btn_Shop", "Btn_Capture"}) {
        EXPECT_FALSE(shown(folded)) << folded;
    }
    tap(widget("Btn_Open"));
    // The open state flips on the press itself; the animating flag is what holds the lock
    // afterwards.
    EXPECT_TRUE(menu()->isMenuOpen());
    EXPECT_TRUE(menu()->isMenuAnimating());
    stepSeconds(0.6f);
    tap(widget("Btn_Close"));
    EXPECT_TRUE(menu()->isMenuOpen()) << "a close press within 1.0 s does nothing";
    for (const char* out : {"Btn_Close", "Btn_Home", "Btn_Shop", "Btn_Capture", "Btn_Skin"}) {
        EXPECT_TRUE(shown(out)) << out;
    }
    // The sound is off: only its off button stays in the slot.
    EXPECT_TRUE(shown("Btn_SoundOff"));
    EXPECT_FALSE(shown("Btn_SoundOn"));
    stepSeconds(0.5f);
    EXPECT_FALSE(menu()->isMenuAnimating());
    tap(widget("Btn_Close"));
    EXPECT_FALSE(menu()->isMenuOpen());
    EXPECT_TRUE(menu()->isMenuAnimating());
    // The fold needs its full second before the buttons can be checked as hidden, although
    // isMenuOpen() is already false.
    stepSeconds(1.1f);
    EXPECT_FALSE(menu()->isMenuAnimating());
    EXPECT_TRUE(shown("Btn_Open"));
    EXPECT_TRUE(shown("Btn_Skin"));
    for (const char* folded :
         {"Btn_Close", "Btn_Home", "Btn_Shop", "Btn_Capture", "Btn_SoundOff"}) {
        EXPECT_FALSE(shown(folded)) << folded;
    }
}

TEST_F(NavMenuFormTest, RefreshShowsTheCoinsAndTheDayClampedTo1To99) {
    // Days 0 and -4 show as 1, day 99 stays and 150 shows as 99. The coins are shown as saved, and
    // no two rows have the same amount, so a label that was not refreshed cannot pass.
    const struct {
        int coins, day;
        const char* dayText;
    } cases[] = {
        {0, 0, "1"},   {5, 1, "1"},    {1234, 2, "2"}, {7, 98, "98"},
        {9, 99, "99"}, {3, 150, "99"}, {2, -4, "1"},
    };
    SaveManage* save = SaveManage::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        save->setIntSave(SAVE_ID_INT_COIN, c.coins);
        save->setIntSave(SAVE_ID_INT_GAME_DAYS, c.day);
        // No frame is stepped before the labels are read: the refresh has to be complete when the
        // post returns.
        engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);
        EXPECT_EQ(text("Label_Coin"), std::to_string(c.coins));
        EXPECT_EQ(text("Label_Day"), c.dayText);
    }
}

// Tries the menu's button and the posted notification with both answers. No keeps the screen and
// Yes leads to the hall, whichever way the question was raised.
TEST_F(NavMenuFormTest, LeavingAStepAsksFirstAndYesGoesBackToTheHall) {
    const struct {
        bool viaButton;
        const char* answer;
        WINDOW_ID after;
    } cases[] = {
        {false, "Btn_No", WINDOW_ID_MEASUREMENT},
        {true, "Btn_No", WINDOW_ID_MEASUREMENT},
        {true, "Btn_Yes", WINDOW_ID_HALL},
        {false, "Btn_Yes", WINDOW_ID_HALL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viaButton << " " << c.answer);
        switchTo(WINDOW_ID_MEASUREMENT);
        if (c.viaButton) {
            tap(widget("Btn_Back"));
            // The button's way to the box takes time, whereas the posted notification has to open
            // it at once.
            stepSeconds(0.6f);
        } else {
            engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
        }
        ASSERT_NE(openDialog(), nullptr);
        // The ID tells this question from the one about leaving for the home screen, which uses
        // the same box.
        EXPECT_EQ(openDialog()->getMsgID(), ALERT_MSG_LEAVE_STEP);
        answer(c.answer);
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_EQ(scene_->getCurrentForm(), c.after);
    }
}

TEST_F(NavMenuFormTest, TheAvatarAndTheShowcaseGoBackToTheHallWithoutAQuestion) {
    for (WINDOW_ID id : {WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_SHOWCASE}) {
        SCOPED_TRACE(id);
        switchTo(id);
        engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
        EXPECT_EQ(openDialog(), nullptr);
        // The return is delayed by 0.2 s: after 0.1 s the screen is still there, after 0.3 s in
        // all the hall has replaced it.
        stepSeconds(0.1f);
        EXPECT_EQ(scene_->getCurrentForm(), id) << "0.2 s later";
        stepSeconds(0.2f);
        EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
    }
}

// The same notification is posted twice on the same screen, with the finished flag as the
// difference. The first post shows that back does ask here, so the silence after the second is
// down to the flag.
TEST_F(NavMenuFormTest, BackDoesNothingWhileTheShownScreenHasFinishedItsWork) {
    switchTo(WINDOW_ID_CHECK_OUT);
    engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
    ASSERT_NE(openDialog(), nullptr) << "unpaid: the leave-step question";
    answer("Btn_No");
    scene_->getWorkForm()->setIsFinishOperation(true);
    engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
    // Long enough to catch a delayed return to the hall as well as a box.
    stepSeconds(0.5f);
    EXPECT_EQ(openDialog(), nullptr) << "paid: nothing";
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_CHECK_OUT);
}

TEST_F(NavMenuFormTest, LeavingTheShopFromTheHallAsksAndYesOpensTheHomeLoading) {
    engine::NotificationCenter::getInstance()->post(NOTIFY_GO_BACK_MENU);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(openDialog()->getMsgID(), ALERT_MSG_EXIT_TO_HOME);
    answer("Btn_No");
    // No leaves the very same scene object running, not a new one that also shows the hall.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene_);
    EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);

    // The home button is folded away at first, so the menu is opened and its one-second lock
    // waited out.
    tap(widget("Btn_Open"));
    stepSeconds(1.1f);
    tap(widget("Btn_Home"));
    stepSeconds(0.6f);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(openDialog()->getMsgID(), ALERT_MSG_EXIT_TO_HOME);
    // Yes replaces the running scene, which may free this one. With the pointer cleared, nothing
    // after this line can use it by mistake.
    scene_ = nullptr;
    answer("Btn_Yes");
    stepFrames(2);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_NE(runningScreen<GameLoadingScene>(), nullptr) << "the loading screen to the home";
}

TEST_F(NavMenuFormTest, TheAdPanelSwitchesOffersAtMostEvery40Seconds) {
    ASSERT_EQ(menu()->getAdPanelMode(), 1);
    // The block's tag tells which offer is on show, while getAdKind() already names the next one:
    // with the gift on show it gives the arcade, and the other way round.
    Widget* block = widget("Panel_AdBlock");
    stepSeconds(2.1f);  // the first look switches at once
    EXPECT_TRUE(block->isVisible());
    EXPECT_EQ(block->getTag(), NavMenuForm::AD_KIND_GIFT);
    EXPECT_EQ(menu()->getAdKind(), NavMenuForm::AD_KIND_ARCADE);
    EXPECT_NE(block->getChildByTag(NavMenuForm::AD_SKELETON_TAG), nullptr);

    // The clock goes from 1000 to 1039 and then to 1040, where the offer changes, so exactly 40 s
    // is enough. The stepped seconds do not count towards the interval; they give the panel time
    // to look at the clock again.
    clock_.advance(39.0);
    stepSeconds(2.0f);
    EXPECT_EQ(block->getTag(), NavMenuForm::AD_KIND_GIFT) << "39 s: the same offer";
    clock_.advance(1.0);
    stepSeconds(2.0f);
    EXPECT_EQ(block->getTag(), NavMenuForm::AD_KIND_ARCADE) << "40 s: the arcade's turn";
    EXPECT_EQ(menu()->getAdKind(), NavMenuForm::AD_KIND_GIFT);
    clock_.advance(40.0);
    stepSeconds(2.0f);
    EXPECT_EQ(block->getTag(), NavMenuForm::AD_KIND_GIFT) << "and back";
    EXPECT_NE(block->getChildByTag(NavMenuForm::AD_SKELETON_TAG), nullptr);
}

}  // namespace
}  // namespace game::test
