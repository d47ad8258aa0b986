// Premultiplied RGBA8888 arithmetic shared by the rasteriser and the image conversions.
// Internal to engine/render. A pixel is a uint32 holding R, G, B, A in memory order.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace engine::render_detail {

constexpr uint32_t packPixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr uint32_t pixelR(uint32_t p) {
    return p & 0xFF;
}
constexpr uint32_t pixelG(uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr uint32_t pixelB(uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr uint32_t pixelA(uint32_t p) {
    return p >> 24;
}

// round(x * y / 255) for x, y in 0..255, exact.
constexpr uint32_t mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// All four channels times f / 255 (f in 0..255), rounded exactly as mul255 does.
constexpr uint32_t scalePixel(uint32_t p, uint32_t f) {
    uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// Source over destination for premultiplied colours: src + dst * (255 - srcAlpha) / 255.
constexpr uint32_t blendOver(uint32_t src, uint32_t dst) {
    return src + scalePixel(dst, 255 - pixelA(src));
}

constexpr uint32_t premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return packPixel(mul255(r, a), mul255(g, a), mul255(b, a), a);
}
constexpr uint32_t premultiply(const Color4B& c) {
    return premultiply(c.r, c.g, c.b, c.a);
}

// The straight colour of a premultiplied pixel (channels rounded to nearest, capped at 255).
inline Color4B unpremultiply(uint32_t p) {
    const uint32_t a = pixelA(p);
    if (a == 0) {
        return {0, 0, 0, 0};
    }
    auto channel = [a](uint32_t c) {
        const uint32_t v = (c * 255 + a / 2) / a;
        return static_cast<uint8_t>(v > 255 ? 255 : v);
    };
    return {channel(pixelR(p)), channel(pixelG(p)), channel(pixelB(p)), static_cast<uint8_t>(a)};
}

}  // namespace engine::render_detail
