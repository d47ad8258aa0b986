// The way input enters the engine, for tests and for the host: one finger at world points, and
// released keys. Everything is dispatched at once, on the engine thread.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// How to use it:
//     InputInjector::touchDown({480, 320});   // world points: design points, y up
//     InputInjector::touchMove({500, 320});
//     InputInjector::touchUp({500, 320});
//     InputInjector::keyRelease(KeyCode::Back);
// The host turns window pixels into world points with convertViewToWorld first.
class InputInjector {
  public:
    // Only one finger: a touchDown while one is down is ignored, and so are move, up and cancel
    // while none is.
    static void touchDown(const Vec2& world);
    static void touchMove(const Vec2& world);
    static void touchUp(const Vec2& world);
    // The system took the touch away: claimants hear cancelled.
    static void touchCancel(const Vec2& world);
    static void keyRelease(KeyCode key);

    // View pixels (the window's frame, y down) and world points, through the GL view's design
    // resolution and its show-all scale (uniform, centred). Without a GL view, or before a design
    // resolution is set, one view pixel is one point and only y flips (against the win height).
    static Vec2 convertViewToWorld(const Vec2& view);
    static Vec2 convertWorldToView(const Vec2& world);
};

}  // namespace engine
