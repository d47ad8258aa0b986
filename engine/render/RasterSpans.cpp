// Span loops of the rasteriser. Each loop is specialised for one case so that the per-pixel work
// is a few integer operations.
#include "engine/render/RasterSpans.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelMath.h"

namespace engine::render_detail {

namespace {

inline int wrapIndex(int i, int size) {
    i %= size;
    return i < 0 ? i + size : i;
}

inline int sampleX(const TexelSource& src, int x) {
    return src.repeatS ? wrapIndex(x, src.width) : std::clamp(x, src.minX, src.maxX);
}

inline int sampleY(const TexelSource& src, int y) {
    return src.repeatT ? wrapIndex(y, src.height) : std::clamp(y, src.minY, src.maxY);
}

inline uint32_t factorFor(BlendFactor factor, uint32_t channelSrc, uint32_t channelDst,
                          uint32_t srcAlpha, uint32_t dstAlpha) {
    switch (factor) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 255;
        case BlendFactor::SrcColor:
            return channelSrc;
        case BlendFactor::OneMinusSrcColor:
            return 255 - channelSrc;
        case BlendFactor::SrcAlpha:
            return srcAlpha;
        case BlendFactor::OneMinusSrcAlpha:
            return 255 - srcAlpha;
        case BlendFactor::DstAlpha:
            return dstAlpha;
        case BlendFactor::OneMinusDstAlpha:
            return 255 - dstAlpha;
        case BlendFactor::DstColor:
            return channelDst;
        case BlendFactor::OneMinusDstColor:
            return 255 - channelDst;
    }
    return 0;
}

inline uint32_t addSaturate(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF);
        out |= (sum > 255 ? 255u : sum) << shift;
    }
    return out;
}

template <bool Stencil, class Op>
inline void forEachPixel(uint32_t* dst, const uint32_t* src, int count, const uint8_t* stencil,
                         uint8_t mask, uint8_t value, Op op) {
    for (int i = 0; i < count; ++i) {
        if constexpr (Stencil) {
            if ((stencil[i] & mask) != value) {
                continue;
            }
        }
        op(dst[i], src[i]);
    }
}

template <bool Stencil>
void blendSpanWith(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
                   const uint8_t* stencil, uint8_t mask, uint8_t value) {
    switch (kind) {
        case BlendKind::Over:
            forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                  [](uint32_t& d, uint32_t s) {
                                      // A transparent source leaves d as it is through the same
                                      // formula.
                                      const uint32_t a = pixelA(s);
                                      d = a == 255 ? s : s + scalePixel(d, 255 - a);
                                  });
            return;
        case BlendKind::Copy:
            if constexpr (!Stencil) {
                std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
            } else {
                forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                      [](uint32_t& d, uint32_t s) { d = s; });
            }
            return;
        case BlendKind::Add:
            forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                  [](uint32_t& d, uint32_t s) { d = addSaturate(d, s); });
            return;
        case BlendKind::DstAlphaZero:
            forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                  [](uint32_t& d, uint32_t s) { d = scalePixel(s, pixelA(d)); });
            return;
        case BlendKind::General:
            forEachPixel<Stencil>(
                dst, src, count, stencil, mask, value,
                [blend](uint32_t& d, uint32_t s) { d = blendPixel(blend, s, d); });
            return;
    }
}

// Bilinear blend of four texels with weights that sum to 256 (wx, wy in 0..256): each texel is
// multiplied once, two channels per 32-bit operation.
inline uint32_t bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t wx,
                         uint32_t wy) {
    const uint32_t w11 = (wx * wy + 128) >> 8;
    const uint32_t w10 = wy - w11;
    const uint32_t w01 = wx - w11;
    const uint32_t w00 = 256 - wx - wy + w11;
    const uint32_t rb = ((p00 & 0x00FF00FFu) * w00 + (p01 & 0x00FF00FFu) * w01 +
                         (p10 & 0x00FF00FFu) * w10 + (p11 & 0x00FF00FFu) * w11 + 0x00800080u) >>
                        8;
    const uint32_t ga = ((p00 >> 8) & 0x00FF00FFu) * w00 + ((p01 >> 8) & 0x00FF00FFu) * w01 +
                        ((p10 >> 8) & 0x00FF00FFu) * w10 + ((p11 >> 8) & 0x00FF00FFu) * w11 +
                        0x00800080u;
    return (rb & 0x00FF00FFu) | (ga & 0xFF00FF00u);
}

}  // namespace

