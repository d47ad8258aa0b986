// Touch dispatch: front-most first, claims, swallowing, listeners changed from inside their own
// callbacks, and what a touch skips when it begins.
#include <gtest/gtest.h>

#include "engine/base/ReleasePool.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

using TouchDispatch = InputTest;

TEST_F(TouchDispatch, FrontMostOfTwoOverlappingListenersWinsAndSwallows) {
    Node* back = addBox(scene, {0, 0, 100, 100}, 0, "back");
    Node* front = addBox(scene, {0, 0, 100, 100}, 0, "front");  // later sibling: drawn on top
    listen(back, "back");
    listen(front, "front");
    InputInjector::touchDown({50, 50});
    InputInjector::touchMove({60, 50});
    InputInjector::touchUp({60, 50});
    EXPECT_EQ(heard, (Heard{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimantLetsTheTouchThrough) {
    Node* back = addBox(scene, {0, 0, 100, 100}, 0, "back");
    Node* front = addBox(scene, {0, 0, 100, 100}, 0, "front");
    listen(back, "back");
    listen(front, "front", {.swallows = false});
    InputInjector::touchDown({50, 50});
    InputInjector::touchMove({60, 50});
    InputInjector::touchUp({60, 50});
    EXPECT_EQ(heard, (Heard{"front began", "back began", "front moved", "back moved", "front ended",
                            "back ended"}));
}

TEST_F(TouchDispatch, OnlyClaimantsHearTheRestOfTheTouch) {
    Node* back = addBox(scene, {0, 0, 100, 100}, 0, "back");
    Node* front = addBox(scene, {0, 0, 100, 100}, 0, "front");
    listen(back, "back");
    listen(front, "front", {.claims = false});  // a swallowing listener that does not claim
    InputInjector::touchDown({50, 50});
    InputInjector::touchMove({60, 50});
    InputInjector::touchCancel({60, 50});
    EXPECT_EQ(heard, (Heard{"front began", "back began", "back moved", "back cancelled"}));
}

// Reverse drawing order: children with negative z draw behind their parent, the others in
// front; siblings by local z, then arrival; a child is in front of an earlier sibling's subtree.
TEST_F(TouchDispatch, ListenersAreAskedInReverseDrawingOrder) {
    Node* a = addBox(scene, {0, 0, 10, 10}, 0, "a");
    Node* aBehind = addBox(a, {0, 0, 10, 10}, -1, "a.behind");
    Node* aChild = addBox(a, {0, 0, 10, 10}, 0, "a.child");
    Node* b = addBox(scene, {0, 0, 10, 10}, 2, "b");
    Node* c = addBox(scene, {0, 0, 10, 10}, 0, "c");   // after a, behind b (z 2)
    Node* d = addBox(scene, {0, 0, 10, 10}, -5, "d");  // behind the scene's own listener
    for (Node* node : std::vector<Node*>{d, b, aChild, scene, c, a, aBehind}) {
        listen(node, node == scene ? "scene" : node->getName(), {.claims = false});
    }
    InputInjector::touchDown({5, 5});
    EXPECT_EQ(heard, (Heard{"b began", "c began", "a.child began", "a began", "a.behind began",
                            "scene began", "d began"}));
}

TEST_F(TouchDispatch, ListenersOfOneNodeAreAskedInRegistrationOrder) {
    Node* node = addBox(scene, {0, 0, 10, 10});
    listen(node, "first", {.claims = false});
    listen(node, "second", {.claims = false});
    InputInjector::touchDown({5, 5});
    EXPECT_EQ(heard, (Heard{"first began", "second began"}));
}

TEST_F(TouchDispatch, ListenerDisabledInItsMovedHandlerHearsNothingMoreOfThatTouch) {
    Node* back = addBox(scene, {0, 0, 100, 100}, 0, "back");
    Node* front = addBox(scene, {0, 0, 100, 100}, 0, "front");
    listen(back, "back");
    EventListenerTouchOneByOne* frontListener = listen(front, "front", {.swallows = false});
    frontListener->onTouchMoved = [&](Touch*, EventTouch*) {
        heard.push_back("front moved");
        frontListener->setEnabled(false);
    };
    InputInjector::touchDown({50, 50});
    InputInjector::touchMove({51, 50});
    InputInjector::touchMove({52, 50});
    frontListener->setEnabled(true);  // on again in the middle of the touch: it stays out of it
    InputInjector::touchMove({53, 50});
    InputInjector::touchUp({53, 50});
    EXPECT_EQ(heard, (Heard{"front began", "back began", "front moved", "back moved", "back moved",
                            "back moved", "back ended"}));

    heard.clear();
    frontListener->onTouchMoved = nullptr;
    tap({50, 50});  // the next touch is heard again
    EXPECT_EQ(heard, (Heard{"front began", "back began", "front ended", "back ended"}));
}

TEST_F(TouchDispatch, ListenerOffAndOnAgainBetweenTwoMovesStaysOutOfThatTouch) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    EventListenerTouchOneByOne* listener = listen(node, "n");
    InputInjector::touchDown({50, 50});
    listener->setEnabled(false);
    listener->setEnabled(true);
    InputInjector::touchMove({51, 50});
    InputInjector::touchUp({51, 50});
    EXPECT_EQ(heard, (Heard{"n began"}));
}

TEST_F(TouchDispatch, ListenerRemovedInsideItsOwnHandlers) {
    struct Case {
        const char* phase;
        Heard expected;
    };
    for (const Case& c :
         {Case{"began", {"n began", "behind began", "behind moved", "behind ended"}},
          Case{"moved", {"n began", "behind began", "n moved", "behind moved", "behind ended"}}}) {
        SCOPED_TRACE(c.phase);
        heard.clear();
        Node* behind = addBox(scene, {0, 0, 100, 100});
        Node* node = addBox(scene, {0, 0, 100, 100});
        listen(behind, "behind");
        // Held only by the dispatcher: removing it frees it once the dispatch lets go.
        EventListenerTouchOneByOne* listener = listen(node, "n", {.swallows = false});
        const std::string phase = c.phase;
        auto removeSelf = [this, listener](const char* what) {
            heard.push_back(std::string("n ") + what);
            dispatcher->removeEventListener(listener);
            EXPECT_FALSE(listener->isRegistered());
        };
        if (phase == "began") {
            listener->onTouchBegan = [removeSelf](Touch*, EventTouch*) {
                removeSelf("began");
                return true;
            };
        } else {
            listener->onTouchMoved = [removeSelf](Touch*, EventTouch*) { removeSelf("moved"); };
        }
        ReleasePool::current().drain();
        InputInjector::touchDown({50, 50});
        InputInjector::touchMove({51, 50});
        InputInjector::touchUp({51, 50});
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(dispatcher->getEventListeners().size(), 1u);
        scene->removeAllChildren();
        dispatcher->reset();
    }
}

TEST_F(TouchDispatch, ListenerRemovedByAnEarlierOneIsNotAsked) {
    Node* back = addBox(scene, {0, 0, 100, 100});
    Node* front = addBox(scene, {0, 0, 100, 100});
    EventListenerTouchOneByOne* backListener = listen(back, "back");
    EventListenerTouchOneByOne* frontListener = listen(front, "front", {.claims = false});
    frontListener->onTouchBegan = [&](Touch*, EventTouch*) {
        heard.push_back("front began");
        dispatcher->removeEventListener(backListener);
        listen(front, "added");  // added during the touch: not asked by it
        return false;
    };
    tap({50, 50});
    EXPECT_EQ(heard, (Heard{"front began"}));
}

TEST_F(TouchDispatch, TouchSkipsListenersThatCannotBeReachedWhenItBegins) {
    struct Case {
        const char* what;
        void (*arrange)(Scene* scene, Node* parent, Node* node);
    };
    const Case cases[] = {
        {"node paused", [](Scene*, Node*, Node* node) { node->pause(); }},
        {"node hidden", [](Scene*, Node*, Node* node) { node->setVisible(false); }},
        {"ancestor hidden", [](Scene*, Node* parent, Node*) { parent->setVisible(false); }},
        {"node outside the running scene",
         [](Scene*, Node*, Node* node) {
             node->retain();
             node->removeFromParentAndCleanup(false);
             node->autorelease();
         }},
        {"node in another scene",
         [](Scene*, Node*, Node* node) {
             node->retain();
             node->removeFromParentAndCleanup(false);
             Scene* other = Scene::create();
             other->addChild(node);
             node->release();  // `other` is alive until the pool drains, and never runs
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        Node* behind = addBox(scene, {0, 0, 100, 100});
        Node* parent = addBox(scene, {0, 0, 100, 100});
        Node* node = addBox(parent, {0, 0, 100, 100});
        listen(behind, "behind");
        listen(node, "n");
        c.arrange(scene, parent, node);
        tap({50, 50});
        EXPECT_EQ(heard, (Heard{"behind began", "behind ended"}));
        scene->removeAllChildren();
        dispatcher->reset();
        ReleasePool::current().drain();
    }
}

TEST_F(TouchDispatch, ListenerOffAndOnAgainInsideItsOwnBeganStaysOutOfThatTouch) {
    Node* back = addBox(scene, {0, 0, 100, 100}, 0, "back");
    Node* front = addBox(scene, {0, 0, 100, 100}, 0, "front");
    listen(back, "back");
    EventListenerTouchOneByOne* listener = listen(front, "front");
    listener->onTouchBegan = [&](Touch*, EventTouch*) {
        heard.push_back("front began");
        listener->setEnabled(false);
        listener->setEnabled(true);
        return true;
    };
    InputInjector::touchDown({50, 50});
    InputInjector::touchMove({51, 50});
    InputInjector::touchUp({51, 50});
    EXPECT_EQ(heard, (Heard{"front began"})) << "it still swallows, but hears nothing more";

    heard.clear();
    listener->onTouchBegan = [&](Touch*, EventTouch*) {
        heard.push_back("front began");
        return true;
    };
    tap({50, 50});
    EXPECT_EQ(heard, (Heard{"front began", "front ended"})) << "the next touch is its own";
}

TEST_F(TouchDispatch, ClaimantCoveredByAPushedSceneIsCancelled) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    listen(node, "n");
    for (const bool popBack : {false, true}) {
        SCOPED_TRACE(popBack ? "popped back before the release" : "still covered");
        heard.clear();
        InputInjector::touchDown({50, 50});
        Scene* cover = Scene::create();
        addBox(cover, {0, 0, 100, 100});
        director->pushScene(cover);
        director->step(FRAME);
        if (popBack) {
            director->popScene();
            director->step(FRAME);
        }
        InputInjector::touchMove({51, 50});
        InputInjector::touchUp({51, 50});
        EXPECT_EQ(heard, (Heard{"n began", "n cancelled"}));
        if (!popBack) {
            director->popScene();
            director->step(FRAME);
        }
    }
}

TEST_F(TouchDispatch, HiddenClaimantKeepsTheRestOfItsTouch) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    listen(node, "n");
    InputInjector::touchDown({50, 50});
    node->setVisible(false);
    InputInjector::touchMove({51, 50});
    InputInjector::touchUp({51, 50});
    EXPECT_EQ(heard, (Heard{"n began", "n moved", "n ended"}));
}

TEST_F(TouchDispatch, PausedClaimantHearsNothingWhilePaused) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    listen(node, "n");
    InputInjector::touchDown({50, 50});
    node->pause();
    InputInjector::touchMove({51, 50});
    node->resume();
    InputInjector::touchMove({52, 50});
    InputInjector::touchUp({52, 50});
    EXPECT_EQ(heard, (Heard{"n began", "n moved", "n ended"}));
}

TEST_F(TouchDispatch, ListenerGoesAwayWithItsNode) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    RefPtr<EventListenerTouchOneByOne> listener(listen(node, "n"));
    ASSERT_EQ(dispatcher->getEventListeners().size(), 1u);
    node->removeFromParent();
    ReleasePool::current().drain();
    EXPECT_EQ(listener->getNode(), nullptr);
    EXPECT_TRUE(dispatcher->getEventListeners().empty());
    tap({50, 50});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getReferenceCount(), 1u);  // the dispatcher let go of it
}

