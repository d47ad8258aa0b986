// Sounds by id behind the sound switch, against the recording audio backend.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Entity/SoundList.h"
#include "GameTestFixture.h"
#include "SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// The rows cover the odd cases too: id 6 appears twice, id 90 has "null" as its file, ids 15 and
// 16 leave out IsLoop and IsMusic, and the last two rows have no SceneID.
constexpr const char* SOUND_TABLE = R"([
  {"SoundID": 3, "SoundName": "home", "SceneID": 0, "IsLoop": 1, "IsMusic": 1,
   "IosFile": "ios/", "AndroidFile": "music/", "MusicFile": "home"},
  {"SoundID": 4, "SoundName": "hall", "SceneID": 1, "IsLoop": 1, "IsMusic": 1,
   "AndroidFile": "music/", "MusicFile": "hall"},
  {"SoundID": 6, "SoundName": "button", "SceneID": 1, "IsMusic": 0,
   "AndroidFile": "sfx/", "MusicFile": "button"},
  {"SoundID": 15, "SoundName": "tape", "SceneID": 2, "AndroidFile": "sfx/", "MusicFile": "tape"},
  {"SoundID": 16, "SoundName": "scissors", "SceneID": 2, "AndroidFile": "sfx/",
   "MusicFile": "scissors"},
  {"SoundID": 6, "SoundName": "second button row", "AndroidFile": "sfx/", "MusicFile": "other"},
  {"SoundID": 90, "SoundName": "silent", "AndroidFile": "sfx/", "MusicFile": "null"}
])";

// Runs the real sound manager and sound table against a backend that records calls, so tests can
// ask what was played, stopped or is still live.
class SoundManageTest : public game::test::GameTestFixture {
  protected:
    static void SetUpTestSuite() {
        // The tones are the same for every test, so they are made once for the suite. The file
        // "other" of the second id 6 row is left out, since that row must not be played.
        files_ = std::make_unique<engine::test::SoundFiles>();
        for (const char* name : {"music/home.ogg", "music/hall.ogg", "sfx/button.ogg",
                                 "sfx/tape.ogg", "sfx/scissors.ogg"}) {
            files_->makeTone({.name = name, .frames = 4410});
        }
    }
    static void TearDownTestSuite() { files_.reset(); }

    // The base fixture goes first; the resolver and the table then have to be in place before a
    // test first asks for the sound manager.
    void SetUp() override {
        GameTestFixture::SetUp();
        audio()->setPathResolver([](const std::string& name) { return files_->resolve(name); });
        writeContent("config/Sound.json", SOUND_TABLE);
    }

    // A new run: the sound manager is created again and reads the stored switch.
    static SoundManage* restart() {
        // Resetting drops the old services and the reload drops unsaved values, both before the
        // new manager reads the switch. Go on with the returned pointer, not with one taken
        // earlier.
        resetGameServices();
        engine::KeyValueStore::getInstance()->reload();
        return SoundManage::getInstance();
    }
    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    static engine::RecordingAudioBackend& recorder() {
        // Needs the recording backend to be the active one, as the cast result is used directly.
        return *dynamic_cast<engine::RecordingAudioBackend*>(audio()->getBackend());
    }
    static std::vector<std::string> liveFiles() {
        std::vector<std::string> files;
        for (const engine::LiveEffect& effect : recorder().liveEffects()) {
            files.push_back(effect.file);
        }
        return files;
    }
    static std::vector<unsigned> liveHandles() {
        std::vector<unsigned> handles;
        for (const engine::LiveEffect& effect : recorder().liveEffects()) {
            handles.push_back(effect.handle);
        }
        return handles;
    }
    // Walks the whole call log and keeps the last effect started. The answer is 0 if none was
    // started since the log was last cleared.
    static unsigned lastPlayedHandle() {
        unsigned handle = 0;
        for (const engine::AudioCall& call : recorder().calls()) {
            if (call.kind == engine::AudioCallKind::PlayEffect) {
                handle = call.handle;
            }
        }
        return handle;
    }
    // Looping is part of the condition, so music that plays only once does not count.
    static bool musicPlays(const std::string& file) {
        return recorder().musicState() == engine::MusicState::Playing &&
               recorder().musicFile() == file && recorder().isMusicLooping();
    }
    // Changes only the stored value. A test calls restart() next, so that a new manager starts
    // with the switch off.
    static void switchOffForTheNextRun() {
        SaveManage::getInstance()->setBoolSave(IS_SOUND_ON, false);
    }

