// Layout files: fresh trees of every kind read from the named path, names found in scope and
// depth-first, nested layouts, timelines from the same file, and bad files giving null and one
// line.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ParticleNode.h"
#include "engine/ui/Scale9.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

using ui::LayoutLoader;

// Rows with repeated names, the way list templates and slot panels are written.
const char* const HALL = R"({
  "layout": 1,
  "root": {"kind": "Layout", "name": "Panel_Root", "size": [960, 640], "background": "#102030",
    "children": [
      {"kind": "Node", "name": "Panel_Game", "z": 5, "children": [
        {"kind": "ImageView", "name": "Img_Door", "tag": 3, "position": [480, 300],
         "image": "ui/door.png", "touch": true},
        {"kind": "Layout", "name": "Panel_Item_1", "children": [
          {"kind": "ImageView", "name": "Img_Icon", "tag": 11, "image": "ui/door.png",
           "size": [10, 10]},
          {"kind": "Node", "name": "Img_Deep", "tag": 1}]},
        {"kind": "Layout", "name": "Panel_Item_2", "children": [
          {"kind": "ImageView", "name": "Img_Icon", "tag": 12}]}]},
      {"kind": "Node", "name": "Img_Deep", "tag": 2},
      {"kind": "Button", "name": "Btn_Close", "normal": "ui/door.png", "touch": false},
      {"kind": "LoadingBar", "name": "LoadingBar_Rule", "image": "ui/door.png", "percent": 30,
       "visible": false, "children": [{"kind": "Node", "name": "Img_Dot_0"}]},
      {"kind": "ListView", "name": "ListView_1", "size": [200, 300], "scrollBar": false,
       "itemMargin": 4, "children": [
         {"kind": "Layout", "name": "Panel_Row_Item", "tag": 1, "size": [200, 50]},
         {"kind": "Layout", "name": "Panel_Row_Item", "tag": 2, "size": [200, 50]}]},
      {"kind": "Scale9", "name": "Img_Frame", "image": "ui/door.png", "size": [100, 100]},
      {"kind": "Text", "name": "Txt_Coin", "text": "120", "fontSize": 28, "color": "#FFE080"},
      {"kind": "TextAtlas", "name": "Atlas_Num", "text": "42", "image": "ui/door.png",
       "itemSize": [6, 9]},
      {"kind": "Nested", "name": "Node_Avatar", "position": [100, 0], "file": "ui/Node_Avatar.csb"}
    ]},
  "timeline": {
    "animations": [{"name": "aniOpenDoor", "from": 0, "to": 30}],
    "tracks": [{"target": "Img_Door", "property": "position",
                "keys": [{"frame": 0, "value": [480, 300]}, {"frame": 30, "value": [480, 420]}]}]
  }
})";

// The file that "Node_Avatar" in HALL refers to. Its root has a name of its own, so a test can
// tell the node that refers to the file from the root that the file brings.
const char* const AVATAR = R"({"layout": 1,
  "root": {"kind": "Node", "name": "Node_Root", "children": [
    {"kind": "ImageView", "name": "Img_Face", "image": "ui/door.png", "opacity": 128}]}})";

// Writes one picture and two layout files before each test; the tests then load "ui/UI_Hall.csb"
// or add files of their own. The layouts are JSON text although their names end in ".csb".
class LayoutLoaderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The picture is 60 x 90, a size that HALL mentions nowhere, so a node of that size must
        // have taken it from the picture.
        writePicture("ui/door.png", 60, 90, {200, 100, 50, 255});
        writeFile("ui/UI_Hall.csb", HALL);
        writeFile("ui/Node_Avatar.csb", AVATAR);
    }

    // Looks up the first node of that name and then casts it. The result is null when the name is
    // absent and also when the first match is of another kind; a later node of the right kind is
    // not tried. One null check in a test thus covers both name and kind.
    template <class T>
    static T* find(Node* root, const std::string& name) {
        return dynamic_cast<T*>(ui::findWidgetByName(root, name));
    }
};

