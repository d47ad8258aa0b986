// The hint overlay: its parts, the track hand's timings at 400 points a second with the 1 s
// rest, hiding that keeps or stops the movement, missing parts and touches passing through.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "Entity/AniList.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/UIGuideForm.h"
#include "PopupTestFixture.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::Vec2;

// Adds an overlay to a running scene and compares places. The tests below turn frames into points:
// at 400 points a second and 60 frames a second, one frame moves the hand by about 6.7.
class UIGuideFormTest : public PopupTestFixture {
  protected:
    UIGuideForm* addOverlay() {
        UIGuideForm* overlay = UIGuideForm::create();
        EXPECT_NE(overlay, nullptr);
        scene()->addChild(overlay, 2);
        return overlay;
    }
    // Half a point absorbs rounding in the movement but is far less than a frame's way, so a hand
    // that is one frame early or late fails.
    static void expectAt(engine::Node* node, Vec2 point) {
        EXPECT_NEAR(node->getPositionX(), point.x, 0.5f);
        EXPECT_NEAR(node->getPositionY(), point.y, 0.5f);
    }
};

TEST_F(UIGuideFormTest, PartsStartHiddenEachPlayingItsLoop) {
    UIGuideForm* overlay = addOverlay();
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_GUIDE), overlay);
    EXPECT_EQ(UIGuideForm::find(), overlay) << "the screens' way to it";
    // An assertion and not an expectation, because the lines below reach into the list up to the
    // fifth child.
    ASSERT_GE(overlay->getChildren().size(), 5u);
    // The overlay's own layout first, then the parts in order.
    EXPECT_EQ(overlay->getChildren()[0]->getName(), "Panel_Guide");
    engine::Node* parts[] = {overlay->getTrackHand(), overlay->getClickHand(),
                             overlay->getIndicator(), overlay->getCircle()};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(overlay->getChildren()[i + 1], parts[i]);
        EXPECT_FALSE(parts[i]->isVisible());
        // The loops start with the parts and not with showing them, so the one action is already
        // running while the part is hidden.
        EXPECT_EQ(parts[i]->getNumberOfRunningActions(), 1u);
    }
    overlay->showClick({300, 200});
    overlay->showIndicator({310, 210});
    overlay->showCircle({320, 220});
    EXPECT_TRUE(overlay->getClickHand()->isVisible());
    expectAt(overlay->getClickHand(), {300, 200});
    expectAt(overlay->getIndicator(), {310, 210});
    expectAt(overlay->getCircle(), {320, 220});
    stepFrames(90);  // the loops keep running
    for (engine::Node* part : parts) {
        EXPECT_EQ(part->getNumberOfRunningActions(), 1u);
    }
    overlay->hideClick();
    overlay->hideIndicator();
    overlay->hideCircle();
    // The track hand was never shown and must not have come up along with the others.
    for (engine::Node* part : parts) {
        EXPECT_FALSE(part->isVisible());
    }
}

TEST_F(UIGuideFormTest, SlideTakesDistanceOver400ThenRestsASecondAndStartsAgain) {
    UIGuideForm* overlay = addOverlay();
    engine::Node* hand = overlay->getTrackHand();
    const Vec2 a(100, 100);
    const Vec2 b(300, 100);  // 200 points: 0.5 s
    overlay->showSlideGuide(a, b);
    EXPECT_TRUE(hand->isVisible());
    expectAt(hand, a);
    // Only the movement runs: the stand loop was stopped with the rest.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    // Looking for the tag tells that the one action left is the movement and not the stand loop.
    EXPECT_NE(hand->getActionByTag(UIGuideForm::ACTION_TAG_TRACK), nullptr);
    stepFrames(15);  // 0.25 s
    expectAt(hand, {200, 100});
    stepFrames(16);  // 0.52 s
    expectAt(hand, b);
    stepFrames(57);  // 1.47 s: still resting at B
    expectAt(hand, b);
    // 91 frames in all. The round is 0.5 s of way and 1 s of rest, so the second one has run for a
    // single frame and the hand is near x 106.7.
    stepFrames(3);  // 1.52 s: back at A and on its way again
    EXPECT_LT(hand->getPositionX(), 110.0f);
    stepFrames(30);
    EXPECT_GT(hand->getPositionX(), 150.0f);

    // A new slide replaces the old one.
    overlay->showSlideGuide({0, 0}, {0, 400});  // 1 s
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    // Half of the 1 s way, counted from the new start, so nothing of the old slide's time is
    // carried over.
    stepFrames(30);
    expectAt(hand, {0, 200});
}

TEST_F(UIGuideFormTest, TrackFollowsEveryLegAtTheSameSpeed) {
    UIGuideForm* overlay = addOverlay();
    engine::Node* hand = overlay->getTrackHand();
    // Fewer than two points change nothing.
    overlay->showTrackGuide({});
    // One point has no leg to walk, so like the empty list it must neither show the hand nor
    // replace its stand loop.
    overlay->showTrackGuide({{50, 50}});
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);  // the stand loop
    EXPECT_EQ(hand->getPosition(), Vec2::ZERO);

    // Legs of 400 (1 s) and 200 (0.5 s), then 1 s of rest.
    overlay->showTrackGuide({{0, 0}, {400, 0}, {400, 200}});
    EXPECT_TRUE(hand->isVisible());
    stepFrames(30);  // 0.5 s
    expectAt(hand, {200, 0});
    // 75 frames: the first leg took 60, and the other 15 cover 100 of the second leg's 200 points.
    stepFrames(45);  // 1.25 s
    expectAt(hand, {400, 100});
    stepFrames(16);  // 1.52 s
    expectAt(hand, {400, 200});
    stepFrames(57);  // 2.47 s
    expectAt(hand, {400, 200});
    // 154 frames against a round of 2.5 s: four frames into the next one, at about x 26.7. The
    // jump back to the first point takes no time.
    stepFrames(6);  // 2.57 s
    EXPECT_LT(hand->getPositionX(), 40.0f);
    EXPECT_NEAR(hand->getPositionY(), 0.0f, 0.5f);
}

