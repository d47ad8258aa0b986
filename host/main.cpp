// `velunor`: the desktop host. Reads the command line, sets the engine up, loads and launches
// the game, and runs it in a window or headless (see `velunor --help`).
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/scene/GLView.h"
#include "host/HeadlessLoop.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/Script.h"
#include "host/WindowLoop.h"
#include "host/WindowView.h"

namespace {

using namespace velunor::host;

constexpr const char* VIEW_NAME = "Velunor";

int exitWith(ExitStatus status) {
    return static_cast<int>(status);
}

int usageError(const std::string& message) {
    std::cerr << "velunor: " << message << "\n";
    return exitWith(ExitStatus::Usage);
}

// Plays one run and turns its outcome into the process's exit status. The session and this
// function's reference to the view are gone when it returns, before main shuts SDL down.
int run(HostOptions options, std::vector<ScriptCommand> script) {
    HostSession session(options, std::move(script), std::cout);
    session.getFrameCapture().setThreadCount(renderThreadCount(options));
    session.loadGame();

    // Holds the autoreleased view for the whole run. `window` is a plain pointer to the same
    // object and stays null in headless mode.
    engine::RefPtr<engine::GLView> view;
    WindowView* window = nullptr;
    const engine::Size frame(static_cast<float>(options.window.width),
                             static_cast<float>(options.window.height));
    if (options.mode == RunMode::Headless) {
        view = engine::GLView::create(VIEW_NAME, frame);
    } else {
        std::string error;
        window = WindowView::create(VIEW_NAME, options.window, error);
        if (!window) {
            std::cerr << "velunor: no display to open a window on (" << error
                      << "); run with --headless to play without one\n";
            // Without a window the run ends before the game is launched, so finish() is not called
            // on this path.
            return exitWith(ExitStatus::Failure);
        }
        view = window;
        engine::logInfo("host", "window open: %d x %d", options.window.width,
                        options.window.height);
        // Null (after a log line) without a sound device; sounds are then only recorded.
        if (auto sound = engine::SdlAudioBackend::create()) {
            engine::AudioEngine::getInstance()->setBackend(std::move(sound));
        }
    }
    if (!session.launch(view.get())) {
        return exitWith(ExitStatus::Failure);
    }
    // The pointer doubles as the mode switch: non-null runs the paced window loop, null the
    // headless one.
    const RunEnd end = window ? WindowLoop(session, *window).run() : HeadlessLoop(session).run();
    return exitWith(session.finish(end));
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name. With an argc of 0 the range must start at argv itself, or its start
    // would lie past its end; `velunor --headless` has argc 2 and yields one argument.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedOptions parsed = parseHostOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return usageError(error->message);
    }
    HostOptions& options = std::get<HostOptions>(parsed);
    // Answered before the folders are settled, so the help can be read even when that step would
    // report an error.
    if (options.showHelp) {
        std::cout << helpText();
        return exitWith(ExitStatus::Ok);
    }
    if (const std::optional<UsageError> error = settleFolders(options)) {
        return usageError(error->message);
    }

    // The script is read and parsed in full before run(), so a mistake in it ends with the usage
    // status before the game is loaded or a window opens. Without a script path the command list
    // stays empty.
    std::vector<ScriptCommand> script;
    if (!options.scriptPath.empty()) {
        auto source = readScriptSource(options.scriptPath);
        if (const auto* error = std::get_if<ScriptError>(&source)) {
            return usageError(error->message);
        }
        ParsedScript commands = parseScript(std::get<std::string>(source), options.scriptPath);
        if (const auto* error = std::get_if<ScriptError>(&commands)) {
            return usageError(error->message);
        }
        script = std::move(std::get<std::vector<ScriptCommand>>(commands));
    }

    // Must finish before SDL is shut down below, because destroying the window view still calls
    // into the library.
    const int status = run(std::move(options), std::move(script));
    // Only a window or a sound device loaded SDL.
    if (const engine::SdlLibrary* sdl = engine::SdlLibrary::ifLoaded()) {
        sdl->Quit();
    }
    return status;
}
