// Span loops of the rasteriser. Each loop is specialised for one case so that the per-pixel work
// is a few integer operations.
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

// src + dst * (255 - srcAlpha) / 255 on a pixel pair, saturated when packed.
inline V overPair(V src, V dst) {
    return Lanes::add(src, mul255<Lanes>(dst, Lanes::sub(Lanes::splat(255), Lanes::alphas(src))));
}

inline uint32_t overPixel(uint32_t src, uint32_t dst) {
    return pixelA(src) == 255
               ? src
               : Lanes::first(overPair(Lanes::pixels(src, 0), Lanes::pixels(dst, 0)));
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
        if (!Tint && Lanes::isOpaque(s)) {
            // Opaque: the source replaces.
            Lanes::storeQuad(dst + i, s);
            continue;
        }
        if (Lanes::isZero(s)) {
            continue;
        }
        const Quad d = Lanes::loadQuad(dst + i);
        Lanes::storeQuad(dst + i,
                         Lanes::pack(overPair(tinted(Lanes::lowPair(s)), Lanes::lowPair(d)),
                                     overPair(tinted(Lanes::highPair(s)), Lanes::highPair(d))));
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

// --- linear sampling ---------------------------------------------------------------------
// The general path takes every pixel through clamping or wrapping; the fast path runs over
// pieces of a span whose samples all fall inside the bounds, stepping 16.16 coordinates and
// filtering two pixels per pass. Both filter with blendRows / blendColumns.

// One filtered pixel from its four texels and 16-bit fractions.
inline uint32_t linearPixel(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx,
                            uint32_t fy) {
    const V columns =
        blendRows<Lanes>(Lanes::pixelsTimes257(p00, p01), Lanes::pixelsTimes257(p10, p11),
                         Lanes::splat(~fy), Lanes::splat(fy));
    return Lanes::first(blendColumns<Lanes>(columns, Lanes::halves(~fx, fx)));
}

void linearGeneral(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                   uint32_t* out) {
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const int64_t ix = s >> 32;
        const int64_t iy = t >> 32;
        const int x0 = sampleX(src, ix);
        const int x1 = sampleX(src, ix + 1);
        const uint32_t* row0 = src.texels + static_cast<size_t>(sampleY(src, iy)) * src.width;
        const uint32_t* row1 = src.texels + static_cast<size_t>(sampleY(src, iy + 1)) * src.width;
        out[i] = linearPixel(row0[x0], row0[x1], row1[x0], row1[x1], static_cast<uint32_t>(s) >> 16,
                             static_cast<uint32_t>(t) >> 16);
    }
}

// A run whose four texels stay inside the texture for every pixel. Coordinates are 16.16 texel
// positions of the lower-left sample. `Turned`: the texel row changes along the span.
template <bool Turned>
void linearRun(const uint32_t* texels, int stride, int64_t s, int64_t t, int64_t ds, int64_t dt,
               int count, uint32_t* out) {
    const int64_t pitch = stride;
    auto texelAt = [texels, pitch](int64_t x, int64_t y) {
        return texels + (y >> 16) * pitch + (x >> 16);
    };
    auto fraction = [](int64_t v) { return static_cast<uint32_t>(v); };
    // Weights of pixels A and B of each pass, stepped modulo 2^16 as the coordinates' low
    // halves are: [1 - fx, fx] for the columns, fy and 1 - fy for the rows.
    V weightsA = Lanes::halves(~fraction(s), fraction(s));
    V weightsB = Lanes::halves(~fraction(s + ds), fraction(s + ds));
    const V stepX = Lanes::halves(fraction(-2 * ds), fraction(2 * ds));
    V fyA = Lanes::splat(fraction(t));
    V inverseFyA = Lanes::invert(fyA);
    V fyB = Lanes::splat(fraction(t + dt));
    V inverseFyB = Lanes::invert(fyB);
    const V stepY = Lanes::splat(fraction(2 * dt));
    int64_t s1 = s + ds;
    int64_t t1 = t + dt;
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const uint32_t* a = texelAt(s, t);
        const uint32_t* b = texelAt(s1, t1);
        const V columnsA = blendRows<Lanes>(Lanes::loadPairTimes257(a),
                                            Lanes::loadPairTimes257(a + pitch), inverseFyA, fyA);
        const V columnsB =
            blendRows<Lanes>(Lanes::loadPairTimes257(b), Lanes::loadPairTimes257(b + pitch),
                             Turned ? inverseFyB : inverseFyA, Turned ? fyB : fyA);
        Lanes::storePair(out + i, blendColumns<Lanes>(columnsA, weightsA, columnsB, weightsB));
        s += 2 * ds;
        s1 += 2 * ds;
        weightsA = Lanes::add(weightsA, stepX);
        weightsB = Lanes::add(weightsB, stepX);
        if constexpr (Turned) {
            t += 2 * dt;
            t1 += 2 * dt;
            fyA = Lanes::add(fyA, stepY);
            inverseFyA = Lanes::sub(inverseFyA, stepY);
            fyB = Lanes::add(fyB, stepY);
            inverseFyB = Lanes::sub(inverseFyB, stepY);
        }
    }
    if (i < count) {
        const uint32_t* p = texelAt(s, t);
        out[i] = linearPixel(p[0], p[1], p[pitch], p[pitch + 1], fraction(s), fraction(t));
    }
}

