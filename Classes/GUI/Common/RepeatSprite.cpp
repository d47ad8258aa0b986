// The repeating sprite: repeat wrap on its texture and a texture rectangle sized by length.
#include "GUI/Common/RepeatSprite.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// Radians to degrees as the game has always turned its lines.
constexpr float DEGREES_PER_RADIAN = 57.29578f;

}  // namespace

// A new sprite holds one reference. On failure release gives it up and destroys the sprite; on
// success autorelease hands it to the pool, so a caller that wants to keep the sprite must add it
// to a parent or retain it.
RepeatSprite* RepeatSprite::create(const std::string& imageFile, RepeatDirection direction) {
    auto* sprite = new RepeatSprite();
    if (!sprite->initWithFile(imageFile, direction)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool RepeatSprite::initWithFile(const std::string& imageFile, RepeatDirection direction) {
    if (!Sprite::initWithFile(imageFile)) {
        return false;
    }
    applyRepeatParameters(getTexture());
    // Taken once, from the first image. Later lengths start from this rectangle, not from the
    // current one, so repeated changes do not add up.
    baseRect_ = getTextureRect();
    direction_ = direction;
    return true;
}

void RepeatSprite::applyRepeatParameters(engine::Texture2D* texture) {
    texture->setTexParameters({.filter = engine::TextureFilter::Linear,
                               .wrapS = engine::TextureWrap::Repeat,
                               .wrapT = engine::TextureWrap::Repeat});
    // Must follow setTexParameters: it replaces the linear filter given there and leaves the wrap
    // as repeat.
    texture->setAliasTexParameters();
}

// Works on a copy, so the base rectangle is untouched. With a 64 x 16 base, horizontal direction
// and length 200, the result is 200 x 16: three whole tiles and 8 pixels of a fourth.
engine::Rect RepeatSprite::rectWithLength(float length) const {
    engine::Rect rect = baseRect_;
    if (direction_ == REPEAT_DIRECTION_HORIZONTAL) {
        rect.size.width = length;
    } else {
        rect.size.height = length;
    }
    return rect;
}

void RepeatSprite::placeSprite(const engine::Vec2& begin, const engine::Vec2& end) {
    beginPos_ = begin;
    endPos_ = end;
    const float dx = end.x - begin.x;
    const float dy = end.y - begin.y;
    // From (10, 20) to (40, 60) the differences are 30 and 40, giving length 50 and a rotation of
    // about -53.13 degrees. Equal points give length 0.
    setTextureRect(rectWithLength(std::sqrt(dx * dx + dy * dy)));
    setPosition(begin);
    // atan2 turns counter-clockwise; the engine's rotation is clockwise.
    setRotation(-std::atan2(dy, dx) * DEGREES_PER_RADIAN);
}

void RepeatSprite::setBeginPos(const engine::Vec2& begin) {
    placeSprite(begin, endPos_);
}

void RepeatSprite::setEndPos(const engine::Vec2& end) {
    placeSprite(beginPos_, end);
}

// The stored end points are not updated, so the next setBeginPos or setEndPos works out the length
// from them again and replaces this one.
void RepeatSprite::setLength(float length) {
    setTextureRect(rectWithLength(length));
}

void RepeatSprite::setSize(const engine::Size& size) {
    if (direction_ != REPEAT_DIRECTION_BOTH) {
        return;
    }
    setTextureRect(engine::Rect(baseRect_.origin, size));
}

void RepeatSprite::setRepeatTexture(const std::string& imageFile) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(imageFile);
    if (!texture) {
        return;
    }
    applyRepeatParameters(texture);
    setTexture(texture);
    // Any length set earlier is lost here, so a laid line has to be placed again after the image
    // changes.
    setTextureRect(baseRect_);
}
