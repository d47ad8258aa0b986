// The start-up loading screen and the scene it leads to: 0.2 s of loading, then the home screen.
#include <gtest/gtest.h>

#include <string>

#include "App/GameApplication.h"
#include "Common/ResourceManager.h"
#include "GUI/Form/HomeForm.h"
#include "GUI/Form/LoadingForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/LoadingLayout.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

using game::test::FRAME;

using LoadingFormTest = game::test::GameSceneTestFixture;

// The steps stop just short of SHOW_TIME first and pass it afterwards, so a screen that leaves too
// early fails as surely as one that stays too long.
TEST_F(LoadingFormTest, TheLoadingScreenLeadsToTheHomeScreenAfterItsTime) {
    useGameContent();
    engine::AudioEngine::getInstance()->setPathResolver({});
    // The mark has to be set before the form is built, because the count further down takes in
    // only the host calls made after it.
    markCalls();
    engine::Director::getInstance()->replaceScene(LoadingForm::scene());
    stepFrames(1);
    LoadingForm* loading = runningScreen<LoadingForm>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getWindowID(), WINDOW_ID_LOADING);
    ASSERT_NE(loading->getRoot(), nullptr);
    EXPECT_EQ(countHostCallsSince("hideBannerAD"), 1) << "the form's constructor hides the banner";

    // One frame has already run, so this ends about two frames short of SHOW_TIME. The five frames
    // that follow cross it with some slack for float rounding.
    stepSeconds(LoadingForm::SHOW_TIME - 3 * FRAME);
    EXPECT_NE(runningScreen<LoadingForm>(), nullptr);
    EXPECT_EQ(runningScreen<HomeForm>(), nullptr);
    stepFrames(5);
    EXPECT_EQ(runningScreen<LoadingForm>(), nullptr);
    EXPECT_NE(runningScreen<HomeForm>(), nullptr);
}

TEST_F(LoadingFormTest, TheApplicationStartsWithTheLoadingScreen) {
    // With the director reset, the loading screen found below can only come from the application's
    // own launch.
    engine::Director::getInstance()->reset();
    GameApplication application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    stepFrames(1);
    EXPECT_NE(runningScreen<LoadingForm>(), nullptr);
}

TEST_F(LoadingFormTest, AMissingLayoutLeavesTheScreenBlankAndTheFlowGoesOn) {
    removeContent("ui/UI_Loading.csb");
    standInEverything();
    engine::Director::getInstance()->replaceScene(LoadingForm::scene());
    stepFrames(1);
    ASSERT_NE(runningScreen<LoadingForm>(), nullptr);
    EXPECT_EQ(runningScreen<LoadingForm>()->getRoot(), nullptr);
    EXPECT_GE(log_.count("ui/UI_Loading.csb", engine::LogLevel::Warning), 1u);
    stepSeconds(LoadingForm::SHOW_TIME + 3 * FRAME);
    // The test's content has no home screen either: it comes, blank, with its own lines.
    EXPECT_NE(runningScreen<HomeForm>(), nullptr);
    // Takes the total logged so far instead of a fixed number, so it has to come after everything
    // that can still log.
    expectedProblems_ = log_.problemCount();
}

TEST_F(LoadingFormTest, GoingHomeReplacesTheSceneInTheNextFrame) {
    useGameContent();
    engine::AudioEngine::getInstance()->setPathResolver({});
    LoadingForm* loading = LoadingForm::createInst();
    ASSERT_NE(loading, nullptr);
    // The form is put into the fixture's running scene by hand, so goHome is tried without waiting
    // for the loading time.
    scene()->addChild(loading);
    loading->goHome();
    stepFrames(1);
    EXPECT_NE(runningScreen<HomeForm>(), nullptr);
}

TEST_F(LoadingFormTest, LeavingWithCleanUpDestroysItAndClearsUnusedTexturesShortlyAfter) {
    LoadingForm* loading = LoadingForm::createInst();
    ASSERT_NE(loading, nullptr);
    // A weak reference does not keep the form alive and turns false once it is destroyed, which a
    // raw pointer could not show.
    engine::WeakRef<LoadingForm> alive(loading);
    scene()->addChild(loading);
    stepFrames(1);
    loading->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(alive);
    // Only the pending task is checked, not the clearing itself. Its target is the resource
    // manager, so it outlives the form.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(
        "SCHEDULE_CLEAR", ResourceManager::getInstance()));
}

// The game's own "ui/UI_Loading.csb" holds what both loading screens look for.
TEST_F(LoadingFormTest, TheGamesLoadingLayoutHasTheNodesAndAnimationTheScreensUse) {
    useGameContent();
    engine::ui::Widget* root = engine::ui::LayoutLoader::load(LOADING_LAYOUT_FILE);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getChildByName("Img_Bg"), nullptr);
    EXPECT_NE(root->getChildByName("Img_Center"), nullptr);
    engine::ui::Timeline* timeline = engine::ui::LayoutLoader::loadTimeline(LOADING_LAYOUT_FILE);
    ASSERT_NE(timeline, nullptr);
    scene()->addChild(root);
    root->runAction(timeline);
    timeline->play("aniLoading", true);
    // An animation that ran once and stopped within these 120 frames would fail the check below.
    stepFrames(120);
    EXPECT_TRUE(timeline->isPlaying());
}

}  // namespace
