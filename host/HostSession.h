// One run of the host: the engine set up as the options say, the game loaded and launched, the
// frame that both loops step, and what happens at the end (picture, store listing, exit status).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/NativeJavaBridge.h"
#include "host/DesktopHostMethods.h"
#include "host/FrameCapture.h"
#include "host/HostOptions.h"
#include "host/LogRecorder.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/ShiftedClock.h"

namespace engine {
class Application;
class GLView;
}  // namespace engine

namespace velunor::host {

// Why a run ended.
enum class RunEnd {
    ScriptFinished,
    ScriptQuit,
    ScriptFailed,
    FrameLimit,
    GameExit,
    WindowClosed,
};

class HostSession {
  public:
    // One frame of game time, exactly.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // `script` is the parsed --script (empty without one). `output` takes echo, print-scene
    // and the store listing.
    HostSession(const HostOptions& options, std::vector<ScriptCommand> script,
                std::ostream& output);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The engine's services as the options say (folders, store, language, seed, host methods),
    // then the game's load-time entry point and its context attributes. Without a registered
    // application factory the run goes on with an empty scene, after one log line.
    void loadGame();
    // Hands the view to the director and launches the game; false (with the reason on standard
    // error) when the game refuses to launch.
    bool launch(engine::GLView* view);

    // Runs the script up to its next wait, then steps one frame; the reason when the run ends
    // instead (before stepping).
    std::optional<RunEnd> runFrame();
    uint64_t getFrameCount() const { return frames_; }

    // The window was hidden or shown again: the application's background and foreground.
    void enterBackground();
    void enterForeground();

    FrameCapture& getFrameCapture() { return capture_; }
    DesktopHostMethods& getHostMethods() { return hostMethods_; }

    // The end of the run: --shot and --print-store, then the exit status (a failed script's,
    // else 1 when the picture could not be written, else 0).
    ExitStatus finish(RunEnd end);

  private:
    HostOptions options_;
    std::ostream& output_;
    DesktopHostMethods hostMethods_;
    engine::NativeJavaBridge bridge_;
    FrameCapture capture_;
    // The wall clock the game reads during the run; the script's clock command moves it.
    ShiftedClock clock_;
    // With a script: the log lines for its expect-log, from before the game loads.
    std::unique_ptr<LogRecorder> log_;
    std::unique_ptr<ScriptRunner> script_;
    engine::Application* application_ = nullptr;  // the game's; not owned
    bool inBackground_ = false;
    uint64_t frames_ = 0;
};

}  // namespace velunor::host
