// The toolbox's white flash: over the running scene, fading out in 0.5 s, then gone.
#include <gtest/gtest.h>

#include "Common/GTools.h"
#include "GameTestFixture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using GToolsSplashTest = game::test::GameTestFixture;

// Runs the flash through its whole life by stepping the director by hand, so the result depends on
// the frame count and not on real time.
TEST_F(GToolsSplashTest, FlashCoversTheWindowFadesAndRemovesItself) {
    engine::Director* director = engine::Director::getInstance();
    GTools::screenSplash();  // no running scene: nothing happens
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    GTools::screenSplash();
    // Exactly one child also shows that the call made without a scene left nothing waiting to be
    // added later.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    engine::Node* flash = scene->getChildren().front();
    EXPECT_EQ(flash->getLocalZOrder(), 100);
    EXPECT_EQ(flash->getContentSize(), director->getWinSize());
    EXPECT_EQ(flash->getOpacity(), 255);
    // 15 frames of 1/60 s make 0.25 s, half of the fade.
    for (int frame = 0; frame < 15; ++frame) {
        director->step(1.0f / 60.0f);
    }
    EXPECT_LT(flash->getOpacity(), 255);
    EXPECT_GT(flash->getOpacity(), 0);
    // 35 frames in all make about 0.58 s, past the end of the fade.
    for (int frame = 0; frame < 20; ++frame) {
        director->step(1.0f / 60.0f);
    }
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
