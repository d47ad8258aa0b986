// The delayed clean-up of unused textures.
#include <gtest/gtest.h>

#include "Common/ResourceManager.h"
#include "GameTestFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using ResourceManagerTest = game::test::GameTestFixture;

// What the clean-up drops depends on who else holds a texture: "kept" has an extra reference and
// stays, while "dropped" is held by nobody outside the cache and goes.
TEST_F(ResourceManagerTest, UnusedTexturesGoOnAFollowingFrameOnce) {
    engine::TextureCache::reset();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    auto* picture = new engine::Image();
    picture->initWithSize(2, 2);
    engine::Texture2D* kept = cache->addImage(picture, "kept");
    cache->addImage(picture, "dropped");
    // Both textures are made from this one picture, and the test gives up its own reference from
    // new once they exist.
    picture->release();
    kept->retain();  // a node still shows it
    ASSERT_EQ(cache->getTextureCount(), 2u);

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    // Asking twice before any frame has run must still leave no SCHEDULE_CLEAR entry behind.
    ResourceManager::getInstance()->delayClearMemory();
    ResourceManager::getInstance()->delayClearMemory();
    director->step(1.0f / 60.0f);
    // The first step after the request removes nothing yet; the count falls within the next two.
    EXPECT_EQ(cache->getTextureCount(), 2u);
    director->step(1.0f / 60.0f);
    director->step(1.0f / 60.0f);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_FALSE(
        director->getScheduler()->isScheduled("SCHEDULE_CLEAR", ResourceManager::getInstance()));
    kept->release();
    engine::TextureCache::reset();
}

}  // namespace
