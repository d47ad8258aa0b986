// The stroke recogniser: normalising paths, the golden-section search over angles, the templates.
#include "Touch/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace FingerRecognizer {

namespace {

// Brings paths of any length and size into one common form and finds the template nearest to a
// stroke. addTemplate and recognize both use normalizePath, so the two sides meet with the same
// scale and, unless a path has no length, the same number of points. For each template
// distanceAtBestAngle turns the stroke, and pathDistance measures what remains. The rotation
// setting steers both the normalising and the search range, and stored templates are not
// normalised again when it changes, so it has to be chosen before they are loaded. Matching itself
// changes no state.
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;
constexpr double ROTATION_INVARIANT_RANGE = 45.0;

double distance(const Point2D& a, const Point2D& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Turns the path about its own centroid, so a centred path stays centred at every angle that is
// tried.
Path2D rotateBy(const Path2D& points, double radians) {
    const Point2D c = GeometricRecognizer::centroid(points);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    Path2D rotated;
    rotated.reserve(points.size());
    for (const Point2D& p : points) {
        rotated.push_back({c.x + (p.x - c.x) * cosine - (p.y - c.y) * sine,
                           c.y + (p.x - c.x) * sine + (p.y - c.y) * cosine});
    }
    return rotated;
}

// The circle as it was once drawn by hand, in view coordinates.
const Path2D CIRCLE_POINTS = {
    {127, 141}, {124, 140}, {120, 139}, {118, 139}, {116, 139}, {111, 140}, {109, 141}, {104, 144},
    {100, 147}, {96, 152},  {93, 157},  {90, 163},  {87, 169},  {85, 175},  {83, 181},  {82, 190},
    {82, 195},  {83, 200},  {84, 205},  {88, 213},  {91, 216},  {96, 219},  {103, 222}, {108, 224},
    {111, 224}, {120, 224}, {133, 223}, {142, 222}, {152, 218}, {160, 214}, {167, 210}, {173, 204},
    {178, 198}, {179, 196}, {182, 188}, {182, 177}, {178, 167}, {170, 150}, {163, 138}, {152, 130},
    {143, 129}, {140, 131}, {129, 136}, {126, 139},
};

// The list backwards, leaving out the point it started with.
Path2D reversedWithoutStart(const Path2D& points) {
    Path2D reversed(points.rbegin(), points.rend());
    reversed.pop_back();
    return reversed;
}

}  // namespace

// The half diagonal is 0.5 * sqrt(2 * 250 * 250), about 176.8, and turns distances into scores.
// The golden ratio here is the small form, about 0.618.
GeometricRecognizer::GeometricRecognizer()
    : halfDiagonal_(0.5 * std::sqrt(2.0 * SQUARE_SIZE * SQUARE_SIZE)),
      goldenRatio_(0.5 * (std::sqrt(5.0) - 1.0)) {}

// Templates are appended, so a second call would store them all again. Only shape and drawing
// order count, not the size of these coordinates. The loading order decides ties in recognize.
void GeometricRecognizer::loadTemplates() {
    Path2D down;
    for (int y = 0; y <= 14; ++y) {
        down.push_back({0, static_cast<double>(y)});
    }
    addTemplate(INPUT_KIND_UP_TO_DOWN_LINE, down);
    addTemplate(INPUT_KIND_DOWN_TO_UP_LINE, reversedWithoutStart(down));
    addTemplate(INPUT_KIND_CIRCLE, CIRCLE_POINTS);
    addTemplate(INPUT_KIND_CIRCLE_R, reversedWithoutStart(CIRCLE_POINTS));

    // Out to 280 (200 twice on the way) and back to 80, on one line.
    Path2D swipe;
    for (int x = 80; x <= 200; x += 10) {
        swipe.push_back({static_cast<double>(x), 0});
    }
    for (int x = 200; x <= 280; x += 10) {
        swipe.push_back({static_cast<double>(x), 0});
    }
    for (int x = 270; x >= 80; x -= 10) {
        swipe.push_back({static_cast<double>(x), 0});
    }
    addTemplate(INPUT_KIND_SWIPE_RIGHT, swipe);
}

void GeometricRecognizer::addTemplate(E_INPUT_KIND kind, const Path2D& points) {
    templates_.push_back({kind, normalizePath(points)});
}

// With the range at 0 the angle search collapses to the drawn orientation, so recognize needs no
// separate branch for it.
void GeometricRecognizer::setRotationInvariance(bool ignoreRotation) {
    ignoreRotation_ = ignoreRotation;
    angleRange_ = ignoreRotation ? ROTATION_INVARIANT_RANGE : 0.0;
}

std::pair<E_INPUT_KIND, double> GeometricRecognizer::recognize(const Path2D& points) const {
    if (templates_.empty() || points.empty()) {
        return {INPUT_KIND_NONE, 0.0};
    }
    const Path2D normalized = normalizePath(points);
    double best = std::numeric_limits<double>::max();
    const GestureTemplate* bestTemplate = nullptr;
    for (const GestureTemplate& pattern : templates_) {
        // A distance that is not a number fails the comparison below, so such a template can never
        // become the best one.
        const double d = distanceAtBestAngle(normalized, pattern);
        // Strictly smaller: on a tie the template loaded first stays.
        if (d < best) {
            best = d;
            bestTemplate = &pattern;
        }
    }
    if (bestTemplate == nullptr) {
        // Every distance was not a number.
        return {INPUT_KIND_NONE, 1.0};
    }
    // A straight downward stroke compared with the upward line shows the scale: both span -125 to
    // 125 in opposite order, the mean distance is about 125, and the score is about 1 - 125 /
    // 176.8 = 0.29.
    return {bestTemplate->kind, 1.0 - best / halfDiagonal_};
}

// The order matters: turning changes the bounding box, so it comes before scaling, and scaling
// moves the centroid, so centring comes last.
Path2D GeometricRecognizer::normalizePath(const Path2D& points) const {
    Path2D path = resample(points, numPointsInGesture_);
    if (ignoreRotation_) {
        path = rotateToZero(path);
    }
    path = scaleToSquare(path, squareSize_);
    return translateToOrigin(path);
}

Path2D GeometricRecognizer::resample(const Path2D& points, int count) {
    if (points.empty()) {
        return {};
    }
    // A path of count points has count - 1 gaps, so count must be at least 2. The line of length
    // 14 with 128 points gets a spacing of 14 / 127, about 0.110.
    const double interval = pathLength(points) / (count - 1);
    // A path without length (one point, or points on top of each other) has nothing to spread
    // along: it stays its first point.
    if (!(interval > 0.0)) {
        return {points.front()};
    }
    Path2D source = points;
    Path2D resampled{source.front()};
    double covered = 0.0;
    for (size_t i = 1; i < source.size(); ++i) {
        const double d = distance(source[i - 1], source[i]);
        // covered is the distance walked since the last point put out, and it stays below
        // interval. Reaching interval therefore means d is above zero, and the division is
        // defined. In the line of length 14 the first unit segment yields 9 points, about 0.992 in
        // all, and the remaining 0.008 is carried into the next segment.
        if (covered + d >= interval) {
            const double t = (interval - covered) / d;
            const Point2D q{source[i - 1].x + t * (source[i].x - source[i - 1].x),
                            source[i - 1].y + t * (source[i].y - source[i - 1].y)};
            resampled.push_back(q);
            // The walk goes on from q along the rest of this segment.
            source.insert(source.begin() + static_cast<std::ptrdiff_t>(i), q);
            covered = 0.0;
        } else {
            covered += d;
        }
    }
    // Rounding can leave the sum just short of the last interval; the end point then fills the
    // missing place.
    if (resampled.size() == static_cast<size_t>(count - 1)) {
        resampled.push_back(source.back());
    }
    return resampled;
}

Path2D GeometricRecognizer::rotateToZero(const Path2D& points) {
    if (points.empty()) {
        return points;
    }
    const Point2D c = centroid(points);
    // atan2 gives the direction from the first point to the centroid, and turning by its negative
    // makes that direction point along positive x. Paths that differ only by rotation then start
    // out aligned.
    return rotateBy(points, -std::atan2(c.y - points.front().y, c.x - points.front().x));
}

Path2D GeometricRecognizer::scaleToSquare(const Path2D& points, double size) {
    if (points.empty()) {
        return points;
    }
    double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const Point2D& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The axes are stretched separately, so a 60 by 120 oval fills the same 250 by 250 square as a
    // round circle. An axis without extent, such as x in the vertical lines, becomes 0 instead of
    // dividing by zero.
    const double width = maxX - minX;
    const double height = maxY - minY;
    Path2D scaled;
    scaled.reserve(points.size());
    for (const Point2D& p : points) {
        scaled.push_back(
            {width != 0.0 ? p.x * size / width : 0.0, height != 0.0 ? p.y * size / height : 0.0});
    }
    return scaled;
}

Path2D GeometricRecognizer::translateToOrigin(const Path2D& points) {
    const Point2D c = centroid(points);
    Path2D moved;
    moved.reserve(points.size());
    for (const Point2D& p : points) {
        moved.push_back({p.x - c.x, p.y - c.y});
    }
    return moved;
}

// An empty path gives (0, 0) rather than a division by zero, which lets translateToOrigin take an
// empty path too.
Point2D GeometricRecognizer::centroid(const Path2D& points) {
    Point2D sum;
    for (const Point2D& p : points) {
        sum.x += p.x;
        sum.y += p.y;
    }
    if (points.empty()) {
        return sum;
    }
    const auto n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n};
}

