// The script's commands at work: touches, keys, scene, store and log checks, the clock, the
// random seed and pictures.
#include "host/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "engine/input/InputInjector.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/ScenePrinter.h"
#include "host/StorePrinter.h"

namespace velunor::host {
namespace {

// Plays a parsed script against the engine, one frame at a time. Each prepareFrame call starts
// commands in order until one needs frames to pass or status_ leaves NeedsFrame. Instant commands
// go through runInstant; waits, drags and widget waits leave their state in framesLeft_, drag_ and
// widgetWait_, which later calls work off before another command starts. Checks on the scene, the
// store and the log report through fail, so the first one that does not hold ends the script.
constexpr double FRAMES_PER_SECOND = 60.0;

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s (0.6 of a frame) is 1, and 0.008 s
// (0.48) is 0.
uint64_t framesFor(double seconds) {
    return static_cast<uint64_t>(std::llround(seconds * FRAMES_PER_SECOND));
}

engine::Vec2 lerp(const engine::Vec2& from, const engine::Vec2& to, double t) {
    const auto ft = static_cast<float>(t);
    return {from.x + (to.x - from.x) * ft, from.y + (to.y - from.y) * ft};
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Seconds as the script writes them: 2, 0.5.
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// The front-most visible node of that name in the scene the script sees, or null.
engine::Node* findWidget(const std::string& name) {
    // Looked up afresh on each call. The runner keeps no node between frames, so a scene change
    // cannot leave it with a stale pointer.
    engine::Scene* scene = findScriptScene();
    return scene ? findFrontMostVisibleNode(*scene, name) : nullptr;
}

// Why findWidget found nothing.
std::string missingWidgetReason(const std::string& name) {
    return findScriptScene() ? "no visible node " + quoted(name) + " in the running scene"
                             : "no scene is running";
}

// The middle in the node's own coordinates, then converted to world space: a 100 by 40 node is
// touched at its local (50, 20).
engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
}

}  // namespace

// drag_, widgetWait_ and lastExpectLog_ point into commands_, so the vector must not be changed
// once the script runs.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string sourceName,
                           ScriptServices services)
    : commands_(std::move(commands)),
      sourceName_(sourceName == "-" ? "standard input" : std::move(sourceName)),
      services_(std::move(services)) {}

ScriptRunner::Status ScriptRunner::prepareFrame() {
    // Several commands can run before one frame, since the loop leaves only when frames are needed
    // or the status changes. The bool results of the helpers are not read here; status_ alone ends
    // the loop.
    while (status_ == Status::NeedsFrame) {
        if (widgetWait_) {
            // Checked before every frame, and once more when the time is up.
            if (widgetWaitIsOver(*widgetWait_)) {
                widgetWait_ = nullptr;
                // Drops the frames the wait did not use; otherwise the branch below would count
                // them down as a plain wait.
                framesLeft_ = 0;
                continue;
            }
            // Reached only after the check above failed, so a wait of 3 frames checks four times
            // and a wait of 0 s checks once.
            if (framesLeft_ == 0) {
                failWidgetWait(*widgetWait_);
                break;
            }
            --framesLeft_;
            return status_;
        }
        if (framesLeft_ > 0) {
            if (drag_) {
                // Move k of n lands on the end point at k = n.
                const uint64_t step = dragFrames_ - framesLeft_ + 1;
                engine::InputInjector::touchMove(
                    lerp(dragFrom_, dragTo_,
                         static_cast<double>(step) / static_cast<double>(dragFrames_)));
            }
            --framesLeft_;
            return status_;
        }
        // The last move has had its frame by now. The touch is released before the next command
        // starts, at dragTo_ itself rather than at an interpolated point.
        if (drag_) {
            engine::InputInjector::touchUp(dragTo_);
            drag_ = nullptr;
        }
        if (next_ >= commands_.size()) {
            status_ = Status::Finished;
            break;
        }
        // next_ moves on before the command runs, so it names the first command not yet started,
        // which is what cutShort reports.
        const ScriptCommand& command = commands_[next_++];
        switch (command.verb) {
            case ScriptVerb::Wait:
                framesLeft_ = framesFor(command.seconds);
                break;
            case ScriptVerb::Drag:
                startDrag(command, command.point, command.to);
                break;
            case ScriptVerb::DragWidget:
            case ScriptVerb::DragWidgetBy:
                startWidgetDrag(command);
                break;
            case ScriptVerb::WaitWidget:
            case ScriptVerb::WaitNoWidget:
                // The loop goes round again and checks at once, so a wait whose condition already
                // holds costs no frame.
                widgetWait_ = &command;
                framesLeft_ = framesFor(command.seconds);
                break;
            // A verb that needs frames must have its own case above; runInstant does nothing for
            // those.
            default:
                runInstant(command);
                break;
        }
    }
    return status_;
}

