// File access of the render module, through the engine's search paths.
#include "engine/render/ResourceFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/platform/FileUtils.h"

namespace engine::render_detail {

std::string resolveContentPath(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

bool readContentFile(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (path.empty()) {
        return false;
    }
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool readContentText(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    if (!readContentFile(path, bytes)) {
        text.clear();
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    const bool closed = std::fclose(file) == 0;
    return written == bytes.size() && closed;
}

}  // namespace engine::render_detail
