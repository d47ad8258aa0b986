// The replaceable assert handler.
#include "engine/base/Assert.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Sends failed checks to one process-wide handler, or logs and aborts when none is set.
AssertHandler& handlerSlot() {
    static AssertHandler handler;
    return handler;
}

}  // namespace

void setAssertHandler(AssertHandler handler) {
    handlerSlot() = std::move(handler);
}

void engineAssert(bool condition, std::string_view message, std::source_location location) {
    if (condition) {
        return;
    }
    AssertInfo info{message, location};
    // A handler that returns lets execution continue after the failed check, so callers still need
    // their own guard.
    if (handlerSlot()) {
        handlerSlot()(info);
        return;
    }
    // The message is a string_view and may lack a terminator, so its length is passed as the
    // precision.
    logError("assert", "%s:%u: %.*s", location.file_name(), static_cast<unsigned>(location.line()),
             static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace engine
