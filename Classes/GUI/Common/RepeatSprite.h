// A sprite whose texture tiles instead of stretching: the hall's wall-and-floor skin and the
// workshop's threads and cut lines laid between two points.
#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"

// Which side of the texture rectangle a length changes.
enum RepeatDirection : int {
    REPEAT_DIRECTION_HORIZONTAL = 0,  // a length sets the width
    REPEAT_DIRECTION_VERTICAL = 1,    // a length sets the height
    REPEAT_DIRECTION_BOTH = 2,        // a length sets the height; setSize is allowed
};

// The texture rectangle keeps the base rectangle's origin (the image's top-left corner) and only
// grows or shrinks, so whole tiles start at the left edge (and the top edge) and the last tile
// is cut off. Textures are shared through the texture cache, so the repeat wrap and the
// nearest-neighbour filtering set here hold for every sprite showing the same image.
class RepeatSprite : public engine::Sprite {
  public:
    // Null (after the texture cache's log line) when the image cannot be loaded.
    static RepeatSprite* create(const std::string& imageFile,
                                RepeatDirection direction = REPEAT_DIRECTION_HORIZONTAL);

    bool initWithFile(const std::string& imageFile, RepeatDirection direction);

    // Lays the sprite from begin to end: the length is their distance, the position begin and
    // the rotation the line's angle (clockwise degrees). The anchor is the caller's choice; the
    // workshop uses (0, 0.5) so that the line starts exactly at begin.
    void placeSprite(const engine::Vec2& begin, const engine::Vec2& end);
    void setBeginPos(const engine::Vec2& begin);
    void setEndPos(const engine::Vec2& end);
    // The width (horizontal) or height (other directions) of the texture rectangle; position
    // and rotation stay.
    void setLength(float length);
    // Only for REPEAT_DIRECTION_BOTH: the texture rectangle's size. Nothing otherwise.
    void setSize(const engine::Size& size);
    // Shows another image with the same wrap and filter; the rectangle goes back to the base
    // rectangle (the first image's size). A missing image changes nothing.
    void setRepeatTexture(const std::string& imageFile);

    const engine::Vec2& getBeginPos() const { return beginPos_; }
    const engine::Vec2& getEndPos() const { return endPos_; }
    RepeatDirection getDirection() const { return direction_; }
    const engine::Rect& getBaseRect() const { return baseRect_; }

  protected:
    RepeatSprite() = default;

  private:
    static void applyRepeatParameters(engine::Texture2D* texture);
    engine::Rect rectWithLength(float length) const;

    engine::Vec2 beginPos_;
    engine::Vec2 endPos_;
    RepeatDirection direction_ = REPEAT_DIRECTION_HORIZONTAL;
    engine::Rect baseRect_;
};
