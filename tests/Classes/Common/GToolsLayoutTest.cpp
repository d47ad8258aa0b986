// The toolbox's layout against the authoring space and the world geometry of nodes.
#include <gtest/gtest.h>

#include "App/GameScale.h"
#include "Common/GTools.h"
#include "GameTestFixture.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

namespace {

// The layout functions depend on the global scale factors and the view's design size, so the tests
// set both together, and TearDown puts the globals back.
class GToolsLayoutTest : public game::test::GameTestFixture {
  protected:
    void TearDown() override {
        GAME_SCALE_X = savedScaleX_;
        GAME_SCALE_Y = savedScaleY_;
        GameTestFixture::TearDown();
    }
    // A window whose design size keeps its aspect ratio, as start-up sets it.
    static void useDesignSize(float width, float height) {
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        // Needs the director to have a view already. The factors are set by hand to match the
        // design size over the 960 x 640 authoring space: 1280 x 640 gives 4/3 and 1.
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ShowAll);
        GAME_SCALE_X = width / 960.0f;
        GAME_SCALE_Y = height / 640.0f;
    }
    static engine::Node* nodeAt(float x, float y) {
        engine::Node* node = engine::Node::create();
        node->setPosition(x, y);
        return node;
    }

    float savedScaleX_ = GAME_SCALE_X;
    float savedScaleY_ = GAME_SCALE_Y;
};

// Right and top move a node by the extra space: 900 + (1137.7778 - 960) = 1077.7778, and in the
// 720 high design 600 + (720 - 640) = 680. Left, bottom and adjustLayoutPostion leave the button
// where it is. Centring ignores the old position and takes half the design size.
TEST_F(GToolsLayoutTest, EdgesKeepTheirDistanceInAWiderOrTallerWindow) {
    useDesignSize(1137.7778f, 640.0f);
    engine::Node* button = nodeAt(900.0f, 600.0f);
    GTools::layoutRight(button);
    GTools::layoutTop(button);
    EXPECT_NEAR(button->getPositionX(), 1077.7778f, 1e-3f);
    EXPECT_FLOAT_EQ(button->getPositionY(), 600.0f);
    GTools::layoutLeft(button);
    GTools::layoutBottom(button);
    GTools::adjustLayoutPostion(button);
    EXPECT_NEAR(button->getPositionX(), 1077.7778f, 1e-3f);

    useDesignSize(960.0f, 720.0f);
    engine::Node* top = nodeAt(100.0f, 600.0f);
    GTools::layoutTop(top);
    EXPECT_FLOAT_EQ(top->getPositionY(), 680.0f);
    GTools::layoutCenter(top);
    EXPECT_EQ(top->getPosition(), engine::Vec2(480.0f, 360.0f));
    GTools::layoutTop(nullptr);  // ignored
}

// The factor multiplies the scale the node already has, so repeated calls add up: 2 becomes 2 *
// 4/3, then 2 * 16/9. Laying the same node out twice is therefore not harmless.
TEST_F(GToolsLayoutTest, ScalesMultiplyByTheGlobalFactors) {
    useDesignSize(1280.0f, 640.0f);
    engine::Node* node = nodeAt(30.0f, 40.0f);
    node->setScale(2.0f, 3.0f);
    node->setContentSize({100.0f, 50.0f});
    GTools::layoutScale(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f * 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    GTools::layoutScaleX(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f * 16.0f / 9.0f);
    // From here the factors are 1 and 1.125, giving 3 * 1.125 = 3.375. nodeReLayout applies them
    // to position and content size: 40 becomes 45 and 50 becomes 56.25, while the x values stay.
    useDesignSize(960.0f, 720.0f);
    GTools::layoutScaleY(node);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.375f);
    GTools::nodeReLayout(node);
    EXPECT_EQ(node->getPosition(), engine::Vec2(30.0f, 45.0f));
    EXPECT_EQ(node->getContentSize(), engine::Size(100.0f, 56.25f));
}

