// Finding system fonts for characters a label's font lacks.
#include "engine/render/FontFallback.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/FontFace.h"

namespace engine::render_detail {

namespace {

// Answers which system font can draw a character that a label's own face lacks. findFace goes from
// cheap to costly: the remembered answer, then the faces found earlier, then a fontconfig search
// whose file FontFace opens. The FontFace pointers kept in found_ and answers_ are not freed here,
// so reset has to drop them when the faces close; the fontconfig set-up survives a reset.
constexpr const char* TAG = "render";

// Han characters, kana, CJK punctuation and full-width forms: the game's Chinese texts. Asking
// for Chinese fonts first keeps the Chinese forms of characters the scripts share.
bool isChineseScript(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

FontFallback& FontFallback::getInstance() {
    static FontFallback instance;
    return instance;
}

FontFallback::~FontFallback() {
    if (config_ != nullptr) {
        FcConfigDestroy(static_cast<FcConfig*>(config_));
    }
}

FontFace* FontFallback::findFace(uint32_t codePoint, const FontFace* primary) {
    if (const auto it = answers_.find(codePoint); it != answers_.end()) {
        // answers_ is keyed by the character alone, so the face found for one label's font can be
        // the primary of another; null then keeps it from serving as its own fallback.
        return it->second != primary ? it->second : nullptr;
    }
    FontFace* face = nullptr;
    for (FontFace* candidate : found_) {
        if (candidate != primary && candidate->hasGlyph(codePoint)) {
            face = candidate;
            break;
        }
    }
    if (face == nullptr) {
        const std::string file = searchSystemFonts(codePoint);
        face = file.empty() ? nullptr : FontFace::getSystemFont(file);
        // fontconfig's charset is its own record of the file, so the opened face is asked again.
        if (face != nullptr && !face->hasGlyph(codePoint)) {
            face = nullptr;
        }
        if (face != nullptr && std::find(found_.begin(), found_.end(), face) == found_.end()) {
            found_.push_back(face);
        }
        if (face == nullptr) {
            logInfo(TAG, "no font has U+%04X: it is drawn as an empty box", codePoint);
        }
    }
    // Null is stored too, which limits a character without a font to one search and one log line
    // until reset.
    answers_[codePoint] = face;
    return face != primary ? face : nullptr;
}

void FontFallback::reset() {
    found_.clear();
    answers_.clear();
    searchCount_ = 0;
}

std::string FontFallback::searchSystemFonts(uint32_t codePoint) {
    ++searchCount_;
    if (config_ == nullptr) {
        config_ = FcInitLoadConfigAndFonts();
        if (config_ == nullptr) {
            return {};
        }
    }
    auto* config = static_cast<FcConfig*>(config_);
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codePoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (isChineseScript(codePoint)) {
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    }
    // FcFontSort expects a pattern that has been through both substitutions.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    std::string file;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && file.empty(); ++i) {
        FcCharSet* charset = nullptr;
        FcChar8* path = nullptr;
        FcBool scalable = FcFalse;
        // The language only moves fonts up the order, so the character itself is checked before
        // the first match is taken.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, codePoint) &&
            FcPatternGetBool(fonts->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch &&
            scalable && FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<const char*>(path);
        }
    }
    // path belongs to a pattern in the set, so file had to copy it before this.
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace engine::render_detail
