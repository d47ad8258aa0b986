// Setting the engine up for a run, launching the game, the shared frame and the end of a run.
#include "host/HostSession.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "host/StorePrinter.h"

namespace velunor::host {
namespace {

// Sets the engine up for one run, steps the game frame by frame and turns the reason the run ended
// into an exit status. loadGame comes first, then launch with a view, then runFrame until it
// returns a RunEnd, which goes to finish. A null application_ stands for a run without the game,
// and launch then starts an empty scene. The engine holds pointers to the session's clock, bridge
// and log recorder, so the destructor detaches them before those members go.
constexpr const char* TAG = "host";

// The fallback reads the system time through std::time, not the session's clock_, so the script's
// clock command does not change it.
void seedRandom(const std::optional<uint32_t>& seed) {
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
}

// The switch has no default, so a compiler that checks enum switches can point at a new RunEnd
// without a text; the "?" is for a value outside the enum.
const char* runEndText(RunEnd end) {
    switch (end) {
        case RunEnd::ScriptFinished:
            return "the script is done";
        case RunEnd::ScriptQuit:
            return "the script said quit";
        case RunEnd::ScriptFailed:
            return "the script failed";
        case RunEnd::FrameLimit:
            return "the run's length is reached";
        case RunEnd::GameExit:
            return "the game asked to exit";
        case RunEnd::WindowClosed:
            return "the window was closed";
    }
    return "?";
}

}  // namespace

// The recorder and the runner are made together, so log_ and script_ are either both set or both
// null. The service lambdas hold `this`, so the session must stay at its address; the deleted copy
// operations see to that.
HostSession::HostSession(const HostOptions& options, std::vector<ScriptCommand> script,
                         std::ostream& output)
    : options_(options),
      output_(output),
      hostMethods_(DesktopHostSettings{.noVideo = options.noVideo,
                                       .videoFails = options.videoFails,
                                       .videoEntry = findVideoCompletionEntry()}) {
    engine::setClock(&clock_);
    if (!options_.scriptPath.empty()) {
        log_ = std::make_unique<LogRecorder>();
        script_ = std::make_unique<ScriptRunner>(
            std::move(script), options_.scriptPath,
            ScriptServices{
                .saveShot = [this](const std::string& path) { return capture_.savePng(path); },
                .output = &output_,
                .takeLogLines = [this] { return log_->takeLines(); },
                .advanceClock = [this](double seconds) { clock_.advance(seconds); }});
    }
}

// script_ goes before log_ because its takeLogLines service reads log_; dropping log_ puts the
// previous log sink back.
HostSession::~HostSession() {
    engine::Director::getInstance()->reset();
    engine::EventDispatcher::getInstance()->reset();
    engine::AudioEngine::getInstance()->reset();
    engine::JavaBridge::setInstance(nullptr);
    // The engine is reset above while the log is still recorded and the clock still ours.
    script_.reset();
    log_.reset();
    engine::setClock(nullptr);
}

// Folders, language, seed and bridge are in place before velunorLibraryLoaded hands control to the
// game. parent_path turns "/opt/velunor/res" into "/opt/velunor"; with a slash at the end it would
// give the res folder itself, so contentFolder must come without one.
void HostSession::loadGame() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The game names its search paths ("res", "res/Minigames") under the resource root.
    files->setResourceRoot(std::filesystem::path(options_.contentFolder).parent_path().string());
    if (!options_.dataFolder.empty()) {
        files->setWritablePath(options_.dataFolder);
    }
    // Plain concatenation adds no separator, so the writable path has to end in one. It is read
    // after setWritablePath, so the store follows a chosen data folder.
    engine::KeyValueStore::getInstance()->setStorePath(files->getWritablePath() +
                                                       "KeyValueStore.json");
    if (!options_.language.empty()) {
        engine::Application::setDeviceLanguageCode(options_.language);
    }
    seedRandom(options_.seed);

    hostMethods_.registerInto(bridge_);
    engine::JavaBridge::setInstance(&bridge_);
    // The native ad is a view of its own over the game's, as on the phone.
    capture_.setOverlay(hostMethods_.getNativeAdPlaceholder().getNode());

    engine::logInfo(TAG, "%s run, frame %d x %d, content \"%s\", data \"%s\"",
                    options_.mode == RunMode::Headless ? "headless" : "window",
                    options_.window.width, options_.window.height, options_.contentFolder.c_str(),
                    files->getWritablePath().c_str());

