// The stroke recogniser: every template found again from its own points drawn at another size,
// place and density; lines by direction; scribbles, single points and ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Touch/GeometricRecognizer.h"

namespace {

using namespace FingerRecognizer;

// Checks the recogniser from its parts up to its verdicts. The templates are loaded and checked
// for order and normal form, then redrawn as strokes and looked up again. Lines, a scribble and
// paths without length test the score at its extremes, and hand-sized cases fix resampling,
// distance and the choice between equal matches. Tests that need the built-in templates start from
// a freshly loaded recogniser, so they share no state and can run in any order.
GeometricRecognizer loadedRecognizer() {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    return recognizer;
}

// Scales about the origin first and offsets afterwards, so the offset itself is not scaled: (10,
// -20) at scale 0.4 with offset (300, 200) becomes (304, 192).
Path2D scaledAndMoved(const Path2D& points, double scale, Point2D offset) {
    Path2D moved;
    for (const Point2D& p : points) {
        moved.push_back({p.x * scale + offset.x, p.y * scale + offset.y});
    }
    return moved;
}

TEST(GeometricRecognizer, LoadsTheFiveTemplatesInOrderEachNormalised) {
    const GeometricRecognizer recognizer = loadedRecognizer();
    const E_INPUT_KIND expected[] = {INPUT_KIND_UP_TO_DOWN_LINE, INPUT_KIND_DOWN_TO_UP_LINE,
                                     INPUT_KIND_CIRCLE, INPUT_KIND_CIRCLE_R,
                                     INPUT_KIND_SWIPE_RIGHT};
    // Fatal on purpose: the loop below indexes the templates up to 4, which a shorter list would
    // not allow.
    ASSERT_EQ(recognizer.getTemplates().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const GestureTemplate& pattern = recognizer.getTemplates()[i];
        EXPECT_EQ(pattern.kind, expected[i]);
        EXPECT_EQ(pattern.points.size(), 128u) << i;
        // A centroid at the origin shows that a template is stored moved, not as it was given; the
        // tolerance leaves room for rounding over 128 summed points.
        const Point2D c = GeometricRecognizer::centroid(pattern.points);
        EXPECT_NEAR(c.x, 0.0, 1e-9) << i;
        EXPECT_NEAR(c.y, 0.0, 1e-9) << i;
    }
}

TEST(GeometricRecognizer, FindsEachTemplateFromItsOwnPointsResampledScaledAndMoved) {
    const GeometricRecognizer recognizer = loadedRecognizer();
    // The middle row keeps 128 points and full size, so it tests the move alone; the others go
    // below and above that density while also shrinking or enlarging the stroke.
    const struct {
        int points;
        double scale;
        Point2D offset;
    } drawings[] = {
        {40, 0.4, {300, 200}},
        {128, 1.0, {-50, 75}},
        {200, 2.5, {10, 900}},
    };
    for (const GestureTemplate& pattern : recognizer.getTemplates()) {
        for (const auto& drawing : drawings) {
            const Path2D stroke =
                scaledAndMoved(GeometricRecognizer::resample(pattern.points, drawing.points),
                               drawing.scale, drawing.offset);
            const auto [kind, score] = recognizer.recognize(stroke);
            EXPECT_EQ(kind, pattern.kind)
                << "template " << pattern.kind << ", " << drawing.points << " points";
            // The same 0.5 bounds the scribble from above, so a changed score formula has to keep
            // real gestures and noise on opposite sides of it.
            EXPECT_GT(score, 0.5) << "template " << pattern.kind;
        }
    }
}

TEST(GeometricRecognizer, ToldLinesApartByTheirDirection) {
    const GeometricRecognizer recognizer = loadedRecognizer();
    Path2D down;
    for (int y = 100; y <= 400; y += 5) {
        // The cast is required: inside braces, turning a non-constant int into a double is a
        // narrowing conversion and does not compile.
        down.push_back({320, static_cast<double>(y)});  // view coordinates: y grows downwards
    }
    const auto [downKind, downScore] = recognizer.recognize(down);
    EXPECT_EQ(downKind, INPUT_KIND_UP_TO_DOWN_LINE);
    EXPECT_NEAR(downScore, 1.0, 1e-6);

    // The same 61 points in reverse order. Only the order differs, so matching must neither turn
    // strokes round nor treat them as unordered sets.
    const Path2D up(down.rbegin(), down.rend());
    const auto [upKind, upScore] = recognizer.recognize(up);
    EXPECT_EQ(upKind, INPUT_KIND_DOWN_TO_UP_LINE);
    EXPECT_NEAR(upScore, 1.0, 1e-6);
}

TEST(GeometricRecognizer, ARandomScribbleScoresAtMostHalf) {
    const GeometricRecognizer recognizer = loadedRecognizer();
    // A fixed pseudo-random walk that jumps all over a 300-point box.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so the walk is the same on every
        // platform.
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so eight are dropped before
        // the remainder picks a value from 0 to 299.
        return static_cast<double>((seed >> 8) % 300);
    };
    Path2D scribble;
    for (int i = 0; i < 40; ++i) {
        // Braces evaluate their elements from left to right, so x takes the first draw and y the
        // second; function arguments would leave that order open.
        scribble.push_back({next(), next()});
    }
    EXPECT_LE(recognizer.recognize(scribble).second, 0.5);
}

