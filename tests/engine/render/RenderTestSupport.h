// Small helpers for the render tests: a canvas to draw on and textures made from a function.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace engine::testing {

// A target of its own with a renderer drawing into it; pixels are read back premultiplied.
class Canvas {
  public:
    Canvas(int width, int height, Color4B fill = Color4B::TRANSPARENT)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {
        renderer_.setTarget(pixels_.data(), width, height);
        renderer_.clear(fill);
    }
    Renderer& renderer() { return renderer_; }
    // Row 0 is the bottom row.
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, uint32_t premultiplied) {
        pixels_[static_cast<size_t>(y) * width_ + x] = premultiplied;
    }
    Color4B colorAt(int x, int y) const {
        const uint32_t p = at(x, y);
        return {static_cast<uint8_t>(render_detail::pixelR(p)),
                static_cast<uint8_t>(render_detail::pixelG(p)),
                static_cast<uint8_t>(render_detail::pixelB(p)),
                static_cast<uint8_t>(render_detail::pixelA(p))};
    }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    Renderer renderer_;
};

// An image whose pixel (x, y), y counted from the top, is fill(x, y).
inline RefPtr<Image> makeImage(int width, int height,
                               const std::function<Color4B(int, int)>& fill) {
    RefPtr<Image> image(new Image());
    image->release();
    image->initWithSize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->setPixel(x, y, fill(x, y));
        }
    }
    return image;
}

inline RefPtr<Texture2D> makeTexture(int width, int height,
                                     const std::function<Color4B(int, int)>& fill) {
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    texture->initWithImage(makeImage(width, height, fill).get());
    return texture;
}

}  // namespace engine::testing
