// Scan conversion: quads and triangles become row spans over their bounding box clipped to the
// target and the scissor; span ends are stepped from row to row and checked at the ends, the
// pixels in between stepped.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RasterSpans.h"
#include "engine/render/Texture2D.h"

namespace engine {

using namespace render_detail;

namespace {

constexpr const char* TAG = "render";

// The transforms of one draw in double precision: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine from(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
    // `this` first, then `n`.
    Affine then(const Affine& n) const {
        // Composes so that applying the result equals applying `this` and feeding the outcome to
        // `n`; swapping the two gives a different map as soon as one scales or rotates and the
        // other moves.
        return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
                n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
    }
    double det() const { return a * d - b * c; }
    Affine inverted() const {
        // Needs a determinant that is not zero; drawQuad turns away collapsed quads before it
        // calls this. Scale 2 with tx 10 inverts to scale 0.5 with tx -5, so pixel 10 maps back to
        // 0.
        const double inv = 1.0 / det();
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
};

// The box around a quad's corners in pixels.
struct QuadBounds {
    // Starts inside out, so the first corner replaces all four values.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
};

// Bit 0 of `corner` picks the right side and bit 1 the top. A NaN coordinate fails the comparisons
// in min and max and leaves the box as it was; if all corners are NaN the box stays inside out and
// covers no row.
QuadBounds quadBounds(const Affine& toPixel, const Rect& quad) {
    QuadBounds b;
    for (int corner = 0; corner < 4; ++corner) {
        double x, y;
        toPixel.apply(quad.origin.x + ((corner & 1) ? double{quad.size.width} : 0.0),
                      quad.origin.y + ((corner & 2) ? double{quad.size.height} : 0.0), x, y);
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    return b;
}

// floor(v) held to [low, high] (NaN gives low), without a library call.
double floorWithin(double v, double low, double high) {
    if (!(v > low)) {
        return low;
    }
    if (v >= high) {
        return high;
    }
    // The cast cuts towards zero, which is one too high for negative fractions: -2.3 becomes -2
    // and is then lowered to -3. The two tests above keep the value within what the cast can hold.
    const double whole = static_cast<double>(static_cast<int64_t>(v));
    return whole > v ? whole - 1 : whole;
}

// ceil(v) held to [low, high] (NaN gives high).
double ceilWithin(double v, double low, double high) {
    if (!(v < high)) {
        return high;
    }
    if (v <= low) {
        return low;
    }
    const double whole = static_cast<double>(static_cast<int64_t>(v));
    return whole < v ? whole + 1 : whole;
}

// Narrows [lo, hi] to the integers i where inside(i) holds, knowing that the set is an interval
// and that `estimateLo`/`estimateHi` are close to its real ends.
template <class Inside>
void narrowSpan(int& lo, int& hi, double estimateLo, double estimateHi, Inside inside) {
    // The estimates are rounded outwards and held one step beyond the range at most, so an
    // interval that lies wholly outside [lo, hi] shows up as low > high. Callers pass lo <= hi; an
    // empty result is reported as hi = lo - 1.
    const double low = floorWithin(estimateLo, lo, static_cast<double>(hi) + 1);
    const double high = ceilWithin(estimateHi, static_cast<double>(lo) - 1, hi);
    if (low > high) {
        // The estimates may be off by a pixel at the ends; look one pixel further.
        const int l =
            static_cast<int>(std::clamp(low, static_cast<double>(lo), static_cast<double>(hi)));
        if (inside(l)) {
            lo = hi = l;
        } else {
            hi = lo - 1;
        }
        return;
    }
    const int minimum = lo;
    const int maximum = hi;
    int l = static_cast<int>(low);
    int h = static_cast<int>(high);
    // Each end first moves inwards to a pixel that passes, then outwards while its neighbour
    // passes too, so an estimate that errs either way is corrected. With 0 to 9, estimates 2.5 and
    // 6.5 and pixels 3 to 6 inside, l goes from 2 to 3 and h from 7 to 6. Pixels between the ends
    // are not tested, which is why the set must be an interval.
    while (l <= h && !inside(l)) {
        ++l;
    }
    if (l > h) {
        hi = lo - 1;
        return;
    }
    while (l > minimum && inside(l - 1)) {
        --l;
    }
    while (h >= l && !inside(h)) {
        --h;
    }
    while (h < maximum && inside(h + 1)) {
        ++h;
    }
    lo = l;
    hi = h;
}

// The columns of each row, row after row, whose pixel centres map into the unit square [0, 1)^2
// of a quad. Where a coordinate crosses 0 and 1 along a row moves by a constant from one row to
// the next, so those estimates are stepped; the exact test of the pixels at the span's ends
// decides.
class UnitSquareRows {
  public:
    // The matrix is split by output: a, c and tx give u, while b, d and ty give v. `firstRow` must
    // be the row of the first call to span, since the crossings start there.
    UnitSquareRows(const Affine& toUnit, int firstRow)
        : u_(toUnit.a, toUnit.c, toUnit.tx, firstRow),
          v_(toUnit.b, toUnit.d, toUnit.ty, firstRow) {}

    // Narrows [lo, hi] to row y's columns; rows come one after another from the first.
    void span(int y, int& lo, int& hi) {
        // Computed afresh from y, so the exact test does not inherit the rounding that the stepped
        // crossings gather.
        const double u0 = u_.rowStart(y);
        const double v0 = v_.rowStart(y);
        const double du = u_.step;
        const double dv = v_.step;
        // Half open, so a pixel centre lying on the side shared by two adjoining quads goes to one
        // of them.
        auto unit = [](double f) { return f >= 0.0 && f < 1.0; };
        auto inside = [=](int i) { return unit(u0 + du * i) && unit(v0 + dv * i); };
        const bool flatU = u_.flat;
        const bool flatV = v_.flat;
        // A flat coordinate sets no limit of its own; the span is where both coordinates are in
        // range, hence the larger start and the smaller end.
        const double estimateLo = std::max(flatU ? -1e18 : u_.low, flatV ? -1e18 : v_.low);
        const double estimateHi = std::min(flatU ? 1e18 : u_.high, flatV ? 1e18 : v_.high);
        // Stepped before the early return below, because an empty row must move the crossings as
        // well. For the same reason the caller may not skip a row.
        u_.nextRow();
        v_.nextRow();
        // A flat coordinate has the same answer along the whole row, so one pixel decides for all
        // of them.
        if ((flatU && !unit(u0 + du * lo)) || (flatV && !unit(v0 + dv * lo))) {
            hi = lo - 1;
            return;
        }
        narrowSpan(lo, hi, estimateLo, estimateHi, inside);
    }

  private:
    // f = step * (x + 0.5) + rowStep * (y + 0.5) + offset at pixel (x, y).
    struct Axis {
        double step, rowStep, offset;
        // The coordinate hardly changes along a row: no crossings to estimate.
        bool flat;
        // The current row's columns where f crosses the square's lower and upper side, the
        // lower one first; and how far both move a row.
        double low = 0, high = 0, move = 0;

        Axis(double a, double c, double tx, int firstRow)
            : step(a), rowStep(c), offset(tx), flat(std::fabs(a) < 1e-12) {
            if (flat) {
                return;
            }
            // Solves f = 0 and f = 1 for the column. A quad 4 wide at x = 10 has step 0.25 and f0
            // = -2.375, giving crossings 9.5 and 13.5; the exact test then settles on columns 10
            // to 13.
            const double inverse = 1.0 / a;
            const double f0 = rowStart(firstRow);
            low = -f0 * inverse;
            high = (1.0 - f0) * inverse;
            // With a negative step, as in a quad turned half round, f reaches 1 before 0.
            if (low > high) {
                std::swap(low, high);
            }
            // One row up adds c to f, which the column has to make up for: step 0.5 and row step
            // 0.25 move the crossing by -0.5 a row.
            move = -c * inverse;
        }
        // f at column 0 of row y.
        double rowStart(int y) const { return step * 0.5 + rowStep * (y + 0.5) + offset; }
        void nextRow() {
            low += move;
            high += move;
        }
    };
    Axis u_, v_;
};

// Pixels i in [lo, hi] whose centre lies on the inner side of edge e = e0 + de * i (zero counts
// when `includeZero`).
void spanInsideEdge(double e0, double de, bool includeZero, int& lo, int& hi) {
    auto inside = [e0, de, includeZero](int i) {
        const double e = e0 + de * i;
        return e > 0.0 || (includeZero && e == 0.0);
    };
    // The edge runs along the row, so e is the same at each pixel and dividing by `de` would be
    // meaningless.
    if (std::fabs(de) < 1e-12) {
        if (!inside(lo)) {
            hi = lo - 1;
        }
        return;
    }
    // The column where e is zero. A rising e keeps the pixels to its right, a falling one those to
    // its left. With e0 = -3 and de = 2 the root is 1.5, so the span starts at column 2, where e =
    // 1.
    const double root = -e0 / de;
    if (de > 0) {
        narrowSpan(lo, hi, root, static_cast<double>(hi), inside);
    } else {
        narrowSpan(lo, hi, static_cast<double>(lo), root, inside);
    }
}

// 32.32 fixed point, rounded half away from zero; far-off values (and NaN) are held at about
// +-2^62.
inline int64_t toFixed(double v) {
    constexpr double LIMIT = 4.6e18;
    const double scaled = v * 4294967296.0;
    // Written as a negated "less than" so that NaN takes this branch as well; it comes out as
    // +LIMIT. The limit is below 2^63, so the cast cannot overflow.
    if (!(std::fabs(scaled) < LIMIT)) {
        return static_cast<int64_t>(scaled < 0 ? -LIMIT : LIMIT);
    }
    // The cast cuts towards zero, so the half added has to have the sign of the value.
    return static_cast<int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

bool nearInteger(double v) {
    return std::fabs(v - std::round(v)) < 1e-6;
}

int clampIndex(double v, int maxIndex) {
    // NaN and negative values both end at 0, so for a maxIndex of 0 or more the result can index a
    // row or column.
    if (!(v > 0)) {
        return 0;
    }
    return v > maxIndex ? maxIndex : static_cast<int>(v);
}

}  // namespace

// How one draw's spans are to be written, worked out once by makeOutput and read by writeSpan for
// each row. A span is either dropped (`discard`), turned into a stencil bit (`stencilWrite`, with
// the alpha test) or blended into the colour, with or without a stencil test.
struct Renderer::SpanOutput {
    bool discard = false;
    bool stencilWrite = false;
    uint8_t bit = 0;
    bool alphaTest = true;
    uint8_t thresholdByte = 0;
    BlendKind kind = BlendKind::Over;
    BlendFunc blend;
    bool stencilTest = false;
    // (ONE, ONE_MINUS_SRC_ALPHA) straight into the colour, no stencil: the fused loops.
    bool isPlainOver() const { return !stencilWrite && !stencilTest && kind == BlendKind::Over; }
};

// Starts a target from scratch: scissor, stencil, draw count and row band return to their
// defaults, so setRowBand has to come after this. Without pixels the size becomes 0 and draws
// return early. The stencil is only marked as stale; ensureStencilBuffer clears it when a mask
// first needs it.
void Renderer::setTarget(uint32_t* pixels, int width, int height) {
    engineAssert(pixels || width == 0 || height == 0, "Renderer::setTarget without pixels");
    engineAssert(stencilLevels_.empty() && scissorStack_.empty(),
                 "Renderer::setTarget inside a clip");
    pixels_ = pixels;
    width_ = pixels ? width : 0;
    height_ = pixels ? height : 0;
    scissorEnabled_ = false;
    scissorRect_ = Rect::ZERO;
    scissorStack_.clear();
    stencilLevels_.clear();
    stencilTestMask_ = stencilTestValue_ = 0;
    stencilCleared_ = false;
    // One row of pixels, enough for any span because spans are clipped to the target's width.
    scratch_.resize(static_cast<size_t>(std::max(width_, 1)));
    drawCalls_ = 0;
    bandFirstRow_ = 0;
    bandEndRow_ = height_;
}

void Renderer::setRowBand(int firstRow, int endRow) {
    // The end is held to at least the start, so the band can be empty but not negative: with
    // height 100, (80, 140) gives rows 80 to 99 and (50, 20) gives none.
    bandFirstRow_ = std::clamp(firstRow, 0, height_);
    bandEndRow_ = std::clamp(endRow, bandFirstRow_, height_);
}

// While a list is set, clear and the draw calls go to it and touch no pixels. Scissor and stencil
// calls are recorded and also update the state here, so nesting depth and unmatched calls are
// still checked. The pointer is merely stored, so the list must live until another one or null is
// set.
void Renderer::recordInto(DrawList* list) {
    recording_ = list;
}

void Renderer::clear(Color4B color) {
    if (recording_) {
        recording_->addClear(color);
        return;
    }
    if (!pixels_) {
        return;
    }
    // Rows lie one after another without gaps, so the whole band is filled as one run.
    fillPixels(pixels_ + static_cast<size_t>(bandFirstRow_) * width_,
               static_cast<size_t>(width_) * (bandEndRow_ - bandFirstRow_), premultiply(color));
}

PixelRect Renderer::clipRect() const {
    // The scissor is kept in world units and mapped through the view at each draw, so a later view
    // change applies to it. Under a rotated view the box around it is used.
    PixelRect clip{0, bandFirstRow_, width_, bandEndRow_};
    if (scissorEnabled_) {
        const Rect box = view_.applyToRect(scissorRect_);
        // A box of NaN clips everything away: its ends become 0.
        clip.x0 = std::max(clip.x0, clampedCast<int>(std::ceil(box.getMinX() - 0.5)));
        clip.x1 = std::min(clip.x1, clampedCast<int>(std::ceil(box.getMaxX() - 0.5)));
        clip.y0 = std::max(clip.y0, clampedCast<int>(std::ceil(box.getMinY() - 0.5)));
        clip.y1 = std::min(clip.y1, clampedCast<int>(std::ceil(box.getMaxY() - 0.5)));
    }
    return clip;
}

// --- scissor ---------------------------------------------------------------------------------

void Renderer::setScissorEnabled(bool enabled) {
    if (recording_) {
        recording_->addScissorEnabled(enabled);
    }
    scissorEnabled_ = enabled;
}

// Replaces the current rectangle without intersecting it; pushScissor is the call that narrows.
void Renderer::setScissorRect(const Rect& worldRect) {
    if (recording_) {
        recording_->addScissorRect(worldRect);
    }
    scissorRect_ = worldRect;
}

void Renderer::pushScissor(const Rect& worldRect) {
    if (recording_) {
        recording_->addPushScissor(worldRect);
    }
    // The flag is saved along with the rectangle, so popScissor brings back both, including any
    // change made by the setters in between.
    scissorStack_.push_back({scissorEnabled_, scissorRect_});
    Rect rect = worldRect;
    if (scissorEnabled_) {
        const float x0 = std::max(rect.getMinX(), scissorRect_.getMinX());
        const float y0 = std::max(rect.getMinY(), scissorRect_.getMinY());
        const float x1 = std::min(rect.getMaxX(), scissorRect_.getMaxX());
        const float y1 = std::min(rect.getMaxY(), scissorRect_.getMaxY());
        // Rectangles that do not meet get size 0 and clip everything: 0 to 100 with 150 to 200
        // gives x0 = 150 and x1 = 100, so width 0.
        rect = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    scissorEnabled_ = true;
    scissorRect_ = rect;
}

void Renderer::popScissor() {
    engineAssert(!scissorStack_.empty(), "Renderer::popScissor without a push");
    // Checked before recording, so a pop without a push does not reach the list either.
    if (scissorStack_.empty()) {
        return;
    }
    if (recording_) {
        recording_->addPopScissor();
    }
    scissorEnabled_ = scissorStack_.back().enabled;
    scissorRect_ = scissorStack_.back().rect;
    scissorStack_.pop_back();
}

// --- stencil ---------------------------------------------------------------------------------

void Renderer::ensureStencilBuffer() {
    // Done once per target. Later masks can rely on zeroed bits because endStencil wipes what its
    // level wrote. When recording there is no drawing, so no buffer is needed.
    if (!stencilCleared_ && !recording_) {
        // Only the band's rows are ever drawn into, so only they need clearing.
        stencil_.resize(static_cast<size_t>(width_) * height_);
        std::fill(stencil_.begin() + static_cast<ptrdiff_t>(width_) * bandFirstRow_,
                  stencil_.begin() + static_cast<ptrdiff_t>(width_) * bandEndRow_, uint8_t{0});
        stencilCleared_ = true;
    }
}

// Opens a clip level in which draws mark a mask instead of colouring pixels, until
// beginStencilContent. Each nested level owns one bit of the stencil byte, by depth: 1, then 2,
// then 4. A level that is too deep, or lies inside one that is, still goes on the stack so that
// endStencil stays paired, but it clips nothing.
void Renderer::beginStencilMask(float alphaThreshold) {
    if (recording_) {
        recording_->addBeginStencilMask(alphaThreshold);
    }
    StencilLevel level;
    const int depth = getStencilDepth();
    if (depth >= MAX_STENCIL_DEPTH || (!stencilLevels_.empty() && stencilLevels_.back().overflow)) {
        if (!silent_) {
            logError(TAG, "stencil clipping nested deeper than %d levels: drawn unclipped",
                     MAX_STENCIL_DEPTH);
        }
        level.overflow = true;
    } else {
        ensureStencilBuffer();
        level.bit = static_cast<uint8_t>(1u << depth);
    }
    // A threshold of 1 or more turns the alpha test off, so the whole drawn shape counts.
    // Otherwise a pixel must exceed the byte: 0.5 gives floor(127.5) = 127, so alpha 128 passes
    // and 127 does not.
    level.alphaTest = alphaThreshold < 1.0f;
    level.thresholdByte =
        static_cast<uint8_t>(std::clamp(std::floor(alphaThreshold * 255.0f), 0.0f, 255.0f));
    // An inside-out box, which noteStencilWrite grows; it stays empty if the mask draws nothing.
    level.written = {width_, height_, 0, 0};
    stencilLevels_.push_back(level);
    updateStencilTest();
}

void Renderer::beginStencilContent(bool inverted) {
    engineAssert(!stencilLevels_.empty() && stencilLevels_.back().writing,
                 "Renderer::beginStencilContent without beginStencilMask");
    if (stencilLevels_.empty()) {
        return;
    }
    if (recording_) {
        recording_->addBeginStencilContent(inverted);
    }
    // From here the level's bit takes part in the stencil test and draws colour pixels again.
    stencilLevels_.back().writing = false;
    stencilLevels_.back().inverted = inverted;
    updateStencilTest();
}

void Renderer::endStencil() {
    engineAssert(!stencilLevels_.empty(), "Renderer::endStencil without a level");
    if (stencilLevels_.empty()) {
        return;
    }
    if (recording_) {
        recording_->addEndStencil();
    }
    const StencilLevel level = stencilLevels_.back();
    stencilLevels_.pop_back();
    // Clears this level's bit alone, within the box it wrote, and leaves the bits of outer levels
    // standing. The next mask at this depth uses the same bit without clearing it, so leftovers
    // would show up in its clip.
    if (!level.overflow && !level.written.isEmpty() && !recording_) {
        const uint8_t keep = static_cast<uint8_t>(~level.bit);
        for (int y = level.written.y0; y < level.written.y1; ++y) {
            uint8_t* row = stencil_.data() + static_cast<size_t>(y) * width_;
            for (int x = level.written.x0; x < level.written.x1; ++x) {
                row[x] &= keep;
            }
        }
    }
    updateStencilTest();
}

// Folds the open levels into one masked comparison. A normal level with bit 1 around an inverted
// one with bit 2 gives mask 3 and value 1: the pixel must lie in the first mask and outside the
// second. Must be called after each change to the levels.
void Renderer::updateStencilTest() {
    stencilTestMask_ = stencilTestValue_ = 0;
    for (const StencilLevel& level : stencilLevels_) {
        if (level.overflow || level.writing) {
            continue;
        }
        stencilTestMask_ |= level.bit;
        if (!level.inverted) {
            stencilTestValue_ |= level.bit;
        }
    }
}

// Takes whole spans, including pixels that failed the alpha test, so the box may be larger than
// the mask but does not miss a marked pixel. Ends are exclusive.
void Renderer::noteStencilWrite(int y, int x0, int x1) {
    PixelRect& r = stencilLevels_.back().written;
    r.x0 = std::min(r.x0, x0);
    r.x1 = std::max(r.x1, x1);
    r.y0 = std::min(r.y0, y);
    r.y1 = std::max(r.y1, y + 1);
}

// --- spans -----------------------------------------------------------------------------------

Renderer::SpanOutput Renderer::makeOutput(BlendFunc blend) {
    SpanOutput out;
    // While a mask is being drawn the blend function does not matter, and outer levels are not
    // tested: content drawn later is compared with the bits of all levels anyway.
    if (!stencilLevels_.empty() && stencilLevels_.back().writing) {
        const StencilLevel& level = stencilLevels_.back();
        out.discard = level.overflow;
        out.stencilWrite = true;
        out.bit = level.bit;
        out.alphaTest = level.alphaTest;
        out.thresholdByte = level.thresholdByte;
        return out;
    }
    out.blend = blend;
    out.kind = classifyBlend(blend);
    out.stencilTest = stencilTestMask_ != 0;
    return out;
}

// Common exit for spans that are not fused with sampling. `src` holds `count` premultiplied pixels
// and may point into a texture or at scratch_; a tint of all ones means no change.
void Renderer::writeSpan(int y, int x0, int count, const uint32_t* src, uint32_t tint,
                         const SpanOutput& out) {
    const size_t offset = static_cast<size_t>(y) * width_ + x0;
    const bool overFast = out.isPlainOver();
    if (tint != 0xFFFFFFFFu && !overFast) {
        uint32_t* scratch = scratch_.data();
        // Tinting happens in place, so pixels that belong to a texture are copied first; otherwise
        // drawing would alter the texture itself.
        if (src != scratch) {
            std::copy(src, src + count, scratch);
        }
        modulateSpan(scratch, count, tint);
        src = scratch;
    }
    if (out.stencilWrite) {
        uint8_t* row = stencil_.data() + offset;
        for (int i = 0; i < count; ++i) {
            // The alpha here already includes the tint, so a faded node marks fewer pixels.
            if (!out.alphaTest || pixelA(src[i]) > out.thresholdByte) {
                row[i] |= out.bit;
            }
        }
        noteStencilWrite(y, x0, x0 + count);
        return;
    }
    if (overFast) {
        // The tint was left out above on this path because blendOverTinted applies it while
        // blending.
        blendOverTinted(pixels_ + offset, src, count, tint);
        return;
    }
    const uint8_t* stencil = out.stencilTest ? stencil_.data() + offset : nullptr;
    blendSpan(out.kind, out.blend, pixels_ + offset, src, count, stencil, stencilTestMask_,
              stencilTestValue_);
}

// --- quads -----------------------------------------------------------------------------------

void Renderer::drawQuad(const TexturedQuad& q) {
    if (recording_) {
        // The row range is worked out with the view in force now and stored with the quad.
        const QuadBounds bounds =
            quadBounds(Affine::from(q.transform).then(Affine::from(view_)), q.quad);
        recording_->addQuad(q, view_, clampedCast<int>(std::floor(bounds.minY)),
                            clampedCast<int>(std::ceil(bounds.maxY)));
        return;
    }
    const double qw = q.quad.size.width;
    const double qh = q.quad.size.height;
    // The negated comparisons refuse NaN sizes along with zero and negative ones.
    if (!pixels_ || !(qw > 0) || !(qh > 0)) {
        return;
    }
    const SpanOutput out = makeOutput(q.blend);
    const uint32_t color = premultiply(q.color);
    // A fully transparent colour changes nothing under Over or Add, but Copy still overwrites the
    // target and a mask without alpha test still marks its shape, so those go on.
    if (out.discard || (!out.stencilWrite && color == 0 &&
                        (out.kind == BlendKind::Over || out.kind == BlendKind::Add))) {
        return;
    }
    const PixelRect clip = clipRect();
    if (clip.isEmpty()) {
        return;
    }
    const Affine toPixel = Affine::from(q.transform).then(Affine::from(view_));
    // A quad squashed to a line or a point covers no area, and its transform cannot be inverted.
    if (std::fabs(toPixel.det()) < 1e-12) {
        return;
    }
    const QuadBounds bounds = quadBounds(toPixel, q.quad);
    // Only a frame for the search: UnitSquareRows finds the exact columns of each row within it.
    const int rowBegin = std::max(clip.y0, clampedCast<int>(std::floor(bounds.minY)));
    const int rowEnd = std::min(clip.y1, clampedCast<int>(std::ceil(bounds.maxY)));
    const int colBegin = std::max(clip.x0, clampedCast<int>(std::floor(bounds.minX)));
    const int colEnd = std::min(clip.x1, clampedCast<int>(std::ceil(bounds.maxX)));
    if (rowBegin >= rowEnd || colBegin >= colEnd) {
        return;
    }
    ++drawCalls_;

    // Pixel -> unit square of the quad (flips applied) -> texels (bottom-up rows).
    Affine toUnit = toPixel.inverted().then(
        {1.0 / qw, 0, 0, 1.0 / qh, -q.quad.origin.x / qw, -q.quad.origin.y / qh});
    // Mirrors the unit square, u to 1 - u or v to 1 - v. It is applied on the way to the texels
    // and kept out of toUnit, so a flip does not change which pixels are covered.
    Affine flip;
    if (q.flipX) {
        flip.a = -1;
        flip.tx = 1;
    }
    if (q.flipY) {
        flip.d = -1;
        flip.ty = 1;
    }
    const Affine unitToFlipped = flip;

    TexelSource source;
    Affine toTexel;
    bool exactRows = false;
    int exactDx = 0, exactDy = 0;
    if (q.texture) {
        const Texture2D& texture = *q.texture;
        const double texH = texture.getPixelsHigh();
        const double rx = q.textureRect.origin.x, ry = q.textureRect.origin.y;
        const double rw = q.textureRect.size.width, rh = q.textureRect.size.height;
        Affine texMap;
        double spanS0, spanS1, spanT0, spanT1;
        if (!q.textureRotated) {
            // Texture rectangles count rows from the top while texels are stored bottom-up, so y
            // is turned over: a rectangle at y = 0, 64 high, in a texture of 256 covers t from 192
            // to 256.
            texMap = {rw, 0, 0, rh, rx, texH - ry - rh};
            spanS0 = rx, spanS1 = rx + rw, spanT0 = texH - ry - rh, spanT1 = texH - ry;
        } else {
            // The picture lies turned by a quarter in the texture: the quad's height runs along s
            // and its width down t, so the area covered is rh wide and rw high.
            texMap = {0, -rw, rh, 0, rx, texH - ry};
            spanS0 = rx, spanS1 = rx + rh, spanT0 = texH - ry - rw, spanT1 = texH - ry;
        }
        toTexel = toUnit.then(unitToFlipped).then(texMap);
        source.texels = texture.getTexels().data();
        source.width = texture.getPixelsWide();
        source.height = texture.getPixelsHigh();
        if (source.width <= 0 || source.height <= 0) {
            return;
        }
        const TexParams& params = texture.getTexParameters();
        source.repeatS = params.wrapS == TextureWrap::Repeat;
        source.repeatT = params.wrapT == TextureWrap::Repeat;
        // Keeps clamped samples within the texels the rectangle touches, so that filtering at its
        // border does not mix in neighbouring pictures. The small margin absorbs rounding: 32 to
        // 64 gives 32 to 63, and a start of 31.9999999 still gives 32. The max below keeps the
        // bounds in order for an empty rectangle.
        source.minX = clampIndex(std::floor(spanS0 + 1e-6), source.width - 1);
        source.maxX =
            std::max(source.minX, clampIndex(std::ceil(spanS1 - 1e-6) - 1, source.width - 1));
        source.minY = clampIndex(std::floor(spanT0 + 1e-6), source.height - 1);
        source.maxY =
            std::max(source.minY, clampIndex(std::ceil(spanT1 - 1e-6) - 1, source.height - 1));
        // One texel per pixel, aligned on texel centres: rows copy straight from the texture
        // whatever the filter.
        exactRows = std::fabs(toTexel.a - 1) < 1e-9 && std::fabs(toTexel.d - 1) < 1e-9 &&
                    std::fabs(toTexel.b) < 1e-9 && std::fabs(toTexel.c) < 1e-9 &&
                    nearInteger(toTexel.tx) && nearInteger(toTexel.ty);
        // Offset from pixel to texel index. With tx = n, the centre x + 0.5 lands on x + n + 0.5,
        // the centre of texel x + n.
        exactDx = clampedCast<int>(std::round(toTexel.tx));
        exactDy = clampedCast<int>(std::round(toTexel.ty));
    } else {
        // One colour for any span, so the row is filled once before the loop and then merely read.
        std::fill(scratch_.begin(), scratch_.end(), color);
    }
    const bool linear = q.texture && q.texture->getTexParameters().filter == TextureFilter::Linear;
    uint32_t* scratch = scratch_.data();
    UnitSquareRows rows(toUnit, rowBegin);
    // The step along a row is the same for the whole quad; the start of each span is computed anew
    // in doubles, so rounding does not build up from row to row.
    const int64_t ds = toFixed(toTexel.a);
    const int64_t dt = toFixed(toTexel.b);
    const bool plainOver = out.isPlainOver();
    // The texture's opacity survives a tint of alpha 255.
    const bool opaqueSource = q.texture && q.texture->isOpaque() && pixelA(color) == 255;

    for (int y = rowBegin; y < rowEnd; ++y) {
        const double py = y + 0.5;
        int lo = colBegin;
        int hi = colEnd - 1;
        rows.span(y, lo, hi);
        if (lo > hi) {
            continue;
        }
        const int count = hi - lo + 1;
        const uint32_t* src = scratch;
        if (q.texture) {
            const int texRow = y + exactDy;
            const int texCol = lo + exactDx;
            // The direct copy needs the whole span inside the bounds. A row that sticks out goes
            // through the samplers, which clamp or wrap it.
            if (exactRows && texRow >= source.minY && texRow <= source.maxY &&
                texCol >= source.minX && texCol + count - 1 <= source.maxX) {
                // Blended straight from the texture.
                src = source.texels + static_cast<size_t>(texRow) * source.width + texCol;
            } else {
                const double px = lo + 0.5;
                const int64_t s = toFixed(toTexel.a * px + toTexel.c * py + toTexel.tx);
                const int64_t t = toFixed(toTexel.b * px + toTexel.d * py + toTexel.ty);
                uint32_t* row = pixels_ + static_cast<size_t>(y) * width_ + lo;
                // Aligned rows take the nearest path even with a linear filter: their samples fall
                // on texel centres, where both filters give the same texel.
                if (linear && !exactRows && plainOver) {
                    drawLinearOver(source, s, t, ds, dt, count, color, opaqueSource, row);
                    continue;
                }
                if (plainOver) {
                    drawNearestOver(source, s, t, ds, dt, count, color, opaqueSource, row);
                    continue;
                }
                if (linear && !exactRows) {
                    fetchLinear(source, s, t, ds, dt, count, scratch);
                } else {
                    fetchNearest(source, s, t, ds, dt, count, scratch);
                }
            }
        }
        // Without a texture, scratch already holds the tinted colour. Passing the colour again
        // would multiply it twice, and in place, so it would change further with each row.
        writeSpan(y, lo, count, src, q.texture ? color : 0xFFFFFFFFu, out);
    }
}

// --- triangles -------------------------------------------------------------------------------

void Renderer::drawTriangles(std::span<const Vec2> vertices, const AffineTransform& transform,
                             Color4B color, BlendFunc blend) {
    if (recording_) {
        recording_->addTriangles(vertices, transform, color, blend);
        return;
    }
    if (!pixels_ || vertices.size() < 3) {
        return;
    }
    const SpanOutput out = makeOutput(blend);
    const uint32_t premultiplied = premultiply(color);
    if (out.discard || (!out.stencilWrite && premultiplied == 0 &&
                        (out.kind == BlendKind::Over || out.kind == BlendKind::Add))) {
        return;
    }
    const PixelRect clip = clipRect();
    if (clip.isEmpty()) {
        return;
    }
    ++drawCalls_;
    std::fill(scratch_.begin(), scratch_.end(), premultiplied);
    const Affine toPixel = Affine::from(transform).then(Affine::from(view_));
    // Each three vertices make a triangle; one or two left over at the end are ignored.
    for (size_t v = 0; v + 2 < vertices.size(); v += 3) {
        double px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            toPixel.apply(vertices[v + k].x, vertices[v + k].y, px[k], py[k]);
        }
        // Twice the signed area, positive for counter-clockwise corners: (0,0), (4,0), (0,4) gives
        // 16. The negated test drops slivers and NaN alike.
        const double area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
        if (!(std::fabs(area) > 1e-12)) {
            continue;
        }
        // Swapping two corners reverses the winding, so the edge tests below can take the inside
        // to be positive for either order.
        if (area < 0) {
            std::swap(px[1], px[2]);
            std::swap(py[1], py[2]);
        }
        // Edge k runs from vertex k to k+1; the inside (counter-clockwise) is where e > 0.
        // Pixels exactly on a left or top edge belong to this triangle, so that triangles that
        // share an edge cover each pixel once.
        double ex[3], ey[3], ec[3];
        bool includeZero[3];
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            const double dx = px[n] - px[k];
            const double dy = py[n] - py[k];
            ex[k] = -dy;
            ey[k] = dx;
            ec[k] = dy * px[k] - dx * py[k];
            // A left edge runs down and a top edge runs left when going counter-clockwise with y
            // up. Two triangles sharing an edge run along it in opposite directions, so exactly
            // one of them includes it.
            includeZero[k] = dy < 0 || (dy == 0 && dx < 0);
        }
        const double minY = std::min({py[0], py[1], py[2]});
        const double maxY = std::max({py[0], py[1], py[2]});
        const double minX = std::min({px[0], px[1], px[2]});
        const double maxX = std::max({px[0], px[1], px[2]});
        const int rowBegin = std::max(clip.y0, clampedCast<int>(std::floor(minY)));
        const int rowEnd = std::min(clip.y1, clampedCast<int>(std::ceil(maxY)));
        const int colBegin = std::max(clip.x0, clampedCast<int>(std::floor(minX)));
        const int colEnd = std::min(clip.x1, clampedCast<int>(std::ceil(maxX)));
        for (int y = rowBegin; y < rowEnd; ++y) {
            const double cy = y + 0.5;
            int lo = colBegin;
            int hi = colEnd - 1;
            for (int k = 0; k < 3 && lo <= hi; ++k) {
                // Each edge cuts the span that the previous ones left, and the loop stops once it
                // is empty, since spanInsideEdge expects lo <= hi. For (0,0), (4,0), (0,4) in row
                // 1, the slanted edge has e0 = 8 and de = -4; e is 0 at column 2 and that edge
                // excludes zero, so columns 0 and 1 remain.
                spanInsideEdge(ex[k] * 0.5 + ey[k] * cy + ec[k], ex[k], includeZero[k], lo, hi);
            }
            if (lo <= hi) {
                writeSpan(y, lo, hi - lo + 1, scratch_.data(), 0xFFFFFFFFu, out);
            }
        }
    }
}

}  // namespace engine