    // Static because the suite set-up fills it before any test object exists, and the resolver
    // reaches it without a capture.
    static inline std::unique_ptr<engine::test::SoundFiles> files_;
};

TEST_F(SoundManageTest, SoundTableReadsEveryColumn) {
    SoundList* list = SoundList::getInstance();
    const Sound* home = list->getSoundByID(3);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getSoundName(), "home");
    EXPECT_EQ(home->getIsLoop(), 1);
    EXPECT_TRUE(home->getIsMusic());
    EXPECT_EQ(home->getIosFile(), "ios/");
    // The path is the folder, the file name and the extension put together: "music/" + "home" +
    // ".ogg". The folder comes from AndroidFile here, not from IosFile.
    EXPECT_EQ(home->soundFile(), "music/home.ogg");
    EXPECT_EQ(list->getSoundByID(6)->getSoundName(), "button");  // the first row of an id
    // The text "null" as file name counts as no file and gives an empty path.
    EXPECT_EQ(list->getSoundByID(90)->soundFile(), "");
    EXPECT_EQ(list->getSoundByID(2), nullptr);
    EXPECT_EQ(list->getSoundListByScene(2).size(), 2u);
    // The second row of id 6 is kept in the full list, although a lookup by id never returns it.
    EXPECT_EQ(list->getAllSounds().size(), 7u);
}

TEST_F(SoundManageTest, NothingPlaysWithTheSwitchOff) {
    switchOffForTheNextRun();
    SoundManage* sound = restart();
    EXPECT_FALSE(sound->isSoundOn());
    sound->playMusic(RES_SOUND_ID_MUSIC_HOME);
    sound->playSound(RES_SOUND_ID_BUTTON);
    sound->playSound(15, true, true);
    // The log is completely empty, so with the switch off not even a stop or a preload reaches the
    // backend.
    EXPECT_TRUE(recorder().calls().empty());
}

TEST_F(SoundManageTest, SwitchingOnStartsTheMusicOfTheScreenThatOffersIt) {
    struct Case {
        int scene;
        const char* music;
    };
    for (const Case& c : {Case{0, "music/home.ogg"}, Case{1, "music/hall.ogg"}}) {
        switchOffForTheNextRun();
        SoundManage* sound = restart();
        // The scene has to be set before the switch goes on, because switching on picks the music
        // by it: 0 gives home, 1 gives hall.
        sound->setDefaultScene(c.scene);
        sound->setSoundOn(true);
        EXPECT_TRUE(musicPlays(c.music)) << c.scene;
        EXPECT_TRUE(sound->isSoundOn());
        sound->setSoundOn(false);
        EXPECT_EQ(recorder().musicState(), engine::MusicState::Stopped);
    }
}

// The second argument of playSound() asks for the effect to be remembered. Switching off ends it
// but keeps the wish, and switching on plays it anew.
TEST_F(SoundManageTest, RememberedLoopStopsWithTheSwitchAndStartsAgainFromTheBeginning) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playMusic(RES_SOUND_ID_MUSIC_HALL);
    sound->playSound(15, true, true);
    const unsigned first = lastPlayedHandle();
    ASSERT_NE(first, 0u);
    sound->setSoundOn(false);
    EXPECT_TRUE(liveFiles().empty());
    EXPECT_EQ(recorder().musicState(), engine::MusicState::Stopped);

    sound->setDefaultScene(1);
    sound->setSoundOn(true);
    EXPECT_TRUE(musicPlays("music/hall.ogg"));
    ASSERT_EQ(liveFiles(), std::vector<std::string>{"sfx/tape.ogg"});
    const engine::LiveEffect replayed = recorder().liveEffects().front();
    // The replay is a new effect, not a resumed one: it has another handle and no elapsed time, so
    // a handle from before the switch is of no use any more.
    EXPECT_NE(replayed.handle, first);
    EXPECT_TRUE(replayed.options.loop);
    EXPECT_EQ(replayed.elapsed, 0.0);
}

TEST_F(SoundManageTest, LoopAskedForWhileSoundWasOffSinceStartPlaysWhenSwitchedOn) {
    switchOffForTheNextRun();
    SoundManage* sound = restart();
    // With the sound off the request makes no backend call, yet it is remembered and carried out
    // by the later switch-on.
    sound->playSound(16, true, true);
    EXPECT_TRUE(recorder().calls().empty());
    sound->setSoundOn(true);
    EXPECT_EQ(liveFiles(), std::vector<std::string>{"sfx/scissors.ogg"});
}

