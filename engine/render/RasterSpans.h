// The rasteriser's inner loops: fetch a span of texels, tint it, and blend it into a row.
// Internal to engine/render (RasterSpans.cpp, LinearSpans.cpp); nothing allocates per pixel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/BlendFunc.h"

namespace engine::render_detail {

// Texels with the rectangle that clamped sampling stays in (inclusive bounds).
struct TexelSource {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool repeatS = false;
    bool repeatT = false;
};

// Texel coordinates in 32.32 fixed point, bottom-up rows; (s, t) is the first pixel's centre
// and (ds, dt) the step to the next pixel of the span.
void fetchNearest(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                  uint32_t* out);
// Bilinear samples. Pieces of the span whose samples stay inside the bounds run a fast loop
// (16.16 steps, two pixels per pass); the rest goes through fetchLinearGeneral. The two agree
// within 1 per channel.
void fetchLinear(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                 uint32_t* out);
// The same samples with every pixel clamped or wrapped on its own (exact 32.32 steps).
void fetchLinearGeneral(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                        int count, uint32_t* out);
// fetchLinear, then blendOverTinted into dst, without the row in between. `opaque` as for
// drawNearestOver.
void drawLinearOver(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt, int count,
                    uint32_t tint, bool opaque, uint32_t* dst);

// fetchNearest, each sample multiplied by the premultiplied `tint` and blended over dst, in one
// pass. Pieces of the span whose samples stay inside the bounds step in 16.16 (the texel picked
// differs from fetchNearest's only where the exact coordinate lies within 2^-10 texel of a texel
// edge). `opaque`: every tinted sample has alpha 255 (an opaque texture, a tint of alpha 255),
// so the samples replace the target without a test.
void drawNearestOver(const TexelSource& src, int64_t s, int64_t t, int64_t ds, int64_t dt,
                     int count, uint32_t tint, bool opaque, uint32_t* dst);

// Straight RGBA bytes to premultiplied pixels, exactly as premultiply does one by one; true when
// every pixel is opaque.
bool premultiplyRow(const uint8_t* rgba, int count, uint32_t* out);

// Whether the loops above take their eight-lane forms (WideSpans.h): on from the start where
// the build has them and the processor runs AVX2. The pictures are the same either way; tests
// turn them off to check that.
bool wideLanesEnabled();
// Turns them on or off (never on where unavailable); returns whether they are on.
bool setWideLanesEnabled(bool on);

// Sets count pixels to one value.
void fillPixels(uint32_t* dst, size_t count, uint32_t value);

// Multiplies each pixel by a premultiplied colour.
void modulateSpan(uint32_t* pixels, int count, uint32_t color);

enum class BlendKind { Over, Copy, Add, DstAlphaZero, General };
BlendKind classifyBlend(BlendFunc blend);

// Blends count source pixels into dst. With a stencil row, only pixels whose stencil value
// masked by `mask` equals `value` are touched.
void blendSpan(BlendKind kind, BlendFunc blend, uint32_t* dst, const uint32_t* src, int count,
               const uint8_t* stencil, uint8_t mask, uint8_t value);

// (ONE, ONE_MINUS_SRC_ALPHA) without a stencil, each source pixel first multiplied by the
// premultiplied `tint`: the same result as modulateSpan then blendSpan.
void blendOverTinted(uint32_t* dst, const uint32_t* src, int count, uint32_t tint);

// One premultiplied pixel blended with any factors (saturating); the reference that the fast
// paths agree with.
uint32_t blendPixel(BlendFunc blend, uint32_t src, uint32_t dst);

}  // namespace engine::render_detail
