// Sprite frames.
#include "engine/render/SpriteFrame.h"

namespace engine {

// Builds autoreleased frames that hold a reference to their texture; clone passes a frame's own
// fields through the same create call.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // A size with either side at zero counts as not given: (0, 0) with a 30 by 20 rectangle
    // becomes 30 by 20.
    frame->originalSize_ =
        (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::clone() const {
    return create(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

}  // namespace engine
