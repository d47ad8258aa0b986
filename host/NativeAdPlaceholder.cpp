// The native ad's labelled panel.
#include "host/NativeAdPlaceholder.h"

#include <algorithm>

namespace velunor::host {

// Builds a bordered, labelled panel once and then only moves, sizes, shows or hides it. root_ is
// the border, with the smaller panel and the label as its children, so its position and visibility
// carry over to both. panel_ and label_ are plain pointers that rely on root_ keeping its
// children.
NativeAdPlaceholder::NativeAdPlaceholder() : root_(engine::LayerColor::create(BORDER_COLOR)) {
    root_->setVisible(false);
    panel_ = engine::LayerColor::create(PANEL_COLOR);
    root_->addChild(panel_);
    label_ = engine::Label::createWithSystemFont(TEXT, "", 16.0f);
    if (label_ != nullptr) {
        label_->setTextColor(engine::Color4B(255, 255, 255, 255));
        root_->addChild(label_);
    }
}

void NativeAdPlaceholder::show(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        hide();
        return;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    root_->setPosition(static_cast<float>(x), static_cast<float>(y));
    root_->setContentSize(engine::Size(w, h));
    panel_->setPosition(BORDER_WIDTH, BORDER_WIDTH);
    panel_->setContentSize(engine::Size(std::max(0.0f, w - 2.0f * BORDER_WIDTH),
                                        std::max(0.0f, h - 2.0f * BORDER_WIDTH)));
    if (label_ != nullptr) {
        label_->setPosition(w / 2.0f, h / 2.0f);
        // The text shrinks to fit a narrow panel.
        const float textWidth = label_->getContentSize().width;
        // For a width of 200 and a text 235 wide, fit is (200 - 12) / 235 = 0.8; the clamp never
        // enlarges the text.
        const float fit = textWidth > 0.0f ? (w - 4.0f * BORDER_WIDTH) / textWidth : 1.0f;
        label_->setScale(std::clamp(fit, 0.1f, 1.0f));
    }
    root_->setVisible(true);
}

void NativeAdPlaceholder::hide() {
    root_->setVisible(false);
}

}  // namespace velunor::host
