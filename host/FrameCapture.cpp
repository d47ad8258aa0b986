// Writing the frame as a PNG picture.
#include "host/FrameCapture.h"

#include "engine/render/Image.h"

namespace velunor::host {

// Draws the frame anew rather than saving the last one drawn, and returns nothing on success or a
// message for the user when it fails.
std::optional<std::string> FrameCapture::savePng(const std::string& path) {
    const engine::RefPtr<engine::Image> image = renderer_.renderFrame();
    if (image->isEmpty()) {
        return "no scene is running, so there is no frame to save";
    }
    if (!image->saveToFile(path, engine::ImageFormat::Png)) {
        return "cannot write \"" + path + "\"";
    }
    return std::nullopt;
}

}  // namespace velunor::host
