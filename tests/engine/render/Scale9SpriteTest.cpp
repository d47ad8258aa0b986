// Nine-slice sprites keep their corners and stretch the rest.
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Scale9Sprites = testing::EngineTest;

// A 3 x 3 picture whose every texel has its own colour: (40 * column, 40 * row from the top).
Color4B cell(int x, int y) {
    // The steps of 40 keep the nine colours apart: cell(2, 1) is (90, 50, 200). Alpha is 255, so
    // premultiplying changes nothing and pixels can be compared exactly.
    return {static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(40 * y + 10), 200, 255};
}

TEST_F(Scale9Sprites, CornersKeepTheirSizeAndTheCentreStretches) {
    RefPtr<Texture2D> texture = testing::makeTexture(3, 3, cell);
    // Nearest sampling keeps the stretched texels pure; blending with neighbours would break the
    // exact comparisons below.
    texture->setAliasTexParameters();
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::create(texture.get(), {0, 0, 3, 3}), {1, 1, 1, 1});
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize({10, 6});
    // No position is set, so this anchor makes the sprite cover the target from its origin.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    RenderTexture* target = RenderTexture::create(10, 6);
    target->begin();
    target->visit(sprite);
    target->end();
    // The RefPtr takes a reference of its own, so release() gives up the one that came with
    // newImage().
    RefPtr<Image> image(target->newImage());
    image->release();
    struct Probe {
        int x, y;  // top row first
        Color4B expected;
    };
    // One-texel caps leave columns 1 to 8 and rows 1 to 4 to the stretched slices. The probes
    // therefore sit on both sides of each border.
    const Probe probes[] = {
        {0, 0, cell(0, 0)}, {9, 0, cell(2, 0)}, {0, 5, cell(0, 2)}, {9, 5, cell(2, 2)},
        {1, 0, cell(1, 0)}, {8, 0, cell(1, 0)}, {0, 1, cell(0, 1)}, {0, 4, cell(0, 1)},
        {5, 3, cell(1, 1)}, {1, 1, cell(1, 1)}, {8, 4, cell(1, 1)},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(image->getPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(Scale9Sprites, CapsShrinkTogetherWhenTheContentIsSmallerThanThem) {
    RefPtr<Texture2D> texture = testing::makeTexture(3, 3, cell);
    texture->setAliasTexParameters();
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::create(texture.get(), {0, 0, 3, 3}), {1, 1, 1, 1});
    // Two caps of one texel fill this size, which leaves no pixel for the centre.
    sprite->setPreferredSize({2, 2});
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    RenderTexture* target = RenderTexture::create(2, 2);
    target->begin();
    target->visit(sprite);
    target->end();
    RefPtr<Image> image(target->newImage());
    image->release();
    EXPECT_EQ(image->getPixel(0, 0), cell(0, 0));
    EXPECT_EQ(image->getPixel(1, 1), cell(2, 2));
}

}  // namespace
}  // namespace engine
