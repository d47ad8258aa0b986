// Turns a music loop (chords, patterns, a melody, a beat) into the layers the synthesiser plays.
#pragma once

#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

class MusicArranger {
  public:
    // Each role's own sound, which a part's fields then change: a kick is a falling sine, a hat
    // a short burst of high noise, a pad a soft triangle chord.
    static Layer partDefaults(PartRole role);
    static int defaultOctave(PartRole role);
    // Every note of every part over the loop's bars; a note that rings past the end of the loop
    // is left as it is, for the synthesiser to wrap around to the start.
    static std::vector<Layer> arrange(const MusicLoop& loop);
};

}  // namespace soundgen
