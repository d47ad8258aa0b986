// A progress bar: crops its picture's texture rectangle to the percentage.
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/WidgetImage.h"

namespace engine::ui {

// Shows a share of a picture by cropping the sprite's texture rectangle, then scales and places
// the sprite to fit the widget. Loading stores the uncropped rectangle and size, and updateBar
// works from those each time, so repeated changes do not add up. Percentage, direction and size
// changes all lead to updateBar, which does nothing until a picture is loaded.
LoadingBar::LoadingBar() = default;
// Defined here because the unique_ptr needs the complete WidgetImage type to delete it, and the
// header only declares that class.
LoadingBar::~LoadingBar() = default;

LoadingBar* LoadingBar::create() {
    return initAndAutorelease(new LoadingBar());
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = create();
    if (bar) {
        // The result is not checked: a bar whose picture fails to load is still returned and keeps
        // its percentage.
        bar->loadTexture(file);
        bar->setPercent(percent);
    }
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) {
        return false;
    }
    image_ = std::make_unique<WidgetImage>();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    const bool loaded = image_->load(file, type);
    // Must precede the size update, which may crop the sprite through onSizeChanged; the cropped
    // rectangle would then be stored as the whole one.
    rememberFullPicture();
    updateSizeFromRenderer();
    return loaded;
}

void LoadingBar::rememberFullPicture() {
    Sprite* sprite = image_->getSprite();
    fullRect_ = sprite->getTextureRect();
    fullRectRotated_ = sprite->isTextureRectRotated();
    fullSize_ = image_->getOwnSize();
}

bool LoadingBar::isTextureLoaded() const {
    return image_->isLoaded();
}

const std::string& LoadingBar::getTextureFile() const {
    return image_->getName();
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    updateBar();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    updateBar();
}

Size LoadingBar::getVirtualRendererSize() const {
    // The full size, not the sprite's current one, which shrinks with the percentage.
    return fullSize_;
}

void LoadingBar::setTimelineImage(const std::string& name, TextureResType type) {
    loadTexture(name, type);
}

void LoadingBar::onSizeChanged() {
    updateBar();
}

void LoadingBar::updateBar() {
    if (!image_ || !image_->isLoaded() || fullSize_.width <= 0.0f) {
        return;
    }
    Sprite* sprite = image_->getSprite();
    const float share = percent_ / 100.0f;
    const Size size = getContentSize();
    // A sheet frame stored turned is shown whole: cropping it would cut across the wrong axis.
    if (!fullRectRotated_) {
        // For a rectangle at x = 10, 200 wide, 25 percent keeps 50. Left starts at x = 10, Right
        // at 10 + 150 = 160.
        Rect rect = fullRect_;
        rect.size.width = fullRect_.size.width * share;
        if (direction_ == Direction::Right) {
            rect.origin.x += fullRect_.size.width - rect.size.width;
        }
        sprite->setTextureRect(rect, false, rect.size);
    }
    // Scaled against the whole picture: in a widget 300 wide the factor is 300 / 200 = 1.5, so the
    // cropped 50 cover 75, a quarter of the widget.
    const float scaleX = size.width / fullSize_.width;
    const float scaleY = fullSize_.height > 0.0f ? size.height / fullSize_.height : 1.0f;
    const bool left = direction_ == Direction::Left;
    // Anchoring the sprite at the fixed end makes it grow towards the other one.
    sprite->setAnchorPoint(left ? Vec2(0.0f, 0.5f) : Vec2(1.0f, 0.5f));
    sprite->setPosition(left ? 0.0f : size.width, size.height / 2.0f);
    sprite->setScale(scaleX, scaleY);
    sprite->setVisible(share > 0.0f);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (image_->isLoaded()) {
        drawRenderer(image_->getSprite(), renderer, nodeToWorld);
    }
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) {
        return;
    }
    image_->copyFrom(*bar->image_);
    // The model's sprite is cropped; start again from the whole picture.
    image_->getSprite()->setTextureRect(bar->fullRect_, bar->fullRectRotated_, bar->fullSize_);
    fullRect_ = bar->fullRect_;
    fullRectRotated_ = bar->fullRectRotated_;
    fullSize_ = bar->fullSize_;
    percent_ = bar->percent_;
    direction_ = bar->direction_;
    // Last, since it crops from the rectangle, percentage and direction copied above.
    updateBar();
}

}  // namespace engine::ui
