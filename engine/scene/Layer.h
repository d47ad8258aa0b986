// Layer (a window-sized node that owns a screen's touch and key listeners) and LayerColor.
#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// Window-sized, anchored in the middle, placed by its bottom-left corner. Touch and key
// listeners are bound to it through the event dispatcher (engine/input).
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;

  protected:
    Layer() = default;
};

// A layer filled with one colour; the colour's alpha is the node's opacity.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    LayerColor() = default;

  private:
    Color4B initialColor_{0, 0, 0, 0};
    Size initialSize_;
    bool hasInitialSize_ = false;
};

// Fills the node's content rect (0, 0, size) with a colour, in the node's space. The rendering
// module installs it; the scene module knows no renderer. Without one, colour layers and fades
// draw nothing.
using ColorRectPainter = std::function<void(Renderer& renderer, const AffineTransform& nodeToWorld,
                                            const Size& size, const Color4B& color)>;
void setColorRectPainter(ColorRectPainter painter);
const ColorRectPainter& getColorRectPainter();

}  // namespace engine
