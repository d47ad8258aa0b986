// A panel: solid background and scissor clipping of its children.
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

// Draws an optional solid background and can clip the panel and its children to the panel's box.
// visit sets the scissor around the widget's own visit, and draw adds the background quad, whose
// colour and opacity are scaled by the displayed ones.
Layout* Layout::create() {
    return initAndAutorelease(new Layout());
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    if (!clippingEnabled_) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // The axis-aligned box around the panel: exact for the unrotated panels layouts use.
    const AffineTransform nodeToWorld = getNodeToParentTransform().then(parentToWorld);
    const Size& size = getContentSize();
    renderer.pushScissor(nodeToWorld.applyToRect(Rect(0, 0, size.width, size.height)));
    Widget::visit(renderer, parentToWorld);
    // Pops the box pushed above; without it the clip would reach what is drawn after the panel.
    renderer.popScissor();
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (backGroundColorType_ != BackGroundColorType::Solid) {
        return;
    }
    // Integer product, rounded down: 128 displayed times 128 background gives 16384 / 255 = 64.
    const uint8_t opacity =
        static_cast<uint8_t>(getDisplayedOpacity() * backGroundColorOpacity_ / 255);
    if (opacity == 0) {
        return;
    }
    TexturedQuad quad;
    quad.quad = Rect(Vec2::ZERO, getContentSize());
    quad.transform = nodeToWorld;
    const Color3B& tint = getDisplayedColor();
    // A channel of 200 under a tint of 128 gives 25600 / 255 = 100; a white tint leaves it as it
    // is.
    quad.color = Color4B(static_cast<uint8_t>(backGroundColor_.r * tint.r / 255),
                         static_cast<uint8_t>(backGroundColor_.g * tint.g / 255),
                         static_cast<uint8_t>(backGroundColor_.b * tint.b / 255), opacity);
    renderer.drawQuad(quad);
}

Widget* Layout::createCloneInstance() const {
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* model) {
    if (const auto* layout = dynamic_cast<const Layout*>(model)) {
        backGroundColorType_ = layout->backGroundColorType_;
        backGroundColor_ = layout->backGroundColor_;
        backGroundColorOpacity_ = layout->backGroundColorOpacity_;
        clippingEnabled_ = layout->clippingEnabled_;
    }
}

}  // namespace engine::ui
