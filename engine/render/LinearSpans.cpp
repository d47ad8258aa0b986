// Linear sampling of spans: a fast loop over the pieces whose samples stay inside the texture,
// the general loop (every pixel clamped or wrapped on its own) for the rest.
#include <algorithm>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterSpans.h"
#include "engine/render/WideSpans.h"

namespace engine::render_detail {

namespace {

using V = Lanes::V;

// Where the filtered pixels go: `pair` takes pixels i and i + 1 as lanes, `one` pixel i.
struct StoreSink {
    uint32_t* out;
    StoreSink at(int offset) const { return {out + offset}; }
    int wide(const uint32_t* texels, int stride, int32_t s, int32_t t, int32_t ds, int32_t dt,
             int count) const {
        return linearRunWide(LinearOutput::Store, texels, stride, s, t, ds, dt, count, 0xFFFFFFFFu,
                             out);
    }
    void pair(int i, V pixels) const { Lanes::storePair(out + i, pixels); }
    void one(int i, uint32_t pixel) const { out[i] = pixel; }
};

// Into the target, each pixel first multiplied by the tint when Tint: blended over it (Over) or
// replacing it (Replace: the tinted samples are known to be opaque).
template <LinearOutput Output, bool Tint>
struct TintedSink {
    uint32_t* dst;
    V tint;
    uint32_t tintPixel;
    TintedSink at(int offset) const { return {dst + offset, tint, tintPixel}; }
    int wide(const uint32_t* texels, int stride, int32_t s, int32_t t, int32_t ds, int32_t dt,
             int count) const {
        return linearRunWide(Output, texels, stride, s, t, ds, dt, count, tintPixel, dst);
    }
    void pair(int i, V pixels) const {
        if constexpr (Tint) {
            pixels = mul255<Lanes>(pixels, tint);
        }
        if (Output == LinearOutput::Replace || Lanes::isOpaquePair(pixels)) {
            Lanes::storePair(dst + i, pixels);
        } else {
            Lanes::storePair(dst + i, over<Lanes>(pixels, Lanes::loadPair(dst + i)));
        }
    }
    void one(int i, uint32_t pixel) const {
        V p = Lanes::pixels(pixel, 0);
        if constexpr (Tint) {
            p = mul255<Lanes>(p, tint);
        }
        if constexpr (Output == LinearOutput::Replace) {
            dst[i] = Lanes::first(p);
        } else {
            dst[i] = Lanes::first(over<Lanes>(p, Lanes::pixels(dst[i], 0)));
        }
    }
};

inline int wrapIndex(int64_t i, int size) {
    const int r = static_cast<int>(i % size);
    return r < 0 ? r + size : r;
}

// One filtered pixel from its four texels and 16-bit fractions.
inline uint32_t linearPixel(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx,
                            uint32_t fy) {
    const V columns =
        blendRows<Lanes>(Lanes::pixelsTimes257(p00, p01), Lanes::pixelsTimes257(p10, p11),
                         Lanes::splat(~fy), Lanes::splat(fy));
    return Lanes::first(blendColumns<Lanes>(columns, Lanes::halves(~fx, fx)));
}

// The two texel indices along one axis of a sample whose lower one is `i`.
template <bool Repeat>
inline void axisTexels(int64_t i, int size, int minIndex, int maxIndex, int& i0, int& i1) {
    if constexpr (Repeat) {
        i0 = wrapIndex(i, size);
        i1 = i0 + 1 == size ? 0 : i0 + 1;
    } else {
        i0 = static_cast<int>(std::clamp<int64_t>(i, minIndex, maxIndex));
        i1 = static_cast<int>(std::clamp<int64_t>(i + 1, minIndex, maxIndex));
    }
}

// Coordinates here and below are those of the lower-left sample of each pixel.
template <bool RepeatS, bool RepeatT, class Sink>
void linearGeneralWith(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                       int count, const Sink& sink) {
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        int x0, x1, y0, y1;
        axisTexels<RepeatS>(s >> 32, src.width, src.minX, src.maxX, x0, x1);
        axisTexels<RepeatT>(t >> 32, src.height, src.minY, src.maxY, y0, y1);
        const uint32_t* row0 = src.texels + static_cast<size_t>(y0) * src.width;
        const uint32_t* row1 = src.texels + static_cast<size_t>(y1) * src.width;
        sink.one(i, linearPixel(row0[x0], row0[x1], row1[x0], row1[x1],
                                static_cast<uint32_t>(s) >> 16, static_cast<uint32_t>(t) >> 16));
    }
}

template <class Sink>
void linearGeneral(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                   const Sink& sink) {
    if (count <= 0) {
        return;
    }
    if (src.repeatS && src.repeatT) {
        linearGeneralWith<true, true>(src, s, t, ds, dt, count, sink);
    } else if (src.repeatS) {
        linearGeneralWith<true, false>(src, s, t, ds, dt, count, sink);
    } else if (src.repeatT) {
        linearGeneralWith<false, true>(src, s, t, ds, dt, count, sink);
    } else {
        linearGeneralWith<false, false>(src, s, t, ds, dt, count, sink);
    }
}

// A run whose four texels stay inside the texture for every pixel, in 16.16 coordinates.
// `Turned`: the texel row changes along the span.
template <bool Turned, class Sink>
void linearRunPairs(const uint32_t* texels, int stride, int64_t s, int64_t t, int64_t ds,
                    int64_t dt, int count, const Sink& sink) {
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
        sink.pair(i, blendColumns<Lanes>(columnsA, weightsA, columnsB, weightsB));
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
        sink.one(i, linearPixel(p[0], p[1], p[pitch], p[pitch + 1], fraction(s), fraction(t)));
    }
}

