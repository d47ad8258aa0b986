// Nodes that draw, looked at through render targets: sprites, blends, the eraser, clipping,
// saving, and the on-demand frame.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// Draws small node trees into off-screen render targets and compares the pixels read back with
// exact expected colours. The fixture paints each picture from a lambda into a scratch folder that
// is also the resource root, so sprites load it by bare name. A test then builds its nodes, draws
// them with drawInto, copies the target into an image with readBack and looks up points in it. Two
// row orders are in use: images hold the top row first, while world points count y from the
// bottom, and pixel() converts between them. The last two tests render the running scene through
// FrameRenderer instead of a target.
constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};

// Content is written into a scratch folder that serves as the resource root.
class RenderNodes : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before a test creates a sprite, because the content names that writePicture
        // returns are resolved against this root.
        FileUtils::getInstance()->setResourceRoot(folder_.path());
    }
    // Drops the cached frames and textures, which came from this test's folder, before the
    // resource root is put back and the base class shuts down. The caches are singletons and
    // outlive the fixture object, so whatever they kept would carry over into the next test.
    void TearDown() override {
        SpriteFrameCache::reset();
        TextureCache::reset();
        FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }
    // Writes a picture file and returns its content name.
    std::string writePicture(const std::string& name, int width, int height,
                             const std::function<Color4B(int, int)>& fill) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns a string.
        EXPECT_TRUE(testing::makeImage(width, height, fill)->saveToFile(folder_.file(name)));
        return name;
    }
    // The target's picture, top row first.
    static RefPtr<Image> readBack(RenderTexture* target) {
        // newImage hands over a reference that the caller owns and the RefPtr takes one of its
        // own. The release gives up the first, leaving the RefPtr as sole owner. Releasing before
        // the RefPtr holds the image would destroy it.
        RefPtr<Image> image(target->newImage());
        image->release();
        return image;
    }
    // Pixel (x, y) with y counted from the bottom, as world points are.
    static Color4B pixel(const RefPtr<Image>& image, int x, int y) {
        // In an image 40 rows high, y 24 becomes row 40 - 1 - 24 = 15.
        return image->getPixel(x, image->getHeight() - 1 - y);
    }
    // Drawing adds to what the target already holds: begin does not wipe it. The eraser test
    // depends on this, and a test that draws twice has to call clear itself if it wants an empty
    // start.
    static void drawInto(RenderTexture* target, Node* node) {
        target->begin();
        target->visit(node);
        target->end();
    }

    // gtest builds a new fixture object for each test, so every test has a folder of its own, and
    // the folder still exists while TearDown runs.
    velunor::test::ScratchFolder folder_;
};

TEST_F(RenderNodes, RotatedScaledHalfTransparentSpriteLandsOnExpectedPixels) {
    // 4 x 2 picture: left half red, right half green.
    const std::string file =
        writePicture("two.png", 4, 2, [](int x, int) { return x < 2 ? RED : GREEN; });
    Sprite* sprite = Sprite::create(file);
    ASSERT_NE(sprite, nullptr);
    // Nearest-texel sampling keeps the enlarged texels hard-edged. With smoothing, red and green
    // would mix around y 20 and the exact comparisons below would fail.
    sprite->getTexture()->setAliasTexParameters();
    sprite->setPosition(20, 20);
    sprite->setScale(4.0f);
    sprite->setRotation(90.0f);  // clockwise: the picture's left half ends up on top
    sprite->setOpacity(128);
    RenderTexture* target = RenderTexture::create(40, 40);
    ASSERT_NE(target, nullptr);
    drawInto(target, sprite);
    const RefPtr<Image> image = readBack(target);
    // Scaled to 16 x 8 and turned: it covers x 16..23, y 12..27; red above y 20.
    EXPECT_EQ(pixel(image, 18, 24), (Color4B{255, 0, 0, 128}));
    // Colours read back are not multiplied by alpha: the green stays at 255 beside an alpha of
    // 128.
    EXPECT_EQ(pixel(image, 21, 14), (Color4B{0, 255, 0, 128}));
    // The next four points lie one pixel outside the left, right, bottom and top edges in turn, so
    // a shift or a wrong size by a single pixel is caught. The last check takes the top left
    // corner pixel, just inside.
    EXPECT_EQ(pixel(image, 15, 20), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 24, 20), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 20, 11), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 20, 28), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 16, 27).a, 128);
}

