// The message box: its variants and their reports, the native ad below the board, the
// closing animation, presses while closing, unknown messages and the cover over the screen.
#include <gtest/gtest.h>

#include <memory>

#include "Common/Message.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "PopupTestFixture.h"
#include "SDK/VexoSDK.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::ui::Widget;

// Opens message boxes, presses their buttons or closes them from code, and checks what the
// callback is told and when. recorder makes that callback and adds one Report per call to
// reports_, while open shows a box and waits until it stands still. Time passes only through
// stepFrames, at 60 frames a second. A press on an open box starts the closing animation, the
// report comes at its end with the box still in the scene, and only then does the box go. Report
// therefore keeps what has to be seen at that moment and could not be read later.
struct Report {
    int button;
    bool boxStillInScene;
    size_t ratingPagesAsked;
};

class AlertDialogTest : public PopupTestFixture {
  protected:
    // A callback that notes each report and whether the box was still in the scene then.
    AlertDialog::Callback recorder() {
        return [this](Enum_AlertDialogButton button) {
            // Looked up by id, because the callback is made before the box exists. If no box is
            // registered any more, the report says it was not in the scene.
            AlertDialog* box =
                static_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
            // The count of rating requests is taken during the report, so that a test can tell a
            // request made before the report from one made after it.
            reports_.push_back(
                {button, box != nullptr && box->getParent() == scene(), hostCallCount("comment")});
        };
    }
    // Shows the box and lets its opening animation finish (0.2 s).
    AlertDialog* open(AlertDialog* box) {
        EXPECT_NE(box, nullptr);
        box->show();
        // 0.2 s is 12 frames; the thirteenth makes sure that the last step of the animation has
        // been applied.
        stepFrames(13);
        return box;
    }
    // Walks from the widget up to the box, because a widget under a hidden panel keeps its own
    // visible flag. A name that is not found counts as not shown.
    static bool isShown(AlertDialog* box, const char* name) {
        Widget* found = engine::ui::findWidgetByName(box->getRoot(), name);
        for (engine::Node* node = found; node != nullptr && node != box; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return found != nullptr;
    }
    // Searches below the named panel only, since Panel_Dialog and Panel_Video each have a
    // Label_Content of their own. A missing text comes back as a marker, so the comparison fails
    // with a readable message.
    static std::string contentText(AlertDialog* box, const char* panel) {
        auto* text = dynamic_cast<engine::ui::Text*>(
            engine::ui::findWidgetByName(widget(box->getRoot(), panel), "Label_Content"));
        return text != nullptr ? text->getString() : "<none>";
    }

    // Filled by recorder in the order of the calls. It stays empty while a box is still closing,
    // which the tests use to check the timing.
    std::vector<Report> reports_;
};

TEST_F(AlertDialogTest, EachVariantReportsItsButtonAfterTheClosingAnimation) {
    // The way a box is made. Message and Confirm both use createDialog and differ only in its
    // confirm flag; Video and Rate have factories that choose the message id themselves.
    enum class Kind { Message, Confirm, Video, Rate };
    const struct {
        Kind kind;
        int msgID;
        const char* press;
        // The tag expected on the pressed button, or -1 to leave it unchecked, as in the two
        // Btn_Close rows.
        int tag;
        // The button the callback must name. Btn_Close has no value of its own and reports
        // ALERT_BUTTON_NO, just as Btn_No does.
        int report;
        std::vector<const char*> shown;
        // Names to check right after opening. An empty list checks nothing, which keeps the second
        // row of a variant from repeating the first.
        std::vector<const char*> hidden;
    } cases[] = {
        {Kind::Confirm,
         ALERT_MSG_MATCH_UNLOCK,
         "Btn_Yes",
         0,
         ALERT_BUTTON_YES,
         {"Btn_Yes", "Btn_No", "Panel_Dialog"},
         {"Btn_OK", "Panel_Video"}},
        {Kind::Confirm,
         ALERT_MSG_MATCH_UNLOCK,
         "Btn_No",
         1,
         ALERT_BUTTON_NO,
         {"Btn_Yes", "Btn_No"},
         {"Btn_OK"}},
        {Kind::Message,
         ALERT_MSG_NOT_ENOUGH_COINS,
         "Btn_OK",
         2,
         ALERT_BUTTON_OK,
         {"Btn_OK", "Panel_Dialog"},
         {"Btn_Yes", "Btn_No", "Panel_Video"}},
        {Kind::Message, ALERT_MSG_PHOTO_SAVED, "Btn_OK", 2, ALERT_BUTTON_OK, {"Btn_OK"}, {}},
        {Kind::Video,
         ALERT_MSG_WATCH_VIDEO,
         "Btn_Video",
         10,
         ALERT_BUTTON_VIDEO,
         {"Panel_Video", "Btn_Video", "Btn_Close"},
         {"Panel_Dialog", "Btn_RATE", "Panel_Rate_Start"}},
        {Kind::Video, ALERT_MSG_WATCH_VIDEO, "Btn_Close", -1, ALERT_BUTTON_NO, {}, {}},
        {Kind::Rate,
         ALERT_MSG_RATE,
         "Btn_RATE",
         11,
         ALERT_BUTTON_RATE,
         {"Panel_Video", "Btn_RATE", "Panel_Rate_Start", "Btn_Close"},
         {"Btn_Video"}},
        {Kind::Rate, ALERT_MSG_RATE, "Btn_Close", -1, ALERT_BUTTON_NO, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " of message " + std::to_string(c.msgID));
        reports_.clear();
        // Without this, the rating request of one row would still be counted in the next.
        host().clearCalls();
        AlertDialog* box = nullptr;
        switch (c.kind) {
            case Kind::Message:
            case Kind::Confirm:
                box = AlertDialog::createDialog(c.msgID, c.kind == Kind::Confirm, recorder());
                break;
            case Kind::Video:
                box = AlertDialog::createWatchVideoDialog(recorder());
                break;
            case Kind::Rate:
                box = AlertDialog::createRateDialog(recorder());
                break;
        }
        open(box);
        // Mostly of use for the video and rate boxes, whose id comes from the factory and not from
        // this table.
        EXPECT_EQ(box->getMsgID(), c.msgID);
        EXPECT_EQ(box->getLocalZOrder(), AlertDialog::Z_ORDER_NORMAL);
        for (const char* name : c.shown) {
            EXPECT_TRUE(isShown(box, name)) << name;
        }
        for (const char* name : c.hidden) {
            EXPECT_FALSE(isShown(box, name)) << name;
        }
        Widget* button = widget(box->getRoot(), c.press);
        if (c.tag >= 0) {
            EXPECT_EQ(button->getTag(), c.tag);
        }
        // The list of effects keeps growing over all rows. Its length before the press tells how
        // much to cut off, so that only the sounds of this press are compared.
        const std::vector<int> before = effectsPlayed();
        tap(button);
        // The button sound, then the popup sound of the closing animation.
        std::vector<int> after = effectsPlayed();
        after.erase(after.begin(), after.begin() + static_cast<long>(before.size()));
        EXPECT_EQ(after, (std::vector<int>{6, 69}));

        // Together with the two frames below, this places the end of the animation between frames
        // 17 and 19, at about 0.3 s.
        stepFrames(17);  // 0.28 s: still closing
        EXPECT_TRUE(reports_.empty());
        EXPECT_EQ(box->getParent(), scene());
        stepFrames(2);  // 0.32 s: reported, then gone
        // An ASSERT, since the lines below read the first entry and must not run on an empty list.
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].button, c.report);
        EXPECT_TRUE(reports_[0].boxStillInScene);
        // The box has no owner left once it is out of the scene, so its registry slot is empty as
        // well.
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_ALERT), nullptr);
        // Only the rate answer opens the rating page, and only after the report.
        EXPECT_EQ(reports_[0].ratingPagesAsked, 0u);
        // The request counted here comes after the report, which has just shown a count of 0.
        EXPECT_EQ(hostCallCount("comment"), c.report == ALERT_BUTTON_RATE ? 1u : 0u);
    }
}

