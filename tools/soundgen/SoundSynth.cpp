// Renders a recipe: each layer on its own (oscillators, noise, envelope, filter), then the mix.
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MusicArranger.h"

namespace soundgen {

namespace {

// Renders a recipe into one buffer of float samples. render takes the recipe's layers, or those
// MusicArranger makes from its music, and calls renderEvent for each repeat of each layer. An
// event runs sample by sample from oscillator or noise through formants and filter to the
// envelope. The events are summed at their start frames, wrapping round in a loop, and the mix is
// then scaled to the recipe's peak. Nothing is kept between calls, and noise seeds come only from
// the recipe.
constexpr double PI = 3.14159265358979323846;

// The same noise on every machine for the same seed.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        // Shifts and xors turn 0 into 0 again, so from that state next would answer -1 forever.
        if (state_ == 0) {
            state_ = 1;
        }
    }
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

  private:
    uint32_t state_;
};

// Two-pole filter after the well-known cookbook formulas; the cutoff may change as it runs.
class Biquad {
  public:
    // Replaces only the coefficients and keeps the past samples, so a sweep can call this in
    // mid-sound without restarting the filter.
    void set(FilterKind kind, double cutoff, double q, double rate) {
        // Caps the cutoff at 0.45 of the rate, 9922.5 Hz at 22050, so that w stays below PI, where
        // alpha would fall to 0.
        const double w = 2.0 * PI * std::min(cutoff, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case FilterKind::LowPass:
                b0 = b2 = (1.0 - c) / 2.0;
                b1 = 1.0 - c;
                break;
            case FilterKind::HighPass:
                b0 = b2 = (1.0 + c) / 2.0;
                b1 = -(1.0 + c);
                break;
            case FilterKind::BandPass:
                b0 = alpha;
                b2 = -alpha;
                break;
            case FilterKind::None:
                b0 = 1.0 + alpha;
                break;
        }
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older samples must move first, or both places would hold the newest one.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    // Until set is called, these values pass the input through unchanged.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Smooths the jumps of square and saw waves so that high notes do not alias.
double polyBlep(double phase, double increment) {
    // Only the sample on either side of the wrap is corrected: from -1 up to 0 just after it, from
    // 0 up to 1 just before. An increment of 0 enters neither branch, so nothing is divided by it.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave wave, double phase, double increment, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * PI * phase);
        case Wave::Triangle:
            // Runs from -1 at phase 0 to 1 at 0.5 and back; having no jump, it needs no
            // correction.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, increment);
        case Wave::Square: {
            double value = phase < duty ? 1.0 : -1.0;
            value += polyBlep(phase, increment);
            // Moves the falling edge at `duty` to phase 0, where polyBlep expects a jump: phase
            // 0.2 with duty 0.5 becomes 0.7. The rising edge adds its correction, the falling one
            // subtracts it.
            double shifted = phase - duty;
            if (shifted < 0.0) {
                shifted += 1.0;
            }
            return value - polyBlep(shifted, increment);
        }
        case Wave::Noise:
            break;
    }
    return 0.0;
}

double envelope(const Layer& layer, double t) {
    // The factors multiply, so attack and release may overlap in a short layer. One `decay` after
    // the attack the level is down to about 0.37.
    double level = layer.attack > 0.0 && t < layer.attack ? t / layer.attack : 1.0;
    if (layer.decay > 0.0 && t > layer.attack) {
        level *= std::exp(-(t - layer.attack) / layer.decay);
    }
    // The release lies inside the length: 1 s with a release of 0.02 starts to fall at 0.98 s.
    const double untilEnd = layer.length - t;
    if (layer.release > 0.0 && untilEnd < layer.release) {
        level *= std::max(0.0, untilEnd / layer.release);
    }
    if (layer.tremoloDepth > 0.0) {
        // Tremolo only lowers the level: a depth of 0.4 moves it between 1 and 0.6.
        level *=
            1.0 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(2.0 * PI * layer.tremoloRate * t));
    }
    return level;
}

