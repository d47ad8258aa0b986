// The render module's one door to files: resolves content paths and reads or writes bytes.
// Internal to engine/render.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::render_detail {

// The full path of a content file (through the search paths), or the path as given.
std::string resolveContentPath(const std::string& path);
// Reads a whole content file; false when it is missing or unreadable (no log line: callers say
// what the file was for).
bool readContentFile(const std::string& path, std::vector<uint8_t>& bytes);
bool readContentText(const std::string& path, std::string& text);
// Writes bytes to a file, replacing it; false when the place is not writable.
bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// Base64 text (whitespace ignored) of bytes that may be gzip- or zlib-packed, as particle files
// embed their pictures; false when the text or the packing is broken.
bool unpackEmbeddedData(const std::string& base64, std::vector<uint8_t>& bytes);

}  // namespace engine::render_detail