// Pieces of a span for the fast path are at most this long: their 16.16 step drifts from the
// exact 32.32 one by under 2^-16 texel per pixel.
constexpr int LINEAR_PIECE = 64;
// Sides up to this keep 16.16 coordinates in range.
constexpr int LINEAR_FAST_MAX_SIDE = 16384;

struct LinearSpan {
    const TexelSource& src;
    int64_t s, t, ds, dt;
    uint32_t* out;
};

inline int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The lower-left sample's texel index along one axis stays in [lo, hi] from the first to the
// last pixel (16.16 positions; the index is monotonic along the span). For a repeating axis the
// run is moved by whole periods into the texture first; `shift` returns that move (16.16).
inline bool axisInside(int64_t first, int64_t last, bool repeat, int minIndex, int maxIndex,
                       int size, int64_t& shift) {
    shift = 0;
    int64_t lo = minIndex;
    int64_t hi = maxIndex - 1;
    if (repeat) {
        shift = floorDiv(first >> 16, size) * size * 65536;
        lo = 0;
        hi = size - 2;
    }
    const int64_t a = (first - shift) >> 16;
    const int64_t b = (last - shift) >> 16;
    return a >= lo && a <= hi && b >= lo && b <= hi;
}

void linearPiece(const LinearSpan& span, int begin, int count) {
    const TexelSource& src = span.src;
    const int64_t s = (span.s + span.ds * begin) >> 16;
    const int64_t t = (span.t + span.dt * begin) >> 16;
    const int64_t ds = span.ds >> 16;
    const int64_t dt = span.dt >> 16;
    int64_t shiftS = 0;
    int64_t shiftT = 0;
    if (count >= 2 &&
        axisInside(s, s + ds * (count - 1), src.repeatS, src.minX, src.maxX, src.width, shiftS) &&
        axisInside(t, t + dt * (count - 1), src.repeatT, src.minY, src.maxY, src.height, shiftT)) {
        if (span.dt == 0) {
            linearRun<false>(src.texels, src.width, s - shiftS, t - shiftT, ds, 0, count,
                             span.out + begin);
        } else {
            linearRun<true>(src.texels, src.width, s - shiftS, t - shiftT, ds, dt, count,
                            span.out + begin);
        }
        return;
    }
    if (count <= 2) {
        linearGeneral(src, span.s + span.ds * begin, span.t + span.dt * begin, span.ds, span.dt,
                      count, span.out + begin);
        return;
    }
    // A piece crossing the bounds (the ends of a clamped span, a seam of a repeating one):
    // halves until the inside parts are found.
    const int half = count / 2;
    linearPiece(span, begin, half);
    linearPiece(span, begin + half, count - half);
}

// The span's own coordinates: the lower-left sample of each pixel.
void fetchLinearFrom(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                     int count, uint32_t* out) {
    if (src.width > LINEAR_FAST_MAX_SIDE || src.height > LINEAR_FAST_MAX_SIDE) {
        linearGeneral(src, s, t, ds, dt, count, out);
        return;
    }
    // Clamped axes: the pixels whose four texels lie inside the bounds form one run (the span
    // is a line); usually only a pixel or two at each end is outside it.
    int first = 0;
    int last = count;
    if (!src.repeatS || !src.repeatT) {
        auto inside = [&](int i) {
            const int64_t x = (s + ds * i) >> 32;
            const int64_t y = (t + dt * i) >> 32;
            return (src.repeatS || (x >= src.minX && x < src.maxX)) &&
                   (src.repeatT || (y >= src.minY && y < src.maxY));
        };
        while (first < count && !inside(first)) {
            ++first;
        }
        while (last > first && !inside(last - 1)) {
            --last;
        }
    }
    linearGeneral(src, s, t, ds, dt, first, out);
    linearGeneral(src, s + ds * last, t + dt * last, ds, dt, count - last, out + last);
    const LinearSpan span{src, s, t, ds, dt, out};
    for (int begin = first; begin < last; begin += LINEAR_PIECE) {
        linearPiece(span, begin, std::min(LINEAR_PIECE, last - begin));
    }
}

// Samples sit half a texel down-left of the pixel's texel coordinate.
constexpr int64_t HALF_TEXEL = int64_t{1} << 31;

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
    fetchLinearFrom(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count, out);
}

void fetchLinearGeneral(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                        int count, uint32_t* out) {
    linearGeneral(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count, out);
}

void fetchRow(const TexelSource& src, int x, int y, int count, uint32_t* out) {
    std::memcpy(out, src.texels + static_cast<size_t>(y) * src.width + x,
                static_cast<size_t>(count) * sizeof(uint32_t));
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
