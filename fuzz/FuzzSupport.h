// What every harness needs: a silent log and a scratch content folder of its own.
#pragma once

#include <string>
#include <string_view>

namespace velunor::fuzz {

// Drops every log line: bad input logs on nearly every run, and printing it would be most of the
// time spent.
void silenceLog();

// A fresh folder made once per process (in memory under /dev/shm where there is one), set as the
// engine's resource root and writable folder. Absolute, without a trailing '/'.
const std::string& scratchRoot();

// Writes `bytes` to `relative` under the scratch root, creating folders on the way.
void writeScratchFile(const std::string& relative, std::string_view bytes);

}  // namespace velunor::fuzz
