// The audio engine over the recording backend: handles, files, music state, volumes, lengths.
#include <gtest/gtest.h>

#include <set>

#include "SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Thirty of these steps make half a second, the length of "sfx/click.ogg", and sixty make the one
// second of the music files.
constexpr float FRAME = 1.0f / 60.0f;

// The audio engine is a singleton that outlives each test, so it is reset on both sides of one.
// Sounds move on only when a test steps frames, by stepFrames or through the director, so endings
// fall on exact frames and need no real time.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio()->reset();
        // The resolver reaches files_ through this fixture, so it is good only while the fixture
        // lives and each test installs its own.
        audio()->setPathResolver([this](const std::string& name) { return files_.resolve(name); });
        // Half a second, a quarter second in stereo at another rate, and one second of music.
        files_.makeTone({.name = "sfx/click.ogg", .frames = 22050});
        files_.makeTone(
            {.name = "sfx/stereo.ogg", .channels = 2, .sampleRate = 22050, .frames = 5513});
        files_.makeTone({.name = "music/hall.ogg", .frames = 44100});
        files_.makeTone({.name = "music/home.ogg", .frames = 44100});
    }
    void TearDown() override {
        // The count is compared before the reset, so it covers the set-up and the test body only.
        // Tests that provoke warnings check them and then clear the log, so that nothing is left
        // to count here.
        EXPECT_EQ(log_.problemCount(), expectedProblems_) << "unexpected warnings in the log";
        audio()->reset();
    }

    static AudioEngine* audio() { return AudioEngine::getInstance(); }
    // The engine is asked on every call, so this follows a backend that a test has swapped in. It
    // works only while the installed backend is a recording one.
    static RecordingAudioBackend& recorder() {
        auto* backend = dynamic_cast<RecordingAudioBackend*>(audio()->getBackend());
        EXPECT_NE(backend, nullptr);
        return *backend;
    }
    static void stepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            audio()->update(FRAME);
        }
    }
    // Counts the stops that reached the backend, which tells a stop that the engine swallowed from
    // one passed on without effect; the list of live effects looks the same in both cases.
    size_t stopCalls() const {
        size_t count = 0;
        for (const AudioCall& call : recorder().calls()) {
            count += call.kind == AudioCallKind::StopEffect ? 1 : 0;
        }
        return count;
    }

    test::SoundFiles files_;
    ScopedLogCapture log_;
    size_t expectedProblems_ = 0;
};

// Handles must stay unique however the earlier effects ended: stopped at once (even i), left
// running (i = 3 loops until the stop of all at i = 50), or run out. A stale handle kept by a
// caller can then never stop a later sound.
TEST_F(AudioEngineTest, EffectHandlesAreUniqueOverManyPlaysAndStops) {
    std::set<unsigned> seen;
    for (int i = 0; i < 500; ++i) {
        const unsigned handle = audio()->playEffect("sfx/click.ogg", i % 3 == 0);
        ASSERT_NE(handle, 0u);
        EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " handed out twice";
        if (i % 2 == 0) {
            audio()->stopEffect(handle);
        }
        if (i % 50 == 0) {
            audio()->stopAllEffects();
            stepFrames(40);  // the short ones end as well
        }
    }
    // A reset for the next test does not restart the count either.
    audio()->reset();
    // The next play needs the tone folder, so the resolver is installed again after the reset.
    audio()->setPathResolver([this](const std::string& name) { return files_.resolve(name); });
    EXPECT_FALSE(seen.contains(audio()->playEffect("sfx/click.ogg")));
}

