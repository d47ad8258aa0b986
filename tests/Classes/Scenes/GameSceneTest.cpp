// The game scene: the hall at once, switches through the game loading screen, the row of each
// work screen, ids without a slot, what leaves with the old screen, and parts that are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/SoundManage.h"
#include "GUI/Common/UIGuideForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace {

using game::test::FRAME;

class GameSceneTest : public game::test::GameSceneTestFixture {
  protected:
    // Steps through the 3.0 s of the game loading screen and a few frames more.
    void finishLoadingTime() { stepSeconds(LOADING_TIME + 3 * FRAME); }
};

// With the game's own content: the real overlay, hidden during the loading, with every hint
// cleared when the next screen is built.
TEST_F(GameSceneTest, TheHintOverlayIsTheGamesOwnAndEveryBuildClearsItsHints) {
    useGameContent();
    SoundManage::getInstance()->setSoundOn(false);
    standIn(WINDOW_ID_NAV_MENU);
    standIn(WINDOW_ID_HALL);
    standIn(WINDOW_ID_FITTING_ROOM);
    GameScene* scene = runGameScene();
    auto* overlay = dynamic_cast<UIGuideForm*>(scene->getGuideForm());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), scene);
    EXPECT_EQ(overlay->getLocalZOrder(), GameScene::HINT_OVERLAY_Z);
    ASSERT_NE(overlay->getClickHand(), nullptr);
    ASSERT_NE(overlay->getCircle(), nullptr);

    overlay->showClick(engine::Vec2(100, 100));
    overlay->showCircle(engine::Vec2(200, 100));
    // The switch hides the overlay as a whole and leaves the hints' own flags alone. The hand
    // therefore still reports itself visible until the fitting room is built, when the hints are
    // cleared and the overlay is shown again.
    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(overlay->getClickHand()->isVisible()) << "hidden only with the overlay";
    finishLoadingTime();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(overlay->getClickHand()->isVisible());
    EXPECT_FALSE(overlay->getCircle()->isVisible());

    overlay->showClick(engine::Vec2(100, 100));
    // The hall needs no loading time, so the hint is already cleared when showWinForm returns,
    // with no frame stepped.
    scene->showWinForm(WINDOW_ID_HALL);
    EXPECT_FALSE(overlay->getClickHand()->isVisible());
}

TEST_F(GameSceneTest, ANewSceneShowsTheHallAtOnceWithItsMusicBannerAndOneInterstitial) {
    standInEverything();
    markCalls();
    // scene() does the whole build itself. Everything up to the replaceScene below is checked on a
    // scene that is not running yet, while entering the hall takes the running scene and a frame.
    GameScene* scene = GameScene::scene();
    ASSERT_NE(scene, nullptr);

    Form* hall = scene->getHallForm();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(scene->getWorkForm(), hall);
    EXPECT_EQ(hall->getParent(), scene);
    EXPECT_EQ(hall->getLocalZOrder(), GameScene::WORK_SCREEN_Z);
    ASSERT_NE(scene->getGuideForm(), nullptr);
    ASSERT_NE(scene->getNavForm(), nullptr);
    EXPECT_EQ(scene->getGuideForm()->getLocalZOrder(), 2);
    EXPECT_EQ(scene->getNavForm()->getLocalZOrder(), 3);
    EXPECT_TRUE(scene->getGuideForm()->isVisible());
    EXPECT_TRUE(scene->getNavForm()->isVisible());
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HALL_MUSIC});
    EXPECT_EQ(countHostCallsSince("showBannerAD"), 1);
    EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1);
    // The first hall does not pass through the game loading screen, unlike the work screens that
    // are built later.
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_GAME_LOADING], 0);

    engine::Director::getInstance()->replaceScene(scene);
    stepFrames(1);
    EXPECT_EQ(ledger_.entered[WINDOW_ID_HALL], 1);
    EXPECT_EQ(GameScene::getRunningGameScene(), scene);
}

