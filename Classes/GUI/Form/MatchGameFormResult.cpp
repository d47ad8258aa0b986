// The match game's outcome: the fail dialog with its retry, or the podium with the player's
// avatar and the reward dialog, whose exit returns to the hall and may end the shop day.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Common/TaskTips.h"
#include "Entity/ItemList.h"
#include "Entity/ShowcaseModel.h"
#include "GUI/Avatar/AvatarRender.h"
#include "GUI/Common/RoleArmature.h"
#include "GUI/Form/HallForm.h"
#include "GUI/Form/MatchGameForm.h"
#include "GUI/Form/MatchStartForm.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Turns the final score into an ending, with showGameOver as the way in. A losing score goes
// straight to the dialog; a winning one builds the podium and, SUCCESS_DELAY later, opens the same
// dialog with its reward. addRewardDialog loads that dialog into dialogLayout_, which giveReward
// and closeDialogThen read, so it has to run before either. Podium and medal each work out the
// place again from score_, so the score must hold still once the outcome has begun. The dialog's
// buttons leave through closeDialogThen, which switches windows only after the closing animation.
constexpr const char* LOG_TAG = "match";
constexpr const char* DIALOG_PANEL = "Panel_Game";
constexpr const char* DIALOG_BODY = "Img_Dialog";
// Seconds between the end of the dialog's closing animation and the step that follows it.
constexpr float EXIT_DELAY = 0.2f;
constexpr float EXIT_BUTTON_X = 300.0f;
constexpr float LIGHT_TURN_SECONDS = 3.0f;

// A null widget, or one that is not a Text, is skipped without a log, so callers pass the result
// of findWidgetByName unchecked. Sixteen characters hold any 32-bit int: "-2147483648" needs 12
// with its terminator.
void setText(Widget* widget, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) {
        label->setString(text);
    }
}

// The locked showcase products a win can hand out: reward type 1, then type 2.
std::vector<ShowcaseModel*> lockedProducts() {
    std::vector<ShowcaseModel*> candidates;
    for (int type : {1, 2}) {
        for (ShowcaseModel* product : ItemList::getInstance()->getShowcaseModelsByType(type)) {
            // Unlock types below 1 are never handed out, even when the player has no permission
            // for them.
            if (product->getUnlockType() >= 1 &&
                !Permission::getInstance()->getItemPermission(product->getKey())) {
                candidates.push_back(product);
            }
        }
    }
    return candidates;
}

}  // namespace

// Tested from the highest limit down, so the first match is the best place: 90 gives first, 89
// second, 74 third and 59 none. Swapping the tests would give third place to every winner.
MatchGameForm::MATCH_PLACE MatchGameForm::placeForScore(int score) {
    return score >= FIRST_SCORE    ? MATCH_PLACE_FIRST
           : score >= SECOND_SCORE ? MATCH_PLACE_SECOND
           : score >= WIN_SCORE    ? MATCH_PLACE_THIRD
                                   : MATCH_PLACE_NONE;
}

// The pointer leads into the static REWARD_BANDS table, so it stays valid and must not be freed.
const MatchGameForm::RewardBand* MatchGameForm::bandForPlace(MATCH_PLACE place) {
    for (const RewardBand& band : REWARD_BANDS) {
        if (band.place == place) {
            return &band;
        }
    }
    return nullptr;
}

void MatchGameForm::showGameOver() {
    if (gameOverCount_ > 0) {
        return;
    }
    // Counted before anything is shown, so a second call returns above and cannot stack another
    // dialog or pay another reward.
    ++gameOverCount_;
    if (placeForScore(score_) == MATCH_PLACE_NONE) {
        showGameFail();
        return;
    }
    showPodium();
    // The podium stands alone for a second before the dialog covers it. The place is worked out
    // again from score_ when the delay ends, not captured here.
    delayExecute(this, SUCCESS_DELAY, [this] { showGameSuccess(); });
    SoundManage::getInstance()->playSound(SOUND_PODIUM);
}

