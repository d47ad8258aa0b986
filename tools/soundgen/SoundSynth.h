// Renders a recipe to mono samples: tones, noise, envelopes and filters, mixed and scaled.
#pragma once

#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

class SoundSynth {
  public:
    // Exactly `recipe.frameCount()` samples within [-peak, peak]. In a loop, whatever rings past
    // the end is added back at the start, so that the last sample runs on into the first.
    static std::vector<float> render(const SoundRecipe& recipe);
};

}  // namespace soundgen
