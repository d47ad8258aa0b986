// The cash register shown through the game scene with the game's own content: a tailoring and a
// delivery job paid through the whole register, pieces that miss their box, two pieces landing
// together, the bag before and after the receipt, and the back key in every state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Entity/ItemList.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Common/WelldoneForm.h"
#include "GUI/Form/CheckOutForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/input/InputInjector.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/TextAtlas.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::Vec2;
using engine::ui::Widget;

// Plays the cash register as a player would, with drags and taps, and checks the state, the coins
// and the posted notifications after each stage. A job is first put into Player, then the register
// is shown, the money grows in, the pieces are sorted into boxes, the drawer shuts, the receipt is
// handed over, and the coins arrive about a second later. The helpers cover one stage each and
// wait out its animations, so they have to be called in that order. The balance starts at 100
// rather than 0, so a credit shows as an addition to existing savings.
constexpr int START_COINS = 100;

class CheckOutFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        standInAroundWorkScreen();
        // A fixed seed makes the draws from std::rand repeat from run to run.
        std::srand(7);
        SaveManage::getInstance()->setIntSave(SAVE_ID_INT_COIN, START_COINS);
        // Recording starts before a form is shown, so posts made while it opens are caught too.
        finishJobs_ = recordPosts(NOTIFY_FINISH_JOB);
        refreshes_ = recordPosts(NOTIFY_REFRESH);
        goBack_ = recordPosts(NOTIFY_GO_BACK_MENU);
    }

    void TearDown() override {
        // Player was given the raw pointer held by customer_, so it is reset before that reference
        // is dropped.
        Player::getInstance()->reset();
        customer_ = nullptr;
        GameSceneTestFixture::TearDown();
    }

    // The job the gift box or the delivery game leaves behind, then window 33 as they show it.
    CheckOutForm* showRegister(int gameMode) {
        Player* player = Player::getInstance();
        // The same order as in TearDown: on a second call the assignment to customer_ releases the
        // previous role, so Player is reset first.
        player->reset();
        customer_ = RoleArmature::create(
            ItemList::getInstance()->getRoleByID(gameMode == GAME_MODE_EXPRESS ? 4 : 0));
        player->setCurrentRole(customer_.get());
        // The job is filled in before the scene runs and the window opens; tests read the pay from
        // Player only after that.
        player->setGameMode(gameMode);
        player->setCustomClothID(1);
        player->setClothID(1);
        player->setCustomMaterialID(1);
        player->setMaterialID(1);
        scene_ = runGameScene();
        return showWorkScreen<CheckOutForm>(scene_, WINDOW_ID_CHECK_OUT);
    }

    // Past the money's layout and its grow-in.
    void waitForMoney() { stepSeconds(2.6f); }

    // Sends a whole drag without stepping a frame, by way of the halfway point: from (100, 100) to
    // (300, 200) it passes (200, 150). Whatever the release starts is seen only once the caller
    // steps time.
    static void drag(const Vec2& from, const Vec2& to) {
        InputInjector::touchDown(from);
        InputInjector::touchMove(from + (to - from) * 0.5f);
        InputInjector::touchMove(to);
        InputInjector::touchUp(to);
    }

    // A piece's tag is its kind, 0 to 3, and also the index of the box it belongs in.
    static Widget* boxOf(CheckOutForm* form, Widget* piece) {
        return form->getMoneyBoxes()[static_cast<size_t>(piece->getTag())];
    }

    void sortPiece(CheckOutForm* form, Widget* piece) {
        drag(GTools::toWorldPoint(piece), worldCentre(boxOf(form, piece)));
    }

    // Needs the sorting state with the pieces still at home. Each piece gets 0.6 s to land before
    // the next is picked up, so landings do not overlap here; the test with two pieces dropped
    // together covers that case.
    void sortAll(CheckOutForm* form) {
        for (Widget* piece : form->getMoneyPieces()) {
            sortPiece(form, piece);
            stepSeconds(0.6f);
        }
        stepSeconds(1.6f);  // the drawer shuts and the receipt prints
    }

    // The ticket has to be on offer already, so this follows sortAll. Calling it again after
    // payment is how a test checks that a second receipt pays nothing.
    void handReceipt(CheckOutForm* form) {
        drag(GTools::toWorldPoint(form->getTicket()), worldCentre(form->getHeroBlock()));
    }

    static int coins() { return SaveManage::getInstance()->getIntSave(SAVE_ID_INT_COIN, 0); }

    // Keeps the role alive while Player and the form use it.
    engine::RefPtr<RoleArmature> customer_;
    GameScene* scene_ = nullptr;
    std::shared_ptr<std::vector<std::string>> finishJobs_;
    std::shared_ptr<std::vector<std::string>> refreshes_;
    std::shared_ptr<std::vector<std::string>> goBack_;
};

