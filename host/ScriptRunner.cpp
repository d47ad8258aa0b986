// The script's commands at work: touches, keys, scene checks and pictures.
#include "host/ScriptRunner.h"

#include <cmath>
#include <ostream>

#include "engine/input/InputInjector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/ScenePrinter.h"

namespace velunor::host {
namespace {

constexpr double FRAMES_PER_SECOND = 60.0;

uint64_t framesFor(double seconds) {
    return static_cast<uint64_t>(std::llround(seconds * FRAMES_PER_SECOND));
}

engine::Vec2 lerp(const engine::Vec2& from, const engine::Vec2& to, double t) {
    const auto ft = static_cast<float>(t);
    return {from.x + (to.x - from.x) * ft, from.y + (to.y - from.y) * ft};
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string sourceName,
                           ScriptServices services)
    : commands_(std::move(commands)),
      sourceName_(sourceName == "-" ? "standard input" : std::move(sourceName)),
      services_(std::move(services)) {}

ScriptRunner::Status ScriptRunner::prepareFrame() {
    while (status_ == Status::NeedsFrame) {
        if (framesLeft_ > 0) {
            if (drag_) {
                // Move k of n lands on the end point at k = n.
                const uint64_t step = dragFrames_ - framesLeft_ + 1;
                engine::InputInjector::touchMove(
                    lerp(drag_->point, drag_->to,
                         static_cast<double>(step) / static_cast<double>(dragFrames_)));
            }
            --framesLeft_;
            return status_;
        }
        if (drag_) {
            engine::InputInjector::touchUp(drag_->to);
            drag_ = nullptr;
        }
        if (next_ >= commands_.size()) {
            status_ = Status::Finished;
            break;
        }
        const ScriptCommand& command = commands_[next_++];
        switch (command.verb) {
            case ScriptVerb::Wait:
                framesLeft_ = framesFor(command.seconds);
                break;
            case ScriptVerb::Drag:
                // At least one move, so even a drag of 0 s passes its end point.
                dragFrames_ = std::max<uint64_t>(1, framesFor(command.seconds));
                framesLeft_ = dragFrames_;
                drag_ = &command;
                engine::InputInjector::touchDown(command.point);
                break;
            default:
                runInstant(command);
                break;
        }
    }
    return status_;
}

bool ScriptRunner::runInstant(const ScriptCommand& command) {
    std::ostream& out = *services_.output;
    switch (command.verb) {
        case ScriptVerb::Tap:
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
                const engine::Size& size = node->getContentSize();
                const engine::Vec2 centre =
                    node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
                engine::InputInjector::touchDown(centre);
                engine::InputInjector::touchUp(centre);
            }
            return true;
        }
        case ScriptVerb::Shot:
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
        case ScriptVerb::Wait:
        case ScriptVerb::Drag:
            break;
    }
    return true;
}

bool ScriptRunner::fail(const ScriptCommand& command, ExitStatus status,
                        const std::string& reason) {
    status_ = Status::Failed;
    failure_ = {.status = status,
                .message = sourceName_ + ":" + std::to_string(command.line) + ": " + reason};
    return false;
}

}  // namespace velunor::host