TEST_F(GameSceneTest, ABuiltScreenFollowsThreeSecondsOfGameLoadingWithOverlayAndMenuHidden) {
    standInEverything();
    GameScene* scene = runGameScene();
    Form* hall = scene->getHallForm();
    // The hall is about to leave the scene's children. The weak reference tells whether the scene
    // still owns it without holding it alive itself.
    engine::WeakRef<Form> hallAlive(hall);
    // A live effect is needed first, otherwise the empty list after the switch would prove
    // nothing.
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    ASSERT_EQ(audioRecorder().liveEffects().size(), 1u);
    markCalls();

    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    EXPECT_TRUE(audioRecorder().liveEffects().empty());
    EXPECT_EQ(audioRecorder().musicFile(), HALL_MUSIC) << "the music keeps playing";
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_FITTING_ROOM);
    // The hall is detached at once, yet hallAlive stays set below because the scene keeps its own
    // reference. Other work screens are destroyed when they leave.
    EXPECT_EQ(hall->getParent(), nullptr);
    Form* loading = scene->getWorkForm();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getWindowID(), WINDOW_ID_GAME_LOADING);
    EXPECT_EQ(loading->getParent(), scene);
    EXPECT_EQ(loading->getLocalZOrder(), GameScene::WORK_SCREEN_Z);
    EXPECT_FALSE(scene->getGuideForm()->isVisible());
    EXPECT_FALSE(scene->getNavForm()->isVisible());
    engine::WeakRef<Form> loadingAlive(loading);

    // This stops three frames before the end of the loading time. The ledger proves that the
    // fitting room is not even constructed by then, so the old state holds right up to the limit.
    stepSeconds(LOADING_TIME - 3 * FRAME);
    EXPECT_TRUE(hallAlive) << "the scene keeps the hall";
    EXPECT_EQ(scene->getWorkForm(), loading);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_FITTING_ROOM], 0);
    EXPECT_FALSE(scene->getNavForm()->isVisible());

    // Six frames go from three before the limit to three after it, enough for the build and for
    // the loading screen to be destroyed.
    stepFrames(6);
    Form* fittingRoom = scene->getWorkForm();
    ASSERT_NE(fittingRoom, nullptr);
    EXPECT_EQ(fittingRoom->getWindowID(), WINDOW_ID_FITTING_ROOM);
    EXPECT_EQ(fittingRoom->getParent(), scene);
    EXPECT_EQ(fittingRoom->getLocalZOrder(), GameScene::WORK_SCREEN_Z);
    EXPECT_FALSE(loadingAlive) << "the game loading screen is destroyed";
    EXPECT_TRUE(scene->getGuideForm()->isVisible());
    EXPECT_TRUE(scene->getNavForm()->isVisible());
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{WORK_MUSIC});
    // The native ad is hidden and the interstitial shown once per build. Neither is repeated for
    // the loading screen, although that screen is a form in the same slot.
    EXPECT_EQ(countHostCallsSince("hideNativeAd"), 1);
    EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1);
    EXPECT_EQ(countHostCallsSince("showBannerAD"), 0) << "the fitting room has no banner";
}

