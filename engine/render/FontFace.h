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
    // Closes every face (tests).
    static void closeAll();

    FontMetrics metrics(int pixelSize);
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

    void* face_ = nullptr;  // FT_Face
    int currentSize_ = -1;
};

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine::render_detail