TEST_F(RenderNodes, DrawOrderFollowsTheTreeWithNegativeZBehindTheParent) {
    const std::string file =
        writePicture("white.png", 1, 1, [](int, int) { return Color4B::WHITE; });
    // Tints the one-pixel white picture. The bottom left anchor makes a sprite at (0, 0) cover
    // exactly pixel 0; a centred one would straddle pixel borders.
    auto square = [&](Color3B color) {
        Sprite* sprite = Sprite::create(file);
        sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        sprite->setColor(color);
        return sprite;
    };
    // Each pixel shows the last drawn: parent green; its children red at z -1 (behind), blue
    // at z 1 and another at z 0 added later (in front of the parent, behind blue).
    Sprite* parent = square({0, 255, 0});
    Sprite* behind = square({255, 0, 0});
    Sprite* front = square({0, 0, 255});
    Sprite* middle = square({255, 255, 255});
    // The children are added in a different order from their z values, so the result depends on
    // sorting by z and not on insertion.
    parent->addChild(front, 1);
    parent->addChild(behind, -1);
    parent->addChild(middle, 0);
    middle->setPositionX(1);  // only over the parent's neighbour pixel
    RenderTexture* target = RenderTexture::create(2, 1);
    drawInto(target, parent);
    const RefPtr<Image> image = readBack(target);
    EXPECT_EQ(image->getPixel(0, 0), BLUE);
    EXPECT_EQ(image->getPixel(1, 0), Color4B::WHITE);
    // With blue hidden, pixel 0 tells parent and red child apart: green means the child at z -1
    // was painted first and then covered, while red would mean it was drawn in front.
    front->setVisible(false);
    target->clear(Color4B::TRANSPARENT);
    drawInto(target, parent);
    EXPECT_EQ(readBack(target)->getPixel(0, 0), GREEN);
}

TEST_F(RenderNodes, TargetStartsTransparentClearsAndShowsCentredOnItsPosition) {
    RenderTexture* target = RenderTexture::create(4, 2);
    // 4 x 2 pixels of four bytes each, 32 in all, and every one is zero before anything is drawn.
    EXPECT_EQ(readBack(target)->getData(), std::vector<uint8_t>(4 * 2 * 4, 0));
    target->clear(Color4F(0, 0, 1, 1));
    EXPECT_EQ(pixel(readBack(target), 3, 1), BLUE);
    // Shown in another target: centred on its position.
    target->setPosition(10, 10);
    RenderTexture* screen = RenderTexture::create(20, 20);
    drawInto(screen, target);
    const RefPtr<Image> image = readBack(screen);
    // Centred on (10, 10), the 4 x 2 target covers x 8..11 and y 9..10. The two blue points are
    // opposite corners of that area; the three transparent ones lie just left of it, right of it
    // and above it.
    EXPECT_EQ(pixel(image, 8, 9), BLUE);
    EXPECT_EQ(pixel(image, 11, 10), BLUE);
    EXPECT_EQ(pixel(image, 7, 9), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 12, 10), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 9, 11), Color4B::TRANSPARENT);
    // Refused sizes.
    expectLogProblem("render texture of 0 x 5 refused");
    // A zero width alone is enough for a refusal, which gives null along with the log line
    // announced above.
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
}

TEST_F(RenderNodes, WorldPointsMapOneToOneOntoTexelsOfAPlacedTree) {
    const std::string file = writePicture("dot.png", 1, 1, [](int, int) { return RED; });
    Node* parent = Node::create();
    parent->setPosition(3, 2);
    Sprite* dot = Sprite::create(file);
    dot->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    dot->setPosition(1, 1);
    parent->addChild(dot);
    RenderTexture* target = RenderTexture::create(8, 8);
    // Only the child is visited, yet its parent's position still counts: (3, 2) + (1, 1) = (4, 3).
    drawInto(target, dot);  // drawn at its world place (4, 3)
    const RefPtr<Image> image = readBack(target);
    EXPECT_EQ(pixel(image, 4, 3), RED);
    // The same texel addressed by its raw row, 8 - 1 - 3 = 4, which pins down the flip that
    // pixel() makes.
    EXPECT_EQ(image->getPixel(4, 8 - 1 - 3), RED);  // newImage: top row first
    // This would be red if the sprite were placed by its local position alone.
    EXPECT_EQ(pixel(image, 1, 1), Color4B::TRANSPARENT);
}

