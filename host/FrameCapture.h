// The screen frame on demand: drawn through the software rasteriser for the window and for
// pictures; a headless run that takes no picture never draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"

namespace velunor::host {

class FrameCapture {
  public:
    // Draws the running scene at the view's frame size; false when nothing runs.
    bool draw() { return renderer_.drawFrame(); }
    // Drawn over every frame (the host's stand-ins for views above the game); null for none.
    void setOverlay(engine::Node* overlay) { renderer_.setOverlay(overlay); }
    // Frames are drawn by this many threads, each a band of rows (the same picture).
    void setThreadCount(int threads) { renderer_.setBandCount(threads); }
    // The last drawn frame: premultiplied RGBA bytes, bottom row first.
    const engine::FrameRenderer& lastFrame() const { return renderer_; }

    // A picture name the host can write: a stem and the extension ".png" in any case.
    static bool isPngFileName(std::string_view path) {
        return path.size() > 4 && engine::imageFormatForPath(path) == engine::ImageFormat::Png;
    }

    // Draws the frame now and writes it as PNG; the reason when that fails.
    std::optional<std::string> savePng(const std::string& path);

  private:
    engine::FrameRenderer renderer_;
};

}  // namespace velunor::host
