// A TrueType text widget over the render module's label.
#include "engine/ui/Text.h"

namespace engine::ui {

// Keeps one Label that holds the text, colour, outline and alignment, and fits either the widget
// to the label or the label to the widget. Changes of string, font or outline end in
// updateSizeFromRenderer, which in automatic mode takes over the label's size and in both modes
// runs onSizeChanged to centre the label. A new font file means a new label that inherits the old
// one's look. The setters use label_ unchecked, so init must have succeeded first.
Text* Text::create() {
    return initAndAutorelease(new Text());
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    Text* widget = create();
    if (widget) {
        // Both fields come before rebuildLabel, which reads them to replace the label that init
        // built.
        widget->fontFile_ = fontFile;
        widget->fontSize_ = fontSize;
        widget->rebuildLabel();
        widget->setString(text);
    }
    return widget;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The label has to exist before automatic sizing is switched on, because that step clears its
    // wrap box and measures it at once.
    rebuildLabel();
    ignoreContentAdaptWithSize(true);
    return label_ != nullptr;
}

void Text::rebuildLabel() {
    RefPtr<Label> old = label_;
    label_ = fontFile_.empty() ? Label::createWithSystemFont("", "", fontSize_)
                               : Label::createWithTTF("", fontFile_, fontSize_);
    if (!label_) {
        label_ = old;  // no font at all: keep what there was
        return;
    }
    if (old) {
        // The new label was built with an empty string, so text and look come from the old one;
        // without this a font change would blank the widget.
        label_->setTextColor(old->getTextColor());
        if (old->getOutlineWidth() > 0) {
            label_->enableOutline(old->getOutlineColor(), old->getOutlineWidth());
        }
        label_->setAlignment(old->getHorizontalAlignment(), old->getVerticalAlignment());
        label_->setDimensions(old->getDimensions().width, old->getDimensions().height);
        label_->setString(old->getString());
    }
    updateSizeFromRenderer();
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    updateSizeFromRenderer();
}

const std::string& Text::getString() const {
    return label_->getString();
}

void Text::setFontName(const std::string& fontFile) {
    fontFile_ = fontFile;
    rebuildLabel();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    // Asks the label for its font file, since fontFile_ may name one that rebuildLabel could not
    // load.
    label_->setTTFFont(label_->getFontFile(), size);
    updateSizeFromRenderer();
}

void Text::setTextColor(const Color4B& color) {
    label_->setTextColor(color);
}

const Color4B& Text::getTextColor() const {
    return label_->getTextColor();
}

void Text::enableOutline(const Color4B& color, int width) {
    label_->enableOutline(color, width);
    updateSizeFromRenderer();
}

void Text::disableEffect() {
    label_->disableOutline();
    updateSizeFromRenderer();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    label_->setAlignment(alignment, label_->getVerticalAlignment());
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    label_->setAlignment(label_->getHorizontalAlignment(), alignment);
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    // Must precede the base call, which reads the label's size straight away and would otherwise
    // measure the wrap box.
    if (label_ && ignore) {
        // The text's own size, unwrapped.
        label_->setDimensions(0, 0);
    }
    Widget::ignoreContentAdaptWithSize(ignore);
}

Size Text::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size::ZERO;
}

void Text::onSizeChanged() {
    if (!label_) {
        return;
    }
    const Size& size = getContentSize();
    if (!isIgnoreContentAdaptWithSize() && !(label_->getDimensions() == size)) {
        label_->setDimensions(size.width, size.height);
    }
    label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The label's middle goes to the widget's middle: a 200 by 40 widget puts it at (100, 20).
    label_->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!getString().empty()) {
        drawRenderer(label_.get(), renderer, nodeToWorld);
    }
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget* model) {
    const auto* other = dynamic_cast<const Text*>(model);
    if (!other) {
        return;
    }
    fontFile_ = other->fontFile_;
    fontSize_ = other->fontSize_;
    RefPtr<Label> source = other->label_;
    // Dropped first so that rebuildLabel carries nothing over from this widget's own label. Wrap
    // dimensions are not copied here: Widget::copyProperties applies the size afterwards, and
    // onSizeChanged sets them.
    label_.reset();
    rebuildLabel();
    if (label_ && source) {
        label_->setTextColor(source->getTextColor());
        if (source->getOutlineWidth() > 0) {
            label_->enableOutline(source->getOutlineColor(), source->getOutlineWidth());
        }
        label_->setAlignment(source->getHorizontalAlignment(), source->getVerticalAlignment());
        label_->setString(source->getString());
    }
}

}  // namespace engine::ui
