// Turns a music loop into notes: chords per bar, pattern steps, melody steps, drum hits.
#include "MusicArranger.h"

#include <cmath>

#include "MusicTheory.h"

namespace soundgen {

namespace {

// How many steps after `index` of `steps` hold the note that starts there ("-").
template <typename Steps>
int heldSteps(const Steps& steps, size_t index, size_t count) {
    // Starts at one because the note's own step counts: for "x--x" and index 0 the answer is 3,
    // for a note with no "-" after it 1.
    int held = 1;
    // The bound is tested before `steps(i)` is called, so the callback never sees an index of
    // `count` or more. A hold therefore stops at the end of the range its caller passes, the whole
    // loop for a melody and a single bar for a pattern.
    for (size_t i = index + 1; i < count && steps(i) == "-"; ++i) {
        ++held;
    }
    return held;
}

// Both ends of the pitch get the same value, so any glide in the part's sound is dropped and the
// note stays level. The gain is multiplied rather than replaced, which keeps the part's own
// loudness; everything else, such as envelope and filter, is copied as it is.
Layer note(const Layer& sound, double start, double length, double pitch, double gain) {
    Layer layer = sound;
    layer.start = start;
    layer.length = length;
    layer.pitchFrom = layer.pitchTo = pitch;
    layer.gain = sound.gain * gain;
    return layer;
}

bool isDrum(PartRole role) {
    return role == PartRole::Kick || role == PartRole::Snare || role == PartRole::Hat ||
           role == PartRole::Shaker || role == PartRole::Clap;
}

}  // namespace

// The pitched roles leave length and pitch at 0 because note() fills them in for each note. Drum
// hits do not go through note() in arrange(), so their length and pitches here are the ones a hit
// starts from, and a zero would stay a zero.
Layer MusicArranger::partDefaults(PartRole role) {
    // Fields: wave, length, pitch from and to, gain, attack, release, decay.
    const auto sound = [](Wave wave, double length, double from, double to, double gain,
                          double attack, double release, double decay) {
        Layer l;
        l.wave = wave;
        l.length = length;
        l.pitchFrom = from;
        l.pitchTo = to;
        l.gain = gain;
        l.attack = attack;
        l.release = release;
        l.decay = decay;
        return l;
    };
    const auto filtered = [](Layer l, FilterKind kind, double cutoff, double q) {
        l.filter = kind;
        // Both ends of the cutoff are equal, so the filter does not sweep.
        l.cutoffFrom = l.cutoffTo = cutoff;
        l.q = q;
        return l;
    };
    switch (role) {
        case PartRole::Pad:
            return filtered(sound(Wave::Triangle, 0, 0, 0, 0.1, 0.15, 0.4, 0), FilterKind::LowPass,
                            2000, 0.707);
        case PartRole::Bass:
            return sound(Wave::Triangle, 0, 0, 0, 0.35, 0.005, 0.05, 0.3);
        case PartRole::Arp:
            return sound(Wave::Sine, 0, 0, 0, 0.15, 0.004, 0.04, 0.12);
        case PartRole::Melody: {
            Layer l = sound(Wave::Triangle, 0, 0, 0, 0.25, 0.01, 0.05, 0.4);
            l.vibratoRate = 5.0;
            l.vibratoSemitones = 0.1;
            return l;
        }
        case PartRole::Kick:
            return sound(Wave::Sine, 0.3, 150, 42, 0.9, 0.001, 0.05, 0.09);
        case PartRole::Snare:
            return filtered(sound(Wave::Noise, 0.2, 0, 0, 0.5, 0.001, 0.03, 0.05),
                            FilterKind::BandPass, 1800, 0.707);
        case PartRole::Hat:
            return filtered(sound(Wave::Noise, 0.06, 0, 0, 0.25, 0.001, 0.01, 0.015),
                            FilterKind::HighPass, 7000, 0.707);
        case PartRole::Shaker:
            return filtered(sound(Wave::Noise, 0.1, 0, 0, 0.2, 0.01, 0.02, 0.03),
                            FilterKind::BandPass, 6000, 1.5);
        case PartRole::Clap: {
            Layer l = filtered(sound(Wave::Noise, 0.12, 0, 0, 0.5, 0.001, 0.02, 0.03),
                               FilterKind::BandPass, 1200, 1.0);
            l.repeat = 3;
            l.every = 0.012;
            return l;
        }
    }
    return {};
}

// With semitoneFrequency() a C comes out near 65 Hz in octave 2, 131 Hz in octave 3 and 262 Hz in
// octave 4. Note that arrange() reads `part.octave` and does not call this itself.
int MusicArranger::defaultOctave(PartRole role) {
    switch (role) {
        case PartRole::Bass:
            return 2;
        case PartRole::Pad:
            return 3;
        default:
            return 4;
    }
}

// A melody is laid out over the whole loop in one run, while every other role is worked out bar by
// bar against that bar's chord. Layers come out part by part, so their start times are not in
// order across parts.
std::vector<Layer> MusicArranger::arrange(const MusicLoop& loop) {
    std::vector<Layer> layers;
    const double bar = loop.barSeconds();
    // Runs on across parts and bars without a reset, so a pattern that repeats still gets new
    // seeds. The same loop gives the same seeds each time, but adding a hit shifts those of all
    // later hits.
    uint32_t hit = 0;
    for (const MusicPart& part : loop.parts) {
        if (part.role == PartRole::Melody) {
            // Steps are counted per bar: 4 bars of 16 steps make 64.
            const size_t total = static_cast<size_t>(loop.bars) * part.steps;
            const double step = bar / part.steps;
            const auto token = [&](size_t i) -> const std::string& {
                // A list shorter than the loop starts over, so 32 tokens over 64 steps play twice.
                return part.notes[i % part.notes.size()];
            };
            // The empty test also keeps token() from taking a remainder by zero.
            for (size_t i = 0; i < total && !part.notes.empty(); ++i) {
                // Anything that is not a note name starts nothing, which covers "-" as well as
                // rests; the steps of a "-" were already counted into the note before it.
                const auto pitch = noteFrequency(token(i));
                if (pitch) {
                    const int held = heldSteps(token, i, total);
                    // A note held for 3 steps of 0.125 s with a `hold` of 0.9 lasts 0.3375 s.
                    layers.push_back(
                        note(part.sound, i * step, held * step * part.hold, *pitch, 1.0));
                }
            }
            continue;
        }
        for (int b = 0; b < loop.bars; ++b) {
            // The chord is read before the role is looked at, so an unknown symbol silences that
            // bar for drums too.
            const auto chord = parseChord(loop.chords[b % loop.chords.size()]);
            if (!chord) {
                continue;
            }
            std::vector<double> tones;
            for (int tone : chord->tones) {
                // The sum may pass 11 and then runs into the next octave, which keeps the tones
                // rising from the root: Am7 gives 9, 12, 16 and 19.
                tones.push_back(semitoneFrequency(part.octave, chord->root + tone));
            }
            const double barStart = b * bar;
            if (part.patterns.empty()) {
                // A pad without a pattern holds its chord for the whole bar.
                for (double pitch : tones) {
                    layers.push_back(note(part.sound, barStart, bar * part.hold, pitch, 1.0));
                }
                continue;
            }
            const std::string& pattern = part.patterns[b % part.patterns.size()];
            // The step follows from this pattern's own length, so patterns of different lengths
            // can alternate: in a 2 s bar, 16 characters give 0.125 s each and 8 give 0.25 s.
            const double step = bar / pattern.size();
            const auto symbol = [&](size_t i) { return std::string(1, pattern[i]); };
            // Declared inside the bar loop, so each bar's arpeggio starts again from the root.
            size_t arpIndex = 0;
            for (size_t i = 0; i < pattern.size(); ++i) {
                const char c = pattern[i];
                if (c == '.' || c == '-') {
                    continue;
                }
                const double start = barStart + i * step;
                const double length = heldSteps(symbol, i, pattern.size()) * step * part.hold;
                if (isDrum(part.role)) {
                    Layer drum = part.sound;
                    drum.start = start;
                    // Only a capital X plays at full gain; any other hit symbol gets 0.7 of it, so
                    // a gain of 0.25 becomes 0.175.
                    drum.gain = part.sound.gain * (c == 'X' ? 1.0 : 0.7);
                    // Each hit its own noise, so that the beat does not sound stamped.
                    drum.seed = part.sound.seed + hit++;
                    layers.push_back(drum);
                } else if (part.role == PartRole::Pad) {
                    for (double pitch : tones) {
                        layers.push_back(note(part.sound, start, length, pitch, 1.0));
                    }
                } else if (part.role == PartRole::Arp) {
                    const size_t n = tones.size();
                    // Climbs through the chord, then repeats it an octave higher, then starts
                    // over. With three tones, hits 0 to 2 are the plain chord, 3 to 5 the raised
                    // one, and hit 6 is the root again. The division must stay in integers for
                    // this.
                    const double pitch =
                        tones[arpIndex % n] * std::pow(2.0, static_cast<double>(arpIndex / n % 2));
                    ++arpIndex;
                    layers.push_back(note(part.sound, start, length, pitch, 1.0));
                } else {
                    const double root = tones[0];
                    // The digits pick the chord's second and third tones, not fixed intervals, so
                    // '3' in a sus4 chord plays the fourth. Any other symbol plays the root an
                    // octave up.
                    const double pitch = c == 'x'   ? root
                                         : c == '3' ? tones[1]
                                         : c == '5' ? tones[std::min<size_t>(2, tones.size() - 1)]
                                                    : root * 2.0;
                    layers.push_back(note(part.sound, start, length, pitch, 1.0));
                }
            }
        }
    }
    return layers;
}

}  // namespace soundgen
