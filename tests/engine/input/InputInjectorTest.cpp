// The way in: world points and view pixels under a show-all design resolution, and no input at
// all while there is nothing to hear it.
#include <gtest/gtest.h>

#include "engine/scene/GLView.h"
#include "engine/scene/Transition.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

using InputInjection = InputTest;

TEST_F(InputInjection, ViewPixelsAndWorldPointsUnderShowAll) {
    GLView* view = GLView::create("test", {1920, 1080});
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
    director->setOpenGLView(view);
    // 1080 / 640 = 1.6875 pixels per point; the design area is centred with 150 px on each side.
    struct Case {
        Vec2 world;
        Vec2 view;
    };
    for (const Case& c :
         {Case{{0, 0}, {150, 1080}}, Case{{960, 640}, {1770, 0}}, Case{{480, 320}, {960, 540}}}) {
        EXPECT_TRUE(InputInjector::convertWorldToView(c.world).fuzzyEquals(c.view, 1e-3f));
        EXPECT_TRUE(InputInjector::convertViewToWorld(c.view).fuzzyEquals(c.world, 1e-3f));
    }

    Node* node = addBox(scene, {0, 0, 960, 640});
    std::vector<Vec2> seen;
    EventListenerTouchOneByOne* listener = listen(node, "n");
    listener->onTouchMoved = [&](Touch* touch, EventTouch*) {
        seen = {touch->getLocationInView(), touch->getPreviousLocationInView(),
                touch->getStartLocationInView()};
    };
    InputInjector::touchDown({0, 0});
    InputInjector::touchMove({480, 320});
    InputInjector::touchMove({960, 640});
    InputInjector::touchUp({960, 640});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].fuzzyEquals({1770, 0}, 1e-3f));
    EXPECT_TRUE(seen[1].fuzzyEquals({960, 540}, 1e-3f));
    EXPECT_TRUE(seen[2].fuzzyEquals({150, 1080}, 1e-3f));
}

TEST_F(InputInjection, WithoutADesignResolutionAPixelIsAPoint) {
    director->setOpenGLView(GLView::create("test", {800, 600}));
    EXPECT_EQ(InputInjector::convertWorldToView({10, 20}), Vec2(10, 580));
    EXPECT_EQ(InputInjector::convertViewToWorld({10, 580}), Vec2(10, 20));
}

TEST_F(InputInjection, NothingIsHeardWithoutARunningScene) {
    listen(addBox(scene, {0, 0, 100, 100}), "n");
    listenKeys(scene, "scene", false);
    director->reset();
    tap({50, 50});
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputInjection, TouchThatBeginsDuringATransitionReachesNobody) {
    Scene* next = Scene::create();
    listen(addBox(next, {0, 0, 100, 100}), "next");
    listenKeys(next, "next", false);
    listen(addBox(scene, {0, 0, 100, 100}), "old");
    director->replaceScene(TransitionFade::create(0.5f, next));
    director->step(FRAME);
    ASSERT_TRUE(director->isInTransition());
    InputInjector::touchDown({50, 50});
    InputInjector::keyRelease(KeyCode::Back);
    for (int i = 0; i < 60 && director->isInTransition(); ++i) {
        director->step(FRAME);
    }
    ASSERT_FALSE(director->isInTransition());
    ASSERT_EQ(director->getRunningScene(), next);
    // The touch began during the fade: its end reaches nobody, not even the new scene.
    InputInjector::touchMove({51, 50});
    InputInjector::touchUp({51, 50});
    EXPECT_TRUE(heard.empty());
    tap({50, 50});
    InputInjector::keyRelease(KeyCode::Back);
    EXPECT_EQ(heard, (Heard{"next began", "next ended", "next Back"}));
}

TEST_F(InputInjection, TouchThatEndsDuringATransitionEndsSilently) {
    listen(addBox(scene, {0, 0, 100, 100}), "old");
    InputInjector::touchDown({50, 50});
    director->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    director->step(FRAME);
    ASSERT_TRUE(director->isInTransition());
    InputInjector::touchMove({51, 50});
    InputInjector::touchUp({51, 50});
    EXPECT_EQ(heard, (Heard{"old began"}));
}

}  // namespace
}  // namespace engine::testing
