// File access of the render module, through the engine's search paths.
#include "engine/render/ResourceFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "engine/platform/FileUtils.h"

namespace engine::render_detail {

// Finds content files through FileUtils' search paths, loads them as bytes or text, writes byte
// buffers to disk and decodes base64 pictures that may be compressed. The text reader is built on
// the byte reader, so both look files up the same way. Success is reported by the return value
// alone, and nothing is kept between calls.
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
    // Unlike resolveContentPath, a failed lookup ends here instead of trying the path as given.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        return false;
    }
    // A file that opens but holds no bytes still counts as read: the result is true with an empty
    // vector.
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

// The path goes to fopen unchanged, without the search paths.
bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Buffered bytes may reach the disk only at fclose, so a full disk can show up here; the close
    // result therefore counts towards success.
    const bool closed = std::fclose(file) == 0;
    return written == bytes.size() && closed;
}

bool unpackEmbeddedData(const std::string& base64, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::vector<uint8_t> raw;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : base64) {
        int value;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            return false;
        }
        // Each character adds six bits at the low end, and a byte leaves once eight are waiting.
        // For "TW" the values 19 and 22 give 1238 with 12 bits; 1238 >> 4 is 77, 'M', and 4 bits
        // stay for the next byte. Old bits shift out of the top harmlessly, as count never exceeds
        // 12.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            raw.push_back(static_cast<uint8_t>((bits >> count) & 0xFF));
        }
    }
    // Gzip is known by its two magic bytes, zlib by 0x78 and a header divisible by 31: 0x78 0x9C
    // is 30876, or 31 * 996.
    const bool packed = raw.size() >= 2 && ((raw[0] == 0x1F && raw[1] == 0x8B) ||
                                            (raw[0] == 0x78 && (raw[0] * 256 + raw[1]) % 31 == 0));
    if (!packed) {
        bytes = std::move(raw);
        return !bytes.empty();
    }
    z_stream stream{};
    // 15 + 32: a zlib or gzip header, detected.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // Input that stops early makes a later call return Z_BUF_ERROR, which ends the loop and
        // fails the final check.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Refuse runaway data: no particle picture is this big.
        if (bytes.size() > (size_t{64} << 20)) {
            status = Z_MEM_ERROR;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end counts; partial output is dropped.
    if (status != Z_STREAM_END) {
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace engine::render_detail