// The garment's fill: the cloth outline, the fabric drawn with (DST_ALPHA, ZERO) takes the
// outline, and a mask with (DST_COLOR, ONE_MINUS_SRC_ALPHA) darkens what is under it.
TEST_F(RenderNodes, SpriteBlendFunctionsShapeAndDarkenWhatIsDrawn) {
    // Alpha is the cloth's outline: column 0 is outside it, columns 1 and 2 are solid and column 3
    // is half transparent.
    const std::string cloth = writePicture("cloth.png", 4, 1, [](int x, int) {
        const uint8_t alphas[] = {0, 255, 255, 128};
        return Color4B{255, 255, 255, alphas[x]};
    });
    const std::string fabric = writePicture("fabric.png", 4, 1, [](int, int) { return BLUE; });
    const std::string mask = writePicture("mask.png", 1, 1, [](int, int) {
        return Color4B{128, 128, 128, 255};
    });
    Sprite* clothSprite = Sprite::create(cloth);
    clothSprite->setPosition(2, 0.5f);
    Sprite* fabricSprite = Sprite::create(fabric);
    // The result is fabric times the alpha already in the target, and the old colour is dropped.
    // Column 0 has alpha 0, so nothing remains; column 3 has 128, so the blue takes over that
    // alpha. The cloth must therefore be drawn first, which its place as the parent ensures.
    fabricSprite->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
    fabricSprite->setPosition(2, 0.5f);
    clothSprite->addChild(fabricSprite, 1);
    Sprite* maskSprite = Sprite::create(mask);
    // The result is mask times the colour underneath, plus that colour times one minus the mask's
    // alpha. The mask is opaque, so the second part is zero and blue becomes 255 * 128 / 255 =
    // 128. The z of 2 puts the mask after the fabric, whose colour it has to multiply.
    maskSprite->setBlendFunc({BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha});
    // One pixel wide and centred on x 1.5, the mask covers column 1 alone, leaving column 2 as the
    // undarkened comparison.
    maskSprite->setPosition(1.5f, 0.5f);
    clothSprite->addChild(maskSprite, 2);
    // Children are in the cloth's space: the sprite's own anchor offsets them by half its size.
    RenderTexture* target = RenderTexture::create(4, 1);
    drawInto(target, clothSprite);
    const RefPtr<Image> image = readBack(target);
    EXPECT_EQ(image->getPixel(0, 0), Color4B::TRANSPARENT);
    EXPECT_EQ(image->getPixel(1, 0), (Color4B{0, 0, 128, 255}));  // under the mask: darkened
    EXPECT_EQ(image->getPixel(2, 0), BLUE);
    EXPECT_EQ(image->getPixel(3, 0), (Color4B{0, 0, 255, 128}));
}

TEST_F(RenderNodes, TransparentCircleWithOneZeroErasesTheDirtLayer) {
    RenderTexture* dirt = RenderTexture::create(100, 100);
    dirt->clear(Color4B{90, 60, 30, 255});
    DrawNode* eraser = DrawNode::create(2.0f);
    // The circle is built around the node's own origin and the node's position moves it, so one
    // shape can erase anywhere.
    eraser->drawSolidCircle(Vec2::ZERO, 20.0f, 0.0f, 50, Color4F(0, 0, 0, 0));
    // Without blending, the transparent colour replaces what is there. Under ordinary alpha
    // blending a source with alpha 0 would leave the dirt unchanged.
    eraser->setBlendFunc(BlendFunc::DISABLE);
    eraser->setPosition(30, 40);
    drawInto(dirt, eraser);
    const RefPtr<Image> image = readBack(dirt);
    EXPECT_EQ(pixel(image, 30, 40), Color4B::TRANSPARENT);
    // The radius is 20 around (30, 40). This point is 15 to the right and the next one 18 below,
    // both inside; (52, 40) is 22 to the right and keeps the dirt.
    EXPECT_EQ(pixel(image, 45, 40), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 30, 22), Color4B::TRANSPARENT);
    EXPECT_EQ(pixel(image, 52, 40), (Color4B{90, 60, 30, 255}));
    EXPECT_EQ(pixel(image, 80, 80), (Color4B{90, 60, 30, 255}));
    // Counts the pixels whose alpha, the fourth byte of each, is not zero. A circle of 50 segments
    // has an area of about 1253, slightly under the true circle's, and the tolerance of 40 also
    // leaves room for how edge pixels are rounded.
    int opaque = 0;
    for (size_t i = 3; i < image->getData().size(); i += 4) {
        opaque += image->getData()[i] != 0;
    }
    // About pi * 20^2 = 1257 of 10000 pixels erased.
    EXPECT_NEAR(10000 - opaque, 1257, 40);
}

