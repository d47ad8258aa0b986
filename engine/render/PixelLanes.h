// Two pixels unpacked into eight 16-bit lanes and the few operations the span loops need: SSE2
// where the compiler offers it, NEON on arm64, the same arithmetic in plain C++ elsewhere.
// Internal.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__ARM_NEON) && defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace engine::render_detail {

// Lane i of a pair holds channel i % 4 of pixel i / 4 (R, G, B, A, then the second pixel).
// Every operation is exact modulo 2^16 per lane; `mulHigh` is (a * b) >> 16 unsigned. This
// portable form defines what each operation does; the SSE2 and NEON forms must agree bit for bit.
struct PlainLanes {
    struct V {
        uint16_t lane[8];
    };

    static V splat(uint32_t v) {
        V r;
        for (uint16_t& l : r.lane) {
            l = static_cast<uint16_t>(v);
        }
        return r;
    }
    // [a x4, b x4].
    static V halves(uint32_t a, uint32_t b) {
        V r;
        for (int i = 0; i < 8; ++i) {
            r.lane[i] = static_cast<uint16_t>(i < 4 ? a : b);
        }
        return r;
    }
    // The four channels of `c` in both pixels.
    static V channels(uint32_t c) { return pixels(c, c); }
    // Lanes hold the bytes of a then b.
    static V pixels(uint32_t a, uint32_t b) {
        V r;
        for (int i = 0; i < 4; ++i) {
            r.lane[i] = static_cast<uint16_t>((a >> (8 * i)) & 0xFF);
            r.lane[4 + i] = static_cast<uint16_t>((b >> (8 * i)) & 0xFF);
        }
        return r;
    }
    // Lanes hold the bytes of a then b times 257 (the byte in both halves of its lane).
    static V pixelsTimes257(uint32_t a, uint32_t b) {
        const V v = pixels(a, b);
        return add(shiftLeft<8>(v), v);
    }
    static V loadPair(const uint32_t* p) { return pixels(p[0], p[1]); }
    static V loadPairTimes257(const uint32_t* p) { return pixelsTimes257(p[0], p[1]); }
    // Lanes read as signed 16-bit values, saturated to 0..255 and packed back (the span loops
    // only pack values up to 510).
    static void storePair(uint32_t* p, V v) {
        p[0] = packOne(v, 0);
        p[1] = packOne(v, 4);
    }
    static uint32_t first(V v) { return packOne(v, 0); }

