// Released keys: front-most listener first, consumed events stop there, unreachable listeners
// are skipped.
#include <gtest/gtest.h>

#include "engine/base/ReleasePool.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

using KeyDispatch = InputTest;

TEST_F(KeyDispatch, BackKeyIsConsumedByTheFrontMostLayerOnly) {
    Node* screen = addBox(scene, {0, 0, 100, 100}, 0, "screen");
    Node* popup = addBox(scene, {0, 0, 100, 100}, 10, "popup");
    Node* menu = addBox(scene, {0, 0, 100, 100}, 20, "menu");
    listenKeys(screen, "screen", true);
    listenKeys(popup, "popup", true);
    listenKeys(menu, "menu", false);  // in front, but lets every key through
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(heard, (Heard{"menu Back", "popup Back"}));

    heard.clear();
    popup->removeFromParent();
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(heard, (Heard{"menu Back", "screen Back"}));
}

TEST_F(KeyDispatch, KeyThatNobodyConsumesReachesEveryListener) {
    Node* back = addBox(scene, {0, 0, 100, 100});
    Node* front = addBox(scene, {0, 0, 100, 100});
    listenKeys(back, "back", false);
    listenKeys(front, "front", false);
    InputInjector::keyRelease(KeyCode::Menu);
    EXPECT_EQ(heard, (Heard{"front Menu", "back Menu"}));
}

TEST_F(KeyDispatch, KeySkipsPausedHiddenAndDisabledListeners) {
    Node* behind = addBox(scene, {0, 0, 100, 100});
    listenKeys(behind, "behind", true);
    Node* paused = addBox(scene, {0, 0, 100, 100});
    listenKeys(paused, "paused", true);
    paused->pause();
    Node* hiddenParent = addBox(scene, {0, 0, 100, 100});
    listenKeys(addBox(hiddenParent, {0, 0, 100, 100}), "hidden", true);
    hiddenParent->setVisible(false);
    Node* disabled = addBox(scene, {0, 0, 100, 100});
    listenKeys(disabled, "disabled", true)->setEnabled(false);
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(heard, (Heard{"behind Back"}));
}

TEST_F(KeyDispatch, HandlerThatClosesTheScreenBehindIt) {
    Node* back = addBox(scene, {0, 0, 100, 100});
    Node* front = addBox(scene, {0, 0, 100, 100});
    listenKeys(back, "back", false);
    EventListenerKeyboard* listener = listenKeys(front, "front", false);
    listener->onKeyReleased = [&](KeyCode, EventKeyboard* event) {
        heard.push_back("front");
        EXPECT_EQ(event->getCurrentTarget(), front);
        scene->removeAllChildren();  // both screens go; the one behind hears nothing
    };
    ReleasePool::current().drain();
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(heard, (Heard{"front"}));
    EXPECT_TRUE(dispatcher->getEventListeners().empty());
}

}  // namespace
}  // namespace engine::testing
