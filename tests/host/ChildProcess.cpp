// posix_spawn with three pipes, read with poll so neither output can block the child.
#include "tests/host/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

// Starts a program with its standard streams on three pipes and gathers what it writes. The
// constructor spawns it, sends the input and closes that pipe; waitFor and finish then call pump
// in a loop until a deadline to move output into out_ and err_. A positive pid_ is a child still
// to be reaped, by finish or else by the destructor, and a descriptor of -1 is a closed stream.
extern char** environ;

namespace velunor::test {

ChildProcess::ChildProcess(const std::string& program, const ChildOptions& options) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const size_t equals = text.find('=');
        // Splits at the first "=", so A=b=c gives the name A and the value b=c.
        if (equals != std::string::npos) {
            environment[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : options.environment) {
        // An option without a value removes the variable from the child's environment.
        if (value) {
            environment[name] = *value;
        } else {
            environment.erase(name);
        }
    }
    std::vector<std::string> environmentText;
    for (const auto& [name, value] : environment) {
        environmentText.push_back(name + "=" + value);
    }
    // The pointers lead into the strings above, so those vectors must be complete first and
    // outlive the spawn.
    std::vector<char*> envp;
    for (std::string& text : environmentText) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argumentText{program};
    argumentText.insert(argumentText.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    // Close-on-exec keeps the child from holding spare pipe ends, such as the write end of its own
    // input, which would hide the end of that input. The copies made by dup2 do not carry the
    // flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    const int spawned =
        posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held these write ends open, its reads would never see the end of the
    // output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return;
    }
    // Small inputs fit the pipe; a child that exits early must not kill us with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    while (written < options.input.size()) {
        const ssize_t n =
            write(in[1], options.input.data() + written, options.input.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<size_t>(n);
    }
    // Tells the child that its input has ended.
    close(in[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {outFd_, errFd_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

// Answers true while a stream is open, even if nothing arrived in time.
bool ChildProcess::pump(std::chrono::milliseconds wait) {
    // poll skips entries with a negative descriptor, so a closed stream can stay in the array.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) {
        return false;
    }
    if (poll(fds, 2, static_cast<int>(wait.count())) <= 0) {
        return true;
    }
    std::string* sinks[2] = {&out_, &err_};
    int* fdsOwned[2] = {&outFd_, &errFd_};
    for (int i = 0; i < 2; ++i) {
        // A hang-up is read too, since output may still be waiting; the read that returns 0 closes
        // the stream.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            sinks[i]->append(buffer, static_cast<size_t>(n));
        } else {
            close(fds[i].fd);
            *fdsOwned[i] = -1;
        }
    }
    return outFd_ >= 0 || errFd_ >= 0;
}

bool ChildProcess::waitFor(Stream stream, const std::string& text,
                           std::chrono::milliseconds timeout) {
    // A reference, so the loop sees what pump appends.
    const std::string& watched = stream == Stream::Out ? out_ : err_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (watched.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline || !pump(std::chrono::milliseconds(20))) {
            // The last pump may have brought the text while both streams closed, so look once
            // more.
            return watched.find(text) != std::string::npos;
        }
    }
    return true;
}

void ChildProcess::sendSignal(int signal) {
    if (pid_ > 0) {
        kill(pid_, signal);
    }
}

ChildResult ChildProcess::finish(std::chrono::milliseconds timeout) {
    ChildResult result;
    // A failed spawn, or a second call, gives the default result.
    if (pid_ <= 0) {
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pump(std::chrono::milliseconds(50))) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            break;
        }
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Follows the shell's convention: death by SIGKILL, signal 9, reads as 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = out_;
    result.err = err_;
    return result;
}

ChildResult runChild(const std::string& program, const ChildOptions& options) {
    ChildProcess child(program, options);
    return child.finish();
}

}  // namespace velunor::test
