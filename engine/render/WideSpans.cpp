// Built with AVX2 enabled, and only on x86-64. Everything here but the two entry points has
// internal linkage (the lanes type lives in an unnamed namespace, so the lane templates made
// from it do too): no inline function built for AVX2 can stand in for the plain build's copy
// of it elsewhere in the program, which would fault on a processor without AVX2.
#include "engine/render/WideSpans.h"

#include <immintrin.h>

#include "engine/render/PixelLanes.h"

namespace engine::render_detail {

namespace {

// The two-pixel lanes of PixelLanes.h twice over: each 128-bit half of a vector holds two
// pixels' channels in 16-bit lanes, laid out and operated on as Sse2Lanes does.
struct WideLanes {
    using V = __m256i;

    static V splat(uint32_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static V add(V a, V b) { return _mm256_add_epi16(a, b); }
    static V sub(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V mulLow(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V mulHigh(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    template <int N>
    static V shiftRight(V a) {
        return _mm256_srli_epi16(a, N);
    }
    static V firsts(V a, V b) { return _mm256_unpacklo_epi64(a, b); }
    static V seconds(V a, V b) { return _mm256_unpackhi_epi64(a, b); }
    static V alphas(V a) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)),
                                      _MM_SHUFFLE(3, 3, 3, 3));
    }
};

using V = WideLanes::V;

// The channels of `pixel` in each pixel's four lanes.
V channels(uint32_t pixel) {
    return _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(pixel)));
}

// Eight packed pixels p0..p7: lanes of p0 p1 p4 p5 and of p2 p3 p6 p7 (the unpacking keeps to
// the 128-bit halves); pack() puts them back in order.
V lowPixels(__m256i p) {
    return _mm256_unpacklo_epi8(p, _mm256_setzero_si256());
}
V highPixels(__m256i p) {
    return _mm256_unpackhi_epi8(p, _mm256_setzero_si256());
}
__m256i pack(V low, V high) {
    return _mm256_packus_epi16(low, high);
}

template <bool Tint>
V tinted(V pixels, V tint) {
    return Tint ? mul255<WideLanes>(pixels, tint) : pixels;
}

// Eight samples tinted and blended over (or replacing) the eight target pixels.
template <bool Tint, bool Opaque>
__m256i blendEight(__m256i samples, __m256i target, V tint) {
    const V low = tinted<Tint>(lowPixels(samples), tint);
    const V high = tinted<Tint>(highPixels(samples), tint);
    if constexpr (Opaque) {
        return pack(low, high);
    } else {
        // No test for opaque or empty samples: the formula gives the sample (the target) for
        // them exactly, and the checker of a half-transparent sprite would mispredict it.
        return pack(over<WideLanes>(low, lowPixels(target)),
                    over<WideLanes>(high, highPixels(target)));
    }
}

// Nearest samples of pixels k to k + 7 for 16.16 positions (sx, ty) of those pixels: eight loads
// rather than a gather instruction, as fast here and much faster where gathers are slow.
__m256i nearestSamples(const uint32_t* texels, __m256i rowLength, __m256i sx, __m256i ty) {
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(ty, 16), rowLength),
                                           _mm256_srai_epi32(sx, 16));
    alignas(32) int at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    return _mm256_setr_epi32(static_cast<int>(texels[at[0]]), static_cast<int>(texels[at[1]]),
                             static_cast<int>(texels[at[2]]), static_cast<int>(texels[at[3]]),
                             static_cast<int>(texels[at[4]]), static_cast<int>(texels[at[5]]),
                             static_cast<int>(texels[at[6]]), static_cast<int>(texels[at[7]]));
}

