// The host's script language: the commands a `--script` file holds, read and checked whole
// before the run starts.
#pragma once

#include <cstdint>
#include <functional>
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
    int line = 0;      // 1-based, for messages
    std::string file;  // the file the line is in, as messages name it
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

// The script's text from a file, or standard input for "-"; an error when it cannot be read.
std::variant<std::string, ScriptError> readScriptSource(const std::string& path);
// The script's text from a file ("-" too is a file name here).
std::variant<std::string, ScriptError> readScriptFile(const std::string& path);

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// Reads an included script's text by its path; an error when it cannot be read.
using ScriptFileReader = std::function<std::variant<std::string, ScriptError>(const std::string&)>;

// `sourceName` names the script in messages ("-" reads as "standard input"). Blank lines and
// everything after '#' are skipped; words are separated by spaces or tabs. A name (tap-widget,
// expect-widget, ...) is the rest of the line, trimmed, before the numbers that follow it
// (wait-widget, drag-widget-by); drag-widget's two names are one word each. echo's and
// expect-log's text and expect-store's value are the rest of the line, trimmed.
// `include FILE` puts FILE's commands in its place, FILE taken relative to the folder of the
// script that includes it and read by `readFile`; its lines keep their own file and line.
// `repeat N` ... `end` puts the lines between them in N times; blocks nest, and one that opens
// in a file closes in it.
ParsedScript parseScript(std::string_view text, std::string_view sourceName,
                         const ScriptFileReader& readFile = readScriptFile);

}  // namespace velunor::host
