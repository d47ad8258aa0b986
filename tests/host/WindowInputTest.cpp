// The window's input in-process, on a virtual X server: SDL's mouse, key and focus events reach
// the engine as the touch, the back key and the application's background and foreground.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "host/HostSession.h"
#include "host/WindowLoop.h"
#include "host/WindowView.h"
#include "tests/host/VirtualDisplay.h"
#include "tests/support/ScratchFolder.h"

namespace velunor::host {
namespace {

// A game of one scene at half the window's resolution, counting its life-cycle calls.
class CountingApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        // A 480 x 320 design has the same 3:2 shape as the 960 x 640 window, so ShowAll scales by
        // exactly 2 and leaves no bars to offset the touch points.
        director->getOpenGLView()->setDesignResolutionSize(480.0f, 320.0f,
                                                           engine::ResolutionPolicy::ShowAll);
        director->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }

    int backgrounds = 0;
    int foregrounds = 0;
};

// Kept at namespace scope so the tests can read the counters of the application that the factory
// below made.
std::unique_ptr<CountingApplication> application;

// Constructed during static initialisation, so the factory is registered before the first SetUp
// runs. Each call replaces the previous application, which gives a new one zeroed counters.
const engine::ApplicationFactoryRegistration registration{
    [](const engine::HostEnvironment&) { application = std::make_unique<CountingApplication>(); }};

class WindowInput : public ::testing::Test {
  protected:
    // The steps depend on each other: display, environment, session, view, launch, loop, then
    // listeners. A skip or a failed ASSERT returns from here at once, and GoogleTest still calls
    // TearDown, so TearDown has to cope with members that are still null.
    void SetUp() override {
        display_ = std::make_unique<test::VirtualDisplay>();
        if (display_->isMissing()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        }
        ASSERT_FALSE(display_->name().empty()) << display_->serverLog();
        // SDL picks its video driver and display from the environment when video starts, so this
        // must come before the view is created. Clearing the other two variables keeps a desktop's
        // Wayland session or a forced driver from taking the window away from Xvfb.
        setenv("DISPLAY", display_->name().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");

        HostOptions options;
        options.dataFolder = scratch_.file("data");
        options.contentFolder = scratch_.file("res");
        session_ = std::make_unique<HostSession>(options, std::vector<ScriptCommand>{}, output_);
        session_->loadGame();
        std::string error;
        view_ = WindowView::create("Velunor", options.window, error);
        ASSERT_TRUE(view_) << error;
        // Launching runs applicationDidFinishLaunching, which needs the view for its design size
        // and starts the scene that the listeners below are attached to.
        ASSERT_TRUE(session_->launch(view_.get()));
        loop_ = std::make_unique<WindowLoop>(*session_, *view_);
        // Whatever the server itself reported about the new window goes first.
        loop_->handleEvents();
        // The events just drained may include focus changes, so counting restarts here and the
        // tests see only what they push themselves.
        application->backgrounds = application->foregrounds = 0;

        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // The callbacks capture the fixture and write to events_, so they may only run while the
        // fixture is alive; TearDown ends the session before the members are destroyed.
        touches->onTouchBegan = [this](engine::Touch* touch, engine::EventTouch*) {
            record("down", touch->getLocation());
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* touch, engine::EventTouch*) {
            record("move", touch->getLocation());
        };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::EventTouch*) {
            record("up", touch->getLocation());
        };
        touches->onTouchCancelled = [this](engine::Touch* touch, engine::EventTouch*) {
            record("cancel", touch->getLocation());
        };
        auto* keys = engine::EventListenerKeyboard::create();
        // Only releases are recorded, which is why the tests push key-up events without a matching
        // key-down.
        keys->onKeyReleased = [this](engine::KeyCode key, engine::EventKeyboard*) {
            events_.push_back(std::string("key ") + engine::keyCodeName(key));
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches,
                                                                                       scene);
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    // Teardown runs in reverse order of use: the loop was given references to the session and the
    // view, so it goes first. SDL_Quit comes after the view is dropped, and the X server is still
    // running then because display_ is destroyed later, with the fixture.
    void TearDown() override {
        loop_.reset();
        view_ = nullptr;
        session_.reset();
        SDL_Quit();
    }

    // Rounds to whole design points, so float noise cannot break the comparison: (49.99, 50.01) is
    // stored as "down 50,50".
    void record(const char* what, const engine::Vec2& at) {
        events_.push_back(std::string(what) + " " + std::to_string(std::lround(at.x)) + "," +
                          std::to_string(std::lround(at.y)));
    }

    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            // Every pushed motion claims the left button is held, even after a release. A move
            // that is expected to do nothing must therefore be ignored because no touch is active,
            // not because of this mask.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        // SDL copies the event into its queue, so a local variable is enough. Nothing reaches the
        // engine until the test calls handleEvents.
        SDL_PushEvent(&event);
    }
    static void pushKeyUp(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void pushFocus(Uint8 change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }

    // Members are destroyed in reverse order, so the scratch folder outlasts the session whose
    // data folder lies inside it.
    test::ScratchFolder scratch_;
    std::unique_ptr<test::VirtualDisplay> display_;
    std::ostringstream output_;
    std::unique_ptr<HostSession> session_;
    engine::RefPtr<WindowView> view_;
    std::unique_ptr<WindowLoop> loop_;
    std::vector<std::string> events_;
};

// Window y runs down and design y runs up: pixel (100, 540) becomes x = 100 / 2 = 50 and y = (640
// - 540) / 2 = 50. One handleEvents call handles all four queued events in order.
TEST_F(WindowInput, TheMouseIsTheTouchAtDesignPoints) {
    // The 960 x 640 window shows a 480 x 320 design: half a point per pixel, y up.
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 540);
    pushMouse(SDL_MOUSEMOTION, 200, 440);
    pushMouse(SDL_MOUSEBUTTONUP, 300, 340);
    pushMouse(SDL_MOUSEMOTION, 400, 340);  // no button down: nothing
    EXPECT_TRUE(loop_->handleEvents());
    EXPECT_EQ(events_, (std::vector<std::string>{"down 50,50", "move 100,100", "up 150,150"}));
}

