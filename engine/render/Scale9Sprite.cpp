// Nine-slice drawing: three columns and three rows of quads.
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Builds sprites from an image file, a frame or a cached frame name, and draws the frame stretched
// over the node's content size. The factories that take a picture all end in
// createWithSpriteFrame, which sets the frame and then the insets. Drawing recomputes the slices
// from the frame, insets and content size on each call, so changes to these need no rebuild step.
// Corners keep their size while there is room, edges stretch along one axis and the centre along
// both.
Scale9Sprite* Scale9Sprite::create() {
    return initAndAutorelease(new Scale9Sprite());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return nullptr;
    }
    return createWithSpriteFrame(
        SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize())), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        return nullptr;
    }
    Scale9Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                      const Rect& capInsets) {
    // An unknown name relies on the null check in createWithSpriteFrame.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name),
                                 capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    const Size& size = getContentSize();
    // The frame's size is adopted only while the node has no size in either direction, so swapping
    // frames later keeps the size already set.
    if (frame && size.width <= 0 && size.height <= 0) {
        setContentSize(frame->getRect().size);
    }
}

bool Scale9Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    setSpriteFrame(SpriteFrame::create(texture, Rect(Vec2::ZERO, texture->getContentSize())));
    return true;
}

Size Scale9Sprite::getOriginalSize() const {
    return frame_ ? frame_->getRect().size : Size::ZERO;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) {
        return;
    }
    const Rect& frameRect = frame_->getRect();
    const Size& content = getContentSize();
    TexturedQuad quad;
    quad.texture = frame_->getTexture();
    quad.textureRotated = frame_->isRotated();
    quad.transform = nodeToWorld;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    quad.blend = blend_;
    const float w = frameRect.size.width;
    const float h = frameRect.size.height;
    // A frame stored turned has texture axes that don't line up with the node's, so it is
    // stretched whole as one quad, as is a sprite with slicing switched off.
    if (!scale9Enabled_ || frame_->isRotated() || w <= 0 || h <= 0) {
        quad.textureRect = frameRect;
        quad.quad = Rect(Vec2::ZERO, content);
        renderer.drawQuad(quad);
        return;
    }
    Rect centre = capInsets_;
    // Without a usable centre the picture is cut into thirds: a 30 by 30 frame gets a centre of
    // (10, 10, 10, 10) and caps of 10 on every side.
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        centre = {w / 3, h / 3, w / 3, h / 3};
    }
    // Source columns and rows in the picture (rows from the top); destination columns and rows
    // in the node (rows from the bottom). Caps shrink together when the content is smaller.
    const float left = std::clamp(centre.getMinX(), 0.0f, w);
    // The far cap may take only what the near one left, so the source cuts never run backwards
    // even when the insets reach outside the frame.
    const float right = std::clamp(w - centre.getMaxX(), 0.0f, w - left);
    const float top = std::clamp(centre.getMinY(), 0.0f, h);
    const float bottom = std::clamp(h - centre.getMaxY(), 0.0f, h - top);
    // Caps of 20 and 20 in a content width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide and
    // the middle column gets no width. The two axes shrink independently.
    const float sx = left + right > content.width ? content.width / (left + right) : 1.0f;
    const float sy = top + bottom > content.height ? content.height / (top + bottom) : 1.0f;
    const float srcX[4] = {0, left, w - right, w};
    const float srcY[4] = {0, top, h - bottom, h};  // top-down
    const float dstX[4] = {0, left * sx, content.width - right * sx, content.width};
    // The values fall as the index grows, because texture rows count downwards while node space
    // counts upwards; entry i must stay the same cut as srcY[i].
    const float dstY[4] = {content.height, content.height - top * sy, bottom * sy,
                           0};  // matches srcY
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float sw = srcX[col + 1] - srcX[col];
            const float sh = srcY[row + 1] - srcY[row];
            const float dw = dstX[col + 1] - dstX[col];
            const float dh = dstY[row] - dstY[row + 1];
            // Zero caps or a squeezed-out middle leave empty slices, which are skipped to save
            // draw calls.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
                continue;
            }
            // The cuts are relative to the frame, so its origin within the sheet is added back.
            quad.textureRect = {frameRect.origin.x + srcX[col], frameRect.origin.y + srcY[row], sw,
                                sh};
            // A rectangle's origin is its bottom edge in node space, hence the row's lower cut,
            // dstY[row + 1].
            quad.quad = {dstX[col], dstY[row + 1], dw, dh};
            renderer.drawQuad(quad);
        }
    }
}

}  // namespace engine