TEST_F(GameSceneTest, EachWorkScreenStartsTheMusicAndBannerOfItsRow) {
    struct Case {
        WINDOW_ID id;
        const char* music;  // null: the music that plays goes on
        bool banner;
    };
    // The order matters for the null rows. The avatar screen follows the hall, so the hall's music
    // must go on there, and the match game follows the match start, so the work music must. The
    // hall comes again at the end to show that its music starts after a row that set none.
    const Case cases[] = {
        {WINDOW_ID_MEASUREMENT, WORK_MUSIC, false}, {WINDOW_ID_LINE, WORK_MUSIC, false},
        {WINDOW_ID_TAILOR, WORK_MUSIC, false},      {WINDOW_ID_SEWING, WORK_MUSIC, true},
        {WINDOW_ID_BUTTON, WORK_MUSIC, true},       {WINDOW_ID_IRONING, WORK_MUSIC, true},
        {WINDOW_ID_DECORATION, WORK_MUSIC, false},  {WINDOW_ID_CHECK_OUT, WORK_MUSIC, true},
        {WINDOW_ID_HALL, HALL_MUSIC, true},         {WINDOW_ID_ACTOR_AVATAR, nullptr, true},
        {WINDOW_ID_SHOW_WINDOW, WORK_MUSIC, true},  {WINDOW_ID_TIDY_ROOM, WORK_MUSIC, true},
        {WINDOW_ID_SHOWCASE, WORK_MUSIC, true},     {WINDOW_ID_GIFT_BOX, WORK_MUSIC, true},
        {WINDOW_ID_PHOTO_SHOP, WORK_MUSIC, false},  {WINDOW_ID_FITTING_ROOM, WORK_MUSIC, false},
        {WINDOW_ID_MATCH_START, WORK_MUSIC, true},  {WINDOW_ID_MATCH_GAME, nullptr, false},
        {WINDOW_ID_EXPRESS_GAME, nullptr, false},   {WINDOW_ID_HALL, HALL_MUSIC, true},
    };
    standInEverything();
    GameScene* scene = runGameScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // Taken before the switch, so a null row can be checked twice: no music was started, and
        // the file that plays is still the same one.
        const std::string musicBefore = audioRecorder().musicFile();
        markCalls();
        scene->showWinForm(c.id);
        // The hall is there without waiting. Stepping the full time for it as well keeps the loop
        // uniform and shows that nothing further is built or played afterwards.
        finishLoadingTime();

        ASSERT_NE(scene->getWorkForm(), nullptr);
        EXPECT_EQ(scene->getWorkForm()->getWindowID(), c.id);
        if (c.music != nullptr) {
            EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{c.music});
        } else {
            EXPECT_TRUE(musicPlayedSince().empty());
            EXPECT_EQ(audioRecorder().musicFile(), musicBefore);
        }
        EXPECT_EQ(countHostCallsSince("showBannerAD"), c.banner ? 1 : 0);
        EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1);
        // One switch stops the effects once, when it is asked for. The build that follows the
        // loading does not stop them again.
        EXPECT_EQ(effectStopsSince(), 1);
    }
}

TEST_F(GameSceneTest, AScreenWhoseClassIsNotBuiltLeavesTheWorkScreenEmptyWithOneLine) {
    standIn(WINDOW_ID_GUIDE);
    standIn(WINDOW_ID_NAV_MENU);
    standIn(WINDOW_ID_HALL);
    GameScene* scene = runGameScene();
    markCalls();

    scene->showWinForm(WINDOW_ID_MEASUREMENT);
    finishLoadingTime();
    EXPECT_EQ(scene->getWorkForm(), nullptr);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_MEASUREMENT);
    EXPECT_EQ(log_.count("MeasurementForm (window 26) is not built yet"), 1u);
    EXPECT_TRUE(scene->getNavForm()->isVisible());
    EXPECT_TRUE(scene->getGuideForm()->isVisible());
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{WORK_MUSIC});
    EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1);

    // An empty slot must not block the next switch, as there is no old screen to remove.
    scene->showWinForm(WINDOW_ID_HALL);
    EXPECT_EQ(scene->getWorkForm(), scene->getHallForm());
}

// The blank id takes a path of its own. It detaches the hall and stops the effects like other
// switches, but it skips the loading screen, leaves overlay and menu visible and does not touch
// music, banner or ads.
TEST_F(GameSceneTest, TheBlankScreenRemovesTheWorkScreenAtOnceAndSetsNothing) {
    standInEverything();
    GameScene* scene = runGameScene();
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    markCalls();

    scene->showWinForm(WINDOW_ID_BLANK);
    EXPECT_EQ(scene->getWorkForm(), nullptr);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_BLANK);
    EXPECT_EQ(scene->getHallForm()->getParent(), nullptr);
    EXPECT_TRUE(scene->getGuideForm()->isVisible());
    EXPECT_TRUE(scene->getNavForm()->isVisible());
    EXPECT_TRUE(audioRecorder().liveEffects().empty());
    EXPECT_TRUE(musicPlayedSince().empty());
    EXPECT_EQ(audioRecorder().musicFile(), HALL_MUSIC);
    EXPECT_TRUE(hostCallsSince().empty()) << "no banner, ad panel or interstitial call";

    // Waiting past the loading time rules out a build that was merely delayed. The ledger also
    // shows that no loading screen was made.
    stepSeconds(LOADING_TIME + 1.0f);
    EXPECT_EQ(scene->getWorkForm(), nullptr);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_GAME_LOADING], 0);
}

