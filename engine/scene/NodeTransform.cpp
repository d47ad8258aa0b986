// Node geometry: the node-to-parent transform (cached), world transforms, space conversions and
// the bounding box.
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

// Turns a node's position, anchor, scale and rotation into one affine matrix, and derives the
// world matrices, point conversions and bounding box from it. The setters store a value and mark
// the matrix dirty; the next read rebuilds it, so several changes in a row cost one rebuild. World
// transforms are not cached: each call walks the parent chain again, and the opposite direction is
// found by inverting the result. A new setter that feeds the matrix must mark it dirty too, or
// reads keep returning the old one.
void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // p' = where the anchor sits in the parent + R(clockwise) * S * (p - anchor).
        const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        // An unrotated node skips the trigonometry and gets exactly 1 and 0.
        const float cosine = rotation_ == 0.0f ? 1.0f : std::cos(radians);
        const float sine = rotation_ == 0.0f ? 0.0f : std::sin(radians);
        const Vec2 anchor = getAnchorPointInPoints();
        // When the anchor is ignored, position_ places the node's local origin, so the anchor lies
        // its own offset further on; scaling and rotation still pivot on it.
        const Vec2 anchorInParent = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
        AffineTransform t;
        t.a = cosine * scaleX_;
        t.b = -sine * scaleX_;
        t.c = sine * scaleY_;
        t.d = cosine * scaleY_;
        // Chosen so that the anchor lands on anchorInParent: with position (100, 50), anchor
        // offset (20, 10), scale 2 and no rotation, tx = 100 - 40 = 60 and ty = 50 - 20 = 30.
        t.tx = anchorInParent.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = anchorInParent.y - (t.b * anchor.x + t.d * anchor.y);
        nodeToParent_ = t;
        transformDirty_ = false;
    }
    return nodeToParent_;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Applied from the nearest parent outwards; another order would give a different matrix.
        transform = transform.then(ancestor->getNodeToParentTransform());
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's content size only, not its
    // children.
    return getNodeToParentTransform().applyToRect(
        Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

}  // namespace engine
