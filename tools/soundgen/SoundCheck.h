// Checks the sounds under a resource folder against their manifests and the game's sound table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

class SoundCheck {
  public:
    // All of the game's sounds together stay small enough to ship inside the app.
    static constexpr uintmax_t BUDGET_BYTES = 5u * 1024u * 1024u;
    // Frames a decoded file may differ from its manifest's length.
    static constexpr int64_t LENGTH_SLACK_FRAMES = 32;

    // One line per problem, empty when every sound is there: each recipe's file exists, decodes
    // as mono Ogg Vorbis at its rate and has its length; every file that "config/Sound.json"
    // names has a recipe; the files stay within the budget.
    static std::vector<std::string> check(const std::vector<SoundRecipe>& recipes,
                                          const std::filesystem::path& resFolder);
    // The files the sound table's rows play, in row order (rows without a file left out).
    static std::vector<std::string> tableFiles(const std::filesystem::path& resFolder,
                                               std::vector<std::string>& problems);
};

}  // namespace soundgen