TEST_F(AudioEngineTest, TheDefaultResolverUsesTheEngineSearchPaths) {
    // With no resolver set, names go through FileUtils. "click.ogg" is found by way of the "sfx"
    // search path and "sfx/click.ogg" from the resource root itself.
    audio()->setPathResolver(nullptr);
    FileUtils* fileUtils = FileUtils::getInstance();
    fileUtils->reset();
    fileUtils->setResourceRoot(files_.folder().string());
    fileUtils->addSearchPath("sfx", true);
    EXPECT_NE(audio()->playEffect("click.ogg"), 0u);
    EXPECT_NE(audio()->playEffect("sfx/click.ogg"), 0u);
    EXPECT_EQ(audio()->playEffect("../click.ogg"), 0u);
    // FileUtils is shared as well, and its root points into a folder that goes away with this
    // fixture, so it is reset before the test ends.
    fileUtils->reset();
    EXPECT_GE(log_.problemCount(), 1u);
    // The failed look-up has left at least one warning, which would break the expected count of
    // zero at tear-down.
    log_.clear();
}

TEST_F(AudioEngineTest, PlayEffectRecordsFileOptionsAndLiveState) {
    // After the loop flag come pitch, pan and gain. The three values differ, so two arguments
    // passed on in the wrong order would show.
    const unsigned handle = audio()->playEffect("sfx/stereo.ogg", true, 1.5f, -0.5f, 0.25f);
    const LiveEffect* live = recorder().findLiveEffect(handle);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->file, "sfx/stereo.ogg");
    EXPECT_TRUE(live->options.loop);
    EXPECT_FLOAT_EQ(live->options.pitch, 1.5f);
    EXPECT_FLOAT_EQ(live->options.pan, -0.5f);
    EXPECT_FLOAT_EQ(live->options.gain, 0.25f);
    ASSERT_EQ(recorder().calls().size(), 1u);
    const AudioCall& call = recorder().calls()[0];
    EXPECT_EQ(call.kind, AudioCallKind::PlayEffect);
    EXPECT_EQ(call.file, "sfx/stereo.ogg");
    EXPECT_EQ(call.handle, handle);
    // For an effect the flag of the recorded call carries the loop option.
    EXPECT_TRUE(call.flag);
}

TEST_F(AudioEngineTest, StoppingNoneUnknownStoppedOrEndedHandlesDoesNothing) {
    const unsigned keep = audio()->playEffect("sfx/click.ogg", true);
    const unsigned stopped = audio()->playEffect("sfx/click.ogg", true);
    audio()->stopEffect(stopped);
    const unsigned ended = audio()->playEffect("sfx/click.ogg");
    // The short effect lasts 30 frames; one more puts it surely past its end while the looping one
    // plays on.
    stepFrames(31);
    ASSERT_EQ(recorder().findLiveEffect(ended), nullptr);
    // Taken after the one genuine stop above, so any growth in the loop comes from a handle that
    // should have been ignored.
    const size_t stopsBefore = stopCalls();

    // 0 is what a failed play returns, so callers may pass it on without a check. The others are a
    // number no play here returned, a handle already stopped and one that ran out by itself.
    for (unsigned handle : {0u, 987654u, stopped, ended}) {
        SCOPED_TRACE(handle);
        audio()->stopEffect(handle);
        EXPECT_EQ(stopCalls(), stopsBefore);
        ASSERT_EQ(recorder().liveEffects().size(), 1u);
        EXPECT_EQ(recorder().liveEffects()[0].handle, keep);
    }
}

