// The obtained-item popup: the cover, the light, the sparkles, the icon and the rising amount.
#include "GUI/Common/BuySuccessForm.h"

#include <string>

#include "Common/SoundManage.h"
#include "engine/render/Label.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace {

// Out of 255, so the cover darkens the scene to roughly 59 percent (150 / 255) and what lies
// behind stays faintly visible.
constexpr uint8_t COVER_OPACITY = 150;
constexpr engine::Color4B AMOUNT_COLOR{255, 255, 0, 255};
constexpr float AMOUNT_FONT_SIZE = 50.0f;

}  // namespace

BuySuccessForm::BuySuccessForm() : Form(WINDOW_ID_BUY_SUCCESS) {}

// The arguments are stored before buildUI runs, because buildUI reads the icon, its scale and the
// number from the fields. A failed set-up returns before any of them is touched.
BuySuccessForm* BuySuccessForm::create(const std::string& iconFile, TextureResType textureType,
                                       float iconScale, Callback callback, int number) {
    BuySuccessForm* popup = engine::initAndAutorelease(new BuySuccessForm());
    if (popup == nullptr) {
        return nullptr;
    }
    popup->iconFile_ = iconFile;
    popup->iconTextureType_ = textureType;
    popup->iconScale_ = iconScale;
    popup->callback_ = std::move(callback);
    popup->number_ = number;
    popup->buildUI();
    return popup;
}

void BuySuccessForm::buildUI() {
    const engine::Size window = getWindowSize();
    const engine::Vec2 centre(window.width / 2.0f, window.height / 2.0f);

    cover_ = engine::ui::Layout::create();
    coverWindow(cover_);
    cover_->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
    cover_->setBackGroundColor(engine::Color3B::BLACK);
    cover_->setBackGroundColorOpacity(COVER_OPACITY);
    cover_->addTouchEventListener(this, &BuySuccessForm::onTouchCover);
    addChild(cover_);

    if (auto* light = engine::ui::ImageView::create(LIGHT_IMAGE)) {
        light->setPosition(centre);
        cover_->addChild(light, 0);
        // Each round is a full 360 degrees, so the endless repeat joins without a jump.
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(LIGHT_TURN_SECONDS, 360.0f)));
    }
    addParticleOnWidget(BURST_EFFECT, cover_);
    addParticleOnWidget(STAR_EFFECT, cover_);

    // Stays 0 when the icon does not load; the amount then starts at the window's centre.
    float iconHeight = 0.0f;
    if (auto* icon = engine::ui::ImageView::create(iconFile_, iconTextureType_)) {
        icon->setPosition(centre);
        icon->setScale(iconScale_);
        // Order 1 keeps the icon in front of the light, which sits at 0.
        cover_->addChild(icon, 1);
        iconHeight = icon->getContentSize().height;
    }

    // Zero and negative numbers show no label at all.
    if (number_ > 0) {
        if (auto* amount = engine::Label::createWithTTF("+" + std::to_string(number_), AMOUNT_FONT,
                                                        AMOUNT_FONT_SIZE)) {
            amount->enableOutline(engine::Color4B::BLACK, 1);
            amount->setTextColor(AMOUNT_COLOR);
            // Starts at the icon's lower edge: with a centre y of 480 and an icon height of 100 it
            // begins at 430 and, rising by 200, ends at 630.
            amount->setPosition(centre.x, centre.y - iconHeight / 2.0f);
            // A child of the popup rather than of the cover, so the high order places it above the
            // cover and everything on it.
            addChild(amount, AMOUNT_Z_ORDER);
            // The label removes itself after the rise; the popup stays open until it is tapped.
            amount->runAction(engine::Sequence::create(
                engine::MoveBy::create(AMOUNT_RISE_SECONDS, engine::Vec2(0.0f, AMOUNT_RISE)),
                engine::RemoveSelf::create()));
        }
    }

    SoundManage::getInstance()->playSound(RES_SOUND_ID_OBTAINED);
}

void BuySuccessForm::onTouchCover(engine::Ref* /*sender*/,
                                  engine::ui::Widget::TouchEventType type) {
    // One claim only, even when a second finger ends on the cover in the same frame.
    if (type != engine::ui::Widget::TouchEventType::Ended || claimed_) {
        return;
    }
    // Set before the callback, so a tap handled while the callback runs is turned away as well.
    claimed_ = true;
    // The callback may itself remove the popup and drop the last reference; this one keeps the
    // object alive until the function returns.
    engine::RefPtr<BuySuccessForm> keep(this);
    if (callback_) {
        callback_(this);
    }
    // Comes after the callback, which therefore receives a popup that is still attached.
    removeFromParent();
}
