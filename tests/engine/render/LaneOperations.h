// Every operation of a lanes backend on given pixels, as raw results: two backends that agree on
// these agree bit for bit. Standard C++ only, so that a test for another processor can build it
// on its own.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/PixelLanes.h"

namespace engine::testing {

// Every lane operation and the filter built on them, through one backend; the results as raw
// lanes.
template <class L>
std::vector<uint16_t> runLaneOperations(const uint32_t (&p)[4], uint32_t f, uint32_t g) {
    using V = typename L::V;
    const V a = L::pixels(p[0], p[1]);
    const V b = L::loadPairTimes257(p + 2);
    const V w = L::halves(f, g);
    const V results[] = {
        a,
        b,
        L::splat(f),
        w,
        L::channels(p[3]),
        L::add(a, b),
        L::sub(a, b),
        L::mulLow(a, b),
        L::mulHigh(b, w),
        L::invert(w),
        L::template shiftRight<3>(b),
        L::template shiftLeft<5>(a),
        L::firsts(a, b),
        L::seconds(a, b),
        L::firstTwice(b),
        L::secondTwice(b),
        L::alphas(a),
        render_detail::mul255<L>(a, L::loadPair(p + 2)),
        render_detail::blendColumns<L>(render_detail::blendRows<L>(a, b, L::invert(w), w), w),
        render_detail::blendColumns<L>(b, w, a, L::invert(w)),
    };
    std::vector<uint16_t> lanes;
    for (const V& v : results) {
        uint16_t raw[8];
        static_assert(sizeof(raw) == sizeof(V));
        std::memcpy(raw, &v, sizeof(raw));
        lanes.insert(lanes.end(), raw, raw + 8);
    }
    uint32_t packed[14];
    L::storePair(packed, L::add(a, L::template shiftLeft<1>(b)));
    const typename L::Quad quad = L::loadQuad(p);
    L::storeQuad(packed + 2, L::pack(L::highPair(quad), L::mulLow(L::lowPair(quad), b)));
    L::storeQuad(packed + 6, L::quadOf(p[3], f, p[1], g));
    L::storeQuad(packed + 10, L::pack(L::lowPair(L::splatQuad(f)), L::highPair(L::splatQuad(g))));
    for (uint32_t word : packed) {
        lanes.insert(lanes.end(), {static_cast<uint16_t>(word), static_cast<uint16_t>(word >> 16)});
    }
    // Opacity and zero tests on quads that are and are not.
    const uint32_t opaque[4] = {p[0] | 0xFF000000u, p[1] | 0xFF000000u, p[2] | 0xFF000000u,
                                p[3] | (f & 0xFF000000u)};
    const uint32_t zero[4] = {0, 0, 0, f & 0x01010101u};
    lanes.insert(lanes.end(),
                 {static_cast<uint16_t>(L::first(b)), L::isOpaqueQuad(quad), L::isZeroQuad(quad),
                  L::isOpaqueQuad(L::loadQuad(opaque)), L::isZeroQuad(L::loadQuad(zero)),
                  L::isOpaquePair(a), L::isOpaquePair(L::lowPair(L::loadQuad(opaque)))});
    return lanes;
}

}  // namespace engine::testing