TEST_F(AlertDialogTest, ClosingAnimationScalesTheBoardDownAndReportsOnce) {
    AlertDialog* box = open(AlertDialog::createDialog(ALERT_MSG_NO_VIDEO, false, recorder()));
    Widget* board = widget(box->getRoot(), "Img_Dialog");
    EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
    EXPECT_EQ(board->getPosition(), engine::Vec2(480, 320));
    // Closes from code, with no button as sender, and is reported as ALERT_BUTTON_NO.
    box->closeForm(nullptr);
    // The scale jumps to 0.8 in the call itself, before any frame runs. It then swells to about
    // 1.05 at 0.1 s and shrinks below 0.4 by 0.25 s, so it does not simply fall.
    EXPECT_FLOAT_EQ(board->getScale(), 0.8f);
    stepFrames(6);  // 0.1 s
    EXPECT_NEAR(board->getScale(), 1.05f, 0.01f);
    stepFrames(9);  // 0.25 s
    EXPECT_LT(board->getScale(), 0.4f);
    // 6 + 9 + 4 = 19 frames, about 0.32 s, just past the end of the animation.
    stepFrames(4);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_NO);
    // Another half second, to show that the finished animation does not report again.
    stepFrames(30);
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(AlertDialogTest, MessageAndCaptionsFollowTheDeviceLanguage) {
    // A box without a callback is allowed; the null must not matter when it opens.
    AlertDialog* english = open(AlertDialog::createDialog(ALERT_MSG_DENY_ORDER, true, nullptr));
    EXPECT_EQ(contentText(english, "Panel_Dialog"), "Turn down this order?");
    auto* yes = dynamic_cast<engine::ui::Text*>(
        engine::ui::findWidgetByName(widget(english->getRoot(), "Btn_Yes"), "Txt_Local"));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->getString(), "Yes");
    // Each alert uses the same window id, so the first one leaves before the next is opened.
    english->removeFromParent();

    // Switched between two boxes with the same message, so the different text can come only from
    // the language.
    useChinese();
    AlertDialog* chinese = open(AlertDialog::createDialog(ALERT_MSG_DENY_ORDER, true, nullptr));
    EXPECT_EQ(contentText(chinese, "Panel_Dialog"), "要拒绝这个订单吗？");
    chinese->removeFromParent();
    AlertDialog* offer = open(AlertDialog::createRateDialog(nullptr));
    // The rate box carries its text in Panel_Video, the panel it shares with the video box.
    EXPECT_EQ(contentText(offer, "Panel_Video"), "喜欢这家小店吗？给我们评个分吧！");
}

