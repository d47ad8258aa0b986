// Frame animations played by Animate, and the animation cache.
#include <gtest/gtest.h>

#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Plays three one-pixel frames cut from a 3 x 1 sheet and tells which one a sprite shows by the x
// origin of its texture rectangle: frame i is cut at x = i, so the origin is the frame number.
// Time moves only through stepFrames, so each check is tied to a count of 1/60 s steps. Tear-down
// empties the animation cache, then the texture cache, before the base fixture goes.
class Animations : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sheet_ = testing::makeTexture(3, 1, [](int, int) { return Color4B::WHITE; });
        for (int i = 0; i < 3; ++i) {
            frames_.push_back(
                SpriteFrame::create(sheet_.get(), Rect(static_cast<float>(i), 0, 1, 1)));
        }
    }
    void TearDown() override {
        AnimationCache::reset();
        TextureCache::reset();
        EngineTest::TearDown();
    }
    float shownX(Sprite* sprite) const { return sprite->getTextureRect().origin.x; }

    RefPtr<Texture2D> sheet_;
    std::vector<SpriteFrame*> frames_;
};

TEST_F(Animations, AnimateShowsEachFrameForItsDelayAndLoops) {
    Scene* scene = runEmptyScene();
    Sprite* sprite = Sprite::createWithTexture(sheet_.get(), {0, 0, 1, 1});
    scene->addChild(sprite);
    // Three frames of 0.1 s played twice last 3 * 0.1 * 2 = 0.6 s.
    Animation* animation = Animation::createWithSpriteFrames(frames_, 0.1f, 2);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    stepFrames(1);
    EXPECT_EQ(shownX(sprite), 0.0f);
    // Frame boundaries every 6 frames of 1/60 s.
    const float expected[] = {1, 2, 0, 1, 2};
    for (float x : expected) {
        stepFrames(6);
        EXPECT_EQ(shownX(sprite), x);
    }
    // This makes 1 + 5 * 6 + 6 = 37 steps, one more than the 36 that fill 0.6 s, so the action has
    // ended and been removed.
    stepFrames(6);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownX(sprite), 2.0f);  // the last frame stays
}

TEST_F(Animations, RestoreOriginalFrameShowsTheFirstPictureAgain) {
    Scene* scene = runEmptyScene();
    // The animation leaves out frame 0, so an origin of 0 at the end can come only from the
    // restore.
    const std::vector<SpriteFrame*> two{frames_[1], frames_[2]};
    Sprite* sprite = Sprite::createWithSpriteFrame(frames_[0]);
    scene->addChild(sprite);
    Animation* animation = Animation::createWithSpriteFrames(two, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // Three steps are 0.05 s, inside the first 0.1 s frame; the next 20 go past the whole 0.2 s.
    stepFrames(3);
    EXPECT_EQ(shownX(sprite), 1.0f);
    stepFrames(20);
    EXPECT_EQ(shownX(sprite), 0.0f);
}

TEST_F(Animations, CacheFindsByNameAndGetLogsWhenMissing) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* animation = Animation::createWithSpriteFrames(frames_, 0.1f);
    cache->addAnimation(animation, "ANI_ZENGYI");
    EXPECT_EQ(cache->findAnimation("ANI_ZENGYI"), animation);
    cache->removeAnimation("ANI_ZENGYI");
    EXPECT_EQ(cache->findAnimation("ANI_ZENGYI"), nullptr);
    // Registered before the lookup that logs it.
    expectLogProblem("animation \"ANI_JIANYI\" not found");
    EXPECT_EQ(cache->getAnimation("ANI_JIANYI"), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
