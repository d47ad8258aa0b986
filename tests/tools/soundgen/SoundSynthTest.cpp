// The synthesiser through the encoder and back: lengths, pitches, loops and repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OggVorbisFile.h"
#include "SoundSynth.h"
#include "SoundTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace soundgen {
namespace {

using test::measuredFrequency;
using test::recipesOf;
using test::rms;

// The recipe rendered, encoded into a scratch file and decoded again, as the game hears it.
std::vector<float> roundTrip(const SoundRecipe& recipe,
                             const velunor::test::ScratchFolder& folder) {
    std::string error;
    const std::string path = folder.file(recipe.file);
    // EXPECT rather than ASSERT, because an ASSERT can only leave a function that returns void. A
    // failed read therefore returns an empty vector by hand, and the caller's length check fails
    // on it.
    EXPECT_TRUE(OggVorbisFile::write(path, SoundSynth::render(recipe), recipe.sampleRate,
                                     recipe.quality, error))
        << error;
    const auto sound = OggVorbisFile::read(path, error);
    EXPECT_TRUE(sound) << error;
    if (!sound) {
        return {};
    }
    // The measuring helpers take each element as one time step, so interleaved channels would
    // upset both length and pitch.
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, recipe.sampleRate);
    return sound->samples;
}

TEST(SoundSynth, ToneKeepsItsLengthAndPitchThroughTheEncoder) {
    // The pitch is pasted into the JSON as it stands: a number goes in bare, while a note name has
    // to bring its own quotes.
    const struct {
        const char* wave;
        const char* pitch;
        double seconds;
        double hz;
        int sampleRate;
    } cases[] = {{"sine", "440", 0.5, 440.0, 22050},
                 {"square", "220", 1.0, 220.0, 22050},
                 {"triangle", "\"A5\"", 0.3, 880.0, 22050},
                 {"saw", "330", 0.25, 330.0, 44100},
                 {"sine", "\"C4\"", 2.0, 261.626, 16000}};
    velunor::test::ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wave) + " " + c.pitch);
        const std::string json = std::string(R"({"sounds": [{"file": "tone.ogg", "seconds": )") +
                                 std::to_string(c.seconds) + R"(, "sampleRate": )" +
                                 std::to_string(c.sampleRate) + R"(, "layers": [{"wave": ")" +
                                 c.wave + R"(", "pitch": )" + c.pitch + R"(, "length": )" +
                                 std::to_string(c.seconds) + "}]}]}";
        const auto recipes = recipesOf(json);
        ASSERT_EQ(recipes.size(), 1u);
        const std::vector<float> samples = roundTrip(recipes[0], folder);
        // Rounding matters because a product such as 0.3 * 22050 need not come out as exactly
        // 6615. The encoder works in blocks, and this fails if any padding survives decoding.
        EXPECT_EQ(static_cast<int64_t>(samples.size()), std::llround(c.seconds * c.sampleRate));
        // The steady middle, away from the attack and the release.
        const double hz =
            measuredFrequency(samples, samples.size() / 10, samples.size() * 9 / 10, c.sampleRate);
        EXPECT_NEAR(hz, c.hz, c.hz * 0.01);
        // The frequency measure only needs swings past 0.05 either way, so a far too faint tone
        // could still pass it; the level is checked apart.
        EXPECT_GT(rms(samples, 0, samples.size()), 0.2);
    }
}

// Renders directly, without the encoder, and measures narrow windows in which the pitch is known.
TEST(SoundSynth, GlideAndRepeatsChangeThePitchAsWritten) {
    const auto recipes = recipesOf(R"({"sounds": [
        {"file": "glide.ogg", "seconds": 1.0, "layers": [
          {"pitch": [300, 1200], "length": 1.0}]},
        {"file": "steps.ogg", "seconds": 1.0, "layers": [
          {"pitch": "A4", "length": 0.5, "repeat": 2, "every": 0.5, "pitchStep": 12}]}]})");
    ASSERT_EQ(recipes.size(), 2u);
    const auto glide = SoundSynth::render(recipes[0]);
    const auto steps = SoundSynth::render(recipes[1]);
    const int rate = recipes[0].sampleRate;
    // An exponential glide passes the middle pitch halfway.
    EXPECT_NEAR(measuredFrequency(glide, rate * 45 / 100, rate * 55 / 100, rate), 600.0, 30.0);
    // The second repeat starts at 0.5 s and is 12 semitones up, which doubles 440 Hz to 880 Hz.
    // Both windows stay 0.1 s clear of the change and of the ends of the sound.
    EXPECT_NEAR(measuredFrequency(steps, rate / 10, rate * 4 / 10, rate), 440.0, 5.0);
    EXPECT_NEAR(measuredFrequency(steps, rate * 6 / 10, rate * 9 / 10, rate), 880.0, 9.0);
}

