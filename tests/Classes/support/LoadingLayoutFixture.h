// A small "ui/UI_Loading.csb" for tests of anything that shows a loading screen: the two nodes
// the loading screens lay out ("Img_Center" away from the middle) and their animation.
#pragma once

namespace game::test {

inline constexpr const char* LOADING_LAYOUT_FIXTURE = R"({
  "layout": 1,
  "root": {
    "kind": "Layout", "name": "Panel_Loading", "size": [960, 640],
    "children": [
      { "kind": "Node", "name": "Img_Bg", "size": [960, 640] },
      { "kind": "Node", "name": "Img_Center", "position": [100, 100] }
    ]
  },
  "timeline": {
    "fps": 60,
    "animations": [ { "name": "aniLoading", "from": 0, "to": 59 } ],
    "tracks": [
      { "target": "Img_Center", "property": "rotation",
        "keys": [ { "frame": 0, "value": 0 }, { "frame": 59, "value": 354 } ] }
    ]
  }
})";

}  // namespace game::test
