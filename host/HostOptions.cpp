// Reading the command line into HostOptions; every mistake is one usage line.
#include "host/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>
#include <thread>

#include "host/FrameCapture.h"

namespace velunor::host {
namespace {

// Turns the command line into settled options. parseHostOptions reads the arguments in one pass
// and stops at the first mistake, without looking at the disk. settleFolders then works on its
// result, making the folder paths absolute and checking them, and renderThreadCount picks the
// thread count from the options and the machine. The limits here are repeated as plain text in the
// error messages and in helpText, so a change to one has to be made in all of them.
constexpr int MAX_RENDER_THREADS = 16;
// Caps only the automatic choice; --render-threads may ask for more, up to MAX_RENDER_THREADS.
constexpr int DEFAULT_RENDER_THREADS = 4;
// The largest frame side the rasteriser's pictures take.
constexpr int MAX_FRAME_SIDE = 8192;
// Turns --seconds into frames: 2.5 seconds are 150 frames.
constexpr double FRAMES_PER_SECOND = 60.0;
// A generous cap (about 19 days of game time) so the frame count stays exact.
constexpr double MAX_SECONDS = 1.0e8;

// Succeeds only when the entire text is one unsigned decimal number that fits the type: "12"
// passes, while "12x", an empty text and a number too large are refused. For "12x" the 12 has
// already been written to out, so callers may use out only after true.
template <class Number>
bool parseWhole(std::string_view text, Number& out) {
    // from_chars takes a minus for signed types, so without this test "-0" would pass as 0 for an
    // int but not for an unsigned type.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Takes fractions and exponents, so "1e3" is 1000 seconds. from_chars also reads "inf" and "nan",
// which the isfinite test refuses.
bool parseSeconds(std::string_view text, double& out) {
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) &&
           out <= MAX_SECONDS;
}

// Splits at the first 'x', which must be lower case. "960x640" gives 960 and 640; "960x640x2"
// fails because "640x2" is not a whole number, and "x640" fails on its empty width. The result is
// written only when both sides are valid, so a refused text leaves the default size alone.
bool parseFrameSize(std::string_view text, FrameSize& out) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (!parseWhole(text.substr(0, cross), width) || !parseWhole(text.substr(cross + 1), height)) {
        return false;
    }
    if (width < 1 || height < 1 || width > MAX_FRAME_SIDE || height > MAX_FRAME_SIDE) {
        return false;
    }
    out = {width, height};
    return true;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// Each argument is split into a name and an optional inline value, and one branch per option
// stores the result. An option given twice keeps its last value. The first error returns at once,
// and the options read so far are dropped.
ParsedOptions parseHostOptions(std::span<const std::string> arguments) {
    HostOptions options;
    bool sawSeconds = false;
    bool sawFrames = false;

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // The length test also refuses a bare "--", which has no name after it.
        if (argument.size() < 3 || !argument.starts_with("--")) {
            return UsageError{"unexpected argument " + inQuotes(argument) +
                              " (options start with --; see velunor --help)"};
        }
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so a value may hold more of them: "--data=a=b" gives the name
        // --data and the value a=b.
        if (const size_t equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }

        // Flags take no value.
        const auto flag = [&](bool& field) -> std::optional<UsageError> {
            if (inlineValue) {
                return UsageError{std::string(name) + " takes no value"};
            }
            field = true;
            return std::nullopt;
        };
        // The option's value: after '=' or the next argument.
        const auto value = [&](std::string_view& out) -> std::optional<UsageError> {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Moving i on consumes the value, so the loop does not read it as an option. The
                // next argument is taken whatever it looks like: "--data --headless" names a
                // folder called --headless.
                out = arguments[++i];
            } else {
                return UsageError{std::string(name) + " needs a value (see velunor --help)"};
            }
            // An empty folder field means "not given" to settleFolders, so "--data=" must be
            // refused here rather than stored.
            if (out.empty()) {
                return UsageError{std::string(name) + " needs a value that is not empty"};
            }
            return std::nullopt;
        };
        const auto invalid = [&](std::string_view text, std::string_view expected) {
            return UsageError{std::string(name) + " " + inQuotes(text) + ": expected " +
                              std::string(expected)};
        };

