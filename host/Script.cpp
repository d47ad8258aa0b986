// Reading a script: one command a line, checked whole before anything runs.
#include "host/Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "host/FrameCapture.h"

namespace velunor::host {
namespace {

// Turns script text into a flat list of commands, or into the first error with its source and
// line. parseScript starts parseInto, which goes line by line, looks the command word up in VERBS
// and reads the rest as that row's Takes says. An include recurses into the same command list and
// a repeat block is copied out in place, so the result holds neither. Included files are read
// through the caller's readFile, while readScriptSource and readScriptFile fetch text from
// standard input or disk.
constexpr double MAX_SECONDS = 1.0e8;
// A repeat's count, and all the commands its blocks may make: a typing slip must not fill memory.
constexpr uint32_t MAX_REPEAT = 10000;
constexpr size_t MAX_COMMANDS = 1000000;
// How deep includes may nest: a file that includes itself meets it.
constexpr int MAX_INCLUDE_DEPTH = 8;

// One row of the command table. Several verbs share a Takes kind, so a new verb with a known shape
// needs only a row, while a new kind also needs a case in parseInto and perhaps a place in its
// checks after the switch.
struct VerbInfo {
    std::string_view word;
    ScriptVerb verb;
    // What follows the word: numbers (their count) or the rest of the line as text.
    enum class Takes {
        Nothing,
        Seconds,
        Point,
        Drag,
        Name,
        FileName,
        AnyText,
        Text,
        TwoNamesSeconds,
        NameOffsetSeconds,
        NameSeconds,
        KeyValue,
        Seed,
    } takes;
};

// include, repeat and end have no row because parseInto handles them before it looks here.
constexpr VerbInfo VERBS[] = {
    {"wait", ScriptVerb::Wait, VerbInfo::Takes::Seconds},
    {"tap", ScriptVerb::Tap, VerbInfo::Takes::Point},
    {"down", ScriptVerb::Down, VerbInfo::Takes::Point},
    {"move", ScriptVerb::Move, VerbInfo::Takes::Point},
    {"up", ScriptVerb::Up, VerbInfo::Takes::Point},
    {"drag", ScriptVerb::Drag, VerbInfo::Takes::Drag},
    {"back", ScriptVerb::Back, VerbInfo::Takes::Nothing},
    {"tap-widget", ScriptVerb::TapWidget, VerbInfo::Takes::Name},
    {"expect-widget", ScriptVerb::ExpectWidget, VerbInfo::Takes::Name},
    {"expect-no-widget", ScriptVerb::ExpectNoWidget, VerbInfo::Takes::Name},
    {"drag-widget", ScriptVerb::DragWidget, VerbInfo::Takes::TwoNamesSeconds},
    {"drag-widget-by", ScriptVerb::DragWidgetBy, VerbInfo::Takes::NameOffsetSeconds},
    {"wait-widget", ScriptVerb::WaitWidget, VerbInfo::Takes::NameSeconds},
    {"wait-no-widget", ScriptVerb::WaitNoWidget, VerbInfo::Takes::NameSeconds},
    {"expect-store", ScriptVerb::ExpectStore, VerbInfo::Takes::KeyValue},
    {"expect-log", ScriptVerb::ExpectLog, VerbInfo::Takes::Text},
    {"clock", ScriptVerb::Clock, VerbInfo::Takes::Seconds},
    {"seed", ScriptVerb::Seed, VerbInfo::Takes::Seed},
    {"shot", ScriptVerb::Shot, VerbInfo::Takes::FileName},
    {"print-scene", ScriptVerb::PrintScene, VerbInfo::Takes::Nothing},
    {"echo", ScriptVerb::Echo, VerbInfo::Takes::AnyText},
    {"quit", ScriptVerb::Quit, VerbInfo::Takes::Nothing},
};

// The carriage return counts as blank, so scripts with Windows line ends parse the same way.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The words are views into `text`, not copies; parseInto relies on that when it cuts a name out
// with before().
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !isBlank(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

// from_chars does not accept a leading plus, so it is removed here. The whole word must be used
// up, so "12abc" fails, and isfinite turns down "inf" and "nan", which from_chars would read.
bool parseNumber(std::string_view word, double& out) {
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Also reads the count of a repeat. A value that does not fit fails instead of wrapping:
// 4294967295 is accepted, 4294967296 is not.
bool parseSeed(std::string_view word, uint32_t& out) {
    if (word.empty() || word.front() == '-' || word.front() == '+') {
        return false;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

// What comes before `word` in `text`, trimmed; `word` is a view into `text`.
std::string_view before(std::string_view text, std::string_view word) {
    return trim(text.substr(0, static_cast<size_t>(word.data() - text.data())));
}

// Where an included FILE is: beside the script at `includerPath` ("" for standard input: the
// current folder).
std::string includedPath(const std::string& includerPath, std::string_view file) {
    // An include of "../c.txt" in "a/b.txt" becomes "a/../c.txt" and then "c.txt". An absolute
    // file name replaces the folder, as the path operator / defines it.
    const std::filesystem::path folder = includerPath.empty()
                                             ? std::filesystem::path(".")
                                             : std::filesystem::path(includerPath).parent_path();
    return (folder / std::filesystem::path(file)).lexically_normal().generic_string();
}

// The open repeat blocks of one file, innermost last: where each began in the commands, how
// often it runs and its line.
struct OpenRepeat {
    size_t first;
    uint32_t count;
    int line;
};

// Adds the commands of `text`, the script at `path` ("" for standard input) named `source` in
// messages, to `commands`; `depth` counts the includes above it.
std::optional<ScriptError> parseInto(std::string_view text, const std::string& source,
                                     const std::string& path, int depth,
                                     const ScriptFileReader& readFile,
                                     std::vector<ScriptCommand>& commands) {
    // The open blocks belong to this call alone, so a repeat must end in the file that began it.
    std::vector<OpenRepeat> repeats;
    int lineNumber = 0;
    size_t position = 0;
    // The comparison is <= so that the last line is read without a newline after it; position then
    // becomes size + 1 and the loop ends. Empty text makes one pass over an empty line.
    while (position <= text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        // A # starts a comment wherever it stands, so names and echo texts cannot contain one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        // Gives messages such as "intro.txt:12: end without a repeat". lineNumber is read when
        // fail is called, not when it is made.
        const auto fail = [&](const std::string& what) {
            return ScriptError{source + ":" + std::to_string(lineNumber) + ": " + what};
        };

        size_t wordEnd = 0;
        while (wordEnd < line.size() && !isBlank(line[wordEnd])) {
            ++wordEnd;
        }
        const std::string_view word = line.substr(0, wordEnd);
        const std::string_view rest = trim(line.substr(wordEnd));
        if (word == "include") {
            if (rest.empty()) {
                return fail("include takes a file name");
            }
            // The top script has depth 0, so a file at depth 8 is the deepest one and may not
            // include another.
            if (depth >= MAX_INCLUDE_DEPTH) {
                return fail("include: includes nest deeper than " +
                            std::to_string(MAX_INCLUDE_DEPTH) + " (does a file include itself?)");
            }
            const std::string included = includedPath(path, rest);
            // The included path is handed on as both source and path, so its messages name that
            // file and its own includes are found beside it.
            auto includedText = readFile(included);
            if (const auto* error = std::get_if<ScriptError>(&includedText)) {
                return fail("include: " + error->message);
            }
            // The inner error already names its file and line, so it goes up unchanged. On success
            // the included commands are in `commands` already, which is why an include inside a
            // repeat is repeated with it.
            if (auto error = parseInto(std::get<std::string>(includedText), included, included,
                                       depth + 1, readFile, commands)) {
                return error;
            }
            continue;
        }
        // A block is copied out when it closes, so the runner sees plain commands.
        if (word == "repeat") {
            uint32_t count = 0;
            if (!parseSeed(rest, count) || count < 1 || count > MAX_REPEAT) {
                return fail("repeat takes a whole number from 1 to " + std::to_string(MAX_REPEAT));
            }
            // Only the position is noted; the lines that follow are added once as usual, and that
            // is the first run of the block.
            repeats.push_back({commands.size(), count, lineNumber});
            continue;
        }
        if (word == "end") {
            if (!rest.empty()) {
                return fail("end takes nothing after it");
            }
            if (repeats.empty()) {
                return fail("end without a repeat");
            }
            // The innermost open block closes first. An inner one is already copied out when the
            // outer one closes: one command in a repeat 3 inside a repeat 2 is 3 commands after
            // the first end and 6 after the second.
            const OpenRepeat block = repeats.back();
            repeats.pop_back();
            const size_t blockSize = commands.size() - block.first;
            // The size is worked out before copying, so an oversized block fails without using the
            // memory. With 10 commands before it, a block of 5 run 3 times comes to 10 + 15 = 25.
            if (block.first + blockSize * block.count > MAX_COMMANDS) {
                return fail("the repeats make more than " + std::to_string(MAX_COMMANDS) +
                            " commands");
            }
            // Starts at 1 because the first run is already in the list. An empty block copies
            // nothing.
            for (uint32_t i = 1; i < block.count; ++i) {
                for (size_t c = 0; c < blockSize; ++c) {
                    commands.push_back(commands[block.first + c]);
                }
            }
            continue;
        }
        const VerbInfo* info = nullptr;
        for (const VerbInfo& candidate : VERBS) {
            if (candidate.word == word) {
                info = &candidate;
            }
        }
        if (!info) {
            return fail("unknown command \"" + std::string(word) + "\"");
        }

        ScriptCommand command;
        command.verb = info->verb;
        command.line = lineNumber;
        // The source and line stay with the command, so a later failure can still point to where
        // it was written, even in an include.
        command.file = source;
        const std::vector<std::string_view> words = splitWords(rest);
        // The last `count` words are numbers; `lead` words (at least) come before them.
        const auto numbers = [&](size_t count, const char* shape,
                                 size_t lead = 0) -> std::optional<ScriptError> {
            // Without lead the count must match exactly. With lead, extra words are allowed and
            // belong to the name, which may then contain spaces.
            if (lead == 0 ? words.size() != count : words.size() < count + lead) {
                return fail(std::string(word) + " takes " + shape);
            }
            const size_t first = words.size() - count;
            for (size_t i = 0; i < count; ++i) {
                double value = 0.0;
                if (!parseNumber(words[first + i], value)) {
                    return fail(std::string(word) + ": \"" + std::string(words[first + i]) +
                                "\" is not a number");
                }
                // The numbers fill point and then to in order, whatever they mean for the verb;
                // the cases below move or clear what does not belong there.
                switch (i) {
                    case 0:
                        command.point.x = static_cast<float>(value);
                        break;
                    case 1:
                        command.point.y = static_cast<float>(value);
                        break;
                    case 2:
                        command.to.x = static_cast<float>(value);
                        break;
                    case 3:
                        command.to.y = static_cast<float>(value);
                        break;
                    default:
                        break;
                }
                // Runs for each number, so the last one wins. For a tap at 480 320 this leaves 320
                // in seconds, which is why the range check below lists the kinds that really end
                // in seconds.
                command.seconds = value;  // the last number: the seconds
            }
            return std::nullopt;
        };
        const auto nameIsFine = [&](std::string_view name) -> std::optional<ScriptError> {
            if (name.empty()) {
                return fail(std::string(word) + " takes a widget name");
            }
            return std::nullopt;
        };

        std::optional<ScriptError> error;
        switch (info->takes) {
            case VerbInfo::Takes::Nothing:
                if (!rest.empty()) {
                    error = fail(std::string(word) + " takes nothing after it");
                }
                break;
            case VerbInfo::Takes::Seconds:
                error = numbers(1, "one number: seconds");
                // numbers() also put the seconds into point.x, so the point is cleared.
                command.point = {};
                break;
            case VerbInfo::Takes::Point:
                error = numbers(2, "two numbers: X Y");
                break;
            case VerbInfo::Takes::Drag:
                error = numbers(5, "five numbers: X1 Y1 X2 Y2 SECONDS");
                break;
            case VerbInfo::Takes::Name:
                // Takes the whole rest of the line, spaces included; an empty name is caught after
                // the switch.
                command.text = rest;
                break;
            case VerbInfo::Takes::FileName:
                if (!FrameCapture::isPngFileName(rest)) {
                    error = fail(std::string(word) + " takes a file name ending in .png");
                }
                command.text = rest;
                break;
            case VerbInfo::Takes::AnyText:
                // Empty text is allowed here, unlike for Text below.
                command.text = rest;
                break;
            case VerbInfo::Takes::Text:
                if (rest.empty()) {
                    error = fail(std::string(word) + " takes the text to look for");
                }
                command.text = rest;
                break;
            case VerbInfo::Takes::TwoNamesSeconds:
                // Both names are single words because nothing would show where the first one ends
                // and the second begins.
                if (words.size() != 3) {
                    error = fail(std::string(word) +
                                 " takes FROM TO SECONDS (two names of one word each)");
                    break;
                }
                command.text = words[0];
                command.other = words[1];
                error = numbers(1, "FROM TO SECONDS", 2);
                command.point = {};
                break;
            case VerbInfo::Takes::NameOffsetSeconds:
                error = numbers(3, "NAME DX DY SECONDS", 1);
                if (!error) {
                    // For "drag-widget-by Big Box 10 -20 0.5", numbers() leaves point at (10, -20)
                    // and 0.5 in to.x. Copying point over to puts the offset in place and removes
                    // the stray 0.5; the text before "10" is the name, "Big Box".
                    command.to = command.point;  // the offset
                    command.point = {};
                    command.text = before(rest, words[words.size() - 3]);
                }
                break;
            case VerbInfo::Takes::NameSeconds:
                error = numbers(1, "NAME SECONDS", 1);
                if (!error) {
                    command.point = {};
                    command.text = before(rest, words.back());
                }
                break;
            case VerbInfo::Takes::KeyValue:
                if (words.empty()) {
                    error = fail(std::string(word) + " takes KEY VALUE");
                    break;
                }
                command.text = words[0];
                // rest is trimmed, so the key sits at its very start. The value keeps its inner
                // spaces and may be empty.
                command.other = trim(rest.substr(words[0].size()));
                break;
            case VerbInfo::Takes::Seed:
                if (words.size() != 1 || !parseSeed(words[0], command.seed)) {
                    error = fail(std::string(word) + " takes a whole number from 0 to 4294967295");
                }
                break;
        }
        // Checked only when nothing failed before, so the first error is the one reported.
        if (!error && (info->takes == VerbInfo::Takes::Name ||
                       info->takes == VerbInfo::Takes::NameOffsetSeconds ||
                       info->takes == VerbInfo::Takes::NameSeconds)) {
            error = nameIsFine(command.text);
        }
        if (!error &&
            (info->takes == VerbInfo::Takes::Seconds || info->takes == VerbInfo::Takes::Drag ||
             info->takes == VerbInfo::Takes::TwoNamesSeconds ||
             info->takes == VerbInfo::Takes::NameOffsetSeconds ||
             info->takes == VerbInfo::Takes::NameSeconds) &&
            (command.seconds < 0.0 || command.seconds > MAX_SECONDS)) {
            error = fail(std::string(word) + ": seconds must be 0 or more");
        }
        if (error) {
            return *error;
        }
        commands.push_back(std::move(command));
    }
    // Names the innermost open block by the line where it began, since the end of the file would
    // say little.
    if (!repeats.empty()) {
        return ScriptError{source + ":" + std::to_string(repeats.back().line) +
                           ": repeat without an end"};
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(std::string_view text, std::string_view sourceName,
                         const ScriptFileReader& readFile) {
    // For "-" the messages say "standard input", and the empty path makes includes start from the
    // current folder.
    const bool standardInput = sourceName == "-";
    std::vector<ScriptCommand> commands;
    if (auto error =
            parseInto(text, standardInput ? "standard input" : std::string(sourceName),
                      standardInput ? "" : std::string(sourceName), 0, readFile, commands)) {
        return *error;
    }
    return commands;
}

std::variant<std::string, ScriptError> readScriptSource(const std::string& path) {
    if (path == "-") {
        // Reads to the end of the input before any parsing starts. Empty input gives an empty
        // script, not an error.
        std::ostringstream text;
        text << std::cin.rdbuf();
        if (std::cin.bad()) {
            return ScriptError{"cannot read the script from standard input"};
        }
        return text.str();
    }
    return readScriptFile(path);
}

std::variant<std::string, ScriptError> readScriptFile(const std::string& path) {
    // Binary mode keeps the bytes as they are; carriage returns are dealt with when lines are
    // trimmed.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return ScriptError{"cannot open the script \"" + path + "\""};
    }
    // A folder opens like a file; reading it throws rather than setting the stream's state.
    try {
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file.bad()) {
            return text;
        }
    } catch (const std::ios_base::failure&) {
    }
    // Reached both when the stream went bad and when reading threw, so the two give the same
    // message.
    return ScriptError{"cannot read the script \"" + path + "\""};
}

}  // namespace velunor::host
