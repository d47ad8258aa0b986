// The engine log: printf-style lines with a level and a tag, to standard error unless a sink is
// set.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string tag;
    std::string message;
};

// The line as standard error shows it, without the newline: "[info] host: window open".
std::string formatLogLine(const LogRecord& record);

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(const LogRecord& record) = 0;
};

// The sink is not owned; nullptr restores standard error.
void setLogSink(LogSink* sink);
LogSink* getLogSink();

void logMessage(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logInfo(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logWarning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Keeps every line while it is installed, for tests that assert on what was logged.
// Installing it replaces the current sink; destroying it puts the previous one back.
class ScopedLogCapture : public LogSink {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture() override;
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    void write(const LogRecord& record) override;

    const std::vector<LogRecord>& records() const { return records_; }
    // Number of lines whose message contains `text` (and whose level is at least `minimum`).
    size_t count(const std::string& text, LogLevel minimum = LogLevel::Debug) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    // Number of warning and error lines.
    size_t problemCount() const;
    void clear() { records_.clear(); }

  private:
    LogSink* previous_;
    std::vector<LogRecord> records_;
};

}  // namespace engine
