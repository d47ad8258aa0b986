// The home screen on the game's own content: its music, street, buttons and start panel, the
// sound switch, the parents' mail and the back key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "App/GameScale.h"
#include "Common/ResourceManager.h"
#include "Common/SoundManage.h"
#include "Entity/RoleModel.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/HomeForm.h"
#include "GUI/Form/LoadingForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/GameScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::Widget;
using game::test::FRAME;

// The tests compare these paths whole with the files named in the recorded audio calls, so a sound
// that moves in the content has to move here too.
constexpr const char* HOME_MUSIC = "sound/music/bgm_home.ogg";
constexpr const char* BUTTON_EFFECT = "sound/effect/sfx_button.ogg";
constexpr const char* START_EFFECT = "sound/effect/sfx_start.ogg";

class HomeFormTest : public game::test::GameSceneTestFixture {
  protected:
    // The base fixture comes first, since the content, the audio engine and the host answers are
    // set on top of what it prepares. Both host methods are registered before any test can press
    // the parents' button or the back key.
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        useGameContent();
        // The game's own sound files, through the search paths.
        engine::AudioEngine::getInstance()->setPathResolver({});
        // "()V" is the JNI signature of a method that takes no arguments and returns nothing.
        answerHost("showParentsMail", "()V");
        answerHost("ExitGame", "()V");
    }

    void TearDown() override {
        engine::Application::setDeviceLanguageCode("");
        GameSceneTestFixture::TearDown();
    }

    // The home screen's scene runs; one frame has passed.
    HomeForm* enterHome() {
        // Whatever the screen reads while it is built, such as the random seed, the sound setting
        // or the resource root, has to be set before this call.
        engine::Director::getInstance()->replaceScene(HomeForm::scene());
        stepFrames(1);
        HomeForm* home = runningScreen<HomeForm>();
        // A function that returns a value cannot use ASSERT_NE, so a failed entry is recorded here
        // and null is returned. The callers assert on the result themselves before they use it.
        EXPECT_NE(home, nullptr);
        return home;
    }

    // The name has to exist in the loaded layout: a miss records a failure with the name and still
    // returns null, while the tests use the result directly. It also needs a home screen whose
    // root is not null.
    Widget* widget(HomeForm* home, const char* name) {
        Widget* found = engine::ui::findWidgetByName(home->getRoot(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Press and release come in the same step, with no frame between them, so what a test checks
    // right after a tap is the direct answer of the touch handlers. The centre is worked out again
    // for the release, in case the press has changed the node.
    static void tap(engine::Node* node) {
        engine::InputInjector::touchDown(worldCentre(node));
        engine::InputInjector::touchUp(worldCentre(node));
    }

    // The mark is an index into the recorder's call log, taken with audioMark() before the action.
    // With 7 calls logged at the mark, reading starts at index 7. Calls of other kinds, music
    // among them, are skipped, and the effects keep the order in which they were played.
    std::vector<std::string> effectsSince(size_t mark) const {
        std::vector<std::string> files;
        const auto& calls = audioRecorder().calls();
        for (size_t i = mark; i < calls.size(); ++i) {
            if (calls[i].kind == engine::AudioCallKind::PlayEffect) {
                files.push_back(calls[i].file);
            }
        }
        return files;
    }
    static size_t audioMark() { return audioRecorder().calls().size(); }

    // The walkers on the street, oldest first.
    static std::vector<RoleArmature*> walkers(HomeForm* home) {
        std::vector<RoleArmature*> found;
        for (engine::Node* child : home->getHomeLayer()->getChildren()) {
            // The street, the door and the house are children of the same layer; the cast gives
            // null for them and leaves the walkers.
            if (auto* walker = dynamic_cast<RoleArmature*>(child)) {
                found.push_back(walker);
            }
        }
        return found;
    }
};

TEST_F(HomeFormTest, EnteringPlaysTheHomeMusicAndBuildsTheStreetButtonsAndLogo) {
    // Set before the screen is built, and different from 1, so that a layer or panel that missed
    // the scaling would be noticed.
    GAME_SCALE_X = 1.25f;
    markCalls();
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getWindowID(), WINDOW_ID_HOME);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HOME_MUSIC});
    ASSERT_NE(home->getRoot(), nullptr);
    EXPECT_EQ(home->getRoot()->getLocalZOrder(), HomeForm::ROOT_Z);

    ASSERT_NE(home->getHomeLayer(), nullptr);
    EXPECT_FLOAT_EQ(home->getHomeLayer()->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(widget(home, "Panel_Collision")->getScaleX(), 1.25f);
    // The street, the door and the house, back to front, and the first walker.
    EXPECT_EQ(home->getHomeLayer()->getChildren().size(), 4u);
    ASSERT_NE(home->getDoorSkeleton(), nullptr);
    EXPECT_EQ(home->getDoorSkeleton()->getLocalZOrder(), 1);
    EXPECT_EQ(home->getDoorSkeleton()->getCurrentAnimationName(), HomeForm::ANI_DOOR_CLOSED);

    for (const char* hidden : {"Img_Bg", "Img_MoreGame", "Img_Giftbox", "Img_Shoping",
                               "Btn_MoreGame", "Img_LoginReward", "Img_Start"}) {
        EXPECT_FALSE(widget(home, hidden)->isVisible()) << hidden;
    }
    EXPECT_TRUE(widget(home, "Img_MiniGame")->isVisible());
    EXPECT_TRUE(widget(home, "Btn_Parent")->isVisible());
    EXPECT_EQ(home->getRoadPoint1(), widget(home, "Image_Road_1")->getPosition());
    EXPECT_EQ(home->getRoadPoint2(), widget(home, "Image_Road_2")->getPosition());

    Widget* start = widget(home, "Panel_Start");
    EXPECT_FLOAT_EQ(start->getPositionX(), home->getWindowSize().width / 2.0f);
    ASSERT_NE(home->getStartSkeleton(), nullptr);
    EXPECT_EQ(home->getStartSkeleton()->getParent(), start);
    EXPECT_EQ(
        home->getStartSkeleton()->getPosition(),
        engine::Vec2(start->getContentSize().width / 2.0f, start->getContentSize().height / 2.0f));

    // The logo comes 0.5 s after the build, 120 points below the top.
    const size_t before = home->getChildren().size();
    // The two extra frames keep the check clear of the exact moment at which the delay runs out.
    stepSeconds(HomeForm::LOGO_DELAY + 2 * FRAME);
    ASSERT_EQ(home->getChildren().size(), before + 1);
    // The logo is the one child added since the count was taken, and it stands last in the list.
    engine::Node* logo = home->getChildren().back();
    EXPECT_NE(dynamic_cast<engine::SkeletonAnimation*>(logo), nullptr);
    EXPECT_EQ(logo->getLocalZOrder(), HomeForm::LOGO_Z);
    // 480 is half of the 960 point width, and 640 - 120 = 520 is the height, counted from the
    // bottom.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(480.0f, 640.0f - HomeForm::LOGO_FROM_TOP));
}

