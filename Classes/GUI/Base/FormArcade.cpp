// The form's arcade launch, its video offer and the offer-wall reward.
#include <cmath>

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "GUI/Base/Form.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/BuySuccessForm.h"
#include "MiniGame/MiniGTools.h"
#include "MiniGame/MiniGame.h"
#include "SDK/VexoSDK.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* ARCADE_REWARD_ICON = "imgs/common/ui_reward_2.png";
constexpr const char* OFFER_WALL_REWARD_ICON = "imgs/common/ui/ui_reward_0.png";
constexpr float OFFER_WALL_REWARD_DELAY = 0.5f;

VexoSDK& host() {
    return *VexoSDK::getInstance();
}

// A save without coins counts as 0, so the first win stores 50. Only the stored number changes
// here; screens that show coins have to be refreshed separately.
void addCoins(int amount) {
    SaveManage* save = SaveManage::getInstance();
    save->setIntSave(SAVE_ID_INT_COIN, save->getIntSave(SAVE_ID_INT_COIN, 0) + amount);
}

void showRewardPopup(Form* form, const char* icon, int amount, BuySuccessForm::Callback closed) {
    BuySuccessForm* popup = BuySuccessForm::create(icon, BuySuccessForm::TextureResType::Local,
                                                   1.0f, std::move(closed), amount);
    // The coins are paid before this is called, so a popup that cannot be built costs the player
    // the message, not the reward.
    if (popup != nullptr) {
        form->addChild(popup, Form::REWARD_POPUP_Z);
    }
}

}  // namespace

void Form::playVideo(const std::string& key, engine::Ref* /*button*/) {
    videoKey_ = key;
    // The player may answer after this form is gone, so the dialog's callback holds it weakly and
    // does nothing then.
    engine::WeakRef<Form> self(this);
    AlertDialog* offer = AlertDialog::createWatchVideoDialog([self](Enum_AlertDialogButton b) {
        Form* form = self.get();
        // Closing the offer refuses it: no video, no message.
        if (form == nullptr || b != ALERT_BUTTON_VIDEO) {
            return;
        }
        // Asked at the moment of the answer, not when the offer opens, since a video can become
        // ready or run out in between. The key is also read from the form now, so the latest
        // playVideo call decides it.
        if (host().canPlayVideo()) {
            form->showRewardVideo(form->videoKey_);
        } else if (AlertDialog* none = AlertDialog::createDialog(ALERT_MSG_NO_VIDEO, false, {})) {
            none->show();
        }
    });
    if (offer != nullptr) {
        offer->show();
    }
}

void Form::addOfferWallListener() {
    // The observer captures the plain this pointer, so it must be removed before the form is
    // destroyed. Registration and removal both use this form and the same notification name as
    // their key.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* payload) { offerWallReward(payload); }, NOTIFY_OFFER_WALL_REWARD);
}

void Form::removeOfferWallListener() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NOTIFY_OFFER_WALL_REWARD);
}

void Form::offerWallReward(engine::Ref* sender) {
    // A null payload and one of another type both give null here and fall into the same branch as
    // 0 or a negative number.
    auto* amount = engine::valueCast<engine::Integer>(sender);
    if (amount == nullptr || amount->getValue() <= 0) {
        engine::logWarning("game",
                           "offer wall: the reward is not a number of coins above 0; "
                           "nothing paid");
        return;
    }
    // Copied out now: the popup is built 0.5 s later, when the payload object may be gone.
    const int coins = amount->getValue();
    // Paid at once and not in the delayed step: if the form is removed during the wait, the popup
    // is cancelled but the coins are kept.
    addCoins(coins);
    delayExecute(this, OFFER_WALL_REWARD_DELAY,
                 [this, coins] { showRewardPopup(this, OFFER_WALL_REWARD_ICON, coins, {}); });
}

void Form::playMiniGame(bool showAdLeaveGame, std::function<void()> done) {
    host().hideBannerAD();
    MiniGTools& arcade = *MiniGTools::getInstance();
    // The hooks are set before the arcade's scene is loaded, so they are in place while it is
    // being built. They capture no form, only a copied flag or nothing, and so stay callable after
    // this form is gone.
    arcade.isShowAdLeaveGameHook = [showAdLeaveGame] { return showAdLeaveGame; };
    arcade.isSoundEnabledHook = [] { return SoundManage::getInstance()->isSoundOn(); };
    // The casts cut the fractions off: a rectangle at x 10.9 is passed on as 10.
    arcade.showNativeAdHook = [](const engine::Rect& rect) {
        host().ShowNativeAdWithRect(
            static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
            static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    };
    arcade.showLoadingNativeAdHook = [] {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // Centres an ad of half the window's width. For a 960 x 640 window: height 290, x 240, y
        // 340, width 480, so it spans 340 to 630 and ends 10 short of the window's height.
        const float height = window.height * 0.5f - 30.0f;
        host().ShowNativeAdWithRect(static_cast<int>(window.width * 0.5f - window.width * 0.25f),
                                    static_cast<int>(window.height - height - 10.0f),
                                    static_cast<int>(window.width * 0.5f),
                                    static_cast<int>(height));
    };
    arcade.hideNativeAdHook = [] { host().HideNativeAd(); };
    arcade.isNativeAdLoadedHook = [] { return host().HaveNativeAd(); };
    arcade.isRejectPopAndNativeHook = [] { return false; };
    // The arcade's three kinds of popup ad all lead to the same one of the host.
    arcade.showPop1Hook = [] { host().showPopAD(); };
    arcade.showPop2Hook = [] { host().showPopAD(); };
    arcade.showNormalPopAdHook = [] { host().showPopAD(); };
    arcade.isShowRandomPopAvailableHook = [] { return GTools::canShowRandomPopAd(); };
    arcade.confirmPopHook = [] { GTools::endRandomPopAd(); };
    // Hiding an ad inside the arcade must never quit the game.
    arcade.hidePopAdHook = [] {};

    SoundManage::getInstance()->stopMusic();
    SoundManage::getInstance()->stopSound();
    engine::Scene* scene = MiniGame::loadMiniGame(true);
    // No result callback is installed on this path, so done is never called.
    if (scene == nullptr) {
        engine::logWarning("game", "arcade: its scene could not be built; staying in the shop");
        return;
    }
    engine::Director::getInstance()->pushScene(scene);

    // This form is retained by the callback: it stays alive underneath the arcade, and the two
    // delays below run on it once the shop's scene runs again.
    engine::RefPtr<Form> self(this);
    arcade.SetResultCallback([self, done = std::move(done)](int result) {
        Form* form = self.get();
        // Done for every result, so that no arcade ad stays over the shop.
        host().HideNativeAd();
        if (result == MINI_GAME_RESULT_WIN) {
            // Stored before the delays start. done runs at 0.1 s and the popup follows at 1.0 s;
            // if done removes this form, the popup is cancelled but the 50 coins stay paid.
            addCoins(ARCADE_WIN_COINS);
            // The plain pointer is enough inside: the delay is an action of the form itself and
            // cannot fire once the form is destroyed.
            form->delayExecute(form, ARCADE_REWARD_DELAY, [form] {
                showRewardPopup(form, ARCADE_REWARD_ICON, ARCADE_WIN_COINS, [](engine::Node*) {
                    engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);
                });
            });
        }
        // A second, independent delay on the same form: it does not wait for the reward's. done is
        // copied into it, as the result callback keeps its own.
        form->delayExecute(form, ARCADE_DONE_DELAY, [done] {
            if (done) {
                done();
            }
        });
    });
}
