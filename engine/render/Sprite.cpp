// Sprites: construction from files, textures and frames, and their one quad.
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Builds sprites from files, textures and frames, and draws each as one textured quad. The create
// functions run an init function on a new object through makeSprite, and those that show a picture
// go through setTextureRect, which sets the rectangle, rotation and content size together.
// setSpriteFrame adds the frame's offset and pointer afterwards, because setTextureRect clears
// both. draw reads this state and places the quad with quadRect.
template <class Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
    // A failed init drops the reference that new gave, so the half-built sprite is freed and the
    // caller sees only null.
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    // The creation reference passes to the autorelease pool, so a caller that keeps the sprite
    // must hold its own reference.
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() {
    return makeSprite(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Tested here as well as in the overload below, because the size is read from the texture
    // before that call.
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return nullptr;
    }
    return makeSprite(new Sprite(),
                      [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return nullptr;
    }
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!init()) {
        return false;
    }
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // setSpriteFrame ignores null silently, so without this test a null frame would give an empty
    // sprite and report success.
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Must be worked out before texture_ is replaced, since a sprite counts as empty only while it
    // has no texture.
    const bool wasEmpty = !texture_ && rect_.size.width <= 0 && rect_.size.height <= 0;
    texture_ = texture;
    // The old frame still names the old texture; dropping it makes getSpriteFrame build a new one.
    frame_.reset();
    if (texture && wasEmpty) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    }
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    frameOffset_ = Vec2::ZERO;
    frame_.reset();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // The frame may be held only by frame_, as in setSpriteFrame(getSpriteFrame()), and
    // setTextureRect resets frame_. This extra reference keeps the frame alive for the two lines
    // after that call.
    RefPtr<SpriteFrame> held(frame);
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frameOffset_ = frame->getOffset();
    frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!frame_) {
        // Built on first request and kept until the texture or rectangle is set again, so repeated
        // calls return the same frame. frame_ is mutable for this reason.
        frame_ = SpriteFrame::create(texture_.get(), rect_, rectRotated_, frameOffset_,
                                     getContentSize());
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares texture and rectangle, not pointers, so another frame cut from the same place also
    // counts as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

Rect Sprite::quadRect() const {
    const Size& content = getContentSize();
    // Centres the rectangle in the content size, then moves it by the trim offset. Content 100 by
    // 80, rectangle 60 by 40 and offset (5, -3) give x = 5 + 20 = 25 and y = -3 + 20 = 17.
    return {frameOffset_.x + (content.width - rect_.size.width) * 0.5f,
            frameOffset_.y + (content.height - rect_.size.height) * 0.5f, rect_.size.width,
            rect_.size.height};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) {
        return;
    }
    TexturedQuad quad;
    quad.texture = texture_.get();
    quad.textureRect = rect_;
    quad.textureRotated = rectRotated_;
    quad.flipX = flippedX_;
    quad.flipY = flippedY_;
    quad.quad = quadRect();
    quad.transform = nodeToWorld;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    quad.blend = blend_;
    renderer.drawQuad(quad);
}

}  // namespace engine