void MatchGameForm::showPodium() {
    resultLayout_ = engine::ui::LayoutLoader::load(RESULT_FILE);
    if (resultLayout_ == nullptr) {
        return;  // the loader has logged why; the reward dialog still follows
    }
    addChild(resultLayout_, OVERLAY_Z);
    coverWindow(resultLayout_);
    GTools::layoutScale(findWidgetByName(resultLayout_, "Img_Bg"));
    Widget* platform = findWidgetByName(resultLayout_, "Img_Platform");
    GTools::autoLayoutNode(platform, CODE_HALF_WIDTH);
    GTools::autoLayoutNode(findWidgetByName(resultLayout_, "Img_Grass"), CODE_SCALE_X);
    GTools::autoLayoutNode(findWidgetByName(resultLayout_, "Img_Coin_Bg"), CODE_TOP, CODE_RIGHT);
    // This is the balance before the reward: giveReward adds its coins only when the dialog opens,
    // after SUCCESS_DELAY.
    setText(findWidgetByName(resultLayout_, "Txt_Coin"),
            SaveManage::getInstance()->getIntSave(SAVE_ID_INT_COIN, 0));
    if (platform == nullptr) {
        engine::logWarning(LOG_TAG, "%s: no widget \"Img_Platform\": the podium stands empty",
                           RESULT_FILE);
        return;
    }
    const int place = placeForScore(score_);
    // Each place has its dot, Img_Dot_1 to Img_Dot_3. The player takes the dot of the place won
    // and rivals fill the other two. Rival indexes start at 0, hence p - 1: a player in second
    // place stands between rival 0 on dot 1 and rival 2 on dot 3, and rival 1 is left out.
    for (int p = MATCH_PLACE_FIRST; p <= MATCH_PLACE_THIRD; ++p) {
        char dotName[16];
        std::snprintf(dotName, sizeof dotName, "Img_Dot_%d", p);
        Widget* dot = findWidgetByName(platform, dotName);
        if (dot == nullptr) {
            engine::logWarning(LOG_TAG, "%s: no widget \"%s\": place %d stands empty", RESULT_FILE,
                               dotName, p);
            // A missing dot costs only its own figure; the other places are still filled.
            continue;
        }
        engine::Node* figure = nullptr;
        if (p == place) {
            if (AvatarRender* avatar = AvatarRender::create()) {
                avatar->setScale(AVATAR_SCALE);
                avatar->playActorStandAnimation();
                avatar->setName("Node_Player");
                figure = avatar;
            }
        } else if (RoleArmature* rival = MatchStartForm::createRival(p - 1)) {
            rival->setName("Node_Rival");
            figure = rival;
        }
        if (figure != nullptr) {
            // The avatar's pictures leave a margin under its feet; the rivals stand on theirs.
            const float drop = p == place ? AVATAR_FOOT_MARGIN : 0.0f;
            // The dot's position is used unchanged as a position inside the platform, so the dots
            // need to be direct children of it. Only the player's figure is lowered, by 16.
            figure->setPosition(dot->getPosition() - engine::Vec2(0.0f, drop));
            platform->addChild(figure, 1);
        }
    }
}

// The layout holds the parts for both outcomes, so each caller hides the panel it does not want.
// The dialog is kept in dialogLayout_ as well as returned.
Widget* MatchGameForm::addRewardDialog() {
    dialogLayout_ = engine::ui::LayoutLoader::load(REWARD_FILE);
    if (dialogLayout_ == nullptr) {
        return nullptr;  // the loader has logged why
    }
    addChild(dialogLayout_, OVERLAY_Z);
    coverWindow(dialogLayout_);
    if (Widget* body = findWidgetByName(dialogLayout_, DIALOG_BODY)) {
        const engine::Size window = getWindowSize();
        body->setPosition(window.width / 2.0f, window.height / 2.0f);
    }
    return dialogLayout_;
}

