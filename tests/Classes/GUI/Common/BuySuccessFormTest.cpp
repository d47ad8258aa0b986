// The obtained-item popup: what it shows, the rising amount, one claim per popup on touch end,
// and the screen behind it kept from every touch.
#include <gtest/gtest.h>

#include "GUI/Base/UIManager.h"
#include "GUI/Common/BuySuccessForm.h"
#include "PopupTestFixture.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace game::test {
namespace {

using engine::ui::Widget;

constexpr const char* ICON = "ui/msgbox/rate_star.png";  // 48 x 48

// The fixture is built anew for each test, so claims_ starts empty. Within a test it keeps growing
// until it is cleared by hand.
class BuySuccessFormTest : public PopupTestFixture {
  protected:
    // Each claim stores the node the popup passes as sender, so a test can check both how often it
    // fired and for whom. The callback captures the fixture, so a popup must not fire it once the
    // test is over.
    BuySuccessForm* open(int number) {
        BuySuccessForm* popup = BuySuccessForm::create(
            ICON, Widget::TextureResType::Local, 1.0f,
            [this](engine::Node* sender) { claims_.push_back(sender); }, number);
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 10);
        return popup;
    }
    // Looks at the popup's direct children only and returns the first label; the pictures on the
    // cover are not searched. Null means that no amount is showing.
    static engine::Label* amountOf(BuySuccessForm* popup) {
        for (engine::Node* child : popup->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label;
            }
        }
        return nullptr;
    }

    std::vector<engine::Node*> claims_;
};

TEST_F(BuySuccessFormTest, ShowsTheIconOverATurningLightWithSparkles) {
    BuySuccessForm* popup = open(0);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_BUY_SUCCESS), popup);
    engine::ui::Layout* cover = popup->getCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(cover->getBackGroundColorOpacity(), 150);
    // The whole list is compared, so a second or repeated effect would fail too.
    EXPECT_EQ(effectsPlayed(), std::vector<int>{68});

    engine::ui::ImageView* light = nullptr;
    engine::ui::ImageView* icon = nullptr;
    int particles = 0;
    for (engine::Node* child : cover->getChildren()) {
        // Pictures are told apart by texture file, not by child order: whichever is not the light
        // counts as the icon.
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(child)) {
            (image->getTextureFile() == BuySuccessForm::LIGHT_IMAGE ? light : icon) = image;
        } else if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) {
            EXPECT_EQ(child->getLocalZOrder(), 10);
            EXPECT_EQ(child->getPosition(), engine::Vec2(480, 320));
            ++particles;
        }
    }
    ASSERT_NE(light, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(particles, 2);
    EXPECT_EQ(light->getLocalZOrder(), 0);
    EXPECT_EQ(icon->getLocalZOrder(), 1);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(icon->getTextureFile(), ICON);
    // The light turns once every 2 s.
    stepFrames(30);
    // 30 frames are 0.5 s, a quarter of the 2 s turn, hence 90 degrees. One frame turns 3 degrees,
    // so the tolerance is less than a frame.
    EXPECT_NEAR(light->getRotation(), 90.0f, 1.0f);
    EXPECT_EQ(amountOf(popup), nullptr);
}

TEST_F(BuySuccessFormTest, AmountRisesTwoHundredPointsAndGoesWhileThePopupStays) {
    // Neither zero nor a negative number gets a label.
    for (int number : {0, -5}) {
        BuySuccessForm* none = open(number);
        EXPECT_EQ(amountOf(none), nullptr) << number;
        none->removeFromParent();
    }
    BuySuccessForm* popup = open(50);
    engine::Label* amount = amountOf(popup);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "+50");
    EXPECT_EQ(amount->getLocalZOrder(), 99);
    EXPECT_EQ(amount->getPosition(), engine::Vec2(480, 320 - 24));  // under the icon's middle
    EXPECT_EQ(amount->getOutlineWidth(), 1);
    EXPECT_EQ(amount->getTextColor(), (engine::Color4B{255, 255, 0, 255}));
    stepFrames(45);  // 0.75 s
    // Halfway through: 200 points over 90 frames make 100 after 45, from the start at 320 - 24 =
    // 296.
    EXPECT_NEAR(amount->getPositionY(), 296 + 100, 2.0f);
    // 45 + 47 = 92 frames, just past the 90 of the rise. The label has left the popup by then, so
    // it is looked up again and the old pointer is not used.
    stepFrames(47);
    EXPECT_EQ(amountOf(popup), nullptr);
    EXPECT_EQ(popup->getParent(), scene());
    // A number set later is stored but brings no label back.
    popup->setNumber(7);
    EXPECT_EQ(popup->getNumber(), 7);
    EXPECT_EQ(amountOf(popup), nullptr);
}

TEST_F(BuySuccessFormTest, TouchEndAnywhereClaimsOnceAndRemovesThePopupAtOnce) {
    addScreenBehind();

    // The middle, two opposite corners of the 960 x 640 screen and a point above the icon.
    const engine::Vec2 points[] = {{480, 320}, {5, 5}, {950, 630}, {480, 500}};
    for (const engine::Vec2& point : points) {
        claims_.clear();
        BuySuccessForm* popup = open(50);
        stepFrames(10);  // during the rise of the amount
        engine::InputInjector::touchDown(point);
        EXPECT_TRUE(claims_.empty());
        engine::InputInjector::touchUp(point);
        ASSERT_EQ(claims_.size(), 1u);
        // Only the address is compared; the popup is already closed and must not be dereferenced
        // here.
        EXPECT_EQ(claims_[0], popup);
        EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
        tapAt(point);  // the next tap reaches the screen again
        EXPECT_EQ(claims_.size(), 1u);
    }
    // One press for each of the four follow-up taps. Had the closing touches gone through as well,
    // there would be more.
    EXPECT_EQ(behindPresses_, 4);

    // A cancelled touch claims nothing and reaches nothing behind.
    claims_.clear();
    open(0);
    engine::InputInjector::touchDown({100, 100});
    engine::InputInjector::touchCancel({100, 100});
    EXPECT_TRUE(claims_.empty());
    EXPECT_EQ(behindPresses_, 4);
}

TEST_F(BuySuccessFormTest, WithoutACallbackATapOnlyRemovesItAndTheBackKeyKeepsIt) {
    BuySuccessForm* popup =
        BuySuccessForm::create(ICON, Widget::TextureResType::Local, 2.0f, nullptr, 0);
    scene()->addChild(popup);
    // The weak reference does not keep the popup alive, so null after the tap proves that it was
    // destroyed, not merely detached.
    engine::WeakRef<BuySuccessForm> weak(popup);
    engine::InputInjector::keyRelease(engine::KeyCode::Back);
    stepFrames(1);
    EXPECT_EQ(popup->getParent(), scene());
    tapAt({480, 320});
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(UIManager::getInstance()->findForm(WINDOW_ID_BUY_SUCCESS), nullptr);
}

}  // namespace
}  // namespace game::test
