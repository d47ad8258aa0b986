// The game scene's test bench.
#include "GameSceneTestFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/WelldoneForm.h"
#include "LoadingLayoutFixture.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneForms.h"
#include "SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace game::test {

namespace {

// Two rows of music and one effect; the files are made once per test program.
constexpr const char* SOUND_TABLE = R"([
  {"SoundID": 4, "SoundName": "hall", "SceneID": 1, "IsLoop": 1, "IsMusic": 1,
   "AndroidFile": "music/", "MusicFile": "hall"},
  {"SoundID": 5, "SoundName": "work", "SceneID": 1, "IsLoop": 1, "IsMusic": 1,
   "AndroidFile": "music/", "MusicFile": "work"},
  {"SoundID": 6, "SoundName": "button", "SceneID": 1, "IsMusic": 0,
   "AndroidFile": "sfx/", "MusicFile": "button"}
])";

engine::test::SoundFiles& soundFiles() {
    static const std::unique_ptr<engine::test::SoundFiles> files = [] {
        auto made = std::make_unique<engine::test::SoundFiles>();
        // The names are the table's folder, its file name and ".ogg" joined: "music/" and "hall"
        // give "music/hall.ogg", the fixture's HALL_MUSIC.
        for (const char* name : {"music/hall.ogg", "music/work.ogg", "sfx/button.ogg"}) {
            made->makeTone({.name = name, .frames = 44100});
        }
        return made;
    }();
    return *files;
}

}  // namespace

StandInForm::StandInForm(WINDOW_ID id, StandInLedger* ledger, Options options)
    : Form(id), ledger_(ledger), options_(options) {
    // Counted in the constructor, so a form whose set-up then fails is still in the ledger and its
    // destruction can be matched against it.
    ++ledger_->constructed[id];
    // Like the real menu, a stand-in menu leaves the back key to the work screen below it.
    if (id == WINDOW_ID_NAV_MENU) {
        setBackKeyEnabled(false);
    }
}

StandInForm::~StandInForm() {
    ++ledger_->destroyed[getWindowID()];
}

bool StandInForm::init() {
    // With failSetUp the base set-up is skipped altogether, and no delayed call is started either.
    if (options_.failSetUp || !Form::init()) {
        return false;
    }
    if (options_.pendingCall > 0.0f) {
        // Copied into locals so that the delayed call does not capture the form: switching screens
        // from inside it may destroy the form while the call is still running.
        StandInLedger* ledger = ledger_;
        const int id = getWindowID();
        const WINDOW_ID switchTo = options_.switchTo;
        delayExecute(this, options_.pendingCall, [ledger, id, switchTo] {
            ledger->delayedCallsRun.push_back(id);
            // Looked up when the call runs, not when it is set up, since another scene may be
            // running by then or none at all.
            GameScene* scene = GameScene::getRunningGameScene();
            if (switchTo != WINDOW_ID_NONE && scene != nullptr) {
                scene->showWinForm(switchTo);
            }
        });
    }
    return true;
}

void StandInForm::onEnter() {
    Form::onEnter();
    // Counted before the switch below, so even a screen that leaves at once shows as entered.
    ++ledger_->entered[getWindowID()];
    GameScene* scene = GameScene::getRunningGameScene();
    if (options_.switchOnEnter != WINDOW_ID_NONE && scene != nullptr) {
        scene->showWinForm(options_.switchOnEnter);
    }
}

void GameSceneTestFixture::SetUp() {
    // The base has to run first: it makes the content folder written to below and resets the audio
    // engine, which then gets its resolver.
    FormTestFixture::SetUp();
    savedScaleX_ = GAME_SCALE_X;
    savedScaleY_ = GAME_SCALE_Y;
    answerHost("showInterstitialAd", "()V");
    answerHost("hideNativeAd", "()V");
    writeContent("config/Sound.json", SOUND_TABLE);
    writeContent("ui/UI_Loading.csb", LOADING_LAYOUT_FIXTURE);
    engine::test::SoundFiles& files = soundFiles();
    // Capturing by reference is sound because the files are a function-level static that outlasts
    // each fixture.
    engine::AudioEngine::getInstance()->setPathResolver(
        [&files](const std::string& name) { return files.resolve(name); });
}

void GameSceneTestFixture::TearDown() {
    // The scene's forms go before the ledger they write into.
    engine::Director::getInstance()->reset();
    // The registered factories hold a pointer to this fixture's ledger, so they must not stay
    // behind for the next test.
    resetGameSceneFormStandIns();
    GAME_SCALE_X = savedScaleX_;
    GAME_SCALE_Y = savedScaleY_;
    FormTestFixture::TearDown();
}

