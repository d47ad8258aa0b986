// The portrait layout helper.
#include "GUI/Base/VexoLayout.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// Derives a design size from the window's aspect ratio and keeps it, with two scales against 640 x
// 960, in these globals. VexoLayoutInit writes them and the scale getters run it on demand, but
// setRelativePos reads them directly, so one of those must run before it scales a node. Anchors
// and centres use the current window size on each call, not the globals.
float VEXO_DEFAULT_W = 640.0f;
float VEXO_DEFAULT_H = 1280.0f;
float VEXO_SCALE_X = 0.0f;
float VEXO_SCALE_Y = 0.0f;

namespace {

constexpr float DESIGN_W = 640.0f;
constexpr float DESIGN_H = 960.0f;
constexpr float WIDE_RATIO = 0.6666667f;
constexpr float NOT_COMPUTED = 0.01f;

engine::Size window() {
    return engine::Director::getInstance()->getWinSize();
}

}  // namespace

void VexoLayout::VexoLayoutInit() {
    const engine::Size size = window();
    // Guards the divisions below. Both scales then become 1, which counts as computed, so the
    // getters do not retry once the window has a size; that takes another VexoLayoutInit call.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        engine::logWarning("game", "layout: the window has no size; the design stays 640 x 960");
        VEXO_DEFAULT_W = DESIGN_W;
        VEXO_DEFAULT_H = DESIGN_H;
    } else if (size.width / size.height > WIDE_RATIO) {
        // A 1024 x 768 window gives 1.333 * 960 = 1280, so scale X is 2 and scale Y 1.
        VEXO_DEFAULT_W = size.width / size.height * DESIGN_H;
        VEXO_DEFAULT_H = DESIGN_H;
    } else {
        VEXO_DEFAULT_W = DESIGN_W;
        // A 750 x 1500 window gives 2 * 640 = 1280, so scale X is 1 and scale Y 1.333.
        VEXO_DEFAULT_H = size.height / size.width * DESIGN_W;
    }
    VEXO_SCALE_X = VEXO_DEFAULT_W / DESIGN_W;
    VEXO_SCALE_Y = VEXO_DEFAULT_H / DESIGN_H;
}

float VexoLayout::VexoGetScaleX() {
    if (std::fabs(VEXO_SCALE_X) <= NOT_COMPUTED) {
        VexoLayoutInit();
    }
    return VEXO_SCALE_X;
}

float VexoLayout::VexoGetScaleY() {
    if (std::fabs(VEXO_SCALE_Y) <= NOT_COMPUTED) {
        VexoLayoutInit();
    }
    return VEXO_SCALE_Y;
}

float VexoLayout::VexoGetCenterX() {
    return window().width * 0.5f;
}

float VexoLayout::VexoGetCenterY() {
    return window().height * 0.5f;
}

engine::Vec2 VexoLayout::VexoGetCenterXY() {
    return {VexoGetCenterX(), VexoGetCenterY()};
}

engine::Vec2 VexoLayout::VexoGetScreenPoint(float x, float y, int alignment) {
    const engine::Size size = window();
    const float columns[] = {0.0f, size.width * 0.5f, size.width};
    const float rows[] = {0.0f, size.height * 0.5f, size.height};
    if (alignment < 0 || alignment > 8) {
        engine::logWarning("game", "layout: alignment %d is not 0 to 8; taken as bottom left",
                           alignment);
        alignment = 0;
    }
    // Alignment 5 is column 2, row 1: in a 640 x 960 window, offset (-10, 20) gives (630, 500).
    return {columns[alignment % 3] + x, rows[alignment / 3] + y};
}

engine::Vec2 VexoLayout::VexoGetScreenPoint(const engine::Vec2& point, int alignment) {
    return VexoGetScreenPoint(point.x, point.y, alignment);
}

void VexoLayout::setRelativePos(engine::Node* node, float x, float y, int alignment, int scale) {
    if (node == nullptr) {
        return;
    }
    node->setPosition(VexoGetScreenPoint(x, y, alignment));
    switch (scale) {
        case EVexoScaleX:
            node->setScaleX(VEXO_SCALE_X);
            break;
        case EVexoScaleY:
            node->setScaleY(VEXO_SCALE_Y);
            break;
        case EVexoScaleXY:
            node->setScaleX(VEXO_SCALE_X);
            node->setScaleY(VEXO_SCALE_Y);
            break;
        // EVexoScaleNone and unknown values keep the node's existing scale.
        default:
            break;
    }
}

void VexoLayout::setRelativePos(engine::Node* node, const engine::Vec2& point, int alignment,
                                int scale) {
    setRelativePos(node, point.x, point.y, alignment, scale);
}
