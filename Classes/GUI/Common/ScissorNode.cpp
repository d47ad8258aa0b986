// The scissor container: the node's box set around its drawing and the outer state restored.
#include "GUI/Common/ScissorNode.h"

#include "engine/render/Renderer.h"

// Clips a subtree by setting the renderer's scissor rectangle just before Node::visit draws it and
// putting the previous state back right after. The two hooks share the saved outer rectangle and
// its flag, so they must run as a pair around one drawing, with the enabled setting unchanged
// between them.
ScissorNode::~ScissorNode() = default;

void ScissorNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const engine::AffineTransform nodeToWorld = getNodeToParentTransform().then(parentToWorld);
    onBeforeDraw(renderer, nodeToWorld);
    Node::visit(renderer, parentToWorld);
    onAfterDraw(renderer);
}

void ScissorNode::onBeforeDraw(engine::Renderer& renderer,
                               const engine::AffineTransform& nodeToWorld) {
    if (!isScissorEnabled_) {
        return;
    }
    outerScissorActive_ = false;
    // A 200 by 100 box whose world transform only shifts it by (50, 30) clips from (50, 30) to
    // (250, 130).
    const engine::Rect box =
        nodeToWorld.applyToRect(engine::Rect(engine::Vec2::ZERO, getContentSize()));
    if (renderer.isScissorEnabled()) {
        outerScissorActive_ = true;
        outerScissorRect_ = renderer.getScissorRect();
    } else {
        renderer.setScissorEnabled(true);
    }
    renderer.setScissorRect(box);
}

void ScissorNode::onAfterDraw(engine::Renderer& renderer) {
    if (!isScissorEnabled_) {
        return;
    }
    if (outerScissorActive_) {
        renderer.setScissorRect(outerScissorRect_);
    } else {
        renderer.setScissorEnabled(false);
    }
}
