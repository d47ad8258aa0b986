// Timelines: named plays moving descendants frame by frame, keys and their interpolation, frame
// events, the last-frame callback, several timelines on a node, and callbacks that stop or
// remove what is playing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/Timeline.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

using ui::Timeline;

// Door moves up over frames 0-30 ("aniOpenDoor") and back over 40-70 ("aniCloseDoor"); it
// fades in over 0-10, turns, scales, hides at frame 5 and changes picture at 15.
const char* const DOOR = R"({
  "layout": 1,
  "root": {"kind": "Node", "name": "Panel_Game", "children": [
    {"kind": "Node", "name": "Img_Door"},
    {"kind": "Node", "name": "Panel_Item_1", "children": [{"kind": "Node", "name": "Img_Icon"}]},
    {"kind": "Node", "name": "Panel_Item_2", "children": [{"kind": "Node", "name": "Img_Icon"}]}]},
  "timeline": {
    "animations": [{"name": "aniOpenDoor", "from": 0, "to": 30},
                   {"name": "aniCloseDoor", "from": 40, "to": 70},
                   {"name": "aniBlink", "from": 80, "to": 82}],
    "tracks": [
      {"target": "Img_Door", "property": "position", "keys": [
        {"frame": 0, "value": [480, 300]}, {"frame": 30, "value": [480, 420]},
        {"frame": 40, "value": [480, 420]}, {"frame": 70, "value": [480, 300]}]},
      {"target": "Img_Door", "property": "opacity", "keys": [
        {"frame": 0, "value": 0}, {"frame": 10, "value": 255}]},
      {"target": "Img_Door", "property": "rotation", "keys": [
        {"frame": 0, "value": 0, "tween": false}, {"frame": 20, "value": 90}]},
      {"target": "Img_Door", "property": "scale", "keys": [
        {"frame": 0, "value": [1, 2]}, {"frame": 10, "value": 3}]},
      {"target": "Img_Door", "property": "visible", "keys": [
        {"frame": 0, "value": true}, {"frame": 5, "value": false}, {"frame": 6, "value": true}]},
      {"target": "Img_Door", "property": "image", "keys": [
        {"frame": 0, "value": "ui/hall/door.png"}, {"frame": 15, "value": {"frame": "door_open.png"}}]},
      {"target": "Panel_Item_2/Img_Icon", "property": "position", "keys": [{"frame": 0, "value": [7, 8]}]}
    ],
    "events": [{"frame": 20, "name": "OnHit"}, {"frame": 0, "name": "OnStart"},
               {"frame": 20, "name": "OnHitAgain"}, {"frame": 81, "name": "Blink"}]
  }
})";

// Remembers each picture a timeline gives it.
class PictureWidget : public ui::Widget {
  public:
    static PictureWidget* create() { return initAndAutorelease(new PictureWidget()); }
    // Stands in for loading a picture: it only notes the name, so the files named in DOOR need not
    // exist. A name of type Plist gets " (frame)" appended, which lets a test tell a sprite frame
    // from a picture file.
    void setTimelineImage(const std::string& name, TextureResType type) override {
        pictures.push_back(name + (type == TextureResType::Plist ? " (frame)" : ""));
    }
    std::vector<std::string> pictures;
};

// Builds by hand the widget tree that DOOR's tracks aim at and hands out timelines over one parsed
// description. Targets are found by name, so the names given in SetUp must match those in DOOR.
// Both items hold an Img_Icon, so only the path "Panel_Item_2/Img_Icon" tells the two apart.
class TimelineTest : public UiTest {
  protected:
    void SetUp() override {
        // Must come first: it creates the scene that the panel is added to below.
        UiTest::SetUp();
        // Only the timeline part of the parsed layout is used. The second argument is the file
        // name that later shows up in the log message and in getFile().
        ui::LayoutParseResult parsed = ui::parseLayout(DOOR, "ui/UI_Hall.csb");
        ASSERT_TRUE(parsed.layout) << parsed.faults.front();
        // Shared, so that several timelines of one test play from the same description.
        description = std::make_shared<ui::TimelineDescription>(std::move(parsed.layout->timeline));
        // The empty box leaves the widget at the origin with no size, so a position other than
        // zero later on comes from a timeline.
        panel = addWidget(scene, {}, "Panel_Game");
        door = PictureWidget::create();
        door->setName("Img_Door");
        panel->addChild(door);
        Widget* item1 = addWidget(panel, {}, "Panel_Item_1");
        icon1 = addWidget(item1, {}, "Img_Icon");
        Widget* item2 = addWidget(panel, {}, "Panel_Item_2");
        icon2 = addWidget(item2, {}, "Img_Icon");
    }