template <bool Turned, class Sink>
void linearRun(const uint32_t* texels, int stride, int64_t s, int64_t t, int64_t ds, int64_t dt,
               int count, const Sink& sink) {
#if defined(VELUNOR_WIDE_LANES)
    // Inside the texture every position and step fits 32 bits.
    if (count >= 4 && wideLanesEnabled()) {
        const int done = sink.wide(texels, stride, static_cast<int32_t>(s), static_cast<int32_t>(t),
                                   static_cast<int32_t>(ds), static_cast<int32_t>(dt), count);
        if (done < count) {
            linearRunPairs<Turned>(texels, stride, s + ds * done, t + dt * done, ds, dt,
                                   count - done, sink.at(done));
        }
        return;
    }
#endif
    linearRunPairs<Turned>(texels, stride, s, t, ds, dt, count, sink);
}

// Pieces of a span for the fast path are at most this long: their 16.16 step drifts from the
// exact 32.32 one by under 2^-16 texel per pixel.
constexpr int LINEAR_PIECE = 64;
// Sides up to this keep 16.16 coordinates in range.
constexpr int LINEAR_FAST_MAX_SIDE = 16384;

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

template <class Sink>
struct LinearSpan {
    const TexelSource& src;
    int64_t s, t, ds, dt;
    Sink sink;
};

template <class Sink>
void linearPiece(const LinearSpan<Sink>& span, int begin, int count) {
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
                             span.sink.at(begin));
        } else {
            linearRun<true>(src.texels, src.width, s - shiftS, t - shiftT, ds, dt, count,
                            span.sink.at(begin));
        }
        return;
    }
    if (count <= 2) {
        linearGeneral(src, span.s + span.ds * begin, span.t + span.dt * begin, span.ds, span.dt,
                      count, span.sink.at(begin));
        return;
    }
    // A piece crossing the bounds (the ends of a clamped span, a seam of a repeating one):
    // halves until the inside parts are found.
    const int half = count / 2;
    linearPiece(span, begin, half);
    linearPiece(span, begin + half, count - half);
}

template <class Sink>
void linearSpan(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                const Sink& sink) {
    if (src.width > LINEAR_FAST_MAX_SIDE || src.height > LINEAR_FAST_MAX_SIDE) {
        linearGeneral(src, s, t, ds, dt, count, sink);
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
    linearGeneral(src, s, t, ds, dt, first, sink);
    linearGeneral(src, s + ds * last, t + dt * last, ds, dt, count - last, sink.at(last));
    const LinearSpan<Sink> span{src, s, t, ds, dt, sink};
    for (int begin = first; begin < last; begin += LINEAR_PIECE) {
        linearPiece(span, begin, std::min(LINEAR_PIECE, last - begin));
    }
}

// Samples sit half a texel down-left of the pixel's texel coordinate.
constexpr int64_t HALF_TEXEL = int64_t{1} << 31;

}  // namespace

void fetchLinear(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                 uint32_t* out) {
    linearSpan(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count, StoreSink{out});
}

void fetchLinearGeneral(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                        int count, uint32_t* out) {
    linearGeneral(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count, StoreSink{out});
}

void drawLinearOver(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                    uint32_t tint, bool opaque, uint32_t* dst) {
    if (opaque && tint == 0xFFFFFFFFu) {
        linearSpan(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count,
                   TintedSink<LinearOutput::Replace, false>{dst, Lanes::channels(tint), tint});
    } else if (opaque) {
        linearSpan(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count,
                   TintedSink<LinearOutput::Replace, true>{dst, Lanes::channels(tint), tint});
    } else if (tint == 0xFFFFFFFFu) {
        linearSpan(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count,
                   TintedSink<LinearOutput::Over, false>{dst, Lanes::channels(tint), tint});
    } else {
        linearSpan(src, s - HALF_TEXEL, t - HALF_TEXEL, ds, dt, count,
                   TintedSink<LinearOutput::Over, true>{dst, Lanes::channels(tint), tint});
    }
}

}  // namespace engine::render_detail
