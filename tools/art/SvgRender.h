// Renders one SVG drawing through librsvg at the size its root element gives in pixels.
#pragma once

#include <optional>
#include <string>

#include "ArtPicture.h"

namespace art {

// The drawing's picture, or nothing and the reason in `error` (missing, malformed, no size in
// whole pixels).
std::optional<ArtPicture> renderSvg(const std::string& path, std::string& error);

}  // namespace art
