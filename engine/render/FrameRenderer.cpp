// Drawing the director's frame.
#include "engine/render/FrameRenderer.h"

#include <cmath>

#include "engine/render/PixelMath.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

// Draws the running scene into a pixel buffer of the view's frame size when asked. drawFrame sizes
// the buffer, points renderer_ at it and sets the transform from design points to pixels;
// drawContent then issues the calls, which are either rasterised directly or recorded and replayed
// by the BandedRenderer. renderFrame turns the result into an Image. The painter installed here is
// shared by all renderers, and the first one set stays, so repeated calls are harmless.
void installSceneDrawing() {
    if (getColorRectPainter()) {
        return;
    }
    setColorRectPainter([](Renderer& renderer, const AffineTransform& nodeToWorld, const Size& size,
                           const Color4B& color) {
        TexturedQuad quad;
        quad.quad = Rect(Vec2::ZERO, size);
        quad.transform = nodeToWorld;
        quad.color = color;
        renderer.drawQuad(quad);
    });
}

FrameRenderer::FrameRenderer() {
    installSceneDrawing();
}

bool FrameRenderer::drawFrame() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view || !director->getRunningScene()) {
        return false;
    }
    const Size frame = view->getFrameSize();
    const int width = static_cast<int>(std::lround(frame.width));
    const int height = static_cast<int>(std::lround(frame.height));
    if (width <= 0 || height <= 0) {
        return false;
    }
    // drawContent clears before it draws, so an unchanged size can reuse the old buffer.
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<size_t>(width) * height, 0u);
    }
    renderer_.setTarget(pixels_.data(), width_, height_);
    const Rect& viewport = view->getViewportRect();
    // Scaling comes before the shift: with scale 2 and a viewport starting at x 30, design x 10
    // lands on pixel 10 * 2 + 30 = 50.
    const AffineTransform worldToPixel =
        AffineTransform::scaling(view->getScaleX(), view->getScaleY())
            .then(AffineTransform::translation(viewport.origin.x, viewport.origin.y));
    renderer_.setViewTransform(worldToPixel);
    if (!banded_) {
        drawContent();
        return true;
    }
    // The scene is walked once, on this thread; the bands only replay its calls.
    drawList_.clear();
    renderer_.recordInto(&drawList_);
    drawContent();
    renderer_.recordInto(nullptr);
    banded_->draw(drawList_, pixels_.data(), width_, height_, worldToPixel);
    return true;
}

void FrameRenderer::drawContent() {
    renderer_.clear(Color4B::BLACK);
    Director::getInstance()->drawScene(renderer_);
    if (overlay_) {
        overlay_->visit(renderer_, AffineTransform::IDENTITY);
    }
}

void FrameRenderer::setBandCount(int bands) {
    if (bands == getBandCount()) {
        return;
    }
    // A count below 2 drops the BandedRenderer, and drawFrame then rasterises directly.
    banded_ = bands > 1 ? std::make_unique<BandedRenderer>(bands) : nullptr;
}

RefPtr<Image> FrameRenderer::renderFrame() {
    RefPtr<Image> image(new Image());
    image->release();
    if (!drawFrame()) {
        return image;
    }
    image->initWithSize(width_, height_);
    uint8_t* out = image->getData().data();
    for (int y = 0; y < height_; ++y) {
        // pixels_ starts at the bottom row and the image at the top: with a height of 3, y 0 reads
        // row 2.
        const uint32_t* row = pixels_.data() + static_cast<size_t>(height_ - 1 - y) * width_;
        for (int x = 0; x < width_; ++x, out += 4) {
            const Color4B c = render_detail::unpremultiply(row[x]);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
    }
    return image;
}

}  // namespace engine
