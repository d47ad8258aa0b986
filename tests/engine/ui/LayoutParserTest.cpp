// The layout-file reader on its own: defaults, per-kind fields, timelines and every kind of fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LayoutParser.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A valid file with values unlike the defaults, next to nodes that leave fields out, so one parse
// can check both. Images appear both as a file name and as {"frame": name}, a target both as a
// name and as a path, and the events are written out of order on purpose.
const char* const HALL = R"({
  "layout": 1,
  "spriteSheets": ["Minigames/Fishing/Fishing.plist"],
  "root": {
    "kind": "Layout", "name": "Panel_Root", "size": [960, 640], "background": "#203040",
    "backgroundOpacity": 128, "clipping": true,
    "children": [
      { "kind": "ImageView", "name": "Img_Door", "tag": 7, "position": [480, 300],
        "image": "ui/hall/door.png", "touch": true, "scale": [1.5, 0.5], "rotation": 30,
        "opacity": 100, "color": "#FF8000", "z": -2, "cascadeOpacity": false },
      { "kind": "ImageView", "name": "Img_Fish", "image": {"frame": "fish01.png"}, "size": [40, 20] },
      { "kind": "Button", "name": "Btn_Ok", "normal": "ui/b.png", "pressed": "ui/b2.png",
        "text": "OK", "fontSize": 30, "textColor": "#000000" },
      { "kind": "LoadingBar", "name": "LoadingBar_Rule", "percent": 0, "direction": "right" },
      { "kind": "ListView", "name": "ListView_1", "size": [200, 400], "scrollBar": false,
        "itemMargin": 8, "direction": "horizontal",
        "children": [ { "kind": "Layout", "name": "Panel_Row_Item", "size": [200, 120] } ] },
      { "kind": "TextAtlas", "name": "Atlas_Num", "text": "120", "image": "ui/digits.png",
        "itemSize": [14, 20], "startChar": "/" },
      { "kind": "Scale9", "name": "Img_Frame", "image": "ui/frame.png", "capInsets": [4, 4, 8, 8] },
      { "kind": "Nested", "name": "Node_Avatar", "file": "ui/Node_Avatar.csb" }
    ]
  },
  "timeline": {
    "fps": 30,
    "animations": [ { "name": "aniOpenDoor", "from": 0, "to": 30 } ],
    "tracks": [
      { "target": "Img_Door", "property": "position",
        "keys": [ { "frame": 0, "value": [480, 300] }, { "frame": 30, "value": [480, 420], "tween": false } ] },
      { "target": "Panel_Root/Img_Door", "property": "scale", "keys": [ { "frame": 5, "value": 2 } ] },
      { "target": "Img_Door", "property": "image",
        "keys": [ { "frame": 0, "value": { "frame": "door_open.png" } } ] },
      { "target": "Img_Door", "property": "visible", "keys": [ { "frame": 3, "value": false } ] }
    ],
    "events": [ { "frame": 20, "name": "OnHit" }, { "frame": 4, "name": "OnStart" } ]
  }
})";

