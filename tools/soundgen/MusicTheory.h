// Note names and chord symbols as the sound manifests write them ("F#4", "Bb", "Am7").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// "A4" is 440 Hz, "C4" middle C; sharps "#" and flats "b". Empty when the name is not a note.
std::optional<double> noteFrequency(const std::string& name);

// The note `semitones` above the octave's C, as a frequency.
double semitoneFrequency(int octave, int semitones);

// A chord symbol's root (semitones above C, 0 to 11) and its tones above the root, in semitones;
// empty when the symbol is unknown. Qualities: "", "m", "7", "maj7", "m7", "dim", "sus2", "sus4",
// "6", "m6", "add9".
struct Chord {
    int root = 0;
    std::vector<int> tones;
};
std::optional<Chord> parseChord(const std::string& symbol);

}  // namespace soundgen
