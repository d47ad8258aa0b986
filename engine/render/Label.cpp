// Label layout and drawing. TrueType text is rendered once per change into a texture of its
// own (outline under fill); bitmap-font and char-map text draws one quad per glyph.
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/TextureCache.h"

namespace engine {

using namespace render_detail;

namespace {

// Turns a label's text and settings into something draw can show without further layout. Creation
// and the setters store their values and call updateContent, which rebuilds the result:
// layoutTrueType rasterises glyphs into texture_, while layoutGlyphs fills glyphs_ with quads cut
// from a loaded font picture. Both wrap their text through breakLines, each with its own advance
// function. draw reads only what the last layout left, so a setter that changed a layout value
// without calling updateContent would leave the old picture showing.
constexpr const char* TAG = "render";

// Han text and kana have no spaces to wrap at, so a line may break before or after any of these
// characters. The test covers everything from this code up.
bool breaksAnywhere(uint32_t c) {
    return c >= 0x2E80;
}

// "key=value key2="quoted value"" pairs of one ".fnt" line.
std::map<std::string, std::string> fntFields(const std::string& line) {
    std::map<std::string, std::string> fields;
    // Skips the tag word, such as "char", up to the first space; a line without a space has no
    // fields.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) {
            break;
        }
        const std::string key = line.substr(i, eq - i);
        size_t end;
        std::string value;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            value =
                line.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
            // An unclosed quote takes the rest of the line as its value, and the scan then ends.
            end = end == std::string::npos ? line.size() : end + 1;
        } else {
            end = line.find(' ', eq + 1);
            value =
                line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        }
        // When a key is repeated, the last value stays.
        fields[key] = value;
        i = end;
    }
    return fields;
}

// A missing field and text that strtof cannot read both come out as 0, so optional fields such as
// offsets need no check by the caller.
float fieldNumber(const std::map<std::string, std::string>& fields, const char* key) {
    const auto it = fields.find(key);
    return it == fields.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

// A character code of a ".fnt" line; false when the field is no code at all (negative, beyond
// Unicode or not a number), which no float-to-integer conversion could hold.
bool fieldCode(const std::map<std::string, std::string>& fields, const char* key, uint32_t& code) {
    const float value = fieldNumber(fields, key);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // limit is 0x10FFFF, and a float holds whole numbers of that size exactly.
    if (!(value >= 0.0f && value <= 1114111.0f)) {
        return false;
    }
    code = static_cast<uint32_t>(value);
    return true;
}

// Keeps the slash so that a file name can be appended directly: "fonts/score.fnt" gives "fonts/",
// and a bare name gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// --- creation --------------------------------------------------------------------------------

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    auto* label = new Label();
    // A failed init gives up the reference from new here; on success autorelease takes it over, so
    // a caller that wants to keep the label has to hold it.
    if (!label->initTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    // The requested font name is ignored: the fallback font serves every label made this way.
    return createWithTTF(text, FontFace::FALLBACK_FONT, fontSize, dimensions, hAlignment,
                         vAlignment);
}

bool Label::initTTF(const std::string& text, const std::string& fontFile, float fontSize,
                    const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!Node::init()) {
        return false;
    }
    kind_ = Kind::TrueType;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = h;
    vAlignment_ = v;
    if (fontFile == FontFace::FALLBACK_FONT) {
        // The system font is opened directly, not through the content search paths.
        fontFile_ = FontFace::FALLBACK_FONT;
    }
    // get already falls back to the system font, so this fails only when that cannot be loaded
    // either; the caller then gets null and not a blank label.
    if (!FontFace::get(fontFile_)) {
        return false;
    }
    updateContent();
    return true;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment hAlignment, int maxLineWidth) {
    auto* label = new Label();
    // loadBitmapFont sets kind_ and texture_, which updateContent needs, so it has to succeed
    // before the layout runs.
    if (!label->Node::init() || !label->loadBitmapFont(fntFile)) {
        label->release();
        return nullptr;
    }
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->text_ = text;
    label->hAlignment_ = hAlignment;
    // The line width becomes the wrapping width, where 0 (also used for a negative value) means no
    // wrapping. A height of 0 lets the box follow the text.
    label->dimensions_ = {static_cast<float>(std::max(maxLineWidth, 0)), 0.0f};
    label->updateContent();
    label->autorelease();
    return label;
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startCharMap) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture) {
        return nullptr;
    }
    return createWithCharMap(texture, itemWidth, itemHeight, startCharMap);
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight,
                                int startCharMap) {
    if (!texture || itemWidth <= 0 || itemHeight <= 0) {
        logError(TAG, "character atlas needs a picture and cells of at least 1 x 1 (got %d x %d)",
                 itemWidth, itemHeight);
        return nullptr;
    }
    auto* label = new Label();
    label->Node::init();
    label->kind_ = Kind::CharMap;
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->texture_ = texture;
    label->itemWidth_ = itemWidth;
    label->itemHeight_ = itemHeight;
    label->startChar_ = startCharMap;
    label->updateContent();
    label->autorelease();
    return label;
}

