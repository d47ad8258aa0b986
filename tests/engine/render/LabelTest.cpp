// Labels: TrueType with colour and outline (and the system-font fallback), line breaking,
// bitmap fonts and character atlases, all read back from render targets.
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/FileUtils.h"
#include "engine/render/FontFace.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// Builds labels from TrueType fonts, bitmap fonts and character atlases, and checks their size,
// their line count, the problems they log and the pixels they draw. The fixture makes a scratch
// folder the resource root, so font files a test writes there are found by their relative names.
// Pixels come from render(), which sets the label's anchor but not its position and so expects the
// label at zero. Problems a test provokes are registered before the call that logs them.
constexpr Color4B RED{255, 0, 0, 255};

class Labels : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(folder_.path());
    }
    void TearDown() override {
        render_detail::FontFace::closeAll();
        // Two tests write different pictures to fonts/digits.png, so a cached texture kept under
        // that name could show one test the other's glyphs.
        TextureCache::reset();
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }
    // The label drawn by its bottom-left corner into a target of its size, top row first.
    static RefPtr<Image> render(Label* label) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        const Size size = label->getContentSize();
        // Rounded up, so a label of fractional size keeps its last column and row.
        RenderTexture* target = RenderTexture::create(static_cast<int>(std::ceil(size.width)),
                                                      static_cast<int>(std::ceil(size.height)));
        target->begin();
        target->visit(label);
        target->end();
        RefPtr<Image> image(target->newImage());
        // newImage hands over a reference and the RefPtr holds its own; without this release the
        // image would never be freed.
        image->release();
        return image;
    }

    velunor::test::ScratchFolder folder_;
};

TEST_F(Labels, MissingFontFallsBackToTheSystemFontWithOneWarning) {
    expectLogProblem("\"fonts/ARLRDBD.TTF\": font not found");
    Label* first = Label::createWithTTF("+25", "fonts/ARLRDBD.TTF", 50);
    // The same missing file again: the count below stays at 1, so the failure is reported for the
    // first label only.
    Label* second = Label::createWithTTF("+30", "fonts/ARLRDBD.TTF", 50);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Heights and widths over 40 show that the fallback font is used at about the requested size
    // of 50.
    EXPECT_GT(first->getContentSize().width, 40.0f);
    EXPECT_GT(first->getContentSize().height, 40.0f);
    EXPECT_EQ(log().count("font not found"), 1u);
}

TEST_F(Labels, TrueTypeTextShowsItsColourInsideAnOutline) {
    Label* label =
        Label::createWithSystemFont("\u2588", "", 20);  // a full block: solid from edge to edge
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B::WHITE);
    label->enableOutline(RED, 2);
    const RefPtr<Image> image = render(label);
    const int middle = image->getHeight() / 2;
    int first = -1;
    // Walks in from the left to the first nearly solid pixel, passing over faint edge pixels. If
    // there is none, `first` stays -1 and the assertion stops the test before that is used as a
    // coordinate.
    for (int x = 0; x < image->getWidth() && first < 0; ++x) {
        if (image->getPixel(x, middle).a > 200) {
            first = x;
        }
    }
    ASSERT_GE(first, 0);
    EXPECT_EQ(image->getPixel(first, middle), RED);
    // The middle is white, so the outline stays around the glyph and doesn't cover its fill.
    EXPECT_EQ(image->getPixel(image->getWidth() / 2, middle), Color4B::WHITE);
    // Without the outline the same edge is white.
    label->disableOutline();
    const RefPtr<Image> plain = render(label);
    bool anyRed = false;
    for (int x = 0; x < plain->getWidth(); ++x) {
        // Pure red has r = 255 and g = 0; white fails on g and an empty pixel fails on r.
        anyRed = anyRed || (plain->getPixel(x, plain->getHeight() / 2).r == 255 &&
                            plain->getPixel(x, plain->getHeight() / 2).g == 0);
    }
    EXPECT_FALSE(anyRed);
}

TEST_F(Labels, LinesBreakAtNewlinesAndBetweenWordsWithinTheWidth) {
    Label* label = Label::createWithSystemFont("one two three four", "", 16);
    EXPECT_EQ(label->getLineCount(), 1);
    const float oneLine = label->getContentSize().height;
    const float fullWidth = label->getContentSize().width;
    // A height of 0 leaves the height to the text. Half the width of the single line forces at
    // least one break.
    label->setDimensions(fullWidth / 2, 0);
    EXPECT_GE(label->getLineCount(), 2);
    // The label reports the width it was given, not that of its longest line.
    EXPECT_FLOAT_EQ(label->getContentSize().width, fullWidth / 2);
    EXPECT_NEAR(label->getContentSize().height, oneLine * label->getLineCount(), 0.01);
    // A width of 0 turns wrapping off, so the three lines that follow come from the newlines
    // alone.
    label->setDimensions(0, 0);
    label->setString("a\nb\nc");
    EXPECT_EQ(label->getLineCount(), 3);
}

