// Runs a script's commands against the engine, frame by frame: input goes in through the
// engine's injector; waits, drags and widget waits hold the script while the host steps frames.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/Script.h"

namespace velunor::host {

struct ScriptFailure {
    ExitStatus status = ExitStatus::ExpectationFailed;
    std::string message;
};

// What the runner needs from the host besides the engine.
struct ScriptServices {
    // Saves the current frame as PNG; returns the reason on failure.
    std::function<std::optional<std::string>(const std::string& path)> saveShot;
    // Where echo and print-scene write.
    std::ostream* output = nullptr;
    // The engine's log lines since the last call, for expect-log.
    std::function<std::vector<std::string>()> takeLogLines;
    // Moves the wall clock the game reads forward by that many seconds.
    std::function<void(double seconds)> advanceClock;
};

class ScriptRunner {
  public:
    enum class Status {
        NeedsFrame,  // step one frame, then call prepareFrame again
        Finished,    // every command ran
        Quit,        // the script said quit
        Failed,      // see failure()
    };

    // `sourceName` names the script in failure messages ("-" is standard input).
    ScriptRunner(std::vector<ScriptCommand> commands, std::string sourceName,
                 ScriptServices services);

    // Runs commands until one needs game time to pass (wait, drag, a widget wait that does not
    // hold yet) or the script ends. Call it
    // before each frame; once it stops answering NeedsFrame it keeps its answer.
    Status prepareFrame();
    const ScriptFailure& failure() const { return failure_; }
    // The failure of a run that ends (the game exits) before the script has started every
    // command: it names the first line that never ran. None when every command started.
    std::optional<ScriptFailure> cutShort() const;

  private:
    // Runs one command that takes no time; false when the script stops.
    bool runInstant(const ScriptCommand& command);
    // Starts a drag-widget or drag-widget-by at its widgets' centres; false when one is missing.
    bool startWidgetDrag(const ScriptCommand& command);
    void startDrag(const ScriptCommand& command, const engine::Vec2& from, const engine::Vec2& to);
    // Whether the wait-widget or wait-no-widget holds now.
    bool widgetWaitIsOver(const ScriptCommand& command) const;
    bool failWidgetWait(const ScriptCommand& command);
    bool expectStore(const ScriptCommand& command);
    bool expectLog(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, ExitStatus status, const std::string& reason);
    // "FILE:N", the command's file and line for messages.
    std::string placeOf(const ScriptCommand& command) const;

    std::vector<ScriptCommand> commands_;
    std::string sourceName_;
    ScriptServices services_;
    size_t next_ = 0;
    Status status_ = Status::NeedsFrame;
    ScriptFailure failure_;
    // Frames the current wait or drag still holds the script.
    uint64_t framesLeft_ = 0;
    // The drag in progress: its command, end points and frame count; none while waiting.
    const ScriptCommand* drag_ = nullptr;
    engine::Vec2 dragFrom_;
    engine::Vec2 dragTo_;
    uint64_t dragFrames_ = 0;
    // The widget wait in progress; framesLeft_ counts the frames it may still step.
    const ScriptCommand* widgetWait_ = nullptr;
    // The last expect-log, none before the first.
    const ScriptCommand* lastExpectLog_ = nullptr;
};

}  // namespace velunor::host
