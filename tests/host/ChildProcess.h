// Runs a program for an end-to-end test: arguments, environment changes and standard input in,
// standard output, standard error and the exit status out.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velunor::test {

struct ChildOptions {
    std::vector<std::string> arguments{};  // without the program
    // Set (a value) or removed (nullopt) on top of this process's environment.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment{};
    std::string input{};  // standard input; closed after it
};

struct ChildResult {
    // The exit status, or 128 + the signal that ended it.
    int status = -1;
    std::string out;
    std::string err;
};

class ChildProcess {
  public:
    ChildProcess(const std::string& program, const ChildOptions& options);
    ~ChildProcess();  // kills the child if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isStarted() const { return pid_ > 0; }
    enum class Stream { Out, Err };
    // Reads output until the stream holds `text`; false on timeout or when the child ends
    // first.
    bool waitFor(Stream stream, const std::string& text, std::chrono::milliseconds timeout);
    void sendSignal(int signal);
    // Waits for the end (killing the child after `timeout`) and collects everything.
    ChildResult finish(std::chrono::milliseconds timeout = std::chrono::seconds(120));

    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

  private:
    // Reads what is there within `wait`; false when both pipes are closed.
    bool pump(std::chrono::milliseconds wait);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
};

// Runs `program` to its end.
ChildResult runChild(const std::string& program, const ChildOptions& options);

}  // namespace velunor::test