// A tap that closes the screen: the handler removes the claimant's own node and its owner.
TEST_F(TouchDispatch, HandlerThatDestroysItsOwnNodeAndScreen) {
    struct Case {
        const char* phase;
        Heard expected;
    };
    for (const Case& c :
         {Case{"began", {"button began"}},
          Case{"ended",
               {"button began", "behind began", "button moved", "behind moved", "button ended"}}}) {
        SCOPED_TRACE(c.phase);
        heard.clear();
        Node* screen = addBox(scene, {0, 0, 200, 200});
        Node* behind = addBox(screen, {0, 0, 100, 100});
        Node* button = addBox(screen, {0, 0, 100, 100});
        listen(behind, "behind", {.swallows = false});
        EventListenerTouchOneByOne* listener = listen(button, "button", {.swallows = false});
        int destroyed = 0;
        button->setDestructionCallback([&] { ++destroyed; });
        auto closeScreen = [&, screen, button](Touch*, EventTouch* event) {
            EXPECT_EQ(event->getCurrentTarget(), button);
            screen->removeFromParent();  // the last reference on the screen goes
            EXPECT_EQ(destroyed, 0);     // held until the handler returns
            EXPECT_TRUE(button->getName().empty());
        };
        if (std::string(c.phase) == "began") {
            listener->onTouchBegan = [&, closeScreen](Touch* touch, EventTouch* event) {
                heard.push_back("button began");
                closeScreen(touch, event);
                return true;
            };
        } else {
            listener->onTouchEnded = [&, closeScreen](Touch* touch, EventTouch* event) {
                heard.push_back("button ended");
                closeScreen(touch, event);
            };
        }
        ReleasePool::current().drain();
        InputInjector::touchDown({50, 50});
        InputInjector::touchMove({51, 50});
        InputInjector::touchUp({51, 50});
        ReleasePool::current().drain();
        // Once the screen is gone the listener behind, in the same screen, hears nothing more.
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(dispatcher->getEventListeners().empty());
        dispatcher->reset();
    }
}