    // Four packed pixels.
    struct Quad {
        uint32_t pixel[4];
    };
    static Quad loadQuad(const uint32_t* p) {
        Quad q;
        std::memcpy(q.pixel, p, sizeof(q.pixel));
        return q;
    }
    static void storeQuad(uint32_t* p, Quad q) { std::memcpy(p, q.pixel, sizeof(q.pixel)); }
    static Quad quadOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return {{a, b, c, d}}; }
    static Quad splatQuad(uint32_t p) { return {{p, p, p, p}}; }
    static bool isOpaqueQuad(Quad q) {
        return (q.pixel[0] & q.pixel[1] & q.pixel[2] & q.pixel[3]) >= 0xFF000000u;
    }
    static bool isZeroQuad(Quad q) {
        return (q.pixel[0] | q.pixel[1] | q.pixel[2] | q.pixel[3]) == 0;
    }
    // Both pixels of an unpacked pair have alpha 255.
    static bool isOpaquePair(V v) { return v.lane[3] == 255 && v.lane[7] == 255; }
    // Pixels 0 and 1, 2 and 3 unpacked; packed back as storePair does.
    static V lowPair(Quad q) { return pixels(q.pixel[0], q.pixel[1]); }
    static V highPair(Quad q) { return pixels(q.pixel[2], q.pixel[3]); }
    static Quad pack(V low, V high) {
        return {{packOne(low, 0), packOne(low, 4), packOne(high, 0), packOne(high, 4)}};
    }

    static V add(V a, V b) {
        return zip(a, b, [](uint32_t x, uint32_t y) { return x + y; });
    }
    static V sub(V a, V b) {
        return zip(a, b, [](uint32_t x, uint32_t y) { return x - y; });
    }
    static V mulLow(V a, V b) {
        return zip(a, b, [](uint32_t x, uint32_t y) { return x * y; });
    }
    static V mulHigh(V a, V b) {
        return zip(a, b, [](uint32_t x, uint32_t y) { return (x * y) >> 16; });
    }
    // 65535 - lane.
    static V invert(V a) {
        return zip(a, a, [](uint32_t x, uint32_t) { return ~x; });
    }
    template <int N>
    static V shiftRight(V a) {
        return zip(a, a, [](uint32_t x, uint32_t) { return x >> N; });
    }
    template <int N>
    static V shiftLeft(V a) {
        return zip(a, a, [](uint32_t x, uint32_t) { return x << N; });
    }
    // [a's first pixel, b's first pixel] and [a's second, b's second].
    static V firsts(V a, V b) { return join(a, 0, b, 0); }
    static V seconds(V a, V b) { return join(a, 4, b, 4); }
    // The first (second) pixel in both halves.
    static V firstTwice(V a) { return join(a, 0, a, 0); }
    static V secondTwice(V a) { return join(a, 4, a, 4); }
    // Each pixel's alpha lane in its four lanes.
    static V alphas(V a) {
        V r;
        for (int i = 0; i < 8; ++i) {
            r.lane[i] = a.lane[(i & 4) + 3];
        }
        return r;
    }

  private:
    template <class Op>
    static V zip(V a, V b, Op op) {
        V r;
        for (int i = 0; i < 8; ++i) {
            r.lane[i] = static_cast<uint16_t>(op(a.lane[i], b.lane[i]));
        }
        return r;
    }
    static V join(V a, int fromA, V b, int fromB) {
        V r;
        for (int i = 0; i < 4; ++i) {
            r.lane[i] = a.lane[fromA + i];
            r.lane[4 + i] = b.lane[fromB + i];
        }
        return r;
    }
    static uint32_t packOne(V v, int from) {
        uint32_t p = 0;
        for (int i = 0; i < 4; ++i) {
            const int l = static_cast<int16_t>(v.lane[from + i]);
            p |= static_cast<uint32_t>(l < 0 ? 0 : l > 255 ? 255 : l) << (8 * i);
        }
        return p;
    }
};

#if defined(__SSE2__)
struct Sse2Lanes {
    using V = __m128i;

    static V splat(uint32_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static V halves(uint32_t a, uint32_t b) { return _mm_unpacklo_epi64(splat(a), splat(b)); }
    static V channels(uint32_t c) { return pixels(c, c); }
    static V pixels(uint32_t a, uint32_t b) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                    _mm_cvtsi32_si128(static_cast<int>(b))),
                                 _mm_setzero_si128());
    }
    static V pixelsTimes257(uint32_t a, uint32_t b) {
        const V v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                       _mm_cvtsi32_si128(static_cast<int>(b)));
        return _mm_unpacklo_epi8(v, v);
    }
    static V loadPair(const uint32_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                 _mm_setzero_si128());
    }
    static V loadPairTimes257(const uint32_t* p) {
        const V v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        return _mm_unpacklo_epi8(v, v);
    }
    static void storePair(uint32_t* p, V v) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
    }
    static uint32_t first(V v) {
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    }

    using Quad = __m128i;
    static Quad loadQuad(const uint32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static void storeQuad(uint32_t* p, Quad q) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), q);
    }
    static Quad quadOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b),
                             static_cast<int>(a));
    }
    static Quad splatQuad(uint32_t p) { return _mm_set1_epi32(static_cast<int>(p)); }
    static bool isOpaqueQuad(Quad q) {
        const Quad full =
            _mm_cmpeq_epi32(_mm_or_si128(q, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1));
        return _mm_movemask_epi8(full) == 0xFFFF;
    }
    static bool isZeroQuad(Quad q) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(q, _mm_setzero_si128())) == 0xFFFF;
    }
    static bool isOpaquePair(V v) {
        return (_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16(255))) & 0xC0C0) == 0xC0C0;
    }
    static V lowPair(Quad q) { return _mm_unpacklo_epi8(q, _mm_setzero_si128()); }
    static V highPair(Quad q) { return _mm_unpackhi_epi8(q, _mm_setzero_si128()); }
    static Quad pack(V low, V high) { return _mm_packus_epi16(low, high); }

    static V add(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub(V a, V b) { return _mm_sub_epi16(a, b); }
    static V mulLow(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V mulHigh(V a, V b) { return _mm_mulhi_epu16(a, b); }
    static V invert(V a) { return _mm_xor_si128(a, _mm_set1_epi32(-1)); }
    template <int N>
    static V shiftRight(V a) {
        return _mm_srli_epi16(a, N);
    }
    template <int N>
    static V shiftLeft(V a) {
        return _mm_slli_epi16(a, N);
    }
    static V firsts(V a, V b) { return _mm_unpacklo_epi64(a, b); }
    static V seconds(V a, V b) { return _mm_unpackhi_epi64(a, b); }
    static V firstTwice(V a) { return _mm_shuffle_epi32(a, _MM_SHUFFLE(1, 0, 1, 0)); }
    static V secondTwice(V a) { return _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 2, 3, 2)); }
    static V alphas(V a) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)),
                                   _MM_SHUFFLE(3, 3, 3, 3));
    }
};
using Lanes = Sse2Lanes;
#elif defined(__ARM_NEON) && defined(__aarch64__)
struct NeonLanes {
    using V = uint16x8_t;

