// Pictures: any bytes decoded without a fault; a picture that decodes is written as PNG and
// JPEG, and its PNG reads back to the same pixels.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/render/Image.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velunor::fuzz::silenceLog();
    engine::Image image;
    if (!image.initWithImageData(std::span<const uint8_t>(data, size), "fuzz.png")) {
        return 0;
    }
    const std::vector<uint8_t> png = image.encode(engine::ImageFormat::Png);
    engine::Image again;
    if (!again.initWithImageData(png, "again.png") || again.getData() != image.getData()) {
        std::abort();
    }
    if (image.encode(engine::ImageFormat::Jpeg, 80).empty()) {
        std::abort();
    }
    return 0;
}