TEST_F(TouchDispatch, TouchLocationsFollowTheFinger) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    std::vector<Vec2> seen;
    EventListenerTouchOneByOne* listener = listen(node, "n");
    listener->onTouchMoved = [&](Touch* touch, EventTouch*) {
        seen = {touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation(),
                touch->getDelta()};
    };
    InputInjector::touchDown({10, 20});
    InputInjector::touchMove({15, 22});
    InputInjector::touchMove({30, 40});
    EXPECT_EQ(seen, (std::vector<Vec2>{{30, 40}, {15, 22}, {10, 20}, {15, 18}}));
    ASSERT_NE(dispatcher->getCurrentTouch(), nullptr);
    InputInjector::touchUp({30, 40});
    EXPECT_EQ(dispatcher->getCurrentTouch(), nullptr);
}

TEST_F(TouchDispatch, OneFingerOnly) {
    Node* node = addBox(scene, {0, 0, 100, 100});
    listen(node, "n");
    InputInjector::touchMove({1, 1});  // nothing is down: ignored
    InputInjector::touchUp({1, 1});
    InputInjector::touchDown({10, 10});
    InputInjector::touchDown({20, 20});  // a second finger: ignored
    InputInjector::touchUp({10, 10});
    InputInjector::touchUp({10, 10});
    EXPECT_EQ(heard, (Heard{"n began", "n ended"}));
}

}  // namespace
}  // namespace engine::testing
