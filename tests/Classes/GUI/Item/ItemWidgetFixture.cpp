// The item widget's fixture.
#include "ItemWidgetFixture.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "Touch/CTouchManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/Timeline.h"

namespace game::test {

namespace {

// Builds a scene from a JSON layout, puts an item in it, plays touches into it and reports what
// the item called back and which sounds it started. The suite makes one tone file per entry of
// this table, SetUp routes audio paths to those files and installs the manual clock, and makeItem
// must run before a test touches anything. The effect queries read the audio recorder's call list
// and use the same table to turn file names back into sound ids.
const struct {
    int id;
    const char* file;
} SOUNDS[] = {
    {SOUND_PICK, "sound/effect/sfx_pick_item.ogg"},
    {SOUND_IRON, "sound/effect/sfx_iron_loop.ogg"},
    {SOUND_DONE, "sound/effect/sfx_piece_done.ogg"},
    {SOUND_FINISH, "sound/effect/sfx_finish.ogg"},
};

// The item rests at (200, 300); target A (anchored at its corner, half size) lies up right,
// target B down right. Both carry the block child the record names. The timeline's animations
// are a few frames each and turn the render image, so each play can be told apart.
constexpr const char* ITEM_LAYOUT = R"({
  "layout": 1,
  "root": {
    "kind": "Layout", "name": "Panel_Scene", "size": [960, 640],
    "children": [
      { "kind": "ImageView", "name": "Img_Target_A", "tag": 1, "position": [600, 400],
        "anchor": [0, 0], "size": [100, 100], "scale": 0.5,
        "children": [ { "kind": "Layout", "name": "Panel_Block", "position": [25, 25],
                        "size": [50, 50] } ] },
      { "kind": "ImageView", "name": "Img_Target_B", "tag": 3, "position": [600, 150],
        "size": [100, 100],
        "children": [ { "kind": "Layout", "name": "Panel_Block", "position": [25, 25],
                        "size": [50, 50] } ] },
      { "kind": "ImageView", "name": "Img_Item", "position": [200, 300], "size": [80, 80],
        "children": [
          { "kind": "ImageView", "name": "Img_Render", "position": [40, 40],
            "image": "ui/guide/hand.png",
            "children": [ { "kind": "Layout", "name": "Panel_Block", "position": [22, 34],
                            "size": [20, 20] } ] },
          { "kind": "Node", "name": "Node_Tips", "visible": false }
        ] }
    ]
  },
  "timeline": {
    "fps": 60,
    "animations": [
      { "name": "aniTouch", "from": 0, "to": 5 },
      { "name": "aniDraging", "from": 10, "to": 19 },
      { "name": "aniRelease", "from": 20, "to": 25 },
      { "name": "aniTrigger", "from": 30, "to": 41 },
      { "name": "aniTriggerStand", "from": 50, "to": 55 },
      { "name": "aniHit", "from": 60, "to": 71 }
    ],
    "tracks": [
      { "target": "Img_Render", "property": "rotation",
        "keys": [ { "frame": 0, "value": 0 }, { "frame": 71, "value": 71 } ] }
    ],
    "events": [ { "frame": 66, "name": "OnHit" } ]
  }
})";

}  // namespace

FixtureItem* FixtureItem::create(engine::ui::ImageView* image, PropModel* model,
                                 const engine::ui::TimelineDescription& timeline,
                                 engine::Node* scene) {
    // autorelease gives up the reference taken by new, so the item lives on only if something
    // retains it; makeItem adds it to the scene for that.
    auto* item = new FixtureItem();
    item->init();
    item->autorelease();
    // These three members are set before doWidget, which reads them. The model stays a plain
    // pointer that the item does not own, and it may be null.
    item->fixtureModel_ = model;
    // Takes its own copy, since the parse result it comes from is a local of makeItem and is gone
    // once that returns.
    item->fixtureTimeline_ = std::make_shared<engine::ui::TimelineDescription>(timeline);
    item->scene_ = scene;
    item->setItemID(7);
    item->setImage(image);
    item->setNormalTexture("ui/guide/hand.png");
    item->setTouchTexture("ui/guide/circle.png");
    item->doWidget();
    return item;
}

