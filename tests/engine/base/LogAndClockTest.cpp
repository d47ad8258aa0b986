// The log sink seam and the replaceable clock.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(Log, CaptureKeepsFormattedLinesAndRestoresThePreviousSink) {
    LogSink* before = getLogSink();
    {
        ScopedLogCapture capture;
        logWarning("ui", "\"%s\": node %d", "ui/UI_Hall.csb", 3);
        logDebug("scene", "quiet");
        ASSERT_EQ(capture.records().size(), 2u);
        EXPECT_EQ(capture.records()[0].tag, "ui");
        EXPECT_EQ(capture.records()[0].message, "\"ui/UI_Hall.csb\": node 3");
        // Both lines are kept, but only the warning counts as a problem; the debug line does not.
        EXPECT_EQ(capture.problemCount(), 1u);
        // The level narrows the count: "node" appears in a warning, so no error matches.
        EXPECT_EQ(capture.count("node", LogLevel::Error), 0u);
        EXPECT_EQ(formatLogLine(capture.records()[0]), "[warning] ui: \"ui/UI_Hall.csb\": node 3");
    }
    EXPECT_EQ(getLogSink(), before);
}

TEST(Clock, ReplacedClockAnswersUntilRestored) {
    ManualClock manual(86399.5);
    setClock(&manual);
    EXPECT_EQ(clock().nowMilliseconds(), 86399500);
    manual.advance(0.5);
    EXPECT_DOUBLE_EQ(clock().nowSeconds(), 86400.0);
    // A null clock brings the real one back. This has to happen before the manual clock, known by
    // its address, goes out of scope.
    setClock(nullptr);
    // Seconds since the Unix epoch, so any present-day time is above this.
    EXPECT_GT(clock().nowSeconds(), 1.6e9);
}

}  // namespace
}  // namespace engine