// Walks through the parsed description in file order. Fields that are absent from HALL are checked
// as well, since their defaults depend on the kind of node.
TEST(LayoutParser, ReadsEveryFieldAndFillsDefaultsByKind) {
    LayoutParseResult result = parseLayout(HALL, "ui/UI_Hall.csb");
    // Faults are checked before the layout so that a broken HALL fails with the reader's own
    // message; front() is evaluated just when the list is not empty.
    ASSERT_TRUE(result.faults.empty()) << result.faults.front();
    ASSERT_TRUE(result.layout);
    const LayoutDescription& layout = *result.layout;
    // The name passed as the second argument is kept in the result; the text comes from the first,
    // and no file of that name is needed.
    EXPECT_EQ(layout.file, "ui/UI_Hall.csb");
    EXPECT_THAT(layout.spriteSheets, ElementsAre("Minigames/Fishing/Fishing.plist"));

    const NodeDescription& root = layout.root;
    EXPECT_EQ(root.kind, WidgetKind::Layout);
    // HALL gives no anchor anywhere. A Layout gets the bottom left corner, while the ImageView
    // below gets the middle.
    EXPECT_EQ(root.anchor, Vec2::ANCHOR_BOTTOM_LEFT);
    ASSERT_TRUE(root.size);
    EXPECT_EQ(*root.size, Size(960, 640));
    ASSERT_TRUE(root.backgroundColor);
    EXPECT_EQ(*root.backgroundColor, Color3B(0x20, 0x30, 0x40));
    EXPECT_EQ(root.backgroundOpacity, 128);
    EXPECT_TRUE(root.clipping);
    ASSERT_EQ(root.children.size(), 8u);

    const NodeDescription& door = root.children[0];
    // The root has index 0, so its first child has 1.
    EXPECT_EQ(door.index, 1);
    EXPECT_EQ(door.name, "Img_Door");
    EXPECT_EQ(door.tag, 7);
    EXPECT_EQ(door.position, Vec2(480, 300));
    EXPECT_EQ(door.anchor, Vec2::ANCHOR_MIDDLE);
    EXPECT_FALSE(door.size) << "no size: the image's own size";
    // The flag in an ImageSource tells the two spellings apart: false for an image file, true for
    // a sprite frame, as with "fish01.png" below.
    EXPECT_EQ(door.image, (ImageSource{"ui/hall/door.png", false}));
    EXPECT_TRUE(door.touchEnabled);
    EXPECT_FLOAT_EQ(door.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(door.scaleY, 0.5f);
    EXPECT_FLOAT_EQ(door.rotation, 30.0f);
    EXPECT_EQ(door.opacity, 100);
    // "#FF8000" is read pair by pair: FF is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(door.color, Color3B(255, 128, 0));
    EXPECT_EQ(door.zOrder, -2);
    EXPECT_FALSE(door.cascadeOpacity);
    // The two cascade settings are independent: turning off the one for opacity leaves the one for
    // colour at its default of true.
    EXPECT_TRUE(door.cascadeColor);

    const NodeDescription& fish = root.children[1];
    EXPECT_EQ(fish.image, (ImageSource{"fish01.png", true}));
    // A node without a "tag" gets -1, which is how an untagged node can be told from one with tag
    // 0.
    EXPECT_EQ(fish.tag, -1);
    EXPECT_FALSE(fish.touchEnabled);
    ASSERT_TRUE(fish.size);
    EXPECT_EQ(*fish.size, Size(40, 20));

    const NodeDescription& button = root.children[2];
    EXPECT_TRUE(button.touchEnabled) << "buttons take touches unless the file says otherwise";
    EXPECT_EQ(button.image.name, "ui/b.png");
    EXPECT_EQ(button.pressedImage.name, "ui/b2.png");
    // "disabled" is not in the file; an empty source stands for "no picture given" and is not a
    // fault.
    EXPECT_TRUE(button.disabledImage.empty());
    EXPECT_EQ(button.text, "OK");
    EXPECT_FLOAT_EQ(button.fontSize, 30.0f);
    EXPECT_EQ(button.textColor, Color3B::BLACK);

    // The file states 0 explicitly, and the reader has to keep it as a value and not take it for a
    // missing field.
    EXPECT_FLOAT_EQ(root.children[3].percent, 0.0f);
    EXPECT_EQ(root.children[3].barDirection, LoadingBarDirection::Right);

    const NodeDescription& list = root.children[4];
    EXPECT_TRUE(list.touchEnabled);
    EXPECT_TRUE(list.clipping) << "lists clip unless told otherwise";
    EXPECT_FALSE(list.scrollBar);
    EXPECT_FLOAT_EQ(list.itemMargin, 8.0f);
    EXPECT_EQ(list.direction, ListDirection::Horizontal);
    ASSERT_EQ(list.children.size(), 1u);
    EXPECT_EQ(list.children[0].name, "Panel_Row_Item");
    // Indexes run depth-first through the whole file: door 1, fish 2, button 3, bar 4, list 5, and
    // the row inside the list 6. The atlas after the list is therefore 7, although it is
    // children[5] of the root.
    EXPECT_EQ(list.children[0].index, 6);

    const NodeDescription& atlas = root.children[5];
    EXPECT_EQ(atlas.itemSize, Size(14, 20));
    EXPECT_EQ(atlas.startChar, '/');
    ASSERT_TRUE(root.children[6].capInsets);
    // The four numbers are x, y, width and height, so [4, 4, 8, 8] gives a size of 8 x 8.
    EXPECT_EQ(root.children[6].capInsets->size, Size(8, 8));
    // The parser just records the name of a nested file; "ui/Node_Avatar.csb" does not have to
    // exist for this test.
    EXPECT_EQ(root.children[7].file, "ui/Node_Avatar.csb");

    const TimelineDescription& timeline = layout.timeline;
    EXPECT_FLOAT_EQ(timeline.fps, 30.0f);
    ASSERT_NE(timeline.findAnimation("aniOpenDoor"), nullptr);
    EXPECT_EQ(timeline.findAnimation("aniOpenDoor")->to, 30);
    // An unknown name gives null, so the result has to be checked before it is used, as the lines
    // above do.
    EXPECT_EQ(timeline.findAnimation("aniCloseDoor"), nullptr);
    ASSERT_EQ(timeline.tracks.size(), 4u);
    EXPECT_EQ(timeline.tracks[0].keys[1].value, Vec2(480, 420));
    // "tween" is stated on the second key alone and is kept with that key.
    EXPECT_FALSE(timeline.tracks[0].keys[1].tween);
    // This track names its target by a path, "Panel_Root/Img_Door", from the outer node to the
    // inner one. The reverse order is refused, as a case further down shows.
    EXPECT_EQ(timeline.tracks[1].keys[0].value, Vec2(2, 2)) << "a number scales both axes";
    // An image key takes the same two spellings as a node's "image"; here the frame form gives
    // true.
    EXPECT_EQ(timeline.tracks[2].keys[0].image, (ImageSource{"door_open.png", true}));
    EXPECT_FALSE(timeline.tracks[3].keys[0].visible);
    ASSERT_EQ(timeline.events.size(), 2u);
    // The file lists frame 20 before frame 4, so "OnStart" can only come first if the reader sorts
    // the events.
    EXPECT_EQ(timeline.events[0].name, "OnStart") << "events are kept in frame order";
}

// The timeline is part of each parsed layout, so code can read it without asking whether the file
// had one; it is then empty and keeps the default of 60 frames per second.
TEST(LayoutParser, AFileWithoutTimelineHasAnEmptyOne) {
    LayoutParseResult result = parseLayout(R"({"layout": 1, "root": {"kind": "Node"}})", "a.json");
    ASSERT_TRUE(result.layout);
    EXPECT_TRUE(result.layout->timeline.animations.empty());
    EXPECT_TRUE(result.layout->timeline.tracks.empty());
    EXPECT_FLOAT_EQ(result.layout->timeline.fps, 60.0f);
}

// Pastes the text into a valid file unchecked, so a case can pass a root that is wrong in any way.
// The node passed is node 0 in the messages.
std::string withRoot(const std::string& root) {
    return R"({"layout": 1, "root": )" + root + "}";
}

// Supplies a fixed tree of "Panel_Root" with "Img_Door" below it, because track targets are
// checked against the nodes of the layout. A case can then go wrong in its timeline alone, and
// text that is no object, such as "[]", can be passed too.
std::string withTimeline(const std::string& timeline) {
    return R"({"layout": 1, "root": {"kind": "Node", "name": "Panel_Root", "children": [
        {"kind": "ImageView", "name": "Img_Door"}]}, "timeline": )" +
           timeline + "}";
}

