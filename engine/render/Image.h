// A decoded picture: RGBA8888 with straight (not premultiplied) alpha, top row first.
// Reads PNG; writes PNG and JPEG (JPEG drops alpha).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

// The format a file name asks for by its extension (".png", ".jpg", ".jpeg", any case); none for
// anything else.
std::optional<ImageFormat> imageFormatForPath(std::string_view path);

class Image : public Ref {
  public:
    Image() = default;

    // A picture of `width` x `height` filled with `fill`; false (and an empty image) on a size
    // that is zero, negative or too large.
    bool initWithSize(int width, int height, Color4B fill = Color4B::TRANSPARENT);
    // `rgba` holds width * height * 4 bytes, top row first, straight alpha.
    bool initWithRawData(std::span<const uint8_t> rgba, int width, int height);
    // Decodes an encoded file's bytes; `name` only names the source in the log line on failure.
    bool initWithImageData(std::span<const uint8_t> bytes, const std::string& name = "<memory>");
    // Reads and decodes a file (resolved through FileUtils); one log line and false on failure.
    bool initWithImageFile(const std::string& path);

    // Writes the picture; the format follows the extension (".png", ".jpg", ".jpeg") unless
    // given. JPEG has no alpha: the colours are composed over black. False and one log line on
    // failure (an unwritable place, an unknown extension, an empty image).
    bool saveToFile(const std::string& path) const;
    bool saveToFile(const std::string& path, ImageFormat format, int jpegQuality = 90) const;
    // The encoded bytes of the picture (empty on failure).
    std::vector<uint8_t> encode(ImageFormat format, int jpegQuality = 90) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& getData() const { return data_; }
    std::vector<uint8_t>& getData() { return data_; }
    // Row 0 is the top row. Asserts on a point outside the picture.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    // Largest side of a picture the engine makes (render targets, frames).
    static constexpr int MAX_SIDE = 8192;
    // Largest side of a picture read from a file: a bigger one is refused before it is decoded,
    // so a few huge files cannot take the game's memory (4096 x 4096 is 64 MB).
    static constexpr int MAX_FILE_SIDE = 4096;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> data_;
};

}  // namespace engine
