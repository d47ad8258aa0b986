// The back key per window id: consumed by the front-most listening form only.
#include <gtest/gtest.h>

#include <set>

#include "Common/NotificationNames.h"
#include "FormTestFixture.h"
#include "GUI/Base/UIManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::InputInjector;
using engine::KeyCode;

// Releases the Back key into scenes of one or more forms and reads the reaction on four channels:
// the ExitGame host call, the go-back and pause posts, and closeCount on the form. SetUp starts
// the two recorders and the id sets below hold the reaction expected per window id. The tests that
// loop empty the scene, the log and the recorders they read on each turn, so a count of 1 belongs
// to the current id. The later tests change who listens, which key comes, or what happens to a
// form during its own reaction.
class FormBackKeyTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        // Registered before any key is sent, so that the host call made for ids 0 and 1 finds an
        // answer. The signature is the JNI form of a method without arguments that returns
        // nothing.
        answerHost("ExitGame", "()V");
        goBack_ = recordPosts(NOTIFY_GO_BACK_MENU);
        pause_ = recordPosts(NOTIFY_PAUSE_GAME);
    }

    // Shared with the recorder that recordPosts set up. Clearing the vector restarts the count and
    // keeps the recording going.
    std::shared_ptr<std::vector<std::string>> goBack_;
    std::shared_ptr<std::vector<std::string>> pause_;
};

// The reactions as the game's screens rely on them.
const std::set<int> EXIT_IDS{0, 1};
// The four sets do not overlap, so an id has at most one reaction. Id 17 is only in CLOSE_IDS:
// closeCount must become 1 while the other three counts stay 0. An id in no set must react with
// nothing, yet still keep the key from the form behind.
const std::set<int> GO_BACK_IDS{7,  26, 27, 28, 29, 30, 31, 32, 33,
                                34, 37, 38, 39, 40, 42, 44, 47, 48};
const std::set<int> CLOSE_IDS{9, 10, 11, 17, 19, 20, 21, 35, 41, 45, 46, 53};
const std::set<int> PAUSE_IDS{49, 52};

TEST_F(FormBackKeyTest, EveryWindowIdReactsByItsRowAndNothingBehindHearsIt) {
    for (int id = 0; id < WINDOW_ID_COUNT; ++id) {
        // A hall behind the form: it would post "ENotify_GoBackMenu" if the key reached it.
        TestForm* behind = TestForm::create(WINDOW_ID_HALL);
        TestForm* front = TestForm::create(static_cast<WINDOW_ID>(id));
        scene()->addChild(behind, 0);
        // The larger z-order puts this form in front, and that decides which of the two hears the
        // key first.
        scene()->addChild(front, 1);
        goBack_->clear();
        pause_->clear();
        host().clearCalls();

        InputInjector::keyRelease(KeyCode::Back);

        EXPECT_EQ(hostCallCount("ExitGame"), EXIT_IDS.contains(id) ? 1u : 0u) << id;
        EXPECT_EQ(goBack_->size(), GO_BACK_IDS.contains(id) ? 1u : 0u) << id;
        EXPECT_EQ(front->closeCount, CLOSE_IDS.contains(id) ? 1 : 0) << id;
        EXPECT_EQ(pause_->size(), PAUSE_IDS.contains(id) ? 1u : 0u) << id;
        // The hall answers Back with a post and not with a close, so a leaked key shows in the
        // goBack_ count above: 1 instead of 0 for id 9, or 2 instead of 1 for id 26.
        EXPECT_EQ(behind->closeCount, 0) << id;
        EXPECT_TRUE(log_.contains("Form::onKeyReleased   _ID=" + std::to_string(id))) << id;
        // With the hall's own id in front both forms would log the same text, so the log cannot
        // tell them apart. The goBack_ count of 1 covers that case.
        if (id != WINDOW_ID_HALL) {
            EXPECT_FALSE(log_.contains("Form::onKeyReleased   _ID=7")) << id;
        }
        log_.clear();
        // Forms left over from this turn would otherwise stand in the scene and could take the key
        // meant for the next pair.
        scene()->removeAllChildren();
    }
}

TEST_F(FormBackKeyTest, TheNavigationMenuCoverAndHintOverlayNeverListen) {
    for (WINDOW_ID id : {WINDOW_ID_NAV_MENU, WINDOW_ID_COVER_LAYER, WINDOW_ID_GUIDE}) {
        TestForm* hall = TestForm::create(WINDOW_ID_HALL);
        // The false argument makes the difference to the first test, where forms with these same
        // ids do listen and swallow the key.
        TestForm* overlay = TestForm::create(id, false);
        scene()->addChild(hall, 1);
        scene()->addChild(overlay, 3);
        goBack_->clear();
        InputInjector::keyRelease(KeyCode::Back);
        EXPECT_EQ(goBack_->size(), 1u) << "the hall behind hears it; id " << id;
        EXPECT_FALSE(log_.contains("_ID=" + std::to_string(id))) << id;
        log_.clear();
        scene()->removeAllChildren();
    }
}