TEST_F(WindowInput, EscapeAndBackspaceAreTheBackKey) {
    pushKeyUp(SDLK_ESCAPE);
    pushKeyUp(SDLK_BACKSPACE);
    // An ordinary key adds no entry, so the list holds just the two back keys.
    pushKeyUp(SDLK_a);
    EXPECT_TRUE(loop_->handleEvents());
    EXPECT_EQ(events_, (std::vector<std::string>{"key Back", "key Back"}));
}

TEST_F(WindowInput, FocusIsTheBackgroundAndTheForeground) {
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);  // already in front: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, 480, 320);
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    // The repeated loss must not count again: backgrounds stays at 1 and the touch is cancelled
    // once.
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(loop_->handleEvents());
    EXPECT_EQ(application->backgrounds, 1);
    EXPECT_EQ(application->foregrounds, 0);
    // The touch down when focus went is cancelled; its button coming up later is nothing.
    EXPECT_EQ(events_, (std::vector<std::string>{"down 240,160", "cancel 240,160"}));
    pushMouse(SDL_MOUSEBUTTONUP, 480, 320);
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(loop_->handleEvents());
    EXPECT_EQ(application->foregrounds, 1);
    // Still the "down" and "cancel" from before: the late release adds no "up", and regaining
    // focus does not revive the touch.
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(WindowInput, AQuitEventClosesTheWindow) {
    // Draws and presents one real frame first, so the quit arrives at a window that has already
    // shown something. The ASSERT stops the test before lastFrame is used if drawing failed.
    ASSERT_TRUE(session_->getFrameCapture().draw());
    view_->present(session_->getFrameCapture().lastFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False is the loop's sign to stop; the view must report the same closing state.
    EXPECT_FALSE(loop_->handleEvents());
    EXPECT_TRUE(view_->windowShouldClose());
}

}  // namespace
}  // namespace velunor::host