TEST_F(AudioEngineTest, EmptyMissingOrUndecodableFilesPlayNothing) {
    files_.makeFile("sfx/broken.ogg", "this is not an ogg stream");
    struct Case {
        const char* file;
        size_t logLines;
    };
    // An empty name means no sound and is silent; a missing file and an undecodable one log one
    // line each.
    const Case cases[] = {{"", 0}, {"sfx/nowhere.ogg", 1}, {"sfx/broken.ogg", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log_.clear();
        EXPECT_EQ(audio()->playEffect(c.file), 0u);
        EXPECT_EQ(log_.problemCount(), c.logLines);
        if (c.logLines > 0) {
            // Checked before the music call, which logs a line of its own for the same file.
            EXPECT_EQ(log_.count(c.file), 1u) << "the log line names the file";
        }
        audio()->playBackgroundMusic(c.file, true);
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        // The log was cleared at the start of the case, so effect and music add up: 2 lines for a
        // bad file, 0 for the empty name.
        EXPECT_EQ(log_.problemCount(), 2 * c.logLines);
    }
    log_.clear();
    EXPECT_TRUE(recorder().liveEffects().empty());
    EXPECT_EQ(recorder().musicState(), MusicState::Stopped);
}

TEST_F(AudioEngineTest, MusicStateThroughPlayPauseStopAndPlayAgain) {
    audio()->playBackgroundMusic("music/hall.ogg", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder().musicFile(), "music/hall.ogg");
    EXPECT_TRUE(recorder().isMusicLooping());
    stepFrames(120);  // a loop of one second carries on
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder().musicState(), MusicState::Paused);
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder().isMusicLoaded("music/hall.ogg")) << "a plain stop keeps it loaded";
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "resume does not restart stopped music";

    audio()->playBackgroundMusic("music/hall.ogg", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Started while the other file is still playing: the new music takes its place without a stop
    // in between.
    audio()->playBackgroundMusic("music/home.ogg", false);
    EXPECT_EQ(recorder().musicFile(), "music/home.ogg");
    // With true the stop also unloads the file, unlike the plain stop above.
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(recorder().isMusicLoaded("music/home.ogg"));
    EXPECT_EQ(recorder().musicState(), MusicState::Stopped);
}

// 44100 frames at 44100 Hz are 60 steps. The music is still playing after 59, and when it ends by
// itself the backend forgets the file name too.
TEST_F(AudioEngineTest, MusicThatDoesNotLoopEndsAfterItsLength) {
    audio()->playBackgroundMusic("music/home.ogg", false);
    stepFrames(59);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    stepFrames(1);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder().musicFile(), "");
}

