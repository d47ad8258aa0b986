// Recording the log for expect-log.
#include "host/LogRecorder.h"

#include <cstdio>
#include <iterator>

namespace velunor::host {

// Puts itself in place of the engine's log sink, passes each record on and keeps a formatted copy
// for takeLines. The destructor restores the saved sink without looking at the current one, so
// nested recorders must go in reverse order.
LogRecorder::LogRecorder() : previous_(engine::getLogSink()) {
    engine::setLogSink(this);
}

LogRecorder::~LogRecorder() {
    engine::setLogSink(previous_);
}

void LogRecorder::write(const engine::LogRecord& record) {
    std::string line = engine::formatLogLine(record);
    if (previous_) {
        previous_->write(record);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Dropping the oldest line first keeps the size at 10000 at most.
    if (lines_.size() == MAX_LINES) {
        lines_.pop_front();
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> LogRecorder::takeLines() {
    std::vector<std::string> taken(std::make_move_iterator(lines_.begin()),
                                   std::make_move_iterator(lines_.end()));
    lines_.clear();
    return taken;
}

}  // namespace velunor::host
