// Builds widget trees and timelines from layout files ("ui/UI_Hall.csb", "Minigames/....json"),
// the format of docs/content-formats.md. Every call reads the file and gives a fresh result.
#pragma once

#include <string>

#include "engine/ui/LayoutDescription.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LayoutLoader {
  public:
    // The root of a new tree (autoreleased, no parent). Null, with one error line that names
    // the file and the fault, when the file is missing or malformed or a nested layout is.
    // A picture that cannot be found is only a warning: that widget shows nothing.
    static Widget* load(const std::string& file);
    // A new timeline of the file, paused at frame 0 (autoreleased). Null as for load.
    static Timeline* loadTimeline(const std::string& file);
    // A tree from a description already read (nested layouts are still read from files).
    static Widget* build(const LayoutDescription& layout);
};

}  // namespace engine::ui
