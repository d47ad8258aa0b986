// Recording and replaying a frame's drawing calls.
#include "engine/render/DrawList.h"

namespace engine {

namespace {

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void DrawList::clear() {
    commands_.clear();
    quads_.clear();
    vertices_.clear();
}

DrawList::Command& DrawList::add(Kind kind) {
    Command& command = commands_.emplace_back();
    command.kind = kind;
    return command;
}

void DrawList::addClear(Color4B color) {
    add(Kind::Clear).color = color;
}

void DrawList::addQuad(const TexturedQuad& quad) {
    add(Kind::Quad).quad = quads_.size();
    quads_.push_back(quad);
}

void DrawList::addQuad(const TexturedQuad& quad, const AffineTransform& view, int firstRow,
                       int endRow) {
    Command& c = add(Kind::Quad);
    c.quad = quads_.size();
    c.flag = true;
    c.transform = view;
    c.firstRow = firstRow;
    c.endRow = endRow;
    quads_.push_back(quad);
}

void DrawList::addTriangles(std::span<const Vec2> vertices, const AffineTransform& transform,
                            Color4B color, BlendFunc blend) {
    Command& c = add(Kind::Triangles);
    c.firstVertex = vertices_.size();
    c.vertexCount = vertices.size();
    c.transform = transform;
    c.color = color;
    c.blend = blend;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::addScissorEnabled(bool enabled) {
    add(Kind::ScissorEnabled).flag = enabled;
}

void DrawList::addScissorRect(const Rect& worldRect) {
    add(Kind::ScissorRect).rect = worldRect;
}

void DrawList::addPushScissor(const Rect& worldRect) {
    add(Kind::PushScissor).rect = worldRect;
}

void DrawList::addPopScissor() {
    add(Kind::PopScissor);
}

void DrawList::addBeginStencilMask(float alphaThreshold) {
    add(Kind::BeginStencilMask).value = alphaThreshold;
}

void DrawList::addBeginStencilContent(bool inverted) {
    add(Kind::BeginStencilContent).flag = inverted;
}

void DrawList::addEndStencil() {
    add(Kind::EndStencil);
}

void DrawList::replay(Renderer& renderer) const {
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Clear:
                renderer.clear(c.color);
                break;
            case Kind::Quad:
                if (c.flag && !renderer.meetsRowBand(c.firstRow, c.endRow) &&
                    sameTransform(c.transform, renderer.getViewTransform())) {
                    // Under the same view it would draw nothing in this band.
                    break;
                }
                renderer.drawQuad(quads_[c.quad]);
                break;
            case Kind::Triangles:
                renderer.drawTriangles(
                    std::span<const Vec2>(vertices_.data() + c.firstVertex, c.vertexCount),
                    c.transform, c.color, c.blend);
                break;
            case Kind::ScissorEnabled:
                renderer.setScissorEnabled(c.flag);
                break;
            case Kind::ScissorRect:
                renderer.setScissorRect(c.rect);
                break;
            case Kind::PushScissor:
                renderer.pushScissor(c.rect);
                break;
            case Kind::PopScissor:
                renderer.popScissor();
                break;
            case Kind::BeginStencilMask:
                renderer.beginStencilMask(c.value);
                break;
            case Kind::BeginStencilContent:
                renderer.beginStencilContent(c.flag);
                break;
            case Kind::EndStencil:
                renderer.endStencil();
                break;
        }
    }
}

}  // namespace engine
