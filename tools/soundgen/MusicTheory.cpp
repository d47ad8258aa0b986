// Note names and chord symbols as the sound manifests write them.
#include "MusicTheory.h"

#include <cmath>
#include <map>

namespace soundgen {

namespace {

// Reads "C", "C#", "Db" ... from the front of `text`; answers the semitone and the characters used.
std::optional<std::pair<int, size_t>> readPitchClass(const std::string& text) {
    static const int LETTERS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int semitone = LETTERS[text[0] - 'A'];
    size_t used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return std::pair{semitone, used};
}

}  // namespace

double semitoneFrequency(int octave, int semitones) {
    const int midi = (octave + 1) * 12 + semitones;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<double> noteFrequency(const std::string& name) {
    const auto pitch = readPitchClass(name);
    if (!pitch) {
        return std::nullopt;
    }
    const std::string octave = name.substr(pitch->second);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        return std::nullopt;
    }
    return semitoneFrequency(octave[0] - '0', pitch->first);
}

std::optional<Chord> parseChord(const std::string& symbol) {
    static const std::map<std::string, std::vector<int>> QUALITIES = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},   {"dim", {0, 3, 6}},
        {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"add9", {0, 4, 7, 14}},
    };
    const auto pitch = readPitchClass(symbol);
    if (!pitch) {
        return std::nullopt;
    }
    const auto quality = QUALITIES.find(symbol.substr(pitch->second));
    if (quality == QUALITIES.end()) {
        return std::nullopt;
    }
    return Chord{.root = (pitch->first + 12) % 12, .tones = quality->second};
}

}  // namespace soundgen
