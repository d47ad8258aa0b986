// Float-to-integer conversion at and beyond the ends of the integer types, and of NaN.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/ClampedCast.h"

namespace engine {
namespace {

// Every ordered comparison with NaN is false, so clamping against the two ends cannot catch it and
// it needs a rule of its own.
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(ClampedCast, TruncatesInsideTheRangeAndHoldsTheEndsBeyondIt) {
    struct Case {
        double value;
        int asInt;
        uint8_t asByte;
        int64_t asWide;
    };
    // As a double this maximum rounds up to 2^63, one more than the type holds, which makes the
    // upper end of the wide type the delicate one.
    constexpr int64_t WIDE_MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t WIDE_MIN = std::numeric_limits<int64_t>::min();
    // One value goes to three types with different ends. 2147483648.0 is one too many for int,
    // which holds 2147483647, while the wide type keeps it; -3.9 truncates to -3 but holds at 0 in
    // a byte.
    const Case cases[] = {
        {3.9, 3, 3, 3},
        {-3.9, -3, 0, -3},
        {255.5, 255, 255, 255},
        {256.0, 256, 255, 256},
        {2147483647.5, 2147483647, 255, 2147483647},
        {2147483648.0, 2147483647, 255, 2147483648},
        {-2147483648.5, -2147483647 - 1, 0, -2147483648},
        {-2147483649.0, -2147483647 - 1, 0, -2147483649},
        {9.3e18, 2147483647, 255, WIDE_MAX},
        {-9.3e18, -2147483647 - 1, 0, WIDE_MIN},
        {1e300, 2147483647, 255, WIDE_MAX},
        {INF, 2147483647, 255, WIDE_MAX},
        {-INF, -2147483647 - 1, 0, WIDE_MIN},
        {NAN_VALUE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(clampedCast<int>(c.value), c.asInt);
        EXPECT_EQ(clampedCast<uint8_t>(c.value), c.asByte);
        EXPECT_EQ(clampedCast<int64_t>(c.value), c.asWide);
    }
    EXPECT_EQ(clampedCast<int>(NAN_VALUE, 42), 42) << "NaN gives the caller's value";
    // The fallback is for NaN alone; a number that is merely too large still goes to the end of
    // the range.
    EXPECT_EQ(clampedCast<int>(1e300, 42), 2147483647);
}

}  // namespace
}  // namespace engine