        std::optional<UsageError> error;
        std::string_view text;
        if (name == "--help") {
            error = flag(options.showHelp);
        } else if (name == "--headless") {
            // The mode is not a bool, so flag gets a throwaway target and serves only to refuse an
            // inline value. When it does, the mode set below is dropped with the rest of the
            // options.
            bool headless = false;
            error = flag(headless);
            options.mode = RunMode::Headless;
        } else if (name == "--print-store") {
            error = flag(options.printStore);
        } else if (name == "--no-video") {
            error = flag(options.noVideo);
        } else if (name == "--video-fails") {
            error = flag(options.videoFails);
        } else if (name == "--window") {
            // The assignment inside the condition comes first: the text is parsed only when value
            // reported no error, so a missing value keeps its own message. The branches below
            // follow the same pattern.
            if (!(error = value(text)) && !parseFrameSize(text, options.window)) {
                error = invalid(text, "WIDTHxHEIGHT, each 1 to 8192, such as 960x640");
            }
        } else if (name == "--data") {
            if (!(error = value(text))) {
                options.dataFolder = text;
            }
        } else if (name == "--res") {
            if (!(error = value(text))) {
                options.contentFolder = text;
            }
        } else if (name == "--seed") {
            uint32_t seed = 0;
            if (!(error = value(text))) {
                // The 32-bit type sets the range: 4294967295 is accepted, and 4294967296 does not
                // fit and is refused.
                if (parseWhole(text, seed)) {
                    options.seed = seed;
                } else {
                    error = invalid(text, "a whole number from 0 to 4294967295");
                }
            }
        } else if (name == "--lang") {
            if (!(error = value(text))) {
                if (text == "en" || text == "zh") {
                    options.language = text;
                } else {
                    error = invalid(text, "en or zh");
                }
            }
        } else if (name == "--seconds") {
            double seconds = 0.0;
            if (!(error = value(text))) {
                if (parseSeconds(text, seconds)) {
                    // Rounds to the nearest frame: 0.01 seconds are 0.6 frames and become 1, while
                    // 0.005 seconds are 0.3 and become 0. The cap on seconds keeps the product at
                    // 6000000000 or less, well inside the range of llround.
                    options.frameLimit =
                        static_cast<uint64_t>(std::llround(seconds * FRAMES_PER_SECOND));
                    // Both length options write frameLimit, which cannot tell afterwards which of
                    // them set it, so each leaves its own mark.
                    sawSeconds = true;
                } else {
                    error = invalid(text, "a number of seconds of 0 or more");
                }
            }
        } else if (name == "--frames") {
            uint64_t frames = 0;
            if (!(error = value(text))) {
                if (parseWhole(text, frames)) {
                    options.frameLimit = frames;
                    sawFrames = true;
                } else {
                    error = invalid(text, "a whole number of frames");
                }
            }
        } else if (name == "--render-threads") {
            int threads = 0;
            if (!(error = value(text))) {
                // The parser refuses signs but lets 0 through, so the lower bound is needed as
                // well as the upper one.
                if (parseWhole(text, threads) && threads >= 1 && threads <= MAX_RENDER_THREADS) {
                    options.renderThreads = threads;
                } else {
                    error = invalid(text, "a whole number from 1 to 16");
                }
            }
        } else if (name == "--script") {
            if (!(error = value(text))) {
                options.scriptPath = text;
            }
        } else if (name == "--shot") {
            if (!(error = value(text))) {
                // A bare ".png" is refused too, as the name needs at least one character before
                // the extension.
                if (FrameCapture::isPngFileName(text)) {
                    options.shotPath = text;
                } else {
                    error = invalid(text, "a file name ending in .png");
                }
            }
        } else {
            error = UsageError{"unknown option " + inQuotes(name) + " (see velunor --help)"};
        }
        if (error) {
            return *error;
        }
    }
    // Tested after the loop so that the order of the two options does not matter. Repeating just
    // one of them is allowed.
    if (sawSeconds && sawFrames) {
        return UsageError{"--seconds and --frames both set the run's length: give one of them"};
    }
    return options;
}

