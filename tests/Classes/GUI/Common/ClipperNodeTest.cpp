// The stencil clipper and the scissor container, looked at on rendered pixels.
#include <gtest/gtest.h>

#include <functional>

#include "GUI/Common/ClipperNode.h"
#include "GUI/Common/ScissorNode.h"
#include "GameTestFixture.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B NONE = Color4B::TRANSPARENT;

class ClippingNodesTest : public game::test::GameTestFixture {
  protected:
    static engine::Sprite* sprite(int width, int height,
                                  const std::function<Color4B(int, int)>& fill) {
        const auto texture = engine::testing::makeTexture(width, height, fill);
        return engine::Sprite::createWithTexture(texture.get());
    }
    static engine::Sprite* solid(int width, int height, Color4B color) {
        return sprite(width, height, [color](int, int) { return color; });
    }

    // Draws the node into a fresh target; the picture comes back top row first.
    static engine::RefPtr<engine::Image> render(engine::Node* node, int width, int height) {
        engine::RenderTexture* target = engine::RenderTexture::create(width, height);
        target->begin();
        target->visit(node);
        target->end();
        return engine::RefPtr<engine::Image>::adopt(target->newImage());
    }
    // The pixel at (x, y), y up.
    static Color4B at(const engine::RefPtr<engine::Image>& image, int x, int y) {
        return image->getPixel(x, image->getHeight() - 1 - y);
    }
};

// A stencil pixel of alpha 1 of 255 lets the content through; alpha 0 hides it.
TEST_F(ClippingNodesTest, ClipperShowsTheContentWhereverTheStencilsAlphaIsAboveZero) {
    const uint8_t alphas[] = {0, 1, 255, 0};
    // Four bands of 2 columns with those alphas.
    engine::Sprite* stencil = sprite(8, 2, [&alphas](int x, int) {
        return Color4B{255, 255, 255, alphas[x / 2]};
    });
    ClipperNode* clipper = ClipperNode::create(solid(8, 2, RED), stencil);
    ASSERT_NE(clipper, nullptr);
    clipper->setPosition(4, 1);
    const auto image = render(clipper, 8, 2);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(at(image, x, 0), alphas[x / 2] > 0 ? RED : NONE) << "column " << x;
    }
    EXPECT_EQ(clipper->getAlphaThreshold(), 0.0f);
    EXPECT_FALSE(clipper->isInverted());
}

