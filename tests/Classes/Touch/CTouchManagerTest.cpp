// The touch manager: taps and double taps inside and beyond 0.2 s, long presses, strokes and
// scribbles, short touches beside the target, cancels, the finger's effect and the listener.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FormTestFixture.h"
#include "Touch/CTouchManager.h"
#include "engine/base/Clock.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using engine::Vec2;
using namespace FingerRecognizer;

// A 200 x 200 box at (100, 100) to (300, 300) that keeps what it hears.
class TapTarget : public engine::Node {
  public:
    // The constructor is protected, so create() is the way to make one. The node is autoreleased
    // and lives on through its parent.
    static TapTarget* create() { return engine::initAndAutorelease(new TapTarget()); }
    void onClick(int kind, const Vec2& position) { clicks.emplace_back(kind, position); }
    void onGesture(int kind) { gestures.push_back(kind); }

    std::vector<std::pair<int, Vec2>> clicks;
    std::vector<int> gestures;

  protected:
    TapTarget() {
        setContentSize({200, 200});
        setPosition(100, 100);
    }
};

// Two kinds of time are at work. The length of a touch is read from the manual clock, which moves
// in touch() alone, while the 0.2 s wait for a second tap runs on stepped frames. A test can
// therefore set either one without changing the other.
class CTouchManagerTest : public FormTestFixture {
  protected:
    void SetUp() override {
        FormTestFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(VELUNOR_RES_DIR);
        // Installed before the first touch, so that both ends of a touch are timed by the same
        // clock.
        engine::setClock(&clock_);
        target_ = TapTarget::create();
        scene()->addChild(target_);
        manager_ = CTouchManager::create(target_, &TapTarget::onClick, &TapTarget::onGesture);
        ASSERT_NE(manager_, nullptr);
        scene()->addChild(manager_);
        manager_->addTouchCallback();
    }
    void TearDown() override {
        // clock_ is a member of this fixture and dies with it, so the engine has to let go of the
        // pointer first.
        engine::setClock(nullptr);
        FormTestFixture::TearDown();
        engine::TextureCache::reset();
    }

    // A touch held for `milliseconds` of wall-clock time, through the points in between.
    void touch(const Vec2& from, const Vec2& to, int milliseconds,
               const std::vector<Vec2>& through = {}) {
        // The clock advances between the moves and the release, so the whole duration lies between
        // down and up. The points in `through` come on top of `from` and `to`, and a stroke that
        // lists its own ends sends them twice.
        engine::InputInjector::touchDown(from);
        for (const Vec2& point : through) {
            engine::InputInjector::touchMove(point);
        }
        clock_.advance(milliseconds / 1000.0);
        engine::InputInjector::touchUp(to);
    }
    void tap(const Vec2& at, int milliseconds = 50) { touch(at, at, milliseconds); }
    // The view position (y downwards) of a world point of the 960 x 640 test view.
    static Vec2 view(const Vec2& world) { return {world.x, 640.0f - world.y}; }

    engine::ManualClock clock_{1000.0};
    TapTarget* target_ = nullptr;
    CTouchManager* manager_ = nullptr;
};

TEST_F(CTouchManagerTest, OneShortTapIsReportedAsAClickAfterTheDoubleTapWindow) {
    tap({150, 150});
    EXPECT_TRUE(manager_->isWaitingForSecondTap());
    // 0.2 s are 12 frames. After 11 the tap is still held back, and after 13 it has been reported.
    stepFrames(11);
    EXPECT_TRUE(target_->clicks.empty());
    stepFrames(2);
    ASSERT_EQ(target_->clicks.size(), 1u);
    EXPECT_EQ(target_->clicks[0].first, INPUT_KIND_CLICK);
    // Callbacks get view positions with y downwards: the world point (150, 150) arrives as (150,
    // 490).
    EXPECT_EQ(target_->clicks[0].second, view({150, 150}));
    EXPECT_FALSE(manager_->isWaitingForSecondTap());
    EXPECT_TRUE(target_->gestures.empty());
}