TEST(SoundSynth, LoopWrapsWhatRingsPastItsEndIntoItsStart) {
    // A tone that starts near the end: in a loop its tail sounds at the start; in a plain sound
    // it is cut off, and the start is silent.
    const char* const layer =
        R"("seconds": 1.0, "layers": [{"pitch": 500, "start": 0.9, "length": 0.3}]})";
    // Both sounds share one layer text, so apart from the file name the loop flag is the only
    // difference between them.
    const auto recipes =
        recipesOf(std::string(R"({"sounds": [{"file": "loop.ogg", "loop": true, )") + layer +
                  R"(, {"file": "plain.ogg", )" + layer + "]}");
    ASSERT_EQ(recipes.size(), 2u);
    velunor::test::ScratchFolder folder;
    const auto looped = roundTrip(recipes[0], folder);
    const auto plain = roundTrip(recipes[1], folder);
    ASSERT_EQ(looped.size(), plain.size());
    // The tone runs from 0.9 s to 1.2 s, so 0.2 s of it rings past the end of the one-second
    // sound. Wrapped, that covers 0.0 to 0.2 s, and the first tenth lies wholly inside it.
    const size_t tenth = looped.size() / 10;
    EXPECT_GT(rms(looped, 0, tenth), 0.2);
    // A small limit instead of zero, since Vorbis is lossy and may leave faint residue in silence.
    EXPECT_LT(rms(plain, 0, tenth), 0.01);
    // The seam is no bigger a step than the tone's own steps from sample to sample.
    float largestStep = 0.0f;
    for (size_t i = 1; i < tenth; ++i) {
        largestStep = std::max(largestStep, std::abs(looped[i] - looped[i - 1]));
    }
    // When the loop plays, the last sample is followed by the first, so a jump between them would
    // be heard as a click. The factor leaves a little room for encoding error.
    EXPECT_LE(std::abs(looped.front() - looped.back()), largestStep * 1.2f);
}

// The recipe gives neither a length nor a loop flag; both have to follow from the music block. At
// 120 beats a minute a beat lasts 0.5 s, so four bars of four beats make 8 s.
TEST(SoundSynth, MusicLastsItsBarsAndEveryPartSounds) {
    const auto recipes = recipesOf(R"({"sounds": [{"file": "music.ogg", "music": {
        "tempo": 120, "bars": 4, "chords": "C Am F G",
        "parts": [{"role": "pad"}, {"role": "bass", "pattern": "x.5.o.3."},
                  {"role": "arp", "pattern": "x-x-x-x-"},
                  {"role": "melody", "steps": 4, "notes": "E5 - G5 . | C6 - - -"},
                  {"role": "kick", "pattern": "x...X..."}, {"role": "hat", "pattern": "..x."}]}}]})");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_TRUE(recipes[0].loop);
    EXPECT_DOUBLE_EQ(recipes[0].seconds, 8.0);
    const auto samples = SoundSynth::render(recipes[0]);
    ASSERT_EQ(samples.size(), static_cast<size_t>(8 * recipes[0].sampleRate));
    // Each bar is 2 s long and is measured as the mix of all the parts.
    for (int bar = 0; bar < 4; ++bar) {
        const size_t barFrames = samples.size() / 4;
        EXPECT_GT(rms(samples, bar * barFrames, (bar + 1) * barFrames), 0.05) << "bar " << bar;
    }
}

TEST(SoundSynth, SameRecipeGivesTheSameFileAndEachFileItsOwnNoise) {
    const auto recipes = recipesOf(R"({"sounds": [
        {"file": "a.ogg", "seconds": 0.3, "layers": [{"wave": "noise", "length": 0.3, "lowpass": 3000}]},
        {"file": "b.ogg", "seconds": 0.3, "layers": [{"wave": "noise", "length": 0.3, "lowpass": 3000}]}]})");
    ASSERT_EQ(recipes.size(), 2u);
    // Exact equality of floats: rendering may not carry anything over from one call to the next.
    // The second recipe differs from the first only in its file name, yet must give other noise.
    EXPECT_EQ(SoundSynth::render(recipes[0]), SoundSynth::render(recipes[0]));
    EXPECT_NE(SoundSynth::render(recipes[0]), SoundSynth::render(recipes[1]));
    velunor::test::ScratchFolder folder;
    std::string error;
    const auto samples = SoundSynth::render(recipes[0]);
    // The encoded bytes are compared too, since an Ogg stream carries a serial number, and one
    // drawn from the clock or at random would make equal sounds differ on disk.
    ASSERT_TRUE(OggVorbisFile::write(folder.file("one.ogg"), samples, 22050, 0.1, error));
    ASSERT_TRUE(OggVorbisFile::write(folder.file("two.ogg"), samples, 22050, 0.1, error));
    // Two empty reads would compare equal, so the content is checked first.
    EXPECT_FALSE(folder.read("one.ogg").empty());
    EXPECT_EQ(folder.read("one.ogg"), folder.read("two.ogg"));
}

TEST(SoundSynth, LoudestSampleReachesThePeakAndSilenceStaysSilent) {
    const auto recipes = recipesOf(R"({"sounds": [
        {"file": "loud.ogg", "seconds": 0.2, "peak": 0.5, "layers": [{"pitch": 300, "length": 0.2, "gain": 3}]},
        {"file": "quiet.ogg", "seconds": 0.2, "layers": [{"pitch": 300, "length": 0.2, "gain": 0}]}]})");
    ASSERT_EQ(recipes.size(), 2u);
    const auto loud = SoundSynth::render(recipes[0]);
    float peak = 0.0f;
    for (float v : loud) {
        peak = std::max(peak, std::abs(v));
    }
    // Measured on the rendered samples, because lossy encoding would shift the peak by more than
    // this tolerance. A gain of 3 must still end at the recipe's peak of 0.5.
    EXPECT_NEAR(peak, 0.5f, 1e-4f);
    const auto quiet = SoundSynth::render(recipes[1]);
    // With gain 0 there is no loudest sample to scale by. The exact comparison also fails on NaN,
    // which a division by zero would leave behind.
    EXPECT_TRUE(std::all_of(quiet.begin(), quiet.end(), [](float v) { return v == 0.0f; }));
}

}  // namespace
}  // namespace soundgen
