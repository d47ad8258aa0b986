// The toolbox's pixel read: the first-pixel rule near the origin and the clamp to the image.
#include <gtest/gtest.h>

#include <limits>

#include "Common/GTools.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace {

// A 3 x 2 picture whose pixel (column, row) is (10 column + row, 0, 0, 100 + column).
engine::RefPtr<engine::Image> makeImage() {
    // `new` gives one reference, the RefPtr adds a second and release() drops the first, so the
    // returned pointer is the sole owner.
    auto* image = new engine::Image();
    image->initWithSize(3, 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            image->setPixel(column, row,
                            {static_cast<uint8_t>(10 * column + row), 0, 0,
                             static_cast<uint8_t>(100 + column)});
        }
    }
    engine::RefPtr<engine::Image> owned(image);
    image->release();
    return owned;
}

// Each coordinate loses its fraction, then one is taken off, then it is clamped. (2.9, 2.0)
// becomes (2, 2), then column 1, row 1, whose red is 11 and alpha 101; (4, 3) becomes (3, 2) and
// is clamped to the last pixel (2, 1). NaN must give the first pixel, and since C++ leaves its
// conversion to an integer undefined, it has to be dealt with before the conversion.
TEST(GToolsImage, PixelReadTakesTruncatedCoordinatesMinusOneAndClampsToTheImage) {
    const engine::RefPtr<engine::Image> image = makeImage();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        engine::Vec2 point;
        int column;
        int row;
    };
    const Case cases[] = {
        {{1.7f, 0.3f}, 0, 0},     {{0.0f, 0.0f}, 0, 0},   {{2.9f, 2.0f}, 1, 1},
        {{3.0f, 1.0f}, 2, 0},     {{-5.0f, -1.0f}, 0, 0}, {{4.0f, 3.0f}, 2, 1},
        {{1.0e9f, 1.0e9f}, 2, 1}, {{nan, nan}, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Color4B pixel = GTools::getSpriteColor4BByPixel(image.get(), c.point);
        // Rebuilt from makeImage's formula, in which each pixel has its own red value, so a wrong
        // column or row cannot pass.
        EXPECT_EQ(pixel, engine::Color4B(static_cast<uint8_t>(10 * c.column + c.row), 0, 0,
                                         static_cast<uint8_t>(100 + c.column)))
            << c.point.x << ", " << c.point.y;
    }
}

// An image without pixels has no index to clamp to, so it must be answered like a null one, before
// any pixel is read.
TEST(GToolsImage, NoImageReadsAsTransparent) {
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(nullptr, {1.0f, 1.0f}), engine::Color4B(0, 0, 0, 0));
    auto* empty = new engine::Image();
    EXPECT_EQ(GTools::getSpriteColor4BByPixel(empty, {1.0f, 1.0f}), engine::Color4B(0, 0, 0, 0));
    empty->release();
}

}  // namespace
