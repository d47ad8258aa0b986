// The view the director draws into: its name, frame size in pixels, design resolution and the
// context attributes the application asks for. Headless by default; the host subclasses it.
#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// Only show-all is needed: the design area is scaled uniformly to fit and centred.
enum class ResolutionPolicy { ShowAll };

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
  public:
    static constexpr Size DEFAULT_FRAME_SIZE{960.0f, 640.0f};

    // A headless view with a 960 x 640 frame.
    static GLView* create(const std::string& name);
    static GLView* create(const std::string& name, const Size& frameSize);

    // What the application asks of the context; read when a window is created.
    static void setGLContextAttrs(const GLContextAttrs& attributes);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }
    void setViewName(const std::string& name) { name_ = name; }

    // Pixels. A zero or negative size is refused with a log line and the old size stays.
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    // A zero or negative size is refused with a log line.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return hasDesignResolution_; }
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Pixels per design point on each axis (show-all scales both alike), and the frame's area
    // that shows the design.
    float getScaleX() const { return scale_; }
    float getScaleY() const { return scale_; }
    const Rect& getViewportRect() const { return viewport_; }
    // Under show-all the whole design area is visible: its size, from the origin.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // A frame pixel (origin top-left, y down) to a design point (origin bottom-left, y up).
    Vec2 convertFramePointToDesign(const Vec2& framePoint) const;

    // Window hooks; a headless view is always ready and never asks to close.
    virtual bool isOpenGLReady() const { return true; }
    virtual bool windowShouldClose() const { return false; }
    virtual void pollEvents() {}
    virtual void swapBuffers() {}

  protected:
    GLView(const std::string& name, const Size& frameSize);
    ~GLView() override = default;

  private:
    void resizeFrame(float width, float height);
    void updateScale();

    std::string name_;
    Size frameSize_;
    Size designSize_;
    bool hasDesignResolution_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    float scale_ = 1.0f;
    Rect viewport_;
};

}  // namespace engine
