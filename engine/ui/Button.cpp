// A button: picks the picture of its state and keeps its title centred.
#include "engine/ui/Button.h"

#include "engine/ui/WidgetImage.h"

namespace engine::ui {

// Holds three pictures, each of which may be unloaded, and an optional title label, and draws one
// picture with the title over it. onPressStateChanged chooses the picture and onSizeChanged fits
// all three and centres the title, so code that changes a picture or the title ends by calling
// what it affects. The natural size comes from the normal picture alone. init makes the picture
// objects, so a button must come from create before pictures are loaded.
Button::Button() = default;
// Defined where WidgetImage.h is included, because the unique_ptr members need the full type to
// delete their images.
Button::~Button() = default;

Button* Button::create() {
    return initAndAutorelease(new Button());
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    Button* button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled, type);
    }
    return button;
}

bool Button::init() {
    // Runs before the pictures exist. A hook called from here finds normal_ null, which
    // onSizeChanged, onPressStateChanged and getVirtualRendererSize test for.
    if (!Widget::init()) {
        return false;
    }
    normal_ = std::make_unique<WidgetImage>();
    pressed_ = std::make_unique<WidgetImage>();
    disabled_ = std::make_unique<WidgetImage>();
    // Points at one of the three images. They are reloaded in place and not replaced after init,
    // so the pointer stays valid.
    shown_ = normal_.get();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

bool Button::loadTextureNormal(const std::string& file, TextureResType type) {
    const bool loaded = normal_->load(file, type);
    updateSizeFromRenderer();
    onPressStateChanged();
    return loaded;
}

bool Button::loadTexturePressed(const std::string& file, TextureResType type) {
    const bool loaded = pressed_->load(file, type);
    // This picture has no say in the button's size; it is fitted to the size the button already
    // has.
    onSizeChanged();
    onPressStateChanged();
    return loaded;
}

bool Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    const bool loaded = disabled_->load(file, type);
    onSizeChanged();
    onPressStateChanged();
    return loaded;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

bool Button::isNormalTextureLoaded() const {
    return normal_->isLoaded();
}

Size Button::getVirtualRendererSize() const {
    return normal_ ? normal_->getOwnSize() : Size::ZERO;
}

void Button::setTimelineImage(const std::string& name, TextureResType type) {
    loadTextureNormal(name, type);
}

void Button::onPressStateChanged() {
    if (!normal_) {
        return;
    }
    WidgetImage* wanted = normal_.get();
    // Disabled goes before pressed, and a picture that is not loaded is passed over: a highlighted
    // button without a pressed picture keeps showing the normal one.
    if ((!isEnabled() || !isBright()) && disabled_->isLoaded()) {
        wanted = disabled_.get();
    } else if (isHighlighted() && pressed_->isLoaded()) {
        wanted = pressed_.get();
    }
    shown_ = wanted;
}

void Button::onSizeChanged() {
    if (!normal_) {
        return;
    }
    const Size& size = getContentSize();
    for (WidgetImage* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
        image->fitTo(size);
    }
    if (title_) {
        title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title_->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    rebuildTitle();
}

void Button::setTitleFontName(const std::string& font) {
    titleFont_ = font;
    rebuildTitle();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    rebuildTitle();
}

void Button::setTitleColor(const Color3B& color) {
    // Stored as well as applied, because rebuildTitle makes a new label that needs the colour
    // again.
    titleColor_ = color;
    if (title_) {
        title_->setColor(color);
    }
}

void Button::rebuildTitle() {
    if (titleText_.empty()) {
        title_.reset();
        return;
    }
    title_ = titleFont_.empty() ? Label::createWithSystemFont(titleText_, "", titleFontSize_)
                                : Label::createWithTTF(titleText_, titleFont_, titleFontSize_);
    if (title_) {
        title_->setColor(titleColor_);
    }
    // The new label has not been placed yet; this centres it, at (100, 40) in a button of 200 by
    // 80.
    onSizeChanged();
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (shown_ && shown_->isLoaded()) {
        drawRenderer(shown_->getSprite(), renderer, nodeToWorld);
    }
    // The title's own colour, tinted by the button's displayed colour and opacity.
    drawRenderer(title_.get(), renderer, nodeToWorld);
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) {
        return;
    }
    normal_->copyFrom(*button->normal_);
    pressed_->copyFrom(*button->pressed_);
    disabled_->copyFrom(*button->disabled_);
    titleText_ = button->titleText_;
    titleFont_ = button->titleFont_;
    titleFontSize_ = button->titleFontSize_;
    titleColor_ = button->titleColor_;
    // The label itself is not copied but built from the title fields, so they must all be set
    // first.
    rebuildTitle();
    onPressStateChanged();
}

}  // namespace engine::ui