TEST_F(CheckOutFormTest, ATailoringAndADeliveryJobArePaidOnceThroughTheWholeRegister) {
    for (int mode : {GAME_MODE_TAILOR, GAME_MODE_EXPRESS}) {
        SCOPED_TRACE(mode);
        // The recordings and the balance carry over from the first mode, so they are put back
        // before the second; otherwise the counts of 1 below would read 2.
        finishJobs_->clear();
        refreshes_->clear();
        SaveManage::getInstance()->setIntSave(SAVE_ID_INT_COIN, START_COINS);
        CheckOutForm* form = showRegister(mode);
        ASSERT_NE(form, nullptr);
        const int pay = Player::getInstance()->getBonusCoin();
        EXPECT_GT(pay, 0);
        if (mode == GAME_MODE_EXPRESS) {
            EXPECT_EQ(Player::getInstance()->getRateStar(), 6);
            EXPECT_GE(pay, 30);
            EXPECT_LT(pay, 70);
        }
        ASSERT_NE(form->getPriceText(), nullptr);
        EXPECT_EQ(form->getPriceText()->getString(), std::to_string(pay));
        ASSERT_NE(form->getCashRegister(), nullptr);
        ASSERT_NE(form->getCustomer(), nullptr);
        EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_INIT);

        waitForMoney();
        EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_SORTING);
        ASSERT_EQ(form->getMoneyPieces().size(), 8u);
        // Bills first, then coins; the first two of each are fixed, the rest drawn.
        std::vector<int> perBox(4, 0);
        for (size_t i = 0; i < 8; ++i) {
            const int tag = form->getMoneyPieces()[i]->getTag();
            // Integer division groups the kinds: tags 0 and 1 give 0 for bills, tags 2 and 3 give
            // 1 for coins.
            EXPECT_EQ(tag / 2, i < 4 ? 0 : 1) << i;
            ++perBox[static_cast<size_t>(tag)];
        }
        EXPECT_EQ(form->getMoneyPieces()[0]->getTag(), 0);
        EXPECT_EQ(form->getMoneyPieces()[1]->getTag(), 1);
        EXPECT_EQ(form->getMoneyPieces()[4]->getTag(), 2);
        EXPECT_EQ(form->getMoneyPieces()[5]->getTag(), 3);
        // Of the four bills, one of each kind is fixed and two are drawn. If both draws give kind
        // 0, box 0 gets 3 and box 1 gets 1, which are the two limits; the coins work the same way.
        for (int count : perBox) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 3);
        }

        sortAll(form);
        EXPECT_EQ(form->getDrawerCloseCount(), 1);
        EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_RECEIPT);
        EXPECT_TRUE(form->getTicket()->isVisible());
        EXPECT_EQ(form->getCashRegister()->getCurrentAnimationName(), CheckOutForm::ANI_IDLE);
        // Each box must show as many slots as pieces of its kind were dealt. The loop has no
        // index, so the box is matched by pointer to find its count.
        for (Widget* box : form->getMoneyBoxes()) {
            int shown = 0;
            for (engine::Node* slot : box->getChildren()) {
                shown += slot->isVisible() ? 1 : 0;
            }
            EXPECT_EQ(shown, perBox[static_cast<size_t>(box == form->getMoneyBoxes()[0]   ? 0
                                                        : box == form->getMoneyBoxes()[1] ? 1
                                                        : box == form->getMoneyBoxes()[2] ? 2
                                                                                          : 3)]);
        }

        handReceipt(form);
        EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_PAID);
        EXPECT_FALSE(form->getTicket()->isVisible());
        EXPECT_EQ(coins(), START_COINS) << "credited a second later";
        stepSeconds(1.1f);
        EXPECT_EQ(coins(), START_COINS + pay);
        EXPECT_EQ(refreshes_->size(), 1u);
        ASSERT_TRUE(form->getNextButton()->isVisible());

        // The receipt does not come back, and dragging it again pays nothing more.
        handReceipt(form);
        stepSeconds(1.1f);
        EXPECT_EQ(form->getCreditCount(), 1);

        const Vec2 next = GTools::toWorldPoint(form->getNextButton());
        InputInjector::touchDown(next);
        InputInjector::touchUp(next);
        stepSeconds(0.6f);
        WelldoneForm* praise = shownPraise();
        ASSERT_NE(praise, nullptr);
        EXPECT_EQ(praise->getAniType(), WELLDONE_ANI_CHECKOUT);
        // The job is not finished while the praise popup is up; closing it posts the notification
        // and returns to the hall.
        EXPECT_TRUE(finishJobs_->empty());
        closePraise(praise);
        EXPECT_EQ(scene_->getCurrentForm(), WINDOW_ID_HALL);
        EXPECT_EQ(finishJobs_->size(), 1u);
        EXPECT_EQ(coins(), START_COINS + pay) << "paid exactly once";
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_CHECK_OUT), nullptr);
    }
}

