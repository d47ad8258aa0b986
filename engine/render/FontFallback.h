// Per-glyph fallback for TrueType text: a character the label's font lacks is drawn with a
// system font that has it, found through fontconfig. Internal to engine/render.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::render_detail {

class FontFace;

// The answer for each character is searched once and kept, so drawing text never searches
// fonts again: the faces found are asked first (one font usually covers a whole script), and
// fontconfig only for characters none of them has. A character no font has is remembered as
// missing, with one info line.
class FontFallback {
  public:
    static FontFallback& getInstance();

    // A face other than `primary` that has codePoint; null when no system font has it.
    FontFace* findFace(uint32_t codePoint, const FontFace* primary);
    // Forgets every answer (tests; FontFace::closeAll).
    void reset();
    // How many times fontconfig was asked since the last reset (tests).
    int getSearchCount() const { return searchCount_; }

    ~FontFallback();
    FontFallback(const FontFallback&) = delete;
    FontFallback& operator=(const FontFallback&) = delete;

  private:
    FontFallback() = default;
    // The file of a scalable system font that has codePoint, preferring fonts for its script;
    // empty when there is none.
    std::string searchSystemFonts(uint32_t codePoint);

    // The fallback's own fontconfig set-up (FcConfig*), loaded on the first search and kept for
    // the process: nothing of fontconfig's global one is used, so all of it goes at exit.
    void* config_ = nullptr;
    std::vector<FontFace*> found_;
    std::map<uint32_t, FontFace*> answers_;
    int searchCount_ = 0;
};

}  // namespace engine::render_detail
