// A widget's picture: loads through the texture and sprite-frame caches, checking silently first
// so that a missing picture gives exactly one line.
#include "engine/ui/WidgetImage.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

// Keeps one sprite for the object's whole life and changes what it draws, so a pointer from
// getSprite stays good across pictures. load, clear and copyFrom each leave the sprite visible
// exactly when loaded_ is true. fitTo scales by the size of the current picture, so it has to run
// again after a new one is loaded or copied.
WidgetImage::WidgetImage() : sprite_(Sprite::create()) {
    sprite_->setVisible(false);
}

bool WidgetImage::exists(const std::string& name, TextureResType type) {
    if (name.empty()) {
        return false;
    }
    if (type == TextureResType::Plist) {
        return SpriteFrameCache::getInstance()->findSpriteFrame(name) != nullptr;
    }
    return FileUtils::getInstance()->isFileExist(name);
}

bool WidgetImage::load(const std::string& name, TextureResType type) {
    // Stored before any check, so after a failed load getName and getType still tell what was
    // asked for.
    name_ = name;
    type_ = type;
    loaded_ = false;
    sprite_->setVisible(false);
    if (name.empty()) {
        return false;
    }
    if (type == TextureResType::Plist) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
        if (!frame) {
            logWarning("ui", "sprite frame \"%s\" not found", name.c_str());
            return false;
        }
        sprite_->setSpriteFrame(frame);
    } else {
        if (!FileUtils::getInstance()->isFileExist(name)) {
            logWarning("ui", "image \"%s\" not found", name.c_str());
            return false;
        }
        // A file that exists but is no picture gets the texture cache's own line.
        Texture2D* texture = TextureCache::getInstance()->addImage(name);
        if (!texture) {
            return false;
        }
        sprite_->setTexture(texture);
        const Size size = texture->getContentSize();
        // Spans the whole texture, so a smaller rectangle left by an earlier sprite frame does not
        // crop this picture.
        sprite_->setTextureRect(Rect(Vec2::ZERO, size), false, size);
    }
    loaded_ = true;
    sprite_->setVisible(true);
    return true;
}

void WidgetImage::clear() {
    name_.clear();
    loaded_ = false;
    sprite_->setVisible(false);
}

void WidgetImage::copyFrom(const WidgetImage& other) {
    name_ = other.name_;
    type_ = other.type_;
    loaded_ = other.loaded_;
    sprite_->setVisible(other.loaded_);
    if (!other.loaded_) {
        return;
    }
    if (SpriteFrame* frame = other.sprite_->getSpriteFrame()) {
        sprite_->setSpriteFrame(frame);
    }
}

void WidgetImage::fitTo(const Size& size) {
    const Size own = sprite_->getContentSize();
    sprite_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite_->setPosition(size.width / 2.0f, size.height / 2.0f);
    // A 50x20 picture in a 100x60 box sits at (50, 30) with scale 2 by 3. A side of zero length
    // keeps scale 1, which avoids dividing by zero.
    sprite_->setScale(own.width > 0.0f ? size.width / own.width : 1.0f,
                      own.height > 0.0f ? size.height / own.height : 1.0f);
}

Size WidgetImage::getOwnSize() const {
    // A cleared sprite is only hidden and can still have its old size, so loaded_ decides.
    return loaded_ ? sprite_->getContentSize() : Size::ZERO;
}

}  // namespace engine::ui
