// The screen frame, drawn on demand: the running scene into a buffer of the view's frame size,
// design points scaled to pixels as the view's show-all policy says. Nothing draws otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BandedRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class FrameRenderer {
  public:
    FrameRenderer();

    // Draws the director's running scene over opaque black and returns the picture (top row
    // first). An empty image when there is no view or no running scene.
    RefPtr<Image> renderFrame();
    // The last frame's premultiplied pixels, bottom row first (for a window to show).
    const std::vector<uint32_t>& getPixels() const { return pixels_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Draws without reading back; false when there is nothing to draw.
    bool drawFrame();
    // A node drawn over the running scene in each frame, in design points, as a view laid over
    // the game's view would show (the desktop host's stand-ins); null for none. It is in no
    // scene, so nothing runs on it. Held while set.
    void setOverlay(Node* overlay) { overlay_ = overlay; }
    // Frames are drawn in this many bands of rows at once, one thread each (1, the default:
    // on the caller's thread alone); the pictures are the same.
    void setBandCount(int bands);
    int getBandCount() const { return banded_ ? banded_->getBandCount() : 1; }

  private:
    // The clear, the running scene and the overlay, through renderer_.
    void drawContent();

    RefPtr<Node> overlay_;
    std::vector<uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    Renderer renderer_;
    std::unique_ptr<BandedRenderer> banded_;
    DrawList drawList_;
};

// Lets scene-module nodes that fill colour (colour layers, fades) draw through the rasteriser;
// every renderer owner calls it, and calling it again does nothing.
void installSceneDrawing();

}  // namespace engine
