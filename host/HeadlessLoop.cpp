// Stepping a headless run.
#include "host/HeadlessLoop.h"

namespace velunor::host {

RunEnd HeadlessLoop::run() {
    for (;;) {
        if (const std::optional<RunEnd> end = session_.runFrame()) {
            return *end;
        }
    }
}

}  // namespace velunor::host
