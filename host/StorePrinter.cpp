// Printing the key-value store for --print-store.
#include "host/StorePrinter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velunor::host {

// Turns key-value store entries into text, one key=value line each, escaping backslashes and
// control characters so that an entry stays on one line. formatStore joins escaped keys with the
// output of formatStoreValue, which sends strings back through escapeStoreText. The script's
// expect-store compares against the same two functions, so a change here also changes what scripts
// must write.
std::string escapeStoreText(std::string_view text, bool isKey) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up, as in UTF-8, do not count as below 0x20 where char is
        // signed; they pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (byte < 0x20 || byte == 0x7f || (isKey && c == '=')) {
            // Four characters and the terminator: = in a key becomes \x3d, so the first = on a
            // line is the separator.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

std::string formatStoreValue(const engine::KeyValueStore::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const int32_t* integer = std::get_if<int32_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const double* number = std::get_if<double>(&value)) {
        if (std::isnan(*number)) {
            return "NaN";
        }
        if (std::isinf(*number)) {
            return *number > 0 ? "Infinity" : "-Infinity";
        }
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, *number);
        std::string out(text, result.ptr);
        // to_chars writes 3.0 as 3; the suffix keeps it apart from the integer 3.
        if (out.find_first_of(".eE") == std::string::npos) {
            out += ".0";
        }
        return out;
    }
    return escapeStoreText(std::get<std::string>(value), false);
}

std::string formatStore(engine::KeyValueStore& store) {
    std::string out;
    for (const auto& [key, value] : store.entries()) {
        out += escapeStoreText(key, true);
        out += '=';
        out += formatStoreValue(value);
        out += '\n';
    }
    return out;
}

}  // namespace velunor::host