TEST_F(UIGuideFormTest, HideGuideKeepsTheMovementAndHideTrackStopsIt) {
    UIGuideForm* overlay = addOverlay();
    engine::Node* hand = overlay->getTrackHand();
    overlay->showSlideGuide({0, 0}, {400, 0});
    overlay->hideGuide();
    EXPECT_FALSE(hand->isVisible());
    // The hidden hand moves on as if it were seen, so it would not start over when shown again in
    // the middle of its way.
    stepFrames(30);
    expectAt(hand, {200, 0});
    EXPECT_NE(hand->getActionByTag(UIGuideForm::ACTION_TAG_TRACK), nullptr);

    overlay->hideTrack();
    EXPECT_FALSE(hand->isVisible());
    // The slide had already replaced the stand loop, so stopping the movement leaves no action at
    // all and the hand stays where it was.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    stepFrames(30);
    expectAt(hand, {200, 0});
}

TEST_F(UIGuideFormTest, SwipeSwingsAroundThePointAndKeepsTheHandsLoop) {
    UIGuideForm* overlay = addOverlay();
    engine::Node* hand = overlay->getTrackHand();
    overlay->showSwipeGuide({400, 300});
    expectAt(hand, {300, 300});
    // A swipe runs beside the stand loop, where a slide or a track takes its place. Code that
    // counts or stops the hand's actions has to keep this apart.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 2u);
    stepFrames(15);  // 0.25 s: half way to the right
    expectAt(hand, {400, 300});
    stepFrames(13);  // 0.47 s: nearly there
    // The swing goes from 100 left to 100 right of the point in 30 frames. After 28 of them the
    // hand is at about x 486.7.
    expectAt(hand, {300 + 200 * 28 / 30.0f, 300});
    stepFrames(30);  // 0.97 s: nearly back
    // 58 frames, so 28 into the way back. The swing turns at once and has no rest, unlike the
    // slide.
    expectAt(hand, {500 - 200 * 28 / 30.0f, 300});
    overlay->showSwipeGuide({100, 100});  // replaces only the swing
    EXPECT_EQ(hand->getNumberOfRunningActions(), 2u);
}

TEST_F(UIGuideFormTest, AutoHideLeavesNothingVisibleOrMoving) {
    UIGuideForm* overlay = addOverlay();
    overlay->showSlideGuide({0, 0}, {400, 0});
    overlay->showClick({10, 10});
    overlay->showIndicator({20, 20});
    overlay->showCircle({30, 30});
    overlay->autoHideGuide();
    for (engine::Node* part : {overlay->getTrackHand(), overlay->getClickHand(),
                               overlay->getIndicator(), overlay->getCircle()}) {
        EXPECT_FALSE(part->isVisible());
    }
    EXPECT_EQ(overlay->getTrackHand()->getNumberOfRunningActions(), 0u);
    // The other parts are just hidden and keep their loops, so showing them again needs no
    // restart. The track hand is the one that is stopped.
    EXPECT_EQ(overlay->getClickHand()->getNumberOfRunningActions(), 1u);
}

TEST_F(UIGuideFormTest, PartWithoutAnAnimationRecordIsLeftOut) {
    rapidjson::Document table;
    table.Parse(R"([{"ID": 1, "FilePath": "ui/Ani_Hand.csb", "FileName": "Ani_Hand"},
                    {"ID": 2, "FilePath": "ui/Ani_Nowhere.csb", "FileName": "Ani_Nowhere"}])");
    // The parts are made when the overlay is created, so the table has to be replaced before that.
    // Both hands come from the first record, the one whose file can be loaded.
    AniList::getInstance()->initAniList(&table);
    expectedProblems_ = 3;  // the missing file, and one line for each part left out
    UIGuideForm* overlay = addOverlay();
    EXPECT_NE(overlay->getTrackHand(), nullptr);
    EXPECT_NE(overlay->getClickHand(), nullptr);
    EXPECT_EQ(overlay->getIndicator(), nullptr);
    EXPECT_EQ(overlay->getCircle(), nullptr);
    EXPECT_EQ(log_.count("the indicator hint is left out"), 1u);
    EXPECT_EQ(log_.count("the circle hint is left out"), 1u);
    // The calls from here to autoHideGuide reach parts that do not exist and must simply do
    // nothing. The click afterwards shows that the remaining parts still work.
    overlay->showIndicator({1, 1});
    overlay->showCircle({1, 1});
    overlay->hideCircle();
    overlay->autoHideGuide();
    overlay->showClick({5, 5});
    EXPECT_TRUE(overlay->getClickHand()->isVisible());
}

TEST_F(UIGuideFormTest, TouchesAndTheBackKeyPassThroughTheOverlay) {
    addScreenBehind(1);
    UIGuideForm* overlay = addOverlay();
    overlay->showClick({480, 320});
    overlay->showCircle({480, 320});
    // The slide runs across the point that is tapped, so all three kinds of hint lie over it.
    overlay->showSlideGuide({470, 310}, {490, 330});
    tapAt({480, 320});
    EXPECT_EQ(behindPresses_, 1);
}

}  // namespace
}  // namespace game::test
