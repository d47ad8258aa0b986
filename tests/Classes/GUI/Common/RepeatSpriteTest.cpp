// The repeating sprite, looked at on rendered pixels: lines between two points in every
// quadrant, lengths shorter and longer than the image, and area tiling.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "GUI/Common/RepeatSprite.h"
#include "GameTestFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};
constexpr Color4B YELLOW{255, 255, 0, 255};
constexpr Color4B BANDS[] = {RED, GREEN, BLUE, YELLOW};

class RepeatSpriteTest : public game::test::GameTestFixture {
  protected:
    void TearDown() override {
        engine::TextureCache::reset();
        GameTestFixture::TearDown();
    }

    // Writes a picture into the resource folder; fill(x, y) counts y from the top.
    std::string writePicture(const std::string& name, int width, int height,
                             const std::function<Color4B(int, int)>& fill) {
        std::filesystem::create_directories(std::filesystem::path(contentFolder()) / "imgs");
        const std::string file = "imgs/" + name;
        EXPECT_TRUE(engine::testing::makeImage(width, height, fill)
                        ->saveToFile(contentFolder() + "/" + file));
        return file;
    }
    // 16 x 4: four vertical bands of 4 texels, red, green, blue, yellow from the left.
    std::string writeBands() {
        return writePicture("bands.png", 16, 4, [](int x, int) { return BANDS[x / 4]; });
    }
    // 4 x 4: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    std::string writeQuarters() {
        return writePicture("quarters.png", 4, 4, [](int x, int y) {
            return y < 2 ? (x < 2 ? RED : GREEN) : (x < 2 ? BLUE : YELLOW);
        });
    }

    // Draws the node into a fresh target and returns its picture (top row first).
    engine::RefPtr<engine::Image> render(engine::Node* node, int width, int height) {
        engine::RenderTexture* target = engine::RenderTexture::create(width, height);
        target->begin();
        target->visit(node);
        target->end();
        engine::RefPtr<engine::Image> image(target->newImage());
        image->release();
        return image;
    }
    // The pixel under a world point (y up).
    static Color4B pixelAt(const engine::RefPtr<engine::Image>& image, Vec2 point) {
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        return image->getPixel(x, image->getHeight() - 1 - y);
    }
};

TEST_F(RepeatSpriteTest, LinesBetweenTwoPointsRepeatTheImageInEveryQuadrant) {
    const std::string file = writeBands();
    struct Case {
        Vec2 offset;
        float rotation;  // clockwise degrees
    };
    // Each end lies 50 points from the begin point, one per quadrant.
    const Case cases[] = {
        {{30, 40}, -53.1301f},
        {{-30, 40}, -126.8699f},
        {{-30, -40}, 126.8699f},
        {{30, -40}, 53.1301f},
    };
    const Vec2 begin(60, 60);
    for (const Case& c : cases) {
        RepeatSprite* line = RepeatSprite::create(file, REPEAT_DIRECTION_HORIZONTAL);
        ASSERT_NE(line, nullptr);
        line->setAnchorPoint({0.0f, 0.5f});
        line->placeSprite(begin, begin + c.offset);
        EXPECT_FLOAT_EQ(line->getTextureRect().size.width, 50.0f);
        EXPECT_FLOAT_EQ(line->getTextureRect().size.height, 4.0f);
        EXPECT_NEAR(line->getRotation(), c.rotation, 1e-3f);
        EXPECT_EQ(line->getPosition(), begin);

        const auto image = render(line, 120, 120);
        const Vec2 along = c.offset * (1.0f / 50.0f);
        const Vec2 across(-along.y, along.x);
        auto at = [&](float distance, float side = 0.0f) {
            return pixelAt(image, begin + along * distance + across * side);
        };
        // Whole bands from the begin point, then again after 16 points; the fourth repetition
        // is cut off after 2 points.
        for (int band = 0; band < 4; ++band) {
            EXPECT_EQ(at(band * 4.0f + 2.0f), BANDS[band]) << c.offset.x << "," << c.offset.y;
            EXPECT_EQ(at(16.0f + band * 4.0f + 2.0f), BANDS[band]);
        }
        EXPECT_EQ(at(49.0f), RED);
        EXPECT_EQ(at(52.0f), Color4B::TRANSPARENT);
        EXPECT_EQ(at(-2.0f), Color4B::TRANSPARENT);
        EXPECT_EQ(at(10.0f, 3.5f), Color4B::TRANSPARENT);
        EXPECT_EQ(at(10.0f, -3.5f), Color4B::TRANSPARENT);
    }
}

