// A nine-slice image widget over the render module's nine-slice sprite.
#include "engine/ui/Scale9.h"

#include "engine/base/Log.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

// Draws a picture through a nine-slice sprite stretched to the widget's content size. loadTexture
// sets loaded_, which decides both whether draw shows the sprite and whether the widget reports a
// size of its own. onSizeChanged passes the content size on to the sprite. A clone takes over the
// model's frame and cap insets without looking the file up again.
Scale9::Scale9() = default;
Scale9::~Scale9() = default;

Scale9* Scale9::create() {
    return initAndAutorelease(new Scale9());
}

Scale9* Scale9::create(const std::string& file, const Rect& capInsets, TextureResType type) {
    Scale9* widget = create();
    if (widget) {
        widget->setCapInsets(capInsets);
        widget->loadTexture(file, type);
    }
    return widget;
}

bool Scale9::init() {
    if (!Widget::init()) {
        return false;
    }
    sprite_ = Scale9Sprite::create();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool Scale9::loadTexture(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    // Reset first, so an empty or missing name leaves the widget drawing nothing, even though the
    // sprite may still hold the previous picture.
    loaded_ = false;
    if (!file.empty() && !WidgetImage::exists(file, type)) {
        logWarning("ui", "%s \"%s\" not found",
                   type == TextureResType::Plist ? "sprite frame" : "image", file.c_str());
    } else if (!file.empty()) {
        if (type == TextureResType::Plist) {
            // The frame's presence was checked by WidgetImage::exists above, so this branch counts
            // as loaded without a test of its own.
            sprite_->setSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame(file));
            loaded_ = true;
        } else {
            loaded_ = sprite_->setTexture(file);
        }
    }
    // Runs after loaded_ is final, because getVirtualRendererSize reads it; a failed load reports
    // a zero size.
    updateSizeFromRenderer();
    return loaded_;
}

void Scale9::setCapInsets(const Rect& insets) {
    sprite_->setCapInsets(insets);
}

const Rect& Scale9::getCapInsets() const {
    return sprite_->getCapInsets();
}

Size Scale9::getVirtualRendererSize() const {
    return sprite_ && loaded_ ? sprite_->getOriginalSize() : Size::ZERO;
}

void Scale9::setTimelineImage(const std::string& name, TextureResType type) {
    loadTexture(name, type);
}

void Scale9::onSizeChanged() {
    // A size change may arrive before init has made the sprite.
    if (!sprite_) {
        return;
    }
    const Size& size = getContentSize();
    sprite_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The sprite's middle goes to the widget's middle: (60, 20) for a size of 120 x 40.
    sprite_->setPosition(size.width / 2.0f, size.height / 2.0f);
    sprite_->setPreferredSize(size);
}

void Scale9::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (loaded_) {
        drawRenderer(sprite_.get(), renderer, nodeToWorld);
    }
}

Widget* Scale9::createCloneInstance() const {
    return Scale9::create();
}

void Scale9::copySpecialProperties(const Widget* model) {
    const auto* other = dynamic_cast<const Scale9*>(model);
    if (!other) {
        return;
    }
    file_ = other->file_;
    type_ = other->type_;
    loaded_ = other->loaded_;
    sprite_->setCapInsets(other->sprite_->getCapInsets());
    if (loaded_) {
        // The frame is taken from the model's sprite whichever way its picture was loaded, from a
        // file or from a sheet.
        sprite_->setSpriteFrame(other->sprite_->getSpriteFrame());
    }
}

}  // namespace engine::ui
