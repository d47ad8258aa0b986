// What a layout file says, checked and with every default filled in: the node tree and its
// timeline. The format is written down in docs/content-formats.md; LayoutParser builds these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine::ui {

enum class WidgetKind {
    Node,
    Layout,
    ImageView,
    Button,
    Text,
    TextBMFont,
    TextAtlas,
    LoadingBar,
    ListView,
    Scale9,
    Particle,
    Nested,
};

// The kind's name as layout files write it ("ImageView"); null for no kind.
const char* widgetKindName(WidgetKind kind);
std::optional<WidgetKind> widgetKindFromName(const std::string& name);

// An image: a local file ("ui/hall/door.png") or a frame of the sprite-frame cache.
struct ImageSource {
    std::string name;
    bool isSpriteFrame = false;

    bool empty() const { return name.empty(); }
    bool operator==(const ImageSource& o) const = default;
};

enum class ListDirection { Vertical, Horizontal };
enum class LoadingBarDirection { Left, Right };

struct NodeDescription {
    WidgetKind kind = WidgetKind::Node;
    // Depth-first number in the file (the root is 0), for messages.
    int index = 0;

    std::string name;
    int tag = -1;
    Vec2 position;
    Vec2 anchor;
    // Unset on image kinds: the widget takes its image's own size.
    std::optional<Size> size;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    bool visible = true;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    int zOrder = 0;
    bool touchEnabled = false;
    bool cascadeOpacity = true;
    bool cascadeColor = true;

    // The image of ImageView, LoadingBar, Scale9 and TextAtlas; the normal image of Button.
    ImageSource image;
    ImageSource pressedImage;
    ImageSource disabledImage;

    // Text kinds and the Button title.
    std::string text;
    std::string font;
    float fontSize = 20.0f;
    Color3B textColor = Color3B::WHITE;

    // Layout and ListView.
    std::optional<Color3B> backgroundColor;
    uint8_t backgroundOpacity = 255;
    bool clipping = false;

    // ListView.
    ListDirection direction = ListDirection::Vertical;
    float itemMargin = 0.0f;
    bool scrollBar = true;

    // LoadingBar.
    float percent = 100.0f;
    LoadingBarDirection barDirection = LoadingBarDirection::Left;

    // TextAtlas.
    Size itemSize;
    char startChar = '0';

    // Scale9, in image pixels; unset means the middle third of the image.
    std::optional<Rect> capInsets;

    // Particle: the particle property list. Nested: the other layout file.
    std::string file;

    std::vector<NodeDescription> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Image };

const char* trackPropertyName(TrackProperty property);

struct TimelineKey {
    int frame = 0;
    // Position: (x, y); scale: (x, y); rotation and opacity: x.
    Vec2 value;
    bool visible = true;
    ImageSource image;
    // False holds the value until the next key.
    bool tween = true;
};

struct TimelineTrack {
    // A node name, or names separated by '/' looked up one under the other.
    std::string target;
    TrackProperty property = TrackProperty::Position;
    std::vector<TimelineKey> keys;
};

struct TimelineAnimation {
    std::string name;
    int from = 0;
    int to = 0;
};

struct TimelineEventDescription {
    int frame = 0;
    std::string name;
};

struct TimelineDescription {
    float fps = 60.0f;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEventDescription> events;

    const TimelineAnimation* findAnimation(const std::string& name) const;
};

struct LayoutDescription {
    // The path the file was read from, as the game named it.
    std::string file;
    std::vector<std::string> spriteSheets;
    NodeDescription root;
    TimelineDescription timeline;
};

}  // namespace engine::ui
