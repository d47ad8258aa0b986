// Starting Xvfb on whichever display is free.
#include "tests/host/VirtualDisplay.h"

#include <signal.h>
#include <unistd.h>

namespace velunor::test {

VirtualDisplay::VirtualDisplay() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string candidate = std::string(folder) + "/Xvfb";
        if (program_.empty() && access(candidate.c_str(), X_OK) == 0) {
            program_ = candidate;
        }
    }
    if (program_.empty()) {
        return;
    }
    // -displayfd 1: the server picks a free display and writes its number when it is ready.
    server_ = std::make_unique<ChildProcess>(
        program_, ChildOptions{.arguments = {"-displayfd", "1", "-screen", "0", "1280x800x24",
                                             "-nolisten", "tcp"}});
    if (server_->waitFor(ChildProcess::Stream::Out, "\n", std::chrono::seconds(20))) {
        display_ = ":" + server_->out().substr(0, server_->out().find('\n'));
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (server_) {
        server_->sendSignal(SIGTERM);
        server_->finish(std::chrono::seconds(10));
    }
}

}  // namespace velunor::test
