// Characters a label's font lacks: drawn from a system font that has them (the set-up script
// installs one with Chinese glyphs), found once and kept; the empty box only when no font has
// them.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontFace.h"
#include "engine/render/FontFallback.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using render_detail::FontFace;
using render_detail::FontFallback;

// Checks where a label's glyphs come from by three measures: the label's count of missing glyphs,
// FontFallback's count of searches through the system fonts, and the number of pixels inked when
// the label is drawn. The search count belongs to a shared instance and the tests compare it with
// fixed numbers, so each of them needs it to start at zero. Tear-down closes the font faces before
// the base fixture goes.
class FontFallbackTest : public testing::EngineTest {
  protected:
    void TearDown() override {
        FontFace::closeAll();
        EngineTest::TearDown();
    }
    static int searches() { return FontFallback::getInstance().getSearchCount(); }
    // How many pixels of the label carry ink once it is drawn.
    static int inkedPixels(Label* label) {
        // With its bottom-left corner as anchor, a label at position zero exactly fills a target
        // of its own size.
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        const Size size = label->getContentSize();
        // Rounded up, so a fractional size doesn't cut off the last column or row.
        RenderTexture* target = RenderTexture::create(static_cast<int>(std::ceil(size.width)),
                                                      static_cast<int>(std::ceil(size.height)));
        target->begin();
        target->visit(label);
        target->end();
        RefPtr<Image> image(target->newImage());
        // newImage hands over a reference and the RefPtr holds its own; dropping the first leaves
        // the RefPtr as the owner.
        image->release();
        int inked = 0;
        for (int y = 0; y < image->getHeight(); ++y) {
            for (int x = 0; x < image->getWidth(); ++x) {
                // Faint edge pixels, with alpha of 128 or less, don't count as ink.
                inked += image->getPixel(x, y).a > 128 ? 1 : 0;
            }
        }
        return inked;
    }
};

TEST_F(FontFallbackTest, TextTheLabelsFontHasNeverSearchesTheSystemFonts) {
    // The accented letter shows that the label's own font also serves characters beyond ASCII
    // without a search.
    Label* label = Label::createWithSystemFont("Well done! +25 \u00e9", "", 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getMissingGlyphCount(), 0);
    EXPECT_EQ(searches(), 0);
}

TEST_F(FontFallbackTest, ChineseCharactersComeFromASystemFontThatHasThem) {
    FontFace* primary = FontFace::get(FontFace::FALLBACK_FONT);
    ASSERT_NE(primary, nullptr);
    ASSERT_FALSE(primary->hasGlyph(U'\u5F88')) << "the label's own font has no Chinese";

    Label* chinese =
        Label::createWithSystemFont("\u5F88\u597D\uFF0C\u592A\u68D2\u4E86\uFF01", "", 24);
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->getMissingGlyphCount(), 0);
    // Six full-width characters of about one em each, and strokes rather than six box outlines.
    EXPECT_GT(chinese->getContentSize().width, 6 * 24 * 0.8f);
    // U+10FFFD is a private-use code point that no installed font is expected to have, so each of
    // the six counts as missing and is drawn as the box.
    Label* boxes = Label::createWithSystemFont(
        "\U0010FFFD\U0010FFFD\U0010FFFD\U0010FFFD\U0010FFFD\U0010FFFD", "", 24);
    EXPECT_EQ(boxes->getMissingGlyphCount(), 6);
    EXPECT_GT(inkedPixels(chinese), inkedPixels(boxes));
}

TEST_F(FontFallbackTest, TheFontFoundForAScriptServesItsOtherCharactersWithoutASearch) {
    Label* first = Label::createWithSystemFont("\u8863\u670D", "", 20);
    ASSERT_NE(first, nullptr);
    const int afterFirst = searches();
    EXPECT_EQ(afterFirst, 1) << "one search for the first character, the face covers the next";

    // Other characters at another size, 30 instead of 20: the font found is reused for both.
    Label* second = Label::createWithSystemFont("\u88C1\u7F1D\u5E97\u7684\u4E00\u5929", "", 30);
    // New text on an existing label takes the same path, here with one more character than before.
    first->setString("\u8863\u670D\u5E97");
    EXPECT_EQ(second->getMissingGlyphCount(), 0);
    EXPECT_EQ(first->getMissingGlyphCount(), 0);
    EXPECT_EQ(searches(), afterFirst);
}

TEST_F(FontFallbackTest, ACharacterNoFontHasIsTheEmptyBoxAfterOneSearchAndOneLine) {
    Label* first = Label::createWithSystemFont("a\U0010FFFDb", "", 20);
    Label* second = Label::createWithSystemFont("\U0010FFFD", "", 20);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getMissingGlyphCount(), 1);
    EXPECT_EQ(second->getMissingGlyphCount(), 1);
    // Two labels ask for the character but only the first causes a search, so a failed search is
    // remembered as well.
    EXPECT_EQ(searches(), 1);
    EXPECT_EQ(log().count("no font has U+10FFFD"), 1u);
    EXPECT_GT(first->getContentSize().width, 0.0f) << "the box keeps its place";
}

}  // namespace
}  // namespace engine