    // Held by the test: a timeline that ends is released by its node.
    Timeline* newTimeline() {
        held.emplace_back(Timeline::create(description, "ui/UI_Hall.csb"));
        // The raw pointer stays good when the vector grows, since only the RefPtrs move. It also
        // lets a test query a timeline after its node has dropped it.
        return held.back().get();
    }

    std::vector<RefPtr<Timeline>> held;

    std::shared_ptr<ui::TimelineDescription> description;
    // These plain pointers hold no reference; the widgets live through the tree under the scene.
    // Once a test frees the panel, they must not be used again.
    Widget* panel = nullptr;
    PictureWidget* door = nullptr;
    Widget* icon1 = nullptr;
    Widget* icon2 = nullptr;
};

TEST_F(TimelineTest, PlayedByNameMovesANamedDescendantOverItsFramesAndCallsLastFrameOnce) {
    Timeline* timeline = newTimeline();
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    panel->runAction(timeline);
    timeline->play("aniOpenDoor", false);
    EXPECT_TRUE(timeline->isPlaying());

    struct Sample {
        // Counted from the play, not from the previous sample, so the loop steps by the
        // difference: 1, 14, 14 and 1 frames.
        int frames;  // steps of 1/60 s since the play
        float y;
    };
    int stepped = 0;
    // The door climbs from 300 to 420 over 30 frames, 4 a frame: after 15 frames it is at 300 + 15
    // * 4 = 360.
    for (const Sample& s : std::vector<Sample>{{1, 304}, {15, 360}, {29, 416}, {30, 420}}) {
        stepFrames(s.frames - stepped);
        stepped = s.frames;
        EXPECT_FLOAT_EQ(door->getPositionY(), s.y) << "after " << s.frames << " frames";
        EXPECT_EQ(timeline->getCurrentFrame(), s.frames);
        // The callback has to come in the very step that reaches frame 30, neither one step early
        // nor one late.
        EXPECT_EQ(lastFrames, s.frames == 30 ? 1 : 0) << "after " << s.frames << " frames";
    }
    EXPECT_TRUE(timeline->isDone());
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u) << "a single play ends the action";
    // A further second of steps shows that the ended timeline neither calls back again nor moves
    // the door.
    stepFrames(60);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FLOAT_EQ(door->getPositionY(), 420.0f);
    EXPECT_EQ(icon2->getPosition(), Vec2(7, 8)) << "a path target, in the second item";
    EXPECT_EQ(icon1->getPosition(), Vec2::ZERO);
}

TEST_F(TimelineTest, FramesShowTheirKeysBetweenAndAroundThem) {
    Timeline* timeline = newTimeline();
    panel->runAction(timeline);
    stepFrames(1);
    struct Case {
        int frame;
        Vec2 position;
        int opacity;
        float rotation;
        Vec2 scale;
        bool visible;
    };
    // Worked for frame 5: y is 300 + 5 * 4 = 320, opacity is half of 255 rounded up to 128, and
    // scale is halfway from (1, 2) to (3, 3), as a single number sets both axes. Visibility does
    // not blend, so the door is hidden at frame 5 alone. At frame 55 the door is halfway down
    // again, 420 - 15 * 4 = 360.
    const std::vector<Case> cases = {
        {0, {480, 300}, 0, 0, {1, 2}, true},
        {5, {480, 320}, 128, 0, {2, 2.5f}, false},
        {6, {480, 324}, 153, 0, {2.2f, 2.6f}, true},
        {10, {480, 340}, 255, 0, {3, 3}, true},
        {19, {480, 376}, 255, 0, {3, 3}, true},  // rotation holds until its next key
        {20, {480, 380}, 255, 90, {3, 3}, true},
        {35, {480, 420}, 255, 90, {3, 3}, true},
        {55, {480, 360}, 255, 90, {3, 3}, true},
        {500, {480, 300}, 255, 90, {3, 3}, true},  // after the last key: the last value
    };
    for (const Case& c : cases) {
        // The checks below follow without a step in between, so the jump itself must apply the
        // keys at once.
        timeline->gotoFrameAndPause(c.frame);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_TRUE(door->getPosition().fuzzyEquals(c.position, 1e-3f)) << c.frame;
        EXPECT_EQ(door->getOpacity(), c.opacity) << c.frame;
        EXPECT_FLOAT_EQ(door->getRotation(), c.rotation) << c.frame;
        EXPECT_NEAR(door->getScaleX(), c.scale.x, 1e-5) << c.frame;
        EXPECT_NEAR(door->getScaleY(), c.scale.y, 1e-5) << c.frame;
        EXPECT_EQ(door->isVisible(), c.visible) << c.frame;
    }
    stepFrames(10);
    EXPECT_FLOAT_EQ(door->getPositionY(), 300.0f) << "paused stays put";
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u) << "a paused timeline keeps running";
    // Nine jumps give two entries: frames 0 to 10 fall under the first key, and frames 19 and
    // later under the one at 15.
    EXPECT_EQ(door->pictures,
              (std::vector<std::string>{"ui/hall/door.png", "door_open.png (frame)"}))
        << "a picture is given only when it changes";
}

