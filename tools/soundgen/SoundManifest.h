// Reads the sound manifests (a folder of *.json) into recipes, with one line per mistake.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

struct ManifestReading {
    std::vector<SoundRecipe> recipes;
    // One line per mistake, naming the manifest, the sound and the field.
    std::vector<std::string> problems;
};

class SoundManifest {
  public:
    // Every *.json of the folder in name order; a file listed twice is a mistake.
    static ManifestReading readFolder(const std::filesystem::path& folder);
    // One manifest's text; `name` is used in the problem lines.
    static ManifestReading readText(const std::string& text, const std::string& name);
};

}  // namespace soundgen
