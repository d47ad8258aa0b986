// The real path: Ogg Vorbis decoding, the mixer, and the SDL backend on SDL's dummy driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "SoundFiles.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/OggVorbisDecoder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// An unopened stream gives an empty vector here, so the empty path that makeTone returns after an
// encoder failure shows up at the check for empty bytes, before anything is decoded.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every sample holds the same value, so a mixed level can be worked out by hand: 16384 is half of
// the 16-bit full scale and mixes to 0.5, 8192 to 0.25. The rate equals that of the mixers below,
// so at pitch 1 one source frame makes one output frame.
std::shared_ptr<const PcmSound> constantSound(int channels, int frames, int16_t value) {
    auto sound = std::make_shared<PcmSound>();
    sound->info = {.channels = channels, .sampleRate = 44100, .frameCount = frames};
    sound->samples.assign(static_cast<size_t>(channels * frames), value);
    return sound;
}

TEST(OggVorbisDecoder, DecodesAnEncodedToneToItsExactSampleCount) {
    test::SoundFiles files;
    struct Case {
        test::Tone tone;
    };
    // Both channel layouts and three rates are covered. Vorbis decodes in power-of-two blocks, so
    // lengths such as 1001 and 5513 come out right only when the padding of the last block is cut
    // off.
    const Case cases[] = {
        {{.name = "mono.ogg", .channels = 1, .sampleRate = 44100, .frames = 22050}},
        {{.name = "stereo.ogg", .channels = 2, .sampleRate = 22050, .frames = 5513}},
        {{.name = "odd.ogg", .channels = 1, .sampleRate = 48000, .frames = 1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tone.name);
        const std::vector<uint8_t> bytes = readAll(files.makeTone(c.tone));
        ASSERT_FALSE(bytes.empty());

        const auto info = OggVorbisDecoder::probe(bytes, c.tone.name);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->channels, c.tone.channels);
        EXPECT_EQ(info->sampleRate, c.tone.sampleRate);
        EXPECT_EQ(info->frameCount, c.tone.frames);

        const auto sound = OggVorbisDecoder::decode(bytes, c.tone.name);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->info.frameCount, c.tone.frames);
        // The samples are interleaved, so the vector counts them over all channels: 5513 stereo
        // frames are 11026 samples.
        EXPECT_EQ(sound->samples.size(), static_cast<size_t>(c.tone.frames * c.tone.channels));
        // The tone survives the round trip: a 440 Hz sine of amplitude 8000 has a peak near it.
        int peak = 0;
        for (int16_t sample : sound->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // Vorbis is lossy, so the peak may be off by a tenth either way, from 7200 to 8800.
        EXPECT_NEAR(peak, 8000, 800);
    }
}

TEST(OggVorbisDecoder, BytesThatAreNotVorbisGiveNothingAndOneLogLine) {
    ScopedLogCapture log;
    const std::string text = "RIFF....WAVEfmt not an ogg at all";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    EXPECT_FALSE(OggVorbisDecoder::probe(bytes, "sfx/fake.ogg").has_value());
    EXPECT_FALSE(OggVorbisDecoder::decode({}, "sfx/empty.ogg").has_value());
    // One line comes from the probe of the text and one from the decoding of no bytes at all;
    // empty input counts as a problem too.
    EXPECT_EQ(log.problemCount(), 2u);
    EXPECT_EQ(log.count("\"sfx/fake.ogg\": not an Ogg Vorbis file"), 1u);
}

