// The match lobby in the game scene: the rivals at the desk, the start sign that opens the entry
// dialog, and the dialog's answers: free entry only while all of the day's orders are done, the
// fee taken once when the coins reach it, the not-enough-coins box and its road to the shop.
#include <gtest/gtest.h>

#include <string>

#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/RoleModel.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/MatchStartForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Touches the middle of the node's content box, converted to world space so that the node's
// anchor, scale and parents are all accounted for. Press and release follow each other with no
// frame between. The null check ends this helper alone; the calling test goes on after the
// recorded failure.
void tap(engine::Node* target) {
    ASSERT_NE(target, nullptr);
    const engine::Size& size = target->getContentSize();
    const Vec2 centre = target->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
    InputInjector::touchDown(centre);
    InputInjector::touchUp(centre);
}

std::string textOf(Widget* root, const char* name) {
    auto* label = dynamic_cast<engine::ui::Text*>(findWidgetByName(root, name));
    return label != nullptr ? label->getString() : "<none>";
}

class MatchStartFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        SoundManage::getInstance()->setSoundOn(false);
        for (WINDOW_ID id :
             {WINDOW_ID_GUIDE, WINDOW_ID_NAV_MENU, WINDOW_ID_HALL, WINDOW_ID_MATCH_GAME}) {
            standIn(id);
        }
        // A bare node that serves as the key under which the callback is registered, so that
        // TearDown can remove it by the same pointer.
        observer_ = engine::Node::create();
        engine::NotificationCenter::getInstance()->addObserver(
            observer_.get(), [this](engine::Ref*) { ++shopAsked_; }, NOTIFY_SHOW_SHOP_FORM);
        scene_ = runGameScene();
    }

    // The callback captures this, so it is removed while the fixture still exists; a later post
    // would otherwise call into a destroyed object. The player is a singleton, and its
    // all-orders-done flag would leak into the next test without the reset.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(observer_.get());
        observer_ = nullptr;
        Player::getInstance()->reset();
        GameSceneTestFixture::TearDown();
    }

    // The lobby comes after the loading screen, hence the wait of LOADING_TIME and half a second
    // more. A wrong or missing form is recorded as a failure and returned as null, so callers
    // assert on the result before using it.
    MatchStartForm* openLobby() {
        scene_->showWinForm(WINDOW_ID_MATCH_START);
        stepSeconds(LOADING_TIME + 0.5f);
        auto* lobby = dynamic_cast<MatchStartForm*>(
            UIManager::getInstance()->findForm(WINDOW_ID_MATCH_START));
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }

    // Taps the start sign and waits until the dialog has popped in.
    void openDialog(MatchStartForm* lobby) {
        tap(findWidgetByName(lobby->getRoot(), "Img_StartGame"));
        // Half a second from the release to the dialog, then 0.3 s for its pop-in, so that its
        // buttons are at their final size when a test taps them.
        stepSeconds(0.5f + 0.3f);
        ASSERT_NE(lobby->getDialog(), nullptr);
    }

    // A running count for the whole test, not for one entry. A test that enters several times has
    // to compare it with the value taken before.
    int gamesOpened() { return ledger_.constructed[WINDOW_ID_MATCH_GAME]; }
    // Reads the saved balance, with 0 when nothing is saved, so the checks see what was really
    // charged and not what a label shows.
    static int coins() { return SaveManage::getInstance()->getIntSave(SAVE_ID_INT_COIN, 0); }
    static void setCoins(int coins) {
        SaveManage::getInstance()->setIntSave(SAVE_ID_INT_COIN, coins);
    }
    // Null while no message box is open, which lets the tests use it as a question as well as a
    // getter.
    static AlertDialog* messageBox() {
        return dynamic_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
    }

    GameScene* scene_ = nullptr;
    engine::RefPtr<engine::Node> observer_;
    // Counts the posts of NOTIFY_SHOW_SHOP_FORM. The tests read the request here and need no shop
    // window.
    int shopAsked_ = 0;
};