void GameSceneTestFixture::standIn(WINDOW_ID id, StandInForm::Options options) {
    // The factory keeps this pointer and a copy of the options, so each form it makes starts with
    // the same settings and reports to the same ledger.
    StandInLedger* ledger = &ledger_;
    setGameSceneFormStandIn(id,
                            [id, ledger, options] { return new StandInForm(id, ledger, options); });
}

void GameSceneTestFixture::standInEverything() {
    standIn(WINDOW_ID_GUIDE);
    standIn(WINDOW_ID_NAV_MENU);
    for (int id = 0; id < WINDOW_ID_COUNT; ++id) {
        if (findWorkScreenRow(id) != nullptr) {
            standIn(static_cast<WINDOW_ID>(id));
        }
    }
}

void GameSceneTestFixture::useGameContent() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The root becomes the folder above the resources, and "res" is then added as a search path
    // below it: for /game/res the root is /game. The scratch folder stops being the root, so files
    // a test wrote there are no longer found through it.
    files->setResourceRoot(std::filesystem::path(VELUNOR_RES_DIR).parent_path().string());
    files->addSearchPath("res", true);
}

GameScene* GameSceneTestFixture::runGameScene() {
    GameScene* scene = GameScene::scene();
    engine::Director::getInstance()->replaceScene(scene);
    stepFrames(1);
    return scene;
}

void GameSceneTestFixture::standInAroundWorkScreen() {
    SoundManage::getInstance()->setSoundOn(false);
    standIn(WINDOW_ID_NAV_MENU);
    standIn(WINDOW_ID_HALL);
    // The Z in the signature stands for a boolean return, so an explicit false is given instead of
    // the empty default used for the ()V methods.
    answerHost("hasNaiveAd", "()Z", engine::JavaValue(false));
}

Form* GameSceneTestFixture::showWorkScreenForm(GameScene* game, WINDOW_ID id) {
    game->showWinForm(id);
    // Three frames beyond the loading time: 3.0 s and 3/60 s make 183 steps. The form is looked up
    // only then, and a null result fails in showWorkScreen.
    stepSeconds(LOADING_TIME + 3 * FRAME);
    return UIManager::getInstance()->findForm(id);
}

WelldoneForm* GameSceneTestFixture::shownPraise() {
    // Null also when the form under that id is of another class.
    return dynamic_cast<WelldoneForm*>(UIManager::getInstance()->findForm(WINDOW_ID_WELLDONE));
}

void GameSceneTestFixture::closePraise(WelldoneForm* praise) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // statement.
    ASSERT_NE(praise, nullptr);
    // The close button comes in only after a delay, so a tap sent earlier would not reach it; the
    // extra half second is 30 frames.
    stepSeconds(WelldoneForm::CLOSE_BUTTON_DELAY + 0.5f);
    engine::ui::Widget* close = engine::ui::findWidgetByName(praise->getRoot(), "Img_Close");
    ASSERT_NE(close, nullptr);
    // Taken once, before the touch, so that press and release land on the same spot even if the
    // button reacts to being pressed.
    const engine::Vec2 ok = GTools::toWorldPoint(close);
    engine::InputInjector::touchDown(ok);
    engine::InputInjector::touchUp(ok);
    stepFrames(2);
}

void GameSceneTestFixture::stepSeconds(float seconds) {
    // Rounded because the float quotient can fall just short of a whole number: 2.9999 frames
    // would be cut to 2. Less than half a frame steps nothing.
    stepFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

void GameSceneTestFixture::markCalls() {
    // A mark is the log's current length, which is the index of the next call: after 7 calls the
    // helpers start reading at index 7. Until the first mark they read the whole log.
    audioMark_ = audioRecorder().calls().size();
    hostMark_ = host().calls().size();
}

std::vector<std::string> GameSceneTestFixture::musicPlayedSince() const {
    std::vector<std::string> files;
    const auto& calls = audioRecorder().calls();
    for (size_t i = audioMark_; i < calls.size(); ++i) {
        if (calls[i].kind == engine::AudioCallKind::PlayMusic) {
            files.push_back(calls[i].file);
        }
    }
    return files;
}

int GameSceneTestFixture::effectStopsSince() const {
    int stops = 0;
    const auto& calls = audioRecorder().calls();
    for (size_t i = audioMark_; i < calls.size(); ++i) {
        stops += calls[i].kind == engine::AudioCallKind::StopAllEffects ? 1 : 0;
    }
    return stops;
}

std::vector<std::string> GameSceneTestFixture::hostCallsSince() {
    std::vector<std::string> names;
    const auto& calls = host().calls();
    for (size_t i = hostMark_; i < calls.size(); ++i) {
        names.push_back(calls[i].methodName);
    }
    return names;
}

int GameSceneTestFixture::countHostCallsSince(const std::string& method) {
    int count = 0;
    for (const std::string& name : hostCallsSince()) {
        count += name == method ? 1 : 0;
    }
    return count;
}

}  // namespace game::test