double GeometricRecognizer::pathLength(const Path2D& points) {
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += distance(points[i - 1], points[i]);
    }
    return length;
}

double GeometricRecognizer::pathDistance(const Path2D& a, const Path2D& b) {
    // A stroke without length keeps fewer points than a template: only pairs that exist count.
    const size_t n = std::min(a.size(), b.size());
    if (n == 0) {
        // Not a number rather than 0, because 0 would look like a perfect match to recognize.
        return std::numeric_limits<double>::quiet_NaN();
    }
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        sum += distance(a[i], b[i]);
    }
    return sum / static_cast<double>(n);
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& pattern,
                                            double degrees) const {
    return pathDistance(rotateBy(points, degrees * RADIANS_PER_DEGREE), pattern.points);
}

// Golden-section search for the angle with the smallest distance, assuming a single dip within the
// range. With a range of 45 the first probes lie at about -10.6 and 10.6 degrees. Each round keeps
// about 0.618 of the interval, so 90 degrees shrink below the precision of 2 after 8 rounds. With
// a range of 0 the loop is skipped and both probes measure the unturned stroke.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points,
                                                const GestureTemplate& pattern) const {
    const double phi = goldenRatio_;
    double a = -angleRange_;
    double b = angleRange_;
    double x1 = phi * a + (1.0 - phi) * b;
    double f1 = distanceAtAngle(points, pattern, x1);
    double x2 = (1.0 - phi) * a + phi * b;
    double f2 = distanceAtAngle(points, pattern, x2);
    while (std::abs(b - a) > anglePrecision_) {
        // The smaller probe shows which end to drop. Because 0.618 squared equals 1 - 0.618, the
        // surviving probe falls exactly where the narrower interval needs one, so each round
        // measures only one new angle.
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1.0 - phi) * b;
            f1 = distanceAtAngle(points, pattern, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - phi) * a + phi * b;
            f2 = distanceAtAngle(points, pattern, x2);
        }
    }
    return std::min(f1, f2);
}

}  // namespace FingerRecognizer
