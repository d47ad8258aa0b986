// A picture of the art pipeline: premultiplied 32-bit pixels as cairo keeps them, read from and
// written to PNG, and compared with another within the pipeline's tolerance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art {

// One pixel with straight (not premultiplied) channels.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class ArtPicture {
  public:
    // A pixel counts as changed when one of its premultiplied channels moves by more than this.
    static constexpr int CHANNEL_TOLERANCE = 8;
    // Anti-aliasing may move this share of the pixels (one in a thousand) past the tolerance.
    static constexpr double CHANGED_SHARE_TOLERANCE = 0.001;

    ArtPicture() = default;
    // A transparent picture of that size.
    ArtPicture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Premultiplied pixels, top row first, each 0xAARRGGBB.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    std::vector<uint32_t>& pixels() { return pixels_; }

    Rgba pixelAt(int x, int y) const;

    // Copies `source` with its top-left corner at (x, y) of this picture; it must fit.
    void paste(const ArtPicture& source, int x, int y);

    // The PNG's pixels, or nothing and the reason in `error`.
    static std::optional<ArtPicture> readPng(const std::string& path, std::string& error);
    // Writes RGB when every pixel is opaque, RGBA otherwise; false and the reason on failure.
    bool writePng(const std::string& path, std::string& error) const;

    // Empty when the two pictures agree within the tolerance, else what differs, for example
    // "is 64x64, its drawing 60x80" or "40 of 4096 pixels differ from its drawing".
    std::string differenceFrom(const ArtPicture& drawing) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace art