TEST_F(CheckOutFormTest, APieceReleasedOutsideItsBoxGoesHomeAndStillTakesTouches) {
    CheckOutForm* form = showRegister(GAME_MODE_TAILOR);
    ASSERT_NE(form, nullptr);
    waitForMoney();
    Widget* bill = form->getMoneyPieces()[1];  // kind 1
    const Vec2 home = bill->getPosition();
    // The first target is a point meant to miss the boxes, the second is box 0, which is wrong for
    // a piece of kind 1. Both must send the bill home, and the second round also shows that it can
    // be dragged again after a miss.
    for (Vec2 target : {Vec2(480, 600), worldCentre(form->getMoneyBoxes()[0])}) {
        drag(GTools::toWorldPoint(bill), target);
        stepSeconds(0.3f);
        EXPECT_TRUE(bill->isTouchEnabled());
        EXPECT_TRUE(bill->isVisible());
        EXPECT_NEAR(bill->getPosition().x, home.x, 0.5f);
        EXPECT_NEAR(bill->getPosition().y, home.y, 0.5f);
    }
    EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_SORTING);
}

TEST_F(CheckOutFormTest, TwoPiecesDroppedTogetherTakeTwoSlotsAndTheDrawerClosesOnce) {
    CheckOutForm* form = showRegister(GAME_MODE_TAILOR);
    ASSERT_NE(form, nullptr);
    waitForMoney();
    const auto& pieces = form->getMoneyPieces();
    // The third coin always shares its kind with the first or the second.
    Widget* last = pieces[6];
    // Pieces 4 and 5 are coins of kinds 2 and 3, so piece 6 matches one of them: if its tag is 3,
    // the twin is piece 5. Both then head for the same box.
    Widget* twin = pieces[last->getTag() == pieces[4]->getTag() ? 4 : 5];
    for (Widget* piece : pieces) {
        if (piece != last && piece != twin) {
            sortPiece(form, piece);
            stepSeconds(0.6f);
        }
    }
    EXPECT_EQ(form->getDrawerCloseCount(), 0);
    sortPiece(form, twin);
    // Three frames are 0.05 s, far less than the 0.6 s given to other pieces, so the second drop
    // follows before the first has had its usual time to land.
    stepFrames(3);
    sortPiece(form, last);
    stepSeconds(0.6f);
    Widget* box = boxOf(form, last);
    int shown = 0;
    for (engine::Node* slot : box->getChildren()) {
        shown += slot->isVisible() ? 1 : 0;
    }
    // The kind may have two or three pieces, as piece 7 can share it too, so the expected number
    // is counted. Two pieces taking the same slot would leave one slot fewer visible.
    int ofKind = 0;
    for (Widget* piece : pieces) {
        ofKind += piece->getTag() == last->getTag() ? 1 : 0;
    }
    EXPECT_EQ(shown, ofKind) << "each piece its own slot";
    stepSeconds(1.6f);
    EXPECT_EQ(form->getDrawerCloseCount(), 1);
    EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_RECEIPT);
}