// Every row starts from (100, 600) in a design 320 wider than the authoring space and no taller.
// Code 4 moves x to 100 + 320 = 420, 5 centres both axes, 6 centres x, 7 centres y, and 15
// multiplies the position by the factors, 100 * 4/3 = 133.33333. Code 20 changes nothing but lets
// the 5 after it run, while -1 ends the list, so its 4 has no effect.
TEST_F(GToolsLayoutTest, LayoutCodesApplyLeftToRightUntilTheFirstZero) {
    struct Case {
        std::initializer_list<int> codes;
        engine::Vec2 position;
    };
    useDesignSize(1280.0f, 640.0f);
    const Case cases[] = {
        {{1, 4, 0}, {420.0f, 600.0f}}, {{20, 5, 0}, {640.0f, 320.0f}}, {{0}, {100.0f, 600.0f}},
        {{4, 0, 1}, {420.0f, 600.0f}}, {{2, 3}, {100.0f, 600.0f}},     {{6}, {640.0f, 600.0f}},
        {{7}, {100.0f, 320.0f}},       {{8}, {640.0f, 600.0f}},        {{9}, {640.0f, 600.0f}},
        {{10}, {100.0f, 320.0f}},      {{11}, {420.0f, 320.0f}},       {{15}, {133.33333f, 600.0f}},
        {{-1, 4}, {100.0f, 600.0f}},
    };
    for (const Case& c : cases) {
        engine::Node* node = nodeAt(100.0f, 600.0f);
        GTools::autoLayoutNode(node, c.codes);
        EXPECT_NEAR(node->getPositionX(), c.position.x, 1e-3f) << *c.codes.begin();
        EXPECT_NEAR(node->getPositionY(), c.position.y, 1e-3f) << *c.codes.begin();
    }
    // The variadic form takes the callers' trailing 0 without reading past it.
    engine::Node* corner = nodeAt(100.0f, 600.0f);
    GTools::autoLayoutNode(corner, 1, 4, 0);
    EXPECT_EQ(corner->getPosition(), engine::Vec2(420.0f, 600.0f));
    engine::Node* scaled = nodeAt(0.0f, 0.0f);
    scaled->setContentSize({9.0f, 6.0f});
    GTools::autoLayoutNode(scaled, 12, 13, 14, 16, 0);
    // 16/9 is 4/3 applied twice, so two of the four codes scale x. The content width grows once, 9
    // * 4/3 = 12, and the heights stay because the y factor is 1.
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(scaled->getScaleY(), 1.0f);
    EXPECT_EQ(scaled->getContentSize(), engine::Size(12.0f, 6.0f));
    GTools::autoLayoutNode(nullptr, 1, 0);
}

// The parent's scale applies before its offset: 100 + 2 * 10 = 120 and 50 + 2 * 20 = 90, and the
// 30 x 40 box becomes 60 x 80. The child's anchor is its corner, so the box starts exactly at its
// position.
TEST_F(GToolsLayoutTest, WorldPointAndRectGoThroughTheParentAndAPlacedNodeLandsOnItsPoint) {
    engine::Node* parent = nodeAt(100.0f, 50.0f);
    parent->setScale(2.0f);
    engine::Node* child = nodeAt(10.0f, 20.0f);
    child->setContentSize({30.0f, 40.0f});
    child->setAnchorPoint({0.0f, 0.0f});
    parent->addChild(child);
    EXPECT_EQ(GTools::toWorldPoint(child), engine::Vec2(120.0f, 90.0f));
    EXPECT_EQ(GTools::toWorldRect(child), engine::Rect(120.0f, 90.0f, 60.0f, 80.0f));
    // Without a parent the node's own position and box are already in world space.
    EXPECT_EQ(GTools::toWorldPoint(parent), engine::Vec2(100.0f, 50.0f));
    engine::Node* lone = nodeAt(5.0f, 6.0f);
    lone->setContentSize({2.0f, 2.0f});
    lone->setAnchorPoint({0.0f, 0.0f});
    EXPECT_EQ(GTools::toWorldRect(lone), engine::Rect(5.0f, 6.0f, 2.0f, 2.0f));
    EXPECT_EQ(GTools::toWorldRect(nullptr), engine::Rect::ZERO);
    EXPECT_EQ(GTools::toWorldPoint(nullptr), engine::Vec2::ZERO);

    // Placing goes back through the scaled parent; a node without one takes the point as it is.
    GTools::placeAtWorldPoint(child, engine::Vec2(140.0f, 110.0f));
    EXPECT_EQ(child->getPosition(), engine::Vec2(20.0f, 30.0f));
    EXPECT_EQ(GTools::toWorldPoint(child), engine::Vec2(140.0f, 110.0f));
    GTools::placeAtWorldPoint(lone, engine::Vec2(7.0f, 8.0f));
    EXPECT_EQ(lone->getPosition(), engine::Vec2(7.0f, 8.0f));
    GTools::placeAtWorldPoint(nullptr, engine::Vec2(1.0f, 1.0f));
}

// `later` hangs directly under the root, but `deep` sits inside the child added before it, so a
// depth-first search meets `deep` first; a search level by level would pick `later`.
TEST_F(GToolsLayoutTest, WidgetZOrderFindsTheFirstNodeOfThatNameDepthFirst) {
    engine::Node* root = engine::Node::create();
    engine::Node* panel = engine::Node::create();
    engine::Node* deep = engine::Node::create();
    engine::Node* later = engine::Node::create();
    deep->setName("Img_Door");
    later->setName("Img_Door");
    panel->addChild(deep);
    root->addChild(panel);
    root->addChild(later);
    GTools::setWidgetZOrder(root, "Img_Door", 5);
    EXPECT_EQ(deep->getLocalZOrder(), 5);
    EXPECT_EQ(later->getLocalZOrder(), 0);
    GTools::setWidgetZOrder(root, "Img_None", 9);
    GTools::setWidgetZOrder(nullptr, "Img_Door", 9);
    // Still 5, so neither the unknown name nor the null root changed it to 9.
    EXPECT_EQ(deep->getLocalZOrder(), 5);
}

}  // namespace
