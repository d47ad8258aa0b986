// Clipping nodes: ClippingNode shows its children only where its stencil node draws (or only
// where it does not, when inverted); ClippingRectangleNode clips them to a rectangle.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    // Drawn only into the stencil, in this node's space; never a child. It enters and leaves
    // the running scene with this node.
    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    // A stencil pixel counts where its alpha is above the threshold (0 to 1); 1, the default,
    // counts every pixel the stencil covers.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    // Without a visible stencil nothing shows, unless inverted (then everything does).
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

  protected:
    ClippingNode() = default;

  private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

// Clips its children (and itself) to `clippingRegion`, a rectangle in this node's space, with
// the renderer's scissor (within any scissor already active).
class ClippingRectangleNode : public Node {
  public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const { return clippingRegion_; }
    void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    ClippingRectangleNode() = default;

  private:
    Rect clippingRegion_;
    bool clippingEnabled_ = true;
};

}  // namespace engine