// A stencil whose four columns have alpha 0, 1, 128 and 255 over a green content sprite.
TEST_F(RenderNodes, ClippingNodeShowsContentThroughTheStencilsAlpha) {
    const std::string stencilFile = writePicture("stencil.png", 4, 1, [](int x, int) {
        const uint8_t alphas[] = {0, 1, 128, 255};
        return Color4B{255, 255, 255, alphas[x]};
    });
    const std::string contentFile =
        writePicture("content.png", 4, 1, [](int, int) { return GREEN; });
    // One setting of the clipper and, for each of the four stencil columns, whether the content is
    // expected to show there.
    struct Case {
        float threshold;
        bool inverted;
        bool shown[4];
    };
    // A column passes when its alpha is above the threshold: at 0.5, 128 / 255 = 0.502 passes and
    // 1 / 255 = 0.004 does not. Inverting at 0 leaves just the column with alpha 0. A threshold of
    // 1 is a special case that lets the stencil's whole area through, even where its alpha is 0.
    const Case cases[] = {
        {0.0f, false, {false, true, true, true}},
        {0.5f, false, {false, false, true, true}},
        {0.0f, true, {true, false, false, false}},
        {1.0f, false, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        Sprite* stencil = Sprite::create(stencilFile);
        stencil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        Sprite* content = Sprite::create(contentFile);
        content->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        ClippingNode* clipper = ClippingNode::create(stencil);
        clipper->setAlphaThreshold(c.threshold);
        clipper->setInverted(c.inverted);
        clipper->addChild(content);
        RenderTexture* target = RenderTexture::create(4, 1);
        drawInto(target, clipper);
        const RefPtr<Image> image = readBack(target);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(image->getPixel(x, 0), c.shown[x] ? GREEN : Color4B::TRANSPARENT)
                << "threshold " << c.threshold << " inverted " << c.inverted << " column " << x;
        }
    }
    // Without a stencil nothing shows.
    ClippingNode* empty = ClippingNode::create();
    Sprite* content = Sprite::create(contentFile);
    content->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    empty->addChild(content);
    RenderTexture* target = RenderTexture::create(4, 1);
    drawInto(target, empty);
    EXPECT_EQ(readBack(target)->getPixel(1, 0), Color4B::TRANSPARENT);
}

TEST_F(RenderNodes, ScissorClipsChildrenAndRestoresTheOuterRectangle) {
    const std::string file =
        writePicture("fill.png", 10, 10, [](int, int) { return Color4B::WHITE; });
    // The inner rectangle is wider than the outer one but lower, so content inside both is limited
    // to x 0..5 and y 0..2.
    ClippingRectangleNode* outer = ClippingRectangleNode::create({0, 0, 6, 10});
    ClippingRectangleNode* inner = ClippingRectangleNode::create({0, 0, 10, 3});
    Sprite* clipped = Sprite::create(file);
    clipped->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    clipped->setColor({255, 0, 0});
    inner->addChild(clipped);
    outer->addChild(inner);
    // Drawn after the inner node: only the outer rectangle applies again.
    Sprite* after = Sprite::create(file);
    after->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    after->setColor({0, 255, 0});
    after->setPositionY(5);
    outer->addChild(after);
    RenderTexture* target = RenderTexture::create(10, 10);
    // Written out instead of calling drawInto, because the scissor state has to be checked after
    // the visit and before end.
    target->begin();
    target->visit(outer);
    EXPECT_FALSE(target->getRenderer().isScissorEnabled());
    target->end();
    const RefPtr<Image> image = readBack(target);
    EXPECT_EQ(pixel(image, 5, 2), RED);
    // Inside the inner rectangle but outside the outer one, so this shows that nesting intersects
    // the two rather than replacing one with the other.
    EXPECT_EQ(pixel(image, 6, 2), Color4B::TRANSPARENT);
    // Above the inner rectangle and below the green sprite, which starts at y 5.
    EXPECT_EQ(pixel(image, 2, 3), Color4B::TRANSPARENT);
    // Green at y 9 shows that the inner limit of 3 rows is gone, and the transparent pixel at x 6
    // that the outer limit is back.
    EXPECT_EQ(pixel(image, 5, 9), GREEN);
    EXPECT_EQ(pixel(image, 6, 9), Color4B::TRANSPARENT);
}

