// Float-to-integer conversion that is defined for every input.
#pragma once

#include <concepts>
#include <limits>

namespace engine {

// Content files and the arithmetic on their numbers can give values beyond an integer's range, or
// NaN; a plain static_cast of those is undefined behaviour. This truncates like static_cast
// inside the range, holds values beyond it at the nearest end, and turns NaN into `nanValue`.
// Round or floor first where that is wanted.
template <std::integral Int>
constexpr Int clampedCast(double value, Int nanValue = 0) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) {
        return nanValue;
    }
    // Both ends are powers of two (or zero), so they are exact in a double.
    constexpr double low = static_cast<double>(Limits::min());
    constexpr double aboveHigh = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    if (value <= low) {
        return Limits::min();
    }
    if (value >= aboveHigh) {
        return Limits::max();
    }
    return static_cast<Int>(value);
}

}  // namespace engine
