// The toolbox's pixel read of a decoded image.
#include <algorithm>
#include <cstdint>

#include "Common/GTools.h"
#include "engine/render/Image.h"

namespace {

// Truncated coordinate - 1, taken as 0 below 2; NaN counts as 0 and huge values are kept finite
// so that the clamp below sees them.
int pixelIndex(float coordinate, int size) {
    if (!(coordinate >= 2.0f)) {
        return 0;
    }
    if (coordinate >= static_cast<float>(size) + 1.0f) {
        return size - 1;
    }
    return std::min(static_cast<int>(coordinate) - 1, size - 1);
}

}  // namespace

engine::Color4B GTools::getSpriteColor4BByPixel(const engine::Image* image,
                                                const engine::Vec2& point) {
    if (image == nullptr || image->isEmpty()) {
        return {0, 0, 0, 0};
    }
    const int width = image->getWidth();
    const int height = image->getHeight();
    const std::vector<uint8_t>& data = image->getData();
    if (data.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return {0, 0, 0, 0};
    }
    const size_t column = static_cast<size_t>(pixelIndex(point.x, width));
    const size_t row = static_cast<size_t>(pixelIndex(point.y, height));
    const size_t offset = (row * static_cast<size_t>(width) + column) * 4;
    return {data[offset], data[offset + 1], data[offset + 2], data[offset + 3]};
}