// An explicit --render-threads wins in both modes. Otherwise a headless run gets one thread and a
// window gets the number of cores, capped at DEFAULT_RENDER_THREADS.
int renderThreadCount(const HostOptions& options) {
    if (options.renderThreads) {
        return *options.renderThreads;
    }
    if (options.mode == RunMode::Headless) {
        return 1;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, and at least one thread is
    // needed. 2 cores give 2 threads, 16 cores give 4.
    return cores == 0 ? 1 : std::min(static_cast<int>(cores), DEFAULT_RENDER_THREADS);
}

// Changes the options in place and returns the first problem, or nothing when both folders will
// do. The content folder must exist; the data folder need not. An empty dataFolder stays empty, so
// the default has to be chosen elsewhere.
std::optional<UsageError> settleFolders(HostOptions& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (options.contentFolder.empty()) {
        options.contentFolder = VELUNOR_RESOURCE_ROOT;
    }
    // Normalising works on the text alone: "game/../res" becomes the absolute path of "res"
    // without following links.
    fs::path content = fs::absolute(options.contentFolder, error).lexically_normal();
    // A path such as "/x/res/" has an empty last part, which would fail the name check below; its
    // parent path is "/x/res".
    if (!content.has_filename()) {
        content = content.parent_path();  // a trailing '/'
    }
    // The error from fs::absolute is tested first because is_directory overwrites the same code.
    if (error || !fs::is_directory(content, error)) {
        return UsageError{"--res " + inQuotes(options.contentFolder) + ": no such folder"};
    }
    // The comparison is exact, so "Res" is refused. It looks at the path as given, so a link named
    // res passes whatever its target is called.
    if (content.filename() != "res") {
        return UsageError{"--res " + inQuotes(options.contentFolder) +
                          ": the content folder must be named res (the game looks its files up "
                          "under res/)"};
    }
    // Stored only after the checks, so the messages above quote the folder as the user typed it.
    options.contentFolder = content.string();
    if (!options.dataFolder.empty()) {
        const fs::path data = fs::absolute(options.dataFolder, error).lexically_normal();
        if (error) {
            return UsageError{"--data " + inQuotes(options.dataFolder) + ": " + error.message()};
        }
        // A path that does not exist yet passes; only one that exists as something other than a
        // folder is refused.
        if (fs::exists(data, error) && !fs::is_directory(data, error)) {
            return UsageError{"--data " + inQuotes(options.dataFolder) + ": not a folder"};
        }
        options.dataFolder = data.string();
    }
    return std::nullopt;
}

// The raw string prints backslashes and quotes as they stand, so \n and \xHH reach the user as
// written. The text must not contain a closing parenthesis followed directly by a double quote,
// which would end the string early.
std::string helpText() {
    return R"(Usage: velunor [options]

Plays Velunor on the desktop. Without options it opens a 960x640 window and plays
at 60 frames a second with sound; --headless runs without a window or sound device.

Options:
  --headless          no window and no sound device (sounds are only recorded);
                      frames of exactly 1/60 s are stepped as fast as possible
  --window WxH        the view's frame size in pixels (default 960x640), both modes
  --data DIR          the folder for the key-value store and the writable files
                      (default: $XDG_DATA_HOME/velunor, else ~/.local/share/velunor)
  --res DIR           the game's content folder, laid out as res/ and named res
                      (default: the res/ the program was built with)
  --seed N            seed of the C random generator (default: the clock); the host
                      seeds it again once the game has launched
  --lang en|zh        the device language (default: the system's locale)
  --seconds S         run S seconds of game time (S x 60 frames), then exit
  --frames N          run N frames, then exit
  --render-threads N  draw each frame on N threads at once, bands of rows handed out
                      in turn (1 to 16; default: the cores up to 4 in a window, 1
                      headless); the picture is the same
  --script FILE       run the commands of FILE ("-": standard input) in order, then exit
  --print-store       at exit, print every key of the key-value store, sorted
  --shot FILE.png     at exit, save the last frame as a PNG picture
  --no-video          the host has no rewarded video ready
  --video-fails       every rewarded video reports failure
  --help              print this text

The run ends at the script's end, at a script's quit, after --seconds/--frames
(whichever comes first), when the game asks to exit, or when the window closes.
Without a script or a length a headless run goes on until the game exits.

Script commands, one a line ('#' starts a comment; coordinates are design points,
origin bottom-left, y up; seconds are game time, 60 frames a second):
  wait S              step S seconds of frames
  tap X Y             touch down and up at (X, Y), no time passes
  down X Y | move X Y | up X Y
                      one touch event at (X, Y)
  drag X1 Y1 X2 Y2 S  touch down at (X1, Y1), move along the line over S seconds
                      (one move a frame), up at (X2, Y2)
  back                the Android back key
  tap-widget NAME     tap the centre of the front-most visible node named NAME
  expect-widget NAME  a visible node named NAME is in the running scene
  expect-no-widget NAME
                      no visible node named NAME is in the running scene
  drag-widget FROM TO S
                      drag from the centre of the front-most visible node FROM to
                      the centre of the one named TO over S seconds (one-word names)
  drag-widget-by FROM DX DY S
                      drag from FROM's centre to the point DX, DY away over S seconds
  wait-widget NAME S  step frames until a visible node named NAME is in the running
                      scene, at most S seconds
  wait-no-widget NAME S
                      step frames until no visible node named NAME is, at most S s
  expect-store KEY VALUE
                      the store's KEY, as --print-store writes key and value, is VALUE
  expect-log TEXT     a log line since the last expect-log (or the start) holds TEXT
  clock S             move the wall clock the game reads S seconds forward
  seed N              seed the C random generator with N now
  shot FILE.png       save the current frame as a PNG picture
  print-scene         print the running scene's tree: one node a line, indented
                      by depth: class, name, tag, world position, size, visible
  echo TEXT           print TEXT
  quit                end the run normally
  include FILE        run FILE's lines here (FILE from this script's folder; its
                      errors name FILE and its line; at most 8 includes deep)
  repeat N ... end    the lines between run N times (1 to 10000); blocks may nest

--print-store prints key=value lines in byte order of the keys: true/false for a
bool, a decimal integer, a double as the shortest text that reads back exactly
(with ".0" when whole; NaN, Infinity, -Infinity), a string as it is. In keys and
strings \ is written \\, a newline \n, a carriage return \r, a tab \t, other
control bytes \xHH; in keys = is written \x3d.

Exit status: 0 when the run ended normally, 1 on a failure (no display, the game
refused to launch, a picture that could not be written), 2 for a usage error
(options or script), 3 when a script expectation failed. Errors go to standard
error; a script's name its file and line ("play.txt:3: ...").
)";
}

}  // namespace velunor::host
