// Text forms of points, sizes, rectangles and braced lists, and the clock texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/VexoUtils.h"
#include "engine/base/Clock.h"

namespace {

using vexo::VexoUtils;

// Reading needs an opening brace and goes from left to right, so "12,5" gives (0, 0). A component
// that can't be read ends the reading: "{1.5,x}" keeps 1.5, while "{,9}" loses the 9 as well. Text
// after the closing brace is ignored.
TEST(VexoUtils, PointTextsReadWithMissingComponentsAsZero) {
    struct Case {
        const char* text;
        float x;
        float y;
    };
    const Case cases[] = {
        {"{12.5,300}", 12.5f, 300.0f},
        {"{7}", 7.0f, 0.0f},
        {"", 0.0f, 0.0f},
        {"{ -3, 4e2}", -3.0f, 400.0f},
        {"12,5", 0.0f, 0.0f},
        {"{1.5,x}", 1.5f, 0.0f},
        {"{", 0.0f, 0.0f},
        {"{,9}", 0.0f, 0.0f},
        {"{0.25,0.75}junk", 0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        const engine::Vec2 point = VexoUtils::toPoint(std::string(c.text));
        EXPECT_FLOAT_EQ(point.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(point.y, c.y) << c.text;
    }
    // The cast picks the overload for C strings, where null gives the zero point.
    EXPECT_EQ(VexoUtils::toPoint(static_cast<const char*>(nullptr)), engine::Vec2::ZERO);
}

TEST(VexoUtils, PointTextRoundTripsWithSixDecimals) {
    const std::string text = VexoUtils::pointToString({12.5f, 300.0f});
    EXPECT_EQ(text, "{12.500000,300.000000}");
    // 12.5 and 300 are exact in a float and in six decimals, so plain equality holds.
    EXPECT_EQ(VexoUtils::toPoint(text), engine::Vec2(12.5f, 300.0f));
    // A huge value writes every digit instead of being cut to a buffer.
    EXPECT_EQ(VexoUtils::toPoint(VexoUtils::pointToString({3.0e38f, -1.0f})),
              engine::Vec2(3.0e38f, -1.0f));
}

TEST(VexoUtils, SizesAndRectsReadLikePoints) {
    EXPECT_EQ(VexoUtils::toCCSize("{120,240}"), engine::Size(120.0f, 240.0f));
    EXPECT_EQ(VexoUtils::toSize("{5}"), engine::Size(5.0f, 0.0f));
    EXPECT_EQ(VexoUtils::toCCSize(static_cast<const char*>(nullptr)), engine::Size::ZERO);
    EXPECT_EQ(VexoUtils::toRect("{1,2,3,4}"), engine::Rect(1.0f, 2.0f, 3.0f, 4.0f));
    // Missing numbers become zero from the right, which leaves a position with an empty size.
    EXPECT_EQ(VexoUtils::toRect("{1,2}"), engine::Rect(1.0f, 2.0f, 0.0f, 0.0f));
    EXPECT_EQ(VexoUtils::toRect(static_cast<const char*>(nullptr)), engine::Rect::ZERO);
}

// The text must start with the brace, so " {1,2}" gives nothing. The list ends at the first
// closing brace or at the end of the text. Empty pieces are kept, so "{4,,9}" has three and "{,}"
// has two, but "{}" has none.
TEST(VexoUtils, BracedListsSplitIntoPieces) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Long enough to show that a piece is not cut to a fixed length.
    const std::string longInner(300, '7');
    const Case cases[] = {
        {"{3,7,12}", {"3", "7", "12"}},
        {"{5}", {"5"}},
        {"{}", {}},
        {"{4,,9}", {"4", "", "9"}},
        {"{4,}", {"4", ""}},
        {"{,}", {"", ""}},
        {"{1,2", {"1", "2"}},
        {"{1,2}{3}", {"1", "2"}},
        {"", {}},
        {"{", {}},
        {"}", {}},
        {"1,2", {}},
        {" {1,2}", {}},
        {"{" + longInner + ",1}", {longInner, "1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VexoUtils::SplitString(c.text, ","), c.pieces) << c.text;
    }
}

// Leading spaces are skipped and reading stops at the first character that does not fit: "12abc"
// gives 12, while "x" and an empty piece give 0.
TEST(VexoUtils, BracedListsConvertLikeAtoiAndAtof) {
    EXPECT_EQ(VexoUtils::SplitStringToInt("{1, 2,x}", ","), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(VexoUtils::SplitStringToInt("{-4,+5,12abc,,}", ","),
              (std::vector<int>{-4, 5, 12, 0, 0}));
    // Numbers beyond the int range stop at its ends. The lowest int is written as a subtraction
    // because 2147483648 itself does not fit an int.
    EXPECT_EQ(VexoUtils::SplitStringToInt("{99999999999,-99999999999}", ","),
              (std::vector<int>{2147483647, -2147483647 - 1}));
    EXPECT_TRUE(VexoUtils::SplitStringToInt("{}", ",").empty());
    EXPECT_EQ(VexoUtils::SplitStringToFloat("{0.5, 2e1,x}", ","),
              (std::vector<float>{0.5f, 20.0f, 0.0f}));
}

// Minutes and seconds are what remains within the hour and the minute: 3725 seconds are 1 hour, 2
// minutes and 5 seconds, giving "02" and "05". Hours do not wrap, and two digits are only the
// least width.
TEST(VexoUtils, DurationTextsHaveTwoDigits) {
    EXPECT_EQ(VexoUtils::toStringForMinuteTime(125.9f), "02");
    EXPECT_EQ(VexoUtils::toStringForHourTime(36000.0f), "10");
    EXPECT_EQ(VexoUtils::toStringForHourTime(7200.0f), "02");
    EXPECT_EQ(VexoUtils::toStringForSecondTime(-3.0f), "00");
    EXPECT_EQ(VexoUtils::toStringForSecondTime(3725.0f), "05");
    EXPECT_EQ(VexoUtils::toStringForMinuteTime(3725.0f), "02");
    // The seconds are capped at the largest int: 2147483647 / 3600 = 596523.
    EXPECT_EQ(VexoUtils::toStringForHourTime(1.0e20f), "596523");
}

TEST(VexoUtils, CurrentTimeWritesDateAndTimeDigits) {
    std::tm calendar{};
    calendar.tm_year = 2026 - 1900;
    // Months count from 0, so 11 is written as "12".
    calendar.tm_mon = 11;
    calendar.tm_mday = 21;
    calendar.tm_hour = 9;
    calendar.tm_min = 5;
    calendar.tm_sec = 2;
    // Leaves it to mktime to find out whether summer time applies, so the local hour stays 9.
    calendar.tm_isdst = -1;
    engine::ManualClock manual(static_cast<double>(std::mktime(&calendar)));
    engine::setClock(&manual);
    EXPECT_EQ(VexoUtils::getcurrTime(), "20261221090502");
    // The manual clock is a local variable and must be taken out of use before it goes away.
    engine::setClock(nullptr);
}

}  // namespace