// The start panel takes a press only once an animation of the start button has completed,
// and the press leads to the game loading screen 1.0 s later and to the shop 3.0 s after that.
TEST_F(HomeFormTest, TheStartPanelIsArmedByTheButtonsCompletionsAndLeadsIntoTheShop) {
    standInEverything();
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    Widget* start = widget(home, "Panel_Start");
    engine::SkeletonAnimation* button = home->getStartSkeleton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCurrentAnimationName(), HomeForm::ANI_START_ENTER);
    EXPECT_FALSE(start->isTouchEnabled());
    size_t mark = audioMark();
    tap(start);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{}) << "not armed yet";

    // The 0.6 s are the length of the entrance animation; its completion is what arms the panel.
    stepSeconds(0.6f + 2 * FRAME);  // the entrance has completed
    EXPECT_TRUE(start->isTouchEnabled());
    // With the 0.6 s already stepped, this brings the time since the build to START_IDLE_DELAY
    // plus a few frames, when the idle animation has taken over.
    stepSeconds(HomeForm::START_IDLE_DELAY - 0.6f);
    EXPECT_EQ(button->getCurrentAnimationName(), HomeForm::ANI_START_IDLE);

    mark = audioMark();
    engine::InputInjector::touchDown(worldCentre(start));
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{}) << "no reaction on touch began";
    engine::InputInjector::touchUp(worldCentre(start));
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{START_EFFECT});
    // The accepted press disarms the panel at once, so a second press cannot start while the
    // pressed animation runs.
    EXPECT_FALSE(start->isTouchEnabled());
    EXPECT_EQ(button->getCurrentAnimationName(), HomeForm::ANI_START_PRESSED);

    stepSeconds(0.5f + 2 * FRAME);  // the pressed animation has completed
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_EQ(runningScreen<GameLoadingScene>(), nullptr);
    // Counted from the press: 0.5 s and two frames have passed, and the remaining 1.0 - 0.5 = 0.5
    // s lead just beyond the scene change.
    stepSeconds(HomeForm::START_SCENE_DELAY - 0.5f);
    GameLoadingScene* loading = runningScreen<GameLoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTargetScene(), GameLoadingScene::TARGET_GAME);
    EXPECT_EQ(runningScreen<HomeForm>(), nullptr);

    stepSeconds(LOADING_TIME + 2 * FRAME);
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr);
}