TEST_F(TimelineTest, PlayChosenBeforeTheTimelineRunsStartsWhenItRuns) {
    Timeline* timeline = newTimeline();
    timeline->gotoFrameAndPause(0);
    // The later choice wins over the pause. The play starts at frame 40, so the first step shows
    // frame 41 and a y of 420 - 4 = 416.
    timeline->play("aniCloseDoor", false);
    panel->runAction(timeline);
    stepFrames(1);
    EXPECT_FLOAT_EQ(door->getPositionY(), 416.0f);
    EXPECT_EQ(timeline->getCurrentFrame(), 41);
}

TEST_F(TimelineTest, LoopingPlayCallsLastFrameEachRoundUntilStopped) {
    Timeline* timeline = newTimeline();
    std::vector<int> frames;
    // Records the frame at which the callback comes, to show that it still reads 82, before the
    // play wraps to 80.
    timeline->setLastFrameCallFunc([&] { frames.push_back(timeline->getCurrentFrame()); });
    panel->runAction(timeline);
    timeline->play("aniBlink", true);
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        stepFrames(1);
        seen.push_back(timeline->getCurrentFrame());
    }
    // Going from 82 back to 80 takes a step of its own, so a round of frames 80 to 82 lasts three
    // steps, and seven steps pass the last frame twice.
    EXPECT_EQ(seen, (std::vector<int>{81, 82, 80, 81, 82, 80, 81}));
    EXPECT_EQ(frames, (std::vector<int>{82, 82}));
    EXPECT_FALSE(timeline->isDone());
    panel->stopAllActions();
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

TEST_F(TimelineTest, UnknownAnimationChangesNothingAndLogs) {
    // Set up before the play that logs it. "aniOpen" is the beginning of "aniOpenDoor", so the
    // test also shows that names are matched whole.
    expectLogProblem("\"ui/UI_Hall.csb\": the timeline has no animation \"aniOpen\"");
    Timeline* timeline = newTimeline();
    panel->runAction(timeline);
    timeline->play("aniOpenDoor", false);
    stepFrames(10);
    timeline->play("aniOpen", false);
    EXPECT_TRUE(timeline->isPlaying());
    stepFrames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 11) << "the play in progress goes on";
}

TEST_F(TimelineTest, FrameEventsFireInFileOrderAndCallbacksCanBeCleared) {
    Timeline* timeline = newTimeline();
    std::vector<std::string> events;
    timeline->setFrameEventCallFunc([&](const ui::TimelineFrameEvent& event) {
        events.push_back(event.name + "@" + std::to_string(event.frame));
        EXPECT_EQ(event.node, panel);
    });
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    panel->runAction(timeline);
    timeline->play("aniOpenDoor", false);
    stepFrames(25);
    // DOOR lists OnHit before OnStart, yet the frame reached first fires first; file order decides
    // only between the two events at frame 20. The event at frame 0 fires too, although the play
    // starts there. Blink, at 81, lies outside this play.
    EXPECT_EQ(events, (std::vector<std::string>{"OnStart@0", "OnHit@20", "OnHitAgain@20"}));

    // Cleared: the same timeline plays on silently.
    timeline->clearFrameEventCallFunc();
    timeline->clearLastFrameCallFunc();
    // Steps 26 to 35 carry the play past its end at frame 30, where the cleared callback would
    // have been called.
    stepFrames(10);
    EXPECT_TRUE(timeline->isDone());
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(lastFrames, 0);

    // An empty function clears as well.
    Timeline* second = newTimeline();
    second->setLastFrameCallFunc([&] { ++lastFrames; });
    second->setLastFrameCallFunc(nullptr);
    panel->runAction(second);
    second->play("aniBlink", false);
    stepFrames(5);
    EXPECT_EQ(lastFrames, 0);
}

