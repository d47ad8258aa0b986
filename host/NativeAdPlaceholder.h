// The desktop's stand-in for the native ad view: a labelled panel where the game asked for the
// ad, so the game's black backing under it shows what would be there.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace velunor::host {

class NativeAdPlaceholder {
  public:
    static constexpr engine::Color4B BORDER_COLOR{255, 213, 79, 255};
    static constexpr engine::Color4B PANEL_COLOR{55, 71, 79, 255};
    static constexpr float BORDER_WIDTH = 3.0f;
    static constexpr const char* TEXT = "Native ad (desktop stand-in)";

    NativeAdPlaceholder();
    NativeAdPlaceholder(const NativeAdPlaceholder&) = delete;
    NativeAdPlaceholder& operator=(const NativeAdPlaceholder&) = delete;

    // The ad's rectangle in design points, origin bottom left; an empty one shows nothing.
    void show(int x, int y, int width, int height);
    void hide();
    bool isShown() const { return root_->isVisible(); }
    // Drawn over the game's frame (FrameCapture::setOverlay); hidden while no ad shows.
    engine::Node* getNode() const { return root_.get(); }

  private:
    engine::RefPtr<engine::LayerColor> root_;
    engine::LayerColor* panel_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace velunor::host
