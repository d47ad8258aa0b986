// Start-up: the design size table, the view and frame rate, the search paths, the first-install
// defaults, background and foreground, and the application holder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "App/GameApplication.h"
#include "App/GameScale.h"
#include "Common/SaveManage.h"
#include "FormTestFixture.h"
#include "LoadingLayoutFixture.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

// The form fixture answers the banner calls of the first scene's screen; its layout is content.
class GameApplicationTest : public game::test::FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        writeContent("ui/UI_Loading.csb", game::test::LOADING_LAYOUT_FIXTURE);
    }
    void TearDown() override {
        // Launching changes these globals, so they are put back to keep one test's window from
        // shaping the next test's layout.
        GAME_SCALE_X = savedScaleX_;
        GAME_SCALE_Y = savedScaleY_;
        // A test may have installed a clock that lived on its own stack and is gone by now, so the
        // pointer must be dropped before anything else asks for the time.
        engine::setClock(nullptr);
        FormTestFixture::TearDown();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // What the host does once the library is loaded and the surface exists.
    static bool launchWithWindow(float width, float height) {
        // The reset lets each launch start without the view and scene of the one before. The
        // application object ends with this function, so callers look at the results through the
        // director and the scale globals.
        director()->reset();
        director()->setOpenGLView(engine::GLView::create("host window", {width, height}));
        GameApplication application;
        return application.applicationDidFinishLaunching();
    }
    static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

    // googletest builds a new fixture for each test and runs these initialisers before SetUp, so
    // they catch the values from before any launch.
    float savedScaleX_ = GAME_SCALE_X;
    float savedScaleY_ = GAME_SCALE_Y;
};

// A window at least as wide as 3:2 keeps the height at 640 and widens: 1920 x 1080 gives 640 *
// 1920 / 1080 = 1137.7778, a factor of 1137.7778 / 960 = 1.185185. A narrower one keeps the width
// at 960 and grows taller: 1024 x 768 gives 960 * 768 / 1024 = 720, a factor of 720 / 640 = 1.125.
TEST_F(GameApplicationTest, DesignSizeKeepsTheWindowsAspectRatio) {
    struct Case {
        float windowWidth, windowHeight;
        float designWidth, designHeight;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {960, 640, 960, 640, 1, 1},
        {1920, 1080, 1137.7778f, 640, 1.185185f, 1},
        {2160, 1080, 1280, 640, 1.333333f, 1},
        {1280, 800, 1024, 640, 1.066667f, 1},
        {1024, 768, 960, 720, 1, 1.125f},
        {1500, 1000, 960, 640, 1, 1},  // exactly 3:2 takes the second branch, to the same size
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(launchWithWindow(c.windowWidth, c.windowHeight));
        const engine::Size design = director()->getWinSize();
        const std::string window =
            std::to_string(c.windowWidth) + " x " + std::to_string(c.windowHeight);
        EXPECT_NEAR(design.width, c.designWidth, 1e-3f) << window;
        EXPECT_NEAR(design.height, c.designHeight, 1e-3f) << window;
        EXPECT_NEAR(GAME_SCALE_X, c.scaleX, 1e-5f) << window;
        EXPECT_NEAR(GAME_SCALE_Y, c.scaleY, 1e-5f) << window;
        // Show-all over a design size of the window's own ratio leaves no border.
        const engine::GLView* view = director()->getOpenGLView();
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
        // Equal scales on both axes mean the picture is not stretched: 1920 / 1137.7778 and 1080 /
        // 640 are both 1.6875.
        EXPECT_NEAR(view->getScaleX(), view->getScaleY(), 1e-4f) << window;
        EXPECT_NEAR(view->getViewportRect().size.width, c.windowWidth, 0.01f) << window;
        EXPECT_EQ(view->getViewName(), "host window");  // an existing view is kept
    }
    // The size rule can also be asked directly, without a launch or a director.
    EXPECT_EQ(GameApplication::designSizeForWindow({1500, 1000}), engine::Size(960, 640));
}

// With no view set by a host, the launch has to make one itself. The context attributes are set on
// the application first and read back from GLView afterwards.
TEST_F(GameApplicationTest, LaunchingWithoutAViewMakesTheVelunorViewAndRunsTheFirstScene) {
    director()->reset();
    GameApplication application;
    application.initGLContextAttrs();
    EXPECT_TRUE(application.applicationDidFinishLaunching());
    // Stops the test here on failure, since the next line goes through the pointer.
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "Velunor");
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_NE(director()->getRunningScene(), nullptr);

    const engine::GLContextAttrs attributes = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attributes.redBits, 8);
    EXPECT_EQ(attributes.greenBits, 8);
    EXPECT_EQ(attributes.blueBits, 8);
    EXPECT_EQ(attributes.alphaBits, 8);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
}

