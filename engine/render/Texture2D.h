// A picture ready for drawing: premultiplied RGBA8888 texels with its sampling parameters.
// Texels are stored bottom row first (row 0 is the bottom), like every render target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Image;

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

struct TexParams {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrapS = TextureWrap::Clamp;
    TextureWrap wrapT = TextureWrap::Clamp;
};

class Texture2D : public Ref {
  public:
    // The largest side of a texture, in texels.
    static constexpr int MAX_SIDE = 8192;

    Texture2D() = default;

    // Copies and premultiplies the image's pixels; false for an empty image.
    bool initWithImage(const Image* image);
    // A texture of the given size, all texels transparent black (render targets start so);
    // false for a side below 1 or above MAX_SIDE.
    bool initWithSize(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In points; one texel is one point.
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }

    const TexParams& getTexParameters() const { return params_; }
    void setTexParameters(const TexParams& params) { params_ = params; }
    // Linear sampling (smooth when scaled or turned).
    void setAntiAliasTexParameters() { params_.filter = TextureFilter::Linear; }
    // Nearest sampling (crisp texels).
    void setAliasTexParameters() { params_.filter = TextureFilter::Nearest; }

    // Premultiplied texels, bottom row first, each uint32 holding the bytes R, G, B, A in memory
    // order. Writable access forgets that the texture is opaque (see noteTexelsChanged).
    const std::vector<uint32_t>& getTexels() const { return texels_; }
    std::vector<uint32_t>& getTexels() {
        opaque_ = false;
        return texels_;
    }
    // Every texel has alpha 255: drawing it replaces what is under it, without a test per pixel.
    bool isOpaque() const { return opaque_; }
    // Looks at the texels again once they were written through getTexels.
    void noteTexelsChanged();
    // The straight-alpha picture, top row first.
    Image* newImage() const;

    // The file this texture was loaded from ("" when made in memory); the cache's key.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

  private:
    int width_ = 0;
    int height_ = 0;
    TexParams params_;
    std::vector<uint32_t> texels_;
    bool opaque_ = false;
    std::string path_;
};

}  // namespace engine