// One sounding of a layer, from its start: `pitchScale` and `gain` carry the repeat's changes.
std::vector<float> renderEvent(const Layer& layer, int rate, double pitchScale, double gain,
                               uint32_t seed) {
    const size_t count = static_cast<size_t>(std::llround(layer.length * rate));
    std::vector<float> out(count);
    // The plain wave becomes a single partial of ratio 1 and gain 1, so one loop serves both
    // cases.
    const std::vector<std::array<double, 2>> partials =
        layer.partials.empty() ? std::vector<std::array<double, 2>>{{1.0, 1.0}} : layer.partials;
    std::vector<double> phases(partials.size(), 0.0);
    Noise noise(seed);
    Biquad filter;
    const bool swept = layer.cutoffFrom != layer.cutoffTo;
    if (layer.filter != FilterKind::None) {
        filter.set(layer.filter, layer.cutoffFrom, layer.q, rate);
    }
    std::vector<Biquad> formants(layer.formants.size());
    for (size_t f = 0; f < formants.size(); ++f) {
        formants[f].set(FilterKind::BandPass, layer.formants[f], 8.0, rate);
    }
    // Working with the logarithm makes equal times cover equal intervals: 220 to 880 Hz passes 440
    // halfway. The test avoids dividing by the zero pitch a noise layer may have.
    const double glide = layer.pitchFrom > 0.0 ? std::log(layer.pitchTo / layer.pitchFrom) : 0.0;
    const double nyquist = rate * 0.5;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double along = layer.length > 0.0 ? t / layer.length : 0.0;
        double value = 0.0;
        if (layer.wave == Wave::Noise) {
            value = noise.next();
        } else {
            double pitch = layer.pitchFrom * std::exp(glide * along) * pitchScale;
            if (layer.vibratoSemitones != 0.0) {
                pitch *= std::pow(2.0, layer.vibratoSemitones *
                                           std::sin(2.0 * PI * layer.vibratoRate * t) / 12.0);
            }
            for (size_t p = 0; p < partials.size(); ++p) {
                const double frequency = pitch * partials[p][0];
                // A partial at or above half the rate would fold back as a wrong, lower tone, so
                // it stays silent.
                if (frequency >= nyquist) {
                    continue;
                }
                const double increment = frequency / rate;
                value += partials[p][1] * oscillator(layer.wave, phases[p], increment, layer.duty);
                // Adding up the phase, rather than computing it from t, keeps the wave unbroken
                // while the pitch moves. Taking off the whole part keeps it in the 0 to 1 range
                // oscillator expects.
                phases[p] += increment;
                phases[p] -= std::floor(phases[p]);
            }
        }
        if (!formants.empty()) {
            double voiced = 0.0;
            double weight = 1.0;
            // The resonances all hear the same source side by side, weighted 1, 0.6, 0.36 and so
            // on in list order.
            for (Biquad& formant : formants) {
                voiced += weight * formant.run(value);
                weight *= 0.6;
            }
            value = voiced * 2.0;
        }
        if (layer.filter != FilterKind::None) {
            // Recomputing the coefficients costs a sine, a cosine and a power, so a sweep moves
            // only every 16 samples.
            if (swept && i % 16 == 0) {
                const double cutoff =
                    layer.cutoffFrom * std::pow(layer.cutoffTo / layer.cutoffFrom, along);
                filter.set(layer.filter, cutoff, layer.q, rate);
            }
            value = filter.run(value);
        }
        out[i] = static_cast<float>(value * gain * envelope(layer, t));
    }
    return out;
}

// A stable number from the file name, so that each file's noise is its own.
uint32_t nameSeed(const std::string& text) {
    uint32_t hash = 2166136261u;
    // Unsigned bytes give the same hash whether or not plain char is signed.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

}  // namespace

std::vector<float> SoundSynth::render(const SoundRecipe& recipe) {
    const int64_t frames = recipe.frameCount();
    std::vector<double> mix(static_cast<size_t>(std::max<int64_t>(frames, 0)), 0.0);
    // Leaving here also keeps `frames` above zero for the remainder taken below.
    if (mix.empty()) {
        return {};
    }
    const std::vector<Layer> layers =
        recipe.music ? MusicArranger::arrange(*recipe.music) : recipe.layers;
    const uint32_t fileSeed = nameSeed(recipe.file);
    uint32_t layerIndex = 0;
    for (const Layer& layer : layers) {
        ++layerIndex;
        for (int k = 0; k < layer.repeat; ++k) {
            const double start = layer.start + k * layer.every;
            const double pitchScale = std::pow(2.0, k * layer.pitchStep / 12.0);
            const double gain = layer.gain * std::pow(layer.gainStep, k);
            // The layer's place and the repeat enter the seed, so equal noise layers still differ;
            // reordering layers changes their noise.
            const uint32_t seed = fileSeed ^ (layer.seed * 7919u + layerIndex * 104729u + k);
            const std::vector<float> event =
                renderEvent(layer, recipe.sampleRate, pitchScale, gain, seed);
            const int64_t offset = std::llround(start * recipe.sampleRate);
            for (size_t i = 0; i < event.size(); ++i) {
                int64_t at = offset + static_cast<int64_t>(i);
                if (recipe.loop) {
                    // A tail past the end sounds on at the start: with 100 frames, frame 105 lands
                    // on 5.
                    at %= frames;
                } else if (at >= frames) {
                    break;
                }
                mix[static_cast<size_t>(at)] += event[i];
            }
        }
    }
    if (!recipe.loop) {
        // A sound cut off by its length ends in a short fade rather than a click.
        const size_t fade = std::min<size_t>(mix.size(), recipe.sampleRate / 200);
        for (size_t i = 0; i < fade; ++i) {
            mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;
        }
    }
    double loudest = 0.0;
    for (double v : mix) {
        loudest = std::max(loudest, std::abs(v));
    }
    // A loudest sample of 1.6 with peak 0.8 halves everything, so layer gains set only the
    // balance. Silence stays silent instead of dividing by zero.
    const double scale = loudest > 0.0 ? recipe.peak / loudest : 0.0;
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<float>(mix[i] * scale);
    }
    return out;
}

}  // namespace soundgen
