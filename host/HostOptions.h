// The host's command line: what `velunor` was asked to do, and the text of `velunor --help`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace velunor::host {

enum class RunMode { Window, Headless };

// The program's exit statuses.
enum class ExitStatus : int {
    Ok = 0,
    // No display, a launch the game refused, a picture that could not be written.
    Failure = 1,
    Usage = 2,
    ExpectationFailed = 3,
};

struct FrameSize {
    int width = 960;
    int height = 640;
};

struct HostOptions {
    RunMode mode = RunMode::Window;
    FrameSize window;
    // Empty: the default (the XDG data folder; the res/ the program was built with) until
    // settleFolders fills them in.
    std::string dataFolder;
    std::string contentFolder;
    std::optional<uint32_t> seed;
    // "en" or "zh"; empty: the system's locale.
    std::string language;
    // The run ends after this many frames of 1/60 s (from --frames, or --seconds rounded).
    std::optional<uint64_t> frameLimit;
    // A file name, or "-" for standard input.
    std::string scriptPath;
    bool printStore = false;
    std::string shotPath;
    bool noVideo = false;
    bool videoFails = false;
    bool showHelp = false;
    // Threads that draw the frame, each a band of its rows (1 to 16); unset: the default of
    // renderThreadCount.
    std::optional<int> renderThreads;
};

struct UsageError {
    std::string message;  // one line, without the program name
};

using ParsedOptions = std::variant<HostOptions, UsageError>;

// `arguments` excludes the program name. Accepts `--option value` and `--option=value`.
ParsedOptions parseHostOptions(std::span<const std::string> arguments);

// Fills in the default folders and makes both folders absolute: the content folder must be an
// existing folder named "res" (the game names its content under res/; the resource root is the
// folder holding it), the data folder is created when first written.
std::optional<UsageError> settleFolders(HostOptions& options);

// The threads that draw the frames: --render-threads, else in a window the processor's cores up
// to 4 (headless runs draw on their own thread).
int renderThreadCount(const HostOptions& options);

// The text `velunor --help` prints.
std::string helpText();

}  // namespace velunor::host
