// The game scene's test bench: the loading layout and the hall and work music as content, the
// recording audio backend, and stand-in forms for the screens that are not in the game yet.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FormTestFixture.h"
#include "GUI/Base/Form.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class GameScene;
class WelldoneForm;

namespace game::test {

// What the stand-ins of one test lived through, by window id.
struct StandInLedger {
    std::map<int, int> constructed;
    std::map<int, int> destroyed;
    std::map<int, int> entered;
    // Delayed calls of stand-ins that ran (a stand-in with pendingCall set starts one).
    std::vector<int> delayedCallsRun;
};

// A screen of the given id that writes its life into a ledger. With failSetUp its set-up
// answers false; with pendingCall it starts a delayed call on itself in its set-up, which
// switches the running game scene to switchTo when that is set. With switchOnEnter it switches
// the running game scene there as soon as it enters (a screen that leaves at once).
class StandInForm : public Form {
  public:
    struct Options {
        bool failSetUp = false;
        float pendingCall = 0.0f;
        WINDOW_ID switchTo = WINDOW_ID_NONE;
        WINDOW_ID switchOnEnter = WINDOW_ID_NONE;
    };
    StandInForm(WINDOW_ID id, StandInLedger* ledger, Options options);

    bool init() override;
    void onEnter() override;

  protected:
    ~StandInForm() override;

  private:
    StandInLedger* ledger_;
    Options options_;
};

class GameSceneTestFixture : public FormTestFixture {
  protected:
    static constexpr const char* HALL_MUSIC = "music/hall.ogg";
    static constexpr const char* WORK_MUSIC = "music/work.ogg";
    static constexpr const char* BUTTON_SOUND = "sfx/button.ogg";
    static constexpr float LOADING_TIME = 3.0f;

    void SetUp() override;
    void TearDown() override;

    // A stand-in for the class of id (the hint overlay 5, the navigation menu 3 or a work
    // screen).
    void standIn(WINDOW_ID id, StandInForm::Options options = {});
    // Stand-ins for the overlay, the menu and every work screen of the table.
    void standInEverything();
    // Replaces the running scene with a new game scene and steps one frame.
    GameScene* runGameScene();
    // What a work screen's tests have around them: the game's sounds off, stand-ins for the
    // navigation menu and the hall (the real menu answers the screen's "ENotify_GoBackMenu"
    // with its leave-step question, which would take the test's next back key), and a host
    // with no native ad.
    void standInAroundWorkScreen();
    // Window id shown on game as the hall shows it, past the loading screen; the test fails
    // when the form registered under id is not a T.
    template <class T>
    T* showWorkScreen(GameScene* game, WINDOW_ID id) {
        auto* screen = dynamic_cast<T*>(showWorkScreenForm(game, id));
        EXPECT_NE(screen, nullptr) << "window " << id;
        return screen;
    }
    // The praise popup a screen ended with; null when none is up.
    static WelldoneForm* shownPraise();
    // Its Ok, tapped once it has popped in, then the two frames of what its close switches to.
    void closePraise(WelldoneForm* praise);
    // The first child of the running scene that is a T (a loading screen); null when none.
    template <class T>
    static T* runningScreen() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (running == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : running->getChildren()) {
            if (auto* screen = dynamic_cast<T*>(child)) {
                return screen;
            }
        }
        return nullptr;
    }
    // The game's own content (res/) in place of the test's, through the game's search path.
    static void useGameContent();
    // Steps whole frames until about seconds have passed.
    void stepSeconds(float seconds);

    // Marks the audio and host call logs: the *Since helpers look only at later calls.
    void markCalls();
    std::vector<std::string> musicPlayedSince() const;
    int effectStopsSince() const;
    std::vector<std::string> hostCallsSince();
    int countHostCallsSince(const std::string& method);

    StandInLedger ledger_;

  private:
    Form* showWorkScreenForm(GameScene* game, WINDOW_ID id);

    size_t audioMark_ = 0;
    size_t hostMark_ = 0;
    // The screen scale the loading screens lay out with; restored after each test.
    float savedScaleX_ = 0.0f;
    float savedScaleY_ = 0.0f;
};

}  // namespace game::test
