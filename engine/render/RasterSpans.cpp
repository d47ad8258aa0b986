// Span loops of the rasteriser apart from linear sampling: nearest sampling, tinting, blending.
// Each loop is specialised for one case so that the per-pixel work is a few vector operations.
#include "engine/render/RasterSpans.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/WideSpans.h"

namespace engine::render_detail {

namespace {

using V = Lanes::V;

// Samples texels, tints them and blends them into rows of premultiplied pixels, choosing a
// specialised loop once per span so that the inner loops decide little. There are two routes:
// drawNearestOver samples and blends in one pass, while fetchNearest fills a buffer that
// modulateSpan can tint in place and blendSpan can combine with the target. Texture coordinates
// are 32.32 fixed point, with 16.16 steps inside short pieces. The only mutable shared state is an
// atomic switch for the wide loops, which starts from what the processor supports and cannot be
// turned on without that support.
bool processorHasWideLanes() {
#if defined(VELUNOR_WIDE_LANES)
    // Asked before main may run: the processor's features are read first.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Defined before wideLanesOn because objects in one file are initialised in order and the switch
// takes its first value from here.
const bool WIDE_LANES_AVAILABLE = processorHasWideLanes();
std::atomic<bool> wideLanesOn{WIDE_LANES_AVAILABLE};

// A C++ remainder takes the sign of the dividend, so negative results move up by one size: with
// size 8, index -3 gives 5 and -8 gives 0.
inline int wrapIndex(int64_t i, int size) {
    const int r = static_cast<int>(i % size);
    return r < 0 ? r + size : r;
}

// Repeating wraps over the full width; otherwise the index is held within minX..maxX. The clamp
// runs in 64 bits, before the cast, so a far-off index cannot wrap into the range.
inline int sampleX(const TexelSource& src, int64_t x) {
    return src.repeatS ? wrapIndex(x, src.width)
                       : static_cast<int>(std::clamp<int64_t>(x, src.minX, src.maxX));
}

inline int sampleY(const TexelSource& src, int64_t y) {
    return src.repeatT ? wrapIndex(y, src.height)
                       : static_cast<int>(std::clamp<int64_t>(y, src.minY, src.maxY));
}

// The weight of one channel, where 255 stands for 1. The colour factors use the channel being
// blended and the alpha factors use the whole pixel's alpha.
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

// Channels are added one by one so that no carry reaches the neighbour: 200 + 100 is held at 255.
inline uint32_t addSaturate(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF);
        out |= (sum > 255 ? 255u : sum) << shift;
    }
    return out;
}

// Stencil is a compile-time choice, so the plain version has no test and does not touch the
// stencil pointer, which is null then.
template <bool Stencil, class Op>
inline void forEachPixel(uint32_t* dst, const uint32_t* src, int count, const uint8_t* stencil,
                         uint8_t mask, uint8_t value, Op op) {
    for (int i = 0; i < count; ++i) {
        if constexpr (Stencil) {
            // A pixel that fails the test keeps its target value. With mask 0x0F and value 3, a
            // stencil byte of 0x53 passes and 0x54 does not.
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
    // Only whole groups of four enter: a count of 10 handles pixels 0 to 7 here and leaves 8 and 9
    // to the scalar loop.
    for (; i + 3 < count; i += 4) {
        Lanes::storePair(dst + i, op(Lanes::loadPair(src + i), Lanes::loadPair(dst + i)));
        Lanes::storePair(dst + i + 2,
                         op(Lanes::loadPair(src + i + 2), Lanes::loadPair(dst + i + 2)));
    }
    for (; i < count; ++i) {
        scalar(dst[i], src[i]);
    }
}

// Uses the same over<Lanes> as overQuad, so the leftover pixels of a span follow the same formula
// as its groups of four.
inline uint32_t overPixel(uint32_t src, uint32_t dst) {
    return pixelA(src) == 255
               ? src
               : Lanes::first(over<Lanes>(Lanes::pixels(src, 0), Lanes::pixels(dst, 0)));
}

// Four source pixels over dst[0..3], each first multiplied by `tint` when Tint.
template <bool Tint>
inline void overQuad(uint32_t* dst, Lanes::Quad s, V tint) {
    // Limited to the untinted case because a tint can lower the alpha, and the target would then
    // have to show through.
    if (!Tint && Lanes::isOpaqueQuad(s)) {
        // Opaque: the source replaces.
        Lanes::storeQuad(dst, s);
        return;
    }
    // A zero premultiplied source adds nothing and covers nothing. This holds with a tint too,
    // since zero times any tint stays zero.
    if (Lanes::isZeroQuad(s)) {
        return;
    }
    auto tinted = [&](V pair) { return Tint ? mul255<Lanes>(pair, tint) : pair; };
    const Lanes::Quad d = Lanes::loadQuad(dst);
    Lanes::storeQuad(dst, Lanes::pack(over<Lanes>(tinted(Lanes::lowPair(s)), Lanes::lowPair(d)),
                                      over<Lanes>(tinted(Lanes::highPair(s)), Lanes::highPair(d))));
}

// Four source pixels known to be opaque once tinted: they replace dst[0..3].
template <bool Tint>
inline void replaceQuad(uint32_t* dst, Lanes::Quad s, V tint) {
    if constexpr (Tint) {
        s = Lanes::pack(mul255<Lanes>(Lanes::lowPair(s), tint),
                        mul255<Lanes>(Lanes::highPair(s), tint));
    }
    // The target is not read: with source alpha 255 its share would be 255 - 255 = 0.
    Lanes::storeQuad(dst, s);
}

template <bool Tint>
inline uint32_t tintedPixel(uint32_t p, V tint) {
    return Tint ? Lanes::first(mul255<Lanes>(Lanes::pixels(p, 0), tint)) : p;
}

// Over, with each source pixel first multiplied by `tint` when Tint.
template <bool Tint>
void blendOverSpan(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    // The tint is spread into lanes once for the span, ahead of both loops.
    const V tintLanes = Lanes::channels(tint);
    int i = 0;
    for (; i + 3 < count; i += 4) {
        overQuad<Tint>(dst + i, Lanes::loadQuad(src + i), tintLanes);
    }
    for (; i < count; ++i) {
        dst[i] = overPixel(tintedPixel<Tint>(src[i], tintLanes), dst[i]);
    }
}

// Nearest pieces are at most this long.
constexpr int NEAREST_PIECE_MAX = 64;

// Nearest samples blended as they are fetched. `Opaque`: they replace the target.
template <bool Tint, bool Opaque>
struct NearestOver {
    // Held by reference, so the TexelSource must outlive this object.
    const TexelSource& src;
    uint32_t* dst;
    V tint;
    // The same colour as tint, still packed in one uint32, which is the form nearestOverWide
    // takes.
    uint32_t tintPixel;

    void one(int i, uint32_t texel) const {
        const uint32_t p = tintedPixel<Tint>(texel, tint);
        dst[i] = Opaque ? p : overPixel(p, dst[i]);
    }
    void quad(int i, Lanes::Quad texels) const {
        if constexpr (Opaque) {
            replaceQuad<Tint>(dst + i, texels, tint);
        } else {
            overQuad<Tint>(dst + i, texels, tint);
        }
    }

    // Every pixel clamped or wrapped on its own, exact 32.32 steps.
    void general(int64_t s, int64_t t, int64_t ds, int64_t dt, int begin, int count) const {
        // The arguments describe the start of the whole span, so the piece's first position is
        // computed from begin in full precision and carries no rounding from earlier pieces.
        s += ds * begin;
        t += dt * begin;
        for (int i = begin; i < begin + count; ++i, s += ds, t += dt) {
            // The shift rounds down, so a position of -0.25 is texel -1, which is then clamped to
            // the lower bound or wrapped to the far side.
            one(i, src.texels[static_cast<size_t>(sampleY(src, t >> 32)) * src.width +
                              sampleX(src, s >> 32)]);
        }
    }

    // A piece whose samples stay inside the texture: 16.16 steps from the exact start.
    // `Upright`: one texel row for the whole piece.
    template <bool Upright>
    void inside(int32_t s, int32_t t, int32_t ds, int32_t dt, int begin, int count) const {
#if defined(VELUNOR_WIDE_LANES)
        // The wide loop takes the whole piece and receives dst already moved to the piece's first
        // pixel, whereas the code below adds begin to each index.
        if (wideLanesEnabled()) {
            nearestOverWide(src.texels, src.width, s, t, ds, dt, count, tintPixel, Opaque,
                            dst + begin);
            return;
        }
#endif
        const uint32_t* texels = src.texels;
        const int width = src.width;
        auto at = [&](int32_t x, int32_t y) {
            // Nothing is clamped here because nearestPiece has already checked the ends of the
            // piece. In the upright case the row offset is added to texels below, before the first
            // call, so only x remains.
            return Upright ? texels[x >> 16] : texels[(y >> 16) * width + (x >> 16)];
        };
        if constexpr (Upright) {
            texels += (t >> 16) * width;
        }
        // The piece's samples gathered first (the row stays in the first level of cache), then
        // blended four at a time.
        uint32_t samples[NEAREST_PIECE_MAX];
        // The buffer is large enough because nearestSpan hands out at most NEAREST_PIECE pixels
        // and nearestPiece only divides them further.
        for (int k = 0; k < count; ++k, s += ds, t += dt) {
            samples[k] = at(s, t);
        }
        int k = 0;
        for (; k + 3 < count; k += 4) {
            quad(begin + k, Lanes::loadQuad(samples + k));
        }
        for (; k < count; ++k) {
            one(begin + k, samples[k]);
        }
    }
};

// Pieces of a nearest span step in 16.16 for at most this many pixels from an exact start:
// the rounded step drifts by under 2^-17 texel a pixel.
constexpr int NEAREST_PIECE = NEAREST_PIECE_MAX;
// Texel indices up to this keep 16.16 coordinates in an int32.
constexpr int NEAREST_FAST_MAX_SIDE = 16384;

// Adding half a unit before dropping 16 bits rounds to nearest: 0x18000 becomes 2 and 0x17FFF
// becomes 1.
inline int32_t toStep16(int64_t d) {
    return static_cast<int32_t>((d + 0x8000) >> 16);
}

// The pixels [begin, begin + count) of a nearest span: 16.16 steps when every sample stays inside
// the bounds, else halves until the inside parts are found (a span's ends, usually a pixel or
// two), the rest exact.
template <class Sink>
void nearestPiece(const Sink& sink, int64_t s, int64_t t, int64_t ds, int64_t dt, int32_t ds16,
                  int32_t dt16, int begin, int count) {
    const TexelSource& src = sink.src;
    // The 16.16 positions of the piece's ends, as the loop computes them; indices are monotonic
    // along the piece, so both ends inside means every pixel is.
    const int64_t sFirst = (s + ds * begin) >> 16;
    const int64_t tFirst = (t + dt * begin) >> 16;
    // Uses the rounded step, not ds, so that the check sees the very position the loop in inside
    // will reach. The product is formed in 64 bits because this position has not been checked yet
    // and may lie far outside.
    const int64_t sLast = sFirst + int64_t{ds16} * (count - 1);
    const int64_t tLast = tFirst + int64_t{dt16} * (count - 1);
    auto within = [](int64_t v, int lo, int hi) { return (v >> 16) >= lo && (v >> 16) <= hi; };
    if (within(sFirst, src.minX, src.maxX) && within(sLast, src.minX, src.maxX) &&
        within(tFirst, src.minY, src.maxY) && within(tLast, src.minY, src.maxY)) {
        // Narrowing comes after the bounds check: with texel indices below 16384, a 16.16 position
        // is under 16384 * 65536 = 2^30.
        const auto s32 = static_cast<int32_t>(sFirst);
        const auto t32 = static_cast<int32_t>(tFirst);
        // Tests the rounded step because that is what the loop adds. A dt too small to survive
        // rounding, such as 0x7FFF, also keeps the piece on one row.
        if (dt16 == 0) {
            sink.template inside<true>(s32, t32, ds16, 0, begin, count);
        } else {
            sink.template inside<false>(s32, t32, ds16, dt16, begin, count);
        }
        return;
    }
    // Ends the recursion: a full piece of 64 splits into 32, 16, 8 and then 4 pixels, where
    // clamping each one is cheaper than splitting again.
    if (count <= 4) {
        sink.general(s, t, ds, dt, begin, count);
        return;
    }
    // Both halves keep the span's s and t and differ only in begin, so each restarts from an exact
    // position. An odd count gives the extra pixel to the second half: 7 becomes 3 and 4.
    const int half = count / 2;
    nearestPiece(sink, s, t, ds, dt, ds16, dt16, begin, half);
    nearestPiece(sink, s, t, ds, dt, ds16, dt16, begin + half, count - half);
}

template <class Sink>
void nearestSpan(const Sink& sink, int64_t s, int64_t t, int64_t ds, int64_t dt, int count) {
    const TexelSource& src = sink.src;
    // Steps up to 256 texels a pixel keep a position four steps past the piece in an int32.
    constexpr int64_t MAX_STEP = int64_t{1} << 40;
    // Repeating textures need a wrap at each pixel, and large sides or steps could overflow the
    // 16.16 positions, so these spans take the exact loop as a whole.
    if (src.repeatS || src.repeatT || src.width > NEAREST_FAST_MAX_SIDE ||
        src.height > NEAREST_FAST_MAX_SIDE || ds >= MAX_STEP || ds <= -MAX_STEP || dt >= MAX_STEP ||
        dt <= -MAX_STEP) {
        sink.general(s, t, ds, dt, 0, count);
        return;
    }
    const int32_t ds16 = toStep16(ds);
    const int32_t dt16 = toStep16(dt);
    // A span of 150 pixels becomes pieces of 64, 64 and 22. Each starts afresh from the 32.32
    // position, so step rounding does not build up along the span.
    for (int begin = 0; begin < count; begin += NEAREST_PIECE) {
        nearestPiece(sink, s, t, ds, dt, ds16, dt16, begin, std::min(NEAREST_PIECE, count - begin));
    }
}

template <bool Stencil>
void blendSpanWith(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
                   const uint8_t* stencil, uint8_t mask, uint8_t value) {
    // Without a stencil the named kinds work on whole runs of pixels. General leaves this switch
    // and shares the per-pixel loop below, and stencilled spans go there directly because each
    // pixel needs its own test.
    if constexpr (!Stencil) {
        switch (kind) {
            case BlendKind::Over:
                blendOverSpan<false>(dst, src, count, 0xFFFFFFFFu);
                return;
            case BlendKind::Copy:
                // memcpy requires that the source and target rows do not overlap.
                std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(uint32_t));
                return;
            case BlendKind::Add:
                forEachQuad(
                    dst, src, count, [](V s, V d) { return Lanes::add(s, d); },
                    [](uint32_t& d, uint32_t s) { d = addSaturate(d, s); });
                return;
            case BlendKind::DstAlphaZero:
                // The source is weighted by the alpha already in the target, and the old colour is
                // dropped: a channel of 200 over alpha 128 becomes 100.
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
            // The only kind that reads blend; the others have their factors built into their
            // loops.
            forEachPixel<Stencil>(
                dst, src, count, stencil, mask, value,
                [blend](uint32_t& d, uint32_t s) { d = blendPixel(blend, s, d); });
            return;
    }
}

}  // namespace

// Writes count samples to out, neither tinted nor blended. It keeps the full 32.32 steps
// throughout and decides once for the span whether clamping can be skipped.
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
    // t does not change here, so the row is clamped once and only x is left to the loops. A
    // texture repeating in t goes to the last loop, where sampleY wraps it.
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

// With opaque set, the caller vouches that each sampled texel still has alpha 255 after the tint.
// This is not checked here, and the target is overwritten without being read.
void drawNearestOver(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                     int count, uint32_t tint, bool opaque, uint32_t* dst) {
    const V lanes = Lanes::channels(tint);
    // A white tint multiplies by 255 / 255 and changes nothing, so its loops leave the step out.
    // Together with opaque this selects one of four instantiations, once per span.
    const bool white = tint == 0xFFFFFFFFu;
    if (opaque && white) {
        nearestSpan(NearestOver<false, true>{src, dst, lanes, tint}, s, t, ds, dt, count);
    } else if (opaque) {
        nearestSpan(NearestOver<true, true>{src, dst, lanes, tint}, s, t, ds, dt, count);
    } else if (white) {
        nearestSpan(NearestOver<false, false>{src, dst, lanes, tint}, s, t, ds, dt, count);
    } else {
        nearestSpan(NearestOver<true, false>{src, dst, lanes, tint}, s, t, ds, dt, count);
    }
}

// Converts count pixels of four bytes each, in R, G, B, A order, and returns whether all of them
// were opaque; an empty row returns true.
bool premultiplyRow(const uint8_t* rgba, int count, uint32_t* out) {
    // Multiplying the spread alpha by these lanes keeps it for the colours and clears the fourth
    // lane, where alphaLanes then puts 255. For alpha 128 the multipliers are 128, 128, 128, 255,
    // so alpha itself comes through unchanged.
    const V colourLanes = Lanes::pixels(0x00010101u, 0x00010101u);
    const V alphaLanes = Lanes::pixels(0xFF000000u, 0xFF000000u);
    // Colour lanes times their pixel's alpha, the alpha lane times 255 (itself).
    auto premultiplied = [&](V pair) {
        return mul255<Lanes>(
            pair, Lanes::add(Lanes::mulLow(Lanes::alphas(pair), colourLanes), alphaLanes));
    };
    // The running verdict on opacity. A group with a translucent pixel sets it to zero and nothing
    // later can raise it again.
    uint32_t alphas = 0xFF000000u;
    int i = 0;
    for (; i + 3 < count; i += 4) {
        uint32_t p[4];
        // Copied as bytes because rgba need not be aligned for uint32 access.
        std::memcpy(p, rgba + static_cast<size_t>(i) * 4, sizeof(p));
        const Lanes::Quad q = Lanes::loadQuad(p);
        if (Lanes::isOpaqueQuad(q)) {
            // Opaque pixels equal their premultiplied form, so the group is stored as it is and
            // the verdict stands.
            Lanes::storeQuad(out + i, q);
            continue;
        }
        alphas = 0;
        Lanes::storeQuad(out + i, Lanes::pack(premultiplied(Lanes::lowPair(q)),
                                              premultiplied(Lanes::highPair(q))));
    }
    for (; i < count; ++i) {
        const uint8_t* p = rgba + static_cast<size_t>(i) * 4;
        out[i] = premultiply(p[0], p[1], p[2], p[3]);
        // The colour bits of alphas start at zero, so the AND follows alpha alone: an alpha of 254
        // leaves 0xFE000000 and the final comparison fails.
        alphas &= out[i];
    }
    return alphas == 0xFF000000u;
}

bool wideLanesEnabled() {
    // Relaxed order is enough because the flag only selects a loop and publishes no other data.
    return wideLanesOn.load(std::memory_order_relaxed);
}

bool setWideLanesEnabled(bool on) {
    // A request to turn the wide loops on has no effect without processor support, so callers
    // should go by the returned state.
    wideLanesOn.store(on && WIDE_LANES_AVAILABLE, std::memory_order_relaxed);
    return wideLanesEnabled();
}

void fillPixels(uint32_t* dst, size_t count, uint32_t value) {
    const Lanes::Quad quad = Lanes::splatQuad(value);
    size_t i = 0;
    // Four stores a turn: a count of 37 takes two turns for 32 pixels and finishes 5 singly. The
    // test adds to i because count - 15 would wrap round for small unsigned counts.
    for (; i + 15 < count; i += 16) {
        Lanes::storeQuad(dst + i, quad);
        Lanes::storeQuad(dst + i + 4, quad);
        Lanes::storeQuad(dst + i + 8, quad);
        Lanes::storeQuad(dst + i + 12, quad);
    }
    for (; i < count; ++i) {
        dst[i] = value;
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
    // Pairs leave at most one pixel over, so a single test replaces a second loop.
    if (i < count) {
        const uint32_t p = pixels[i];
        pixels[i] = packPixel(mul255(pixelR(p), pixelR(color)), mul255(pixelG(p), pixelG(color)),
                              mul255(pixelB(p), pixelB(color)), mul255(pixelA(p), pixelA(color)));
    }
}

// Picks out the factor pairs that have loops of their own. Any other pair is General, which
// blendPixel works out channel by channel.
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
        // Both products are rounded before they are added, so the sum can reach 510 and is capped
        // below. With SrcAlpha and OneMinusSrcAlpha, a source channel and alpha of 128 over a
        // target of 200 give 64 + 100 = 164.
        const uint32_t value = mul255(s, factorFor(blend.src, s, d, sa, da)) +
                               mul255(d, factorFor(blend.dst, s, d, sa, da));
        out |= (value > 255 ? 255u : value) << shift;
    }
    return out;
}

void blendOverTinted(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    // Besides saving the multiplication, the untinted loop can store opaque groups directly, which
    // the tinted one cannot.
    if (tint == 0xFFFFFFFFu) {
        blendOverSpan<false>(dst, src, count, tint);
    } else {
        blendOverSpan<true>(dst, src, count, tint);
    }
}

// kind has to match blend, as classifyBlend returns it, because blend itself is read only for
// General. A null stencil means that all pixels take part and that mask and value are ignored.
void blendSpan(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
               const uint8_t* stencil, uint8_t mask, uint8_t value) {
    if (stencil) {
        blendSpanWith<true>(kind, blend, dst, src, count, stencil, mask, value);
    } else {
        blendSpanWith<false>(kind, blend, dst, src, count, nullptr, 0, 0);
    }
}

}  // namespace engine::render_detail