bool Label::loadBitmapFont(const std::string& fntFile) {
    std::string text;
    if (!readContentText(fntFile, text)) {
        logError(TAG, "\"%s\": bitmap font not found", fntFile.c_str());
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    std::string page;
    int badCodes = 0;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a "\r\n" ending in place, and it would become part
        // of the last value on the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto fields = fntFields(line);
        // rfind with position 0 is a test for the start of the line. The space in each tag
        // matters: without it, a "chars count=95" line would be taken for a "char" line.
        if (line.rfind("common ", 0) == 0) {
            bitmapLineHeight_ = fieldNumber(fields, "lineHeight");
        } else if (line.rfind("page ", 0) == 0 && fieldNumber(fields, "id") == 0) {
            // Only page 0 gets here, as a label holds a single texture.
            const auto it = fields.find("file");
            page = it == fields.end() ? std::string() : it->second;
        } else if (line.rfind("char ", 0) == 0) {
            BitmapGlyph glyph;
            glyph.rect = {fieldNumber(fields, "x"), fieldNumber(fields, "y"),
                          fieldNumber(fields, "width"), fieldNumber(fields, "height")};
            glyph.xOffset = fieldNumber(fields, "xoffset");
            glyph.yOffset = fieldNumber(fields, "yoffset");
            glyph.xAdvance = fieldNumber(fields, "xadvance");
            uint32_t id = 0;
            if (fieldCode(fields, "id", id)) {
                // A later line with the same id replaces the earlier glyph.
                bitmapGlyphs_[id] = glyph;
            } else {
                ++badCodes;
            }
        } else if (line.rfind("kerning ", 0) == 0) {
            uint32_t first = 0;
            uint32_t second = 0;
            if (fieldCode(fields, "first", first) && fieldCode(fields, "second", second)) {
                // Packs the pair into one key, the left character in the high 32 bits: 65 and 86
                // become (65 << 32) | 86. The cast comes first because shifting a 32-bit value by
                // 32 is undefined. layoutGlyphs builds the same key for its lookup.
                bitmapKerning_[(static_cast<uint64_t>(first) << 32) | second] =
                    fieldNumber(fields, "amount");
            } else {
                ++badCodes;
            }
        }
    }
    if (badCodes > 0) {
        logWarning(TAG, "\"%s\": %d char or kerning lines without a valid character code skipped",
                   fntFile.c_str(), badCodes);
    }
    // The negated comparison also refuses a line height of NaN; a height of 0 would put all lines
    // on top of one another.
    if (page.empty() || bitmapGlyphs_.empty() || !(bitmapLineHeight_ > 0)) {
        logError(TAG, "\"%s\": not a bitmap font (needs common, page and char lines)",
                 fntFile.c_str());
        return false;
    }
    // The page name is taken as relative to the folder of the ".fnt" file.
    texture_ = TextureCache::getInstance()->addImage(folderOf(fntFile) + page);
    if (!texture_) {
        logError(TAG, "\"%s\": the font picture \"%s\" cannot be loaded", fntFile.c_str(),
                 page.c_str());
        return false;
    }
    kind_ = Kind::BitmapFont;
    return true;
}

// --- settings ----------------------------------------------------------------------------------

void Label::setString(const std::string& text) {
    // An unchanged text returns early, since a layout may render every glyph again.
    if (text != text_) {
        text_ = text;
        updateContent();
    }
}

void Label::setTTFFont(const std::string& fontFile, float fontSize) {
    // Labels made from a bitmap font or a character atlas have no font file to change, so the call
    // does nothing for them.
    if (kind_ != Kind::TrueType) {
        return;
    }
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    updateContent();
}

