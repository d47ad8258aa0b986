// Programmer errors (null child, wrong thread, bad index inside the engine) go through here.
// Bad content from outside never asserts: it logs one line and takes a safe default.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

struct AssertInfo {
    std::string_view message;
    std::source_location location;
};

using AssertHandler = std::function<void(const AssertInfo&)>;

// The default handler logs the failure and aborts; tests may install one that throws or records.
// Passing an empty handler restores the default.
void setAssertHandler(AssertHandler handler);

void engineAssert(bool condition, std::string_view message,
                  std::source_location location = std::source_location::current());

}  // namespace engine
