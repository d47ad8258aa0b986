// A texture atlas in our own text format: pages (image files) holding named rectangles.
// The format is written down in docs/content-formats.md ("Texture atlas").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasRegion {
    std::string name;
    int page = 0;
    // Pixels from the page's top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class TextureAtlas {
  public:
    // Parses `text`; `atlasName` names the file in log lines and is the folder that page images
    // are taken relative to. Bad lines log one line each and are skipped; never null.
    static std::shared_ptr<TextureAtlas> parse(std::string_view text, const std::string& atlasName);

    // Page image names as the content names them, resolved against the atlas's folder.
    const std::vector<std::string>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    // Null when there is no region of that name.
    const AtlasRegion* findRegion(std::string_view name) const;

  private:
    std::vector<std::string> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace engine
