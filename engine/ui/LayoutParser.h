// Reads the text of a layout file into a LayoutDescription, checking every value before use.
// Knows nothing of widgets or files on disk, so tools and tests can use it alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/LayoutDescription.h"

namespace engine::ui {

struct LayoutParseResult {
    // Set only when the file has no fault.
    std::optional<LayoutDescription> layout;
    // Every fault found, each naming the file and the place, in file order, for example
    // "\"ui/UI_Hall.csb\": node 3 \"Img_Door\": unknown kind \"Imgae\"".
    std::vector<std::string> faults;
};

// `file` is the path the game named; it goes into the description and the messages.
LayoutParseResult parseLayout(std::string_view json, const std::string& file);

}  // namespace engine::ui
