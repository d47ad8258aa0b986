// A small skeleton shared by the skeleton tests: a body with an arm, two skins, three
// animations and events.
#pragma once

namespace engine::test {

// A "region" line belongs to the "page" line above it and gives x, y, width and height: "hat"
// starts at x 12, right after the 12 wide "arm_red".
inline constexpr const char* TEST_ATLAS = R"(# two pages
page body.png
region body 0 0 40 80
region arm 40 0 10 30
page extra.png
region arm_red 0 0 12 32
region hat 12 0 20 10
)";

// Attachment "arm" is in both skins; "red" points it to region "arm_red" and sets 10 x 30, though
// that region is 12 x 32. The arm bone sits at (0 + 20, 40 + 30) = (20, 70). The hat slot starts
// empty, shows "hat" at 0.25 and is emptied by null at 0.75. The events of "wave" are written out
// of time order, and "step" replaces its integer 3 by 7. "walk" states no duration, its last keys
// being at 0.5; "still" has a duration but no keys.
inline constexpr const char* TEST_SKELETON = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 40},
    {"name": "arm", "parent": "body", "x": 20, "y": 30, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#FF000080"},
    {"name": "hat", "bone": "body", "color": "#00FF00"}
  ],
  "skins": [
    {"name": "default", "attachments": [
      {"slot": "body", "name": "body"},
      {"slot": "arm", "name": "arm", "y": 15},
      {"slot": "hat", "name": "hat", "y": 45}
    ]},
    {"name": "red", "attachments": [
      {"slot": "arm", "name": "arm", "region": "arm_red", "width": 10, "height": 30}
    ]}
  ],
  "events": [
    {"name": "step", "int": 3, "string": "left"},
    {"name": "event"}
  ],
  "animations": [
    {"name": "wave", "duration": 1.0,
     "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90},
                                           {"time": 1.0, "angle": 0}]}],
     "slots": [{"slot": "hat", "attachment": [{"time": 0.25, "name": "hat"},
                                              {"time": 0.75, "name": null}]}],
     "events": [{"time": 0.5, "name": "step", "int": 7}, {"time": 0.0, "name": "event"}]},
    {"name": "walk",
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0},
                                               {"time": 0.5, "x": 10, "y": 0}],
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 1}]}]},
    {"name": "still", "duration": 0.25}
  ]
})";

}  // namespace engine::test
