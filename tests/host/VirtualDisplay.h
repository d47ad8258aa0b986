// A virtual X server (Xvfb) on a free display, for the tests of the window.
#pragma once

#include <memory>
#include <string>

#include "tests/host/ChildProcess.h"

namespace velunor::test {

class VirtualDisplay {
  public:
    // Starts the server and waits until it takes connections.
    VirtualDisplay();
    // Stops the server.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Xvfb is not installed: skip the test.
    bool isMissing() const { return program_.empty(); }
    // ":N", or empty when the server did not start.
    const std::string& name() const { return display_; }
    std::string serverLog() const { return server_ ? server_->err() : std::string(); }

  private:
    std::string program_;
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace velunor::test