TEST_F(SoundManageTest, ScreenChangeWithSoundOffForgetsTheRememberedLoop) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playSound(15, true, true);
    sound->setSoundOn(false);
    // Without an id, stopSound() also drops the remembered loop, even though nothing is sounding
    // at this moment.
    sound->stopSound();  // the game scene switches work screens
    sound->setSoundOn(true);
    EXPECT_TRUE(liveFiles().empty());
    // No default scene was set in this test, so the home music shows that scene 0 is the starting
    // value.
    EXPECT_TRUE(musicPlays("music/home.ogg"));
}

// A loop stopped on purpose stays stopped: switching the sound off and on (the menu's switch)
// never brings it back, whether the switch was on or off when it was stopped.
TEST_F(SoundManageTest, LoopStoppedByIdOrByStopAllIsNotReplayedBySwitchingOnAgain) {
    const struct {
        const char* name;
        bool offFirst;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        void (*stop)(SoundManage*);
    } cases[] = {
        {"stopAllSound", false, [](SoundManage* s) { s->stopAllSound(); }},
        {"stopAllSound while off", true, [](SoundManage* s) { s->stopAllSound(); }},
        {"stopSound(id)", false, [](SoundManage* s) { s->stopSound(15); }},
        {"stopSound(id) while off", true, [](SoundManage* s) { s->stopSound(15); }},
    };
    for (const auto& c : cases) {
        SoundManage* sound = SoundManage::getInstance();
        // All rounds share one manager, and the sound is already on here. Such a call starts
        // nothing and stops the music left playing by the previous round.
        sound->setSoundOn(true);
        sound->playSound(15, true, true);
        ASSERT_EQ(liveFiles(), std::vector<std::string>{"sfx/tape.ogg"}) << c.name;
        if (c.offFirst) {
            sound->setSoundOn(false);
        }
        c.stop(sound);
        // In the "while off" rows this is a second switch-off in a row, which must not bring the
        // stopped loop back into memory either.
        sound->setSoundOn(false);
        sound->setSoundOn(true);
        EXPECT_TRUE(liveFiles().empty()) << c.name;
    }
    // Another id's stop keeps the remembered loop wanted.
    SoundManage* sound = SoundManage::getInstance();
    sound->playSound(15, true, true);
    sound->stopSound(16);
    sound->setSoundOn(false);
    sound->setSoundOn(true);
    EXPECT_EQ(liveFiles(), std::vector<std::string>{"sfx/tape.ogg"});
}

// The button plays after the loop and is not remembered. A stop without an id ends both effects
// and leaves nothing to replay.
TEST_F(SoundManageTest, StopSoundForgetsTheRememberedEffectWithSoundOn) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playSound(15, true, true);
    sound->playSound(RES_SOUND_ID_BUTTON);
    sound->stopSound();
    EXPECT_TRUE(liveFiles().empty());
    sound->setSoundOn(false);
    sound->setSoundOn(true);
    EXPECT_TRUE(liveFiles().empty());
}

TEST_F(SoundManageTest, SwitchingOffStopsEveryEffectNotOnlyTheRememberedOne) {
    SoundManage* sound = SoundManage::getInstance();
    // False as second argument: this effect sounds like the others but is not remembered, so the
    // switch-on below does not bring it back.
    sound->playSound(16, false, true);
    sound->playSound(RES_SOUND_ID_BUTTON);
    sound->playSound(15, true, true);
    ASSERT_EQ(liveFiles().size(), 3u);
    sound->setSoundOn(false);
    EXPECT_TRUE(liveFiles().empty());
    // Back on, only the loop the screen asked to remember comes back.
    sound->setSoundOn(true);
    EXPECT_EQ(liveFiles(), std::vector<std::string>{"sfx/tape.ogg"});
}

