// librsvg draws into a cairo surface of the drawing's own size; nothing else scales it.
#include "SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

namespace art {

namespace {

// Loads an SVG file, draws it at its own pixel size into a cairo surface and copies the rows into
// an ArtPicture. The deleters hand the C objects to unique_ptr, so an early return releases what
// exists by then. A GError is not held that way: takeMessage reads its text and frees it.
struct GObjectRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// The biggest side a drawing may have, as the engine refuses larger textures.
constexpr double MAX_SIDE = 8192.0;

// Takes ownership of gerror, so the caller must not use it afterwards. Null, or an error without
// text, gives "unknown error".
std::string takeMessage(GError* gerror) {
    std::string message = gerror && gerror->message ? gerror->message : "unknown error";
    if (gerror) {
        g_error_free(gerror);
    }
    // librsvg ends some messages with a newline; the report is one line.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    for (char& c : message) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return message;
}

}  // namespace

std::optional<ArtPicture> renderSvg(const std::string& path, std::string& error) {
    std::error_code fileError;
    // The error_code overload does not throw; a path that cannot be examined also ends as "not
    // found".
    if (!std::filesystem::is_regular_file(path, fileError)) {
        error = "not found";
        return std::nullopt;
    }
    GError* gerror = nullptr;
    std::unique_ptr<RsvgHandle, GObjectRelease> handle(
        rsvg_handle_new_from_file(path.c_str(), &gerror));
    if (!handle) {
        error = "malformed SVG (" + takeMessage(gerror) + ")";
        return std::nullopt;
    }
    double width = 0.0;
    double height = 0.0;
    // Comparing with the floor keeps the casts to int below exact: 64.0 passes, 64.5 is refused.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width < 1.0 ||
        height < 1.0 || width > MAX_SIDE || height > MAX_SIDE || width != std::floor(width) ||
        height != std::floor(height)) {
        error = "the svg element needs a width and height in whole pixels (1 to 8192)";
        return std::nullopt;
    }
    ArtPicture picture(static_cast<int>(width), static_cast<int>(height));
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height()));
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &gerror)) {
        error = "cannot be drawn (" + takeMessage(gerror) + ")";
        return std::nullopt;
    }
    // Cairo may still hold pending drawing, so the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Cairo may pad its rows, so stride can exceed width * 4 and one block copy would skew the
    // picture. The picture's own rows are adjacent: row 2 at width 10 starts at pixel 20. Pixels
    // stay premultiplied, as cairo stores them.
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(&picture.pixels()[static_cast<size_t>(y) * picture.width()],
                    data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(picture.width()) * sizeof(uint32_t));
    }
    return picture;
}

}  // namespace art
