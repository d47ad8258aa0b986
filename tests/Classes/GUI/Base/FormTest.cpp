// The form's life: registration, the banner, the set-up step, the hooks, and the video listener.
#include <gtest/gtest.h>

#include "Common/NotificationNames.h"
#include "FormTestFixture.h"
#include "GUI/Base/UIManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/ReleasePool.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::RefPtr;

using FormTest = FormTestFixture;

// Takes forms from construction to release and checks them from outside: the slot in UIManager,
// the calls that reach the host, the hooks of the base class, and the reaction to a finished
// video. The order within a test matters, because creating a form already sends a host call and
// fills a slot. The recorded calls are therefore cleared before or after creation, depending on
// whether that call is part of the check. Where a form's end is checked, the test first makes sure
// which owner is the last one.
TEST_F(FormTest, ConstructionRegistersTheFormAndHidesTheBanner) {
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        1136, 640, engine::ResolutionPolicy::ShowAll);
    host().clearCalls();
    // Plain new instead of create, so that the state between the constructor and init can be seen:
    // the slot is filled and the banner hidden, but the size is still 0 by 0.
    auto* form = new TestForm(WINDOW_ID_SKIN);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_SKIN), form);
    EXPECT_EQ(hostCallNames(), std::vector<std::string>{"hideBannerAD"});
    EXPECT_EQ(form->getWindowID(), WINDOW_ID_SKIN);
    EXPECT_EQ(form->getWindowSize(), engine::Size(0, 0)) << "taken in the set-up step";
    ASSERT_TRUE(form->init());
    EXPECT_EQ(form->getWindowSize(), engine::Size(1136, 640));
    // The test holds the one reference that new gave it, so this ends the form, and the form's end
    // empties the slot.
    form->release();
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_SKIN), nullptr);
}

TEST_F(FormTest, HooksKeepTheBaseBehaviour) {
    RefPtr<TestForm> popup(TestForm::create(WINDOW_ID_REWARD));
    RefPtr<TestForm> opener(TestForm::create(WINDOW_ID_HALL));
    // Through a Form pointer only what the base class declares can be reached.
    Form* base = popup.get();
    EXPECT_EQ(base->getOwnerForm(), nullptr);
    base->setOwnerForm(opener.get());
    EXPECT_EQ(base->getOwnerForm(), opener.get());
    EXPECT_FALSE(base->getIsFinishOperation());
    base->setIsFinishOperation(true);
    EXPECT_TRUE(base->getIsFinishOperation());
    EXPECT_EQ(base->getPictureRender(), nullptr);
    EXPECT_EQ(base->getVideoKey(), "");

    // The owner is not held: a popup that outlives the screen that opened it finds no owner.
    opener = nullptr;
    // create leaves a reference in the release pool besides the one in the RefPtr. Until the pool
    // is drained the opener is still alive and would still be found as owner.
    engine::ReleasePool::current().drain();
    EXPECT_EQ(base->getOwnerForm(), nullptr);

    bool finished = false;
    // An unset callback tests as false, which lets a caller check it before the call.
    EXPECT_FALSE(base->getSubWindowCallback());
    base->setSubWindowCallback([&finished](bool value) { finished = value; });
    base->getSubWindowCallback()(true);
    EXPECT_TRUE(finished);
}

TEST_F(FormTest, AdsAndVideoRequestsGoToTheHost) {
    answerHost("showInterstitialAd", "()V");
    // The JNI form of a method that takes one string and returns nothing; the string is the video
    // key checked below.
    answerHost("playVideo", "(Ljava/lang/String;)V");
    RefPtr<TestForm> form(TestForm::create(WINDOW_ID_SKIN));
    // Creating the form has already sent hideBannerAD, which would otherwise stand first in the
    // list.
    host().clearCalls();
    form->showBanner();
    form->hideBanner();
    form->showPopAD();
    form->showRewardVideo("Video_Skin");
    EXPECT_EQ(hostCallNames(), (std::vector<std::string>{"showBannerAD", "hideBannerAD",
                                                         "showInterstitialAd", "playVideo"}));
    EXPECT_EQ(std::get<std::string>(host().calls().back().arguments.at(0)), "Video_Skin");
    EXPECT_EQ(form->getVideoKey(), "Video_Skin");
    // A second request replaces the remembered key, so the form knows only the latest one.
    form->showRewardVideo("Video_Coins");
    EXPECT_EQ(form->getVideoKey(), "Video_Coins");
}

TEST_F(FormTest, EveryListeningFormHearsEveryFinishedVideo) {
    RefPtr<TestForm> coins(TestForm::create(WINDOW_ID_REWARD));
    RefPtr<TestForm> skin(TestForm::create(WINDOW_ID_SKIN));
    RefPtr<TestForm> deaf(TestForm::create(WINDOW_ID_HALL));
    coins->addVideoListener();
    skin->addVideoListener();
    auto* centre = engine::NotificationCenter::getInstance();

    // Neither form has asked for this video. The key is handed to both listeners as it is, so a
    // form has to compare it itself if it cares which video ended.
    centre->post(NOTIFY_FINISH_WATCH_VIDEO, engine::String::create("Video_Reward"));
    for (TestForm* form : {coins.get(), skin.get()}) {
        EXPECT_EQ(form->finishedVideos, std::vector<std::string>{"Video_Reward"});
        EXPECT_EQ(form->refreshCount, 1);
    }
    EXPECT_TRUE(deaf->finishedVideos.empty());
    EXPECT_EQ(deaf->refreshCount, 0);

    // A payload that is not a text skips the key but still refreshes.
    centre->post(NOTIFY_FINISH_WATCH_VIDEO, engine::Integer::create(3));
    centre->post(NOTIFY_FINISH_WATCH_VIDEO);
    EXPECT_EQ(coins->finishedVideos.size(), 1u);
    // One refresh each for the text, the integer and the post without a payload makes 3, while the
    // list of keys stays at 1.
    EXPECT_EQ(coins->refreshCount, 3);

    skin->removeVideoListener();
    centre->post(NOTIFY_FINISH_WATCH_VIDEO, engine::String::create("Video_Skin"));
    // Still 3 after a fourth post, so the removed listener no longer hears anything, while coins
    // goes on listening.
    EXPECT_EQ(skin->refreshCount, 3);
    EXPECT_EQ(coins->finishedVideos.back(), "Video_Skin");
}

TEST_F(FormTest, AFormThatSwitchesAwayOnAVideoIsFreedOnceTheNotificationIsOver) {
    TestForm* skin = TestForm::create(WINDOW_ID_SKIN);
    scene()->addChild(skin);
    stepFrames(1);  // the scene is its only owner
    skin->addVideoListener();
    engine::WeakRef<TestForm> weak(skin);
    // Takes away the form's only owner in the middle of its own handler. The form has to stay
    // alive until that handler returns, and be gone when post returns, since no frame is stepped
    // before the checks.
    skin->onVideo = [this] { scene()->removeAllChildren(); };
    engine::NotificationCenter::getInstance()->post(NOTIFY_FINISH_WATCH_VIDEO,
                                                    engine::String::create("Video_Skin"));
    EXPECT_FALSE(weak);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_SKIN), nullptr);
}

}  // namespace
}  // namespace game::test
