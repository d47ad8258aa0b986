// Packs many small pictures into one sprite sheet: one texture and its property list (format 2,
// frames untrimmed and unrotated), as the engine's sprite-frame cache reads it.
#pragma once

#include <string>
#include <vector>

#include "ArtPicture.h"

namespace art {

struct SheetFrame {
    std::string name;  // the frame's name in the cache, e.g. "fish01.png"
    ArtPicture picture;
};

struct PackedSheet {
    ArtPicture texture;
    std::string propertyList;
};

class SheetPacker {
  public:
    // Frames are kept this many transparent pixels apart, so linear sampling at a frame's edge
    // never reads its neighbour.
    static constexpr int PADDING = 2;
    // A sheet grows no wider than this; taller when it must.
    static constexpr int MAX_WIDTH = 2048;

    // Packs the frames in rows, tallest first (ties by name, so the result does not depend on
    // the order given); `textureFileName` is what the list names as its texture.
    static PackedSheet pack(std::vector<SheetFrame> frames, const std::string& textureFileName);
};

}  // namespace art