// Needs the image set beforehand, because the render image, the tips and the home values are all
// read from it.
void FixtureItem::doWidget() {
    engine::ui::ImageView* image = getImage();
    setModel(fixtureModel_);
    setRender(
        dynamic_cast<engine::ui::ImageView*>(engine::ui::findWidgetByName(image, "Img_Render")));
    setTimeline(engine::ui::Timeline::create(fixtureTimeline_, "ui/ItemFixture.csb"));
    setGestureTips(image->getChildByName("Node_Tips"));
    setContentSize({960, 640});
    // Typed as the base class to match the ItemWidget member functions passed along with it, both
    // here and for the touch listener.
    ItemWidget* self = this;
    CTouchManager* manager = CTouchManager::create(self, &ItemWidget::gestureClickCallBack,
                                                   &ItemWidget::gestureCallBack);
    scene_->addChild(manager, 5);
    setTouchManager(manager);
    image->setTouchEnabled(true);
    image->addTouchEventListener(self, &ItemWidget::onItemTouchListener);
    // Home is wherever the layout put the image, here (200, 300), so this must be read before
    // anything moves it.
    setDefaultPosition(image->getPosition());
    setDefaultZOrder(image->getLocalZOrder());
    setDefaultScale(1.0f);
    setPickUpZOrder(20);
}

void ItemWidgetFixture::SetUpTestSuite() {
    sounds_ = std::make_unique<engine::test::SoundFiles>();
    for (const auto& sound : SOUNDS) {
        sounds_->makeTone({.name = sound.file, .frames = 441});
    }
}

void ItemWidgetFixture::TearDownTestSuite() {
    sounds_.reset();
}

void ItemWidgetFixture::SetUp() {
    FormTestFixture::SetUp();
    engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
    // The lambda captures nothing and reads the static sounds_ at each call, so no sound may be
    // resolved after TearDownTestSuite has reset it.
    engine::AudioEngine::getInstance()->setPathResolver(
        [](const std::string& name) { return sounds_->resolve(name); });
    engine::setClock(&clock_);
}

void ItemWidgetFixture::TearDown() {
    // The clock is a member of this fixture, so the global pointer to it is cleared before the
    // fixture is destroyed.
    engine::setClock(nullptr);
    FormTestFixture::TearDown();
    engine::TextureCache::reset();
}

// Writes the record as JSON text and parses it. The sound list goes in as a quoted string, so
// "{25,27,21,19}" arrives as text and not as an array; it is not escaped and must hold no quotes
// or backslashes.
FixtureItem* ItemWidgetFixture::makeItem(const PropFields& fields) {
    const std::string record =
        "{\"ID\": 7, \"ItemKey\": \"Prop_Fixture\", \"BlockName\": \"Panel_Block\", "
        "\"AniType\": " +
        std::to_string(fields.aniType) +
        ", \"TriggerType\": " + std::to_string(fields.triggerType) +
        ", \"GestureID\": " + std::to_string(fields.gestureID) + ", \"SoundID\": \"" +
        fields.sounds + "\", \"SoundTriggerType\": " + std::to_string(fields.soundTriggerType) +
        ", \"StandScale\": " + std::to_string(fields.standScale) +
        ", \"TouchScale\": " + std::to_string(fields.touchScale) + "}";
    rapidjson::Document document;
    document.Parse(record.c_str());
    EXPECT_FALSE(document.HasParseError()) << record;
    model_ = std::make_unique<PropModel>(document);

    engine::ui::LayoutParseResult parsed =
        engine::ui::parseLayout(ITEM_LAYOUT, "ui/ItemFixture.csb");
    EXPECT_TRUE(parsed.layout.has_value()) << (parsed.faults.empty() ? "" : parsed.faults[0]);
    // root_ has to be set before itemImage() is called below, since the lookup by name starts from
    // it.
    root_ = engine::ui::LayoutLoader::build(*parsed.layout);
    scene()->addChild(root_);
    item_ = FixtureItem::create(itemImage(), model_.get(), parsed.layout->timeline, scene());
    scene()->addChild(item_);  // kept by the scene, as a screen would keep it
    // Makes a callback that appends its name to heard. Only the pointer is captured, which is fine
    // for the string literals passed here; a temporary string would dangle.
    auto note = [this](const char* name) {
        return [this, name](ItemWidget*) { heard.emplace_back(name); };
    };
    item_->setCallbacks({
        .touch = note("touch"),
        .move = [this](const engine::Vec2&) { heard.emplace_back("move"); },
        .skeletalTrigger = note("skeletalTrigger"),
        .trigger = note("trigger"),
        .triggerFinished = note("triggerFinished"),
        .release = note("release"),
        .hit = note("hit"),
        .hitBegan = note("hitBegan"),
        .hitEnd = note("hitEnd"),
        .click = note("click"),
    });
    return item_;
}

