// Keeps the engine's log lines for the script's expect-log while they still go where they went
// before (the previous sink, else standard error).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace velunor::host {

class LogRecorder : public engine::LogSink {
  public:
    // Installs itself as the log sink; destroying it puts the previous sink back.
    LogRecorder();
    ~LogRecorder() override;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void write(const engine::LogRecord& record) override;

    // The lines since the last call (or since it was installed), as standard error shows them
    // ("[info] host: ..."); the recorder starts afresh. Only the latest MAX_LINES are kept, so a
    // long run that never asks holds a bounded amount.
    std::vector<std::string> takeLines();

    static constexpr size_t MAX_LINES = 10000;

  private:
    engine::LogSink* previous_;
    std::deque<std::string> lines_;
};

}  // namespace velunor::host