TEST_F(TimelineTest, SeveralTimelinesRunOnOneNodeAndStopAllActionsStopsThem) {
    Timeline* open = newTimeline();
    Timeline* blink = newTimeline();
    panel->runAction(open);
    panel->runAction(blink);
    open->play("aniOpenDoor", true);
    blink->play("aniBlink", true);
    stepFrames(3);
    // Each timeline counts its own frames: after three steps one is at 3, while the other has gone
    // 81, 82 and back to 80.
    EXPECT_EQ(open->getCurrentFrame(), 3);
    EXPECT_EQ(blink->getCurrentFrame(), 80);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 2u);
    panel->stopAllActions();
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(open->isPlaying());
    EXPECT_FALSE(blink->isPlaying());
}

TEST_F(TimelineTest, LastFrameCallbackMayStartTheNextPlay) {
    Timeline* timeline = newTimeline();
    // The function clears itself and then still reads its captured reference, so the timeline must
    // keep the running function alive until it returns.
    timeline->setLastFrameCallFunc([&] {
        timeline->clearLastFrameCallFunc();
        timeline->play("aniBlink", true);
    });
    panel->runAction(timeline);
    timeline->play("aniOpenDoor", false);
    stepFrames(30);
    EXPECT_EQ(timeline->getCurrentFrame(), 80) << "the next play shows its first frame";
    stepFrames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 81);
    // The first play was a single one, which would end the action; a play started from its
    // callback keeps the action on the node.
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u);
}

TEST_F(TimelineTest, CallbacksMayStopTheTimelineOrFreeItsNode) {
    // A frame event that stops every action of the node.
    Timeline* timeline = newTimeline();
    // Stopping and draining inside the callback drops the node's hold on the timeline in the
    // middle of its step; the test's own reference keeps it alive. Frame 20 puts the door at 300 +
    // 20 * 4 = 380, and the remaining 20 steps must not move it.
    timeline->setFrameEventCallFunc([&](const ui::TimelineFrameEvent& event) {
        if (event.name == "OnHit") {
            panel->stopAllActions();
            ReleasePool::current().drain();
        }
    });
    panel->runAction(timeline);
    timeline->play("aniOpenDoor", false);
    stepFrames(40);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(door->getPositionY(), 380.0f) << "stopped at the event's frame";

    // A last-frame callback that removes and frees the node the timeline runs on.
    bool freed = false;
    panel->setDestructionCallback([&] { freed = true; });
    Timeline* last = newTimeline();
    // Here the node goes away while its own action is being stepped. The last frame comes at the
    // second step, so the remaining steps run without the panel.
    last->setLastFrameCallFunc([&] {
        panel->removeFromParent();
        ReleasePool::current().drain();
    });
    panel->runAction(last);
    last->play("aniBlink", false);
    stepFrames(5);
    // Whether the node is freed is checked only after this second drain, so it may outlive the
    // callback that removed it.
    ReleasePool::current().drain();
    EXPECT_TRUE(freed);
}

TEST_F(TimelineTest, TargetsOutsideTheNodeItRunsOnAreLeftAlone) {
    Widget* item2 = ui::findWidgetByName(panel, "Panel_Item_2");
    Timeline* timeline = newTimeline();
    item2->runAction(timeline);
    timeline->gotoFrameAndPause(30);
    stepFrames(1);
    // Frame 30 would put the door at (480, 420), but it is not under the second item, so it stays
    // where it was created.
    EXPECT_EQ(door->getPosition(), Vec2::ZERO);
    EXPECT_EQ(icon2->getPosition(), Vec2(7, 8)) << "a path whose first name is the node itself";
}

TEST_F(TimelineTest, CloneIsAFreshTimelineOfTheSameFile) {
    Timeline* timeline = newTimeline();
    timeline->play("aniOpenDoor", true);
    timeline->setLastFrameCallFunc([] { FAIL() << "callbacks are not cloned"; });
    // Held here so that the copy can still be asked for its state after its play has ended and the
    // node has let go of it.
    RefPtr<Timeline> copy(timeline->clone());
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->getFile(), "ui/UI_Hall.csb");
    panel->runAction(copy.get());
    copy->play("aniBlink", false);
    // The play from 80 to 82 ends at the second step, so three steps pass the point where a copied
    // last-frame callback would fail the test.
    stepFrames(3);
    EXPECT_TRUE(copy->isDone());
}

}  // namespace
}  // namespace engine::testing
