// The form's video offer and arcade launch with the game's own content: a rewarded video
// watched, failed, refused and unavailable, and an arcade visit that pays 50 coins for a win
// with its delays counted from the return to the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/BuySuccessForm.h"
#include "GameSceneTestFixture.h"
#include "MiniGame/MiniGTools.h"
#include "SDK/VexoNative.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Director.h"

namespace game::test {
namespace {

using engine::RefPtr;

// Drives the form through the real message boxes and the arcade scene, with the host's side played
// by the test: answerHost sets what the host replies, hostCallCount reads what it was asked, and
// watchVideoComplete reports a result back. SetUp registers the form's video listener and TearDown
// takes it off while form_ still holds the form.
class FormArcadeTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        // Sound is off, as no test here looks at it.
        SoundManage::getInstance()->setSoundOn(false);
        AlertDialog::installMessageBoxHooks();
        // The signatures are JNI ones: "()Z" takes nothing and returns a boolean, and the one
        // below takes a string and returns nothing.
        answerHost("hasNaiveAd", "()Z", engine::JavaValue(false));
        answerHost("playVideo", "(Ljava/lang/String;)V");
        form_ = TestForm::create(WINDOW_ID_HALL);
        form_->addVideoListener();
        scene()->addChild(form_.get());
        stepFrames(1);
    }
    void TearDown() override {
        // The listener goes first, while the form is alive, and the native state is reset after
        // the form is released.
        form_->removeVideoListener();
        form_ = nullptr;
        vexo::native::resetForTests();
        GameSceneTestFixture::TearDown();
    }

    // Null when no message box is open, and also when the form under that ID is of another type.
    static AlertDialog* openDialog() {
        return dynamic_cast<AlertDialog*>(UIManager::getInstance()->findForm(WINDOW_ID_ALERT));
    }
    // Presses a button of the open message box and waits for its closing animation.
    void answer(const char* button) {
        AlertDialog* box = openDialog();
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
        // line.
        ASSERT_NE(box, nullptr);
        // Lets the opening animation finish, so the button's position is final when it is read.
        stepSeconds(0.25f);
        engine::Node* target = engine::ui::findWidgetByName(box->getRoot(), button);
        ASSERT_NE(target, nullptr) << button;
        const engine::Size& size = target->getContentSize();
        // Touches are given in world coordinates, so the button's local centre is converted first.
        const engine::Vec2 centre =
            target->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
        engine::InputInjector::touchDown(centre);
        engine::InputInjector::touchUp(centre);
        stepSeconds(0.5f);
    }

    // Holds the form as well as the scene does, so that TearDown can still use it.
    RefPtr<TestForm> form_;
};

TEST_F(FormArcadeTest, TheVideoOfferIsWatchedFailedRefusedOrUnavailable) {
    // The last row accepts the offer while no video is ready, so it ends with the same box as a
    // failed video, though the host was never asked to play.
    const struct {
        const char* name;
        bool videoReady;
        const char* press;
        int hostResult;  // -1: the host is never asked
        bool rewarded;
        bool noVideoBox;
    } cases[] = {
        {"watched", true, "Btn_Video", 0, true, false},
        {"failed", true, "Btn_Video", 1, false, true},
        {"refused", true, "Btn_Close", -1, false, false},
        {"unavailable", false, "Btn_Video", -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerHost("hasVideoAd", "()Z", engine::JavaValue(c.videoReady));
        form_->finishedVideos.clear();
        // Empties the call log, so that the count below belongs to this case alone.
        host().clearCalls();
        form_->playVideo("Video_Coins", nullptr);
        ASSERT_NE(openDialog(), nullptr);
        EXPECT_EQ(openDialog()->getMsgID(), ALERT_MSG_WATCH_VIDEO);
        answer(c.press);
        EXPECT_EQ(hostCallCount("playVideo"), c.hostResult >= 0 ? 1u : 0u);
        if (c.hostResult >= 0) {
            // Plays the host's part: 0 reports a video watched to its end and 1 a failed one. The
            // second that follows gives the form time to react.
            vexo::native::watchVideoComplete(c.hostResult, "Video_Coins");
            stepSeconds(1.0f);
        }
        EXPECT_EQ(form_->finishedVideos, c.rewarded ? std::vector<std::string>{"Video_Coins"}
                                                    : std::vector<std::string>{});
        AlertDialog* box = openDialog();
        EXPECT_EQ(box != nullptr && box->getMsgID() == ALERT_MSG_NO_VIDEO, c.noVideoBox);
        // Closes the box that says there is no video, because the next case has to start without
        // an open dialog.
        if (box != nullptr) {
            answer("Btn_OK");
        }
        EXPECT_EQ(openDialog(), nullptr);
    }
}

TEST_F(FormArcadeTest, AnArcadeWinPays50CoinsAndTheDelaysCountFromTheReturn) {
    // A win turns 20 coins into 20 + 50 = 70 and opens a popup; the other results leave 20.
    const struct {
        int result;
        int coinsAfter;
        bool popup;
    } cases[] = {
        {MINI_GAME_RESULT_WIN, 70, true},
        {MINI_GAME_RESULT_PLAYED, 20, false},
        {MINI_GAME_RESULT_NONE, 20, false},
    };
    SaveManage* save = SaveManage::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Each case starts from 20 again, whatever the one before has paid.
        save->setIntSave(SAVE_ID_INT_COIN, 20);
        int done = 0;
        form_->playMiniGame(false, [&done] { ++done; });
        // Reported before any frame has run, and the coins must be there right after it.
        MiniGTools::getInstance()->reportResult(c.result);
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), c.coinsAfter) << "paid at once";
        // Counts the frames until the form's scene runs again, with a limit of 30 so that a scene
        // that never returns fails the test and does not hang it.
        int away = 0;
        do {
            stepFrames(1);
            ++away;
        } while (engine::Director::getInstance()->getRunningScene() != scene() && away < 30);
        ASSERT_GT(away, 1) << "the arcade ran";
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene());
        // The times add up from the return: 0.05 s is before the callback and 0.15 s after it,
        // then 0.85 s is before the popup and 1.15 s after it.
        stepSeconds(0.05f);
        EXPECT_EQ(done, 0) << "done waits 0.1 s after the return";
        stepSeconds(0.1f);
        EXPECT_EQ(done, 1);
        // Counts the success popups among the form's children, so a second one would be noticed as
        // well.
        auto popups = [this] {
            int count = 0;
            for (engine::Node* child : form_->getChildren()) {
                count += dynamic_cast<BuySuccessForm*>(child) != nullptr ? 1 : 0;
            }
            return count;
        };
        stepSeconds(0.7f);
        EXPECT_EQ(popups(), 0) << "0.85 s after the return";
        stepSeconds(0.3f);
        EXPECT_EQ(popups(), c.popup ? 1 : 0) << "1.15 s after the return";
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_COIN, 0), c.coinsAfter) << "paid once";
        // Walks over a copy of the list, because removing a child changes the original. The popup
        // has to go so that the next case counts from 0.
        for (engine::Node* child :
             std::vector<engine::Node*>(form_->getChildren().begin(), form_->getChildren().end())) {
            if (dynamic_cast<BuySuccessForm*>(child) != nullptr) {
                child->removeFromParent();
            }
        }
    }
}

}  // namespace
}  // namespace game::test