void Label::setTextColor(const Color4B& color) {
    if (!(color == textColor_)) {
        textColor_ = color;
        // TrueType text has its colour baked into the texels, so a new colour needs a new texture.
        // The other kinds apply it in draw.
        updateContent();
    }
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    // The outline belongs to the TrueType layout only, where it also widens the box through pad. A
    // width of 0 turns it off.
    outlineWidth_ = std::max(width, 0);
    updateContent();
}

void Label::setDimensions(float width, float height) {
    // An axis of 0 follows the text; a width above 0 also switches wrapping on.
    dimensions_ = {std::max(width, 0.0f), std::max(height, 0.0f)};
    updateContent();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlignment_ = h;
    vAlignment_ = v;
    updateContent();
}

// --- layout ------------------------------------------------------------------------------------

template <class Advance>
std::vector<std::vector<uint32_t>> Label::breakLines(const std::vector<uint32_t>& text,
                                                     Advance advance) const {
    // Greedy wrapping by advances alone, without kerning. With a width of 50 and advances of 10,
    // "abc def" puts "abc" and the space on the first line (40); "def" would reach 70, so it
    // starts the second. The space stays at the end of the first line and counts in its width.
    const float maxWidth = dimensions_.width;
    // Starts with one line, so even an empty text returns one, and lines.back() is valid
    // throughout.
    std::vector<std::vector<uint32_t>> lines(1);
    float width = 0;
    size_t i = 0;
    while (i < text.size()) {
        const uint32_t c = text[i];
        if (c == '\n') {
            lines.emplace_back();
            width = 0;
            ++i;
            continue;
        }
        // The next word: a run up to a space or a line break, or one character that may break
        // anywhere.
        size_t end = i + 1;
        if (c != ' ' && !breaksAnywhere(c)) {
            while (end < text.size() && text[end] != ' ' && text[end] != '\n' &&
                   !breaksAnywhere(text[end])) {
                ++end;
            }
        }
        float wordWidth = 0;
        for (size_t k = i; k < end; ++k) {
            wordWidth += advance(text[k]);
        }
        // The test for an empty line keeps a word that is too wide from leaving a blank line above
        // it.
        if (maxWidth > 0 && width + wordWidth > maxWidth && !lines.back().empty()) {
            if (c == ' ') {
                ++i;  // a space at a break disappears
                continue;
            }
            lines.emplace_back();
            width = 0;
        }
        // Checked after the break above, so the long word begins on a line of its own. With a
        // width of 30 and advances of 10, "ab cdefg" becomes "ab ", "cde" and "fg".
        if (maxWidth > 0 && wordWidth > maxWidth) {
            // Longer than a line: break it between characters.
            for (size_t k = i; k < end; ++k) {
                const float w = advance(text[k]);
                // A single character wider than the box still goes on an empty line; otherwise it
                // would add blank lines and find no place.
                if (width + w > maxWidth && !lines.back().empty()) {
                    lines.emplace_back();
                    width = 0;
                }
                lines.back().push_back(text[k]);
                width += w;
            }
        } else {
            lines.back().insert(lines.back().end(), text.begin() + static_cast<ptrdiff_t>(i),
                                text.begin() + static_cast<ptrdiff_t>(end));
            // width carries on from the last piece, so the next word may share its line.
            width += wordWidth;
        }
        i = end;
    }
    return lines;
}

void Label::updateContent() {
    if (kind_ == Kind::TrueType) {
        layoutTrueType();
    } else {
        layoutGlyphs();
    }
}

