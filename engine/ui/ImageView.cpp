// An image widget: one picture fitted to the widget's size.
#include "engine/ui/ImageView.h"

#include "engine/ui/WidgetImage.h"

namespace engine::ui {

// Shows one picture by owning a WidgetImage whose sprite stays out of the view's children. init
// makes that image, so it must succeed before loading, drawing or copying, which use it unchecked.
// A load replaces the picture and then updates the view's size, while a size change fits the
// picture to the view. Since the sprite is no child, enter, exit and cleanup are passed to it by
// hand.
ImageView::ImageView() = default;
// Defined here because WidgetImage is only declared in the header, and unique_ptr needs the full
// type to delete it.
ImageView::~ImageView() = default;

ImageView* ImageView::create() {
    return initAndAutorelease(new ImageView());
}

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* view = create();
    if (view && !view->loadTexture(file, type)) {
        return nullptr;
    }
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) {
        return false;
    }
    image_ = std::make_unique<WidgetImage>();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool ImageView::loadTexture(const std::string& file, TextureResType type) {
    const bool loaded = image_->load(file, type);
    updateSizeFromRenderer();
    return loaded;
}

bool ImageView::isTextureLoaded() const {
    return image_->isLoaded();
}

const std::string& ImageView::getTextureFile() const {
    return image_->getName();
}

Widget::TextureResType ImageView::getTextureResType() const {
    return image_->getType();
}

Node* ImageView::getVirtualRenderer() const {
    return image_->getSprite();
}

Size ImageView::getVirtualRendererSize() const {
    return image_ ? image_->getOwnSize() : Size::ZERO;
}

void ImageView::setTimelineImage(const std::string& name, TextureResType type) {
    loadTexture(name, type);
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (image_->isLoaded()) {
        drawRenderer(image_->getSprite(), renderer, nodeToWorld);
    }
}

void ImageView::onEnter() {
    Widget::onEnter();
    // The check keeps a sprite that is already running from entering twice.
    if (Sprite* sprite = image_->getSprite(); !sprite->isRunning()) {
        sprite->onEnter();
    }
}

void ImageView::onExit() {
    // The sprite leaves before the widget, the reverse of onEnter.
    if (Sprite* sprite = image_->getSprite(); sprite->isRunning()) {
        sprite->onExit();
    }
    Widget::onExit();
}

void ImageView::cleanup() {
    image_->getSprite()->cleanup();
    Widget::cleanup();
}

void ImageView::onSizeChanged() {
    // Until init has made the image there is nothing to fit.
    if (image_) {
        image_->fitTo(getContentSize());
    }
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model) {
    if (const auto* view = dynamic_cast<const ImageView*>(model)) {
        image_->copyFrom(*view->image_);
    }
}

}  // namespace engine::ui
