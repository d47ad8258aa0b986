// Pacing the window's frames and turning its events into touches, the back key and the
// application's background and foreground.
#include "host/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/input/InputInjector.h"

namespace velunor::host {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FRAME_DURATION = std::chrono::duration_cast<Clock::duration>(
    std::chrono::duration<double>(HostSession::FRAME_SECONDS));
// Further behind than this (a slow frame, a stopped process), the pace starts afresh instead
// of racing to catch up.
constexpr auto MAX_LAG = std::chrono::milliseconds(250);

}  // namespace

RunEnd WindowLoop::run() {
    Clock::time_point deadline = Clock::now();
    for (;;) {
        if (!handleEvents()) {
            return RunEnd::WindowClosed;
        }
        if (const std::optional<RunEnd> end = session_.runFrame()) {
            return *end;
        }
        if (session_.getFrameCapture().draw()) {
            view_.present(session_.getFrameCapture().lastFrame());
        }
        deadline += FRAME_DURATION;
        const Clock::time_point now = Clock::now();
        if (now < deadline) {
            std::this_thread::sleep_until(deadline);
        } else if (now - deadline > MAX_LAG) {
            deadline = now;
        }
    }
}

bool WindowLoop::handleEvents() {
    view_.pollEvents();
    for (const WindowEvent& event : view_.takeEvents()) {
        const engine::Vec2 world = engine::InputInjector::convertViewToWorld(event.framePoint);
        switch (event.kind) {
            case WindowEvent::Kind::Quit:
                return false;
            case WindowEvent::Kind::FocusLost:
                // The system takes an unfinished touch away from a hidden app.
                if (touching_) {
                    touching_ = false;
                    engine::InputInjector::touchCancel(lastTouch_);
                }
                session_.enterBackground();
                break;
            case WindowEvent::Kind::FocusGained:
                session_.enterForeground();
                break;
            case WindowEvent::Kind::TouchDown:
                touching_ = true;
                lastTouch_ = world;
                engine::InputInjector::touchDown(world);
                break;
            case WindowEvent::Kind::TouchMove:
                if (touching_) {
                    lastTouch_ = world;
                    engine::InputInjector::touchMove(world);
                }
                break;
            case WindowEvent::Kind::TouchUp:
                if (touching_) {
                    touching_ = false;
                    engine::InputInjector::touchUp(world);
                }
                break;
            case WindowEvent::Kind::Back:
                engine::InputInjector::keyRelease(engine::KeyCode::Back);
                break;
        }
    }
    return true;
}

}  // namespace velunor::host