// Walks through three starts on one store: an empty one, one that already has the flag, and one
// after the store was deleted. Reloading before the checks makes them read what was written to
// disk and not values still in memory.
TEST_F(GameApplicationTest, FirstStartStoresCoinsDayAndFlagAndLaterStartsKeepThem) {
    GameApplication application;
    application.initGameConfig();
    store()->reload();  // everything is on disk already
    EXPECT_TRUE(store()->getBoolForKey("SAVE_ID_BOOL_IS_FIRST_INSTALL"));
    EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_COIN"), 100);
    EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_GAME_DAYS"), 1);

    // A later start with every coin spent leaves the coins and the day alone.
    SaveManage::getInstance()->setIntSave(SAVE_ID_INT_COIN, 0);
    // 9 differs from the default of 1, so a day written again by the second start would show.
    SaveManage::getInstance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 9);
    application.initGameConfig();
    store()->reload();
    // The fallback of -1 tells a stored 0 from a missing key. A start that judged by the coin
    // count and not by the flag would have put 100 back here.
    EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_COIN", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_GAME_DAYS"), 9);

    // Cleared app data gives the first-install defaults again.
    store()->deleteStore();
    application.initGameConfig();
    // The fallback is 0, so the 100 can come only from a value stored by this last start.
    EXPECT_EQ(SaveManage::getInstance()->getIntSave(SAVE_ID_INT_COIN, 0), 100);
}

// The coins are present but the flag is not, so the test passes only if the flag alone decides
// whether the defaults are stored.
TEST_F(GameApplicationTest, StartWithoutTheFlagStoresTheDefaultsEvenIfCoinsWereWritten) {
    // A start killed after the coins were stored but before the flag: the next start finishes.
    store()->setIntegerForKey("SAVE_ID_INT_COIN", 100);
    // Puts the coins on disk, as they would be after a killed process.
    store()->flush();
    GameApplication application;
    application.initGameConfig();
    EXPECT_EQ(store()->getIntegerForKey("SAVE_ID_INT_GAME_DAYS"), 1);
    EXPECT_TRUE(store()->getBoolForKey("SAVE_ID_BOOL_IS_FIRST_INSTALL"));
}

// One file exists under both folders with different text, and the folder searched first wins. The
// other exists only under res and shows that a miss in the first folder falls through to the
// second.
TEST_F(GameApplicationTest, MinigamesFolderIsSearchedBeforeRes) {
    writeContent("res/config/Both.json", "res");
    writeContent("res/Minigames/config/Both.json", "minigames");
    writeContent("res/config/OnlyRes.json", "res only");
    GameApplication application;
    application.initGameConfig();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("config/Both.json"), "minigames");
    EXPECT_EQ(files->getStringFromFile("config/OnlyRes.json"), "res only");
    const auto paths = files->getSearchPaths();
    // Guards the two index reads below; further search paths after these are allowed.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "res/Minigames");
    EXPECT_EQ(paths[1], "res");
}

// The fraction .9 tells cutting off from rounding: the seed must be 1700000123, not 1700000124.
// Equal seeds give equal sequences, so the first number after start-up must match the first after
// seeding by hand; a rand() call between the seeding and the end of initGameConfig would shift it.
TEST_F(GameApplicationTest, RandomGeneratorIsSeededWithTheClocksWholeSeconds) {
    engine::ManualClock clock(1700000123.9);
    engine::setClock(&clock);
    GameApplication application;
    application.initGameConfig();
    const int first = std::rand();
    std::srand(static_cast<unsigned>(1700000123));
    EXPECT_EQ(first, std::rand());
}

// The application used here is not the one that launched; both act on the shared director. A step
// while stopped must leave the frame count alone, and one after the return to the foreground must
// add exactly one frame.
TEST_F(GameApplicationTest, BackgroundAndForegroundOnlyStopAndStartTheAnimation) {
    ASSERT_TRUE(launchWithWindow(960, 640));
    GameApplication application;
    const uint64_t frames = director()->getTotalFrames();
    application.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    director()->step(1.0f / 60.0f);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    application.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    director()->step(1.0f / 60.0f);
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
}

// Each load makes a new application and deletes the one before it. After the second load `first`
// points to a deleted object, so it is only compared and not used.
TEST_F(GameApplicationTest, LoadingTheLibraryAgainReplacesTheApplicationAndKeepsOne) {
    ASSERT_EQ(velunorLibraryLoaded(nullptr), 1);
    engine::Application* first = engine::Application::getInstance();
    ASSERT_NE(dynamic_cast<GameApplication*>(first), nullptr);
    EXPECT_EQ(log_.count("library loaded", engine::LogLevel::Debug), 1u);
    EXPECT_EQ(log_.records().back().tag, "main");

    ASSERT_EQ(velunorLibraryLoaded(nullptr), 1);
    engine::Application* second = engine::Application::getInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);  // the new one was made before the old one was deleted
    EXPECT_NE(dynamic_cast<GameApplication*>(second), nullptr);
    // The log is kept across both loads, so the count grows from one to two.
    EXPECT_EQ(log_.count("library loaded", engine::LogLevel::Debug), 2u);
}

// The "threadsafe" style runs the statement in a freshly started copy of the test program, so the
// exit does not end this one. std::exit runs the static destructors, and a crash while they delete
// the application would end the child by a signal and not with code 0.
TEST_F(GameApplicationTest, ProcessExitDeletesTheApplicationSafely) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            velunorLibraryLoaded(nullptr);
            engine::Application::getInstance()->applicationDidFinishLaunching();
            engine::Director::getInstance()->step(1.0f / 60.0f);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