TEST_F(RenderNodes, TargetSavedToPngReadsBackEqual) {
    RenderTexture* target = RenderTexture::create(16, 8);
    DrawNode* shapes = DrawNode::create();
    // An alpha of 0.6 makes the round trip cover partly transparent pixels as well as solid and
    // empty ones.
    shapes->drawSolidCircle({5, 4}, 3, 0, 20, Color4F(1, 0.5f, 0, 0.6f));
    shapes->drawSolidRect({8, 0}, {16, 4}, Color4F(0, 0, 1, 1));
    drawInto(target, shapes);
    std::string writtenPath;
    bool reported = false;
    const bool ok =
        target->saveToFile("shot.png", ImageFormat::Png, true,
                           [&](RenderTexture* who, const std::string& fullPath, bool success) {
                               EXPECT_EQ(who, target);
                               writtenPath = fullPath;
                               reported = success;
                           });
    EXPECT_TRUE(ok);
    // The callback has run by the time saveToFile returns, which is also why it can capture the
    // locals by reference.
    EXPECT_TRUE(reported);
    // A bare file name is placed in the writable folder, and the callback receives the full path.
    EXPECT_EQ(writtenPath, FileUtils::getInstance()->getWritablePath() + "shot.png");
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(writtenPath));
    // PNG is lossless, so the bytes can be compared exactly.
    EXPECT_EQ(loaded.getData(), readBack(target)->getData());
}

TEST_F(RenderNodes, JpegSaveToAnUnwritablePlaceReportsFailure) {
    RenderTexture* target = RenderTexture::create(8, 8);
    struct Case {
        const char* path;
        const char* logged;
    };
    // The two saves fail at different stages, as the log texts show: the first path is accepted
    // but its folder does not exist, the second is refused for where it points.
    const Case cases[] = {
        {"no/such/folder/shot.jpg", "cannot write"},
        {"/proc/velunor-shot.jpg", "outside the writable folder"},
    };
    for (const Case& c : cases) {
        expectLogProblem(c.logged);
        int calls = 0;
        // Starts as true so that the check below passes only if the callback really delivered a
        // failure.
        bool reported = true;
        EXPECT_FALSE(target->saveToFile(c.path, ImageFormat::Jpeg, false,
                                        [&](RenderTexture*, const std::string&, bool success) {
                                            ++calls;
                                            reported = success;
                                        }))
            << c.path;
        // A failed save still calls back, and does so exactly once, so a caller waiting for the
        // result is not left hanging.
        EXPECT_EQ(calls, 1) << c.path;
        EXPECT_FALSE(reported) << c.path;
    }
    // A good JPEG save reports success.
    bool reported = false;
    target->saveToFile("ok.jpg", false, [&](RenderTexture*, const std::string&, bool success) {
        reported = success;
    });
    EXPECT_TRUE(reported);
}

TEST_F(RenderNodes, SpriteFromMissingFileIsNullAndSetTextureKeepsTheRect) {
    expectLogProblem("missing.png");
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    const std::string big = writePicture("big.png", 8, 8, [](int, int) { return RED; });
    const std::string other = writePicture("other.png", 4, 4, [](int, int) { return GREEN; });
    Sprite* sprite = Sprite::create(big, {2, 2, 4, 4});
    ASSERT_NE(sprite, nullptr);
    // The new texture is only 4 x 4, yet the sprite keeps its rectangle starting at (2, 2). The
    // size would be 4 x 4 either way, so the rectangle is the check that tells keeping from
    // resetting.
    sprite->setTexture(TextureCache::getInstance()->addImage(other));
    EXPECT_EQ(sprite->getTextureRect(), (Rect{2, 2, 4, 4}));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 4}));
    // An empty sprite takes the whole texture.
    Sprite* empty = Sprite::create();
    // With no rectangle set before, the size comes from the 4 x 4 texture.
    empty->setTexture(TextureCache::getInstance()->addImage(other));
    EXPECT_EQ(empty->getContentSize(), (Size{4, 4}));
}