void ScriptRunner::startDrag(const ScriptCommand& command, const engine::Vec2& from,
                             const engine::Vec2& to) {
    // At least one move, so even a drag of 0 s passes its end point.
    dragFrames_ = std::max<uint64_t>(1, framesFor(command.seconds));
    // Both counts start equal, which makes the first move step 1. The touch goes down here and
    // that first move follows before the same frame.
    framesLeft_ = dragFrames_;
    drag_ = &command;
    dragFrom_ = from;
    dragTo_ = to;
    engine::InputInjector::touchDown(from);
}

bool ScriptRunner::startWidgetDrag(const ScriptCommand& command) {
    const bool toWidget = command.verb == ScriptVerb::DragWidget;
    const std::string what =
        toWidget ? "drag-widget " + quoted(command.text) + " to " + quoted(command.other)
                 : "drag-widget-by " + quoted(command.text);
    const engine::Node* from = findWidget(command.text);
    if (!from) {
        return fail(command, ExitStatus::ExpectationFailed,
                    what + ": " + missingWidgetReason(command.text));
    }
    // Both end points are fixed as the drag starts; it does not follow widgets that move
    // meanwhile.
    const engine::Vec2 start = centreOf(*from);
    // For drag-widget-by, to is an offset: a centre at (100, 200) with (0, -50) ends at (100,
    // 150). drag-widget replaces this below with the other widget's centre.
    engine::Vec2 end = start + command.to;
    if (toWidget) {
        const engine::Node* to = findWidget(command.other);
        if (!to) {
            return fail(command, ExitStatus::ExpectationFailed,
                        what + ": " + missingWidgetReason(command.other));
        }
        end = centreOf(*to);
    }
    startDrag(command, start, end);
    return true;
}

bool ScriptRunner::widgetWaitIsOver(const ScriptCommand& command) const {
    const bool present = findWidget(command.text) != nullptr;
    // With no scene running nothing is present, so wait-no-widget is over at once while
    // wait-widget goes on.
    return command.verb == ScriptVerb::WaitWidget ? present : !present;
}

bool ScriptRunner::failWidgetWait(const ScriptCommand& command) {
    const std::string after = " after " + secondsText(command.seconds) + " s";
    if (command.verb == ScriptVerb::WaitWidget) {
        return fail(command, ExitStatus::ExpectationFailed,
                    "wait-widget " + quoted(command.text) +
                        (findScriptScene() ? ": no visible node of that name in the running scene"
                                           : ": no scene is running") +
                        after);
    }
    const engine::Node* node = findWidget(command.text);
    return fail(command, ExitStatus::ExpectationFailed,
                "wait-no-widget " + quoted(command.text) + ": a visible " +
                    (node ? nodeClassName(*node) : std::string("node")) +
                    " of that name is still in the running scene" + after);
}

bool ScriptRunner::expectStore(const ScriptCommand& command) {
    // The key as --print-store writes it, so a script can name any key it prints.
    const std::string what = "expect-store " + command.text;
    for (const auto& [key, value] : engine::KeyValueStore::getInstance()->entries()) {
        // Compared in escaped form, so a key a=b is written a\x3db in the script.
        if (escapeStoreText(key, true) != command.text) {
            continue;
        }
        const std::string actual = formatStoreValue(value);
        // Values are compared as text, not by type: the integer 1 and the string 1 both match 1,
        // but the double 1 prints as 1.0 and does not.
        if (actual != command.other) {
            return fail(command, ExitStatus::ExpectationFailed,
                        what + ": the store has " + quoted(actual) + ", the script expects " +
                            quoted(command.other));
        }
        return true;
    }
    return fail(command, ExitStatus::ExpectationFailed,
                what + ": the store has no such key, the script expects " + quoted(command.other));
}

bool ScriptRunner::expectLog(const ScriptCommand& command) {
    // Taking the lines uses them up: a line that satisfied one expect-log is not seen by the next.
    // Without the service there are no lines and the check fails.
    const std::vector<std::string> lines =
        services_.takeLogLines ? services_.takeLogLines() : std::vector<std::string>();
    // Built before lastExpectLog_ moves on to this command, or the message would name its own line
    // as the starting point.
    const std::string since = lastExpectLog_ ? "since the expect-log of " + placeOf(*lastExpectLog_)
                                             : std::string("since the start");
    lastExpectLog_ = &command;
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(command.text) != std::string::npos;
    });
    if (found) {
        return true;
    }
    return fail(command, ExitStatus::ExpectationFailed,
                "expect-log " + quoted(command.text) + ": none of the " +
                    std::to_string(lines.size()) + " log lines " + since + " contains it");
}

