// PNG decoding and encoding through libpng, JPEG encoding through libjpeg.
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {

namespace {

// Fills, decodes, encodes and saves RGBA pictures. The init methods empty the picture first and
// set size and pixels only once the input has passed, so a failed load leaves an empty image and
// not the old one. initWithImageFile feeds initWithImageData, and both forms of saveToFile rely on
// encode, which leaves JPEG work to compressJpeg. libpng's simplified calls report errors by
// return value, while libjpeg leaves through a longjmp, which is why its code sits in a function
// of its own.
constexpr const char* TAG = "render";

// The upper limit also bounds the byte count: 8192 * 8192 * 4 is 268435456.
bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

// base has to stay the first member: libjpeg only knows a pointer to it, and onJpegError casts
// that pointer back to the whole struct.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. libjpeg does not expect error_exit
// to return, so the message is formatted first and the jump goes back to compressJpeg.
void onJpegError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Only plain data lives in this frame, so the longjmp out of libjpeg skips no destructor.
bool compressJpeg(const uint8_t* rgb, int width, int height, int quality, unsigned char** out,
                  unsigned long* outSize, char* errorText, size_t errorSize) {
    jpeg_compress_struct info;
    JpegErrorManager error;
    // The error manager and the jump point must be in place before jpeg_create_compress, which
    // already reports its errors through info.err.
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = onJpegError;
    error.message[0] = '\0';
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::snprintf(errorText, errorSize, "%s", error.message);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; the quality comes after, or
    // the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // libjpeg advances next_scanline itself as rows are written, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool Image::initWithSize(int width, int height, Color4B fill) {
    width_ = height_ = 0;
    data_.clear();
    if (!validSize(width, height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    data_.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = fill.r;
        data_[i + 1] = fill.g;
        data_[i + 2] = fill.b;
        data_[i + 3] = fill.a;
    }
    return true;
}

bool Image::initWithRawData(std::span<const uint8_t> rgba, int width, int height) {
    width_ = height_ = 0;
    data_.clear();
    // The size is checked first, so a negative side does not reach the multiplication. A longer
    // buffer is accepted and its tail ignored.
    if (!validSize(width, height) || rgba.size() < static_cast<size_t>(width) * height * 4) {
        return false;
    }
    width_ = width;
    height_ = height;
    data_.assign(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(width) * height * 4);
    return true;
}

bool Image::initWithImageData(std::span<const uint8_t> bytes, const std::string& name) {
    width_ = height_ = 0;
    data_.clear();
    // The length test comes first because png_sig_cmp reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        logError(TAG, "\"%s\": not a PNG image", name.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        logError(TAG, "\"%s\": unreadable PNG: %s", name.c_str(), png.message);
        return false;
    }
    // Asks libpng to convert whatever the file holds, such as grey or palette pixels, to 4 bytes a
    // pixel. PNG_IMAGE_SIZE below depends on this format.
    png.format = PNG_FORMAT_RGBA;
    if (png.width > static_cast<png_uint_32>(MAX_FILE_SIDE) ||
        png.height > static_cast<png_uint_32>(MAX_FILE_SIDE) || png.width == 0 || png.height == 0) {
        logError(TAG, "\"%s\": PNG size %ux%u is refused: at most %d on a side", name.c_str(),
                 png.width, png.height, MAX_FILE_SIDE);
        // The read was begun but will not be finished, so libpng's state has to be freed by hand.
        png_image_free(&png);
        return false;
    }
    // Decoding goes into a local buffer, so a broken file leaves the members at the empty state
    // set above.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        logError(TAG, "\"%s\": broken PNG: %s", name.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    data_ = std::move(pixels);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!render_detail::readContentFile(path, bytes)) {
        width_ = height_ = 0;
        data_.clear();
        logError(TAG, "\"%s\": image file not found", path.c_str());
        return false;
    }
    return initWithImageData(bytes, path);
}

std::vector<uint8_t> Image::encode(ImageFormat format, int jpegQuality) const {
    if (isEmpty()) {
        return {};
    }
    if (format == ImageFormat::Png) {
        png_image png;
        std::memset(&png, 0, sizeof png);
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(width_);
        png.height = static_cast<png_uint_32>(height_);
        png.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        // With no memory given, this call only works out the size; the second one writes, and size
        // then holds the bytes really used.
        if (!png_image_write_to_memory(&png, nullptr, &size, 0, data_.data(), 0, nullptr)) {
            logError(TAG, "PNG encoding failed: %s", png.message);
            return {};
        }
        std::vector<uint8_t> out(size);
        if (!png_image_write_to_memory(&png, out.data(), &size, 0, data_.data(), 0, nullptr)) {
            logError(TAG, "PNG encoding failed: %s", png.message);
            return {};
        }
        out.resize(size);
        return out;
    }
    // JPEG: straight colours composed over black, as a picture without alpha shows them.
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (size_t i = 0, j = 0; i < data_.size(); i += 4, j += 3) {
        const unsigned alpha = data_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: colour 201 at alpha 129 gives 25929 + 127 =
            // 26056, and 26056 / 255 is 102.
            rgb[j + c] = static_cast<uint8_t>((data_[i + c] * alpha + 127) / 255);
        }
    }
    // A null buffer makes jpeg_mem_dest allocate one with malloc, hence the free below in place of
    // delete.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char error[JMSG_LENGTH_MAX] = {};
    const bool ok = compressJpeg(rgb.data(), width_, height_, std::clamp(jpegQuality, 1, 100),
                                 &buffer, &size, error, sizeof error);
    std::vector<uint8_t> out;
    if (ok) {
        out.assign(buffer, buffer + size);
    } else {
        logError(TAG, "JPEG encoding failed: %s", error);
    }
    std::free(buffer);
    return out;
}

std::optional<ImageFormat> imageFormatForPath(std::string_view path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name: "shots.v2/frame" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::nullopt;
    }
    std::string ext(path.substr(dot + 1));
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "png") {
        return ImageFormat::Png;
    }
    if (ext == "jpg" || ext == "jpeg") {
        return ImageFormat::Jpeg;
    }
    return std::nullopt;
}

bool Image::saveToFile(const std::string& path) const {
    if (const std::optional<ImageFormat> format = imageFormatForPath(path)) {
        return saveToFile(path, *format);
    }
    logError(TAG, "\"%s\": unknown image extension (use .png, .jpg or .jpeg)", path.c_str());
    return false;
}

bool Image::saveToFile(const std::string& path, ImageFormat format, int jpegQuality) const {
    if (isEmpty()) {
        logError(TAG, "\"%s\": cannot save an empty image", path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes = encode(format, jpegQuality);
    // encode has already logged why it failed, so no second line is written.
    if (bytes.empty()) {
        return false;
    }
    if (!render_detail::writeFileBytes(path, bytes)) {
        logError(TAG, "\"%s\": cannot write the image file", path.c_str());
        return false;
    }
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    engineAssert(x >= 0 && y >= 0 && x < width_ && y < height_, "Image::getPixel outside");
    // Keeps data_ from being read out of range whenever engineAssert lets execution go on.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B::TRANSPARENT;
    }
    // Four bytes a pixel, row by row: in a picture 10 wide, x 3 and y 2 start at byte (2 * 10 + 3)
    // * 4 = 92.
    const uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    engineAssert(x >= 0 && y >= 0 && x < width_ && y < height_, "Image::setPixel outside");
    // As in getPixel, but a point outside changes nothing.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

}  // namespace engine
