// The draggable item: its three triggers with their timelines and sounds, strokes and taps after
// a skeletal trigger (ignored while the timeline plays), the way home, clicks, reset and a
// missing record.
#include <gtest/gtest.h>

#include <algorithm>

#include "GUI/Base/NodeHomeData.h"
#include "ItemWidgetFixture.h"
#include "Touch/CTouchManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Timeline.h"

namespace game::test {
namespace {

using engine::Vec2;
using Names = std::vector<std::string>;

class ItemWidgetTest : public ItemWidgetFixture {
  protected:
    static void expectAt(engine::Node* node, Vec2 point, float tolerance = 0.5f) {
        EXPECT_NEAR(node->getPositionX(), point.x, tolerance);
        EXPECT_NEAR(node->getPositionY(), point.y, tolerance);
    }
    engine::ui::Timeline* timeline() const { return item_->getTimeline(); }
    int frame() const { return timeline()->getCurrentFrame(); }
    size_t count(const std::string& name) const {
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), name));
    }
};

TEST_F(ItemWidgetTest, CountDownTriggerLowersTheTagOnEachDragStepAndLoopsItsSoundWhileHeld) {
    makeItem({.aniType = 1, .triggerType = 1, .soundTriggerType = 1, .standScale = 80});
    engine::ui::ImageView* image = itemImage();
    targetA()->setTag(0);  // never hit
    item_->setTargetWidget(targetA());
    item_->setTargetWidget(targetB());  // tag 3

    press({200, 300});
    EXPECT_EQ(heard, Names{"touch"});
    EXPECT_TRUE(item_->isTouched());
    EXPECT_EQ(effectsPlayed(), (std::vector<int>{SOUND_PICK, SOUND_IRON}));
    EXPECT_EQ(effectLoops(), (std::vector<bool>{false, true}));
    EXPECT_EQ(image->getLocalZOrder(), 20);
    stepFrames(3);
    EXPECT_LE(frame(), 5);  // aniTouch
    stepFrames(20);
    EXPECT_GT(image->getScale(), 1.19f);  // the touch scale
    EXPECT_TRUE(timeline()->isPlaying());
    EXPECT_GE(frame(), 10);  // then aniDraging, looped
    EXPECT_LE(frame(), 19);

    drag({625, 425});  // over target A, whose tag is 0
    EXPECT_EQ(item_->getHitIndex(), -1);
    for (int step = 0; step < 3; ++step) {
        drag({600.0f + static_cast<float>(step), 150});
        EXPECT_EQ(item_->getHitIndex(), 1);
        EXPECT_EQ(targetB()->getTag(), 2 - step);
    }
    drag({605, 150});  // tag 0 now: no longer collides
    EXPECT_EQ(item_->getHitIndex(), -1);
    EXPECT_EQ(count("trigger"), 3u);
    EXPECT_EQ(count("move"), 5u);
    EXPECT_EQ(effectsPlayed().size(), 2u);  // the looping sound is not played again
    EXPECT_TRUE(timeline()->isPlaying());

    lift({605, 150});
    EXPECT_EQ(heard.back(), "release");
    EXPECT_EQ(effectsPlayed().back(), SOUND_DONE);
    stepFrames(2);
    EXPECT_GE(frame(), 20);  // aniRelease
    EXPECT_LE(frame(), 25);
    stepFrames(11);  // 431.9 points at 1000 a second: about half way after 0.22 s
    EXPECT_GT(image->getPositionX(), 350.0f);
    EXPECT_LT(image->getPositionX(), 450.0f);
    const size_t stopsBefore = effectStops();
    stepFrames(40);
    expectAt(image, {200, 300});
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
    EXPECT_EQ(image->getLocalZOrder(), 0);
    EXPECT_FALSE(item_->isTouched());
    EXPECT_GT(effectStops(), stopsBefore);  // the loop ends once the item is home
    EXPECT_FALSE(timeline()->isPlaying());
}