bool ScriptRunner::runInstant(const ScriptCommand& command) {
    // output must be set for every instant command, even those that write nothing.
    std::ostream& out = *services_.output;
    switch (command.verb) {
        case ScriptVerb::Tap:
            // Down and up go in with no frame between them; down, wait and up hold a touch longer.
            engine::InputInjector::touchDown(command.point);
            engine::InputInjector::touchUp(command.point);
            return true;
        case ScriptVerb::Down:
            engine::InputInjector::touchDown(command.point);
            return true;
        case ScriptVerb::Move:
            engine::InputInjector::touchMove(command.point);
            return true;
        case ScriptVerb::Up:
            engine::InputInjector::touchUp(command.point);
            return true;
        case ScriptVerb::Back:
            engine::InputInjector::keyRelease(engine::KeyCode::Back);
            return true;
        case ScriptVerb::TapWidget:
        case ScriptVerb::ExpectWidget:
        case ScriptVerb::ExpectNoWidget: {
            engine::Scene* scene = findScriptScene();
            engine::Node* node = scene ? findFrontMostVisibleNode(*scene, command.text) : nullptr;
            const std::string quotedName = "\"" + command.text + "\"";
            // Passes as well when no scene is running, as node is null then.
            if (command.verb == ScriptVerb::ExpectNoWidget) {
                if (node) {
                    return fail(command, ExitStatus::ExpectationFailed,
                                "expect-no-widget " + quotedName + ": a visible " +
                                    nodeClassName(*node) + " of that name is in the running scene");
                }
                return true;
            }
            if (!node) {
                return fail(command, ExitStatus::ExpectationFailed,
                            std::string(command.verb == ScriptVerb::TapWidget ? "tap-widget "
                                                                              : "expect-widget ") +
                                quotedName +
                                (scene ? ": no visible node of that name in the running scene"
                                       : ": no scene is running"));
            }
            if (command.verb == ScriptVerb::TapWidget) {
                const engine::Vec2 centre = centreOf(*node);
                engine::InputInjector::touchDown(centre);
                engine::InputInjector::touchUp(centre);
            }
            return true;
        }
        case ScriptVerb::ExpectStore:
            return expectStore(command);
        case ScriptVerb::ExpectLog:
            return expectLog(command);
        case ScriptVerb::Clock:
            // Moves only the clock, no frames pass; without the service the command does nothing.
            if (services_.advanceClock) {
                services_.advanceClock(command.seconds);
            }
            return true;
        case ScriptVerb::Seed:
            // Restarts the sequence of std::rand, which the whole process shares.
            std::srand(command.seed);
            return true;
        case ScriptVerb::Shot:
            // A returned string is the reason for failure, an empty optional means success. The
            // exit status is Failure because no expectation of the script was broken.
            if (const std::optional<std::string> error = services_.saveShot(command.text)) {
                return fail(command, ExitStatus::Failure, "shot: " + *error);
            }
            return true;
        case ScriptVerb::PrintScene:
            if (engine::Scene* scene = findScriptScene()) {
                out << formatSceneTree(*scene);
            } else {
                out << "(no running scene)\n";
            }
            out.flush();
            return true;
        case ScriptVerb::Echo:
            out << command.text << '\n';
            out.flush();
            return true;
        case ScriptVerb::Quit:
            status_ = Status::Quit;
            return false;
        // prepareFrame handles these itself. Listing them instead of a default lets the compiler
        // warn when a new verb has no case.
        case ScriptVerb::Wait:
        case ScriptVerb::Drag:
        case ScriptVerb::DragWidget:
        case ScriptVerb::DragWidgetBy:
        case ScriptVerb::WaitWidget:
        case ScriptVerb::WaitNoWidget:
            break;
    }
    return true;
}

std::optional<ScriptFailure> ScriptRunner::cutShort() const {
    // A run that ends during the last command is not cut short, even in the middle of its wait or
    // drag.
    if (status_ != Status::NeedsFrame || next_ >= commands_.size()) {
        return std::nullopt;
    }
    return ScriptFailure{.status = ExitStatus::ExpectationFailed,
                         .message = placeOf(commands_[next_]) +
                                    ": the run ended (the game asked to exit) before this line "
                                    "ran"};
}

// Returns false so that callers can end with it in one statement. Setting status_ is what stops
// prepareFrame.
bool ScriptRunner::fail(const ScriptCommand& command, ExitStatus status,
                        const std::string& reason) {
    status_ = Status::Failed;
    failure_ = {.status = status, .message = placeOf(command) + ": " + reason};
    return false;
}

std::string ScriptRunner::placeOf(const ScriptCommand& command) const {
    // Commands without a file of their own take the script's name, giving for example
    // script.txt:3.
    return (command.file.empty() ? sourceName_ : command.file) + ":" + std::to_string(command.line);
}

}  // namespace velunor::host
