// Formatting and routing of log lines.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

// Turns printf-style calls into a LogRecord and gives it to the installed sink, or prints it to
// standard error when there is none. The public logging functions all end in emit(), which reads
// the shared sink slot for each line. ScopedLogCapture is itself a sink that fills this slot and
// later restores what it found, so nested captures must be destroyed in reverse order of creation.
LogSink*& sinkSlot() {
    static LogSink* sink = nullptr;
    return sink;
}

std::string formatArguments(const char* format, va_list arguments) {
    va_list copy;
    // Reading a va_list uses it up, so the measuring pass works on a copy and leaves the original
    // for the writing pass.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Zero means an empty message and a negative value a formatting error; both give an empty
    // string.
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminator, which lands on the string's own: "abc" has size 3 and
    // passes 4.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void emit(LogLevel level, const char* tag, const char* format, va_list arguments) {
    // A std::string cannot be built from a null pointer, so a null tag becomes an empty one.
    LogRecord record{level, tag ? tag : "", formatArguments(format, arguments)};
    if (LogSink* sink = sinkSlot()) {
        sink->write(record);
        return;
    }
    std::fprintf(stderr, "%s\n", formatLogLine(record).c_str());
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::string formatLogLine(const LogRecord& record) {
    return std::string("[") + logLevelName(record.level) + "] " + record.tag + ": " +
           record.message;
}

void setLogSink(LogSink* sink) {
    sinkSlot() = sink;
}
LogSink* getLogSink() {
    return sinkSlot();
}

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    emit(level, tag, format, arguments);
    va_end(arguments);
}

// A variadic function cannot pass its "..." on directly, so each wrapper opens its own va_list for
// emit().
#define VELUNOR_LOG_AT(functionName, level)                       \
    void functionName(const char* tag, const char* format, ...) { \
        va_list arguments;                                        \
        va_start(arguments, format);                              \
        emit(level, tag, format, arguments);                      \
        va_end(arguments);                                        \
    }
VELUNOR_LOG_AT(logDebug, LogLevel::Debug)
VELUNOR_LOG_AT(logInfo, LogLevel::Info)
VELUNOR_LOG_AT(logWarning, LogLevel::Warning)
VELUNOR_LOG_AT(logError, LogLevel::Error)
#undef VELUNOR_LOG_AT

ScopedLogCapture::ScopedLogCapture() : previous_(getLogSink()) {
    // previous_ was read before this call; in the other order the capture would save itself as the
    // sink to restore.
    setLogSink(this);
}

ScopedLogCapture::~ScopedLogCapture() {
    setLogSink(previous_);
}

void ScopedLogCapture::write(const LogRecord& record) {
    records_.push_back(record);
}

size_t ScopedLogCapture::count(const std::string& text, LogLevel minimum) const {
    size_t matches = 0;
    for (const LogRecord& record : records_) {
        // The comparison relies on LogLevel listing its values from least to most severe.
        if (record.level >= minimum && record.message.find(text) != std::string::npos) {
            ++matches;
        }
    }
    return matches;
}

size_t ScopedLogCapture::problemCount() const {
    size_t problems = 0;
    for (const LogRecord& record : records_) {
        if (record.level >= LogLevel::Warning) {
            ++problems;
        }
    }
    return problems;
}

}  // namespace engine