// Two blocks of 64 frames run past the 100 frames of both sounds. Voice 1 ends 36 frames into the
// second block, while voice 2 wraps to its start and still sounds in the last frame, whose left
// sample is out[126].
TEST(AudioMixer, AnEffectThatDoesNotLoopEndsAfterItsLastSample) {
    AudioMixer mixer(44100);
    mixer.playEffect(1, constantSound(1, 100, 16384), {});
    mixer.playEffect(2, constantSound(1, 100, 16384), {.loop = true});
    std::vector<float> out(2 * 64);
    mixer.mix(out.data(), 64);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "two voices at one half each";
    mixer.mix(out.data(), 64);
    EXPECT_FALSE(mixer.isEffectLive(1));
    EXPECT_TRUE(mixer.isEffectLive(2));
    EXPECT_FLOAT_EQ(out[2 * 63], 0.5f) << "only the looping voice is left";
    EXPECT_EQ(mixer.takeEnded().size(), 1u);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixer, PanGainVolumeAndPitchShapeTheOutput) {
    struct Case {
        EffectOptions options;
        float volume;
        float left;
        float right;
        int framesToEnd;
    };
    // The source level is 0.5. A pan of 0.5 leaves the right side whole and halves the left to
    // 0.25; gain and effects volume multiply, 0.5 x 0.5 x 0.5 = 0.125; pitch 2 uses two source
    // frames for each output frame, so 100 frames last 50.
    const Case cases[] = {
        {{.pan = -1.0f}, 1.0f, 0.5f, 0.0f, 100},
        {{.pan = 0.5f}, 1.0f, 0.25f, 0.5f, 100},
        {{.gain = 0.5f}, 0.5f, 0.125f, 0.125f, 100},
        {{.pitch = 2.0f}, 1.0f, 0.5f, 0.5f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesToEnd);
        AudioMixer mixer(44100);
        mixer.setEffectsVolume(c.volume);
        mixer.playEffect(7, constantSound(1, 100, 16384), c.options);
        // The first block stops one frame short of the end, so the voice must still be live. The
        // next block of two frames takes that last frame and then one of silence, whose left
        // sample is last[2].
        std::vector<float> out(2 * static_cast<size_t>(c.framesToEnd - 1));
        mixer.mix(out.data(), c.framesToEnd - 1);
        EXPECT_FLOAT_EQ(out[0], c.left);
        EXPECT_FLOAT_EQ(out[1], c.right);
        EXPECT_TRUE(mixer.isEffectLive(7));
        std::vector<float> last(4);
        mixer.mix(last.data(), 2);
        EXPECT_FALSE(mixer.isEffectLive(7));
        EXPECT_FLOAT_EQ(last[2], 0.0f);
    }
}

// Music and effect both mix to 0.25 and would give 0.5 together. A level of 0.25 in each block
// therefore means that exactly one of them sounds: the music first, then the resumed effect.
TEST(AudioMixer, PausedVoicesAndStoppedMusicAreSilent) {
    AudioMixer mixer(44100);
    mixer.playMusic(constantSound(2, 1000, 8192), true);
    mixer.playEffect(3, constantSound(1, 1000, 8192), {});
    std::vector<float> out(2 * 16);
    mixer.pauseAllEffects();
    mixer.mix(out.data(), 16);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_TRUE(mixer.isMusicPlaying());
    mixer.stopMusic();
    mixer.resumeAllEffects();
    mixer.mix(out.data(), 16);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST(SdlAudioBackend, PlaysDecodedFilesOnTheDummyDevice) {
    // The dummy driver takes the samples and plays them nowhere, so no sound device is opened.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::SoundFiles files;
    const AudioFile tone{.name = "tone.ogg",
                         .path = files.makeTone({.name = "tone.ogg", .frames = 4410})};
    const AudioFile broken{.name = "broken.ogg", .path = files.makeFile("broken.ogg", "junk")};
    ScopedLogCapture log;
    auto backend = SdlAudioBackend::create();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->playEffect(1, tone, {.loop = true}));
    EXPECT_TRUE(backend->isEffectLive(1));
    backend->stopEffect(1);
    EXPECT_FALSE(backend->isEffectLive(1));
    EXPECT_TRUE(backend->playMusic(tone, true));
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->pauseMusic();
    EXPECT_FALSE(backend->isMusicPlaying());
    backend->stopMusic(true);
    backend->update(1.0f / 60.0f);
    EXPECT_FALSE(backend->playEffect(2, broken, {}));
    // The capture has been running since before the backend was created, so opening the device,
    // looping, pausing, stopping and updating must all stay quiet; the one line belongs to the
    // undecodable file.
    EXPECT_EQ(log.problemCount(), 1u);
}

}  // namespace
}  // namespace engine