TEST_F(ItemWidgetTest, MoveTriggerSwapsTexturesFliesOntoTheTargetAndHides) {
    makeItem({.aniType = 0, .triggerType = 0, .sounds = "{25,27,21}", .standScale = 80});
    engine::ui::ImageView* image = itemImage();
    engine::ui::ImageView* render = item_->getRender();
    item_->setTargetWidget(targetA());  // tag 1, anchored at its corner, half size
    EXPECT_EQ(render->getContentSize(), engine::Size(64, 88));

    // Let go away from the target: the item slides home, then scales to its stand scale.
    press({200, 300});
    EXPECT_EQ(render->getContentSize(), engine::Size(120, 120));  // the touch texture
    drag({400, 500});
    lift({400, 500});
    EXPECT_EQ(heard, (Names{"touch", "move", "release"}));
    EXPECT_EQ(effectsPlayed(), (std::vector<int>{SOUND_PICK, SOUND_DONE}));
    EXPECT_EQ(render->getContentSize(), engine::Size(64, 88));  // the normal texture
    stepFrames(9);  // 282.8 points: half way after 0.14 s
    expectAt(image, {300, 400}, 15.0f);
    stepFrames(10);
    expectAt(image, {200, 300});
    stepFrames(9);
    EXPECT_LT(image->getScale(), 1.15f);
    EXPECT_GT(image->getScale(), 0.85f);
    stepFrames(12);
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);  // the default scale once home
    EXPECT_FALSE(timeline()->isPlaying());     // no timeline plays for a texture item

    // Onto the target: to its middle, at its scale, then the trigger sound, and hidden 0.2 s on.
    clearHeard();
    press({200, 300});
    drag({625, 425});
    EXPECT_FALSE(image->isTouchEnabled());
    stepFrames(4);
    expectAt(image, {650, 450});
    EXPECT_FLOAT_EQ(image->getScale(), 0.5f);
    EXPECT_EQ(heard, (Names{"touch", "move", "trigger"}));
    EXPECT_EQ(effectsPlayed().back(), SOUND_IRON);
    EXPECT_TRUE(image->isVisible());
    stepFrames(13);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(heard.back(), "triggerFinished");
    lift({650, 450});
    EXPECT_EQ(count("release"), 0u);
    EXPECT_EQ(targetA()->getTag(), 1);
}

TEST_F(ItemWidgetTest, SkeletalTriggerTakesStrokesOnlyOnceTheTimelineIsDone) {
    makeItem({.aniType = 1, .triggerType = 2, .gestureID = 1});
    engine::ui::ImageView* image = itemImage();
    CTouchManager* manager = item_->getTouchManager();
    engine::Node* tips = item_->getGestureTips();
    targetB()->setTag(2);
    item_->setTargetWidget(targetB());

    press({200, 300});
    drag({590, 160});
    EXPECT_EQ(heard, (Names{"touch", "move", "skeletalTrigger"}));
    EXPECT_FALSE(image->isTouchEnabled());
    lift({590, 160});
    stepFrames(3);
    expectAt(image, {600, 150});  // onto the target's own point
    EXPECT_TRUE(manager->hasTouchCallback());
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(effectsPlayed(), (std::vector<int>{SOUND_PICK, SOUND_FINISH}));
    ASSERT_TRUE(timeline()->isPlaying());
    EXPECT_GE(frame(), 30);  // aniTrigger

    stroke();  // while aniTrigger plays
    EXPECT_EQ(count("hitBegan"), 0u);
    stepFrames(20);
    EXPECT_FALSE(timeline()->isPlaying());

    // First hit: the target's tag goes from 2 to 1 at "OnHit", then the tips come back.
    stroke();
    EXPECT_EQ(count("hitBegan"), 1u);
    EXPECT_TRUE(item_->isHitting());
    EXPECT_FALSE(tips->isVisible());
    stepFrames(3);
    stroke();  // while aniHit plays
    EXPECT_EQ(count("hitBegan"), 1u);
    stepFrames(30);
    EXPECT_EQ(count("hit"), 1u);
    EXPECT_EQ(count("hitEnd"), 1u);
    EXPECT_EQ(targetB()->getTag(), 1);
    EXPECT_FALSE(item_->isHitting());
    EXPECT_TRUE(tips->isVisible());
    EXPECT_TRUE(manager->hasTouchCallback());
    EXPECT_EQ(count("triggerFinished"), 0u);

    // Second hit: the tag reaches 0, the strokes end and the item goes home.
    stroke();
    EXPECT_EQ(count("hitBegan"), 2u);
    stepFrames(30);
    EXPECT_EQ(targetB()->getTag(), 0);
    EXPECT_EQ(count("triggerFinished"), 1u);
    EXPECT_FALSE(manager->hasTouchCallback());
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(effectsPlayed(),
              (std::vector<int>{SOUND_PICK, SOUND_FINISH, SOUND_IRON, SOUND_IRON, SOUND_DONE}));
    stepFrames(60);
    expectAt(image, {200, 300});
    stroke();
    EXPECT_EQ(count("hitBegan"), 2u);
}