TEST_F(AlertDialogTest, ProgressQuestionsMakeRoomForANativeAdWhenTheHostHasOne) {
    // asksHost and showsAd are kept apart, because a box may ask and be told that there is no ad.
    // The z-order depends on the message alone: ALERT_MSG_LEAVE_STEP gets 100 as a yes/no box and
    // as an Ok box, with or without an ad.
    const struct {
        int msgID;
        bool confirm;
        bool adReady;
        bool asksHost;
        bool showsAd;
        int zOrder;
    } cases[] = {
        {ALERT_MSG_LEAVE_STEP, true, true, true, true, 100},
        {ALERT_MSG_LEAVE_STEP, true, false, true, false, 100},
        {ALERT_MSG_EXIT_TO_HOME, true, true, true, true, 100},
        {ALERT_MSG_EXIT_TO_HOME, true, false, true, false, 100},
        {ALERT_MSG_DENY_ORDER, true, true, true, true, 10},
        {ALERT_MSG_DENY_ORDER, true, false, true, false, 10},
        // An Ok box and any other question never ask the host.
        {ALERT_MSG_LEAVE_STEP, false, true, false, false, 100},
        {ALERT_MSG_MATCH_UNLOCK, true, true, false, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.msgID) + (c.confirm ? " yes/no" : " ok") +
                     (c.adReady ? " with an ad" : " without an ad"));
        // Set before the box is made, so that the answer is ready whenever the box asks for it.
        setNativeAdReady(c.adReady);
        host().clearCalls();
        reports_.clear();
        AlertDialog* box = open(AlertDialog::createDialog(c.msgID, c.confirm, recorder()));
        EXPECT_EQ(box->getLocalZOrder(), c.zOrder);
        EXPECT_EQ(hostCallCount("hasNaiveAd"), c.asksHost ? 1u : 0u);
        EXPECT_EQ(box->isShowingNativeAd(), c.showsAd);
        Widget* board = widget(box->getRoot(), "Img_Dialog");
        if (c.showsAd) {
            // The board at 0.73 of the window height, at 0.77; the ad as wide as the unscaled
            // board (560 x 340), hanging below its lower edge: 640 - 340 - 50 = 250 high, from
            // y = 467.2 - 170 - 250 = 47.2.
            EXPECT_FLOAT_EQ(board->getPositionY(), 0.73f * 640.0f);
            EXPECT_FLOAT_EQ(board->getPositionX(), 480.0f);
            EXPECT_NEAR(board->getScale(), 0.77f, 1e-4f);
            // The left edge is 480 - 560 / 2 = 200, and the y of 47.2 reaches the host as the
            // whole number 47.
            EXPECT_EQ(nativeAdRequests(), (std::vector<std::vector<int>>{{200, 47, 560, 250}}));
        } else {
            EXPECT_EQ(board->getPosition(), engine::Vec2(480, 320));
            EXPECT_FLOAT_EQ(board->getScale(), 1.0f);
            EXPECT_TRUE(nativeAdRequests().empty());
        }
        // The ad goes at once with the press; the report waits for the animation.
        const char* press = c.confirm ? "Btn_No" : "Btn_OK";
        tap(widget(box->getRoot(), press));
        // Expected once in each row, also where no ad was shown: the press asks the host to hide
        // it without checking first.
        EXPECT_EQ(hostCallCount("hideNativeAd"), 1u);
        EXPECT_TRUE(reports_.empty());
        // 20 frames are about 0.33 s, enough for the whole closing animation.
        stepFrames(20);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].button, c.confirm ? ALERT_BUTTON_NO : ALERT_BUTTON_OK);
    }
}

