// Reading a whole file by its full path, for the platform module's content reads and its store.
// Internal to engine/platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ReadResult {
    Read,
    // No such file, or no such folder on the way.
    Missing,
    // Anything else; `failure` says why.
    Unreadable,
};

// Bytes exactly, NULs included. `out` holds the file only when the answer is Read.
ReadResult readWholeFile(const std::string& path, std::string& out, std::string& failure);
ReadResult readWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& failure);

}  // namespace engine
