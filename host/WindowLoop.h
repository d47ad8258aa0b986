// The window run: 60 frames a second in real time, the window's input fed to the engine, each
// frame drawn through the software rasteriser and shown.
#pragma once

#include "engine/base/Vec2.h"
#include "host/HostSession.h"
#include "host/WindowView.h"

namespace velunor::host {

class WindowLoop {
  public:
    WindowLoop(HostSession& session, WindowView& view) : session_(session), view_(view) {}

    // Runs until the window closes or the run ends otherwise.
    RunEnd run();
    // Feeds the window's pending events to the engine (run does this before each frame);
    // false when the window asks to close.
    bool handleEvents();

  private:
    HostSession& session_;
    WindowView& view_;
    bool touching_ = false;
    engine::Vec2 lastTouch_;
};

}  // namespace velunor::host