TEST_F(Labels, TextOverTheTextureLimitDrawsNothingWithOneLine) {
    // Texture2D refused the size and the label wrote into an empty buffer.
    struct Case {
        const char* what;
        std::string text;
        Size dimensions;
    };
    // The first two cases are too large because of their text, one in width and one in height; the
    // last two because of the box, around text that would fit. 3e38 is still a finite float, but
    // no integer type could hold it.
    const std::vector<Case> cases = {
        {"a 700-character line", std::string(700, 'W'), Size::ZERO},
        {"400 lines",
         [] {
             std::string text;
             for (int i = 0; i < 400; ++i) {
                 text += "a\n";
             }
             return text;
         }(),
         Size::ZERO},
        {"a wide box", "box", Size(9000.0f, 20.0f)},
        {"a box beyond any integer", "box", Size(3e38f, 20.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four cases share one log, so it is emptied for the count of 1 below to hold for
        // each.
        log().clear();
        expectLogProblem("larger than the largest texture");
        Label* label = Label::createWithSystemFont("", "", 24);
        ASSERT_NE(label, nullptr);
        // The box is set while the text is still empty and the text follows; over both calls the
        // problem may be logged only once.
        label->setDimensions(c.dimensions.width, c.dimensions.height);
        label->setString(c.text);
        EXPECT_EQ(log().count("larger than the largest texture"), 1u);
        EXPECT_TRUE(label->getContentSize().width > 8192.0f ||
                    label->getContentSize().height > 8192.0f)
            << "the label keeps its size for layout";
        RenderTexture* target = RenderTexture::create(64, 64);
        target->begin();
        // Places the label on the pixel checked below, where it would show if it drew.
        label->setPosition(32, 32);
        target->visit(label);
        target->end();
        RefPtr<Image> image(target->newImage());
        image->release();
        EXPECT_EQ(image->getPixel(32, 32).a, 0) << "nothing is drawn";

        // Back within the limit, it draws again.
        label->setDimensions(0, 0);
        label->setString("\u2588");
        // render() doesn't touch the position, so the earlier 32, 32 would push the glyph away
        // from the corner.
        label->setPosition(0, 0);
        EXPECT_NE(render(label)->getPixel(label->getContentSize().width / 2, 12).a, 0);
    }
}

TEST_F(Labels, FontSizesOfNaNOrBeyondAnyIntegerAreHeldInRange) {
    // The size went through an unchecked float-to-int cast.
    const float sizes[] = {std::numeric_limits<float>::quiet_NaN(), -1e30f, 0.0f, 3e38f,
                           std::numeric_limits<float>::infinity()};
    // NaN fails every ordering comparison, so a range check made only of < and > can let it
    // through. -1e30 and 3e38 are finite but far outside int, and 0 is an ordinary number that is
    // too small.
    for (const float size : sizes) {
        SCOPED_TRACE(size);
        log().clear();
        Label* label = Label::createWithSystemFont("", "", size);
        ASSERT_NE(label, nullptr);
        // Empty text has no width, whatever size the font ends up with.
        EXPECT_EQ(label->getContentSize().width, 0.0f);
        log().clear();
    }
    // The smallest size still lays text out.
    Label* tiny = Label::createWithSystemFont("W", "", std::numeric_limits<float>::quiet_NaN());
    ASSERT_NE(tiny, nullptr);
    EXPECT_TRUE(std::isfinite(tiny->getContentSize().width));
    // A width of at most 4 shows that NaN ends at the small end of the range and not at the large
    // one.
    EXPECT_LE(tiny->getContentSize().width, 4.0f);
}

TEST_F(Labels, BitmapFontPlacesGlyphsFromItsPage) {
    // Two glyphs on a 4 x 2 page: "1" the red left half, "2" the white right half.
    folder_.write("fonts/digits.fnt",
                  "info face=\"Digits\" size=2\n"
                  "common lineHeight=2 base=2 scaleW=4 scaleH=2 pages=1\n"
                  "page id=0 file=\"digits.png\"\n"
                  "chars count=2\n"
                  "char id=49 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n"
                  "char id=50 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=2 page=0\n");
    // The font names its page as digits.png alone, and the picture is found beside the .fnt file
    // in fonts/.
    testing::makeImage(4, 2, [](int x, int) {
        return x < 2 ? RED : Color4B::WHITE;
    })->saveToFile(folder_.file("fonts/digits.png"));
    Label* label = Label::createWithBMFont("fonts/digits.fnt", "12");
    ASSERT_NE(label, nullptr);
    // The advances add up to the width, 3 + 2 = 5, and the single line gives the height of 2.
    EXPECT_EQ(label->getContentSize(), (Size{5, 2}));
    const RefPtr<Image> image = render(label);
    EXPECT_EQ(image->getPixel(1, 0), RED);
    EXPECT_EQ(image->getPixel(2, 0), Color4B::TRANSPARENT);  // the advance gap
    EXPECT_EQ(image->getPixel(3, 1), Color4B::WHITE);
    // A kerning pair pulls the "2" one pixel closer.
    folder_.write("fonts/kerned.fnt",
                  "common lineHeight=2 base=2 scaleW=4 scaleH=2 pages=1\n"
                  "page id=0 file=\"digits.png\"\n"
                  "char id=49 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n"
                  "char id=50 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=2 page=0\n"
                  "kerning first=49 second=50 amount=-1\n");
    // The width is now 3 - 1 + 2 = 4, and the "2" starts at x = 2, where the gap was. This font
    // also loads without the info and chars count lines.
    Label* kerned = Label::createWithBMFont("fonts/kerned.fnt", "12");
    ASSERT_NE(kerned, nullptr);
    EXPECT_EQ(kerned->getContentSize(), (Size{4, 2}));
    EXPECT_EQ(render(kerned)->getPixel(2, 0), Color4B::WHITE);
    expectLogProblem("\"fonts/none.fnt\": bitmap font not found");
    // A missing bitmap font gives no label at all, whereas a missing TrueType font falls back to
    // the system font.
    EXPECT_EQ(Label::createWithBMFont("fonts/none.fnt", "1"), nullptr);
}

TEST_F(Labels, BitmapFontLinesWithoutAValidCodeAreSkippedWithOneLine) {
    // Only the char line for 49 is valid. The other three char lines and both kerning lines make
    // the five skipped: negative, too large, not a number, negative again, and 4294967296, which
    // is 2^32 and would wrap to 0 in 32 bits.
    folder_.write("fonts/odd.fnt",
                  "common lineHeight=2 base=2 scaleW=4 scaleH=2 pages=1\n"
                  "page id=0 file=\"digits.png\"\n"
                  "char id=49 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n"
                  "char id=-8 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                  "char id=1e30 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                  "char id=nan x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                  "kerning first=-8 second=49 amount=-1\n"
                  "kerning first=49 second=4294967296 amount=-1\n");
    testing::makeImage(4, 2, [](int, int) {
        return Color4B::WHITE;
    })->saveToFile(folder_.file("fonts/digits.png"));
    expectLogProblem(
        "\"fonts/odd.fnt\": 5 char or kerning lines without a valid character code "
        "skipped");
    Label* label = Label::createWithBMFont("fonts/odd.fnt", "11");
    ASSERT_NE(label, nullptr);
    // Two "1" glyphs advance 3 each, so the width is 6; nothing from the skipped lines, such as
    // their advance of 9 or their kerning, has any effect.
    EXPECT_EQ(label->getContentSize(), (Size{6, 2}));

    // A line height that isn't a number makes the whole font unusable, although its char line is
    // fine, so no label is created.
    folder_.write("fonts/flat.fnt",
                  "common lineHeight=nan\npage id=0 file=\"digits.png\"\n"
                  "char id=49 x=0 y=0 width=2 height=2 xadvance=3\n");
    expectLogProblem("\"fonts/flat.fnt\": not a bitmap font");
    EXPECT_EQ(Label::createWithBMFont("fonts/flat.fnt", "1"), nullptr);
}

TEST_F(Labels, CharacterAtlasShowsDigitsFromTheirCells) {
    // Ten 1 x 2 cells for "0" to "9", cell n coloured (25 n, 0, 0).
    RefPtr<Texture2D> strip = testing::makeTexture(10, 2, [](int x, int) {
        // The largest value is 25 * 9 = 225, so each cell keeps its own red within a byte.
        return Color4B{static_cast<uint8_t>(25 * x), 0, 0, 255};
    });
    // The cells are one pixel wide, so smooth filtering could mix a digit with its neighbours;
    // nearest sampling keeps the colours exact.
    strip->setAliasTexParameters();
    // The first cell stands for '0', so a digit's cell is its code minus that of '0': '3' is cell
    // 3.
    Label* label = Label::createWithCharMap(strip.get(), 1, 2, '0');
    ASSERT_NE(label, nullptr);
    label->setString("307");
    EXPECT_EQ(label->getContentSize(), (Size{3, 2}));
    const RefPtr<Image> image = render(label);
    // "307" reads cells 3, 0 and 7, whose reds are 75, 0 and 175. The alpha of 255 is what tells
    // the black "0" cell from an empty pixel.
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{75, 0, 0, 255}));
    EXPECT_EQ(image->getPixel(1, 1), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(image->getPixel(2, 0), (Color4B{175, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
