// FreeType faces and glyph rendering.
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontFallback.h"

namespace engine::render_detail {

namespace {

constexpr const char* TAG = "render";

struct FontRegistry {
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces;  // by file as given
    std::set<std::string> reportedMissing;

    ~FontRegistry() {
        faces.clear();
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

FontRegistry& registry() {
    static FontRegistry instance;
    return instance;
}

}  // namespace

struct FontFaceAccess {
    static FontFace* open(const std::string& path) {
        FontRegistry& r = registry();
        if (!r.library && FT_Init_FreeType(&r.library) != 0) {
            r.library = nullptr;
            logError(TAG, "FreeType cannot start: no text can be drawn");
            return nullptr;
        }
        FT_Face face = nullptr;
        if (FT_New_Face(r.library, path.c_str(), 0, &face) != 0) {
            return nullptr;
        }
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        auto* font = new FontFace();
        font->face_ = face;
        return font;
    }
};

FontFace* FontFace::get(const std::string& fontFile) {
    FontRegistry& r = registry();
    if (const auto it = r.faces.find(fontFile); it != r.faces.end()) {
        return it->second.get();
    }
    FontFace* font = nullptr;
    // The system font is opened where the set-up script puts it, not through the search paths.
    const std::string full = fontFile.empty() || fontFile == FALLBACK_FONT
                                 ? std::string()
                                 : FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (!full.empty()) {
        font = FontFaceAccess::open(full);
    }
    if (!font) {
        if (fontFile != FALLBACK_FONT && r.reportedMissing.insert(fontFile).second) {
            logWarning(TAG, "\"%s\": font not found or unreadable, using the system font",
                       fontFile.c_str());
        }
        if (const auto it = r.faces.find(FALLBACK_FONT); it != r.faces.end()) {
            return it->second.get();
        }
        font = FontFaceAccess::open(FALLBACK_FONT);
        if (!font) {
            logError(TAG, "system font \"%s\" missing: run scripts/setup.sh", FALLBACK_FONT);
            return nullptr;
        }
        r.faces[FALLBACK_FONT].reset(font);
        return font;
    }
    r.faces[fontFile].reset(font);
    return font;
}

FontFace* FontFace::getSystemFont(const std::string& path) {
    FontRegistry& r = registry();
    if (const auto it = r.faces.find(path); it != r.faces.end()) {
        return it->second.get();
    }
    FontFace* font = FontFaceAccess::open(path);
    if (font != nullptr) {
        r.faces[path].reset(font);
    }
    return font;
}

void FontFace::closeAll() {
    FontFallback::getInstance().reset();
    registry().faces.clear();
    registry().reportedMissing.clear();
}

FontFace::~FontFace() {
    if (face_) {
        FT_Done_Face(static_cast<FT_Face>(face_));
    }
}

void FontFace::setSize(int pixelSize) {
    if (pixelSize != currentSize_) {
        FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(pixelSize));
        currentSize_ = pixelSize;
    }
}

FontMetrics FontFace::metrics(int pixelSize) {
    setSize(pixelSize);
    const FT_Size_Metrics& m = static_cast<FT_Face>(face_)->size->metrics;
    return {static_cast<int>(m.ascender >> 6), static_cast<int>(m.descender >> 6),
            static_cast<int>(m.height >> 6)};
}

bool FontFace::hasGlyph(uint32_t codePoint) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(face_), codePoint) != 0;
}

bool FontFace::renderGlyph(uint32_t codePoint, int pixelSize, GlyphBitmap& glyph) {
    // Control characters (line breaks) have no glyph anywhere: no font is searched for them.
    if (codePoint >= 0x20 && !hasGlyph(codePoint)) {
        if (FontFace* fallback = FontFallback::getInstance().findFace(codePoint, this)) {
            return fallback->renderOwnGlyph(codePoint, pixelSize, glyph);
        }
        const bool rendered = renderOwnGlyph(codePoint, pixelSize, glyph);
        glyph.missing = true;
        return rendered;
    }
    return renderOwnGlyph(codePoint, pixelSize, glyph);
}

bool FontFace::renderOwnGlyph(uint32_t codePoint, int pixelSize, GlyphBitmap& glyph) {
    glyph.missing = false;
    setSize(pixelSize);
    auto face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                                                        : row[x];
        }
    }
    return true;
}

int FontFace::kerning(uint32_t left, uint32_t right, int pixelSize) {
    auto face = static_cast<FT_Face>(face_);
    if (!FT_HAS_KERNING(face)) {
        return 0;
    }
    setSize(pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_DEFAULT, &delta);
    return static_cast<int>(delta.x >> 6);
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine::render_detail