TEST(GeometricRecognizer, ResamplesAlongTheLengthAndKeepsAPathWithoutLengthAsOnePoint) {
    // 0 to 10 in a straight line: 11 points one apart.
    const Path2D line = GeometricRecognizer::resample({{0, 0}, {4, 0}, {10, 0}}, 11);
    ASSERT_EQ(line.size(), 11u);
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].x, static_cast<double>(i), 1e-9);
    }

    const GeometricRecognizer recognizer = loadedRecognizer();
    // One point and three equal points both have length zero, which leaves no step to resample by
    // and no extent to scale by.
    for (const Path2D& still : {Path2D{{5, 7}}, Path2D{{5, 7}, {5, 7}, {5, 7}}}) {
        const Path2D normalized = recognizer.normalizePath(still);
        ASSERT_EQ(normalized.size(), 1u);
        EXPECT_EQ(normalized[0].x, 0.0);
        EXPECT_EQ(normalized[0].y, 0.0);
        // Compared over the one point it has: a finite distance, not a read past its end.
        const double score = recognizer.recognize(still).second;
        // Not covered by the next check: minus infinity would pass as less than 0.5.
        EXPECT_TRUE(std::isfinite(score));
        EXPECT_LT(score, 0.5);
    }
}

TEST(GeometricRecognizer, MeasuresDistanceOverThePointsBothPathsHave) {
    // The expected value is the mean over the shared points. In the first row the pairs are 5 and
    // 10 apart, giving 7.5. In the others only one pair exists, so the sum of 5 is divided by 1
    // and the far point (600, 800) plays no part, whichever argument is longer.
    const struct {
        Path2D a, b;
        double expected;
    } cases[] = {
        {{{0, 0}, {0, 0}}, {{3, 4}, {6, 8}}, 7.5},
        {{{0, 0}}, {{3, 4}, {600, 800}}, 5.0},
        {{{3, 4}, {600, 800}}, {{0, 0}}, 5.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GeometricRecognizer::pathDistance(c.a, c.b), c.expected);
    }
}

TEST(GeometricRecognizer, GivesNoneWithoutTemplatesAndTheFirstLoadedOnATie) {
    GeometricRecognizer recognizer;
    const Path2D line{{0, 0}, {0, 50}};
    EXPECT_EQ(recognizer.recognize(line), std::make_pair(INPUT_KIND_NONE, 0.0));

    // Both templates hold the same line, so their scores are equal and a later one must be
    // strictly better to win. The kind is only a label here: a line filed as a circle is reported
    // as a circle.
    recognizer.addTemplate(INPUT_KIND_CIRCLE, line);
    recognizer.addTemplate(INPUT_KIND_UP_TO_DOWN_LINE, line);
    EXPECT_EQ(recognizer.recognize(line).first, INPUT_KIND_CIRCLE);
}

}  // namespace
