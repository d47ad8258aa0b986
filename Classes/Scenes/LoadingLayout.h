// The picture shared by the start-up loading screen and the game loading screen.
#pragma once

#include <string>

namespace engine {
class Node;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// Loads file and adds its root to screen at z-order 1: the direct child "Img_Bg" scaled to the
// window, "Img_Center" centred, and the file's timeline looping "aniLoading" on the root. Null
// (the loader has logged why) when the file cannot be loaded; the screen then stays blank.
engine::ui::Widget* addLoadingLayout(engine::Node* screen, const std::string& file);
