// Text forms of points, sizes, rectangles and braced lists.
#include "Common/VexoUtils.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Common/GTools.h"
#include "engine/base/Clock.h"

namespace vexo {

namespace {

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

// sscanf over the text with up to four float slots; slots the text does not reach stay 0.
void scanFloats(const char* text, const char* format, float* a, float* b, float* c = nullptr,
                float* d = nullptr) {
    if (text == nullptr) {
        return;
    }
    float scratch = 0.0f;
    std::sscanf(text, format, a, b, c ? c : &scratch, d ? d : &scratch);
}

// A float duration truncated to whole seconds, kept inside the int range.
int toWholeSeconds(float seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    if (seconds >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (seconds <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(seconds);
}

std::string twoDigits(int value) {
    if (value < 0) {
        return "00";
    }
    return formatText("%02d", value);
}

}  // namespace

std::string VexoUtils::pointToString(const engine::Vec2& point) {
    return formatText("{%f,%f}", static_cast<double>(point.x), static_cast<double>(point.y));
}

engine::Vec2 VexoUtils::toPoint(const std::string& text) {
    return toPoint(text.c_str());
}

engine::Vec2 VexoUtils::toPoint(const char* text) {
    engine::Vec2 point;
    scanFloats(text, "{%g,%g}", &point.x, &point.y);
    return point;
}

engine::Size VexoUtils::toSize(const std::string& text) {
    return toSize(text.c_str());
}

engine::Size VexoUtils::toSize(const char* text) {
    engine::Size size;
    scanFloats(text, "{%g,%g}", &size.width, &size.height);
    return size;
}

engine::Size VexoUtils::toCCSize(const std::string& text) {
    return toSize(text.c_str());
}

engine::Size VexoUtils::toCCSize(const char* text) {
    return toSize(text);
}

engine::Rect VexoUtils::toRect(const std::string& text) {
    return toRect(text.c_str());
}

engine::Rect VexoUtils::toRect(const char* text) {
    engine::Rect rect;
    scanFloats(text, "{%g,%g,%g,%g}", &rect.origin.x, &rect.origin.y, &rect.size.width,
               &rect.size.height);
    return rect;
}

int VexoUtils::toInt(const std::string& text) {
    // strtol saturates at the ends of long, which hold the whole int range.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::vector<std::string> VexoUtils::SplitString(const std::string& text,
                                                const std::string& separator) {
    if (text.empty() || text.front() != '{') {
        return {};
    }
    const size_t close = text.find('}', 1);
    const std::string inner =
        text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    if (inner.empty()) {
        return {};
    }
    return GTools::split(inner, separator);
}

std::vector<int> VexoUtils::SplitStringToInt(const std::string& text,
                                             const std::string& separator) {
    std::vector<int> values;
    for (const std::string& piece : SplitString(text, separator)) {
        values.push_back(toInt(piece));
    }
    return values;
}

std::vector<float> VexoUtils::SplitStringToFloat(const std::string& text,
                                                 const std::string& separator) {
    std::vector<float> values;
    for (const std::string& piece : SplitString(text, separator)) {
        values.push_back(static_cast<float>(std::strtod(piece.c_str(), nullptr)));
    }
    return values;
}

std::string VexoUtils::getcurrTime() {
    const std::tm now = engine::clock().localTime();
    return formatText("%d%02d%02d%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                      now.tm_hour, now.tm_min, now.tm_sec);
}

std::string VexoUtils::toStringForHourTime(float seconds) {
    return twoDigits(toWholeSeconds(seconds) / 3600);
}

std::string VexoUtils::toStringForMinuteTime(float seconds) {
    return twoDigits(toWholeSeconds(seconds) % 3600 / 60);
}

std::string VexoUtils::toStringForSecondTime(float seconds) {
    return twoDigits(toWholeSeconds(seconds) % 3600 % 60);
}

}  // namespace vexo
