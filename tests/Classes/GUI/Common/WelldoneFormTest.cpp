// The praise popup: the praise animation by type and language, the Ok button that pops in and
// closes it, the native ad inside the board, and its sound.
#include <gtest/gtest.h>

#include "GUI/Base/UIManager.h"
#include "GUI/Common/WelldoneForm.h"
#include "PopupTestFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::ui::Widget;

// Opens the praise popup in a scene and checks what the player sees, hears and touches. The open
// helper hands a popup to the scene, and tests step time by frames, 60 to the second, before they
// look up widgets by name. The callback raises closes_, so a popup that closed twice would show up
// as 2. Sounds, host calls and ad requests are read back through the fixture.
class WelldoneFormTest : public PopupTestFixture {
  protected:
    WelldoneForm* open(int aniType, bool withCallback = true) {
        WelldoneForm* popup = WelldoneForm::create();
        EXPECT_NE(popup, nullptr);
        if (withCallback) {
            popup->setCallback([this] { ++closes_; });
        }
        // Type and callback are set before the popup enters the scene, so whatever it starts on
        // entering already sees them.
        popup->setAniType(aniType);
        scene()->addChild(popup, 10);
        return popup;
    }

    int closes_ = 0;
};

// Types without an animation, here 5 and -1, still load the skeleton but leave the animation name
// empty. The Chinese cases come last because the loop never switches the language back.
TEST_F(WelldoneFormTest, PraiseAnimationFollowsTheTypeAndTheDeviceLanguage) {
    const struct {
        int type;
        bool chinese;
        const char* skeleton;
        const char* animation;
    } cases[] = {
        {WELLDONE_ANI_STEP, false, "skeleton/welldone/welldone.json", "animation"},
        {WELLDONE_ANI_CHECKOUT, false, "skeleton/welldone/welldone.json", "animation2"},
        {WELLDONE_ANI_SPARE, false, "skeleton/welldone/welldone.json", "animation3"},
        {5, false, "skeleton/welldone/welldone.json", ""},
        {-1, false, "skeleton/welldone/welldone.json", ""},
        {WELLDONE_ANI_STEP, true, "skeleton/welldone/c_welldone.json", "animation"},
        {WELLDONE_ANI_CHECKOUT, true, "skeleton/welldone/c_welldone.json", "animation2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.chinese ? " in Chinese" : ""));
        if (c.chinese) {
            useChinese();
        }
        WelldoneForm* popup = open(c.type);
        engine::SkeletonAnimation* praise = popup->getPraiseSkeleton();
        ASSERT_NE(praise, nullptr);
        EXPECT_EQ(praise->getSkeleton().getData().getSourceName(), c.skeleton);
        EXPECT_EQ(praise->getCurrentAnimationName(0), c.animation);
        // The unknown types expect an empty name, so they have no track to ask about looping.
        if (*c.animation != '\0') {
            EXPECT_FALSE(praise->getCurrent(0)->isLoop());
        }
        Widget* title = widget(popup->getRoot(), "Img_Title");
        EXPECT_EQ(praise->getParent(), title);
        EXPECT_EQ(praise->getLocalZOrder(), 10);
        popup->removeFromParent();
    }
}

TEST_F(WelldoneFormTest, BoardShowsOnlyItsChildrenAndTheTitleLightTurnsAndFadesIn) {
    WelldoneForm* popup = open(WELLDONE_ANI_STEP);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_WELLDONE), popup);
    Widget* centre = widget(popup->getRoot(), "Img_Center");
    EXPECT_EQ(centre->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(centre->getOpacity(), 0);
    // With cascading off, the parent can sit at opacity 0 while its children still draw at their
    // own opacity.
    EXPECT_FALSE(centre->isCascadeOpacityEnabled());
    Widget* title = widget(popup->getRoot(), "Img_Title");
    EXPECT_EQ(title->getOpacity(), 0);
    EXPECT_FALSE(title->isCascadeOpacityEnabled());
    Widget* light = widget(popup->getRoot(), "Img_Title_Light");
    EXPECT_EQ(light->getLocalZOrder(), -1);
    EXPECT_EQ(light->getOpacity(), 0);
    // Opacity 128 of 255 after 1 s fits a 2 s fade, and 72 of 360 degrees fits a 5 s turn.
    stepFrames(60);  // 1 s: half faded in, a fifth of a turn
    EXPECT_NEAR(light->getOpacity(), 128, 3);
    EXPECT_NEAR(light->getRotation(), 72.0f, 1.0f);
    // The Ok caption comes from the localisation table.
    auto* caption = dynamic_cast<engine::ui::Text*>(
        engine::ui::findWidgetByName(widget(popup->getRoot(), "Img_Close"), "Txt_Local"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "OK");
}

TEST_F(WelldoneFormTest, OkPopsInAfterASecondAndClosesOnceWithTheCallback) {
    WelldoneForm* popup = open(WELLDONE_ANI_CHECKOUT);
    engine::WeakRef<WelldoneForm> weak(popup);
    Widget* ok = widget(popup->getRoot(), "Img_Close");
    // The point is stored because the last tap comes after the popup has gone, when the button can
    // no longer be asked where it is.
    const engine::Vec2 okPoint = worldCentre(ok);
    EXPECT_FLOAT_EQ(ok->getScale(), 0.0f);
    EXPECT_TRUE(effectsPlayed().empty());
    stepFrames(31);  // 0.52 s: the praise sound
    EXPECT_EQ(effectsPlayed(), std::vector<int>{68});
    tapAt(okPoint);  // not there yet
    stepFrames(28);  // 0.98 s
    EXPECT_EQ(closes_, 0);
    EXPECT_FLOAT_EQ(ok->getScale(), 0.0f);
    stepFrames(20);  // 1.32 s: popped in
    EXPECT_FLOAT_EQ(ok->getScale(), 1.0f);

    // Press and release are sent apart because they do different things: the press plays effect 6
    // and starts the squash, the release closes the popup.
    engine::InputInjector::touchDown(okPoint);
    EXPECT_EQ(effectsPlayed(), (std::vector<int>{68, 6}));
    EXPECT_NEAR(ok->getScaleX(), 1.0f, 0.01f);  // the squash starts from 1
    stepFrames(3);
    EXPECT_GT(ok->getScaleX(), 1.0f);
    engine::InputInjector::touchUp(okPoint);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(hostCallCount("hideNativeAd"), 1u);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_WELLDONE), nullptr);
    // A second tap on the same spot must not run the callback again, and the 40 frames give a
    // leftover reference time to be dropped.
    tapAt(okPoint);
    stepFrames(40);
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(WelldoneFormTest, WithoutACallbackOkOnlyRemovesItAndTheBackKeyDoesNothing) {
    WelldoneForm* popup = open(WELLDONE_ANI_STEP, false);
    engine::InputInjector::keyRelease(engine::KeyCode::Back);
    // 80 frames are about 1.33 s, past the pop-in, so Ok can be tapped right after.
    stepFrames(80);
    EXPECT_EQ(popup->getParent(), scene());
    tap(widget(popup->getRoot(), "Img_Close"));
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_WELLDONE), nullptr);
}