    static V splat(uint32_t v) { return vdupq_n_u16(static_cast<uint16_t>(v)); }
    static V halves(uint32_t a, uint32_t b) {
        return vcombine_u16(vdup_n_u16(static_cast<uint16_t>(a)),
                            vdup_n_u16(static_cast<uint16_t>(b)));
    }
    static V channels(uint32_t c) { return pixels(c, c); }
    static V pixels(uint32_t a, uint32_t b) { return vmovl_u8(bytes(a, b)); }
    static V pixelsTimes257(uint32_t a, uint32_t b) { return times257(bytes(a, b)); }
    static V loadPair(const uint32_t* p) { return vmovl_u8(vld1_u8(asBytes(p))); }
    static V loadPairTimes257(const uint32_t* p) { return times257(vld1_u8(asBytes(p))); }
    static void storePair(uint32_t* p, V v) {
        vst1_u8(reinterpret_cast<uint8_t*>(p), vqmovun_s16(vreinterpretq_s16_u16(v)));
    }
    static uint32_t first(V v) {
        return vget_lane_u32(vreinterpret_u32_u8(vqmovun_s16(vreinterpretq_s16_u16(v))), 0);
    }

    using Quad = uint32x4_t;
    static Quad loadQuad(const uint32_t* p) { return vld1q_u32(p); }
    static void storeQuad(uint32_t* p, Quad q) { vst1q_u32(p, q); }
    static Quad quadOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        const uint32_t p[4] = {a, b, c, d};
        return vld1q_u32(p);
    }
    static Quad splatQuad(uint32_t p) { return vdupq_n_u32(p); }
    static bool isOpaqueQuad(Quad q) {
        return vminvq_u32(vorrq_u32(q, vdupq_n_u32(0x00FFFFFFu))) == 0xFFFFFFFFu;
    }
    static bool isZeroQuad(Quad q) { return vmaxvq_u32(q) == 0; }
    static bool isOpaquePair(V v) {
        return vgetq_lane_u16(v, 3) == 255 && vgetq_lane_u16(v, 7) == 255;
    }
    static V lowPair(Quad q) { return vmovl_u8(vget_low_u8(vreinterpretq_u8_u32(q))); }
    static V highPair(Quad q) { return vmovl_high_u8(vreinterpretq_u8_u32(q)); }
    static Quad pack(V low, V high) {
        return vreinterpretq_u32_u8(vcombine_u8(vqmovun_s16(vreinterpretq_s16_u16(low)),
                                                vqmovun_s16(vreinterpretq_s16_u16(high))));
    }

    static V add(V a, V b) { return vaddq_u16(a, b); }
    static V sub(V a, V b) { return vsubq_u16(a, b); }
    static V mulLow(V a, V b) { return vmulq_u16(a, b); }
    static V mulHigh(V a, V b) {
        // The high halves of the 32-bit products are their odd 16-bit lanes.
        const uint32x4_t low = vmull_u16(vget_low_u16(a), vget_low_u16(b));
        const uint32x4_t high = vmull_high_u16(a, b);
        return vuzp2q_u16(vreinterpretq_u16_u32(low), vreinterpretq_u16_u32(high));
    }
    static V invert(V a) { return vmvnq_u16(a); }
    template <int N>
    static V shiftRight(V a) {
        return vshrq_n_u16(a, N);
    }
    template <int N>
    static V shiftLeft(V a) {
        return vshlq_n_u16(a, N);
    }
    static V firsts(V a, V b) { return vcombine_u16(vget_low_u16(a), vget_low_u16(b)); }
    static V seconds(V a, V b) { return vcombine_u16(vget_high_u16(a), vget_high_u16(b)); }
    static V firstTwice(V a) { return vcombine_u16(vget_low_u16(a), vget_low_u16(a)); }
    static V secondTwice(V a) { return vcombine_u16(vget_high_u16(a), vget_high_u16(a)); }
    static V alphas(V a) {
        return vcombine_u16(vdup_lane_u16(vget_low_u16(a), 3), vdup_lane_u16(vget_high_u16(a), 3));
    }

  private:
    static const uint8_t* asBytes(const uint32_t* p) { return reinterpret_cast<const uint8_t*>(p); }
    static uint8x8_t bytes(uint32_t a, uint32_t b) {
        return vreinterpret_u8_u32(vset_lane_u32(b, vdup_n_u32(a), 1));
    }
    // Each byte in both halves of its lane.
    static V times257(uint8x8_t v) {
        return vreinterpretq_u16_u8(vcombine_u8(vzip1_u8(v, v), vzip2_u8(v, v)));
    }
};
using Lanes = NeonLanes;
#else
using Lanes = PlainLanes;
#endif

