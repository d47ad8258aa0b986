// Stencil and rectangle clipping during the visit.
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return initAndAutorelease(new ClippingNode());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) {
        node->setStencil(stencil);
    }
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) {
        return;
    }
    if (stencil_ && isRunning()) {
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) {
        stencil_->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    if (!stencil_ || !stencil_->isVisible()) {
        if (inverted_) {
            Node::visit(renderer, parentToWorld);
        }
        return;
    }
    const RefPtr<Node> stencil = stencil_;
    const AffineTransform nodeToWorld = getNodeToParentTransform().then(parentToWorld);
    renderer.beginStencilMask(alphaThreshold_);
    stencil->visit(renderer, nodeToWorld);
    renderer.beginStencilContent(inverted_);
    Node::visit(renderer, parentToWorld);
    renderer.endStencil();
}

ClippingRectangleNode* ClippingRectangleNode::create() {
    return initAndAutorelease(new ClippingRectangleNode());
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node) {
        node->setClippingRegion(clippingRegion);
    }
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    if (!clippingEnabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = getNodeToParentTransform().then(parentToWorld);
    renderer.pushScissor(nodeToWorld.applyToRect(clippingRegion_));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
