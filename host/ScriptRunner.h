// Runs a script's commands against the engine, frame by frame: input goes in through the
// engine's injector, waits and drags hold the script while the host steps frames.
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

    // Runs commands until one needs game time to pass (wait, drag) or the script ends. Call it
    // before each frame; once it stops answering NeedsFrame it keeps its answer.
    Status prepareFrame();
    const ScriptFailure& failure() const { return failure_; }

  private:
    // Runs one command that takes no time; false when the script stops.
    bool runInstant(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, ExitStatus status, const std::string& reason);

    std::vector<ScriptCommand> commands_;
    std::string sourceName_;
    ScriptServices services_;
    size_t next_ = 0;
    Status status_ = Status::NeedsFrame;
    ScriptFailure failure_;
    // Frames the current wait or drag still holds the script.
    uint64_t framesLeft_ = 0;
    // The drag in progress: its line and frame count; none while waiting.
    const ScriptCommand* drag_ = nullptr;
    uint64_t dragFrames_ = 0;
};

}  // namespace velunor::host
