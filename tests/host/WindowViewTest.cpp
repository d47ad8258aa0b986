// Fitting the frame into a window of any size, and window pixels back to frame pixels.
#include <gtest/gtest.h>

#include "host/WindowView.h"

namespace velunor::host {
namespace {

// The scale is the smaller of the two window-to-frame ratios, and the spare space is halved. For
// 1920 x 640 that is min(2, 1) = 1, leaving (1920 - 960) / 2 = 480 at each side. A window with no
// width gives an all-zero fit, without a vertical offset.
TEST(WindowView, TheFrameFitsTheWindowUniformlyAndCentred) {
    const struct {
        int windowWidth, windowHeight;
        FrameFit fit;
    } cases[] = {
        {960, 640, {0, 0, 960, 640}},    {1920, 1280, {0, 0, 1920, 1280}},
        {1920, 640, {480, 0, 960, 640}},  // bars left and right
        {960, 1000, {0, 180, 960, 640}},  // bars above and below
        {480, 320, {0, 0, 480, 320}},    {0, 640, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const FrameFit fit = fitFrameInWindow({960, 640}, c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(fit.x, c.fit.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_FLOAT_EQ(fit.y, c.fit.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_FLOAT_EQ(fit.width, c.fit.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_FLOAT_EQ(fit.height, c.fit.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

// Mapping subtracts the bar and divides by the scale, with no y flip: (960 - 480) / 1 = 480. The
// left edge 480 belongs to the frame, the right edge 480 + 960 = 1440 does not.
TEST(WindowView, WindowPixelsMapBackToFramePixels) {
    const FrameSize frame{960, 640};
    const FrameFit fit = fitFrameInWindow(frame, 1920, 640);
    EXPECT_EQ(fit.windowToFrame({480, 0}, frame), engine::Vec2(0, 0));
    EXPECT_EQ(fit.windowToFrame({960, 320}, frame), engine::Vec2(480, 320));
    EXPECT_TRUE(fit.contains({480, 0}));
    EXPECT_FALSE(fit.contains({479, 10}));
    EXPECT_FALSE(fit.contains({1440, 10}));
    const FrameFit doubled = fitFrameInWindow(frame, 1920, 1280);
    // At scale 2 the last window pixel lands on a half: 1919 / 2 = 959.5.
    EXPECT_EQ(doubled.windowToFrame({1919, 1279}, frame), engine::Vec2(959.5f, 639.5f));
}

}  // namespace
}  // namespace velunor::host