TEST_F(MatchStartFormTest, ThreeRivalsStandAtTheDeskAndTheStartSignOpensOneDialog) {
    MatchStartForm* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    Widget* root = lobby->getRoot();
    ASSERT_NE(root, nullptr);
    Widget* desk = findWidgetByName(root, "Img_Desk");
    EXPECT_FLOAT_EQ(desk->getPositionX(), lobby->getWindowSize().width / 2.0f);
    // Rivals and role IDs count from 0 but the dots' names from 1: rival 0 stands at Img_Dot_1,
    // rival 1 at Img_Dot_2.
    for (int n = 0; n < MatchStartForm::RIVAL_COUNT; ++n) {
        SCOPED_TRACE(n);
        RoleArmature* rival = lobby->getRival(n);
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->getRole()->getID(), n);
        EXPECT_EQ(rival->getParent(), desk);
        EXPECT_EQ(rival->getLocalZOrder(), -1);
        EXPECT_FLOAT_EQ(rival->getRoleScale(), 1.5f);
        Widget* dot = findWidgetByName(desk, "Img_Dot_" + std::to_string(n + 1));
        EXPECT_EQ(rival->getPosition(), dot->getPosition());
        EXPECT_EQ(dot->getLocalZOrder(), -1);
    }
    EXPECT_EQ(findWidgetByName(root, "Img_Dialog_Start")->getLocalZOrder(), 10);
    auto* welcome = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(root, "Img_Welcome"));
    EXPECT_EQ(welcome->getTextureFile(), "imgs/local/en/ui_match_welcome.png");

    // The dialog comes half a second after the tap, not on touch began.
    Widget* start = findWidgetByName(root, "Img_StartGame");
    const Vec2 at = start->convertToWorldSpace(
        {start->getContentSize().width / 2.0f, start->getContentSize().height / 2.0f});
    InputInjector::touchDown(at);
    // Holding for 0.6 s is longer than the half-second delay, so a dialog timed from the press
    // would be up by now.
    stepSeconds(0.6f);
    EXPECT_EQ(lobby->getDialog(), nullptr);
    InputInjector::touchUp(at);
    // 0.4 s after the release is still too early; the next 0.2 s makes 0.6 s and passes the half
    // second.
    stepSeconds(0.4f);
    EXPECT_EQ(lobby->getDialog(), nullptr);
    stepSeconds(0.2f);
    Widget* first = lobby->getDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), lobby);
    EXPECT_EQ(first->getLocalZOrder(), 10);
    EXPECT_EQ(findWidgetByName(first, "Img_Dialog")->getPosition(), Vec2(480, 320));
    EXPECT_EQ(textOf(first, "Label_Price"), "30");

    // Asked again while one is shown: the new dialog replaces it.
    first->setTag(77);
    lobby->showNewGameDialog();
    ASSERT_NE(lobby->getDialog(), nullptr);
    EXPECT_NE(lobby->getDialog()->getTag(), 77);
    // Counts the lobby's direct children, where the dialog is attached; a count of 2 would mean
    // that the old dialog was left behind the new one.
    int dialogs = 0;
    for (engine::Node* child : lobby->getChildren()) {
        dialogs += child->getName() == "Panel_Game" ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1);
}