// Works in passes: measure and wrap, set the content size, collect glyph coverage in fill, grow it
// into outline, then colour both into a new texture. Each early return drops texture_, so draw
// shows nothing instead of an outdated picture.
void Label::layoutTrueType() {
    missingGlyphCount_ = 0;
    FontFace* face = FontFace::get(fontFile_);
    // A size from content may be anything; a glyph taller than the largest texture cannot be
    // drawn anyway.
    const int px = std::clamp(clampedCast<int>(std::round(fontSize_)), 1, Texture2D::MAX_SIDE);
    const std::vector<uint32_t> codes = decodeUtf8(text_);
    if (!face) {
        texture_.reset();
        lineCount_ = 0;
        setContentSize(dimensions_);
        return;
    }
    const FontMetrics metrics = face->metrics(px);
    GlyphBitmap glyph;
    // Wrapping and measuring ask for the same advance several times, and each answer costs a
    // rendered glyph, so it is kept per character for this layout.
    std::map<uint32_t, int> advances;
    auto advance = [&](uint32_t c) {
        auto it = advances.find(c);
        if (it == advances.end()) {
            // A glyph that cannot be rendered counts as 0 wide, which matches the drawing loop
            // below: it skips such a glyph without moving the pen.
            const int a = face->renderGlyph(c, px, glyph) ? glyph.advance : 0;
            it = advances.emplace(c, a).first;
        }
        return static_cast<float>(it->second);
    };
    const auto lines = breakLines(codes, advance);
    lineCount_ = static_cast<int>(lines.size());
    std::vector<float> widths;
    float textWidth = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (size_t k = 0; k < line.size(); ++k) {
            w += advance(line[k]);
            if (k > 0) {
                // The kerning is added here as the pen adds it later; without it, centred and
                // right-aligned lines would sit off their place.
                w += static_cast<float>(face->kerning(line[k - 1], line[k], px));
            }
        }
        widths.push_back(w);
        textWidth = std::max(textWidth, w);
    }
    // Room for the outline on each side: text 100 wide with an outline of 2 gives a box 104 wide.
    // A dimension that was set is taken as it is, without padding.
    const float pad = static_cast<float>(outlineWidth_);
    const float textHeight =
        static_cast<float>(metrics.lineHeight) * static_cast<float>(lines.size());
    const Size content{dimensions_.width > 0 ? dimensions_.width : textWidth + 2 * pad,
                       dimensions_.height > 0 ? dimensions_.height : textHeight + 2 * pad};
    setContentSize(content);
    // In double first: a box set from content may be beyond any int.
    const double wide = std::ceil(static_cast<double>(content.width));
    const double high = std::ceil(static_cast<double>(content.height));
    // The negated comparisons also catch NaN, which must not reach the casts to int below.
    if (codes.empty() || !(wide > 0.0) || !(high > 0.0)) {
        texture_.reset();
        return;
    }
    if (wide > Texture2D::MAX_SIDE || high > Texture2D::MAX_SIDE) {
        logWarning(TAG,
                   "label \"%.24s\": %g x %g is larger than the largest texture (%d); "
                   "nothing is drawn",
                   text_.c_str(), wide, high, Texture2D::MAX_SIDE);
        texture_.reset();
        return;
    }
    const int width = static_cast<int>(wide);
    const int height = static_cast<int>(high);
    // Coverage of the glyphs, rows top-down.
    std::vector<uint8_t> fill(static_cast<size_t>(width) * height, 0);
    // With a box 64 high, text 40 high and an outline of 2, top is 2, centre gives 12 and bottom
    // 22. Text higher than its box can give a negative top; the rows outside are cut while
    // copying.
    float top = pad;
    if (vAlignment_ == TextVAlignment::Center) {
        top = (static_cast<float>(height) - textHeight) * 0.5f;
    } else if (vAlignment_ == TextVAlignment::Bottom) {
        top = static_cast<float>(height) - textHeight - pad;
    }
    for (size_t l = 0; l < lines.size(); ++l) {
        float penX = pad;
        if (hAlignment_ == TextHAlignment::Center) {
            penX = (static_cast<float>(width) - widths[l]) * 0.5f;
        } else if (hAlignment_ == TextHAlignment::Right) {
            penX = static_cast<float>(width) - pad - widths[l];
        }
        // Baselines step by whole pixels, which keeps the line spacing even: top 2, ascender 15
        // and line height 20 give 17, then 37.
        const int baseline = static_cast<int>(std::lround(top)) + metrics.ascender +
                             metrics.lineHeight * static_cast<int>(l);
        int pen = static_cast<int>(std::lround(penX));
        for (size_t k = 0; k < lines[l].size(); ++k) {
            const uint32_t c = lines[l][k];
            if (k > 0) {
                pen += face->kerning(lines[l][k - 1], c, px);
            }
            if (!face->renderGlyph(c, px, glyph)) {
                continue;
            }
            // Counts places in the text, not different characters: the same missing character
            // drawn twice adds 2. The measuring pass above does not count.
            missingGlyphCount_ += glyph.missing ? 1 : 0;
            for (int gy = 0; gy < glyph.height; ++gy) {
                // glyph.top is the height above the baseline while rows here run down: baseline 17
                // and top 12 put the first glyph row at 5.
                const int y = baseline - glyph.top + gy;
                if (y < 0 || y >= height) {
                    continue;
                }
                for (int gx = 0; gx < glyph.width; ++gx) {
                    const int x = pen + glyph.left + gx;
                    if (x < 0 || x >= width) {
                        continue;
                    }
                    uint8_t& cell = fill[static_cast<size_t>(y) * width + x];
                    // Neighbouring glyph boxes may overlap. Taking the larger value keeps the
                    // empty part of one box from erasing the other glyph, and cannot overflow 8
                    // bits as a sum could.
                    cell =
                        std::max(cell, glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx]);
                }
            }
            pen += glyph.advance;
        }
    }
    // The outline: the glyph coverage grown by the outline width (a disc).
    std::vector<uint8_t> outline;
    if (outlineWidth_ > 0) {
        outline.assign(fill.size(), 0);
        const int r = outlineWidth_;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t best = 0;
                // Nothing exceeds 255, so the search for this pixel stops once a row has reached
                // it. The work grows with the square of the outline width.
                for (int dy = -r; dy <= r && best < 255; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= height) {
                        continue;
                    }
                    for (int dx = -r; dx <= r; ++dx) {
                        const int xx = x + dx;
                        // The extra r rounds the disc off, as r * r alone would leave single-pixel
                        // tips. For a width of 2 the limit is 6: offset (2, 1) with 5 is inside,
                        // (2, 2) with 8 is not.
                        if (xx < 0 || xx >= width || dx * dx + dy * dy > r * r + r) {
                            continue;
                        }
                        best = std::max(best, fill[static_cast<size_t>(yy) * width + xx]);
                    }
                }
                outline[static_cast<size_t>(y) * width + x] = best;
            }
        }
    }
    RefPtr<Texture2D> texture(new Texture2D());
    // Drops the reference from new, so the RefPtr alone owns the texture and the failure path
    // below frees it.
    texture->release();
    if (!texture->initWithSize(width, height)) {
        texture_.reset();
        return;
    }
    const uint32_t textPixel = premultiply(textColor_);
    const uint32_t outlinePixel = premultiply(outlineColor_);
    std::vector<uint32_t>& texels = texture->getTexels();
    for (int y = 0; y < height; ++y) {
        // The texture stores its bottom row first while the coverage runs top-down, so y 0 goes
        // into the last row.
        uint32_t* row = texels.data() + static_cast<size_t>(height - 1 - y) * width;
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            // The colour is already premultiplied, so scaling all of it by the coverage fades
            // colour and alpha together. The text then goes over the outline, which shows through
            // at soft edges and under translucent text.
            const uint32_t front = scalePixel(textPixel, fill[i]);
            row[x] =
                outline.empty() ? front : blendOver(front, scalePixel(outlinePixel, outline[i]));
        }
    }
    texture_ = texture;
}