// A missing name fails the test but does not stop it: null is returned, and itemImage() then gives
// null too, as it does for a widget of another type.
engine::ui::Widget* ItemWidgetFixture::widget(const std::string& name) const {
    engine::ui::Widget* found = engine::ui::findWidgetByName(root_, name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

engine::ui::ImageView* ItemWidgetFixture::itemImage() const {
    return dynamic_cast<engine::ui::ImageView*>(widget("Img_Item"));
}

void ItemWidgetFixture::press(const engine::Vec2& at) {
    engine::InputInjector::touchDown(at);
}

void ItemWidgetFixture::drag(const engine::Vec2& to) {
    engine::InputInjector::touchMove(to);
}

void ItemWidgetFixture::lift(const engine::Vec2& at, int milliseconds) {
    // The clock moves before the touch ends, so the release is seen at the later time. Dividing by
    // 1000.0 keeps the fraction: 300 gives 0.3 s, where integer division would give 0.
    clock_.advance(milliseconds / 1000.0);
    engine::InputInjector::touchUp(at);
}

void ItemWidgetFixture::stroke() {
    press({40, 600});
    // Nine moves, at y = 560, 520 and so on down to 240; with the lift at 200 the finger covers
    // 400 points straight down. The clock stands still until the lift adds its default 300 ms.
    for (float y = 560; y >= 240; y -= 40) {
        drag({40, y});
    }
    lift({40, 200});
}

// Covers all calls the recorder holds, in order, so a test compares the whole sequence: a pick-up
// followed by the loop sound gives {25, 27}.
std::vector<int> ItemWidgetFixture::effectsPlayed() const {
    std::vector<int> ids;
    for (const engine::AudioCall& call : audioRecorder().calls()) {
        if (call.kind != engine::AudioCallKind::PlayEffect) {
            continue;
        }
        // Stays -1 for a file outside the table, so an unexpected sound shows up in the list
        // instead of being dropped.
        int id = -1;
        for (const auto& sound : SOUNDS) {
            id = call.file == sound.file ? sound.id : id;
        }
        ids.push_back(id);
    }
    return ids;
}

// Filters the same calls in the same order as effectsPlayed, so equal indexes describe the same
// sound: {25, 27} with {false, true} means that only 27 was looped.
std::vector<bool> ItemWidgetFixture::effectLoops() const {
    std::vector<bool> loops;
    for (const engine::AudioCall& call : audioRecorder().calls()) {
        if (call.kind == engine::AudioCallKind::PlayEffect) {
            loops.push_back(call.flag);
        }
    }
    return loops;
}

// Counts the calls that stop all effects at once. The count is a running total, so a test takes it
// before and after a step and compares.
size_t ItemWidgetFixture::effectStops() const {
    size_t stops = 0;
    for (const engine::AudioCall& call : audioRecorder().calls()) {
        stops += call.kind == engine::AudioCallKind::StopAllEffects ? 1 : 0;
    }
    return stops;
}

}  // namespace game::test
