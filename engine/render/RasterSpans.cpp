// Span loops of the rasteriser apart from linear sampling: nearest sampling, tinting, blending.
// Each loop is specialised for one case so that the per-pixel work is a few vector operations.
#include "engine/render/RasterSpans.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"

namespace engine::render_detail {

namespace {

using V = Lanes::V;

inline int wrapIndex(int64_t i, int size) {
    const int r = static_cast<int>(i % size);
    return r < 0 ? r + size : r;
}

inline int sampleX(const TexelSource& src, int64_t x) {
    return src.repeatS ? wrapIndex(x, src.width)
                       : static_cast<int>(std::clamp<int64_t>(x, src.minX, src.maxX));
}

inline int sampleY(const TexelSource& src, int64_t y) {
    return src.repeatT ? wrapIndex(y, src.height)
                       : static_cast<int>(std::clamp<int64_t>(y, src.minY, src.maxY));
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

// Four pixels at a time through the lanes, then one at a time; `op` maps (src, dst) lanes of a
// pixel pair to the result lanes (saturated when packed). `scalar` does the same for one pixel.
template <class Op, class Scalar>
inline void forEachQuad(uint32_t* dst, const uint32_t* src, int count, Op op, Scalar scalar) {
    int i = 0;
    for (; i + 3 < count; i += 4) {
        Lanes::storePair(dst + i, op(Lanes::loadPair(src + i), Lanes::loadPair(dst + i)));
        Lanes::storePair(dst + i + 2,
                         op(Lanes::loadPair(src + i + 2), Lanes::loadPair(dst + i + 2)));
    }
    for (; i < count; ++i) {
        scalar(dst[i], src[i]);
    }
}

inline uint32_t overPixel(uint32_t src, uint32_t dst) {
    return pixelA(src) == 255
               ? src
               : Lanes::first(over<Lanes>(Lanes::pixels(src, 0), Lanes::pixels(dst, 0)));
}

// Over, with each source pixel first multiplied by `tint` when Tint.
template <bool Tint>
void blendOverSpan(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    using Quad = Lanes::Quad;
    const V tintLanes = Lanes::channels(tint);
    auto tinted = [&](V pair) { return Tint ? mul255<Lanes>(pair, tintLanes) : pair; };
    int i = 0;
    for (; i + 3 < count; i += 4) {
        const Quad s = Lanes::loadQuad(src + i);
        if (!Tint && Lanes::isOpaqueQuad(s)) {
            // Opaque: the source replaces.
            Lanes::storeQuad(dst + i, s);
            continue;
        }
        if (Lanes::isZeroQuad(s)) {
            continue;
        }
        const Quad d = Lanes::loadQuad(dst + i);
        Lanes::storeQuad(dst + i,
                         Lanes::pack(over<Lanes>(tinted(Lanes::lowPair(s)), Lanes::lowPair(d)),
                                     over<Lanes>(tinted(Lanes::highPair(s)), Lanes::highPair(d))));
    }
    for (; i < count; ++i) {
        const uint32_t p = Tint ? Lanes::first(tinted(Lanes::pixels(src[i], 0))) : src[i];
        dst[i] = overPixel(p, dst[i]);
    }
}

template <bool Stencil>
void blendSpanWith(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
                   const uint8_t* stencil, uint8_t mask, uint8_t value) {
    if constexpr (!Stencil) {
        switch (kind) {
            case BlendKind::Over:
                blendOverSpan<false>(dst, src, count, 0xFFFFFFFFu);
                return;
            case BlendKind::Copy:
                std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
                return;
            case BlendKind::Add:
                forEachQuad(
                    dst, src, count, [](V s, V d) { return Lanes::add(s, d); },
                    [](uint32_t& d, uint32_t s) { d = addSaturate(d, s); });
                return;
            case BlendKind::DstAlphaZero:
                forEachQuad(
                    dst, src, count, [](V s, V d) { return mul255<Lanes>(s, Lanes::alphas(d)); },
                    [](uint32_t& d, uint32_t s) { d = scalePixel(s, pixelA(d)); });
                return;
            case BlendKind::General:
                break;
        }
    }
    switch (kind) {
        case BlendKind::Over:
            forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                  [](uint32_t& d, uint32_t s) { d = overPixel(s, d); });
            return;
        case BlendKind::Copy:
            forEachPixel<Stencil>(dst, src, count, stencil, mask, value,
                                  [](uint32_t& d, uint32_t s) { d = s; });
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

void modulateSpan(uint32_t* pixels, int count, uint32_t color) {
    if (color == 0xFFFFFFFFu) {
        return;
    }
    const V tint = Lanes::channels(color);
    int i = 0;
    for (; i + 1 < count; i += 2) {
        Lanes::storePair(pixels + i, mul255<Lanes>(Lanes::loadPair(pixels + i), tint));
    }
    if (i < count) {
        const uint32_t p = pixels[i];
        pixels[i] = packPixel(mul255(pixelR(p), pixelR(color)), mul255(pixelG(p), pixelG(color)),
                              mul255(pixelB(p), pixelB(color)), mul255(pixelA(p), pixelA(color)));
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

void blendOverTinted(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    if (tint == 0xFFFFFFFFu) {
        blendOverSpan<false>(dst, src, count, tint);
    } else {
        blendOverSpan<true>(dst, src, count, tint);
    }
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