TEST_F(RepeatSpriteTest, PlacementEdgesAndMovingOneEnd) {
    RepeatSprite* line = RepeatSprite::create(writeBands());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getBaseRect(), engine::Rect(0, 0, 16, 4));

    // Straight up with a horizontal sprite: 100 long, turned a quarter counter-clockwise.
    line->placeSprite({0, 0}, {0, 100});
    EXPECT_FLOAT_EQ(line->getTextureRect().size.width, 100.0f);
    EXPECT_NEAR(line->getRotation(), -90.0f, 1e-4f);

    // Both ends equal: nothing to draw and no turn.
    line->placeSprite({20, 20}, {20, 20});
    EXPECT_FLOAT_EQ(line->getTextureRect().size.width, 0.0f);
    EXPECT_FLOAT_EQ(line->getRotation(), 0.0f);
    const auto empty = render(line, 40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(empty->getPixel(x, y), Color4B::TRANSPARENT);
        }
    }

    // Moving one end keeps the other.
    line->setEndPos({50, 20});
    EXPECT_EQ(line->getPosition(), Vec2(20, 20));
    EXPECT_FLOAT_EQ(line->getTextureRect().size.width, 30.0f);
    EXPECT_FLOAT_EQ(line->getRotation(), 0.0f);
    line->setBeginPos({50, 0});
    EXPECT_EQ(line->getPosition(), Vec2(50, 0));
    EXPECT_EQ(line->getEndPos(), Vec2(50, 20));
    EXPECT_FLOAT_EQ(line->getTextureRect().size.width, 20.0f);
    EXPECT_NEAR(line->getRotation(), -90.0f, 1e-4f);

    // A vertical sprite takes the length as its height.
    RepeatSprite* column = RepeatSprite::create(writeBands(), REPEAT_DIRECTION_VERTICAL);
    column->placeSprite({0, 0}, {30, 40});
    EXPECT_EQ(column->getTextureRect(), engine::Rect(0, 0, 16, 50));
}

TEST_F(RepeatSpriteTest, LengthShorterThanTheImageShowsACutTile) {
    RepeatSprite* line = RepeatSprite::create(writeBands());
    line->setAnchorPoint(Vec2::ZERO);
    line->setPosition(2, 2);
    line->setRotation(0.0f);
    line->setLength(6.0f);
    EXPECT_EQ(line->getPosition(), Vec2(2, 2));
    const auto image = render(line, 20, 10);
    EXPECT_EQ(pixelAt(image, {2.5f, 3.5f}), RED);
    EXPECT_EQ(pixelAt(image, {7.5f, 3.5f}), GREEN);
    EXPECT_EQ(pixelAt(image, {8.5f, 3.5f}), Color4B::TRANSPARENT);
}

TEST_F(RepeatSpriteTest, SetSizeTilesAnAreaOnlyWhenBothDirectionsRepeat) {
    const std::string file = writeQuarters();
    RepeatSprite* skin = RepeatSprite::create(file, REPEAT_DIRECTION_BOTH);
    ASSERT_NE(skin, nullptr);
    skin->setAnchorPoint(Vec2::ZERO);
    skin->setSize({10, 6});
    EXPECT_EQ(skin->getContentSize(), engine::Size(10, 6));
    const auto image = render(skin, 12, 8);
    // Tiles start whole at the left and top edges; the right column and bottom rows are cut.
    // Rows from the top of the sprite (world y 5 down to 0): red/green, blue/yellow, red/green.
    const struct {
        int x, y;
        Color4B color;
    } pixels[] = {
        {0, 5, RED},
        {2, 5, GREEN},
        {4, 4, RED},
        {7, 4, GREEN},
        {9, 5, RED},
        {0, 3, BLUE},
        {3, 2, YELLOW},
        {8, 2, BLUE},
        {0, 1, RED},
        {6, 0, GREEN},
        {9, 0, RED},
        {10, 3, Color4B::TRANSPARENT},
        {4, 6, Color4B::TRANSPARENT},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(pixelAt(image, {p.x + 0.5f, p.y + 0.5f}), p.color) << p.x << "," << p.y;
    }

    for (RepeatDirection direction : {REPEAT_DIRECTION_HORIZONTAL, REPEAT_DIRECTION_VERTICAL}) {
        RepeatSprite* line = RepeatSprite::create(file, direction);
        line->setLength(9.0f);
        const engine::Rect before = line->getTextureRect();
        line->setSize({30, 30});
        EXPECT_EQ(line->getTextureRect(), before) << direction;
    }
}

TEST_F(RepeatSpriteTest, RepeatTextureSwapsTheImageAndResetsToTheBaseRectangle) {
    const std::string bands = writeBands();
    const std::string plain = writePicture("plain.png", 8, 8, [](int, int) { return BLUE; });
    RepeatSprite* skin = RepeatSprite::create(bands, REPEAT_DIRECTION_BOTH);
    skin->setSize({40, 40});
    skin->setRepeatTexture(plain);
    // The base rectangle is the first image's size, whatever the new image's is.
    EXPECT_EQ(skin->getTextureRect(), engine::Rect(0, 0, 16, 4));
    const engine::TexParams& params = skin->getTexture()->getTexParameters();
    EXPECT_EQ(params.wrapS, engine::TextureWrap::Repeat);
    EXPECT_EQ(params.wrapT, engine::TextureWrap::Repeat);
    EXPECT_EQ(params.filter, engine::TextureFilter::Nearest);
    skin->setSize({20, 8});
    skin->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(pixelAt(render(skin, 24, 10), {12.5f, 2.5f}), BLUE);

    // A missing image changes nothing.
    engine::Texture2D* shown = skin->getTexture();
    expectedProblems_ = 1;
    skin->setRepeatTexture("imgs/missing.png");
    EXPECT_EQ(skin->getTexture(), shown);
    EXPECT_EQ(skin->getTextureRect(), engine::Rect(0, 0, 20, 8));
}

TEST_F(RepeatSpriteTest, MissingImageGivesNoSprite) {
    expectedProblems_ = 1;
    EXPECT_EQ(RepeatSprite::create("imgs/nothing.png"), nullptr);
}

}  // namespace