TEST_F(FormBackKeyTest, APraisePopupInFrontSwallowsTheKeyAndDoesNothing) {
    TestForm* hall = TestForm::create(WINDOW_ID_HALL);
    // Having no reaction does not mean passing the key on. The hall would post on Back, so an
    // empty goBack_ shows that the key stopped here.
    TestForm* praise = TestForm::create(WINDOW_ID_WELLDONE);
    scene()->addChild(hall, 1);
    scene()->addChild(praise, 10);
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_TRUE(goBack_->empty());
    EXPECT_EQ(praise->closeCount, 0);
    EXPECT_EQ(hall->closeCount, 0);
}

TEST_F(FormBackKeyTest, TheObtainedItemPopupKeepsTheBaseCloseAndStays) {
    // A plain Form, so that the base behaviour itself is under test. It has no closeCount to read,
    // which is why the parent is checked after a few frames instead.
    Form* popup = engine::initAndAutorelease(new Form(WINDOW_ID_BUY_SUCCESS));
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup, 10);
    InputInjector::keyRelease(KeyCode::Back);
    stepFrames(2);
    EXPECT_EQ(popup->getParent(), scene());
}

TEST_F(FormBackKeyTest, OtherKeysAreLoggedAndPassOn) {
    TestForm* hall = TestForm::create(WINDOW_ID_HALL);
    TestForm* popup = TestForm::create(WINDOW_ID_REWARD);
    scene()->addChild(hall, 1);
    scene()->addChild(popup, 10);
    // Ids 17 and 7 would both react to Back. With Menu each one logs the key and neither acts, and
    // the hall's log line shows that the popup did not consume it.
    InputInjector::keyRelease(KeyCode::Menu);
    EXPECT_TRUE(log_.contains("Form::onKeyReleased   _ID=17"));
    EXPECT_TRUE(log_.contains("Form::onKeyReleased   _ID=7"));
    EXPECT_EQ(popup->closeCount, 0);
    EXPECT_TRUE(goBack_->empty());
}

TEST_F(FormBackKeyTest, AFormListensOnlyWhileInTheRunningScene) {
    // The RefPtr keeps the popup alive while it is outside the scene and has no parent to own it.
    engine::RefPtr<TestForm> popup(TestForm::create(WINDOW_ID_REWARD));
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(popup->closeCount, 0) << "never entered";

    scene()->addChild(popup.get());
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(popup->closeCount, 1);

    popup->removeFromParentAndCleanup(false);
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(popup->closeCount, 1) << "left the scene";

    scene()->addChild(popup.get());
    InputInjector::keyRelease(KeyCode::Back);
    // A listener added a second time on entering would take the count from 1 to 3.
    EXPECT_EQ(popup->closeCount, 2) << "entering again listens again, once";
}

TEST_F(FormBackKeyTest, AWorkScreenThatTheBackKeySwitchesAwayIsNotTouchedAfterwards) {
    TestForm* hall = TestForm::create(WINDOW_ID_HALL);
    scene()->addChild(hall);
    // The navigation menu's answer: the screen goes at once.
    engine::RefPtr<engine::Node> menu(engine::Node::create());
    // The observer removes the hall while the hall is still handling its own key, so the form must
    // not be used after the post. The RefPtr on menu keeps the observer's target alive for the
    // test.
    engine::NotificationCenter::getInstance()->addObserver(
        menu.get(), [this](engine::Ref*) { scene()->removeAllChildren(); }, NOTIFY_GO_BACK_MENU);
    InputInjector::keyRelease(KeyCode::Back);
    stepFrames(1);
    EXPECT_TRUE(scene()->getChildren().empty());
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_HALL), nullptr);
}

TEST_F(FormBackKeyTest, APopupThatClosesItselfOnTheBackKeyIsFreedAfterwards) {
    TestForm* popup = TestForm::create(WINDOW_ID_LOGIN_REWARD);
    scene()->addChild(popup, 10);
    engine::WeakRef<TestForm> weak(popup);
    // The callback belongs to the popup, so it captures a raw pointer. A counted one would make
    // the popup own itself, and weak would not become empty.
    popup->onClose = [popup] { popup->removeFromParent(); };
    InputInjector::keyRelease(KeyCode::Back);
    stepFrames(1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_LOGIN_REWARD), nullptr);
}

}  // namespace
}  // namespace game::test
