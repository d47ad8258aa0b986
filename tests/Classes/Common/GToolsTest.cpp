// The toolbox: text splitting, clock texts, seeded random picks and the pop-up ad pacing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

// Checks the GTools helpers that need no game content, comparing their results with fixed tables
// of cases. localSeconds turns an hour and a minute of local time into seconds since the epoch,
// which the tests feed to a manual clock in place of the engine's own. The clock tests call
// useClock first and then move the time by hand, while the random test seeds the C library's
// generator, which is shared by the whole process.
double localSeconds(int hour, int minute) {
    std::tm calendar{};
    calendar.tm_year = 2026 - 1900;
    calendar.tm_mon = 5;
    calendar.tm_mday = 1;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    // A negative value lets mktime work out whether summer time applies; a fixed 0 could shift the
    // hour in zones that observe it.
    calendar.tm_isdst = -1;
    return static_cast<double>(std::mktime(&calendar));
}

class GToolsClock : public ::testing::Test {
  protected:
    // The engine holds a pointer to clock_, a member of this fixture, so it must be detached
    // before the fixture is destroyed.
    void TearDown() override { engine::setClock(nullptr); }
    engine::ManualClock clock_{1.0e9};
    void useClock() { engine::setClock(&clock_); }
};

TEST(GTools, SplitKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // A text with n separators gives n + 1 pieces: "a,b," has two and gives three, and the empty
    // text has none and gives one empty piece.
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"abc", {"abc"}},
        {",", {"", ""}},
        {"key_1,key_2", {"key_1", "key_2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GTools::split(c.text, ","), c.pieces) << c.text;
    }
    // Separators of several characters never match across the end of the text.
    struct LongCase {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    // Matching runs from left to right without overlap: ",,," by ",," uses the first two commas
    // and leaves "," as the last piece. The lone comma in "4," is only half a separator and stays
    // in the text.
    const LongCase longCases[] = {
        {"a::b", "::", {"a", "b"}},       {"4,", ",,", {"4,"}},
        {"a,,", ",,", {"a", ""}},         {",,,", ",,", {"", ","}},
        {"a,,b,,", ",,", {"a", "b", ""}}, {"x", "xyz", {"x"}},
    };
    for (const LongCase& c : longCases) {
        EXPECT_EQ(GTools::split(c.text, c.separator), c.pieces) << c.text << " by " << c.separator;
    }
    EXPECT_EQ(GTools::getStrInPatternString("a,b,c", ",", 1), "b");
    // An index past the last piece or below zero gives an empty string.
    EXPECT_EQ(GTools::getStrInPatternString("a,b,c", ",", 3), "");
    EXPECT_EQ(GTools::getStrInPatternString("a,b,c", ",", -1), "");
}

TEST_F(GToolsClock, ClockTextsFollowTheLocalTime) {
    useClock();
    clock_.set(localSeconds(9, 5));
    EXPECT_EQ(GTools::currentTime(), "09/05");
    clock_.set(localSeconds(21, 30));
    EXPECT_EQ(GTools::currentTime(), "21/30");
    EXPECT_EQ(GTools::currentMachineTime(), static_cast<int64_t>(localSeconds(21, 30)));
    EXPECT_EQ(GTools::intToTime(125), "2:05");
    // 3725 s is 1 h 2 min 5 s; the whole hour is dropped, so the text is the same as for 125 s.
    // Seconds are padded to two digits, minutes are not.
    EXPECT_EQ(GTools::intToTime(3725), "2:05");
    EXPECT_EQ(GTools::intToTime(59), "0:59");
}

TEST(GTools, RandomPicksAreDistinctAndReproducibleUnderASeed) {
    // The number of picks must be above zero and below the size of the list. Asking for all 5 of 5
    // already gives an empty result.
    EXPECT_TRUE(GTools::randomIndexFromList(5, 5).empty());
    EXPECT_TRUE(GTools::randomIndexFromList(5, 0).empty());
    EXPECT_TRUE(GTools::randomIndexFromList(5, -1).empty());
    EXPECT_TRUE(GTools::randomIndexFromList(0, 1).empty());
    for (unsigned seed : {1u, 7u, 12345u}) {
        std::srand(seed);
        const std::vector<int> picks = GTools::randomIndexFromList(5, 4);
        ASSERT_EQ(picks.size(), 4u);
        const std::set<int> distinct(picks.begin(), picks.end());
        EXPECT_EQ(distinct.size(), 4u);
        // The set is sorted, so its last and first elements bound all the picks to 0 to 4.
        EXPECT_LT(*distinct.rbegin(), 5);
        EXPECT_GE(*distinct.begin(), 0);
        // The same seed replays the same random sequence, so the picks must match in order as well
        // as in content.
        std::srand(seed);
        EXPECT_EQ(GTools::randomIndexFromList(5, 4), picks);
    }
    std::srand(3);
    const std::vector<int> list = {10, 20, 30};
    const std::vector<int> positions = GTools::randomIndexFromList(list, 2);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NE(positions[0], positions[1]);
    // The overload that takes a list keeps the same limit: 3 out of 3 gives nothing.
    EXPECT_TRUE(GTools::randomIndexFromList(list, 3).empty());
    EXPECT_EQ(GTools::findValueInList(list, 20), 1);
    EXPECT_EQ(GTools::findValueInList(list, 40), -1);
}

TEST_F(GToolsClock, PopAdsArePacedOverSixtySeconds) {
    useClock();
    engine::ScopedLogCapture capture;
    // Marks an ad as just shown, which starts both the waiting time and the count of refusals
    // afresh.
    GTools::endRandomPopAd();
    // Right after a shown ad: two refusals, then the third request passes.
    EXPECT_FALSE(GTools::canShowRandomPopAd());
    clock_.advance(30.0);
    EXPECT_FALSE(GTools::canShowRandomPopAd());
    // Only 30 s have passed, so this request is granted for being the third and not for the time.
    EXPECT_TRUE(GTools::canShowRandomPopAd());
    EXPECT_TRUE(capture.contains("time=30 , _popAdTimes=1"));

    // Exactly 60 s later is still too soon; 61 s passes on the first request.
    GTools::endRandomPopAd();
    clock_.advance(60.0);
    EXPECT_FALSE(GTools::canShowRandomPopAd());
    // Clears the refusal counted just above, so the pass after 61 s can only come from the time.
    GTools::endRandomPopAd();
    clock_.advance(61.0);
    EXPECT_TRUE(GTools::canShowRandomPopAd());
    EXPECT_EQ(capture.problemCount(), 0u);
}

}  // namespace
