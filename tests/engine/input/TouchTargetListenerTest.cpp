// Widget-style touches: taken only over the node's box, ended when released over it, cancelled
// when released elsewhere or cancelled by the system, with the positions of each phase.
#include <gtest/gtest.h>

#include "engine/base/ReleasePool.h"
#include "engine/input/TouchTargetListener.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a phase is added. The "?" is reached only by a value outside the four named phases.
const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

// Tests here compare the inherited heard list as a whole, so a missing, extra or misordered
// callback fails them alike.
class TouchTargetTest : public InputTest {
  protected:
    // Puts a listener on the node whose callback appends the name and the phase, such as "button
    // began". The lambda copies the name because it runs long after this call has returned.
    TouchTargetListener* target(Node* node, const std::string& name) {
        auto* listener = TouchTargetListener::create();
        listener->onTouchPhase = [this, name](TouchPhase phase, Touch*) {
            heard.push_back(name + " " + phaseName(phase));
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
};

// All cases share one button and one listener, so the loop also shows that a finished touch, even
// a cancelled one, leaves the listener ready for the next. The box spans 0 to 100 on both axes:
// (100, 100) still counts as over it, (150, 40) does not.
TEST_F(TouchTargetTest, ReleaseOverTheTargetEndsAndElsewhereCancels) {
    struct Case {
        const char* what;
        Vec2 release;
        bool systemCancel;
        const char* last;
    };
    const Case cases[] = {
        {"released over it", {60, 40}, false, "button ended"},
        {"released on its edge", {100, 100}, false, "button ended"},
        {"released elsewhere", {150, 40}, false, "button cancelled"},
        {"cancelled by the system over it", {60, 40}, true, "button cancelled"},
    };
    Node* button = addBox(scene, {0, 0, 100, 100});
    TouchTargetListener* listener = target(button, "button");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        InputInjector::touchDown({50, 50});
        InputInjector::touchMove({55, 45});
        // The system cancel uses the same point as the first case, so only the way the touch
        // finishes can turn "ended" into "cancelled".
        if (c.systemCancel) {
            InputInjector::touchCancel(c.release);
        } else {
            InputInjector::touchUp(c.release);
        }
        EXPECT_EQ(heard, (Heard{"button began", "button moved", c.last}));
        // The positions are read after the touch is over, so they must outlast it. The release
        // does not overwrite the move position.
        EXPECT_EQ(listener->getTouchBeganPosition(), Vec2(50, 50));
        EXPECT_EQ(listener->getTouchMovePosition(), Vec2(55, 45));
        EXPECT_EQ(listener->getTouchEndPosition(), c.release);
    }
}

TEST_F(TouchTargetTest, TakesOnlyTouchesThatBeginOverItsBoxAndSwallowsThem) {
    Node* behind = addBox(scene, {0, 0, 300, 300});
    listen(behind, "behind");
    Node* button = addBox(scene, {100, 100, 50, 20});
    target(button, "button");
    // The button covers x 100 to 150 and y 100 to 120. This tap falls inside and is swallowed, so
    // the larger box behind hears nothing of it; the next one, at x 99, misses by one unit and
    // goes to the box behind.
    tap({120, 110});
    tap({99, 110});
    EXPECT_EQ(heard, (Heard{"button began", "button ended", "behind began", "behind ended"}));
}

// Unscaled, the node covers x 200 to 240 and y 100 to 120 in the world. Scale 2 stretches that to
// 280 and 140, which takes in (275, 135). A clockwise quarter turn about (200, 100) moves it to x
// 200 to 220 and y 60 to 100, so (205, 70) hits and (230, 110) no longer does.
TEST_F(TouchTargetTest, BoxFollowsTheWorldTransformAndScaleZeroIsNeverHit) {
    Node* parent = addBox(scene, {200, 100, 0, 0});
    Node* node = addBox(parent, {0, 0, 40, 20});
    struct Case {
        const char* what;
        float scale;
        float rotation;
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {"inside", 1, 0, {210, 110}, true},
        {"outside", 1, 0, {245, 110}, false},
        {"scaled up", 2, 0, {275, 135}, true},
        {"scale zero at the origin", 0, 0, {200, 100}, false},
        {"rotated a quarter turn clockwise", 1, 90, {205, 70}, true},
        {"rotated: the unrotated box", 1, 90, {230, 110}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent->setScale(c.scale);
        parent->setRotation(c.rotation);
        EXPECT_EQ(hitTestNodeBox(node, c.point), c.hit);
    }
    EXPECT_FALSE(hitTestNodeBox(nullptr, {0, 0}));
    EXPECT_FALSE(hitTestNodeBox(parent, {200, 100}));  // no content size: nothing to hit
}

TEST_F(TouchTargetTest, CustomHitTestDecidesBeganAndTheReleaseArea) {
    Node* button = addBox(scene, {0, 0, 100, 100});
    TouchTargetListener* listener = target(button, "button");
    // The custom test replaces the box check at both ends of a touch. (50, 50) is in the box but
    // fails x < 20, so that tap is not heard at all; (10, 50) begins, and the release at (30, 50)
    // cancels although it is still in the box.
    listener->hitTest = [](const Vec2& p) { return p.x < 20; };
    tap({50, 50});
    InputInjector::touchDown({10, 50});
    InputInjector::touchUp({30, 50});
    EXPECT_EQ(heard, (Heard{"button began", "button cancelled"}));
}

TEST_F(TouchTargetTest, TurnedOffMidTouchHearsNothingMoreAndHiddenKeepsItsTouch) {
    Node* button = addBox(scene, {0, 0, 100, 100});
    TouchTargetListener* listener = target(button, "button");
    InputInjector::touchDown({50, 50});
    button->setVisible(false);
    InputInjector::touchMove({51, 50});
    // Disabling drops the touch for good: enabling the listener again before the release brings
    // neither an "ended" nor a "cancelled".
    listener->setEnabled(false);
    InputInjector::touchMove({52, 50});
    listener->setEnabled(true);
    InputInjector::touchUp({52, 50});
    EXPECT_EQ(heard, (Heard{"button began", "button moved"}));
}

TEST_F(TouchTargetTest, CallbackThatRemovesItsOwnWidget) {
    Node* button = addBox(scene, {0, 0, 100, 100});
    TouchTargetListener* listener = target(button, "button");
    // This replaces the callback that target() installed, so the entries carry the phase without a
    // name.
    listener->onTouchPhase = [&, button](TouchPhase phase, Touch*) {
        heard.push_back(phaseName(phase));
        if (phase == TouchPhase::Ended) {
            button->removeFromParent();
            EXPECT_FALSE(button->isRunning());  // still alive: held for the call
        }
    };
    // Draining first lets go of what the pool holds, so a pending pool reference cannot be what
    // keeps the button alive during its callback.
    ReleasePool::current().drain();
    tap({50, 50});
    EXPECT_EQ(heard, (Heard{"began", "ended"}));
    // Removing the node must take its listener out of the dispatcher as well.
    EXPECT_TRUE(dispatcher->getEventListeners().empty());
}

}  // namespace
}  // namespace engine::testing
