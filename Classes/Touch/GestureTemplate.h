// The input kinds a touch turns into, and the stroke templates the recogniser compares against.
#pragma once

#include <vector>

namespace FingerRecognizer {

// Fixed values: the template kinds are the numbers handed to a gesture callback.
enum E_INPUT_KIND : int {
    INPUT_KIND_CLICK = 0,         // a single tap, or a long press without movement
    INPUT_KIND_DOUBLE_CLICK = 1,  // a second short tap while the first one waits
    INPUT_KIND_UP_TO_DOWN_LINE = 2,
    INPUT_KIND_DOWN_TO_UP_LINE = 3,
    INPUT_KIND_CIRCLE = 14,
    INPUT_KIND_CIRCLE_R = 15,     // the circle drawn the other way
    INPUT_KIND_SWIPE_RIGHT = 33,  // to the right and back
    INPUT_KIND_NONE = 34,         // a stroke that matched no template
};

struct Point2D {
    double x = 0.0;
    double y = 0.0;
};

using Path2D = std::vector<Point2D>;

// The points are kept normalised (resampled, scaled to the square, centred on the origin).
struct GestureTemplate {
    E_INPUT_KIND kind = INPUT_KIND_NONE;
    Path2D points;
};

}  // namespace FingerRecognizer
