// Helpers of the sound generator's tests: a recipe from manifest text, measures of samples.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SoundManifest.h"

namespace soundgen::test {

// The recipes of a one-manifest text that must read without mistakes.
inline std::vector<SoundRecipe> recipesOf(const std::string& json) {
    const ManifestReading reading = SoundManifest::readText(json, "test.json");
    for (const std::string& problem : reading.problems) {
        ADD_FAILURE() << problem;
    }
    return reading.recipes;
}

// Frequency from the rising zero crossings of samples [from, to), with a little hysteresis so
// that noise at the crossing does not count twice.
inline double measuredFrequency(const std::vector<float>& samples, size_t from, size_t to,
                                int sampleRate) {
    int crossings = 0;
    size_t first = 0, last = 0;
    bool below = true;
    for (size_t i = from; i < to && i < samples.size(); ++i) {
        if (below && samples[i] > 0.05f) {
            below = false;
            if (crossings++ == 0) {
                first = i;
            }
            last = i;
        } else if (samples[i] < -0.05f) {
            below = true;
        }
    }
    if (crossings < 2) {
        return 0.0;
    }
    return (crossings - 1) * static_cast<double>(sampleRate) / static_cast<double>(last - first);
}

inline double rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += samples[i] * samples[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

}  // namespace soundgen::test
