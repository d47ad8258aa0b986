// The stencil clipper of the fitting room's fabric chips and the cutting step's pieces.
#include "GUI/Common/ClipperNode.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

// Smooth sampling, since the clipped pictures are shown scaled. The texture is shared through
// the cache, so this holds wherever the picture is shown.
void useSmoothSampling(engine::Sprite* sprite) {
    if (sprite != nullptr && sprite->getTexture() != nullptr) {
        sprite->getTexture()->setAntiAliasTexParameters();
    }
}

}  // namespace

ClipperNode* ClipperNode::create(engine::Sprite* content, engine::Sprite* stencil) {
    return engine::initAndAutorelease(
        new ClipperNode(), [&](ClipperNode& clipper) { return clipper.init(content, stencil); });
}

bool ClipperNode::init(engine::Sprite* content, engine::Sprite* stencil) {
    if (!ClippingNode::init()) {
        return false;
    }
    useSmoothSampling(content);
    useSmoothSampling(stencil);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    if (stencil != nullptr) {
        stencil->setAnchorPoint(engine::Vec2::ZERO);
        stencil->setPosition(engine::Vec2::ZERO);
        setStencil(stencil);
    }
    if (content != nullptr) {
        setContentSize(content->getContentSize());
        content->setAnchorPoint(engine::Vec2::ZERO);
        content->setPosition(engine::Vec2::ZERO);
        addChild(content);
    }
    setAlphaThreshold(0.0f);
    setInverted(false);
    return true;
}
