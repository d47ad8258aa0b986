// Pixels, PNG files and the comparison of a committed picture with its drawing.
#include "ArtPicture.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace art {

namespace {

// Moves pictures between PNG files and a plain pixel vector by way of cairo image surfaces, and
// judges whether two pictures agree. Pixels keep cairo's premultiplied layout throughout, and only
// pixelAt() turns them into straight channels. The vector has no gaps between rows, while a
// surface's rows lie a stride apart, so copies go row by row. Surfaces are owned by a unique_ptr
// that destroys them, which also covers the early returns on errors.
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Signed on purpose: differenceFrom() subtracts two channels, and the result may be negative.
int channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

}  // namespace

ArtPicture::ArtPicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {}

Rgba ArtPicture::pixelAt(int x, int y) const {
    const uint32_t pixel = pixels_[static_cast<size_t>(y) * width_ + x];
    const int a = channel(pixel, 24);
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (a == 0) {
        return {};
    }
    // Adding half of the alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128, where plain division would give 127.
    auto straight = [a](int value) { return static_cast<uint8_t>((value * 255 + a / 2) / a); };
    return {straight(channel(pixel, 16)), straight(channel(pixel, 8)), straight(channel(pixel, 0)),
            static_cast<uint8_t>(a)};
}

void ArtPicture::paste(const ArtPicture& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        // Overwrites without blending, so transparent source pixels replace what was there.
        // Nothing is clipped: a row too wide would run on into the next one.
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * width_ + x],
                    &source.pixels_[static_cast<size_t>(row) * source.width_],
                    static_cast<size_t>(source.width_) * sizeof(uint32_t));
    }
}

std::optional<ArtPicture> ArtPicture::readPng(const std::string& path, std::string& error) {
    std::error_code fileError;
    // Tested first so that a missing file is told apart from a damaged one in the report.
    if (!std::filesystem::is_regular_file(path, fileError)) {
        error = "not found";
        return std::nullopt;
    }
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    // On failure cairo hands back a surface in an error state, not a null pointer, so the status
    // has to be asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = std::string("not a readable PNG (") +
                cairo_status_to_string(cairo_surface_status(surface.get())) + ")";
        return std::nullopt;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    // The loop below reads 32 bits per pixel, which other formats need not have.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        error = "not an RGB or RGBA PNG";
        return std::nullopt;
    }
    cairo_surface_flush(surface.get());
    ArtPicture picture(cairo_image_surface_get_width(surface.get()),
                       cairo_image_surface_get_height(surface.get()));
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < picture.width_; ++x) {
            // RGB24 leaves the top byte undefined: such a picture is opaque.
            picture.pixels_[static_cast<size_t>(y) * picture.width_ + x] =
                format == CAIRO_FORMAT_RGB24 ? (row[x] | 0xFF000000u) : row[x];
        }
    }
    return picture;
}

bool ArtPicture::writePng(const std::string& path, std::string& error) const {
    // An RGB file stores no alpha, so it is chosen only when nothing is lost; readPng() puts the
    // full alpha back.
    bool opaque = true;
    for (uint32_t pixel : pixels_) {
        opaque = opaque && channel(pixel, 24) == 0xFF;
    }
    Surface surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                               width_, height_));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a picture of that size";
        return false;
    }
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height_; ++y) {
        std::memcpy(data + static_cast<size_t>(y) * stride,
                    &pixels_[static_cast<size_t>(y) * width_],
                    static_cast<size_t>(width_) * sizeof(uint32_t));
    }
    // Cairo has to be told that its pixels were changed from outside before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface.get());
    std::error_code folderError;
    // A failure here is left to the write below, which then fails and gives the reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot be written (") + cairo_status_to_string(status) + ")";
        return false;
    }
    return true;
}

std::string ArtPicture::differenceFrom(const ArtPicture& drawing) const {
    // Beyond giving a clearer message, this guarantees that both vectors have the same length for
    // the shared index below.
    if (width_ != drawing.width_ || height_ != drawing.height_) {
        return "is " + std::to_string(width_) + "x" + std::to_string(height_) + ", its drawing " +
               std::to_string(drawing.width_) + "x" + std::to_string(drawing.height_);
    }
    size_t changed = 0;
    for (size_t i = 0; i < pixels_.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            // A channel off by 8 still passes, one off by 9 does not. The break counts a pixel
            // once however many channels moved.
            if (std::abs(channel(pixels_[i], shift) - channel(drawing.pixels_[i], shift)) >
                CHANNEL_TOLERANCE) {
                ++changed;
                break;
            }
        }
    }
    // For 64x64 the limit is 4.096, so 4 changed pixels pass and 5 are reported. Below 1000 pixels
    // a single changed one is enough.
    if (static_cast<double>(changed) <= CHANGED_SHARE_TOLERANCE * pixels_.size()) {
        return {};
    }
    return std::to_string(changed) + " of " + std::to_string(pixels_.size()) +
           " pixels differ from its drawing";
}

}  // namespace art