// Each switch button shows only while it says the truth; pressing the silent one turns sound
// on with the home music, whatever scene the sound manager was told last.
TEST_F(HomeFormTest, TheSoundSwitchTurnsSoundOffAndBackOnWithTheHomeMusic) {
    SoundManage* sound = SoundManage::getInstance();
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    Widget* on = widget(home, "Btn_SoundOn");
    Widget* off = widget(home, "Btn_SoundOff");
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());

    size_t mark = audioMark();
    tap(on);
    // The click is in the log although the same tap leaves the sound off.
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{BUTTON_EFFECT});
    EXPECT_FALSE(sound->isSoundOn());
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    // The button is back at its full size after the release, although it is hidden by now.
    EXPECT_FLOAT_EQ(on->getScaleX(), 1.0f);

    // If the switch simply resumed the scene stored here, the hall's music would come back instead
    // of the home music.
    sound->setDefaultScene(1);  // the hall's, as the shop leaves it
    markCalls();
    tap(off);
    EXPECT_TRUE(sound->isSoundOn());
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HOME_MUSIC});
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
}

TEST_F(HomeFormTest, WithSoundOffOnlyTheSilentButtonShowsAndNoMusicPlays) {
    SoundManage::getInstance()->setSoundOn(false);
    markCalls();
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{});
    EXPECT_FALSE(widget(home, "Btn_SoundOn")->isVisible());
    EXPECT_TRUE(widget(home, "Btn_SoundOff")->isVisible());
}

TEST_F(HomeFormTest, TheParentsButtonAsksTheHostForTheParentsMailOnTouchEnded) {
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    Widget* parents = widget(home, "Btn_Parent");
    // Two marks are needed: markCalls() serves the host calls, while audioMark() serves the
    // effects read from the audio log.
    markCalls();
    const size_t mark = audioMark();
    engine::InputInjector::touchDown(worldCentre(parents));
    EXPECT_EQ(countHostCallsSince("showParentsMail"), 0);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{BUTTON_EFFECT});
    engine::InputInjector::touchUp(worldCentre(parents));
    EXPECT_EQ(countHostCallsSince("showParentsMail"), 1);
}

TEST_F(HomeFormTest, TheBackKeyAsksTheHostToExit) {
    ASSERT_NE(enterHome(), nullptr);
    markCalls();
    engine::InputInjector::keyRelease(engine::KeyCode::Back);
    EXPECT_EQ(countHostCallsSince("ExitGame"), 1);
}

// The arcade image opens the arcade after its 0.2 s; when the arcade ends the home music plays
// again on the home screen.
TEST_F(HomeFormTest, TheArcadeImageOpensTheArcadeAndTheHomeMusicComesBackAfterIt) {
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    tap(widget(home, "Img_MiniGame"));
    // Marked after the screen has started its own music, so that the home music found later can
    // only be the one that comes back after the arcade.
    markCalls();
    stepSeconds(HomeForm::MINI_GAME_DELAY - 2 * FRAME);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{}) << "not before its delay";
    // Together with the step before, this is the opening delay, two frames, the arcade's closing
    // delay and 0.2 s of slack.
    stepSeconds(4 * FRAME + Form::ARCADE_DONE_DELAY + 0.2f);
    EXPECT_EQ(musicPlayedSince(), std::vector<std::string>{HOME_MUSIC});
    EXPECT_NE(runningScreen<HomeForm>(), nullptr);
}

// The first walker comes at once with role 0, then one every 8 s with roles 1, 2, 3, 0, ...
TEST_F(HomeFormTest, AWalkerComesAtOnceAndThenEveryEightSecondsWithTheRolesInTurn) {
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    std::vector<int> roles;
    for (int n = 0; n < 5; ++n) {
        // The first round looks at the walker that came with the screen, so it must not wait for
        // another interval.
        if (n > 0) {
            stepSeconds(HomeForm::WALKER_INTERVAL);
        }
        EXPECT_EQ(home->getWalkerCounter(), n + 1);
        // The list is read afresh in each round, because walkers that have finished their way are
        // destroyed and an older list would hold dead pointers.
        const std::vector<RoleArmature*> street = walkers(home);
        ASSERT_FALSE(street.empty());
        RoleArmature* newest = street.back();
        roles.push_back(newest->getRole()->getID());
        // The y scale is checked because the x scale is negative for a walker that comes from the
        // left.
        EXPECT_FLOAT_EQ(newest->getScaleY(), HomeForm::WALKER_SCALE);
        EXPECT_EQ(newest->getSkeleton()->getCurrentAnimationName(), HomeForm::ANI_WALK);
    }
    EXPECT_EQ(roles, (std::vector<int>{0, 1, 2, 3, 0}));
}