template <bool Tint, bool Opaque>
void nearestOver(const uint32_t* texels, int width, int32_t s, int32_t t, int32_t ds, int32_t dt,
                 int count, uint32_t tint, uint32_t* dst) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Lane k at pixel k of the pass: the same sums as stepping one pixel at a time.
    auto positions = [&](int first, int32_t start, int32_t step) {
        return _mm256_add_epi32(_mm256_set1_epi32(start + first * step),
                                _mm256_mullo_epi32(lane, _mm256_set1_epi32(step)));
    };
    const __m256i rowLength = _mm256_set1_epi32(width);
    const V tintLanes = channels(tint);
    auto drawn = [&](int first, __m256i target) {
        return blendEight<Tint, Opaque>(
            nearestSamples(texels, rowLength, positions(first, s, ds), positions(first, t, dt)),
            target, tintLanes);
    };
    if (count < 8) {
        // Lanes past the end neither read nor write.
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), lane);
        const __m256i index = _mm256_add_epi32(
            _mm256_mullo_epi32(_mm256_srai_epi32(positions(0, t, dt), 16), rowLength),
            _mm256_srai_epi32(positions(0, s, ds), 16));
        const __m256i samples = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), reinterpret_cast<const int*>(texels), index, mask, 4);
        auto* out = reinterpret_cast<int*>(dst);
        const __m256i target = Opaque ? samples : _mm256_maskload_epi32(out, mask);
        _mm256_maskstore_epi32(out, mask, blendEight<Tint, Opaque>(samples, target, tintLanes));
        return;
    }
    // The last eight pixels, overlapping the passes before them, are drawn from the target as it
    // was and stored last: the overlap gets the same values twice.
    const int last = count - 8;
    auto* lastOut = reinterpret_cast<__m256i*>(dst + last);
    const __m256i lastPixels = drawn(last, Opaque ? __m256i{} : _mm256_loadu_si256(lastOut));
    __m256i sx = positions(0, s, ds);
    __m256i ty = positions(0, t, dt);
    const __m256i stepS = _mm256_set1_epi32(ds * 8);
    const __m256i stepT = _mm256_set1_epi32(dt * 8);
    for (int k = 0; k < last; k += 8) {
        auto* out = reinterpret_cast<__m256i*>(dst + k);
        const __m256i target = Opaque ? __m256i{} : _mm256_loadu_si256(out);
        _mm256_storeu_si256(out, blendEight<Tint, Opaque>(nearestSamples(texels, rowLength, sx, ty),
                                                          target, tintLanes));
        sx = _mm256_add_epi32(sx, stepS);
        ty = _mm256_add_epi32(ty, stepT);
    }
    _mm256_storeu_si256(lastOut, lastPixels);
}

// 16-bit fractions of a 16.16 value, as the two-pixel loop takes them.
inline uint32_t fraction(int32_t v) {
    return static_cast<uint32_t>(v) & 0xFFFF;
}

// [a x8 | b x8] in 16-bit lanes.
V halvesOf(uint32_t a, uint32_t b) {
    return _mm256_setr_m128i(_mm_set1_epi16(static_cast<short>(a)),
                             _mm_set1_epi16(static_cast<short>(b)));
}

// [~fa x4, fa x4 | ~fb x4, fb x4]: the column weights of two pixels.
V columnWeights(uint32_t fa, uint32_t fb) {
    const __m128i a = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(~fa)),
                                         _mm_set1_epi16(static_cast<short>(fa)));
    const __m128i b = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(~fb)),
                                         _mm_set1_epi16(static_cast<short>(fb)));
    return _mm256_setr_m128i(a, b);
}

// The texel pairs at a and b | c and d.
__m256i twoPairs(const uint32_t* a, const uint32_t* b, const uint32_t* c, const uint32_t* d) {
    auto pairs = [](const uint32_t* x, const uint32_t* y) {
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x));
        return _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(low), reinterpret_cast<const double*>(y)));
    };
    return _mm256_setr_m128i(pairs(a, b), pairs(c, d));
}

// Four filtered pixels (lanes of pixels 0 1 | 2 3) to their packed form in order.
__m128i packFour(V pixels) {
    const __m256i packed = _mm256_packus_epi16(pixels, pixels);
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
}

