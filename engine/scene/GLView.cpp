// Frame size, design resolution and the show-all fit.
#include "engine/scene/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Keeps a view's frame size, design size and the uniform scale and centred viewport derived from
// them. Both size setters end in updateScale, so the derived values follow each accepted change,
// and refused sizes leave everything as it was. Point conversion reads those cached values. The
// context attributes are separate: one static value, built on first use and shared by all views.
GLContextAttrs& contextAttrsSlot() {
    static GLContextAttrs attributes;
    return attributes;
}

}  // namespace

GLView* GLView::create(const std::string& name) {
    return create(name, DEFAULT_FRAME_SIZE);
}

GLView* GLView::create(const std::string& name, const Size& frameSize) {
    return autoreleased(new GLView(name, frameSize));
}

void GLView::setGLContextAttrs(const GLContextAttrs& attributes) {
    contextAttrsSlot() = attributes;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrsSlot();
}

// The frame size starts at the default so that a refused argument still leaves a usable size
// behind.
GLView::GLView(const std::string& name, const Size& frameSize)
    : name_(name), frameSize_(DEFAULT_FRAME_SIZE) {
    // Not the virtual setter: a window subclass is not built yet.
    resizeFrame(frameSize.width, frameSize.height);
}

void GLView::setFrameSize(float width, float height) {
    resizeFrame(width, height);
}

void GLView::resizeFrame(float width, float height) {
    // The negated tests also refuse NaN, which a plain <= 0 check would let through.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        logWarning("scene", "view \"%s\": frame size %g x %g refused, keeping %g x %g",
                   name_.c_str(), width, height, frameSize_.width, frameSize_.height);
        return;
    }
    frameSize_ = {width, height};
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        logWarning("scene", "view \"%s\": design resolution %g x %g refused", name_.c_str(), width,
                   height);
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
    hasDesignResolution_ = true;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return hasDesignResolution_ ? designSize_ : frameSize_;
}

void GLView::updateScale() {
    const Size design = getDesignResolutionSize();
    // The smaller ratio wins so that both axes fit. A 960 x 640 frame with a 480 x 480 design
    // gives min(2, 1.333) = 1.333, so the viewport is 640 x 640 at (160, 0), with 160-pixel bars
    // left and right.
    scale_ = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
    const float viewportWidth = design.width * scale_;
    const float viewportHeight = design.height * scale_;
    viewport_ = Rect((frameSize_.width - viewportWidth) * 0.5f,
                     (frameSize_.height - viewportHeight) * 0.5f, viewportWidth, viewportHeight);
}

Size GLView::getVisibleSize() const {
    return getDesignResolutionSize();
}

Vec2 GLView::getVisibleOrigin() const {
    return Vec2::ZERO;
}

Vec2 GLView::convertFramePointToDesign(const Vec2& framePoint) const {
    // The flip must come first, because the viewport origin is measured from the bottom. In a 960
    // x 640 frame with a 480 x 480 design, pixel (480, 320) becomes (240, 240). Pixels in the bars
    // give points outside the design area; nothing is clamped.
    const float yUp = frameSize_.height - framePoint.y;
    return {(framePoint.x - viewport_.origin.x) / scale_, (yUp - viewport_.origin.y) / scale_};
}

}  // namespace engine
