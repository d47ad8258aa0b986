// What the sound generator renders: one file's layers of tones and noise, or a loop of music.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

enum class FilterKind { None, LowPass, HighPass, BandPass };

// One tone or noise burst, possibly repeated; times in seconds, pitches in Hz.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double length = 0.0;
    // From and to: the pitch glides exponentially over the layer's length.
    double pitchFrom = 0.0;
    double pitchTo = 0.0;
    double gain = 0.5;
    double attack = 0.005;
    double release = 0.02;
    // Time constant of the exponential fall after the attack; 0 holds the level.
    double decay = 0.0;
    double duty = 0.5;
    // Ratio to the pitch and gain of each partial; empty plays the plain wave.
    std::vector<std::array<double, 2>> partials;
    double vibratoRate = 0.0;
    double vibratoSemitones = 0.0;
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
    FilterKind filter = FilterKind::None;
    double cutoffFrom = 0.0;
    double cutoffTo = 0.0;
    double q = 0.707;
    // Vowel resonances (Hz) a voice-like source is passed through; empty for none.
    std::vector<double> formants;
    int repeat = 1;
    double every = 0.0;
    double pitchStep = 0.0;  // semitones added at each repeat
    double gainStep = 1.0;   // gain factor at each repeat
    uint32_t seed = 0;
};

enum class PartRole { Pad, Bass, Arp, Melody, Kick, Snare, Hat, Shaker, Clap };

// One instrument of a music loop: its sound is a layer template that each note fills in.
struct MusicPart {
    PartRole role = PartRole::Pad;
    Layer sound;
    // One string per bar (cycled); one character a step: see docs/content-formats.md.
    std::vector<std::string> patterns;
    // Melody: one token a step over the whole loop (cycled): a note, "-" to hold, "." to rest.
    std::vector<std::string> notes;
    int steps = 8;  // melody steps per bar
    int octave = 4;
    double hold = 1.0;  // share of its steps a pattern note sounds
};

struct MusicLoop {
    double tempo = 100.0;  // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    std::vector<std::string> chords;  // one a bar, cycled
    std::vector<MusicPart> parts;

    double barSeconds() const { return beatsPerBar * 60.0 / tempo; }
    double seconds() const { return bars * barSeconds(); }
};

struct SoundRecipe {
    std::string manifest;
    std::string file;  // relative to the resource folder, ".ogg"
    int sampleRate = 22050;
    double quality = 0.2;  // Vorbis quality, -0.1 to 1
    double seconds = 0.0;
    bool loop = false;
    double peak = 0.8;  // the rendered sound is scaled so its loudest sample has this level
    std::vector<Layer> layers;
    std::optional<MusicLoop> music;

    int64_t frameCount() const { return static_cast<int64_t>(seconds * sampleRate + 0.5); }
};

}  // namespace soundgen
