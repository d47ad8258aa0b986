// How much larger the design area is than the 960 x 640 authoring space of the layout files.
#pragma once

// Points of the authoring space: the size every layout file is made for.
inline constexpr float AUTHOR_WIDTH = 960.0f;
inline constexpr float AUTHOR_HEIGHT = 640.0f;

// Set once by the application object when it launches; one of the two is exactly 1, the other
// 1 or more. Zero before launch.
inline float GAME_SCALE_X = 0.0f;
inline float GAME_SCALE_Y = 0.0f;
