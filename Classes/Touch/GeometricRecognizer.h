// Matches a drawn stroke against stroke templates by their shape: both are resampled to the same
// number of points, scaled to one square and centred, then compared point by point.
#pragma once

#include <utility>
#include <vector>

#include "Touch/GestureTemplate.h"

namespace FingerRecognizer {

// Strokes are compared in their drawn orientation unless rotation invariance is turned on, in
// which case the best angle within +-45 degrees is searched. Points are in view coordinates
// (y downwards), so "down" means growing y.
class GeometricRecognizer {
  public:
    static constexpr int POINTS_PER_GESTURE = 128;
    static constexpr int SQUARE_SIZE = 250;

    GeometricRecognizer();

    // The five stroke templates: the lines down and up, the circle both ways, the swipe right.
    void loadTemplates();
    void addTemplate(E_INPUT_KIND kind, const Path2D& points);
    const std::vector<GestureTemplate>& getTemplates() const { return templates_; }

    // The best template's kind and the score 1 - distance / half diagonal (1.0 is a perfect
    // match). No templates, or no points, give (INPUT_KIND_NONE, 0.0).
    std::pair<E_INPUT_KIND, double> recognize(const Path2D& points) const;

    void setRotationInvariance(bool ignoreRotation);
    bool isRotationInvariant() const { return ignoreRotation_; }

    // The steps of normalising, public for the tests of each.
    Path2D normalizePath(const Path2D& points) const;
    static Path2D resample(const Path2D& points, int count);
    static Path2D scaleToSquare(const Path2D& points, double size);
    static Path2D translateToOrigin(const Path2D& points);
    static Path2D rotateToZero(const Path2D& points);
    static Point2D centroid(const Path2D& points);
    static double pathLength(const Path2D& points);
    // The mean distance between corresponding points, over the points both paths have.
    static double pathDistance(const Path2D& a, const Path2D& b);

  private:
    // Angles in degrees.
    double distanceAtAngle(const Path2D& points, const GestureTemplate& pattern,
                           double degrees) const;
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& pattern) const;

    double halfDiagonal_;
    double angleRange_ = 0.0;
    double anglePrecision_ = 2.0;
    double goldenRatio_;
    int numPointsInGesture_ = POINTS_PER_GESTURE;
    int squareSize_ = SQUARE_SIZE;
    bool ignoreRotation_ = false;
    std::vector<GestureTemplate> templates_;
};

}  // namespace FingerRecognizer
