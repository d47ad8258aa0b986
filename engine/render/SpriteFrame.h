// A picture inside a texture: its rectangle, whether the sheet stores it turned, and the trim
// offset and untrimmed size that place it inside its original picture.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // `rect` is in texels with the upright size; `offset` moves the trimmed picture's centre
    // from the original's centre; `originalSize` is the untrimmed size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2::ZERO,
                               const Size& originalSize = Size::ZERO);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    SpriteFrame* clone() const;

  private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
