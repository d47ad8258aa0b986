// The drawing calls of a frame kept in order, to be drawn later, possibly by several renderers
// at once (each its own band of rows). Textures are held by pointer: they must outlive the
// list's replay, as they do within a frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"

namespace engine {

class DrawList {
  public:
    void clear();
    bool isEmpty() const { return commands_.empty(); }

    void addClear(Color4B color);
    void addQuad(const TexturedQuad& quad);
    // A quad whose corners span the rows [firstRow, endRow) (floor and ceiling) under the view
    // it was recorded with: replayed under the same view, a renderer whose row band misses
    // those rows skips it without setting it up.
    void addQuad(const TexturedQuad& quad, const AffineTransform& view, int firstRow, int endRow);
    void addTriangles(std::span<const Vec2> vertices, const AffineTransform& transform,
                      Color4B color, BlendFunc blend);
    void addScissorEnabled(bool enabled);
    void addScissorRect(const Rect& worldRect);
    void addPushScissor(const Rect& worldRect);
    void addPopScissor();
    void addBeginStencilMask(float alphaThreshold);
    void addBeginStencilContent(bool inverted);
    void addEndStencil();

    // Makes the same calls on `renderer`, in order.
    void replay(Renderer& renderer) const;

  private:
    enum class Kind : uint8_t {
        Clear,
        Quad,
        Triangles,
        ScissorEnabled,
        ScissorRect,
        PushScissor,
        PopScissor,
        BeginStencilMask,
        BeginStencilContent,
        EndStencil,
    };
    struct Command {
        Kind kind = Kind::Clear;
        bool flag = false;
        float value = 0;
        Color4B color;
        BlendFunc blend;
        Rect rect;
        AffineTransform transform;
        // Triangles: where their vertices start in vertices_, and how many.
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        // Quads: the index in quads_; with `flag`, the rows they span under the view kept in
        // `transform`.
        size_t quad = 0;
        int firstRow = 0;
        int endRow = 0;
    };
    Command& add(Kind kind);

    std::vector<Command> commands_;
    std::vector<TexturedQuad> quads_;
    std::vector<Vec2> vertices_;
};

}  // namespace engine