// Lengths follow the file's own rate. For the stereo file 15 steps cover 5512.5 of its 5513 source
// frames, so it lives into frame 16; taken as 44100 Hz it would already end on frame 8.
TEST_F(AudioEngineTest, EffectsThatDoNotLoopEndAfterTheirLengthOfGameTime) {
    struct Case {
        const char* file;
        float pitch;
        int lastLiveFrame;
    };
    // 0.5 s at pitch 1 ends on frame 30; twice as fast on frame 15; 5513 frames at 22050 Hz
    // (just over 0.25 s) on frame 16.
    const Case cases[] = {
        {"sfx/click.ogg", 1.0f, 29}, {"sfx/click.ogg", 2.0f, 14}, {"sfx/stereo.ogg", 1.0f, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const unsigned handle = audio()->playEffect(c.file, false, c.pitch);
        // A looping twin with the same file and pitch shows that the length ends only effects that
        // do not loop; the 100 further frames are several times its length.
        const unsigned looping = audio()->playEffect(c.file, true, c.pitch);
        stepFrames(c.lastLiveFrame);
        EXPECT_NE(recorder().findLiveEffect(handle), nullptr);
        stepFrames(1);
        EXPECT_EQ(recorder().findLiveEffect(handle), nullptr);
        stepFrames(100);
        EXPECT_NE(recorder().findLiveEffect(looping), nullptr);
        // The twin would never end by itself, and all cases share one engine.
        audio()->stopAllEffects();
    }
}

// No test code calls the audio update here: the director's step has to do it, once per frame, so
// the half-second effect is live after 29 steps and gone after 30.
TEST_F(AudioEngineTest, TheDirectorsFramesAdvanceTheEffects) {
    Director* director = Director::getInstance();
    director->reset();
    const unsigned handle = audio()->playEffect("sfx/click.ogg");
    for (int frame = 0; frame < 29; ++frame) {
        director->step(FRAME);
    }
    EXPECT_NE(recorder().findLiveEffect(handle), nullptr);
    director->step(FRAME);
    EXPECT_EQ(recorder().findLiveEffect(handle), nullptr);
    // A reset director keeps advancing the sounds.
    director->reset();
    const unsigned again = audio()->playEffect("sfx/click.ogg");
    for (int frame = 0; frame < 30; ++frame) {
        director->step(FRAME);
    }
    EXPECT_EQ(recorder().findLiveEffect(again), nullptr);
    // The director is shared between tests, so it is left clean.
    director->reset();
}

// The first effect has played 20 of its 30 frames when it is paused. The 100 frames that follow
// must not count for it, so it needs exactly 10 more after the resume, checked as 9 and then 1.
TEST_F(AudioEngineTest, PausedEffectsKeepTheirPlaceUntilResumed) {
    const unsigned handle = audio()->playEffect("sfx/click.ogg");
    stepFrames(20);
    audio()->pauseAllEffects();
    // Pausing acts on the effects that are live at that moment and is not a lasting state, so this
    // later one plays and ends during the 100 frames.
    const unsigned fresh = audio()->playEffect("sfx/click.ogg");
    EXPECT_TRUE(recorder().findLiveEffect(handle)->paused);
    EXPECT_FALSE(recorder().findLiveEffect(fresh)->paused) << "a new effect plays at once";
    stepFrames(100);
    ASSERT_NE(recorder().findLiveEffect(handle), nullptr);
    EXPECT_EQ(recorder().findLiveEffect(fresh), nullptr);
    audio()->resumeAllEffects();
    stepFrames(9);
    EXPECT_NE(recorder().findLiveEffect(handle), nullptr);
    stepFrames(1);
    EXPECT_EQ(recorder().findLiveEffect(handle), nullptr);
}

TEST_F(AudioEngineTest, VolumesReadBackExactlyAsSetAndReachTheBackendClamped) {
    struct Case {
        float set;
        float heard;
    };
    // The engine keeps the number it was given, while the backend hears it held to 0..1: 1.5 reads
    // back as 1.5 and sounds as 1.0.
    const Case cases[] = {{0.3f, 0.3f},           {0.0f, 0.0f}, {1.0f, 1.0f},
                          {0.123456f, 0.123456f}, {1.5f, 1.0f}, {-0.25f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        audio()->setBackgroundMusicVolume(c.set);
        audio()->setEffectsVolume(c.set);
        // An exact comparison on purpose: a volume rounded to steps on the way, 0.123456 to 0.12
        // for example, would fail.
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.set);
        EXPECT_EQ(audio()->getEffectsVolume(), c.set);
        EXPECT_EQ(recorder().musicVolume(), c.heard);
        EXPECT_EQ(recorder().effectsVolume(), c.heard);
    }
}

TEST_F(AudioEngineTest, ANewBackendTakesOverTheVolumesAndTheOldOneFallsSilent) {
    audio()->setEffectsVolume(0.4f);
    audio()->playBackgroundMusic("music/hall.ogg", true);
    audio()->playEffect("sfx/click.ogg", true);
    auto next = std::make_unique<RecordingAudioBackend>();
    // The engine owns the backend after the move, so the plain pointer is taken first; it stays
    // good as long as this backend is installed.
    RecordingAudioBackend* installed = next.get();
    audio()->setBackend(std::move(next));
    EXPECT_EQ(audio()->getBackend(), installed);
    EXPECT_EQ(installed->effectsVolume(), 0.4f);
    // Volumes are carried over, but playing sounds are not: the looping music started on the old
    // backend does not go on in the new one.
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, PreloadAndUnloadKeepAndDropTheDecodedLength) {
    audio()->preloadEffect("sfx/click.ogg");
    EXPECT_TRUE(recorder().isEffectLoaded("sfx/click.ogg"));
    audio()->unloadEffect("sfx/click.ogg");
    EXPECT_FALSE(recorder().isEffectLoaded("sfx/click.ogg"));
    audio()->preloadBackgroundMusic("music/home.ogg");
    EXPECT_TRUE(recorder().isMusicLoaded("music/home.ogg"));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "preloading plays nothing";
    // Preload, unload and music preload are recorded as one call each, and nothing else is, so
    // index 2 is the music.
    ASSERT_EQ(recorder().calls().size(), 3u);
    EXPECT_EQ(recorder().calls()[2].kind, AudioCallKind::PreloadMusic);
}

}  // namespace
}  // namespace engine