// Places one quad per visible glyph in the node's own space, where y points up, so the lines run
// down from content.height. No pixels are made here, which makes a change of text cheaper than
// with TrueType.
void Label::layoutGlyphs() {
    glyphs_.clear();
    const std::vector<uint32_t> codes = decodeUtf8(text_);
    const float lineHeight =
        kind_ == Kind::BitmapFont ? bitmapLineHeight_ : static_cast<float>(itemHeight_);
    auto advance = [this](uint32_t c) -> float {
        if (kind_ == Kind::CharMap) {
            return static_cast<float>(itemWidth_);
        }
        const auto it = bitmapGlyphs_.find(c);
        // A character the font lacks takes no width and later gets no quad, so it vanishes from
        // the text.
        return it == bitmapGlyphs_.end() ? 0.0f : it->second.xAdvance;
    };
    const auto lines = breakLines(codes, advance);
    lineCount_ = static_cast<int>(lines.size());
    std::vector<float> widths;
    float textWidth = 0;
    auto kerning = [this](uint32_t left, uint32_t right) {
        const auto it = bitmapKerning_.find((static_cast<uint64_t>(left) << 32) | right);
        return it == bitmapKerning_.end() ? 0.0f : it->second;
    };
    for (const auto& line : lines) {
        float w = 0;
        for (size_t k = 0; k < line.size(); ++k) {
            w += advance(line[k]) + (k > 0 ? kerning(line[k - 1], line[k]) : 0.0f);
        }
        widths.push_back(w);
        textWidth = std::max(textWidth, w);
    }
    // breakLines returns one line even for an empty text, so the height is forced to 0 here;
    // lineCount_ still says 1.
    const float textHeight = codes.empty() ? 0.0f : lineHeight * static_cast<float>(lines.size());
    const Size content{dimensions_.width > 0 ? dimensions_.width : textWidth,
                       dimensions_.height > 0 ? dimensions_.height : textHeight};
    setContentSize(content);
    // A picture 160 wide with cells of 16 has 10 columns. The outer max keeps the division and
    // remainder below from using 0 when the picture is narrower than a cell; the inner one covers
    // bitmap fonts, which set no cell size.
    const int columns =
        texture_ ? std::max(1, texture_->getPixelsWide() / std::max(itemWidth_, 1)) : 1;
    for (size_t l = 0; l < lines.size(); ++l) {
        float penX = 0;
        if (hAlignment_ == TextHAlignment::Center) {
            penX = (content.width - widths[l]) * 0.5f;
        } else if (hAlignment_ == TextHAlignment::Right) {
            penX = content.width - widths[l];
        }
        // With a content height of 60 and a line height of 20, the lines start at 60, 40 and 20.
        const float lineTop = content.height - lineHeight * static_cast<float>(l);
        for (size_t k = 0; k < lines[l].size(); ++k) {
            const uint32_t c = lines[l][k];
            if (k > 0) {
                penX += kerning(lines[l][k - 1], c);
            }
            if (kind_ == Kind::CharMap) {
                // Cells are numbered row by row from the start character: with start 48 and 10
                // columns, code 60 is index 12, so column 2 of row 1. A code before the start
                // gives a negative index; it draws nothing but still moves the pen.
                const int index = static_cast<int>(c) - startChar_;
                if (index >= 0) {
                    const Rect cell(static_cast<float>((index % columns) * itemWidth_),
                                    static_cast<float>((index / columns) * itemHeight_),
                                    static_cast<float>(itemWidth_),
                                    static_cast<float>(itemHeight_));
                    // Leaves out characters whose cell would reach below the picture.
                    if (cell.getMaxY() <= static_cast<float>(texture_->getPixelsHigh())) {
                        glyphs_.push_back({cell,
                                           {penX, lineTop - cell.size.height, cell.size.width,
                                            cell.size.height}});
                    }
                }
            } else if (const auto it = bitmapGlyphs_.find(c); it != bitmapGlyphs_.end()) {
                const BitmapGlyph& g = it->second;
                // A space often has an empty rectangle: it needs no quad, only its advance.
                if (g.rect.size.width > 0 && g.rect.size.height > 0) {
                    // yOffset runs down from the line's top, but the quad wants its lower edge:
                    // top 60, offset 4 and height 12 give y 44.
                    glyphs_.push_back({g.rect,
                                       {penX + g.xOffset, lineTop - g.yOffset - g.rect.size.height,
                                        g.rect.size.width, g.rect.size.height}});
                }
            }
            // Uses the same function that measured the lines, so the pen ends where widths said it
            // would.
            penX += advance(c);
        }
    }
}

