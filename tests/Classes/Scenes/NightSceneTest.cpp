// The night between two days: the clock texts emptied, the night's two animations, then exactly
// one fade to a fresh game scene with the hall of the next day.
#include <gtest/gtest.h>

#include "App/GameScale.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "GUI/Base/UIManager.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "Scenes/NightScene.h"
#include "Scenes/NightSceneForm.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using game::test::FRAME;

// The night hands over from one scene to another, so the tests look at the Director's running
// scene at each stage: first the night, then the fade, then the game scene.
class NightSceneTest : public game::test::GameSceneTestFixture {
  protected:
    // Reads the raw text from the store. The default "unset" keeps a key that was never written
    // apart from one that was written as an empty text, which is what the night leaves behind.
    static std::string saved(SAVE_ID id) {
        return engine::KeyValueStore::getInstance()->getStringForKey(SaveMapping::getSaveKey(id),
                                                                     "unset");
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
};

TEST_F(NightSceneTest, TwoAnimationsThenOneFadeToTheNextDaysGameScene) {
    useGameContent();
    SoundManage::getInstance()->setSoundOn(false);
    standInEverything();
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // Both clock texts get a value first, so that finding them empty later proves that the night
    // cleared them.
    store->setStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKIN_TIME), "08:30");
    store->setStringForKey(SaveMapping::getSaveKey(SAVE_ID_STRING_CHECKOUT_TIME), "18:10");
    // The night must leave the day count alone. It is read back with a default of 1, so a lost
    // value would give 1 and not 5.
    SaveManage::getInstance()->setIntSave(SAVE_ID_INT_GAME_DAYS, 5);
    GAME_SCALE_X = 1.25f;  // a wide screen
    GAME_SCALE_Y = 1.0f;
    markCalls();

    NightScene* night = NightScene::scene();
    ASSERT_NE(night, nullptr);
    engine::Director::getInstance()->replaceScene(night);
    stepFrames(1);
    NightSceneForm* form = runningScreen<NightSceneForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getWindowID(), WINDOW_ID_NIGHT);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_NIGHT), form);
    ASSERT_NE(form->getRoot(), nullptr);
    EXPECT_EQ(saved(SAVE_ID_STRING_CHECKIN_TIME), "");
    EXPECT_EQ(saved(SAVE_ID_STRING_CHECKOUT_TIME), "");
    EXPECT_EQ(SaveManage::getInstance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 1), 5);

    engine::SkeletonAnimation* skeleton = form->getSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->getParent(), form);
    EXPECT_EQ(skeleton->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), 1.25f);
    EXPECT_FLOAT_EQ(skeleton->getScaleY(), 1.0f);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), NightSceneForm::DUSK_TO_LIGHT);
    EXPECT_FALSE(skeleton->getCurrent(0)->isLoop());
    // Together with the first frame, this passes the end of the first animation. Neither animation
    // loops, so the change to the second comes from the first one ending.
    stepSeconds(2.1f);
    EXPECT_EQ(skeleton->getCurrentAnimationName(0), NightSceneForm::LIGHT_TO_DUSK);
    EXPECT_FALSE(skeleton->getCurrent(0)->isLoop());
    EXPECT_EQ(running(), night) << "no fade before the second animation has played";
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_HALL], 0);

    // About 4.7 s after the start, the second animation has ended too, and the running scene is
    // now the transition.
    stepSeconds(2.6f);
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr) << "the second animation has ended: the fade runs";
    // The fade needs its target scene when it is created, so the hall is constructed when the fade
    // begins and not when it ends.
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_HALL], 1) << "the next day's scene is built at once";
    stepSeconds(NightSceneForm::FADE_SECONDS + 3 * FRAME);
    GameScene* game = GameScene::getRunningGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getWorkForm(), game->getHallForm());
    // A second fade would build another game scene. Six seconds later, the same pointer and a hall
    // count that is still 1 rule that out.
    stepSeconds(6.0f);
    EXPECT_EQ(GameScene::getRunningGameScene(), game) << "exactly one fade";
    EXPECT_EQ(ledger_.constructed[WINDOW_ID_HALL], 1);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_NIGHT), nullptr);
    EXPECT_GE(countHostCallsSince("hideBannerAD"), 2) << "built and left, the banner hides";
}

TEST_F(NightSceneTest, WithoutTheNightContentTheNextDayStartsAtOnce) {
    standInEverything();
    // Without useGameContent() neither animation can end and start the fade, so the form has to go
    // on by itself. The fade is already running two frames later.
    expectedProblems_ = 3;  // the layout, the skeleton, and the night's own line
    engine::Director::getInstance()->replaceScene(NightScene::scene());
    stepFrames(2);
    ASSERT_NE(dynamic_cast<engine::TransitionFade*>(running()), nullptr);
    stepSeconds(NightSceneForm::FADE_SECONDS + 3 * FRAME);
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr);
    // The texts are emptied even when the night has nothing to show. The test stored nothing
    // beforehand, so "" here and not "unset" means that the key was written.
    EXPECT_EQ(saved(SAVE_ID_STRING_CHECKIN_TIME), "");
}

}  // namespace