TEST_F(WelldoneFormTest, WithoutAGameSceneThePraisedStepEndsAtOnce) {
    expectedProblems_ = 1;
    // No frame is stepped before the check, so the callback has to run inside the call itself.
    WelldoneForm::showPraiseThen(WELLDONE_ANI_STEP, [this] { ++closes_; }, "test");
    EXPECT_EQ(closes_, 1);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(WelldoneFormTest, NativeAdOpensTheBoardAndFillsItInset) {
    // The plain popup goes first and must request nothing, so the single entry in the request list
    // at the end belongs to the second popup.
    setNativeAdReady(false);
    WelldoneForm* plain = open(WELLDONE_ANI_STEP);
    EXPECT_FALSE(plain->isShowingNativeAd());
    EXPECT_FLOAT_EQ(widget(plain->getRoot(), "Panel_Board_Top")->getPositionY(), 190.0f);
    EXPECT_FLOAT_EQ(widget(plain->getRoot(), "Panel_Board_Bottom")->getPositionY(), 110.0f);
    EXPECT_TRUE(nativeAdRequests().empty());
    plain->removeFromParent();

    setNativeAdReady(true);
    WelldoneForm* popup = open(WELLDONE_ANI_STEP);
    EXPECT_TRUE(popup->isShowingNativeAd());
    // "Panel_Board" is 520 x 220 at (40, 65) in the 600 x 430 "Img_Center" at the window's
    // centre: its world box is (220, 170, 520, 220).
    EXPECT_FLOAT_EQ(widget(popup->getRoot(), "Panel_Board_Top")->getPositionY(), 270.0f);
    EXPECT_FLOAT_EQ(widget(popup->getRoot(), "Panel_Board_Bottom")->getPositionY(), 0.0f);
    // The ad is that world box less 25 at either side and 15 above and below: 220 + 25 = 245, 170
    // + 15 = 185, 520 - 50 = 470 and 220 - 30 = 190.
    EXPECT_EQ(nativeAdRequests(), (std::vector<std::vector<int>>{{245, 185, 470, 190}}));
}

}  // namespace
}  // namespace game::test
