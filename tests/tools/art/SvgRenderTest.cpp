// The drawings' renderer: known fills land on known pixels, and bad drawings say why.
#include <gtest/gtest.h>

#include "SvgRender.h"
#include "tests/support/ScratchFolder.h"

namespace art {
namespace {

// Renders small SVG files and checks either single pixels of the result or the reason for a
// refusal. The good drawing has a viewBox twice its pixel size, so each pixel covers two units
// each way and the expected spots follow from that scale. The bad ones must give no picture and a
// one-line reason.
TEST(SvgRender, KnownFillsLandOnKnownPixelsAtTheDrawingsSize) {
    velunor::test::ScratchFolder folder;
    // Left half an opaque blue, right half a half-transparent orange, a clear top row.
    const std::string file = folder.write("solid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"
        width="8" height="6" viewBox="0 0 16 12">
      <rect x="0" y="2" width="8" height="10" fill="#3366CC"/>
      <rect x="8" y="2" width="8" height="10" fill="#FF8800" fill-opacity="0.5"/>
    </svg>)");
    std::string error;
    const std::optional<ArtPicture> picture = renderSvg(file, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 8);
    EXPECT_EQ(picture->height(), 6);
    // Pixel (1, 3) covers units 2 to 4 across and 6 to 8 down, inside the blue rectangle.
    EXPECT_EQ(picture->pixelAt(1, 3), (Rgba{0x33, 0x66, 0xCC, 255}));
    const Rgba half = picture->pixelAt(6, 4);
    // Half of 255 is 127.5, rounded up to 128. Red and green may be off by 2 through rounding,
    // while blue is 0 and has to stay so.
    EXPECT_EQ(half.a, 128);
    EXPECT_NEAR(half.r, 0xFF, 2);
    EXPECT_NEAR(half.g, 0x88, 2);
    EXPECT_EQ(half.b, 0);
    // Row 0 covers units 0 to 2, just above both rectangles, which start at y = 2.
    EXPECT_EQ(picture->pixelAt(3, 0), Rgba{});
}

TEST(SvgRender, BadDrawingsGiveNoPictureAndOneReason) {
    velunor::test::ScratchFolder folder;
    struct Case {
        const char* name;
        const char* text;  // null: the file is not written
        const char* reason;
    };
    // A width of 9000 is a whole number but is refused with the same reason as a missing or
    // fractional one, so the size has an upper limit too.
    const Case cases[] = {
        {"missing.svg", nullptr, "not found"},
        {"malformed.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect",
         "malformed SVG ("},
        {"not-svg.svg", "just words", "malformed SVG ("},
        {"unsized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)",
         "the svg element needs a width and height in whole pixels"},
        {"fraction.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4.5" height="4"/>)",
         "the svg element needs a width and height in whole pixels"},
        {"huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="4"/>)",
         "the svg element needs a width and height in whole pixels"},
    };
    for (const Case& c : cases) {
        // With a null text only the path is built, so the file really is missing.
        const std::string path = c.text ? folder.write(c.name, c.text) : folder.file(c.name);
        std::string error;
        EXPECT_FALSE(renderSvg(path, error)) << c.name;
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace art