TEST_F(MatchStartFormTest, TheAnswerChargesTheFeeOrLetsInFreeOnlyWithAllOrdersDone) {
    // The fee is 30, and the rows sit on both sides of it: 30 coins pay and leave 0, while 29 stay
    // 29 and bring up the box. The free rows keep 100 and 5 unchanged, and No changes nothing with
    // or without the flag.
    const struct {
        const char* what;
        bool allOrdersDone;
        int coins;
        const char* button;
        int coinsAfter;
        bool gameOpens;
        bool notEnoughBox;
    } cases[] = {
        {"paid with plenty", false, 100, "Btn_Yes", 70, true, false},
        {"paid with exactly the fee", false, 30, "Btn_Yes", 0, true, false},
        {"one coin short", false, 29, "Btn_Yes", 29, false, true},
        {"free whatever the balance", true, 100, "Btn_Yes", 100, true, false},
        {"free with too few coins", true, 5, "Btn_Yes", 5, true, false},
        {"no keeps the coins", false, 100, "Btn_No", 100, false, false},
        {"no keeps the flag", true, 100, "Btn_No", 100, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Flag and balance are set before the dialog is opened, because the dialog chooses its
        // panel and its text when it is built.
        Player::getInstance()->setIsFinishAllTask(c.allOrdersDone);
        setCoins(c.coins);
        const int gamesBefore = gamesOpened();
        MatchStartForm* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        openDialog(lobby);
        Widget* dialog = lobby->getDialog();
        // The pass panel in place of the price panel while the day's orders are all done.
        EXPECT_EQ(findWidgetByName(dialog, "Panel_Coin")->isVisible(), !c.allOrdersDone);
        EXPECT_EQ(findWidgetByName(dialog, "Panel_Pass")->isVisible(), c.allOrdersDone);
        EXPECT_EQ(textOf(dialog, c.allOrdersDone ? "Label_Content_Pass" : "Label_Content_Coin"),
                  c.allOrdersDone ? "All orders done! Join the match for free?"
                                  : "Join the match for 30 coins?");
        EXPECT_EQ(textOf(findWidgetByName(dialog, "Btn_Yes"), "Txt_Local"), "Yes");

        tap(findWidgetByName(dialog, c.button));
        stepSeconds(0.4f);
        EXPECT_EQ(lobby->getDialog(), nullptr);
        EXPECT_EQ(coins(), c.coinsAfter);
        // Entering for free does not use the flag up, and neither paying nor refusing sets it.
        EXPECT_EQ(Player::getInstance()->getIsFinishAllTask(), c.allOrdersDone);
        EXPECT_EQ(messageBox() != nullptr, c.notEnoughBox);
        // Waits out the loading screen on every row, so that a match opened by mistake after No or
        // a refusal is counted too.
        stepSeconds(0.3f + LOADING_TIME + 0.5f);
        EXPECT_EQ(gamesOpened() - gamesBefore, c.gameOpens ? 1 : 0);
        if (!c.gameOpens) {
            EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_MATCH_START), lobby);
        }
        // A box left open would be found by messageBox() on the next row and fail its check.
        if (AlertDialog* box = messageBox()) {
            box->closeForm(nullptr);
            stepSeconds(0.5f);
        }
    }
    EXPECT_EQ(shopAsked_, 0);
}

// The second Yes and the No land three frames after the first Yes, while the dialog is still
// closing. One charge leaves 70 of the 100 coins; a second would leave 40. The balance is read
// again after loading, in case a charge comes late.
TEST_F(MatchStartFormTest, AFeeIsTakenOnceHoweverOftenYesIsPressed) {
    setCoins(100);
    MatchStartForm* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    openDialog(lobby);
    Widget* yes = findWidgetByName(lobby->getDialog(), "Btn_Yes");
    Widget* no = findWidgetByName(lobby->getDialog(), "Btn_No");
    tap(yes);
    stepFrames(3);
    tap(yes);
    tap(no);
    stepSeconds(0.4f);
    EXPECT_EQ(coins(), 70);
    stepSeconds(0.3f + LOADING_TIME + 0.5f);
    EXPECT_EQ(gamesOpened(), 1);
    EXPECT_EQ(coins(), 70);
}

TEST_F(MatchStartFormTest, TooFewCoinsOffersTheShopAndKeepsTheLobby) {
    setCoins(12);
    MatchStartForm* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    openDialog(lobby);
    tap(findWidgetByName(lobby->getDialog(), "Btn_Yes"));
    stepSeconds(0.4f);
    AlertDialog* box = messageBox();
    ASSERT_NE(box, nullptr);
    // Lets the box finish opening before its button is tapped.
    stepSeconds(0.3f);
    Widget* ok = findWidgetByName(box->getRoot(), "Btn_OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    // Showing the box asks for nothing yet; the request has to come from the OK press.
    EXPECT_EQ(shopAsked_, 0);
    tap(ok);
    stepSeconds(0.6f);
    EXPECT_EQ(shopAsked_, 1);
    EXPECT_EQ(coins(), 12);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_MATCH_START), lobby);
    EXPECT_EQ(gamesOpened(), 0);
    // The lobby still answers: a second try opens a fresh dialog.
    openDialog(lobby);
}

// The dialog is built with the price panel, and the flag changes under it. Yes has to read the
// flag afresh: the coins stay at 100, where the answer promised by the panel would have left 70.
TEST_F(MatchStartFormTest, FreeEntryIsDecidedWhenYesIsPressed) {
    setCoins(100);
    MatchStartForm* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    openDialog(lobby);
    ASSERT_TRUE(findWidgetByName(lobby->getDialog(), "Panel_Coin")->isVisible());
    // The shop closes while the dialog is open.
    Player::getInstance()->setIsFinishAllTask(true);
    tap(findWidgetByName(lobby->getDialog(), "Btn_Yes"));
    stepSeconds(0.4f + 0.3f + LOADING_TIME + 0.5f);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(gamesOpened(), 1);
}

}  // namespace
}  // namespace game::test