// round(x * y / 255) per lane for x, y in 0..255, exact: (t + (t >> 8)) >> 8 with
// t = x * y + 128 equals (t * 257) >> 16.
template <class L>
inline typename L::V mul255(typename L::V x, typename L::V y) {
    return L::mulHigh(L::add(L::mulLow(x, y), L::splat(128)), L::splat(257));
}

// Premultiplied source over destination: src + dst * (255 - srcAlpha) / 255, saturated when
// packed.
template <class L>
inline typename L::V over(typename L::V src, typename L::V dst) {
    return L::add(src, mul255<L>(dst, L::sub(L::splat(255), L::alphas(src))));
}

// Bilinear filtering in two steps on texels given as their bytes times 257 (`pixelsTimes257`), with
// 16-bit fractions (65535 - f stands for 1 - f). blendRows takes row0 = [texel (x, y), texel
// (x + 1, y)] and row1, the same pair one row up, to the two column values (still times 257);
// blendColumns weighs the columns of one pixel ([1 - fx, fx] in `weights`' halves) or of two
// (two calls' worth at once), and scales back with rounding. Each product is rounded down; against
// the exact bilinear value the result is off by at most one, only where that value lies within 0.03
// of a half, and a texel (four equal texels) comes out exactly.
template <class L>
inline typename L::V blendRows(typename L::V row0, typename L::V row1, typename L::V inverseFy,
                               typename L::V fy) {
    return L::add(L::mulHigh(row0, inverseFy), L::mulHigh(row1, fy));
}
// sum / 257 rounded: sum * 255/256 (at most 65280) is the value times 256.
template <class L>
inline typename L::V roundColumns(typename L::V sum) {
    return L::template shiftRight<8>(L::add(L::mulHigh(sum, L::splat(65280)), L::splat(128)));
}
// The filtered pixel in the first half.
template <class L>
inline typename L::V blendColumns(typename L::V columns, typename L::V weights) {
    const typename L::V products = L::mulHigh(columns, weights);
    return roundColumns<L>(L::add(products, L::secondTwice(products)));
}
// Two pixels' columns and weights; the two filtered pixels.
template <class L>
inline typename L::V blendColumns(typename L::V columnsA, typename L::V weightsA,
                                  typename L::V columnsB, typename L::V weightsB) {
    const typename L::V a = L::mulHigh(columnsA, weightsA);
    const typename L::V b = L::mulHigh(columnsB, weightsB);
    return roundColumns<L>(L::add(L::firsts(a, b), L::seconds(a, b)));
}

}  // namespace engine::render_detail