// --- drawing -----------------------------------------------------------------------------------

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // No texture means the layout had nothing to show, for instance for an empty TrueType text.
    if (!texture_) {
        return;
    }
    const Color3B tint = getDisplayedColor();
    TexturedQuad quad;
    quad.texture = texture_.get();
    quad.transform = nodeToWorld;
    quad.blend = blend_;
    if (kind_ == Kind::TrueType) {
        // The text colour is already in the texels, so only the node's tint and opacity apply;
        // multiplying by textColor_ here would count it twice.
        quad.color = Color4B(tint, getDisplayedOpacity());
        quad.textureRect = Rect(Vec2::ZERO, texture_->getContentSize());
        // Uses the texture's size and not the label's, which may be fractional: a box 100.4 wide
        // has a texture of 101, and squeezing it would blur the text.
        quad.quad = Rect(Vec2::ZERO, texture_->getContentSize());
        renderer.drawQuad(quad);
        return;
    }
    // The font picture carries no text colour, so it is multiplied in here. A channel of 255
    // leaves the other factor as it is, so a white text colour shows the picture with the node's
    // tint alone.
    quad.color = {static_cast<uint8_t>(mul255(tint.r, textColor_.r)),
                  static_cast<uint8_t>(mul255(tint.g, textColor_.g)),
                  static_cast<uint8_t>(mul255(tint.b, textColor_.b)),
                  static_cast<uint8_t>(mul255(getDisplayedOpacity(), textColor_.a))};
    for (const GlyphQuad& glyph : glyphs_) {
        quad.textureRect = glyph.textureRect;
        quad.quad = glyph.quad;
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