TEST_F(CTouchManagerTest, TwoTapsWithinTheWindowAreOneDoubleTapAndBeyondItTwoTaps) {
    tap({150, 150});
    stepFrames(6);  // 0.1 s
    // The second tap settles the matter at its release. The double click is there without another
    // frame and carries the second tap's position, not the first's.
    tap({160, 170});
    ASSERT_EQ(target_->clicks.size(), 1u);
    EXPECT_EQ(target_->clicks[0].first, INPUT_KIND_DOUBLE_CLICK);
    EXPECT_EQ(target_->clicks[0].second, view({160, 170}));
    stepFrames(30);  // the first tap's check finds nothing waiting
    EXPECT_EQ(target_->clicks.size(), 1u);

    target_->clicks.clear();
    tap({150, 150});
    // 15 frames are past the 12 of the window, so the first tap has been reported before the
    // second begins. The second then opens a window of its own.
    stepFrames(15);  // 0.25 s
    tap({160, 170});
    stepFrames(15);
    ASSERT_EQ(target_->clicks.size(), 2u);
    EXPECT_EQ(target_->clicks[0].first, INPUT_KIND_CLICK);
    EXPECT_EQ(target_->clicks[1].first, INPUT_KIND_CLICK);
    EXPECT_EQ(target_->clicks[1].second, view({160, 170}));
}

TEST_F(CTouchManagerTest, APressOf200MsOrMoreWithoutMovementIsAClickAtOnceAnywhere) {
    // The second point lies outside the target's box, which ends at (300, 300). A press this long
    // is a click there too, whereas a short touch has to hit the target.
    for (const Vec2& at : {Vec2(150, 150), Vec2(800, 500)}) {
        target_->clicks.clear();
        // 200 ms is the lowest value that counts as long. The click comes at the release, with no
        // wait for a second tap.
        tap(at, 200);
        ASSERT_EQ(target_->clicks.size(), 1u);
        EXPECT_EQ(target_->clicks[0].first, INPUT_KIND_CLICK);
        EXPECT_EQ(target_->clicks[0].second, view(at));
        EXPECT_FALSE(manager_->isWaitingForSecondTap());
    }
    // 199 ms is still short.
    target_->clicks.clear();
    tap({150, 150}, 199);
    EXPECT_TRUE(target_->clicks.empty());
    EXPECT_TRUE(manager_->isWaitingForSecondTap());
}

TEST_F(CTouchManagerTest, AShortTouchBesideTheTargetReportsNothing) {
    // A stroke first, so there is a kind that could be reported again.
    touch({500, 600}, {500, 300}, 400, {{500, 550}, {500, 450}, {500, 350}});
    ASSERT_EQ(target_->gestures, std::vector<int>{INPUT_KIND_UP_TO_DOWN_LINE});

    // At 100 ms the touch is short, and it lies outside the box, so it is neither a tap nor a
    // stroke. The gesture count must stay at 1: the kind left over from the stroke before must not
    // be sent again.
    touch({700, 500}, {720, 480}, 100, {{710, 490}});
    stepFrames(30);
    EXPECT_EQ(target_->gestures.size(), 1u);
    EXPECT_TRUE(target_->clicks.empty());
    EXPECT_FALSE(manager_->isWaitingForSecondTap());
    EXPECT_TRUE(manager_->getStroke().empty());
}

TEST_F(CTouchManagerTest, StrokesGoToTheGestureCallbackAsTheirTemplateOrNone) {
    std::vector<Vec2> down, up, scribble;
    // 15 points from y 600 down to 320. The second list mirrors them with 900 - y and so climbs
    // from 300 to 580.
    for (float y = 600; y > 300; y -= 20) {
        down.push_back({400, y});  // world y falls: the view's y grows
        up.push_back({400, 900 - y});
    }
    const Vec2 zigzag[] = {{100, 100}, {400, 500}, {150, 450}, {500, 120}, {120, 300},
                           {480, 320}, {300, 600}, {310, 90},  {90, 560},  {520, 560}};
    scribble.assign(std::begin(zigzag), std::end(zigzag));

    touch(down.front(), down.back(), 300, down);
    touch(up.front(), up.back(), 300, up);
    touch(scribble.front(), scribble.back(), 300, scribble);
    // The scribble fits no template, yet it is still reported, as INPUT_KIND_NONE. The callback is
    // thus called once for each stroke, recognised or not.
    EXPECT_EQ(target_->gestures, (std::vector<int>{INPUT_KIND_UP_TO_DOWN_LINE,
                                                   INPUT_KIND_DOWN_TO_UP_LINE, INPUT_KIND_NONE}));
    EXPECT_TRUE(target_->clicks.empty());
    EXPECT_EQ(manager_->getInputKind(), INPUT_KIND_NONE);
    EXPECT_TRUE(manager_->getStroke().empty());
}

