// The view in a desktop window (SDL2): the software-rasterised frame shown scaled to fit the
// window, and the window's input turned into the host's events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/GLView.h"
#include "host/HostOptions.h"

namespace engine {
class FrameRenderer;
}

namespace velunor::host {

// Where the frame shows inside the window: scaled uniformly to fit and centred, in window
// pixels (origin top-left).
struct FrameFit {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // A window pixel to a frame pixel (both y down); points outside the picture map outside
    // the frame.
    engine::Vec2 windowToFrame(const engine::Vec2& window, const FrameSize& frame) const;
    bool contains(const engine::Vec2& window) const;
};

FrameFit fitFrameInWindow(const FrameSize& frame, int windowWidth, int windowHeight);

struct WindowEvent {
    enum class Kind { Quit, FocusLost, FocusGained, TouchDown, TouchMove, TouchUp, Back };
    Kind kind;
    // Frame pixels (y down) for the touch kinds.
    engine::Vec2 framePoint;
};

class WindowView : public engine::GLView {
  public:
    // Opens the window at the frame size; null with the reason in `error` when no display or
    // window can be had.
    static WindowView* create(const std::string& name, const FrameSize& frame, std::string& error);

    // Gathers the window's pending input into events (see takeEvents).
    void pollEvents() override;
    std::vector<WindowEvent> takeEvents();
    bool windowShouldClose() const override { return closeRequested_; }

    // Shows a frame: premultiplied RGBA bytes, bottom row first, of the frame size.
    void present(const engine::FrameRenderer& frame);

  protected:
    ~WindowView() override;

  private:
    struct Sdl;
    WindowView(const std::string& name, const FrameSize& frame);

    FrameSize frame_;
    std::unique_ptr<Sdl> sdl_;
    std::vector<WindowEvent> events_;
    bool mouseDown_ = false;
    bool closeRequested_ = false;
};

}  // namespace velunor::host
