// The system clock and the replaceable clock slot.
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {

// Derives milliseconds and calendar time from the virtual nowSeconds(), so a replacement clock
// shifts them all together. clock() reads the slot on each call.
Clock*& clockSlot() {
    static Clock* replacement = nullptr;
    return replacement;
}

}  // namespace

int64_t Clock::nowMilliseconds() const {
    // Floor, unlike truncation, also rounds times before the epoch downwards: -0.0005 s gives -1
    // ms, not 0.
    return static_cast<int64_t>(std::floor(nowSeconds() * 1000.0));
}

std::tm Clock::localTime() const {
    const std::time_t seconds = static_cast<std::time_t>(std::floor(nowSeconds()));
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

double SystemClock::nowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Clock& clock() {
    static SystemClock systemClock;
    Clock* replacement = clockSlot();
    return replacement ? *replacement : systemClock;
}

void setClock(Clock* replacement) {
    clockSlot() = replacement;
}

}  // namespace engine
