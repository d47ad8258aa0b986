// Line by line: "page <image>" starts a page, "region <name> <x> <y> <width> <height>" adds to it.
#include "engine/skeleton/TextureAtlas.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/skeleton/NamedItems.h"

namespace engine {
namespace {

// Turns atlas text into a list of page images and a list of rectangles in one pass. A region
// belongs to the page line read most recently, so the order of the lines carries meaning. A line
// that cannot be used is logged with its number and skipped, and parsing goes on. findRegion
// serves the finished atlas and also the check for duplicates during parsing.
constexpr const char* TAG = "skeleton";

// The slash is kept so that an image name can be appended directly: "ui/hero.atlas" gives "ui/",
// and a name without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::parse(std::string_view text,
                                                  const std::string& atlasName) {
    auto atlas = std::make_shared<TextureAtlas>();
    const std::string folder = folderOf(atlasName);
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the '\r' of a Windows line ending, which would otherwise end up in the
        // image name of a page.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        if (keyword == "page") {
            std::string image;
            // Takes the rest of the line, so an image name may contain spaces. A region name may
            // not, as it is read as one word.
            std::getline(words >> std::ws, image);
            if (image.empty()) {
                logWarning(TAG, "\"%s\": line %d: a page without an image", atlasName.c_str(),
                           lineNumber);
                continue;
            }
            atlas->pages_.push_back(folder + image);
        } else if (keyword == "region") {
            AtlasRegion region;
            std::string rest;
            // Trying for one more word catches extra fields and fractions: a height of "32.5"
            // reads as 32 and leaves ".5" in `rest`.
            if (!(words >> region.name >> region.x >> region.y >> region.width >> region.height) ||
                (words >> rest) || region.width < 0 || region.height < 0) {
                logWarning(TAG,
                           "\"%s\": line %d: a region is written \"region <name> <x> <y> "
                           "<width> <height>\"",
                           atlasName.c_str(), lineNumber);
                continue;
            }
            if (atlas->pages_.empty()) {
                logWarning(TAG, "\"%s\": line %d: region \"%s\" comes before any page",
                           atlasName.c_str(), lineNumber, region.name.c_str());
                continue;
            }
            if (atlas->findRegion(region.name) != nullptr) {
                logWarning(TAG, "\"%s\": line %d: region \"%s\" is given twice; the first counts",
                           atlasName.c_str(), lineNumber, region.name.c_str());
                continue;
            }
            region.page = static_cast<int>(atlas->pages_.size()) - 1;
            atlas->regions_.push_back(std::move(region));
        } else {
            logWarning(TAG, "\"%s\": line %d: unknown entry \"%s\"", atlasName.c_str(), lineNumber,
                       keyword.c_str());
        }
    }
    return atlas;
}

const AtlasRegion* TextureAtlas::findRegion(std::string_view name) const {
    return findByName(regions_, name);
}

}  // namespace engine
