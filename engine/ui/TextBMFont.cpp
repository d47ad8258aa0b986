// A bitmap-font text widget over the render module's label.
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

// Draws text through a Label made from a bitmap font, with the string held in text_ so that it can
// be set before a font is. setFntFile builds a new label around that string, and setString updates
// the label if there is one. Both then refresh the size, which is zero without a label.
TextBMFont* TextBMFont::create() {
    return initAndAutorelease(new TextBMFont());
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* widget = create();
    if (widget) {
        // The text goes first because setFntFile builds the label from text_.
        widget->setString(text);
        widget->setFntFile(fntFile);
    }
    return widget;
}

bool TextBMFont::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool TextBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    // An empty name removes the label without attempting a load, and the result is then false.
    label_ = fntFile.empty() ? nullptr : Label::createWithBMFont(fntFile, text_);
    updateSizeFromRenderer();
    return label_ != nullptr;
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    if (label_) {
        label_->setString(text);
    }
    updateSizeFromRenderer();
}

Size TextBMFont::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size::ZERO;
}

void TextBMFont::onSizeChanged() {
    if (label_) {
        const Size& size = getContentSize();
        label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label_->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void TextBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawRenderer(label_.get(), renderer, nodeToWorld);
}

Widget* TextBMFont::createCloneInstance() const {
    return TextBMFont::create();
}

void TextBMFont::copySpecialProperties(const Widget* model) {
    if (const auto* other = dynamic_cast<const TextBMFont*>(model)) {
        text_ = other->text_;
        // Needs text_ copied already. A model whose font did not load hands over the name alone,
        // so cloning does not repeat the failed load.
        if (other->label_) {
            setFntFile(other->fntFile_);
        } else {
            fntFile_ = other->fntFile_;
        }
    }
}

}  // namespace engine::ui