void fetchNearest(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                  uint32_t* out) {
    const uint32_t* texels = src.texels;
    const int width = src.width;
    // When both ends of the span sample inside the bounds, every pixel between does too.
    const int64_t sLast = s + ds * (count - 1);
    const int64_t tLast = t + dt * (count - 1);
    const bool inside =
        !src.repeatS && !src.repeatT && (s >> 32) >= src.minX && (s >> 32) <= src.maxX &&
        (sLast >> 32) >= src.minX && (sLast >> 32) <= src.maxX && (t >> 32) >= src.minY &&
        (t >> 32) <= src.maxY && (tLast >> 32) >= src.minY && (tLast >> 32) <= src.maxY;
    if (dt == 0 && !src.repeatT) {
        // Unrotated: one row for the whole span.
        const uint32_t* row =
            texels + static_cast<size_t>(sampleY(src, static_cast<int>(t >> 32))) * width;
        if (inside) {
            for (int i = 0; i < count; ++i, s += ds) {
                out[i] = row[s >> 32];
            }
        } else if (!src.repeatS) {
            for (int i = 0; i < count; ++i, s += ds) {
                out[i] = row[std::clamp(static_cast<int>(s >> 32), src.minX, src.maxX)];
            }
        } else {
            for (int i = 0; i < count; ++i, s += ds) {
                out[i] = row[wrapIndex(static_cast<int>(s >> 32), width)];
            }
        }
        return;
    }
    if (inside) {
        for (int i = 0; i < count; ++i, s += ds, t += dt) {
            out[i] = texels[(t >> 32) * width + (s >> 32)];
        }
        return;
    }
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const int x = sampleX(src, static_cast<int>(s >> 32));
        const int y = sampleY(src, static_cast<int>(t >> 32));
        out[i] = texels[static_cast<size_t>(y) * width + x];
    }
}

void fetchLinear(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                 uint32_t* out) {
    // Samples sit half a texel down-left of the pixel's texel coordinate; the weights are the
    // fractions rounded to 1/256.
    constexpr int64_t OFFSET = -(int64_t{1} << 31) + (int64_t{1} << 23);
    s += OFFSET;
    t += OFFSET;
    const uint32_t* texels = src.texels;
    const int width = src.width;
    // Pixels whose four texels all lie inside the bounds form one run (the span is a line);
    // they skip the clamping. Usually only a pixel at each end is outside it.
    auto fourInside = [&](int i) {
        const int64_t x = (s + ds * i) >> 32;
        const int64_t y = (t + dt * i) >> 32;
        return x >= src.minX && x < src.maxX && y >= src.minY && y < src.maxY;
    };
    int first = count;
    int last = count;
    if (!src.repeatS && !src.repeatT) {
        first = 0;
        while (first < count && !fourInside(first)) {
            ++first;
        }
        last = count;
        while (last > first && !fourInside(last - 1)) {
            --last;
        }
    }
    auto clamped = [&](int i) {
        const int64_t si = s + ds * i;
        const int64_t ti = t + dt * i;
        const int ix = static_cast<int>(si >> 32);
        const int iy = static_cast<int>(ti >> 32);
        const uint32_t wx = static_cast<uint32_t>((si & 0xFFFFFFFF) >> 24);
        const uint32_t wy = static_cast<uint32_t>((ti & 0xFFFFFFFF) >> 24);
        const int x0 = sampleX(src, ix);
        const int x1 = sampleX(src, ix + 1);
        const uint32_t* row0 = texels + static_cast<size_t>(sampleY(src, iy)) * width;
        const uint32_t* row1 = texels + static_cast<size_t>(sampleY(src, iy + 1)) * width;
        out[i] = bilinear(row0[x0], row0[x1], row1[x0], row1[x1], wx, wy);
    };
    for (int i = 0; i < first; ++i) {
        clamped(i);
    }
    for (int i = last; i < count; ++i) {
        clamped(i);
    }
    if (first >= last) {
        return;
    }
    int64_t si = s + ds * first;
    int64_t ti = t + dt * first;
    if (dt == 0) {
        // Unrotated: two fixed rows and one vertical weight for the whole run.
        const uint32_t* row0 = texels + static_cast<size_t>(ti >> 32) * width;
        const uint32_t* row1 = row0 + width;
        const uint32_t wy = static_cast<uint32_t>((ti & 0xFFFFFFFF) >> 24);
        for (int i = first; i < last; ++i, si += ds) {
            const int64_t x = si >> 32;
            const uint32_t wx = static_cast<uint32_t>((si & 0xFFFFFFFF) >> 24);
            out[i] = bilinear(row0[x], row0[x + 1], row1[x], row1[x + 1], wx, wy);
        }
        return;
    }
    for (int i = first; i < last; ++i, si += ds, ti += dt) {
        const uint32_t* p = texels + (ti >> 32) * width + (si >> 32);
        const uint32_t wx = static_cast<uint32_t>((si & 0xFFFFFFFF) >> 24);
        const uint32_t wy = static_cast<uint32_t>((ti & 0xFFFFFFFF) >> 24);
        out[i] = bilinear(p[0], p[1], p[width], p[width + 1], wx, wy);
    }
}

