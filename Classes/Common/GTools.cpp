// The toolbox's clock texts, text splitting, random picks and pop-up ad pacing.
#include "Common/GTools.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

// Whole seconds of the clock, truncated to 32 bits as the ad pacing has always counted them.
int64_t nowSeconds32() {
    // The floor comes before the cast, so a fraction is dropped downwards: 100.9 becomes 100. Both
    // times in the pacing subtraction come from this function and so are cut the same way.
    const auto seconds = static_cast<int64_t>(std::floor(engine::clock().nowSeconds()));
    return static_cast<int32_t>(seconds);
}

}  // namespace

// Created once, on the first call, and never deleted, so it stays usable during process exit. The
// nothrow new can leave a null, which would then be answered for good; the pacing methods check
// for it.
GTools* GTools::getInstance() {
    static GTools* instance = new (std::nothrow) GTools();
    return instance;
}

// Keeps the full 64 bits, unlike nowSeconds32.
int64_t GTools::currentMachineTime() {
    return static_cast<int64_t>(std::floor(engine::clock().nowSeconds()));
}

std::string GTools::currentTime() {
    const std::tm now = engine::clock().localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", now.tm_hour, now.tm_min);
    return text;
}

std::string GTools::intToTime(int seconds) {
    // Subtracting the minutes of the full hours leaves 0 to 59 for a non-negative input: 3725
    // gives 62 - 60 = 2 and a rest of 5, so "2:05". The hour itself is not shown.
    const int minutes = seconds / 60 - seconds / 3600 * 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::vector<std::string> GTools::split(const std::string& text, const std::string& separator) {
    // An empty separator would be found at start every time without moving it on, and the loop
    // would never end.
    if (separator.empty()) {
        return {text};
    }
    // The pieces between separators, the last one after the final separator (possibly empty);
    // the search runs over the text alone, so a separator never matches across its end.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        // start is at most text.size() here, where substr still gives an empty piece: "a,,b"
        // splits into "a", "", "b", and "a," into "a", "".
        start = found + separator.size();
    }
}

std::string GTools::getStrInPatternString(const std::string& text, const std::string& separator,
                                          int index) {
    const std::vector<std::string> pieces = split(text, separator);
    // Counts from 0. An index outside the pieces and a piece that is itself empty look the same to
    // the caller.
    if (index < 0 || static_cast<size_t>(index) >= pieces.size()) {
        return {};
    }
    return pieces[static_cast<size_t>(index)];
}

std::vector<int> GTools::randomIndexFromList(int size, int count) {
    std::vector<int> picks;
    // Past this check size is at least 2, so the modulo never divides by zero and there are enough
    // distinct values for the loop to finish. Asking for all of them (count equal to size) gives
    // an empty list.
    if (count <= 0 || count >= size) {
        return picks;
    }
    // Draws again on a repeat, so the number of rand() calls varies and grows as count nears size.
    while (static_cast<int>(picks.size()) < count) {
        const int value = std::rand() % size;
        if (findValueInList(picks, value) < 0) {
            picks.push_back(value);
        }
    }
    return picks;
}

// The picks are positions in list, not its elements.
std::vector<int> GTools::randomIndexFromList(const std::vector<int>& list, int count) {
    return randomIndexFromList(static_cast<int>(list.size()), count);
}

int GTools::findValueInList(const std::vector<int>& list, int value) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool GTools::canShowRandomPopAd() {
    GTools* self = getInstance();
    if (self == nullptr) {
        return false;
    }
    const int64_t now = nowSeconds32();
    const int64_t elapsed = now - self->lastPopAdTime_;
    engine::logDebug("GTools", "time=%" PRId64 " , _popAdTimes=%d", elapsed, self->_popAdTimes);
    // The count before this request decides: 0 and 1 refuse, 2 lets the third one pass. By time,
    // 60 s refuses and 61 s passes. Each request counts, even an allowed one; only endRandomPopAd
    // resets the count.
    const int32_t before = self->_popAdTimes;
    ++self->_popAdTimes;
    return elapsed > 60 || before > 1;
}

void GTools::endRandomPopAd() {
    GTools* self = getInstance();
    if (self == nullptr) {
        return;
    }
    self->lastPopAdTime_ = nowSeconds32();
    self->_popAdTimes = 0;
}
