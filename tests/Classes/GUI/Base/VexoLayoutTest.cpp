// The portrait layout helper: the design size and scales from the window, the nine anchors with
// an offset, an anchor out of range, and what setRelativePos scales.
#include <gtest/gtest.h>

#include "FormTestFixture.h"
#include "GUI/Base/VexoLayout.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

namespace game::test {
namespace {

using engine::Vec2;

// Checks how scales, anchor points and node placement follow from the window size. The scales live
// in the globals VEXO_SCALE_X and VEXO_SCALE_Y, which the getters fill only while they count as
// unset, and 0 is unset. Each change of window therefore has to go through setWindow, which resets
// both. A test that wants fixed scales writes the globals itself after that.
class VexoLayoutTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        setWindow(1136, 640);
    }
    void TearDown() override {
        // The globals outlive the fixture. Left as they are, the next test would take these scales
        // as already computed.
        VEXO_SCALE_X = 0.0f;
        VEXO_SCALE_Y = 0.0f;
        FormTestFixture::TearDown();
    }
    static void setWindow(float width, float height) {
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            width, height, engine::ResolutionPolicy::ShowAll);
        // The stored scales belong to the former window, so they are reset for the next getter to
        // compute them anew.
        VEXO_SCALE_X = 0.0f;
        VEXO_SCALE_Y = 0.0f;
    }
};

TEST_F(VexoLayoutTest, TheDesignKeepsTheShortSideOfTheWindow) {
    const struct {
        float width, height;
        float designW, designH;
    } cases[] = {
        {1136, 640, 1136.0f / 640.0f * 960.0f, 960.0f},  // wider than 2:3
        {640, 960, 640.0f, 960.0f},                      // exactly the design
        {640, 1136, 640.0f, 1136.0f},                    // taller than 2:3
    };
    for (const auto& c : cases) {
        setWindow(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // For 1136 x 640 the design height is 960 and the width 1136 / 640 * 960 = 1704, so the
        // scales are 2.6625 and 1. For 640 x 1136 the width stays 640, and the scales are 1 and
        // 1136 / 960, about 1.183.
        EXPECT_NEAR(VexoLayout::VexoGetScaleX(), c.designW / 640.0f, 1e-3f);
        EXPECT_NEAR(VexoLayout::VexoGetScaleY(), c.designH / 960.0f, 1e-3f);
        EXPECT_NEAR(VEXO_DEFAULT_W, c.designW, 0.1f);
        EXPECT_NEAR(VEXO_DEFAULT_H, c.designH, 0.1f);
        // The centre is in window units: (568, 320) for the first case, not the (852, 480) that
        // the design size would give.
        EXPECT_EQ(VexoLayout::VexoGetCenterXY(), Vec2(c.width / 2.0f, c.height / 2.0f));
    }
}

TEST_F(VexoLayoutTest, ScalesAreComputedOnlyWhileUnset) {
    VEXO_SCALE_X = 0.5f;
    VEXO_SCALE_Y = 2.0f;
    EXPECT_FLOAT_EQ(VexoLayout::VexoGetScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(VexoLayout::VexoGetScaleY(), 2.0f);
    // A small value above zero is replaced too, so unset is decided by a threshold and not by
    // comparing with 0. The new value is 1704 / 640 = 2.6625.
    VEXO_SCALE_X = 0.01f;  // still taken as unset
    EXPECT_NEAR(VexoLayout::VexoGetScaleX(), 1136.0f / 640.0f * 960.0f / 640.0f, 1e-3f);
}

TEST_F(VexoLayoutTest, EachAnchorIsAPointOfTheWindowPlusTheOffset) {
    // The offset (10, -5) is added unchanged at each anchor and is not mirrored on the far sides.
    // Top right is (1136 + 10, 640 - 5) = (1146, 635), so a point inside the window needs a
    // negative x there.
    const struct {
        int alignment;
        Vec2 expected;
    } anchors[] = {
        {VexoAlignmentBottomLeft, {10, -5}},    {VexoAlignmentBottomCenter, {578, -5}},
        {VexoAlignmentBottomRight, {1146, -5}}, {VexoAlignmentMiddleLeft, {10, 315}},
        {VexoAlignmentCenter, {578, 315}},      {VexoAlignmentMiddleRight, {1146, 315}},
        {VexoAlignmentTopLeft, {10, 635}},      {VexoAlignmentTopCenter, {578, 635}},
        {VexoAlignmentTopRight, {1146, 635}},
    };
    for (const auto& anchor : anchors) {
        SCOPED_TRACE(anchor.alignment);
        EXPECT_EQ(VexoLayout::VexoGetScreenPoint(10, -5, anchor.alignment), anchor.expected);
        EXPECT_EQ(VexoLayout::VexoGetScreenPoint(Vec2(10, -5), anchor.alignment), anchor.expected);
    }
}

TEST_F(VexoLayoutTest, AnAnchorOutOfRangeIsTakenAsBottomLeftWithAWarning) {
    // The two values just outside the valid range of 0 to 8. Bottom left is the origin, so the
    // result is the bare offset.
    for (int alignment : {-1, 9}) {
        EXPECT_EQ(VexoLayout::VexoGetScreenPoint(3, 4, alignment), Vec2(3, 4));
    }
    expectedProblems_ = 2;
    EXPECT_TRUE(log_.contains("alignment -1 is not 0 to 8"));
    EXPECT_TRUE(log_.contains("alignment 9 is not 0 to 8"));
}

TEST_F(VexoLayoutTest, SetRelativePosPlacesAndScalesAsAsked) {
    // Large enough to count as set, and different from each other and from 1, so that a swapped or
    // missing axis would show.
    VEXO_SCALE_X = 1.5f;
    VEXO_SCALE_Y = 0.5f;
    const struct {
        int scale;
        float scaleX, scaleY;
    } cases[] = {
        {EVexoScaleNone, 1.0f, 1.0f},
        {EVexoScaleX, 1.5f, 1.0f},
        {EVexoScaleY, 1.0f, 0.5f},
        {EVexoScaleXY, 1.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::RefPtr<engine::Node> node(engine::Node::create());
        VexoLayout::setRelativePos(node.get(), Vec2(-20, -30), VexoAlignmentTopRight, c.scale);
        // (1136 - 20, 640 - 30). The scales are not applied to the offset: with 1.5 the x would be
        // 1106.
        EXPECT_EQ(node->getPosition(), Vec2(1116, 610));
        EXPECT_FLOAT_EQ(node->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.scaleY);
    }
    VexoLayout::setRelativePos(nullptr, 0, 0, VexoAlignmentCenter, EVexoScaleXY);  // no crash
}

}  // namespace
}  // namespace game::test