TEST_F(CheckOutFormTest, TheBagPaysOnlyInPlaceOfTheOfferedReceipt) {
    CheckOutForm* form = showRegister(GAME_MODE_TAILOR);
    ASSERT_NE(form, nullptr);
    const int pay = Player::getInstance()->getBonusCoin();
    waitForMoney();
    Widget* bag = form->getBag();
    // Taken once at the start and used for both bag drags.
    const Vec2 customer = GTools::toWorldPoint(form->getCustomer());
    // Before the drawer has closed the bag goes home and pays nothing.
    drag(GTools::toWorldPoint(bag), customer);
    stepSeconds(1.2f);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_SORTING);
    EXPECT_EQ(coins(), START_COINS);

    sortAll(form);
    handReceipt(form);
    stepSeconds(1.1f);
    EXPECT_EQ(coins(), START_COINS + pay);
    // After the receipt the bag is still there but pays nothing more.
    drag(GTools::toWorldPoint(bag), customer);
    stepSeconds(1.2f);
    EXPECT_EQ(coins(), START_COINS + pay);
    EXPECT_EQ(form->getCreditCount(), 1);
}

TEST_F(CheckOutFormTest, TheBackKeyLeavesUntilTheOrderIsPaidAndDoesNothingAfter) {
    CheckOutForm* form = showRegister(GAME_MODE_TAILOR);
    ASSERT_NE(form, nullptr);
    // Clears the record first, so the result counts the posts of this key press alone. No frame is
    // stepped, so the post has to come during the key release itself.
    auto backKey = [&] {
        goBack_->clear();
        InputInjector::keyRelease(engine::KeyCode::Back);
        return goBack_->size();
    };
    EXPECT_EQ(backKey(), 1u) << "state 0";
    waitForMoney();
    EXPECT_EQ(backKey(), 1u) << "state 1";
    sortAll(form);
    // Stops the test if the receipt is not on offer, since the next check would then be testing
    // another state.
    ASSERT_EQ(form->getCheckoutState(), CheckOutForm::CHECKOUT_STATE_RECEIPT);
    EXPECT_EQ(backKey(), 1u) << "state 2";
    handReceipt(form);
    // Leaving is already blocked in the second between handing over the receipt and the credit,
    // when the coins have not yet been added.
    EXPECT_EQ(backKey(), 0u) << "paid, before the credit";
    EXPECT_TRUE(form->getIsFinishOperation());
    stepSeconds(1.1f);
    EXPECT_EQ(backKey(), 0u) << "credited";
    const Vec2 next = GTools::toWorldPoint(form->getNextButton());
    InputInjector::touchDown(next);
    InputInjector::touchUp(next);
    stepSeconds(0.6f);
    EXPECT_EQ(backKey(), 0u) << "under the praise popup";
    EXPECT_TRUE(finishJobs_->empty());
}

}  // namespace
}  // namespace game::test
