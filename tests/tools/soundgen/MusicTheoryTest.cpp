// Note names and chord symbols of the sound manifests.
#include <gtest/gtest.h>

#include "MusicTheory.h"

namespace soundgen {
namespace {

// Checks how note names become frequencies and chord symbols become a root with its tones, and
// which texts are refused. Notes are tuned from A4 at 440 Hz: C4 lies nine semitones lower, 440 x
// 2^(-9/12) = 261.626.
TEST(MusicTheory, NotesNameTheirEqualTemperedFrequencies) {
    const struct {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0},    {"C4", 261.626}, {"A5", 880.0},  {"F#3", 184.997},
                 {"Bb2", 116.541}, {"C0", 16.352},  {"B8", 7902.13}};
    for (const auto& c : cases) {
        const auto hz = noteFrequency(c.name);
        ASSERT_TRUE(hz) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.01) << c.name;
    }
}

// Letters must be capitals from A to G followed by one octave digit; A9 lies beyond the accepted
// range and "A44" has a digit too many.
TEST(MusicTheory, TextThatIsNoNoteIsRefused) {
    for (const char* name : {"", "H4", "A", "A9", "a4", "A#", "A44", "-"}) {
        EXPECT_FALSE(noteFrequency(name)) << '"' << name << '"';
    }
}

// Roots count semitones up from C, and tones count up from the root. Flats wrap round: Cb is 11,
// not -1.
TEST(MusicTheory, ChordsGiveTheirRootAndTones) {
    const struct {
        const char* symbol;
        int root;
        std::vector<int> tones;
    } cases[] = {{"C", 0, {0, 4, 7}},         {"Am", 9, {0, 3, 7}},       {"G7", 7, {0, 4, 7, 10}},
                 {"Cmaj7", 0, {0, 4, 7, 11}}, {"F#m7", 6, {0, 3, 7, 10}}, {"Bb", 10, {0, 4, 7}},
                 {"Cb", 11, {0, 4, 7}},       {"Dsus4", 2, {0, 5, 7}}};
    for (const auto& c : cases) {
        const auto chord = parseChord(c.symbol);
        ASSERT_TRUE(chord) << c.symbol;
        EXPECT_EQ(chord->root, c.root) << c.symbol;
        EXPECT_EQ(chord->tones, c.tones) << c.symbol;
    }
    for (const char* symbol : {"", "X", "Cmaj", "am", "C9"}) {
        EXPECT_FALSE(parseChord(symbol)) << '"' << symbol << '"';
    }
}

}  // namespace
}  // namespace soundgen