// Setting the switch to on when it is already on works as a partial stop. The music and the
// remembered effect 15 end, effect 16 plays on, and nothing is started again.
TEST_F(SoundManageTest, SwitchingOnWhileOnStopsMusicAndTheRememberedEffectOnly) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playMusic(RES_SOUND_ID_MUSIC_HOME);
    sound->playSound(16, false, true);
    sound->playSound(15, true, true);
    // Empties the log so that the loop below sees only what setSoundOn() itself causes.
    recorder().clearCalls();
    sound->setSoundOn(true);
    EXPECT_EQ(recorder().musicState(), engine::MusicState::Stopped);
    EXPECT_EQ(liveFiles(), std::vector<std::string>{"sfx/scissors.ogg"});
    for (const engine::AudioCall& call : recorder().calls()) {
        EXPECT_NE(call.kind, engine::AudioCallKind::PlayMusic);
        EXPECT_NE(call.kind, engine::AudioCallKind::PlayEffect);
    }
}

// Playing id 15 twice leaves two live effects, but the manager holds on to the first handle only.
TEST_F(SoundManageTest, LoopedEffectsKeepTheFirstHandleOfAnId) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playSound(15, true, true);
    const unsigned first = lastPlayedHandle();
    sound->playSound(15, true, true);
    const unsigned second = lastPlayedHandle();
    EXPECT_EQ(liveHandles(), (std::vector<unsigned>{first, second}));
    // Clearing the log leaves live effects running, so both loops are still there to be stopped.
    recorder().clearCalls();
    sound->stopAllSound();
    const std::vector<engine::AudioCall>& calls = recorder().calls();
    // The held handle is stopped first, then the backend is told to stop everything. That second
    // call is what ends the other loop, whose handle was not kept.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::AudioCallKind::StopEffect);
    EXPECT_EQ(calls[0].handle, first);
    EXPECT_EQ(calls[1].kind, engine::AudioCallKind::StopAllEffects);
    EXPECT_TRUE(liveFiles().empty());
}

TEST_F(SoundManageTest, EffectsPlayAtUnitPitchCentredAndFullGain) {
    SoundManage* sound = SoundManage::getInstance();
    sound->playSound(RES_SOUND_ID_BUTTON);
    ASSERT_EQ(recorder().liveEffects().size(), 1u);
    const engine::LiveEffect effect = recorder().liveEffects().front();
    EXPECT_EQ(effect.file, "sfx/button.ogg");
    EXPECT_FALSE(effect.options.loop);
    EXPECT_EQ(effect.options.pitch, 1.0f);
    EXPECT_EQ(effect.options.pan, 0.0f);
    EXPECT_EQ(effect.options.gain, 1.0f);
    // An id without a row and a row without a file play nothing, quietly.
    recorder().clearCalls();
    sound->playSound(2);
    sound->playSound(90);
    sound->playMusic(2);
    // The one live effect is still the button from above; none of the three calls added another.
    EXPECT_EQ(recorder().liveEffects().size(), 1u);
}

TEST_F(SoundManageTest, SwitchSurvivesARestart) {
    SoundManage::getInstance()->setSoundOn(false);
    EXPECT_FALSE(restart()->isSoundOn());
    // Each restart() builds a new manager from the store on disk, so the setter must have saved
    // the switch before the next one begins.
    restart()->setSoundOn(true);
    EXPECT_TRUE(restart()->isSoundOn());
}

TEST_F(SoundManageTest, ScenePreloadingSplitsMusicAndEffects) {
    SoundManage* sound = SoundManage::getInstance();
    sound->preLoadByScene(1);
    EXPECT_TRUE(recorder().isMusicLoaded("music/hall.ogg"));
    EXPECT_TRUE(recorder().isEffectLoaded("sfx/button.ogg"));
    sound->unLoadByScene(1);
    EXPECT_FALSE(recorder().isEffectLoaded("sfx/button.ogg"));
    // Unloading a scene frees its effects but leaves its music loaded.
    EXPECT_TRUE(recorder().isMusicLoaded("music/hall.ogg"));
}

TEST_F(SoundManageTest, EmptyOrUnreadableTableRunsSilent) {
    // Valid JSON, but the root is an object instead of an array, so no row is read. It is written
    // before restart() so that the new run finds it.
    writeContent("config/Sound.json", R"({"SoundID": 6})");
    SoundManage* sound = restart();
    sound->playSound(RES_SOUND_ID_BUTTON);
    EXPECT_TRUE(recorder().calls().empty());
    EXPECT_EQ(log_.count("\"config/Sound.json\": the root is not an array"), 1u);
    // The one message about the root is announced to the fixture as intended.
    expectedProblems_ = 1;
}

}  // namespace