// "json" is a std::string because the helpers return temporaries; a const char* into one would
// dangle once the table is built. "fault" is a part of the expected message.
struct FaultCase {
    const char* what;
    std::string json;
    const char* fault;
};

TEST(LayoutParser, EachFaultGivesNoLayoutAndAMessageNamingFileAndPlace) {
    // Each row is built so that the fault it is about comes first, since just the first message is
    // compared. The atlas made from a sprite frame, for example, has a valid "itemSize", or the
    // missing size could be reported instead. Limits are probed one step outside: opacity 256 for
    // a range ending at 255, percent 101 for one ending at 100, key frame -1 for one starting at
    // 0. Misspelt fields are refused rather than ignored, and a known field on the wrong kind has
    // a message of its own.
    const std::vector<FaultCase> cases = {
        {"not JSON", "{\"layout\": 1,", "\"ui/T.csb\": not JSON: "},
        {"empty file", "", "\"ui/T.csb\": not JSON: "},
        {"not an object", "[1, 2]", "\"ui/T.csb\": the file must hold one JSON object"},
        {"no version", R"({"root": {"kind": "Node"}})", "\"layout\" is required"},
        {"wrong version", R"({"layout": 2, "root": {"kind": "Node"}})",
         "\"ui/T.csb\": format version 2 is not supported"},
        {"no root", R"({"layout": 1})", "\"ui/T.csb\": \"root\" is required"},
        {"unknown top field", R"({"layout": 1, "root": {"kind": "Node"}, "rooot": 1})",
         "\"ui/T.csb\": unknown field \"rooot\""},
        {"unknown kind",
         withRoot(R"({"kind": "Node", "children": [{"kind": "Node"}, {"kind": "Node"},
             {"kind": "Node"}, {"kind": "Imgae", "name": "Img_Door"}]})"),
         "\"ui/T.csb\": node 4 \"Img_Door\": unknown kind \"Imgae\""},
        {"missing kind", withRoot(R"({"name": "Img_A"})"),
         "\"ui/T.csb\": node 0 \"Img_A\": \"kind\" is required"},
        {"node not an object", withRoot(R"({"kind": "Node", "children": [3]})"),
         "\"ui/T.csb\": node 1: a node must be a JSON object"},
        {"children not an array", withRoot(R"({"kind": "Node", "children": {}})"),
         "\"children\" must be an array of nodes"},
        {"unknown field", withRoot(R"({"kind": "LoadingBar", "name": "Bar", "percnt": 5})"),
         "node 0 \"Bar\": unknown field \"percnt\""},
        {"field of another kind", withRoot(R"({"kind": "ImageView", "percent": 5})"),
         "node 0: \"percent\" does not apply to kind \"ImageView\""},
        {"wrong type", withRoot(R"({"kind": "Text", "fontSize": "big"})"),
         "\"fontSize\" must be a number of 1 or more"},
        {"name not a text", withRoot(R"({"kind": "Node", "name": 5})"), "\"name\" must be a text"},
        {"tag not an integer", withRoot(R"({"kind": "Node", "tag": 1.5})"),
         "\"tag\" must be an integer"},
        {"short position", withRoot(R"({"kind": "Node", "position": [1]})"),
         "\"position\" must be an array of 2 numbers"},
        {"negative size", withRoot(R"({"kind": "Node", "size": [-1, 4]})"),
         "\"size\" must be an array of 2 numbers of 0 or more"},
        {"opacity too big", withRoot(R"({"kind": "Node", "opacity": 256})"),
         "\"opacity\" must be an integer from 0 to 255"},
        {"bad colour", withRoot(R"({"kind": "Node", "color": "#12345G"})"),
         "\"color\" must be a colour \"#RRGGBB\""},
        {"percent out of range", withRoot(R"({"kind": "LoadingBar", "percent": 101})"),
         "\"percent\" must be a number from 0 to 100"},
        {"bad direction", withRoot(R"({"kind": "ListView", "direction": "up"})"),
         "\"direction\" must be \"vertical\" or \"horizontal\""},
        {"empty image", withRoot(R"({"kind": "ImageView", "image": ""})"),
         "\"image\" must be an image file name or {\"frame\": name}"},
        {"bad frame image", withRoot(R"({"kind": "ImageView", "image": {"frame": 3}})"),
         "\"image\" must be an image file name or {\"frame\": name}"},
        {"bitmap font without font", withRoot(R"({"kind": "TextBMFont", "text": "1"})"),
         "\"font\" is required"},
        {"atlas without item size", withRoot(R"({"kind": "TextAtlas", "image": "d.png"})"),
         "\"itemSize\" is required"},
        {"atlas start of two characters",
         withRoot(
             R"({"kind": "TextAtlas", "image": "d.png", "itemSize": [1, 1], "startChar": "01"})"),
         "\"startChar\" must be one ASCII character"},
        {"atlas from a sprite frame",
         withRoot(R"({"kind": "TextAtlas", "image": {"frame": "d.png"}, "itemSize": [1, 1]})"),
         "\"image\" of a TextAtlas must be an image file"},
        {"scale9 without image", withRoot(R"({"kind": "Scale9"})"), "\"image\" is required"},
        {"bad cap insets", withRoot(R"({"kind": "Scale9", "image": "a.png", "capInsets": [1, 2]})"),
         "\"capInsets\" must be an array of 4 numbers"},
        {"nested without file", withRoot(R"({"kind": "Nested"})"), "\"file\" is required"},
        {"particle with empty file", withRoot(R"({"kind": "Particle", "file": ""})"),
         "\"file\" must be a non-empty text"},
        {"sprite sheets not a list",
         R"({"layout": 1, "spriteSheets": "a.plist", "root": {"kind": "Node"}})",
         "\"spriteSheets\" must be an array of file names"},
        {"timeline not an object", withTimeline("[]"),
         "\"ui/T.csb\": timeline: must be a JSON object"},
        {"zero fps", withTimeline(R"({"fps": 0})"), "timeline: \"fps\" must be a number"},
        {"animation backwards",
         withTimeline(R"({"animations": [{"name": "a", "from": 9, "to": 3}]})"),
         "timeline: animation 0 \"a\": \"from\" 9 is after \"to\" 3"},
        {"animation twice",
         withTimeline(
             R"({"animations": [{"name": "a", "from": 0, "to": 3}, {"name": "a", "from": 0, "to": 1}]})"),
         "timeline: animation 1 \"a\": animation \"a\" is defined twice"},
        {"animation without end", withTimeline(R"({"animations": [{"name": "a", "from": 0}]})"),
         "\"to\" is required"},
        {"unknown target",
         withTimeline(
             R"({"tracks": [{"target": "Img_Dor", "property": "opacity", "keys": [{"frame": 0, "value": 3}]}]})"),
         "timeline: track 0 \"Img_Dor\" \"opacity\": target \"Img_Dor\" names no node of the "
         "layout"},
        {"target path in the wrong order",
         withTimeline(
             R"({"tracks": [{"target": "Img_Door/Panel_Root", "property": "opacity", "keys": [{"frame": 0, "value": 3}]}]})"),
         "names no node of the layout"},
        {"unknown property",
         withTimeline(
             R"({"tracks": [{"target": "Img_Door", "property": "colour", "keys": [{"frame": 0, "value": 3}]}]})"),
         "unknown property \"colour\""},
        {"no keys",
         withTimeline(R"({"tracks": [{"target": "Img_Door", "property": "opacity", "keys": []}]})"),
         "\"keys\" must be an array of at least one key"},
        {"keys out of order",
         withTimeline(R"({"tracks": [{"target": "Img_Door", "property": "position", "keys": [
             {"frame": 30, "value": [0, 0]}, {"frame": 10, "value": [1, 1]}]}]})"),
         "timeline: track 0 \"Img_Door\" \"position\": key 1: frame 10 is not after frame 30 of "
         "the "
         "key before"},
        {"key value of the wrong type",
         withTimeline(
             R"({"tracks": [{"target": "Img_Door", "property": "visible", "keys": [{"frame": 0, "value": 1}]}]})"),
         "key 0: \"value\" must be true or false"},
        {"opacity key too big",
         withTimeline(
             R"({"tracks": [{"target": "Img_Door", "property": "opacity", "keys": [{"frame": 0, "value": 300}]}]})"),
         "\"value\" must be an integer from 0 to 255"},
        {"negative key frame",
         withTimeline(
             R"({"tracks": [{"target": "Img_Door", "property": "rotation", "keys": [{"frame": -1, "value": 3}]}]})"),
         "\"frame\" must be an integer of 0 or more"},
        {"event without name", withTimeline(R"({"events": [{"frame": 3}]})"),
         "timeline: event 0: \"name\" is required"},
    };
    for (const FaultCase& c : cases) {
        LayoutParseResult result = parseLayout(c.json, "ui/T.csb");
        // A fault anywhere means no layout at all; the caller never gets a partly filled one.
        EXPECT_FALSE(result.layout) << c.what;
        // Fatal, because front() on an empty vector is undefined. It ends the whole test, so the
        // rows after a failing one are not tried.
        ASSERT_FALSE(result.faults.empty()) << c.what;
        EXPECT_THAT(result.faults.front(), HasSubstr(c.fault)) << c.what;
        // rfind with position 0 can match at the very start or not at all, so this is a "starts
        // with" test. It covers the file name for rows that quote just the later part of a
        // message.
        EXPECT_EQ(result.faults.front().rfind("\"ui/T.csb\": ", 0), 0u) << c.what;
    }
}

