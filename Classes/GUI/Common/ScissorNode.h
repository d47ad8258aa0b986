// A container that clips everything drawn inside it to its own box on screen with the scissor
// test: the fitting room's fabric list, whose rows hold stencil clippers of their own.
#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

// Built by its owner with the plain constructor and the node's creation step:
// `engine::initAndAutorelease(new ScissorNode())`. Its size and position are the owner's to give.
class ScissorNode : public engine::Node {
  public:
    ScissorNode() = default;
    ~ScissorNode() override;

    // Off by default: then the node neither sets nor restores any scissor state.
    virtual bool getIsScissorEnabled() const { return isScissorEnabled_; }
    virtual void setIsScissorEnabled(bool enabled) { isScissorEnabled_ = enabled; }

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

    // Run around the drawing of the node and its children. Before: the scissor becomes the
    // node's box in world points; an outer rectangle active then is replaced, not intersected,
    // and kept. After: the outer rectangle comes back exactly, or the scissor test goes off.
    void onBeforeDraw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld);
    void onAfterDraw(engine::Renderer& renderer);

  private:
    bool isScissorEnabled_ = false;
    engine::Rect outerScissorRect_;
    bool outerScissorActive_ = false;
};