TEST_F(ItemWidgetTest, ChangedTargetTriggersAfterHalfASecondAndATapHitsWhenTheGestureIsATap) {
    makeItem({.aniType = 1, .triggerType = 2, .gestureID = 0});
    item_->setTargetWidget(targetB());
    targetA()->setTag(1);
    item_->changeTargetWidget(targetA());
    EXPECT_EQ(item_->getTargetWidget(), targetA());
    stepFrames(28);
    EXPECT_TRUE(heard.empty());
    stepFrames(4);
    EXPECT_EQ(heard, Names{"skeletalTrigger"});
    EXPECT_EQ(item_->getCollideTarget(), targetA());
    stepFrames(60);  // 412 points onto the target, then aniTrigger
    EXPECT_TRUE(item_->getTouchManager()->hasTouchCallback());
    EXPECT_FALSE(timeline()->isPlaying());

    stroke();  // a stroke does not hit a tapped item
    EXPECT_EQ(count("hitBegan"), 0u);
    press({100, 100});
    lift({100, 100}, 50);
    stepFrames(13);  // the tap is reported after the double-tap window
    EXPECT_EQ(count("hitBegan"), 1u);
    stepFrames(30);
    EXPECT_EQ(targetA()->getTag(), 0);
    EXPECT_EQ(count("triggerFinished"), 1u);
}

TEST_F(ItemWidgetTest, AnItemThatIsNotDraggableOnlyReportsClicks) {
    makeItem({});
    item_->setDraggable(false);
    press({200, 300});
    drag({400, 300});
    lift({400, 300});
    press({200, 300});
    lift({200, 300});
    EXPECT_EQ(heard, Names{"click"});
    EXPECT_TRUE(effectsPlayed().empty());
    expectAt(itemImage(), {200, 300});
}

TEST_F(ItemWidgetTest, ResetPutsTheItemHomeUntouchableVisibleAndWithoutTargets) {
    makeItem({});
    engine::ui::ImageView* image = itemImage();
    item_->setTargetWidget(targetA());
    item_->setHideAfterRestore(true);
    NodeHomeData::setNodeCounter(item_, 4);
    image->setPosition(500, 500);
    image->setVisible(false);
    image->setScale(2.0f);
    item_->setDefaultPosition({210, 310});
    expectAt(image, {210, 310});  // applied at once

    item_->reset();
    expectAt(image, {210, 310});
    EXPECT_FLOAT_EQ(image->getScale(), 1.0f);
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(item_->isEnabled());
    EXPECT_EQ(item_->getTargetWidget(), nullptr);
    EXPECT_FALSE(item_->isHideAfterRestore());
    EXPECT_EQ(NodeHomeData::getNodeCounter(item_), 0);
}

TEST_F(ItemWidgetTest, HideAfterRestoreParksTheItemBelowTheWindow) {
    makeItem({.aniType = 0, .triggerType = 0, .sounds = "{}"});
    item_->setHideAfterRestore(true);
    press({200, 300});
    lift({220, 300});
    stepFrames(40);
    EXPECT_FALSE(itemImage()->isVisible());
    expectAt(itemImage(), {-640, -640});
}

TEST_F(ItemWidgetTest, WithoutARecordTouchesAreIgnoredWithOneLogLine) {
    makeItem({});
    auto* bare =
        FixtureItem::create(itemImage(), nullptr, engine::ui::TimelineDescription{}, scene());
    scene()->addChild(bare);
    press({200, 300});
    drag({600, 150});
    lift({600, 150});
    press({200, 300});
    lift({200, 300});
    expectedProblems_ = 1;
    EXPECT_EQ(log_.problemCount(), 1u);
    expectAt(itemImage(), {200, 300});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game::test