// The seeds pick the three ways of a walker (checked against the C library's draws): past the
// shop, stopping on the way for 2.0 s, or into the door, which opens and closes behind it.
TEST_F(HomeFormTest, AWalkerPassesStopsOrEntersTheShopAtOneHundredPointsASecond) {
    // The width of the window. Walkers start and end 100 points outside it, so the full way is 960
    // + 200 = 1160 points, or 11.6 s at 100 points a second.
    constexpr float W = 960.0f;
    {
        SCOPED_TRACE("seed 3: from the left, past the shop");
        // The seed has to be set before the screen is entered, since the first walker makes its
        // draws while the screen is being built.
        std::srand(3);
        HomeForm* home = enterHome();
        ASSERT_NE(home, nullptr);
        RoleArmature* walker = walkers(home).at(0);
        EXPECT_FLOAT_EQ(walker->getScaleX(), -HomeForm::WALKER_SCALE) << "mirrored";
        EXPECT_FLOAT_EQ(walker->getPositionY(), home->getRoadPoint1().y);
        stepSeconds(5.0f - FRAME);
        // After 5 s the walker has covered 500 points from its start at -100, which puts it at
        // about 400. The 2 points of tolerance allow for the frame steps.
        EXPECT_NEAR(walker->getPositionX(), -100.0f + 500.0f, 2.0f);
        // The weak reference tells whether the walker still exists; the plain pointer must not be
        // used once it has been removed.
        engine::WeakRef<RoleArmature> alive(walker);
        stepSeconds((W + 200.0f) / 100.0f - 5.0f + 3 * FRAME);
        EXPECT_FALSE(alive) << "removed at the far end";
    }
    {
        SCOPED_TRACE("seed 4: from the right, stopping on the way");
        // The test replays the walker's draws to learn what to expect: the first three are
        // skipped, the fourth gives the stopping point and the fifth the standing animation. A
        // change in the number or order of the draws in the screen has to be repeated here.
        std::srand(4);
        std::rand();
        std::rand();
        std::rand();
        // The draw is reduced to 0 to 299, so the stop lies between 581 and 880. A draw of 100
        // gives 480 + 400 - 100 = 780.
        const float stopX = W / 2.0f + 400.0f - static_cast<float>(std::rand() % 300);
        const char* stand = std::rand() % 2 == 1 ? HomeForm::ANI_STAND_2 : HomeForm::ANI_STAND_1;
        // Seeding again rewinds the sequence, so that the screen receives the very draws just
        // read.
        std::srand(4);
        HomeForm* home = enterHome();
        ASSERT_NE(home, nullptr);
        RoleArmature* walker = walkers(home).at(0);
        EXPECT_FLOAT_EQ(walker->getScaleX(), HomeForm::WALKER_SCALE);
        // The way from the right starts at 1060. For a stop at 780 it is 280 points long and takes
        // 2.8 s.
        stepSeconds((W + 100.0f - stopX) / 100.0f + 2 * FRAME);
        EXPECT_FLOAT_EQ(walker->getPositionX(), stopX);
        EXPECT_EQ(walker->getSkeleton()->getCurrentAnimationName(), stand);
        // The walker arrived up to a few frames ago, so the wait is cut by four frames to end just
        // inside the 2.0 s; the next four frames then lead past its end.
        stepSeconds(HomeForm::WALKER_STOP_SECONDS - 4 * FRAME);
        EXPECT_FLOAT_EQ(walker->getPositionX(), stopX) << "still waiting";
        stepSeconds(4 * FRAME);
        EXPECT_EQ(walker->getSkeleton()->getCurrentAnimationName(), HomeForm::ANI_WALK);
        EXPECT_LT(walker->getPositionX(), stopX);
    }
    {
        SCOPED_TRACE("seed 2: from the left, into the shop");
        std::srand(2);
        HomeForm* home = enterHome();
        ASSERT_NE(home, nullptr);
        RoleArmature* walker = walkers(home).at(0);
        engine::SkeletonAnimation* door = home->getDoorSkeleton();
        // The walker starts at x -100, so the distance to the door is the road point's x plus 100.
        // A road point at x 400 would be reached after 5 s.
        const float toDoor = (home->getRoadPoint1().x + 100.0f) / 100.0f;
        stepSeconds(toDoor - 3 * FRAME);
        EXPECT_EQ(door->getCurrentAnimationName(), HomeForm::ANI_DOOR_CLOSED);
        EXPECT_EQ(walker->getLocalZOrder(), HomeForm::WALKER_Z);
        stepSeconds(4 * FRAME);
        EXPECT_EQ(door->getCurrentAnimationName(), HomeForm::ANI_DOOR_OPEN);
        // The door has z order 1 in the same layer, so 0 draws the walker behind it without moving
        // it to another parent.
        EXPECT_EQ(walker->getLocalZOrder(), 0) << "behind the door and the house";
        EXPECT_EQ(walker->getParent(), home->getHomeLayer());
        EXPECT_FLOAT_EQ(walker->getScaleX(), -HomeForm::WALKER_SCALE);
        // The opening animation has run out by now and the door stays in its opened state while
        // the walker goes in.
        stepSeconds(0.5f);
        EXPECT_EQ(door->getCurrentAnimationName(), HomeForm::ANI_DOOR_OPENED);
        // The 0.5 s already stepped count towards the walk, so this ends one frame after the
        // walker is due at the second road point, where the door starts to close.
        stepSeconds(HomeForm::DOOR_WALK_SECONDS - 0.5f + FRAME);
        EXPECT_EQ(walker->getPosition(), home->getRoadPoint2());
        EXPECT_EQ(door->getCurrentAnimationName(), HomeForm::ANI_DOOR_CLOSE);
        engine::WeakRef<RoleArmature> alive(walker);
        stepSeconds(HomeForm::BEHIND_DOOR_SECONDS + 2 * FRAME);
        EXPECT_FALSE(alive);
        EXPECT_EQ(door->getCurrentAnimationName(), HomeForm::ANI_DOOR_CLOSED);
    }
}