    if (!engine::getApplicationFactory()) {
        engine::logWarning(TAG,
                           "no application factory is linked in: running an empty scene instead "
                           "of the game");
        return;
    }
    if (velunorLibraryLoaded(nullptr) == 1) {
        application_ = engine::Application::getInstance();
    }
    // The context attributes are set here because they must be known before a GL context is made,
    // and launch already receives a finished view.
    if (application_) {
        application_->initGLContextAttrs();
    }
}

// The director gets the view before the game launches, so launch code can already use it.
bool HostSession::launch(engine::GLView* view) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    if (!application_) {
        director->runWithScene(engine::Scene::create());
        return true;
    }
    if (!application_->applicationDidFinishLaunching()) {
        std::cerr << "velunor: the game did not launch (applicationDidFinishLaunching failed)\n";
        return false;
    }
    // The game seeds from the clock while it launches; a chosen seed wins.
    if (options_.seed) {
        seedRandom(options_.seed);
    }
    return true;
}

// The checks run in a fixed order: script, exit request, frame limit. A script that ends on the
// very call that meets the limit is therefore reported as the script's end. WindowClosed never
// comes from here; the caller passes it to finish itself.
std::optional<RunEnd> HostSession::runFrame() {
    if (script_) {
        switch (script_->prepareFrame()) {
            case ScriptRunner::Status::NeedsFrame:
                break;
            case ScriptRunner::Status::Finished:
                return RunEnd::ScriptFinished;
            case ScriptRunner::Status::Quit:
                return RunEnd::ScriptQuit;
            case ScriptRunner::Status::Failed:
                return RunEnd::ScriptFailed;
        }
    }
    if (hostMethods_.isExitRequested()) {
        return RunEnd::GameExit;
    }
    // Checked before stepping: with a limit of 60, frames 1 to 60 run and the 61st call ends the
    // run; a limit of 0 steps nothing.
    if (options_.frameLimit && frames_ >= *options_.frameLimit) {
        return RunEnd::FrameLimit;
    }
    // The step is the same length however long the frame really took, so game time depends only on
    // the number of frames.
    engine::Director::getInstance()->step(FRAME_SECONDS);
    hostMethods_.advanceFrame();
    ++frames_;
    // An exit requested during this frame ends the run at once, with the frame already counted.
    return hostMethods_.isExitRequested() ? std::optional(RunEnd::GameExit) : std::nullopt;
}

// inBackground_ makes repeated calls harmless: the application hears of each change once, and a
// foreground call without a background before it does nothing.
void HostSession::enterBackground() {
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    engine::logInfo(TAG, "the window lost focus: the game enters the background");
    if (application_) {
        application_->applicationDidEnterBackground();
    }
}

void HostSession::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    engine::logInfo(TAG, "the window has focus again: the game enters the foreground");
    if (application_) {
        application_->applicationWillEnterForeground();
    }
}

ExitStatus HostSession::finish(RunEnd end) {
    engine::logInfo(TAG, "the run ended after %llu frames: %s",
                    static_cast<unsigned long long>(frames_), runEndText(end));
    ExitStatus status = ExitStatus::Ok;
    // ScriptFailed comes from runFrame only when script_ is set, so script_ can be used here
    // without a check.
    if (end == RunEnd::ScriptFailed) {
        std::cerr << "velunor: " << script_->failure().message << "\n";
        status = script_->failure().status;
    }
    // A script whose later lines never ran has not shown what it says.
    if (script_ && end == RunEnd::GameExit) {
        if (const std::optional<ScriptFailure> cut = script_->cutShort()) {
            std::cerr << "velunor: " << cut->message << "\n";
            status = cut->status;
        }
    }
    if (!options_.shotPath.empty()) {
        if (const std::optional<std::string> error = capture_.savePng(options_.shotPath)) {
            std::cerr << "velunor: --shot: " << *error << "\n";
            // A failed picture only replaces Ok. If the script already set status 3, the run still
            // ends with 3.
            if (status == ExitStatus::Ok) {
                status = ExitStatus::Failure;
            }
        } else {
            engine::logInfo(TAG, "the last frame is in \"%s\"", options_.shotPath.c_str());
        }
    }
    // The store is listed whatever the status is, so a failed run still shows what it saved.
    if (options_.printStore) {
        output_ << formatStore(*engine::KeyValueStore::getInstance());
        output_.flush();
    }
    return status;
}

}  // namespace velunor::host