TEST_F(GameSceneTest, IdsWithoutARegistrySlotChangeNothing) {
    standInEverything();
    GameScene* scene = runGameScene();
    Form* hall = scene->getHallForm();
    // -1 is ignored without a log line, while 54, -7 and 55 are each reported. That gives the
    // three expected problems set at the end.
    for (int id : {-1, 54, -7, 55}) {
        SCOPED_TRACE(id);
        // The effect is started before markCalls() so that it is live when the id is refused. It
        // has to survive, since a refused switch must not stop sounds.
        SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
        markCalls();
        scene->showWinForm(static_cast<WINDOW_ID>(id));
        stepFrames(2);
        EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_HALL);
        EXPECT_EQ(scene->getWorkForm(), hall);
        EXPECT_EQ(hall->getParent(), scene);
        EXPECT_EQ(effectStopsSince(), 0);
        EXPECT_EQ(audioRecorder().liveEffects().size(), 1u);
        EXPECT_TRUE(hostCallsSince().empty());
        // Ends this round's effect so that the next round again counts exactly one. The stop falls
        // before the next markCalls() and so is not counted there.
        SoundManage::getInstance()->stopSound();
    }
    EXPECT_EQ(log_.count("showWinForm(54): no such window"), 1u);
    EXPECT_EQ(log_.count("showWinForm(-7): no such window"), 1u);
    EXPECT_EQ(log_.count("showWinForm(-1)"), 0u);
    expectedProblems_ = 3;
}

TEST_F(GameSceneTest, TheOldScreenIsDestroyedWithItsDelayedCallsWhileTheHallIsAddedAgain) {
    standInEverything();
    // This comes after standInEverything() so that the fitting room gets its own settings: a
    // delayed call one second after it starts.
    standIn(WINDOW_ID_FITTING_ROOM, {.pendingCall = 1.0f});
    GameScene* scene = runGameScene();
    Form* hall = scene->getHallForm();
    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    finishLoadingTime();
    ASSERT_EQ(ledger_.constructed[WINDOW_ID_FITTING_ROOM], 1);

    scene->showWinForm(WINDOW_ID_HALL);
    EXPECT_EQ(scene->getWorkForm(), hall);
    EXPECT_EQ(hall->getParent(), scene);
    EXPECT_EQ(hall->getLocalZOrder(), GameScene::WORK_SCREEN_Z);
    // One frame lets the removed form be released. The hall has then been entered twice, once when
    // the scene started and once when it was added again.
    stepFrames(1);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_FITTING_ROOM], 1);
    EXPECT_EQ(ledger_.entered[WINDOW_ID_HALL], 2);
    // Two seconds go well past the one-second delay. If the call had outlived its form, it would
    // be listed in delayedCallsRun.
    stepSeconds(2.0f);
    EXPECT_TRUE(ledger_.delayedCallsRun.empty());
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_HALL], 0);
}

TEST_F(GameSceneTest, AScreenSwitchingBackToTheHallFromItsOwnDelayedCallIsDestroyedSafely) {
    standInEverything();
    // The form's own delayed call runs showWinForm and so removes the form whose code is still on
    // the stack. The form must last until that call returns, which is why its destruction is
    // checked a frame later.
    standIn(WINDOW_ID_SHOW_WINDOW, {.pendingCall = 0.5f, .switchTo = WINDOW_ID_HALL});
    GameScene* scene = runGameScene();
    scene->showWinForm(WINDOW_ID_SHOW_WINDOW);
    finishLoadingTime();
    ASSERT_EQ(scene->getWorkForm()->getWindowID(), WINDOW_ID_SHOW_WINDOW);

    // The delay had already begun in the last frames of finishLoadingTime(), so 0.5 s and two
    // frames are enough for it to fall due.
    stepSeconds(0.5f + 2 * FRAME);
    EXPECT_EQ(ledger_.delayedCallsRun, std::vector<int>{WINDOW_ID_SHOW_WINDOW});
    EXPECT_EQ(scene->getWorkForm(), scene->getHallForm());
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_HALL);
    stepFrames(1);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_SHOW_WINDOW], 1);
}

