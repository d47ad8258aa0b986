// Text forms of points, sizes, rectangles and braced lists used by the tables and widget state,
// and a few clock texts.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace vexo {

class VexoUtils {
  public:
    // "{%f,%f}": six decimals, read back by toPoint.
    static std::string pointToString(const engine::Vec2& point);

    // Read as by the C format "{%g,%g}" (or "{%g,%g,%g,%g}"): components the text does not
    // reach stay 0, and a null text gives zero.
    static engine::Vec2 toPoint(const std::string& text);
    static engine::Vec2 toPoint(const char* text);
    static engine::Size toSize(const std::string& text);
    static engine::Size toSize(const char* text);
    static engine::Size toCCSize(const std::string& text);
    static engine::Size toCCSize(const char* text);
    static engine::Rect toRect(const std::string& text);
    static engine::Rect toRect(const char* text);

    // Like the C atoi (leading blanks, a sign, digits up to the first other character, no digits
    // give 0), but a value out of the int range clamps instead of being undefined.
    static int toInt(const std::string& text);

    // The pieces of a braced list "{a,b,...}": the text between a leading "{" and the first
    // "}" (or the end), split at every separator. No leading "{" or nothing inside gives no
    // pieces; an inner text ending with the separator ends with an empty piece.
    static std::vector<std::string> SplitString(const std::string& text,
                                                const std::string& separator);
    // The same pieces converted by toInt.
    static std::vector<int> SplitStringToInt(const std::string& text, const std::string& separator);
    // The same pieces converted like the C atof, as single-precision floats.
    static std::vector<float> SplitStringToFloat(const std::string& text,
                                                 const std::string& separator);

    // Local date and time as "%d%02d%02d%02d%02d%02d": year, month, day, hour, minute, second.
    static std::string getcurrTime();
    // Hours, minutes within the hour, or seconds within the minute of a duration in seconds,
    // two digits at least; a negative value gives "00".
    static std::string toStringForHourTime(float seconds);
    static std::string toStringForMinuteTime(float seconds);
    static std::string toStringForSecondTime(float seconds);
};

}  // namespace vexo
