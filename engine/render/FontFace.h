// TrueType faces through FreeType, shared by every label that uses the same file. Internal to
// engine/render.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render_detail {

// One rendered glyph: 8-bit coverage, `left`/`top` from the pen position (top is up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;  // pixels
    // No font had the character: this is the font's empty box for a missing glyph.
    bool missing = false;
    std::vector<uint8_t> coverage;
};

struct FontMetrics {
    int ascender = 0;
    int descender = 0;  // negative below the baseline
    int lineHeight = 0;
};

class FontFace {
  public:
    // The face of a content font, or the system fallback (with one warning per missing file);
    // null only when not even the fallback loads (logged).
    static FontFace* get(const std::string& fontFile);
    // A system font by its absolute path (a font the fallback found), not through the search
    // paths; null when it cannot be read (not logged: the caller decides).
    static FontFace* getSystemFont(const std::string& path);
    // Closes every face and forgets the fallback's answers (tests).
    static void closeAll();

    FontMetrics metrics(int pixelSize);
    // Whether the face itself has a glyph for codePoint.
    bool hasGlyph(uint32_t codePoint) const;
    // A character this face lacks is drawn with a system font that has it (FontFallback), at
    // the same pixel size; with none, the face's empty box is drawn and glyph.missing is set.
    bool renderGlyph(uint32_t codePoint, int pixelSize, GlyphBitmap& glyph);
    int kerning(uint32_t left, uint32_t right, int pixelSize);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The font the set-up script installs; used whenever a label's font file is missing.
    static constexpr const char* FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  private:
    friend struct FontFaceAccess;
    FontFace() = default;
    void setSize(int pixelSize);
    bool renderOwnGlyph(uint32_t codePoint, int pixelSize, GlyphBitmap& glyph);

    void* face_ = nullptr;  // FT_Face
    int currentSize_ = -1;
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine::render_detail
