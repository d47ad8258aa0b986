// A layout helper for a portrait design of 640 x 960 points: a design size and two scales from
// the window, and nodes placed at one of nine anchors of the window plus an offset.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The design size and scales, as the helper last computed them (scales 0 until then).
extern float VEXO_DEFAULT_W;
extern float VEXO_DEFAULT_H;
extern float VEXO_SCALE_X;
extern float VEXO_SCALE_Y;

// The anchors of the window, row by row from the bottom.
enum VexoAlignment : int {
    VexoAlignmentBottomLeft = 0,
    VexoAlignmentBottomCenter = 1,
    VexoAlignmentBottomRight = 2,
    VexoAlignmentMiddleLeft = 3,
    VexoAlignmentCenter = 4,
    VexoAlignmentMiddleRight = 5,
    VexoAlignmentTopLeft = 6,
    VexoAlignmentTopCenter = 7,
    VexoAlignmentTopRight = 8,
};

// What setRelativePos scales.
enum EVexoScale : int {
    EVexoScaleNone = 0,
    EVexoScaleX = 1,
    EVexoScaleY = 2,
    EVexoScaleXY = 3,
};

class VexoLayout {
  public:
    static void VexoLayoutInit();
    // Computed first while still 0 (an absolute value of 0.01 or less).
    static float VexoGetScaleX();
    static float VexoGetScaleY();
    static float VexoGetCenterX();
    static float VexoGetCenterY();
    static engine::Vec2 VexoGetCenterXY();
    // The window point of the anchor plus (x, y); the window's own size, not the design's.
    static engine::Vec2 VexoGetScreenPoint(float x, float y, int alignment);
    static engine::Vec2 VexoGetScreenPoint(const engine::Vec2& point, int alignment);
    // Places node there, then scales it as scale says with the scales as they stand.
    static void setRelativePos(engine::Node* node, float x, float y, int alignment, int scale);
    static void setRelativePos(engine::Node* node, const engine::Vec2& point, int alignment,
                               int scale);
};
