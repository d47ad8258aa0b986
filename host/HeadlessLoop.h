// The headless run: no window, no sound device; frames of exactly 1/60 s as fast as they go.
#pragma once

#include "host/HostSession.h"

namespace velunor::host {

class HeadlessLoop {
  public:
    explicit HeadlessLoop(HostSession& session) : session_(session) {}

    // Steps frames until the run ends.
    RunEnd run();

  private:
    HostSession& session_;
};

}  // namespace velunor::host