// A role without its record walks nobody (the customer would have nothing to show); the
// counter still moves on to the next role.
TEST_F(HomeFormTest, ARoleWithoutItsRecordIsNotWalked) {
    engine::FileUtils::getInstance()->setResourceRoot(contentFolder());
    // An empty JSON array makes a role table that can be read but holds no role. It is written
    // before the screen is entered, because the first walker is tried at once.
    writeContent("config/Role.json", "[]");
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    // Role 0 is tried on entry and role 1 after this interval, which gives the counter of 2 and
    // one warning for each of the two.
    stepSeconds(HomeForm::WALKER_INTERVAL);
    EXPECT_EQ(home->getWalkerCounter(), 2);
    EXPECT_TRUE(walkers(home).empty());
    EXPECT_EQ(log_.count("no customer role 0 in the role table", engine::LogLevel::Warning), 1u);
    EXPECT_EQ(log_.count("no customer role 1 in the role table", engine::LogLevel::Warning), 1u);
    // This other message stays away because the missing role is noticed before a customer is made
    // from it.
    EXPECT_EQ(log_.count("no role record"), 0u);
    // The warnings are part of this test, so the problems logged up to here are noted as expected.
    expectedProblems_ = log_.problemCount();
}

TEST_F(HomeFormTest, LeavingWithCleanUpDestroysItAndClearsUnusedTexturesShortlyAfter) {
    // The form is added to the fixture's scene instead of running in its own, so it can be taken
    // out while the scene stays.
    HomeForm* home = HomeForm::createInst();
    ASSERT_NE(home, nullptr);
    engine::WeakRef<HomeForm> alive(home);
    scene()->addChild(home);
    stepFrames(1);
    // The scene held the form, so removing it destroys the form and the plain pointer must not be
    // used afterwards; the weak reference answers instead.
    home->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_FALSE(alive);
    // The clearing is scheduled on the resource manager and not on the form, so it remains pending
    // after the form is gone.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(
        "SCHEDULE_CLEAR", ResourceManager::getInstance()));
}

// A missing layout leaves the street and the music; nothing of the layout is looked up.
TEST_F(HomeFormTest, AMissingLayoutLeavesTheStreetWithoutButtons) {
    // The resource root now points to the test's own content folder, into which this test writes
    // no layout.
    engine::FileUtils::getInstance()->setResourceRoot(contentFolder());
    HomeForm* home = enterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getRoot(), nullptr);
    EXPECT_NE(home->getHomeLayer(), nullptr);
    // One second also covers the 0.5 s delay of the logo, so delayed steps run while there is no
    // root.
    stepSeconds(1.0f);
    expectedProblems_ = log_.problemCount();
    EXPECT_GE(log_.count(HomeForm::LAYOUT_FILE, engine::LogLevel::Warning), 1u);
}

}  // namespace