// One fault does not stop the reader: it goes on to the next node, so a whole file can be put
// right after one run. ElementsAre asks for exactly these three messages in node order, which also
// rules out follow-up faults, such as a second one for the node of unknown kind.
TEST(LayoutParser, ReportsEveryFaultOfTheFileInOnePass) {
    LayoutParseResult result = parseLayout(withRoot(R"({"kind": "Node", "children": [
        {"kind": "Imgae", "name": "A"}, {"kind": "Text", "name": "B", "fontSize": "x"},
        {"kind": "Node", "name": "C", "opacity": -1}]})"),
                                           "ui/T.csb");
    EXPECT_FALSE(result.layout);
    EXPECT_THAT(result.faults, ElementsAre(HasSubstr("node 1 \"A\": unknown kind"),
                                           HasSubstr("node 2 \"B\": \"fontSize\""),
                                           HasSubstr("node 3 \"C\": \"opacity\"")));
}

// Guards the depth limit of 64 with a tree of 5000 levels. A reader that recursed without a limit
// could overflow the stack and end the whole test program, so reaching the checks is part of the
// proof.
TEST(LayoutParser, RefusesTreesNestedTooDeeplyWithoutExhaustingTheStack) {
    std::string deep;
    // Each round opens one node and its "children" array, and the loop below closes them in pairs.
    // The result is well-formed JSON whose innermost array is empty, so the depth is the one thing
    // to complain about.
    for (int i = 0; i < 5000; ++i) {
        deep += R"({"kind": "Node", "children": [)";
    }
    for (int i = 0; i < 5000; ++i) {
        deep += "]}";
    }
    LayoutParseResult result = parseLayout(withRoot(deep), "ui/T.csb");
    EXPECT_FALSE(result.layout);
    ASSERT_FALSE(result.faults.empty());
    // The message gives the limit itself; if the limit changes, this text has to change with it.
    EXPECT_THAT(result.faults.front(), HasSubstr("nested deeper than 64"));
}

}  // namespace
}  // namespace engine::ui
