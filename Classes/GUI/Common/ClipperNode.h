// One sprite shown only where another sprite is opaque: a fabric in the shape of a garment icon,
// a garment piece cut out of the fabric.
#pragma once

#include "engine/render/ClippingNode.h"

namespace engine {
class Sprite;
}

class ClipperNode : public engine::ClippingNode {
  public:
    // Autoreleased; null only when the clipping node cannot be set up. A null sprite (a picture
    // that did not load) is left out: without a stencil nothing shows.
    static ClipperNode* create(engine::Sprite* content, engine::Sprite* stencil);

    // Both sprites start at the clipper's bottom-left corner; the clipper takes the content's
    // size and is anchored in its middle. The content shows wherever the stencil's alpha is
    // above 0. Children added later are clipped too.
    virtual bool init(engine::Sprite* content, engine::Sprite* stencil);
    using ClippingNode::init;

  protected:
    ClipperNode() = default;
};
