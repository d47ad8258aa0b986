// Layer and colour layer set-up and drawing.
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {

// The static local is built on the first call, so a painter can be installed even while other
// files' globals are still being set up. Setter and getter share this one slot, hence one painter
// serves every colour layer.
ColorRectPainter& painterSlot() {
    static ColorRectPainter painter;
    return painter;
}

}  // namespace

void setColorRectPainter(ColorRectPainter painter) {
    painterSlot() = std::move(painter);
}

const ColorRectPainter& getColorRectPainter() {
    return painterSlot();
}

Layer* Layer::create() {
    return initAndAutorelease(new Layer());
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The window size is read once, here; nothing in this class follows a later change.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return initAndAutorelease(new LayerColor());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    layer->initialColor_ = color;
    return initAndAutorelease(layer);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initialColor_ = color;
    layer->initialSize_ = {width, height};
    layer->hasInitialSize_ = true;
    return initAndAutorelease(layer);
}

bool LayerColor::init() {
    if (!Layer::init()) {
        return false;
    }
    // Must come after the base init, which sets the window size and would overwrite the requested
    // one.
    if (hasInitialSize_) {
        setContentSize(initialSize_);
    }
    setColor({initialColor_.r, initialColor_.g, initialColor_.b});
    setOpacity(initialColor_.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const ColorRectPainter& painter = getColorRectPainter();
    if (!painter) {
        return;
    }
    // Uses displayed values, so cascading parents count: opacity 128 under a parent passing down
    // 128 is painted with alpha 64.
    const Color3B& rgb = getDisplayedColor();
    painter(renderer, nodeToWorld, getContentSize(), Color4B(rgb, getDisplayedOpacity()));
}

}  // namespace engine
