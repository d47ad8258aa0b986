// Checks the sounds under a resource folder: present, decodable, of their length, all named.
#include "SoundCheck.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "Common/ConfigDataCenter.h"
#include "Entity/Sound.h"
#include "OggVorbisFile.h"

namespace soundgen {

namespace fs = std::filesystem;

// On failure it adds one problem for the table itself and returns no names, so check() does not go
// on to report single entries.
std::vector<std::string> SoundCheck::tableFiles(const fs::path& resFolder,
                                                std::vector<std::string>& problems) {
    const fs::path table = resFolder / ConfigDataCenter::SOUND_FILE;
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        problems.push_back(table.string() + ": missing");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    // An empty table file ends up here too, since an empty text does not parse.
    if (doc.HasParseError() || !doc.IsArray()) {
        problems.push_back(table.string() + ": not a JSON array of rows");
        return {};
    }
    std::vector<std::string> files;
    for (const rapidjson::Value& row : doc.GetArray()) {
        // Rows that are not objects, or that name no file, are passed over without a problem. The
        // object test comes first so that Sound is built only from an object.
        const std::string file = row.IsObject() ? Sound(row).soundFile() : std::string();
        if (!file.empty()) {
            files.push_back(file);
        }
    }
    return files;
}

// Gathers all problems instead of stopping at the first; an empty result means that every check
// passed. It compares in both directions: each recipe must have its file, and each file the table
// names must have a recipe.
std::vector<std::string> SoundCheck::check(const std::vector<SoundRecipe>& recipes,
                                           const fs::path& resFolder) {
    std::vector<std::string> problems;
    std::set<std::string> made;
    uintmax_t bytes = 0;
    for (const SoundRecipe& recipe : recipes) {
        // Recorded before the file is read, so a missing or damaged file is not reported a second
        // time as made by no manifest.
        made.insert(recipe.file);
        const fs::path path = resFolder / recipe.file;
        const std::string named = "\"" + recipe.file + "\"";
        std::string error;
        const auto sound = OggVorbisFile::read(path, error);
        if (!sound) {
            problems.push_back(named + ": " + error + " (listed in " + recipe.manifest + ")");
            continue;
        }
        std::error_code ignored;
        bytes += fs::file_size(path, ignored);
        if (sound->channels != 1 || sound->sampleRate != recipe.sampleRate) {
            problems.push_back(named + ": " + std::to_string(sound->channels) + " channels at " +
                               std::to_string(sound->sampleRate) +
                               " Hz, the manifest makes mono at " +
                               std::to_string(recipe.sampleRate) + " Hz");
        }
        // Measured at the file's own rate, so that a wrong rate is not also a wrong length.
        const auto frames = static_cast<int64_t>(sound->samples.size());
        // A recipe of 1.5 s expects 66150 frames from a file at 44100 Hz, and 33075 if the file
        // turns out to be at 22050 Hz.
        const int64_t expected = std::llround(recipe.seconds * sound->sampleRate);
        // The slack works both ways, and a difference of exactly that many frames still passes.
        if (std::llabs(frames - expected) > LENGTH_SLACK_FRAMES) {
            char line[256];
            // The lower bound of 1 on the rate keeps this from dividing by zero.
            std::snprintf(line, sizeof line, ": lasts %.3f s, the manifest says %.3f s",
                          static_cast<double>(frames) / std::max(sound->sampleRate, 1),
                          recipe.seconds);
            problems.push_back(named + line);
        }
    }
    for (const std::string& file : tableFiles(resFolder, problems)) {
        // Names are compared as exact text, so the table and the manifest must spell a path the
        // same way.
        if (!made.count(file)) {
            problems.push_back("\"" + file + "\": named by " + ConfigDataCenter::SOUND_FILE +
                               " but made by no sound manifest");
        }
    }
    // Only files that could be decoded were added up, and a total equal to the budget passes. The
    // message rounds down to whole KB, so a slight excess can show the same number twice.
    if (bytes > BUDGET_BYTES) {
        problems.push_back("the sounds take " + std::to_string(bytes / 1024) +
                           " KB, more than the budget of " + std::to_string(BUDGET_BYTES / 1024) +
                           " KB");
    }
    return problems;
}

}  // namespace soundgen