// Pixels 0 to 3 of a run per pass: the two-pixel loop's arithmetic with pixels 0 and 2 (1 and
// 3) side by side where it has pixel A (B).
template <LinearOutput Output, bool Tint>
int linearRun(const uint32_t* texels, int stride, int32_t s, int32_t t, int32_t ds, int32_t dt,
              int count, uint32_t tint, uint32_t* dst) {
    const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
    __m128i sx = _mm_add_epi32(_mm_set1_epi32(s), _mm_mullo_epi32(lane, _mm_set1_epi32(ds)));
    __m128i ty = _mm_add_epi32(_mm_set1_epi32(t), _mm_mullo_epi32(lane, _mm_set1_epi32(dt)));
    const __m128i stepS = _mm_set1_epi32(ds * 4);
    const __m128i stepT = _mm_set1_epi32(dt * 4);
    const __m128i pitch = _mm_set1_epi32(stride);
    // Weights stepped modulo 2^16 as the coordinates' low halves are.
    V weightsEven = columnWeights(fraction(s), fraction(s + 2 * ds));
    V weightsOdd = columnWeights(fraction(s + ds), fraction(s + 3 * ds));
    const __m128i stepColumns =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(fraction(-4 * ds))),
                           _mm_set1_epi16(static_cast<short>(fraction(4 * ds))));
    const V columnStep = _mm256_setr_m128i(stepColumns, stepColumns);
    V fyEven = halvesOf(fraction(t), fraction(t + 2 * dt));
    V fyOdd = halvesOf(fraction(t + dt), fraction(t + 3 * dt));
    const V rowStep = WideLanes::splat(fraction(4 * dt));
    const V tintLanes = channels(tint);
    int i = 0;
    for (; i + 3 < count; i += 4) {
        const __m128i index =
            _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(ty, 16), pitch), _mm_srai_epi32(sx, 16));
        // Texel pairs (x, x + 1) of pixels 0 1 | 2 3, each byte in both halves of its lane.
        const uint32_t* a = texels + _mm_cvtsi128_si32(index);
        const uint32_t* b = texels + _mm_extract_epi32(index, 1);
        const uint32_t* c = texels + _mm_extract_epi32(index, 2);
        const uint32_t* d = texels + _mm_extract_epi32(index, 3);
        const __m256i below = twoPairs(a, b, c, d);
        const __m256i above = twoPairs(a + stride, b + stride, c + stride, d + stride);
        const V columnsEven = blendRows<WideLanes>(
            _mm256_unpacklo_epi8(below, below), _mm256_unpacklo_epi8(above, above),
            _mm256_xor_si256(fyEven, _mm256_set1_epi32(-1)), fyEven);
        const V columnsOdd = blendRows<WideLanes>(
            _mm256_unpackhi_epi8(below, below), _mm256_unpackhi_epi8(above, above),
            _mm256_xor_si256(fyOdd, _mm256_set1_epi32(-1)), fyOdd);
        V pixels = blendColumns<WideLanes>(columnsEven, weightsEven, columnsOdd, weightsOdd);
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if constexpr (Output != LinearOutput::Store) {
            pixels = tinted<Tint>(pixels, tintLanes);
        }
        if constexpr (Output == LinearOutput::Over) {
            pixels = over<WideLanes>(pixels, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)));
        }
        _mm_storeu_si128(out, packFour(pixels));
        sx = _mm_add_epi32(sx, stepS);
        ty = _mm_add_epi32(ty, stepT);
        weightsEven = WideLanes::add(weightsEven, columnStep);
        weightsOdd = WideLanes::add(weightsOdd, columnStep);
        fyEven = WideLanes::add(fyEven, rowStep);
        fyOdd = WideLanes::add(fyOdd, rowStep);
    }
    return i;
}

}  // namespace

void nearestOverWide(const uint32_t* texels, int width, int32_t s, int32_t t, int32_t ds,
                     int32_t dt, int count, uint32_t tint, bool opaque, uint32_t* dst) {
    const bool white = tint == 0xFFFFFFFFu;
    if (opaque && white) {
        nearestOver<false, true>(texels, width, s, t, ds, dt, count, tint, dst);
    } else if (opaque) {
        nearestOver<true, true>(texels, width, s, t, ds, dt, count, tint, dst);
    } else if (white) {
        nearestOver<false, false>(texels, width, s, t, ds, dt, count, tint, dst);
    } else {
        nearestOver<true, false>(texels, width, s, t, ds, dt, count, tint, dst);
    }
    // Leaving the upper halves dirty would slow the plain SSE code that follows.
    _mm256_zeroupper();
}

int linearRunWide(LinearOutput output, const uint32_t* texels, int stride, int32_t s, int32_t t,
                  int32_t ds, int32_t dt, int count, uint32_t tint, uint32_t* dst) {
    const bool white = tint == 0xFFFFFFFFu;
    int done = 0;
    switch (output) {
        case LinearOutput::Store:
            done = linearRun<LinearOutput::Store, false>(texels, stride, s, t, ds, dt, count, tint,
                                                         dst);
            break;
        case LinearOutput::Over:
            done = white ? linearRun<LinearOutput::Over, false>(texels, stride, s, t, ds, dt, count,
                                                                tint, dst)
                         : linearRun<LinearOutput::Over, true>(texels, stride, s, t, ds, dt, count,
                                                               tint, dst);
            break;
        case LinearOutput::Replace:
            done = white ? linearRun<LinearOutput::Replace, false>(texels, stride, s, t, ds, dt,
                                                                   count, tint, dst)
                         : linearRun<LinearOutput::Replace, true>(texels, stride, s, t, ds, dt,
                                                                  count, tint, dst);
            break;
    }
    _mm256_zeroupper();
    return done;
}

}  // namespace engine::render_detail
