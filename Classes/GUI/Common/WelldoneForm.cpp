// The praise popup: the board, the praise skeleton of the device language, the Ok button and
// the native ad inside the board.
#include "GUI/Common/WelldoneForm.h"

#include "Common/GTools.h"
#include "Common/SoundManage.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LayoutLoader.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Only its children show: the node's own picture and opacity stay out of them.
void showOnlyChildren(engine::Node* node) {
    // A null node is accepted, so a widget missing from the layout is skipped. Cascading goes off
    // together with the zero opacity, otherwise the children would fade out with the node.
    if (node != nullptr) {
        node->setCascadeOpacityEnabled(false);
        node->setOpacity(0);
    }
}

}  // namespace

WelldoneForm::WelldoneForm() : Form(WINDOW_ID_WELLDONE) {}

WelldoneForm* WelldoneForm::create() {
    return engine::initAndAutorelease(new WelldoneForm());
}

void WelldoneForm::showPraiseThen(int aniType, std::function<void()> then, const char* logTag) {
    GameScene* scene = GameScene::getRunningGameScene();
    // The popup is created only when a scene exists to hold it, so one null check covers both
    // failures.
    WelldoneForm* praise = scene != nullptr ? create() : nullptr;
    if (praise == nullptr) {
        engine::logWarning(logTag, "no game scene or praise popup: the step ends at once");
        then();
        return;
    }
    // Both values go in before addPopLayer, because entering the scene runs buildUI, which reads
    // aniType_.
    praise->setAniType(aniType);
    praise->setCallback(std::move(then));
    scene->addPopLayer(praise, POPUP_Z);
}

std::string WelldoneForm::animationNameForType(int type) {
    switch (type) {
        case WELLDONE_ANI_STEP:
            return "animation";
        case WELLDONE_ANI_CHECKOUT:
            return "animation2";
        case WELLDONE_ANI_SPARE:
            return "animation3";
        default:
            // The empty name tells buildUI to leave the skeleton without an animation.
            return {};
    }
}

void WelldoneForm::onEnter() {
    Form::onEnter();
    // Built once: entering again after a pushed scene keeps the popup as it was.
    if (root_ == nullptr) {
        buildUI();
    }
    // This stands outside the check above, so the banner is hidden again on each entry, not just
    // the first.
    VexoSDK::getInstance()->hideBannerAD();
}

void WelldoneForm::buildUI() {
    // Asked once and kept, so the board's opening and the ad request at the end of this method
    // agree even if availability changes in between.
    showNativeAd_ = VexoSDK::getInstance()->HaveNativeAd();
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    // root_ stays null here, so the next onEnter tries the build again.
    if (root_ == nullptr) {
        return;  // the loader has logged why; the popup shows nothing
    }
    addChild(root_);
    // The layout's dark panel is the cover, whatever the design width.
    coverWindow(root_);

    const engine::Size window = getWindowSize();
    Widget* centre = findWidgetByName(root_, "Img_Center");
    if (centre != nullptr) {
        centre->setPosition(window.width / 2.0f, window.height / 2.0f);
    }
    showOnlyChildren(centre);

    Widget* board = findWidgetByName(root_, "Panel_Board");
    Widget* top = findWidgetByName(root_, "Panel_Board_Top");
    Widget* bottom = findWidgetByName(root_, "Panel_Board_Bottom");

    Widget* title = findWidgetByName(top, "Img_Title");
    showOnlyChildren(title);
    if (Widget* light = findWidgetByName(top, "Img_Title_Light")) {
        // Below zero, so the light draws behind siblings left at the default order.
        light->setLocalZOrder(-1);
        // The turn and the fade run side by side: 360 degrees in 5 seconds is 72 a second, so the
        // light has turned 144 degrees when the 2-second fade ends.
        light->runAction(engine::RepeatForever::create(
            engine::RotateBy::create(TITLE_LIGHT_TURN_SECONDS, 360.0f)));
        light->setOpacity(0);
        light->runAction(engine::FadeIn::create(TITLE_LIGHT_FADE_SECONDS));
    }

    // Makes room for the ad by moving the top and bottom parts apart; a board 400 high puts the
    // top at 450 and the bottom at 0.
    if (showNativeAd_ && board != nullptr) {
        if (top != nullptr) {
            top->setPositionY(board->getContentSize().height + NATIVE_AD_BOARD_GAP);
        }
        if (bottom != nullptr) {
            bottom->setPositionY(0.0f);
        }
    }

    const bool chinese = GTools::isChineseDevice();
    praise_ = engine::SkeletonAnimation::create(
        chinese ? "skeleton/welldone/c_welldone.json" : "skeleton/welldone/welldone.json",
        chinese ? "skeleton/welldone/c_welldone.atlas" : "skeleton/welldone/welldone.atlas", 1.0f);
    if (praise_ != nullptr) {
        const std::string animation = animationNameForType(aniType_);
        if (!animation.empty()) {
            praise_->setAnimation(0, animation, false);
        }
        // The title's zero opacity does not reach the skeleton, since cascading is off. Without a
        // title nothing parents the skeleton, so the raw pointer is cleared rather than left to
        // dangle.
        if (title != nullptr) {
            title->addChild(praise_, SKELETON_Z_ORDER);
        } else {
            praise_ = nullptr;
        }
    }

    if (Widget* close = findWidgetByName(bottom, "Img_Close")) {
        GTools::setLocalText(close, "Txt_Msg_Ok");
        close->setTouchEnabled(true);
        close->addTouchEventListener(this, &WelldoneForm::onTouchClose);
        delayShowNode(close, CLOSE_BUTTON_DELAY, FORM_SHOW_SPEED_NORMAL, false);
    }

    // The insets come off both sides: a board at (100, 200) of 600 by 300 gives an ad at (125,
    // 215) of 550 by 270.
    if (showNativeAd_ && board != nullptr) {
        const engine::Rect rect = GTools::toWorldRect(board);
        VexoSDK::getInstance()->ShowNativeAdWithRect(
            static_cast<int>(rect.origin.x + NATIVE_AD_INSET_X),
            static_cast<int>(rect.origin.y + NATIVE_AD_INSET_Y),
            static_cast<int>(rect.size.width - 2.0f * NATIVE_AD_INSET_X),
            static_cast<int>(rect.size.height - 2.0f * NATIVE_AD_INSET_Y));
    }

    delayExecute(this, PRAISE_SOUND_DELAY,
                 [] { SoundManage::getInstance()->playSound(RES_SOUND_ID_PRAISE); });
}

void WelldoneForm::onTouchClose(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    // The callback may remove the popup from its parent; this reference keeps the object alive
    // until removeFromParent below has run.
    engine::RefPtr<WelldoneForm> keep(this);
    delayEnableWidget(button, 0.5f);
    VexoSDK::getInstance()->HideNativeAd();
    if (callback_) {
        // A copy is called, so a callback that sets a new one on this popup does not destroy the
        // function while it runs.
        const std::function<void()> callback = callback_;
        callback();
    }
    removeFromParent();
}
