// Text: TrueType through FreeType (size, colour, outline), bitmap fonts (".fnt" text files) and
// character-atlas digit strips. Lines break at "\n" and, within a set width, between words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    // A missing or unreadable font file falls back to the system font (one warning per file),
    // so the text still has a size. Null only when no font at all can be loaded.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);
    // Null (with one log line) when the ".fnt" file or its page picture is missing or malformed.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::Left,
                                   int maxLineWidth = 0);
    // Glyphs are `itemWidth` x `itemHeight` cells of the picture, left to right then top to
    // bottom, the first cell showing the character `startCharMap`. Null when it is missing.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                    int startCharMap);
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight,
                                    int startCharMap);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // TrueType labels only.
    void setTTFFont(const std::string& fontFile, float fontSize);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return fontFile_; }
    // The glyphs' colour (TrueType); the node's colour and opacity tint on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // An outline of `width` pixels around TrueType glyphs; width 0 or less turns it off.
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineWidth() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }

    // Zero width: no wrapping; zero height: as tall as the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
    void setAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    int getLineCount() const { return lineCount_; }
    // TrueType text: how many characters of the text no font had, so they drew as the font's
    // empty box (missing from the label's font, they come from a system font when one has them).
    int getMissingGlyphCount() const { return missingGlyphCount_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Label() = default;

  private:
    enum class Kind { TrueType, BitmapFont, CharMap };
    // One glyph quad of a bitmap-font or char-map label.
    struct GlyphQuad {
        Rect textureRect;
        Rect quad;
    };
    struct BitmapGlyph {
        Rect rect;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    bool initTTF(const std::string& text, const std::string& fontFile, float fontSize,
                 const Size& dimensions, TextHAlignment h, TextVAlignment v);
    bool loadBitmapFont(const std::string& fntFile);
    // Lays the text out again: content size, and the texture or the glyph quads.
    void updateContent();
    void layoutTrueType();
    void layoutGlyphs();
    // Breaks into lines (code points per line) given the width of each code point.
    template <class Advance>
    std::vector<std::vector<uint32_t>> breakLines(const std::vector<uint32_t>& text,
                                                  Advance advance) const;

    Kind kind_ = Kind::TrueType;
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12.0f;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    int lineCount_ = 0;
    int missingGlyphCount_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;

    RefPtr<Texture2D> texture_;  // TrueType: the rendered text; others: the glyph picture
    std::vector<GlyphQuad> glyphs_;
    // Bitmap fonts: glyphs by code point, line height and baseline.
    std::map<uint32_t, BitmapGlyph> bitmapGlyphs_;
    float bitmapLineHeight_ = 0;
    // Advance corrections by (first << 32 | second) code points.
    std::map<uint64_t, float> bitmapKerning_;
    // Char maps.
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