TEST_F(LayoutLoaderTest, BuildsEveryKindWithItsFieldsFromTheNamedFile) {
    Widget* root = LayoutLoader::load("ui/UI_Hall.csb");
    ASSERT_NE(root, nullptr);
    // load returns a plain Widget pointer; the cast proves that "kind": "Layout" built a real
    // Layout and gives access to its background.
    auto* panel = dynamic_cast<ui::Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(root->getName(), "Panel_Root");
    EXPECT_EQ(root->getContentSize(), Size(960, 640));
    EXPECT_EQ(panel->getBackGroundColorType(), ui::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(0x10, 0x20, 0x30));
    // The tree comes back without a parent, so whoever loads it has to attach it.
    EXPECT_EQ(root->getParent(), nullptr);

    Widget* game = ui::findWidgetByName(root, "Panel_Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLocalZOrder(), 5);

    auto* door = find<ui::ImageView>(root, "Img_Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getTag(), 3);
    EXPECT_EQ(door->getPosition(), Vec2(480, 300));
    EXPECT_TRUE(door->isTouchEnabled());
    EXPECT_TRUE(door->isTextureLoaded());
    // "Img_Door" has no "size" in the file, so it follows its picture, and the flag that ignores a
    // custom size stays on. The icon below uses the same picture with "size" [10, 10], which turns
    // the flag off.
    EXPECT_EQ(door->getContentSize(), Size(60, 90)) << "the picture's own size";
    EXPECT_TRUE(door->isIgnoreContentAdaptWithSize());

    // Two nodes are called "Img_Icon"; this finds the one in "Panel_Item_1", which has an image
    // and a size. The other has neither.
    auto* icon = find<ui::ImageView>(root, "Img_Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getContentSize(), Size(10, 10)) << "a custom size";
    EXPECT_FALSE(icon->isIgnoreContentAdaptWithSize());

    auto* close = find<ui::Button>(root, "Btn_Close");
    ASSERT_NE(close, nullptr);
    // Buttons take touches by default, so this needs the explicit false to win over the default of
    // the kind.
    EXPECT_FALSE(close->isTouchEnabled()) << "the file turned touch off";
    EXPECT_TRUE(close->isNormalTextureLoaded());

    auto* bar = find<ui::LoadingBar>(root, "LoadingBar_Rule");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 30.0f);
    EXPECT_FALSE(bar->isVisible());
    // The bar itself is invisible, so this also shows that a search by name goes into hidden
    // branches.
    EXPECT_NE(ui::findWidgetByName(bar, "Img_Dot_0"), nullptr) << "a bar has children too";

    auto* list = find<ui::ListView>(root, "ListView_1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u) << "a list's children are its items";
    // Items count from 0: item 1 is the second row, tag 2. Both rows have the same name, so the
    // tag is what tells them apart.
    EXPECT_EQ(list->getItem(1)->getTag(), 2);
    EXPECT_FALSE(list->isScrollBarEnabled());
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4.0f);
    // The file says nothing of clipping; this is the default for a list.
    EXPECT_TRUE(list->isClippingEnabled());

    auto* frame = find<ui::Scale9>(root, "Img_Frame");
    ASSERT_NE(frame, nullptr);
    // The stated size wins over the 60 x 90 of the picture.
    EXPECT_EQ(frame->getContentSize(), Size(100, 100));

    auto* coin = find<ui::Text>(root, "Txt_Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getString(), "120");
    EXPECT_FLOAT_EQ(coin->getFontSize(), 28.0f);
    // The six hex digits are red, green and blue in that order: "#FFE080" is FF, E0, 80.
    EXPECT_EQ(coin->getColor(), Color3B(0xFF, 0xE0, 0x80));
    auto* number = find<ui::TextAtlas>(root, "Atlas_Num");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->isCharMapLoaded());
    EXPECT_EQ(number->getString(), "42");
    // Two characters of 6 x 9 each: 2 * 6 = 12 wide and 9 high.
    EXPECT_EQ(number->getContentSize(), Size(12, 9));

    // The outer file's node keeps its own name and position, and the nested file's root hangs
    // below it as a single child instead of replacing it.
    Widget* avatar = ui::findWidgetByName(root, "Node_Avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->getPosition(), Vec2(100, 0));
    ASSERT_EQ(avatar->getChildrenCount(), 1u);
    EXPECT_EQ(avatar->getChildren()[0]->getName(), "Node_Root") << "the nested file's root";
    // The search passes from the outer tree into the nested one, so code can look up "Img_Face"
    // without knowing that it comes from another file.
    auto* face = find<ui::ImageView>(avatar, "Img_Face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getOpacity(), 128);
}

// Pins the search order that code relies on when a name occurs more than once: the whole of one
// branch is searched before the next sibling.
TEST_F(LayoutLoaderTest, RepeatedNamesAreFoundInScopeAndDepthFirst) {
    Widget* root = LayoutLoader::load("ui/UI_Hall.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ui::findWidgetByName(root, "Img_Icon")->getTag(), 11) << "the first row first";
    // Tag 1 lies two levels below "Panel_Game" or "Panel_Item_1" siblings, tag 2 directly below
    // the root. A search level by level would give 2.
    EXPECT_EQ(ui::findWidgetByName(root, "Img_Deep")->getTag(), 1)
        << "deep in the first branch before the root's later child";
    Widget* second = ui::findWidgetByName(root, "Panel_Item_2");
    EXPECT_EQ(ui::findWidgetByName(second, "Img_Icon")->getTag(), 12) << "within the row";
    // The name exists twice elsewhere in the tree, but not below this row; the search does not
    // widen to parents or siblings.
    EXPECT_EQ(ui::findWidgetByName(second, "Img_Deep"), nullptr);
    Widget* rows = ui::findWidgetByName(root, "ListView_1");
    // Starting at the list itself, the rows are found like ordinary children, the first one first.
    EXPECT_EQ(ui::findWidgetByName(rows, "Panel_Row_Item")->getTag(), 1);
}

TEST_F(LayoutLoaderTest, EachLoadGivesAFreshTree) {
    Widget* first = LayoutLoader::load("ui/UI_Hall.csb");
    Widget* second = LayoutLoader::load("ui/UI_Hall.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // A changed tag in one tree must not show in the other, which proves that the nodes are
    // separate and not just the roots.
    ui::findWidgetByName(first, "Img_Door")->setTag(99);
    EXPECT_EQ(ui::findWidgetByName(second, "Img_Door")->getTag(), 3);
}

TEST_F(LayoutLoaderTest, LayoutsFromTheArcadeFolderUseTheSameFormat) {
    // The path is added before loading because the layout names its picture as plain
    // "Mini_Bg.png", while the file lies in "Minigames". The layout itself is named with its
    // folder.
    FileUtils::getInstance()->addSearchPath("Minigames");
    writePicture("Minigames/Mini_Bg.png", 8, 8, {0, 0, 0, 255});
    writeFile("Minigames/Mini_UI_List.json", R"({"layout": 1, "root": {"kind": "Layout",
        "name": "Panel_Root", "children": [{"kind": "ImageView", "name": "Image_Bg",
        "image": "Mini_Bg.png"}]}})");
    Widget* root = LayoutLoader::load("Minigames/Mini_UI_List.json");
    ASSERT_NE(root, nullptr);
    auto* background = find<ui::ImageView>(root, "Image_Bg");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isTextureLoaded()) << "found through the arcade's search path";
}

TEST_F(LayoutLoaderTest, TimelineOfTheFilePlaysByNameOnTheLoadedTree) {
    Widget* root = LayoutLoader::load("ui/UI_Hall.csb");
    // The timeline is loaded by a call of its own from the same file; it is not bound to a tree
    // until it runs on a node.
    RefPtr<ui::Timeline> timeline(LayoutLoader::loadTimeline("ui/UI_Hall.csb"));
    ASSERT_NE(timeline, nullptr);
    // The loaded tree has no parent, so the test puts it into the scene before it steps frames.
    scene->addChild(root);
    Widget* game = ui::findWidgetByName(root, "Panel_Game");
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    // The timeline runs on "Panel_Game", not on the root. Its target "Img_Door" is found because
    // it lies below that node.
    game->runAction(timeline.get());
    timeline->play("aniOpenDoor", false);
    Widget* door = ui::findWidgetByName(root, "Img_Door");
    stepFrames(15);
    // Half-way between the keys at frames 0 and 30: 300 + (420 - 300) * 15 / 30 = 360. One step
    // counts as one timeline frame.
    EXPECT_FLOAT_EQ(door->getPositionY(), 360.0f);
    // These steps go 15 frames past the end. Without looping, the door stays at the last key and
    // the callback has run once, not again for the frames after it.
    stepFrames(30);
    EXPECT_FLOAT_EQ(door->getPositionY(), 420.0f);
    EXPECT_EQ(lastFrames, 1);

    RefPtr<ui::Timeline> other(LayoutLoader::loadTimeline("ui/UI_Hall.csb"));
    EXPECT_NE(other, timeline) << "a fresh timeline per call";
    // The first timeline has already played to its end, so frame 0 here shows that no playing
    // state is shared.
    EXPECT_EQ(other->getCurrentFrame(), 0);
    EXPECT_FALSE(other->isPlaying());
}

// Each child refers to something that does not exist. Such a gap costs the node its picture, font
// or effect but neither the node nor the tree, unlike the faults in the malformed files further
// down, which give null.
TEST_F(LayoutLoaderTest, MissingPictureIsAWarningNamingTheNodeAndTheTreeStillLoads) {
    // The root is node 0 and the children count from 1 in file order, so these numbers must follow
    // the order of the JSON below.
    expectLogProblem("\"ui/Broken.csb\": node 1 \"Img_Gone\": image \"ui/gone.png\" not found");
    expectLogProblem("\"ui/Broken.csb\": node 2 \"Img_Frame\": sprite frame \"f.png\" not found");
    expectLogProblem("\"ui/Broken.csb\": node 3 \"Particle_1\": particle file");
    expectLogProblem(
        "\"ui/Broken.csb\": node 4 \"Txt_A\": font \"fonts/none.ttf\" not found, the system font");
    expectLogProblem("\"ui/Broken.csb\": node 5 \"Txt_B\": bitmap font \"fonts/none.fnt\"");
    expectLogProblem("\"ui/Broken.csb\": node 6 \"Atlas_C\": image \"ui/none.png\" not found");
    writeFile("ui/Broken.csb", R"({"layout": 1, "root": {"kind": "Node", "children": [
        {"kind": "ImageView", "name": "Img_Gone", "image": "ui/gone.png"},
        {"kind": "ImageView", "name": "Img_Frame", "image": {"frame": "f.png"}},
        {"kind": "Particle", "name": "Particle_1", "file": "animation/none.plist"},
        {"kind": "Text", "name": "Txt_A", "text": "still here", "font": "fonts/none.ttf"},
        {"kind": "TextBMFont", "name": "Txt_B", "text": "1", "font": "fonts/none.fnt"},
        {"kind": "TextAtlas", "name": "Atlas_C", "text": "1", "image": "ui/none.png",
         "itemSize": [4, 4]}]}})");
    Widget* root = LayoutLoader::load("ui/Broken.csb");
    ASSERT_NE(root, nullptr);
    auto* gone = find<ui::ImageView>(root, "Img_Gone");
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->isTextureLoaded());
    // Six children, six lines: a second line for the same node, or one for the whole file, would
    // break the count.
    EXPECT_EQ(log().problemCount(), 6u) << "one line each";
    auto* text = find<ui::Text>(root, "Txt_A");
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->getContentSize().width, 0.0f) << "the system font still gives it a size";
    auto* effect = find<ui::ParticleNode>(root, "Particle_1");
    ASSERT_NE(effect, nullptr);
    // The node stays in the tree without a particle system, so code that fetches the effect has to
    // expect null here.
    EXPECT_EQ(effect->getParticleSystem(), nullptr);
}

