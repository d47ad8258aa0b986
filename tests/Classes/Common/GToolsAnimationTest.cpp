// The toolbox's frame animations: every frame from 1 to count, stopping at the first gap.
#include <gtest/gtest.h>

#include "Common/GTools.h"
#include "GameTestFixture.h"
#include "engine/render/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

// Registers walk frames 01, 02, 03 and 05, leaving out 04 as the gap. The caches are shared by the
// whole process, so each test fills them afresh and empties them afterwards.
class GToolsAnimationTest : public game::test::GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        auto* picture = new engine::Image();
        picture->initWithSize(8, 8);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture, "t");
        // Gives up the reference that came with `new`; the texture is used through the cache from
        // here on.
        picture->release();
        for (const char* name : {"walk01.png", "walk02.png", "walk03.png", "walk05.png"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(texture, {0, 0, 4, 4}), name);
        }
    }
    void TearDown() override {
        // Users go before what they use: animations hold frames, and frames refer to textures.
        engine::AnimationCache::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        GameTestFixture::TearDown();
    }
    static engine::Animation* find(const std::string& name) {
        return engine::AnimationCache::getInstance()->findAnimation(name);
    }
};

// Asking for 6 takes 01, 02 and 03, finds no 04 and stops, so 05 is not reached and the animation
// has 3 frames. A count of 0 or a prefix without frames returns false and leaves nothing in the
// cache under that name.
TEST_F(GToolsAnimationTest, CollectsFramesOneToCountAndStopsAtTheFirstMissingOne) {
    struct Case {
        const char* prefix;
        const char* name;
        int count;
        bool added;
        size_t frames;
    };
    const Case cases[] = {
        {"walk", "all three", 3, true, 3},   {"walk", "two", 2, true, 2},
        {"walk", "gap at four", 6, true, 3}, {"walk", "none asked", 0, false, 0},
        {"run", "no frames", 3, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GTools::addAnimation(c.prefix, c.name, c.count), c.added) << c.name;
        engine::Animation* animation = find(c.name);
        ASSERT_EQ(animation != nullptr, c.added) << c.name;
        if (animation != nullptr) {
            EXPECT_EQ(animation->getFrames().size(), c.frames) << c.name;
            EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
            EXPECT_EQ(animation->getLoops(), 1u);
        }
    }
    GTools::removeAnimation("all three");
    EXPECT_EQ(find("all three"), nullptr);
    // Removing an unknown name must simply do nothing.
    GTools::removeAnimation("never added");
}

}  // namespace