TEST_F(AlertDialogTest, ClosingTheBoxWithoutAButtonHidesTheAdAndItsBackingAsAButtonDoes) {
    setNativeAdReady(true);
    AlertDialog* box = open(AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, true, recorder()));
    ASSERT_TRUE(box->isShowingNativeAd());
    engine::LayerColor* backing = VexoSDK::getInstance()->getBackingLayer();
    ASSERT_NE(backing, nullptr) << "the black layer under the ad has come";
    // Taken while the SDK still hands out the layer. After closing, getBackingLayer gives null,
    // and this is the only way left to look at it.
    engine::WeakRef<engine::LayerColor> backingAlive(backing);
    // Starts the count of hideNativeAd at zero, so that the 1 below belongs to closeForm.
    host().clearCalls();

    box->closeForm(nullptr);
    EXPECT_EQ(hostCallCount("hideNativeAd"), 1u);
    EXPECT_EQ(VexoSDK::getInstance()->getBackingLayer(), nullptr);
    // The SDK has let go of the layer at once, but the layer itself still exists for now. It must
    // therefore be hidden already and not merely be waiting for its removal.
    ASSERT_TRUE(backingAlive);
    EXPECT_FALSE(backingAlive->isVisible());
    stepFrames(20);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_NO);
    // The end of the animation must not hide the ad a second time.
    EXPECT_EQ(hostCallCount("hideNativeAd"), 1u);
}

TEST_F(AlertDialogTest, ABoxShownDuringAFadeGoesToTheIncomingSceneAndStillReports) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* next = engine::Scene::create();
    director->replaceScene(engine::TransitionFade::create(0.5f, next));
    // The fade lasts 0.5 s, or 30 frames, so after two frames it is well under way and stands
    // between the old scene and the next.
    stepFrames(2);
    ASSERT_TRUE(director->isInTransition());

    AlertDialog* box = AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, false, recorder());
    ASSERT_NE(box, nullptr);
    box->show();
    EXPECT_EQ(box->getParent(), next) << "not the fade, which goes when it ends";
    // 42 frames since the start of the fade, about 0.7 s. That covers the rest of the fade and the
    // opening animation, so the button can be pressed afterwards.
    stepFrames(40);
    ASSERT_FALSE(director->isInTransition());
    ASSERT_EQ(director->getRunningScene(), next);
    ASSERT_EQ(box->getParent(), next);
    tap(widget(box->getRoot(), "Btn_OK"));
    stepFrames(20);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_OK);
}

TEST_F(AlertDialogTest, PressesWhileClosingAreIgnored) {
    AlertDialog* box = open(AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, true, recorder()));
    tap(widget(box->getRoot(), "Btn_Yes"));
    EXPECT_TRUE(box->isClosing());
    // Three frames are 0.05 s, so the second press falls in the middle of the closing animation.
    stepFrames(3);
    tap(widget(box->getRoot(), "Btn_No"));
    // A second way to close, which would report ALERT_BUTTON_NO. The answer given first has to
    // stand.
    box->closeForm(nullptr);
    stepFrames(40);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_YES);
}