// The clipper takes the content's size and is anchored in its middle; both pictures start at its
// bottom-left corner (a larger stencil is not scaled to the content), and children added later
// are clipped too.
TEST_F(ClippingNodesTest, ClipperLaysBothPicturesFromItsCornerAndClipsLaterChildren) {
    // A 12 x 12 stencil, opaque only in its bottom-left 4 x 4 (y counted from the top here).
    engine::Sprite* stencil =
        sprite(12, 12, [](int x, int y) { return (x < 4 && y >= 8) ? GREEN : NONE; });
    engine::Sprite* content = solid(8, 8, RED);
    content->getTexture()->setAliasTexParameters();
    stencil->getTexture()->setAliasTexParameters();
    ClipperNode* clipper = ClipperNode::create(content, stencil);
    ASSERT_NE(clipper, nullptr);
    EXPECT_EQ(clipper->getContentSize(), engine::Size(8, 8));
    EXPECT_EQ(clipper->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(clipper->getStencil(), stencil);
    EXPECT_EQ(content->getParent(), clipper);
    EXPECT_EQ(content->getTexture()->getTexParameters().filter, engine::TextureFilter::Linear);
    EXPECT_EQ(stencil->getTexture()->getTexParameters().filter, engine::TextureFilter::Linear);

    engine::Sprite* shadow = solid(8, 8, GREEN);
    shadow->setPosition(4, 4);
    clipper->addChild(shadow);
    clipper->setPosition(10, 10);  // its corner at (6, 6) of a 20 x 20 target
    const auto image = render(clipper, 20, 20);
    EXPECT_EQ(at(image, 6, 6), GREEN) << "the later child, inside the stencil";
    EXPECT_EQ(at(image, 9, 9), GREEN);
    EXPECT_EQ(at(image, 10, 6), NONE) << "beyond the stencil's opaque corner";
    EXPECT_EQ(at(image, 6, 10), NONE);
    EXPECT_EQ(at(image, 5, 5), NONE) << "outside the clipper";
}

// A picture that did not load leaves its place empty; the clipper is still made.
TEST_F(ClippingNodesTest, ClipperWithoutAPictureShowsNothing) {
    ClipperNode* withoutStencil = ClipperNode::create(solid(4, 4, RED), nullptr);
    ASSERT_NE(withoutStencil, nullptr);
    withoutStencil->setPosition(2, 2);
    EXPECT_EQ(at(render(withoutStencil, 4, 4), 1, 1), NONE);
    ClipperNode* withoutContent = ClipperNode::create(nullptr, solid(4, 4, RED));
    ASSERT_NE(withoutContent, nullptr);
    EXPECT_EQ(withoutContent->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(withoutContent->getChildrenCount(), 0u);
}

// Records the renderer's scissor while it is drawn.
class ScissorProbe : public engine::Node {
  public:
    static ScissorProbe* create() { return engine::initAndAutorelease(new ScissorProbe()); }
    void draw(engine::Renderer& renderer, const engine::AffineTransform&) override {
        seenEnabled = renderer.isScissorEnabled();
        seenRect = renderer.getScissorRect();
    }
    bool seenEnabled = false;
    Rect seenRect;
};

struct ScissorFixture {
    // A 40 x 40 target, the node's box (10, 10, 20, 10) in world points, under a parent that is
    // moved and scaled, holding a probe and a red picture that covers the whole target.
    ScissorFixture() {
        parent->setPosition(6, 4);
        parent->setScale(2.0f);
        node->init();
        node->setPosition(2, 3);
        node->setContentSize({10, 5});
        parent->addChild(node.get());
        node->addChild(probe);
        // Centred on the target, the parents' scale of 2 undone: 40 x 40 on the target.
        cover->setPosition(5, 5);
        cover->setScale(0.5f);
        node->addChild(cover);
    }
    engine::RefPtr<engine::Node> parent{engine::Node::create()};
    engine::RefPtr<ScissorNode> node = engine::RefPtr<ScissorNode>::adopt(new ScissorNode());
    ScissorProbe* probe = ScissorProbe::create();
    engine::Sprite* cover = engine::Sprite::createWithTexture(
        engine::testing::makeTexture(40, 40, [](int, int) { return RED; }).get());
};

// Inside an area already clipped, the node clips to its own box and then restores the outer
// rectangle exactly; without an outer one it turns the scissor off again.
TEST_F(ClippingNodesTest, ScissorClipsToItsBoxAndRestoresTheOuterState) {
    const Rect box(10, 10, 20, 10);
    struct Case {
        bool outer;
        const char* what;
    };
    for (const Case& c : {Case{true, "inside an outer scissor"}, Case{false, "alone"}}) {
        SCOPED_TRACE(c.what);
        ScissorFixture f;
        f.node->setIsScissorEnabled(true);
        engine::testing::Canvas canvas(40, 40);
        engine::Renderer& renderer = canvas.renderer();
        const Rect outer(5, 5, 30, 30);
        if (c.outer) {
            renderer.setScissorEnabled(true);
            renderer.setScissorRect(outer);
        }
        f.parent->visit(renderer, engine::AffineTransform::IDENTITY);

        EXPECT_TRUE(f.probe->seenEnabled);
        EXPECT_EQ(f.probe->seenRect, box);
        EXPECT_EQ(renderer.isScissorEnabled(), c.outer);
        if (c.outer) {
            EXPECT_EQ(renderer.getScissorRect(), outer);
        }
        EXPECT_EQ(canvas.colorAt(10, 10), RED);
        EXPECT_EQ(canvas.colorAt(29, 19), RED);
        EXPECT_EQ(canvas.colorAt(9, 10), NONE);
        EXPECT_EQ(canvas.colorAt(10, 20), NONE);
        EXPECT_EQ(canvas.colorAt(30, 19), NONE);
    }
}

// With the switch off the node neither sets nor restores any scissor state; hidden, it draws
// nothing.
TEST_F(ClippingNodesTest, ScissorSwitchedOffOrHiddenLeavesTheScissorAlone) {
    ScissorFixture f;
    EXPECT_FALSE(f.node->getIsScissorEnabled());
    engine::testing::Canvas canvas(40, 40);
    engine::Renderer& renderer = canvas.renderer();
    const Rect outer(5, 5, 30, 30);
    renderer.setScissorEnabled(true);
    renderer.setScissorRect(outer);
    f.parent->visit(renderer, engine::AffineTransform::IDENTITY);
    EXPECT_EQ(f.probe->seenRect, outer);
    EXPECT_EQ(renderer.getScissorRect(), outer);
    EXPECT_EQ(canvas.colorAt(5, 5), RED) << "clipped by the outer rectangle only";
    EXPECT_EQ(canvas.colorAt(4, 5), NONE);

    engine::testing::Canvas hiddenCanvas(40, 40);
    f.node->setIsScissorEnabled(true);
    f.node->setVisible(false);
    f.parent->visit(hiddenCanvas.renderer(), engine::AffineTransform::IDENTITY);
    EXPECT_EQ(hiddenCanvas.colorAt(20, 15), NONE);
    EXPECT_FALSE(hiddenCanvas.renderer().isScissorEnabled());
}

}  // namespace
