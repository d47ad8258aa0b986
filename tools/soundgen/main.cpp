// velunor_soundgen: synthesises the game's music and effects from manifests (tools/sounds/*.json)
// into Ogg Vorbis files under res/, or with --check confirms that every sound is there and sound.
#include <cstdio>
#include <filesystem>
#include <string>

#include "OggVorbisFile.h"
#include "SoundCheck.h"
#include "SoundManifest.h"
#include "SoundSynth.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that a wrong command line can be told apart from the 1 that main returns for faulty
// manifests, failed writes or problems found.
int usage() {
    std::fprintf(stderr, "usage: velunor_soundgen [--check] MANIFEST_FOLDER RES_FOLDER\n");
    return 2;
}

}  // namespace

// The manifests are read first in both modes. With --check the recipes are compared with the
// folder and nothing is written; otherwise each recipe is rendered and encoded in turn. Returns 0
// on success.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The flag may stand before, between or after the folders. Any other argument with a
        // leading dash ends in the usage text, so a folder whose name starts with one needs a
        // prefix such as "./".
        if (arg == "--check") {
            check = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 2) {
        return usage();
    }
    const soundgen::ManifestReading reading = soundgen::SoundManifest::readFolder(folders[0]);
    for (const std::string& problem : reading.problems) {
        std::fprintf(stderr, "soundgen: %s\n", problem.c_str());
    }
    // All manifest problems are printed before stopping, and no sound is checked or written from a
    // partly faulty set.
    if (!reading.problems.empty()) {
        return 1;
    }
    const fs::path res = folders[1];
    if (check) {
        const auto problems = soundgen::SoundCheck::check(reading.recipes, res);
        for (const std::string& problem : problems) {
            std::printf("soundgen: %s\n", problem.c_str());
        }
        std::printf("soundgen: %zu sounds checked, %zu problems\n", reading.recipes.size(),
                    problems.size());
        return problems.empty() ? 0 : 1;
    }
    uintmax_t bytes = 0;
    for (const soundgen::SoundRecipe& recipe : reading.recipes) {
        const std::vector<float> samples = soundgen::SoundSynth::render(recipe);
        std::string error;
        const fs::path path = res / recipe.file;
        // The first failure ends the run; files written for earlier recipes stay in place.
        if (!soundgen::OggVorbisFile::write(path, samples, recipe.sampleRate, recipe.quality,
                                            error)) {
            std::fprintf(stderr, "soundgen: \"%s\": %s\n", path.string().c_str(), error.c_str());
            return 1;
        }
        std::error_code ignored;
        bytes += fs::file_size(path, ignored);
    }
    // Whole kilobytes, rounded down: 2047 bytes print as 1 KB.
    std::printf("soundgen: %zu sounds written, %ju KB\n", reading.recipes.size(),
                static_cast<uintmax_t>(bytes / 1024));
    return 0;
}