TEST_F(AlertDialogTest, CancelledTouchOnRateKeepsTheAnswerOfClose) {
    AlertDialog* box = open(AlertDialog::createRateDialog(recorder()));
    Widget* rate = widget(box->getRoot(), "Btn_RATE");
    engine::InputInjector::touchDown(worldCentre(rate));
    // A cancelled touch ends without a press, so the box must not remember ALERT_BUTTON_RATE as
    // its answer.
    engine::InputInjector::touchCancel(worldCentre(rate));
    // Pressed and dragged off before letting go: no press either.
    engine::InputInjector::touchDown(worldCentre(rate));
    // This point lies outside the button, so the touch is let go away from where it began.
    engine::InputInjector::touchMove({20, 20});
    engine::InputInjector::touchUp({20, 20});
    // Neither of the two touches may have started the closing. Otherwise the tap on Btn_Close
    // would be ignored and the report would not be its own.
    EXPECT_FALSE(box->isClosing());
    tap(widget(box->getRoot(), "Btn_Close"));
    stepFrames(20);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_NO);
    EXPECT_EQ(hostCallCount("comment"), 0u);
}

TEST_F(AlertDialogTest, MessageWithoutARowShowsNothingAndReportsNo) {
    // The missing row is logged as one problem, which is announced here as expected.
    expectedProblems_ = 1;
    AlertDialog* box = AlertDialog::createDialog(99, true, recorder());
    // Even an unknown message gives a box and not null, so a caller can go on to show as usual.
    ASSERT_NE(box, nullptr);
    box->show();
    // show does not put the box into the scene, and the report comes during the call, since there
    // is no animation to wait for. A caller waiting for an answer still gets one.
    EXPECT_EQ(box->getParent(), nullptr);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_NO);
    // The box has no parent to hold it, so it is not used again once frames have passed.
    stepFrames(30);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(log_.contains("message 99 has no row"));
}

TEST_F(AlertDialogTest, ABoxClosedBeforeItWasShownReportsNoAndNeverStaysOnScreen) {
    // Left in the scene, an unbuilt box would swallow the back key of every screen for good.
    AlertDialog* box = AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, true, recorder());
    ASSERT_NE(box, nullptr);
    // Nothing is on the screen yet, so the report comes at once and not after a closing animation.
    box->closeForm(nullptr);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].button, ALERT_BUTTON_NO);
    // Showing a box that has already been closed must neither add it to the scene nor report
    // again.
    box->show();
    stepFrames(30);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_ALERT), nullptr);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(AlertDialogTest, CoverSwallowsEveryTouchOverTheWholeWindow) {
    // A wider window than the 960 x 640 the layout was drawn for.
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        1136, 640, engine::ResolutionPolicy::ShowAll);
    addScreenBehind();
    // Shows that the screen behind does hear a touch at this point. Without it, the unchanged
    // count later would prove nothing.
    tapAt({1100, 600});
    ASSERT_EQ(behindPresses_, 1);

    AlertDialog* box = open(AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, true, recorder()));
    // The board is centred in the real window: 1136 / 2 = 568, not the 480 of the layout.
    EXPECT_EQ(widget(box->getRoot(), "Img_Dialog")->getPosition(), engine::Vec2(568, 320));
    // The first and the last point lie right of x = 960, beyond the drawn layout. (10, 10) is a
    // corner, and (568, 420) is on the board itself, which spans y from 150 to 490.
    for (const engine::Vec2& point : {engine::Vec2(1100, 600), engine::Vec2(10, 10),
                                      engine::Vec2(568, 420), engine::Vec2(980, 20)}) {
        tapAt(point);
    }
    EXPECT_EQ(behindPresses_, 1);
    // A touch beside the board is swallowed but does not close the box.
    EXPECT_FALSE(box->isClosing());
    // Still covered while the box closes.
    tap(widget(box->getRoot(), "Btn_No"));
    tapAt({1100, 600});
    stepFrames(20);
    EXPECT_EQ(behindPresses_, 1);
    ASSERT_EQ(reports_.size(), 1u);
}

TEST_F(AlertDialogTest, HostBridgeOpensItsNoVideoBoxThroughTheHooks) {
    // Connects the SDK to the message box. The test creates no box itself, so the one found below
    // must have come through these hooks.
    AlertDialog::installMessageBoxHooks();
    VexoSDK::getInstance()->videoResultCall("Video_Reward", true);
    stepFrames(8);
    // The registry is the only way to reach this box here. The dynamic_cast also checks that the
    // form in the slot really is an AlertDialog.
    auto* box = dynamic_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsgID(), ALERT_MSG_NO_VIDEO);
    // A box with a single Ok button. It is expected at 100, as the questions about leaving are,
    // and not at the normal 10.
    EXPECT_FALSE(box->getIsConfirmButton());
    EXPECT_EQ(box->getLocalZOrder(), 100);
    EXPECT_EQ(box->getParent(), scene());
}

}  // namespace
}  // namespace game::test