TEST_F(RenderNodes, SpriteSheetFramesDrawTheirRectangles) {
    // A 4 x 2 sheet: "a" is the red 2 x 2 block on the left, "b" the green one turned.
    writePicture("sheet.png", 4, 2, [](int x, int) { return x < 2 ? RED : GREEN; });
    // Frame "b.png" is stored as a 2 x 2 block but declares a source size of 4 x 2 and an offset
    // of 1, so drawing it exercises trimming, offset and rotation together.
    folder_.write("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict>
      <key>frame</key><string>{{0,0},{2,2}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{2,2}</string>
    </dict>
    <key>b.png</key><dict>
      <key>frame</key><string>{{2,0},{2,2}}</string>
      <key>offset</key><string>{1,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{4,2}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    // Looking up an unknown frame just gives null, whereas creating a sprite from one, at the end
    // of this test, also logs a problem.
    EXPECT_EQ(cache->findSpriteFrame("nothing.png"), nullptr);
    Sprite* b = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(b, nullptr);
    // The sprite reports the untrimmed source size and not the 2 x 2 stored in the sheet, so
    // layout does not depend on how a picture was trimmed.
    EXPECT_EQ(b->getContentSize(), (Size{4, 2}));
    b->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    RenderTexture* target = RenderTexture::create(4, 2);
    drawInto(target, b);
    // Trimmed to 2 x 2, centred in 4 x 2 and moved right by the offset: columns 2 and 3.
    const RefPtr<Image> image = readBack(target);
    // Centring alone would put the block in columns 1 and 2; the offset of 1 moves it on, which
    // leaves column 1 empty.
    EXPECT_EQ(image->getPixel(1, 0), Color4B::TRANSPARENT);
    EXPECT_EQ(image->getPixel(2, 0), GREEN);
    EXPECT_EQ(image->getPixel(3, 1), GREEN);
    // Removing by the sheet's file name takes out the frames it brought in, including "a.png",
    // which no sprite has used.
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->findSpriteFrame("a.png"), nullptr);
    expectLogProblem("sprite frame \"a.png\" not found");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("a.png"), nullptr);
}

// Counts its draws: the frame is drawn only when someone asks for a picture.
class CountingNode : public Node {
  public:
    static CountingNode* create() { return initAndAutorelease(new CountingNode()); }
    // Paints nothing, so the node can sit in a scene without changing the pixels under test.
    void draw(Renderer&, const AffineTransform&) override { ++draws; }
    int draws = 0;
};

TEST_F(RenderNodes, FrameIsDrawnOnlyOnDemand) {
    Scene* scene = runEmptyScene();
    CountingNode* counter = CountingNode::create();
    scene->addChild(counter);
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 255, 255}, 100, 100);
    scene->addChild(layer);
    // Ten steps of the running scene advance it without drawing; the counter moves only once
    // renderFrame is called.
    stepFrames(10);
    EXPECT_EQ(counter->draws, 0);
    FrameRenderer frame;
    const RefPtr<Image> image = frame.renderFrame();
    EXPECT_EQ(counter->draws, 1);
    // ASSERT, because the pixel lookups below rely on these dimensions.
    ASSERT_EQ(image->getWidth(), 960);
    ASSERT_EQ(image->getHeight(), 640);
    // Row 639 - 10 is y 10 counted from the bottom, inside the 100 x 100 layer at the origin. At x
    // 200 the layer has ended and the opaque black background shows.
    EXPECT_EQ(image->getPixel(10, 639 - 10), BLUE);
    EXPECT_EQ(image->getPixel(200, 639 - 10), Color4B::BLACK);
}

// Frames drawn by several threads, each a band of rows, walk the scene once and come out as the
// frame drawn on one thread, byte for byte.
TEST_F(RenderNodes, FrameInBandsIsTheFrameOnOneThread) {
    Scene* scene = runEmptyScene();
    CountingNode* counter = CountingNode::create();
    scene->addChild(counter);
    // Translucent, at a fractional position and turned by 17 degrees, so the layer's slanted edges
    // and blended colours would reveal a band that computes its pixels differently.
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 255, 200}, 300, 170);
    layer->setPosition({40.5f, 33.25f});
    layer->setRotation(17);
    scene->addChild(layer);
    FrameRenderer single;
    ASSERT_TRUE(single.drawFrame());
    FrameRenderer banded;
    banded.setBandCount(3);
    EXPECT_EQ(banded.getBandCount(), 3);
    ASSERT_TRUE(banded.drawFrame());
    // One draw for each drawFrame call. If every band walked the scene by itself, the count would
    // be 1 + 3 = 4.
    EXPECT_EQ(counter->draws, 2);
    EXPECT_EQ(banded.getPixels(), single.getPixels());
    // Going back to one band on the same renderer must leave nothing behind from the banded frame.
    banded.setBandCount(1);
    EXPECT_EQ(banded.getBandCount(), 1);
    ASSERT_TRUE(banded.drawFrame());
    EXPECT_EQ(banded.getPixels(), single.getPixels());
}

}  // namespace
}  // namespace engine