// The second request replaces the pending one and starts the loading time anew. It does not
// inherit the second that has already passed.
TEST_F(GameSceneTest, ASecondSwitchDuringTheLoadingDropsTheFirstOneAndBuildsOnlyTheSecond) {
    standInEverything();
    GameScene* scene = runGameScene();
    markCalls();
    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    engine::WeakRef<Form> firstLoading(scene->getWorkForm());
    stepSeconds(1.0f);

    scene->showWinForm(WINDOW_ID_MEASUREMENT);
    stepFrames(1);
    EXPECT_FALSE(firstLoading);
    ASSERT_NE(scene->getWorkForm(), nullptr);
    EXPECT_EQ(scene->getWorkForm()->getWindowID(), WINDOW_ID_GAME_LOADING);
    // About 3.0 s have now passed since the first switch but only 2.0 s since the second. A
    // forgotten first timer would have built the fitting room here, and an inherited one the
    // measurement screen.
    stepSeconds(LOADING_TIME - 1.0f);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_FITTING_ROOM], 0);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MEASUREMENT], 0);

    // This brings the second switch to just over 3.0 s, and its screen is built.
    stepSeconds(1.0f);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_FITTING_ROOM], 0);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_MEASUREMENT], 1);
    EXPECT_EQ(scene->getWorkForm()->getWindowID(), WINDOW_ID_MEASUREMENT);
    EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1);
    // The effects are stopped at both requests, but the interstitial belongs to a build, and there
    // was one build.
    EXPECT_EQ(effectStopsSince(), 2);
}

TEST_F(GameSceneTest, AScreenThatLeavesAsItIsAddedLeavesTheRowToTheScreenItSwitchedTo) {
    standInEverything();
    // The fitting room has no banner and the work music; the hall has its banner and music.
    standIn(WINDOW_ID_FITTING_ROOM, {.switchOnEnter = WINDOW_ID_HALL});
    GameScene* scene = runGameScene();
    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    stepSeconds(LOADING_TIME - 3 * FRAME);
    // Marked three frames before the build, so the hall's first music and banner and the switch to
    // the loading screen are left out of the counts.
    markCalls();

    stepFrames(6);
    EXPECT_EQ(ledger_.entered[WINDOW_ID_FITTING_ROOM], 1);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(scene->getWorkForm(), scene->getHallForm());
    // Work music in this list would mean that the outer build went on to set its own row after the
    // hall had taken over.
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HALL_MUSIC});
    EXPECT_EQ(countHostCallsSince("showBannerAD"), 1);
    EXPECT_EQ(countHostCallsSince("showInterstitialAd"), 1) << "one build, one interstitial";
    stepFrames(1);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_FITTING_ROOM], 1);
}

// Asking for the current screen is not a shortcut. The hall is taken out and put back in the same
// call, so it is entered a second time and its music starts again, all before a frame is stepped.
TEST_F(GameSceneTest, ShowingTheHallWhileItIsShownRemovesItAndAddsItAgainAtOnce) {
    standInEverything();
    GameScene* scene = runGameScene();
    Form* hall = scene->getHallForm();
    markCalls();
    scene->showWinForm(WINDOW_ID_HALL);
    EXPECT_EQ(scene->getWorkForm(), hall);
    EXPECT_EQ(hall->getParent(), scene);
    EXPECT_EQ(ledger_.entered[WINDOW_ID_HALL], 2);
    EXPECT_EQ(effectStopsSince(), 1);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HALL_MUSIC});
}

