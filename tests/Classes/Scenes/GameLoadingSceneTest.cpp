// The game loading screen: its layout and animation, where its 3.0 s lead as a scene of its own,
// its sub-window callback, and what it does with missing content.
#include <gtest/gtest.h>

#include <vector>

#include "App/GameScale.h"
#include "Common/ResourceManager.h"
#include "GUI/Form/HomeForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/GameScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

using game::test::FRAME;

// The helpers lean on the Director: a loading screen can run as the content of a scene of its own,
// found with runningLoadingScreen(), or be added by hand to the fixture's scene().
class GameLoadingSceneTest : public game::test::GameSceneTestFixture {
  protected:
    static GameLoadingScene* runningLoadingScreen() { return runningScreen<GameLoadingScene>(); }
    static void runScene(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
    }
};

TEST_F(GameLoadingSceneTest, TheLayoutIsScaledCentredAndLoopsItsAnimation) {
    // The two scales differ on purpose. The background has to take both, 1.25 across and 1.0 down,
    // while the centre image is checked for its position alone. They are set before createInst(),
    // because the layout is checked before a single frame has run.
    GAME_SCALE_X = 1.25f;
    GAME_SCALE_Y = 1.0f;
    markCalls();
    GameLoadingScene* loading = GameLoadingScene::createInst();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getWindowID(), WINDOW_ID_GAME_LOADING);
    EXPECT_GE(countHostCallsSince("hideBannerAD"), 1);
    engine::ui::Widget* root = loading->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), loading);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    engine::Node* background = root->getChildByName("Img_Bg");
    engine::Node* center = root->getChildByName("Img_Center");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(center, nullptr);
    EXPECT_FLOAT_EQ(background->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1.0f);
    EXPECT_EQ(center->getPosition(), engine::Vec2(480, 320));

    scene()->addChild(loading);
    stepFrames(30);
    // 30 frames are 0.5 s, so half a turn fits one turn per second. The tolerance of 15 degrees
    // absorbs a frame or two of offset.
    EXPECT_NEAR(center->getRotation(), 180.0f, 15.0f);
    // 60 frames more are one whole turn, so a looping animation is back at about 180 degrees.
    stepFrames(60);
    EXPECT_NEAR(center->getRotation(), 180.0f, 15.0f) << "the animation loops";
}

// The second argument of scene() has to arrive unchanged as the parameter. The new game scene
// opens with the hall as its work screen.
TEST_F(GameLoadingSceneTest, TargetOneLeadsToANewGameSceneAfterThreeSeconds) {
    standInEverything();
    markCalls();
    runScene(GameLoadingScene::scene(GameLoadingScene::TARGET_GAME, 7));
    stepFrames(1);
    GameLoadingScene* loading = runningLoadingScreen();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTargetScene(), 1);
    EXPECT_EQ(loading->getParameter(), 7);

    // One frame has already run, so this stops about two frames short of the 3.0 s. The five
    // frames below then cross the limit, which pins the change to a narrow span on both sides.
    stepSeconds(LOADING_TIME - 3 * FRAME);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    EXPECT_EQ(countHostCallsSince("hideNativeAd"), 0);
    stepFrames(5);
    GameScene* game = GameScene::getRunningGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(game->getWorkForm(), game->getHallForm());
    EXPECT_EQ(countHostCallsSince("hideNativeAd"), 1);
}

TEST_F(GameLoadingSceneTest, TargetZeroLeadsToTheHomeScreen) {
    useGameContent();
    // The empty resolver replaces whatever path lookup the audio engine had for the rest of this
    // test, which runs with the game's own content.
    engine::AudioEngine::getInstance()->setPathResolver({});
    runScene(GameLoadingScene::scene(GameLoadingScene::TARGET_HOME, 0));
    stepFrames(1);
    ASSERT_NE(runningLoadingScreen(), nullptr);
    stepSeconds(LOADING_TIME - 3 * FRAME);
    EXPECT_EQ(runningScreen<HomeForm>(), nullptr);
    stepFrames(5);
    EXPECT_EQ(runningLoadingScreen(), nullptr);
    EXPECT_NE(runningScreen<HomeForm>(), nullptr);
}

// 5 is neither TARGET_HOME (0) nor TARGET_GAME (1). The running scene is compared by pointer after
// 4.0 s, so a change to another scene of the same kind would be noticed too.
TEST_F(GameLoadingSceneTest, AnyOtherTargetStaysOnTheLoadingScreen) {
    runScene(GameLoadingScene::scene(5, 0));
    stepFrames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    stepSeconds(LOADING_TIME + 1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_NE(runningLoadingScreen(), nullptr);
}

TEST_F(GameLoadingSceneTest, ASubWindowCallbackIsCalledOnceWithTrueInsteadOfChangingScenes) {
    GameLoadingScene* loading = GameLoadingScene::createInst();
    ASSERT_NE(loading, nullptr);
    std::vector<bool> answers;
    // A vector keeps each answer in order, so a second call or a false would show. A plain flag
    // would hide a repeat.
    loading->setSubWindowCallback([&answers](bool finished) { answers.push_back(finished); });
    scene()->addChild(loading);
    // Two seconds beyond the loading time leave room for a repeated call to turn up.
    stepSeconds(LOADING_TIME + 2.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene());
}

TEST_F(GameLoadingSceneTest, AMissingLayoutLeavesTheScreenBlankAndTheTimeStillCounts) {
    // The layout has to go before the screen is created, since creation is when it is loaded. A
    // null root is then tolerated, and the change of scene still happens on time.
    removeContent("ui/UI_Loading.csb");
    standInEverything();
    runScene(GameLoadingScene::scene(GameLoadingScene::TARGET_GAME, 0));
    stepFrames(1);
    ASSERT_NE(runningLoadingScreen(), nullptr);
    EXPECT_EQ(runningLoadingScreen()->getRoot(), nullptr);
    stepSeconds(LOADING_TIME + 3 * FRAME);
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr);
    EXPECT_EQ(log_.count("ui/UI_Loading.csb", engine::LogLevel::Warning), 1u);
    // The single warning about the layout is declared here as the one problem this test expects.
    expectedProblems_ = 1;
}

TEST_F(GameLoadingSceneTest, LeavingWithCleanUpDestroysItAndClearsUnusedTexturesShortlyAfter) {
    GameLoadingScene* loading = GameLoadingScene::createInst();
    ASSERT_NE(loading, nullptr);
    // The weak reference does not keep the screen alive. After the removal below, the raw pointer
    // must not be used, so the test asks this reference instead.
    engine::WeakRef<GameLoadingScene> alive(loading);
    scene()->addChild(loading);
    stepFrames(1);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    EXPECT_FALSE(scheduler->isScheduled("SCHEDULE_CLEAR", ResourceManager::getInstance()));

    loading->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(alive);
    // The clearing is scheduled on the ResourceManager, not on the screen. It can therefore
    // outlive the screen, which is already destroyed at this point.
    EXPECT_TRUE(scheduler->isScheduled("SCHEDULE_CLEAR", ResourceManager::getInstance()));
}

}  // namespace