void fetchRow(const TexelSource& src, int x, int y, int count, uint32_t* out) {
    std::memcpy(out, src.texels + static_cast<size_t>(y) * src.width + x,
                static_cast<size_t>(count) * sizeof(uint32_t));
}

void modulateSpan(uint32_t* pixels, int count, uint32_t color) {
    if (color == 0xFFFFFFFFu) {
        return;
    }
    const uint32_t r = pixelR(color), g = pixelG(color), b = pixelB(color), a = pixelA(color);
    if (r == a && g == a && b == a) {
        // White at some opacity: one multiply for all channels.
        for (int i = 0; i < count; ++i) {
            pixels[i] = scalePixel(pixels[i], a);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        pixels[i] = packPixel(mul255(pixelR(p), r), mul255(pixelG(p), g), mul255(pixelB(p), b),
                              mul255(pixelA(p), a));
    }
}

BlendKind classifyBlend(BlendFunc blend) {
    using F = BlendFactor;
    if (blend.src == F::One && blend.dst == F::OneMinusSrcAlpha) {
        return BlendKind::Over;
    }
    if (blend.src == F::One && blend.dst == F::Zero) {
        return BlendKind::Copy;
    }
    if (blend.src == F::One && blend.dst == F::One) {
        return BlendKind::Add;
    }
    if (blend.src == F::DstAlpha && blend.dst == F::Zero) {
        return BlendKind::DstAlphaZero;
    }
    return BlendKind::General;
}

uint32_t blendPixel(BlendFunc blend, uint32_t src, uint32_t dst) {
    const uint32_t sa = pixelA(src);
    const uint32_t da = pixelA(dst);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t s = (src >> shift) & 0xFF;
        const uint32_t d = (dst >> shift) & 0xFF;
        const uint32_t value = mul255(s, factorFor(blend.src, s, d, sa, da)) +
                               mul255(d, factorFor(blend.dst, s, d, sa, da));
        out |= (value > 255 ? 255u : value) << shift;
    }
    return out;
}

void blendSpan(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
               const uint8_t* stencil, uint8_t mask, uint8_t value) {
    if (stencil) {
        blendSpanWith<true>(kind, blend, dst, src, count, stencil, mask, value);
    } else {
        blendSpanWith<false>(kind, blend, dst, src, count, nullptr, 0, 0);
    }
}

}  // namespace engine::render_detail
