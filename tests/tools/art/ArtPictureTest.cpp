// Pictures of the art pipeline: PNG round trips and the comparison's tolerance.
#include <gtest/gtest.h>

#include "ArtPicture.h"
#include "tests/support/ScratchFolder.h"

namespace art {
namespace {

// Checks that pictures survive a trip through a PNG file and that comparing two pictures forgives
// small differences only. The tests start from single-colour pictures, so each expected result
// follows from one pixel value and a count. An empty string from differenceFrom means the pictures
// match.
ArtPicture filled(int width, int height, uint32_t pixel) {
    ArtPicture picture(width, height);
    std::fill(picture.pixels().begin(), picture.pixels().end(), pixel);
    return picture;
}

TEST(ArtPicture, PngRoundTripKeepsOpaqueAndTransparentPixels) {
    velunor::test::ScratchFolder folder;
    // One opaque, one partly transparent and one fully clear pixel.
    for (const uint32_t pixel : {0xFF3366CCu, 0x80402010u, 0x00000000u}) {
        ArtPicture picture = filled(5, 3, pixel);
        std::string error;
        // The folders deep/er do not exist yet, so writePng has to create them.
        const std::string path = folder.file("deep/er/round.png");
        ASSERT_TRUE(picture.writePng(path, error)) << error;
        const std::optional<ArtPicture> back = ArtPicture::readPng(path, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), 5);
        EXPECT_EQ(back->height(), 3);
        EXPECT_EQ(back->differenceFrom(picture), "") << std::hex << pixel;
    }
}

TEST(ArtPicture, MissingOrBrokenPngGivesOneReason) {
    velunor::test::ScratchFolder folder;
    std::string error;
    EXPECT_FALSE(ArtPicture::readPng(folder.file("none.png"), error));
    EXPECT_EQ(error, "not found");
    EXPECT_FALSE(ArtPicture::readPng(folder.write("bad.png", "not a png"), error));
    EXPECT_EQ(error.rfind("not a readable PNG", 0), 0u) << error;
}

TEST(ArtPicture, DifferenceAllowsSmallShiftsButNotStalePictures) {
    // 40 x 50 = 2000 pixels, which makes the two pixels allowed below one in a thousand.
    const ArtPicture drawing = filled(40, 50, 0xFF808080u);  // 2000 pixels
    struct Case {
        const char* what;
        uint32_t changedPixel;
        int changedCount;
        const char* difference;
    };
    // The first case moves each colour channel from 0x80 to 0x88, 8 steps, and passes even on all
    // pixels; the last moves green by 64 and counts everywhere. Far-off pixels pass at 2 and fail
    // at 3.
    const Case cases[] = {
        {"every channel off by the tolerance", 0xFF888888u, 2000, ""},
        {"two pixels far off (anti-aliasing)", 0xFF000000u, 2, ""},
        {"three pixels far off", 0xFF000000u, 3, "3 of 2000 pixels differ from its drawing"},
        {"a colour changed", 0xFF80C080u, 2000, "2000 of 2000 pixels differ from its drawing"},
    };
    for (const Case& c : cases) {
        ArtPicture committed = drawing;
        std::fill_n(committed.pixels().begin(), c.changedCount, c.changedPixel);
        EXPECT_EQ(committed.differenceFrom(drawing), c.difference) << c.what;
    }
    // Differing sizes are reported as such, with the picture's own size before the drawing's.
    EXPECT_EQ(filled(40, 40, 0xFF808080u).differenceFrom(drawing), "is 40x40, its drawing 40x50");
}

}  // namespace
}  // namespace art
