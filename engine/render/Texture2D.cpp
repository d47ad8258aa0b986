// Uploading images into premultiplied, bottom-up texels and reading them back.
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterSpans.h"

namespace engine {

using namespace render_detail;

// Converts an image's top-first rows to premultiplied, bottom-first texels, and newImage turns
// them back with the same row flip. The opaque flag follows the texels: initWithImage gathers it
// row by row, initWithSize clears it, and noteTexelsChanged works it out again.
bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty()) {
        return false;
    }
    width_ = image->getWidth();
    height_ = image->getHeight();
    texels_.resize(static_cast<size_t>(width_) * height_);
    const uint8_t* data = image->getData().data();
    bool opaque = true;
    for (int y = 0; y < height_; ++y) {
        // With a height of 4, texel row 0 reads image row 3 and texel row 3 reads image row 0.
        const uint8_t* row = data + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
        // The &= operator calls premultiplyRow for each row; a short-circuiting && would stop
        // converting after the first row that is not opaque.
        opaque &= premultiplyRow(row, width_, texels_.data() + static_cast<size_t>(y) * width_);
    }
    opaque_ = opaque;
    return true;
}

void Texture2D::noteTexelsChanged() {
    // The AND keeps an alpha bit only if every texel has it, so a single alpha of 0xFE leaves
    // 0xFE000000 and the texture is not opaque.
    uint32_t alphas = 0xFF000000u;
    for (const uint32_t texel : texels_) {
        alphas &= texel;
    }
    opaque_ = !texels_.empty() && alphas == 0xFF000000u;
}

bool Texture2D::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return false;
    }
    width_ = width;
    height_ = height;
    texels_.assign(static_cast<size_t>(width) * height, 0u);
    opaque_ = false;
    return true;
}

// The caller owns the new image's first reference. If sizing fails, the image is returned as it
// is, not null.
Image* Texture2D::newImage() const {
    auto* image = new Image();
    if (!image->initWithSize(width_, height_)) {
        return image;
    }
    uint8_t* data = image->getData().data();
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = texels_.data() + static_cast<size_t>(height_ - 1 - y) * width_;
        uint8_t* out = data + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x, out += 4) {
            const Color4B c = unpremultiply(row[x]);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    return image;
}

}  // namespace engine