TEST_F(CTouchManagerTest, ACancelledTouchDropsTheWaitingTapAndTheStroke) {
    tap({150, 150});
    // No frame has passed since the tap, so this touch falls inside its window and could have
    // become a double tap. The cancel drops both the tap and the new stroke, and the 0.5 s stepped
    // below bring no late click.
    engine::InputInjector::touchDown({150, 150});
    engine::InputInjector::touchMove({170, 170});
    engine::InputInjector::touchCancel({170, 170});
    EXPECT_FALSE(manager_->isWaitingForSecondTap());
    EXPECT_TRUE(manager_->getStroke().empty());
    EXPECT_FALSE(manager_->getEffectNode()->isVisible());
    stepFrames(30);
    EXPECT_TRUE(target_->clicks.empty());
}

TEST_F(CTouchManagerTest, TheEffectFollowsTheFingerWhileItTouches) {
    engine::Node* effect = manager_->getEffectNode();
    EXPECT_EQ(effect->getLocalZOrder(), CTouchManager::EFFECT_Z_ORDER);
    EXPECT_FALSE(effect->isVisible());
    engine::InputInjector::touchDown({200, 220});
    EXPECT_TRUE(effect->isVisible());
    // The particles are added when the finger goes down and removed when it lifts. The effect node
    // itself stays and is merely hidden.
    EXPECT_EQ(effect->getChildrenCount(), 1u);  // the particles
    // The effect is placed in the manager's own space, so the touch point has to be converted
    // before the two can be compared.
    EXPECT_EQ(effect->getPosition(), manager_->convertToNodeSpace({200, 220}));
    engine::InputInjector::touchMove({260, 240});
    EXPECT_EQ(effect->getPosition(), manager_->convertToNodeSpace({260, 240}));
    engine::InputInjector::touchUp({260, 240});
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(effect->getChildrenCount(), 0u);
}

TEST_F(CTouchManagerTest, HearsTouchesOnlyWhileItsListenerIsInstalled) {
    manager_->removeTouchCallback();
    EXPECT_FALSE(manager_->hasTouchCallback());
    // 300 ms make this a long press, which is reported at the release. An empty list therefore
    // needs no stepping to be conclusive.
    tap({150, 150}, 300);
    EXPECT_TRUE(target_->clicks.empty());
    manager_->addTouchCallback();
    // The second call must not install a second listener, or the one press below would be reported
    // twice.
    manager_->addTouchCallback();  // once is enough
    tap({150, 150}, 300);
    EXPECT_EQ(target_->clicks.size(), 1u);
}

TEST_F(CTouchManagerTest, ReportsNothingOnceTheTargetIsGone) {
    auto* box = engine::Node::create();
    // The box covers the whole 960 x 640 view, so the short tap is sure to lie on it and leaves a
    // tap waiting when the box is removed.
    box->setContentSize({960, 640});
    scene()->addChild(box);
    int heard = 0;
    CTouchManager* manager = CTouchManager::create(
        box, [&heard](int, const Vec2&) { ++heard; }, [&heard](int) { ++heard; });
    scene()->addChild(manager);
    manager->addTouchCallback();
    tap({150, 150});
    box->removeFromParent();
    stepFrames(15);  // the waiting tap's check runs without a target
    // With the waiting tap above, these two touches cover the three ways to a report: a delayed
    // click, a click at the release and a stroke. Both callbacks raise the same counter, so one
    // stray call from any of them would fail the test.
    tap({150, 150}, 300);
    touch({500, 600}, {500, 300}, 400, {{500, 550}, {500, 450}, {500, 350}});
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace game::test
