// What the start-up loading screen and the game loading screen share: their picture and the
// scene each is shown in.
#pragma once

namespace engine {
class Node;
class Scene;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// The layout both loading screens show.
inline constexpr const char* LOADING_LAYOUT_FILE = "ui/UI_Loading.csb";

// Loads the layout and adds its root to screen at z-order 1: the direct child "Img_Bg" scaled
// to the window, "Img_Center" centred, and the file's timeline looping "aniLoading" on the root.
// Null (the loader has logged why) when the file cannot be loaded; the screen then stays blank.
engine::ui::Widget* addLoadingLayout(engine::Node* screen);

// A new engine scene holding screen. A null screen (its set-up failed) leaves the scene empty
// with one warning naming screenName; null only when the scene itself cannot be made.
engine::Scene* sceneHoldingScreen(engine::Node* screen, const char* screenName);
