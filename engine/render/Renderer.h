// The software rasteriser: draws textured quads and solid triangles into a premultiplied
// RGBA8888 target, with blending, a scissor rectangle and stencil clipping.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class DrawList;
class Texture2D;

// One textured (or solid) quad. The texture rectangle fills `quad`, a rectangle in the node's
// own space; `transform` takes the node's space to the world.
struct TexturedQuad {
    // Null draws a solid quad of `color`.
    const Texture2D* texture = nullptr;
    // In texels, origin at the texture's top-left corner, y down (as sprite sheets count).
    Rect textureRect;
    // The sheet stores this picture turned a quarter turn: textureRect keeps the upright size.
    bool textureRotated = false;
    bool flipX = false;
    bool flipY = false;
    Rect quad;
    AffineTransform transform;
    // Straight colour; its alpha is the displayed opacity. Multiplies the texels.
    Color4B color = Color4B::WHITE;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

// An integer pixel rectangle: columns [x0, x1), rows [y0, y1), row 0 at the bottom.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
};

class Renderer {
  public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- target --------------------------------------------------------------------------
    // Pixels are premultiplied, bottom row first, `width` per row; not owned. Resets the
    // scissor and the stencil; the view transform stays.
    void setTarget(uint32_t* pixels, int width, int height);
    int getTargetWidth() const { return width_; }
    int getTargetHeight() const { return height_; }
    uint32_t* getTargetPixels() const { return pixels_; }
    // World points to target pixels (identity for render textures; the design-to-window scale
    // for the screen frame).
    void setViewTransform(const AffineTransform& worldToPixel) { view_ = worldToPixel; }
    const AffineTransform& getViewTransform() const { return view_; }
    // Fills the whole target (scissor and stencil do not apply) with a straight colour.
    void clear(Color4B color);
    // Draws (and clears) only the target's rows [firstRow, endRow); setTarget resets it to every
    // row. Rows drawn so come out as a whole-target draw makes them. Set it after setTarget,
    // before the frame's first drawing call: the stencil is cleared on those rows only.
    void setRowBand(int firstRow, int endRow);
    // Whether rows [firstRow, endRow) meet the row band.
    bool meetsRowBand(int firstRow, int endRow) const {
        return endRow > bandFirstRow_ && firstRow < bandEndRow_;
    }
    // Until called with null, drawing calls and clears go into `list` (not owned) instead of the
    // target; the scissor and the stencil levels still follow the calls.
    void recordInto(DrawList* list);
    // Leaves out the log line of too deep stencil nesting (for a renderer that replays what
    // another one has already checked).
    void setSilent(bool silent) { silent_ = silent; }

    // --- drawing ----------------------------------------------------------------------------
    void drawQuad(const TexturedQuad& quad);
    // Solid triangles, three vertices each, in the space that `transform` takes to the world.
    // `color` is straight; its alpha is the opacity.
    void drawTriangles(std::span<const Vec2> vertices, const AffineTransform& transform,
                       Color4B color, BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED);

    // --- scissor (rectangles in world points) ----------------------------------------------
    bool isScissorEnabled() const { return scissorEnabled_; }
    void setScissorEnabled(bool enabled);
    Rect getScissorRect() const { return scissorRect_; }
    void setScissorRect(const Rect& worldRect);
    // Saves the scissor state and clips to `worldRect`, within the current rectangle when one
    // is active. Every push has its pop.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // --- stencil ----------------------------------------------------------------------------
    // Starts a clipping level: until beginStencilContent, drawing writes the level's mask (no
    // colour) wherever a fragment's alpha is above `alphaThreshold` (0 to 1; 1 or more marks
    // every covered pixel).
    void beginStencilMask(float alphaThreshold);
    // Drawing shows only inside the level's mask (outside it when inverted), and inside every
    // enclosing level.
    void beginStencilContent(bool inverted);
    // Ends the innermost level and erases its mask.
    void endStencil();
    int getStencilDepth() const { return static_cast<int>(stencilLevels_.size()); }
    static constexpr int MAX_STENCIL_DEPTH = 8;

    // Counters since the last setTarget: draw calls that reached the rasteriser.
    uint64_t getDrawCallCount() const { return drawCalls_; }

  private:
    struct StencilLevel {
        uint8_t bit = 0;
        bool writing = true;
        bool inverted = false;
        bool overflow = false;
        uint8_t thresholdByte = 0;
        bool alphaTest = true;
        PixelRect written;
    };
    struct ScissorState {
        bool enabled;
        Rect rect;
    };
    // Where a span's fragments go.
    struct SpanOutput;

    PixelRect clipRect() const;
    void updateStencilTest();
    void ensureStencilBuffer();
    // `src` times the premultiplied `tint` goes out; src may be the scratch row.
    void writeSpan(int y, int x0, int count, const uint32_t* src, uint32_t tint,
                   const SpanOutput& out);
    SpanOutput makeOutput(BlendFunc blend);
    void noteStencilWrite(int y, int x0, int x1);

    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    AffineTransform view_;
    bool scissorEnabled_ = false;
    Rect scissorRect_;
    std::vector<ScissorState> scissorStack_;
    std::vector<uint8_t> stencil_;
    bool stencilCleared_ = false;
    std::vector<StencilLevel> stencilLevels_;
    uint8_t stencilTestMask_ = 0;
    uint8_t stencilTestValue_ = 0;
    std::vector<uint32_t> scratch_;
    uint64_t drawCalls_ = 0;
    int bandFirstRow_ = 0;
    int bandEndRow_ = 0;
    DrawList* recording_ = nullptr;
    bool silent_ = false;
};

}  // namespace engine
