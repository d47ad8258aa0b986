// Keeping the log for expect-log while it still reaches the sink before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "host/LogRecorder.h"

namespace velunor::host {
namespace {

TEST(LogRecorder, KeepsLinesAsPrintedAndStillForwardsThem) {
    // Declared before the recorder, so this capture is the current sink when the recorder takes
    // over, and it is still alive when the recorder hands the place back at the end of the inner
    // block.
    engine::ScopedLogCapture before;
    {
        LogRecorder recorder;
        engine::logInfo("game", "day %d begins", 2);
        engine::logWarning("audio", "no sound");
        EXPECT_EQ(recorder.takeLines(), (std::vector<std::string>{"[info] game: day 2 begins",
                                                                  "[warning] audio: no sound"}));
        EXPECT_TRUE(recorder.takeLines().empty());
        // The takes above have emptied the recorder, so the next one holds this line alone, while
        // the outer capture has received all three.
        engine::logDebug("host", "later");
        EXPECT_EQ(recorder.takeLines(), (std::vector<std::string>{"[debug] host: later"}));
    }
    EXPECT_EQ(engine::getLogSink(), &before);
    ASSERT_EQ(before.records().size(), 3u);
    EXPECT_EQ(before.records()[1].message, "no sound");
}

TEST(LogRecorder, ALongRunKeepsOnlyTheLatestLines) {
    engine::ScopedLogCapture before;
    LogRecorder recorder;
    for (size_t i = 0; i <= LogRecorder::MAX_LINES; ++i) {
        engine::logDebug("host", "line %zu", i);
    }
    const std::vector<std::string> lines = recorder.takeLines();
    ASSERT_EQ(lines.size(), LogRecorder::MAX_LINES);
    EXPECT_EQ(lines.front(), "[debug] host: line 1");
    EXPECT_EQ(lines.back(), "[debug] host: line " + std::to_string(LogRecorder::MAX_LINES));
}

}  // namespace
}  // namespace velunor::host