// A form whose set-up fails leaves a null pointer in its slot, and the scene works around it. The
// hall's row is still applied and the current id is still the hall, although there is no hall to
// show.
TEST_F(GameSceneTest, PartsWhoseSetUpFailsAreLeftOutAndTheRestRuns) {
    standInEverything();
    for (WINDOW_ID id :
         {WINDOW_ID_GUIDE, WINDOW_ID_NAV_MENU, WINDOW_ID_HALL, WINDOW_ID_FITTING_ROOM}) {
        standIn(id, {.failSetUp = true});
    }
    markCalls();
    GameScene* scene = runGameScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGuideForm(), nullptr);
    EXPECT_EQ(scene->getNavForm(), nullptr);
    EXPECT_EQ(scene->getHallForm(), nullptr);
    EXPECT_EQ(scene->getWorkForm(), nullptr);
    EXPECT_EQ(scene->getCurrentForm(), WINDOW_ID_HALL);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HALL_MUSIC});
    EXPECT_EQ(countHostCallsSince("showBannerAD"), 1);
    for (WINDOW_ID id : {WINDOW_ID_GUIDE, WINDOW_ID_NAV_MENU, WINDOW_ID_HALL}) {
        EXPECT_EQ(ledger_.destroyed[id], 1) << "a failed form is released";
    }

    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    finishLoadingTime();
    EXPECT_EQ(scene->getWorkForm(), nullptr);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_FITTING_ROOM], 1);
    // Four lines are the three failures of the first build plus the fitting room. The measurement
    // screen below adds none and shows that later switches still work.
    EXPECT_EQ(log_.count("set-up failed; left out", engine::LogLevel::Warning), 4u);
    expectedProblems_ = 4;

    scene->showWinForm(WINDOW_ID_MEASUREMENT);
    finishLoadingTime();
    EXPECT_EQ(scene->getWorkForm()->getWindowID(), WINDOW_ID_MEASUREMENT);
}

// The lookup goes by the Director's running scene, not by whether a game scene exists. The game
// scene is still alive under the pushed one and is found again after the pop.
TEST_F(GameSceneTest, TheRunningGameSceneIsFoundOnlyWhileItIsTheRunningScene) {
    standInEverything();
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    GameScene* scene = runGameScene();
    EXPECT_EQ(GameScene::getRunningGameScene(), scene);

    engine::Director::getInstance()->pushScene(engine::Scene::create());
    stepFrames(1);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr) << "under a pushed scene";
    engine::Director::getInstance()->popScene();
    stepFrames(1);
    EXPECT_EQ(GameScene::getRunningGameScene(), scene);

    // During a fade the running scene is the transition itself. Two frames into a fade of 1.0 s,
    // it is neither the old game scene nor the new one.
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(1.0f, engine::Scene::create()));
    stepFrames(2);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr) << "during a fade";
}

TEST_F(GameSceneTest, PopupsAreAddedAboveTheWorkScreenAtTheirZOrder) {
    standInEverything();
    GameScene* scene = runGameScene();
    engine::Layer* popup = engine::Layer::create();
    // 10 lies above the overlay at 2 and the menu at 3 as well as above the work screen. The scene
    // passes the given order on as it is.
    scene->addPopLayer(popup, 10);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getLocalZOrder(), 10);

    // A null popup is logged and dropped. The line counts as one problem, which the test declares
    // below.
    scene->addPopLayer(nullptr, 10);
    EXPECT_EQ(log_.count("addPopLayer: no popup to add"), 1u);
    expectedProblems_ = 1;
}

// The switch has detached the hall, so it is no longer a child when the scene goes. It is
// destroyed all the same, because the scene gives up its own reference.
TEST_F(GameSceneTest, LeavingTheSceneDestroysTheHallAndDropsAPendingLoading) {
    standInEverything();
    GameScene* scene = runGameScene();
    scene->showWinForm(WINDOW_ID_FITTING_ROOM);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_HALL], 1);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_GUIDE], 1);
    EXPECT_EQ(ledger_.destroyed[WINDOW_ID_NAV_MENU], 1);
    // 3.5 s are past the loading time. A timer that outlived the scene would construct the fitting
    // room here.
    stepSeconds(LOADING_TIME + 0.5f);
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_FITTING_ROOM], 0);
}

}  // namespace
