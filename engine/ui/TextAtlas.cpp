// A character-map text widget over the render module's label.
#include "engine/ui/TextAtlas.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::ui {

// Draws text through a Label built from a picture of equal cells, and keeps the text and the map's
// settings in its own fields so that they outlast a failed load. setProperty replaces the label as
// a whole, while setString changes just the text. With no label the renderer size is zero and
// drawRenderer returns without drawing.
TextAtlas* TextAtlas::create() {
    return initAndAutorelease(new TextAtlas());
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap) {
    TextAtlas* widget = create();
    if (widget) {
        widget->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    }
    return widget;
}

bool TextAtlas::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreContentAdaptWithSize(true);
    return true;
}

bool TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startCharMap) {
    text_ = text;
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startCharMap_ = startCharMap;
    // Dropped before the checks, so a failed load leaves no label from the previous map behind.
    label_.reset();
    if (!FileUtils::getInstance()->isFileExist(charMapFile)) {
        logWarning("ui", "character map \"%s\" not found", charMapFile.c_str());
    } else if (itemWidth > 0 && itemHeight > 0) {
        // The first byte gives the first cell's code: "A" gives 65, an empty string falls back to
        // '0', which is 48. The unsigned cast keeps bytes above 127 from turning negative.
        const int start = startCharMap.empty() ? '0' : static_cast<unsigned char>(startCharMap[0]);
        label_ = Label::createWithCharMap(charMapFile, itemWidth, itemHeight, start);
        if (label_) {
            label_->setString(text);
        }
    }
    // Runs after a failure too, so an automatically sized widget shrinks to zero instead of
    // keeping the old map's size.
    updateSizeFromRenderer();
    return label_ != nullptr;
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    if (label_) {
        label_->setString(text);
    }
    updateSizeFromRenderer();
}

Size TextAtlas::getVirtualRendererSize() const {
    return label_ ? label_->getContentSize() : Size::ZERO;
}

void TextAtlas::onSizeChanged() {
    if (label_) {
        const Size& size = getContentSize();
        label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label_->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawRenderer(label_.get(), renderer, nodeToWorld);
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copySpecialProperties(const Widget* model) {
    const auto* other = dynamic_cast<const TextAtlas*>(model);
    if (!other) {
        return;
    }
    // A model without a label passes on just its fields; calling setProperty would try the load
    // again and could log the same warning for every clone.
    if (other->label_) {
        setProperty(other->text_, other->charMapFile_, other->itemWidth_, other->itemHeight_,
                    other->startCharMap_);
    } else {
        text_ = other->text_;
        charMapFile_ = other->charMapFile_;
        itemWidth_ = other->itemWidth_;
        itemHeight_ = other->itemHeight_;
        startCharMap_ = other->startCharMap_;
    }
}

}  // namespace engine::ui