void MatchGameForm::showGameFail() {
    Widget* dialog = addRewardDialog();
    if (dialog == nullptr) {
        // Without its dialog a lost game could never be left: back to the lobby.
        if (GameScene* running = GameScene::getRunningGameScene()) {
            running->showWinForm(WINDOW_ID_MATCH_START);
        }
        return;
    }
    hideSubWidgetByName(dialog, "Panel_Success");
    // Both buttons share one listener, which tells them apart by name.
    for (const char* name : {"Btn_Retry", "Btn_Exit"}) {
        if (Widget* button = findWidgetByName(dialog, name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(this, &MatchGameForm::onTouchFailButton);
        }
    }
    showFormAction(dialog, DIALOG_PANEL, DIALOG_BODY, 1.0f);
    hideBanner();
}

void MatchGameForm::showGameSuccess() {
    Widget* dialog = addRewardDialog();
    if (dialog == nullptr) {
        leaveToHall();  // the win still ends the day when it should
        return;
    }
    if (auto* title =
            dynamic_cast<engine::ui::ImageView*>(findWidgetByName(dialog, "Image_Title"))) {
        GTools::setLocalImage(title, "Img_FinishMatch_Text");
    }
    hideSubWidgetByName(dialog, "Panel_Fail");
    // The fallback below is the third-place band, the lowest one, so a reward is still given when
    // the score yields no place.
    const RewardBand* band = bandForPlace(placeForScore(score_));
    if (band == nullptr) {
        band = &REWARD_BANDS[2];
    }
    if (auto* medal =
            dynamic_cast<engine::ui::ImageView*>(findWidgetByName(dialog, "Img_No_Icon"))) {
        medal->loadTexture(band->medal);
        if (Widget* light = findWidgetByName(medal, "Img_Reward_Light")) {
            light->setLocalZOrder(-1);
            // One full turn every 3 s, or 120 degrees a second. Since each round ends at the angle
            // it began with, the repeat shows no jump.
            light->runAction(engine::RepeatForever::create(
                engine::RotateBy::create(LIGHT_TURN_SECONDS, 360.0f)));
        }
    }
    // The reward is granted while the dialog is being built, not on exit, so it does not depend on
    // the button being pressed.
    giveReward(*band);
    hideSubWidgetByName(dialog, "Btn_Retry");
    if (Widget* exit = findWidgetByName(dialog, "Btn_Exit")) {
        exit->setTouchEnabled(true);
        // With the retry button hidden, the exit button is the only one left and is moved to a
        // place of its own.
        exit->setPositionX(EXIT_BUTTON_X);
        exit->addTouchEventListener(this, &MatchGameForm::onTouchExit);
    }
    showFormAction(dialog, DIALOG_PANEL, DIALOG_BODY, 1.0f);
    hideBanner();
}

// Gives either one product or coins, never both. The product branch returns early; a failed draw,
// or a successful one with nothing left to unlock, falls through to the coins.
void MatchGameForm::giveReward(const RewardBand& band) {
    Widget* coinsText = findWidgetByName(dialogLayout_, "Txt_Coins");
    // The draw runs from 0 to 99 and the limit itself counts, so the real chance is itemChance + 1
    // in 100: 59 gives 60%, 39 gives 40% and 24 gives 25%.
    if (std::rand() % 100 <= band.itemChance) {
        const std::vector<ShowcaseModel*> candidates = lockedProducts();
        if (!candidates.empty()) {
            // The check for an empty list must come first, because a remainder by zero is
            // undefined.
            const ShowcaseModel* product =
                candidates[static_cast<size_t>(std::rand()) % candidates.size()];
            // The unlock does not depend on the icon: the product is granted even when the dialog
            // has no icon widget or the picture file is absent.
            Permission::getInstance()->unlockItemPermission(product->getKey());
            auto* icon = dynamic_cast<engine::ui::ImageView*>(
                findWidgetByName(dialogLayout_, "Img_Reward_Icon"));
            if (icon != nullptr) {
                icon->ignoreContentAdaptWithSize(true);
                // A product whose picture is not there yet keeps the dialog's gift picture.
                if (engine::FileUtils::getInstance()->isFileExist(product->getUiIcon1())) {
                    icon->loadTexture(product->getUiIcon1());
                } else {
                    engine::logInfo(LOG_TAG,
                                    "showcase product \"%s\": no picture \"%s\"; the reward "
                                    "shows the gift",
                                    product->getKey().c_str(), product->getUiIcon1().c_str());
                }
            }
            if (coinsText != nullptr) {
                coinsText->setVisible(false);
            }
            TaskTips::getInstance()->addTaskTipsBatch({product->getKey()});
            return;
        }
    }
    // The spread is exclusive: first place pays 110 to 139 coins, second 90 to 119 and third 80 to
    // 99.
    const int coins = band.minCoins + std::rand() % band.coinSpread;
    setText(coinsText, coins);
    SaveManage* save = SaveManage::getInstance();
    save->setIntSave(SAVE_ID_INT_COIN, save->getIntSave(SAVE_ID_INT_COIN, 0) + coins);
}

void MatchGameForm::onTouchFailButton(engine::Ref* sender, Widget::TouchEventType type) {
    auto* button = dynamic_cast<Widget*>(sender);
    if (button == nullptr || type != Widget::TouchEventType::Ended) {
        return;
    }
    // Any name other than Btn_Retry leads to the lobby. A retry opens the game window directly,
    // not by way of MatchStartForm::enterMatch, where the entry fee is taken.
    const WINDOW_ID next =
        button->getName() == "Btn_Retry" ? WINDOW_ID_MATCH_GAME : WINDOW_ID_MATCH_START;
    closeDialogThen(button, [next] {
        if (GameScene* running = GameScene::getRunningGameScene()) {
            running->showWinForm(next);
        }
    });
}

void MatchGameForm::onTouchExit(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    closeDialogThen(button, [] { leaveToHall(); });
}

// Runs in order: the button rests for BUTTON_REST, the closing animation plays, then EXIT_DELAY
// passes and the given step runs. Callers put the window change in that step so that it cannot cut
// the animation short.
void MatchGameForm::closeDialogThen(Widget* button, std::function<void()> then) {
    delayEnableWidget(button, BUTTON_REST);
    closeFormAction(
        dialogLayout_, false, DIALOG_PANEL, DIALOG_BODY,
        [this, then = std::move(then)](engine::Node*) { delayExecute(this, EXIT_DELAY, then); });
}

// Reached from a win only: by its exit button, or directly when its dialog cannot be loaded. The
// fail buttons go elsewhere and so never post the end of the day.
void MatchGameForm::leaveToHall() {
    if (GameScene* running = GameScene::getRunningGameScene()) {
        running->showWinForm(WINDOW_ID_HALL);
    }
    // Only a win after closing time ends the shop day.
    if (Player::getInstance()->getIsFinishAllTask()) {
        engine::NotificationCenter::getInstance()->post(
            NOTIFY_FINISH_JOB, engine::Integer::create(HALL_JOB_MATCH_GAME));
    }
}
