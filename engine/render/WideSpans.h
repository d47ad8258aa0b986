// The hottest span loops again in eight 32-bit lanes (AVX2), for x86-64 processors that have
// them. WideSpans.cpp alone is built for AVX2: call these only when `wideLanesEnabled()` says so
// (RasterSpans.h), which checks the processor at start-up. Each gives exactly the pixels of the
// two-pixel lanes loop it stands for. Internal to engine/render.
#pragma once

#include <cstdint>

namespace engine::render_detail {

// Nearest samples over dst[0, count): 16.16 positions of the first pixel, 16.16 steps, every
// sample inside the texture; each multiplied by the premultiplied `tint`, then blended over
// dst, or replacing it when `opaque` (every tinted sample has alpha 255).
void nearestOverWide(const uint32_t* texels, int width, int32_t s, int32_t t, int32_t ds,
                     int32_t dt, int count, uint32_t tint, bool opaque, uint32_t* dst);

// Where linear samples go.
enum class LinearOutput { Store, Over, Replace };

// Bilinear samples of a run whose four texels stay inside the texture, four pixels a pass:
// 16.16 positions of the first pixel's lower-left sample and steps. Does the first multiple
// of four pixels of `count` and returns how many it did; the rest is the caller's.
// Store writes the samples; Over and Replace tint them first, as drawLinearOver does.
int linearRunWide(LinearOutput output, const uint32_t* texels, int stride, int32_t s, int32_t t,
                  int32_t ds, int32_t dt, int count, uint32_t tint, uint32_t* dst);

}  // namespace engine::render_detail
