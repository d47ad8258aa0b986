// Rectangles and affine transforms.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace engine {
namespace {

TEST(Rect, BordersCountForContainsAndIntersects) {
    // Position and size, so it spans 10 to 40 across and 20 to 60 up, with all four borders
    // inside.
    const Rect rect(10, 20, 30, 40);
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},    {{40, 60}, true},     {{25, 40}, true},
        {{9.9f, 30}, false}, {{40.1f, 30}, false}, {{20, 60.1f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(rect.intersectsRect(Rect(40, 60, 5, 5)));  // touching corner
    EXPECT_FALSE(rect.intersectsRect(Rect(40.5f, 60, 5, 5)));
    // The union reaches from the smaller origin (0, 0) to the larger far corner (40, 60).
    EXPECT_EQ(rect.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

TEST(AffineTransform, ComposesInOrderAndInverts) {
    const auto scaleThenMove =
        AffineTransform::scaling(2, -3).then(AffineTransform::translation(5, 7));
    // The left transform acts first: (1, 1) scales to (2, -3) and then moves to (7, 4). The other
    // order would give (12, -24).
    const Vec2 moved = scaleThenMove.apply({1, 1});
    EXPECT_FLOAT_EQ(moved.x, 7);
    EXPECT_FLOAT_EQ(moved.y, 4);

    const auto turn = AffineTransform::rotation(std::numbers::pi_v<float> / 2);
    const Vec2 turned = turn.apply({1, 0});
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);

    const auto back = scaleThenMove.then(turn).inverted();
    // The inverse has to undo scale, move and turn together; the tolerance leaves room for float
    // rounding over all steps.
    const Vec2 roundTrip = back.apply(scaleThenMove.then(turn).apply({3, -4}));
    EXPECT_NEAR(roundTrip.x, 3, 1e-5);
    EXPECT_NEAR(roundTrip.y, -4, 1e-5);
}

// A scale of 0 has no inverse, and dividing by its determinant would give infinities. The result
// acts as the identity instead.
TEST(AffineTransform, DegenerateInverseStaysFinite) {
    const auto flat = AffineTransform::scaling(0, 1);
    EXPECT_EQ(flat.inverted().apply({2, 3}), Vec2(2, 3));
}

// The corners turn to (0, 0), (1.41, 1.41), (0, 2.83) and (-1.41, 1.41), so the box is two roots
// of two wide and centred on x = 0.
TEST(AffineTransform, BoxOfARotatedRectHoldsAllCorners) {
    const auto turn = AffineTransform::rotation(std::numbers::pi_v<float> / 4);
    const Rect box = turn.applyToRect(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2 * std::numbers::sqrt2_v<float>, 1e-5);
    EXPECT_NEAR(box.getMidX(), 0, 1e-5);
}

}  // namespace
}  // namespace engine
