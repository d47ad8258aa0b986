// The host's script language: the commands a `--script` file holds, read and checked whole
// before the run starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Vec2.h"

namespace velunor::host {

enum class ScriptVerb {
    Wait,  // seconds
    Tap,   // point
    Down,  // point
    Move,  // point
    Up,    // point
    Drag,  // point, to, seconds
    Back,
    TapWidget,       // text: the name
    ExpectWidget,    // text
    ExpectNoWidget,  // text
    DragWidget,      // text: from, other: to, seconds
    DragWidgetBy,    // text: from, to: the offset, seconds
    WaitWidget,      // text, seconds: the most to wait
    WaitNoWidget,    // text, seconds
    ExpectStore,     // text: the key, other: the value, both as --print-store writes them
    ExpectLog,       // text
    Clock,           // seconds
    Seed,            // seed
    Shot,            // text: the file
    PrintScene,
    Echo,  // text, may be empty
    Quit,
};

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Quit;
    int line = 0;  // 1-based, for messages
    engine::Vec2 point;
    engine::Vec2 to;
    double seconds = 0.0;
    std::string text;
    std::string other;
    uint32_t seed = 0;
};

struct ScriptError {
    std::string message;  // "script.txt:3: ..."
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// `sourceName` names the script in messages ("-" reads as "standard input"). Blank lines and
// everything after '#' are skipped; words are separated by spaces or tabs. A name (tap-widget,
// expect-widget, ...) is the rest of the line, trimmed, before the numbers that follow it
// (wait-widget, drag-widget-by); drag-widget's two names are one word each. echo's and
// expect-log's text and expect-store's value are the rest of the line, trimmed.
ParsedScript parseScript(std::string_view text, std::string_view sourceName);

// The script's text from a file, or standard input for "-"; an error when it cannot be read.
std::variant<std::string, ScriptError> readScriptSource(const std::string& path);

}  // namespace velunor::host