// One row of the table below. "what" labels a failure and also picks out the two nested cases;
// "line" is a part of the expected message, not the whole of it.
struct BadFile {
    const char* what;
    const char* file;
    const char* content;  // null: no such file
    const char* line;
};

TEST_F(LayoutLoaderTest, MissingOrMalformedFileGivesNullAndOneLineNamingFileAndFault) {
    // The two files refer to each other, so following A leads to B and back to A. They are written
    // up front because a table row can write just one file.
    writeFile("ui/Loop_A.csb", R"({"layout": 1, "root": {"kind": "Node", "children": [
        {"kind": "Nested", "name": "Node_B", "file": "ui/Loop_B.csb"}]}})");
    // The plain node in front makes the guilty one node 2, so the message has to give its real
    // number within "ui/Loop_B.csb", where the loop closes.
    writeFile("ui/Loop_B.csb", R"({"layout": 1, "root": {"kind": "Node", "children": [
        {"kind": "Node"}, {"kind": "Nested", "name": "Node_A", "file": "ui/Loop_A.csb"}]}})");
    // In "two faults" the opacity is written first, yet the line names "tag" and counts the other
    // as "1 more": the order is the reader's, not that of the text. In "nested missing" the
    // message holds both files, the outer one with its node and then the inner one.
    const std::vector<BadFile> cases = {
        {"missing", "ui/UI_None.csb", nullptr, "\"ui/UI_None.csb\": file not found"},
        {"empty", "ui/UI_Empty.csb", "", "\"ui/UI_Empty.csb\": not JSON: "},
        {"cut short", "ui/UI_Short.csb",
         "{\"layout\": 1, \"root\": {\"kind\":", "\"ui/UI_Short.csb\": not JSON: "},
        {"misspelt kind", "ui/UI_Kind.csb",
         R"({"layout": 1, "root": {"kind": "Node", "children": [{"kind": "Node"}, {"kind": "Node"},
             {"kind": "Node"}, {"kind": "Imgae", "name": "Img_Door"}]}})",
         "\"ui/UI_Kind.csb\": node 4 \"Img_Door\": unknown kind \"Imgae\""},
        {"two faults", "ui/UI_Two.csb",
         R"({"layout": 1, "root": {"kind": "Node", "opacity": 300, "tag": "x"}})",
         "\"ui/UI_Two.csb\": node 0: \"tag\" must be an integer (and 1 more)"},
        {"nested loop", "ui/Loop_A.csb", nullptr,
         "\"ui/Loop_B.csb\": node 2 \"Node_A\": nested layout \"ui/Loop_A.csb\" is already being "
         "loaded (a loop)"},
        {"nested missing", "ui/UI_Nest.csb",
         R"({"layout": 1, "root": {"kind": "Nested", "name": "Node_X", "file": "ui/No.csb"}})",
         "\"ui/UI_Nest.csb\": node 0 \"Node_X\": in the nested layout: \"ui/No.csb\": file not "
         "found"},
    };
    for (const BadFile& c : cases) {
        // Null content writes nothing: "missing" then has no file, while the loop case uses the
        // file written above.
        if (c.content) {
            writeFile(c.file, c.content);
        }
        // Clearing per case keeps the count of 1 about this load alone.
        log().clear();
        EXPECT_EQ(LayoutLoader::load(c.file), nullptr) << c.what;
        // This has to be fatal: the lines below read the last record, and an empty log has none.
        ASSERT_EQ(log().problemCount(), 1u) << c.what;
        EXPECT_EQ(log().records().back().tag, "ui") << c.what;
        EXPECT_EQ(log().records().back().level, LogLevel::Error) << c.what;
        // A search for a part of the message is needed because the JSON cases go on with details
        // after "not JSON: ", and nested faults may be preceded by the outer file.
        EXPECT_NE(log().records().back().message.find(c.line), std::string::npos)
            << c.what << ": " << log().records().back().message;
        // The nested cases are left out because their own text is well formed; the fault lies in
        // what the nested reference leads to. The other files must fail in loadTimeline too, again
        // with one line.
        if (std::string(c.what) != "nested loop" && std::string(c.what) != "nested missing") {
            log().clear();
            EXPECT_EQ(LayoutLoader::loadTimeline(c.file), nullptr) << c.what;
            EXPECT_EQ(log().problemCount(), 1u) << c.what;
        }
    }
    // Removes the errors that the last case caused on purpose, so that none is left in the log
    // when the test ends.
    log().clear();
}

}  // namespace
}  // namespace engine::testing
