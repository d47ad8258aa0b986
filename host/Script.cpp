// Reading a script: one command a line, checked whole before anything runs.
#include "host/Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "host/FrameCapture.h"

namespace velunor::host {
namespace {

constexpr double MAX_SECONDS = 1.0e8;

struct VerbInfo {
    std::string_view word;
    ScriptVerb verb;
    // What follows the word: numbers (their count) or the rest of the line as text.
    enum class Takes { Nothing, Seconds, Point, Drag, Name, FileName, AnyText } takes;
};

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
    {"shot", ScriptVerb::Shot, VerbInfo::Takes::FileName},
    {"print-scene", ScriptVerb::PrintScene, VerbInfo::Takes::Nothing},
    {"echo", ScriptVerb::Echo, VerbInfo::Takes::AnyText},
    {"quit", ScriptVerb::Quit, VerbInfo::Takes::Nothing},
};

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

bool parseNumber(std::string_view word, double& out) {
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

}  // namespace

ParsedScript parseScript(std::string_view text, std::string_view sourceName) {
    const std::string source = sourceName == "-" ? "standard input" : std::string(sourceName);
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    size_t position = 0;
    while (position <= text.size()) {
        size_t end = text.find('\n', position);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trim(line);
        if (line.empty()) {
            continue;
        }
        const auto fail = [&](const std::string& what) {
            return ScriptError{source + ":" + std::to_string(lineNumber) + ": " + what};
        };

        size_t wordEnd = 0;
        while (wordEnd < line.size() && !isBlank(line[wordEnd])) {
            ++wordEnd;
        }
        const std::string_view word = line.substr(0, wordEnd);
        const std::string_view rest = trim(line.substr(wordEnd));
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
        const std::vector<std::string_view> words = splitWords(rest);
        const auto numbers = [&](size_t count, const char* shape) -> std::optional<ScriptError> {
            if (words.size() != count) {
                return fail(std::string(word) + " takes " + shape);
            }
            for (size_t i = 0; i < count; ++i) {
                double value = 0.0;
                if (!parseNumber(words[i], value)) {
                    return fail(std::string(word) + ": \"" + std::string(words[i]) +
                                "\" is not a number");
                }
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
                command.seconds = value;  // the last number, for wait and drag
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
                command.point = {};
                break;
            case VerbInfo::Takes::Point:
                error = numbers(2, "two numbers: X Y");
                break;
            case VerbInfo::Takes::Drag:
                error = numbers(5, "five numbers: X1 Y1 X2 Y2 SECONDS");
                break;
            case VerbInfo::Takes::Name:
                if (rest.empty()) {
                    error = fail(std::string(word) + " takes a widget name");
                }
                command.text = rest;
                break;
            case VerbInfo::Takes::FileName:
                if (!FrameCapture::isPngFileName(rest)) {
                    error = fail(std::string(word) + " takes a file name ending in .png");
                }
                command.text = rest;
                break;
            case VerbInfo::Takes::AnyText:
                command.text = rest;
                break;
        }
        if (!error &&
            (info->takes == VerbInfo::Takes::Seconds || info->takes == VerbInfo::Takes::Drag) &&
            (command.seconds < 0.0 || command.seconds > MAX_SECONDS)) {
            error = fail(std::string(word) + ": seconds must be 0 or more");
        }
        if (error) {
            return *error;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

std::variant<std::string, ScriptError> readScriptSource(const std::string& path) {
    if (path == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        if (std::cin.bad()) {
            return ScriptError{"cannot read the script from standard input"};
        }
        return text.str();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return ScriptError{"cannot open the script \"" + path + "\""};
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return ScriptError{"cannot read the script \"" + path + "\""};
    }
    return text;
}

}  // namespace velunor::host
