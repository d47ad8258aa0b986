// The navigation menu: its layout, the three menu modes, the fold-out, the boards, the buttons'
// actions and the ad panel's alternating offer.
#include "GUI/Form/NavMenuForm.h"

#include <algorithm>
#include <cstdlib>

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Common/SoundManage.h"
#include "Common/VexoUtils.h"
#include "GUI/Base/NodeHomeData.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/PhotoForm.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Distance between neighbouring places in the fold-out, along the row to the right of the open
// button and down the column below it.
constexpr float SLOT = 110.0f;
// Seconds for a fold-out button's move and its fade alike, so a button that fades out is gone just
// as it reaches its target.
constexpr float ITEM_MOVE = 0.5f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float HOME_MOVE = 0.2f;
// Keeps the flying coins in front of the layout root, which createUI adds without a z-order of its
// own.
constexpr int COIN_Z = 10;
constexpr int AD_SKELETON_Z = 1;
// GTools::autoLayoutNode codes.
constexpr int LAYOUT_TOP = 1;
constexpr int LAYOUT_RIGHT = 4;

// Stores the node's current position as its home, kept as text in its NodeHomeData. It must run
// before anything moves the node away, since homeOf only reads back what was stored here.
void setHome(Node* node) {
    NodeHomeData::of(node).homePosition = vexo::VexoUtils::pointToString(node->getPosition());
}

// Needs an earlier setHome on the same node. The nodes asked for here, the skin button and the ad
// panel, both get theirs in createUI.
Vec2 homeOf(Node* node) {
    return vexo::VexoUtils::toPoint(NodeHomeData::of(node).homePosition);
}

// Keeps the calendar within two digits: a new save with day 0 shows 1, day 45 shows 45 and day 120
// shows 99. Only the shown text is limited, the saved day is not touched.
int clampedDay(int day) {
    return std::clamp(day, 1, 99);
}

}  // namespace

NavMenuForm::NavMenuForm() : Form(WINDOW_ID_NAV_MENU) {
    // The back key reaches the work screen, whose handler posts "ENotify_GoBackMenu".
    setBackKeyEnabled(false);
    // The four observers are registered under this form and capture it by raw pointer, so the
    // destructor has to remove each of them by the same name.
    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->addObserver(
        this, [this](Ref* sender) { goBackFrom(sender); }, NOTIFY_GO_BACK_MENU);
    centre->addObserver(
        this, [this](Ref* sender) { showShopForm(sender); }, NOTIFY_SHOW_SHOP_FORM);
    centre->addObserver(
        this, [this](Ref* sender) { refresh(sender); }, NOTIFY_REFRESH);
    centre->addObserver(
        this, [this](Ref* sender) { showCaptureForm(sender); }, NOTIFY_CAPTURE_PHOTO);
}

NavMenuForm::~NavMenuForm() {
    // The touch listener's callback also holds a raw pointer to the menu, so it goes together with
    // the notification observers.
    EventDispatcher::getInstance()->removeEventListenersForNode(this);
    NotificationCenter* centre = NotificationCenter::getInstance();
    // This list must match the names registered in the constructor. An observer left behind would
    // be called on a destroyed menu at the next post.
    for (const char* name :
         {NOTIFY_GO_BACK_MENU, NOTIFY_SHOW_SHOP_FORM, NOTIFY_REFRESH, NOTIFY_CAPTURE_PHOTO}) {
        centre->removeObserver(this, name);
    }
}

bool NavMenuForm::init() {
    if (!Form::init()) {
        return false;
    }
    // A missing layout does not make init fail: createUI then works on an empty root, the widget
    // fields stay null, and the methods that use them check for that.
    createUI();
    return true;
}

void NavMenuForm::onEnter() {
    Form::onEnter();
    // Coins and day may have changed while the menu was out of the scene, so the boards are read
    // anew on each entry.
    refresh(nullptr);
}

// ---- Layout -------------------------------------------------------------------------------

ui::Widget* NavMenuForm::findButton(Node* parent, const char* name) {
    // Serves panels, boards and labels as well as buttons. The callers below take null for an
    // answer and leave out whatever depends on the widget.
    return requireLayoutWidget(parent, name, "game", LAYOUT_FILE);
}

void NavMenuForm::createUI() {
    root_ = ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        // The loader has said why; the menu stays empty but the game goes on.
        root_ = ui::Widget::create();
    }
    addChild(root_);

    auto* listener = EventListenerTouchOneByOne::create();
    // Together with the false returned by onTouchBegan, this lets the listener watch touches
    // without keeping them from the screen below.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch*, EventTouch*) { return onTouchBegan(); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;

    gameMenuPanel_ = findButton(root_, "Panel_GameMenu");
    if (gameMenuPanel_ != nullptr) {
        gameMenuPanel_->setVisible(false);
    }
    hallMenuPanel_ = findButton(root_, "Panel_HallMenu");

    // One row for each menu button: where to look for it, which member receives it, whether its
    // home is stored before the top layout, whether it starts hidden, and what a press does. An
    // empty action means the row attaches no listener.
    struct ButtonRow {
        const char* name;
        Node* parent;
        ui::Widget** field;
        bool homeFirst;
        bool hidden;
        std::function<void()> action;
    };
    // The parent pointers are copied when the table is built, so both panels must have been looked
    // up before this point. The sound buttons show the present state, so pressing "Btn_SoundOn"
    // turns the sound off and "Btn_SoundOff" turns it on.
    const ButtonRow rows[] = {
        {"Btn_Open", hallMenuPanel_, &openButton_, true, false, {}},
        {"Btn_Close", hallMenuPanel_, &closeButton_, true, true, {}},
        {"Btn_Back", gameMenuPanel_, &backButton_, false, false, [this] { goBackFrom(nullptr); }},
        {"Btn_Skin", hallMenuPanel_, &skinButton_, false, false,
         [] { logInfo("game", "navigation menu: the skins popup is not in the game yet"); }},
        {"Btn_Home", hallMenuPanel_, &homeButton_, true, true, [this] { goBackFrom(nullptr); }},
        {"Btn_Capture", hallMenuPanel_, &captureButton_, false, true,
         [this] { showCaptureForm(nullptr); }},
        {"Btn_Shop", hallMenuPanel_, &shopButton_, false, true, [this] { showShopForm(nullptr); }},
        {"Btn_SoundOn", hallMenuPanel_, &soundOnButton_, false, true,
         [this] { setSoundOn(false); }},
        {"Btn_SoundOff", hallMenuPanel_, &soundOffButton_, false, true,
         [this] { setSoundOn(true); }},
    };
    for (const ButtonRow& row : rows) {
        // The member is assigned even when the lookup gives null, so a button missing from the
        // layout leaves a null field and the loop goes on with the next row.
        ui::Widget* button = row.parent != nullptr ? findButton(row.parent, row.name) : nullptr;
        *row.field = button;
        if (button == nullptr) {
            continue;
        }
        attachButton(button, row.action);
        // The order decides what counts as home. With homeFirst, the position from the layout file
        // is stored and any shift by layoutTop is left out; for the other rows the shifted
        // position becomes the home.
        if (row.homeFirst) {
            setHome(button);
            GTools::layoutTop(button);
        } else {
            GTools::layoutTop(button);
            setHome(button);
        }
        if (row.hidden) {
            button->setVisible(false);
        }
    }
    // Open and close act at once and ignore presses while the menu moves.
    for (auto [button, unfold] : {std::pair{openButton_, true}, std::pair{closeButton_, false}}) {
        if (button == nullptr) {
            continue;
        }
        button->addTouchEventListener([this, unfold](Ref* sender, Phase phase) {
            if (ui::Widget* pressed = pressedButton(sender, phase)) {
                // showMenu and hideMenu only switch the visibility of these two buttons, so the
                // scale is put back to normal here, before the pressed one disappears.
                pressed->setScale(1.0f);
                // Set by showMenu and hideMenu for MENU_LOCK seconds. Without it a quick second
                // press would start new moves on buttons still running the old ones.
                if (!menuAnimating_) {
                    unfold ? showMenu() : hideMenu();
                }
            }
        });
    }

    if (ui::Widget* coinBoard = findButton(root_, "Img_Coin_Bg")) {
        coinBoard->setTouchEnabled(true);
        coinBoard->addTouchEventListener([this](Ref* sender, Phase phase) {
            // The coin board opens the shop from the hall only. On other work screens, or with no
            // game scene at all, a press has no effect.
            if (currentWorkScreen() != WINDOW_ID_HALL) {
                return;
            }
            if (ui::Widget* board = pressedButton(sender, phase)) {
                delayEnableWidget(board, BUTTON_DELAY);
                delayExecute(board, BUTTON_DELAY, [this] { showShopForm(nullptr); });
            }
        });
        GTools::autoLayoutNode(coinBoard, LAYOUT_RIGHT, LAYOUT_TOP);
        // The cast gives null both for a missing widget and for one that is not a text, and
        // refresh and playAddCoinAnimation test for null before using the label.
        coinLabel_ = dynamic_cast<ui::Text*>(findButton(coinBoard, "Label_Coin"));
    }
    calendar_ = findButton(root_, "Img_Calendar");
    if (calendar_ != nullptr) {
        GTools::autoLayoutNode(calendar_, LAYOUT_RIGHT, LAYOUT_TOP);
        dayLabel_ = dynamic_cast<ui::Text*>(findButton(calendar_, "Label_Day"));
    }

    adLayout_ = findButton(root_, "Panel_AdLayout");
    if (adLayout_ != nullptr) {
        // Taken before showAdPanelWith can move the panel to "Img_AdPos2", as mode 0 brings it
        // back to this position.
        setHome(adLayout_);
        adBlock_ = findButton(adLayout_, "Panel_AdBlock");
        if (adBlock_ != nullptr) {
            // The block's tag tells which kind of offer is on show. adTick rewrites it with each
            // new offer and pressAdBlock reads it.
            adBlock_->setTag(0);
            if (auto* layout = dynamic_cast<ui::Layout*>(adBlock_)) {
                // Makes the panel's own background colour fully transparent, so that only the
                // offer's skeleton is seen.
                layout->setBackGroundColorOpacity(0);
            }
            adBlock_->addTouchEventListener([this](Ref* sender, Phase phase) {
                // The block answers touches only once the offer's arming event has enabled it;
                // playAdRewardCheck switches its touch off.
                if (phase == Phase::Ended) {
                    delayEnableWidget(static_cast<ui::Widget*>(sender), BUTTON_DELAY);
                    delayExecute(this, ARCADE_DELAY, [this] { pressAdBlock(); });
                }
            });
        }
        if (ui::Widget* arcade = findButton(adLayout_, "Img_MiniGame")) {
            arcade->setTouchEnabled(true);
            arcade->addTouchEventListener([this](Ref* sender, Phase phase) {
                if (ui::Widget* image = pressedButton(sender, phase)) {
                    delayEnableWidget(image, BUTTON_DELAY);
                    delayExecute(this, ARCADE_DELAY, [this] { startArcade(); });
                }
            });
        }
        hideSubWidgetByName(adLayout_, "Img_MoreGame");
        hideSubWidgetByName(adLayout_, "Img_Giftbox");
    }
    if (ui::Widget* target = findButton(root_, "Img_AdPos2")) {
        // The marker is laid out here so that showAdPanelWith can later copy its final position in
        // mode 1.
        GTools::autoLayoutNode(target, LAYOUT_RIGHT);
    }
    videoReward_ = findButton(root_, "Img_VideoReward");
    if (videoReward_ != nullptr) {
        videoReward_->setVisible(false);
    }
}

void NavMenuForm::attachButton(ui::Widget* button, std::function<void()> action) {
    // Rows without an action, Open and Close, stop here and get their own undelayed listeners in
    // createUI.
    if (!action) {
        return;
    }
    button->addTouchEventListener([this, action](Ref* sender, Phase phase) {
        if (ui::Widget* pressed = pressedButton(sender, phase)) {
            delayExecute(pressed, BUTTON_DELAY, action);
        }
    });
}

GameScene* NavMenuForm::gameScene() const {
    // The scene the menu is in, else the running one; both only when they are game scenes.
    auto* scene = dynamic_cast<GameScene*>(getParent());
    // A menu not yet added to a parent also ends up here with null, since dynamic_cast of a null
    // pointer yields null.
    return scene != nullptr ? scene : GameScene::getRunningGameScene();
}

WINDOW_ID NavMenuForm::currentWorkScreen() const {
    GameScene* scene = gameScene();
    // WINDOW_ID_NONE matches none of the screens the menu tests for, so goBackFrom then asks the
    // leave-step question and the coin board ignores presses.
    return scene != nullptr ? scene->getCurrentForm() : WINDOW_ID_NONE;
}

bool NavMenuForm::onTouchBegan() {
    // Both tests are needed: showGameMenu and showNoneMenu hide the hall panel without resetting
    // menuOpen_, so the flag alone could start a fold on a panel nobody sees.
    if (hallMenuPanel_ != nullptr && hallMenuPanel_->isVisible() && menuOpen_ == 1) {
        hideMenu();
    }
    // Never claimed: the work screen under the menu still gets the touch.
    return false;
}

// ---- Menu modes ---------------------------------------------------------------------------

void NavMenuForm::showHallMenu() {
    if (hallMenuPanel_ != nullptr) {
        hallMenuPanel_->setVisible(true);
    }
    if (gameMenuPanel_ != nullptr) {
        gameMenuPanel_->setVisible(false);
    }
    menuOpen_ = 1;
    restoreDefualtStatus();
    // Brings back the board that showNoneMenu hides. showGameMenu leaves the board as it finds it.
    showCoinBoard();
}

void NavMenuForm::showGameMenu() {
    if (hallMenuPanel_ != nullptr) {
        hallMenuPanel_->setVisible(false);
    }
    if (gameMenuPanel_ != nullptr) {
        gameMenuPanel_->setVisible(true);
    }
    if (backButton_ != nullptr) {
        // Check-out offers no way back. The scene must already report the new screen when this
        // mode is set, because the answer is taken once, here. Setting it both ways also undoes
        // the hiding done by showNoneMenu.
        backButton_->setVisible(currentWorkScreen() != WINDOW_ID_CHECK_OUT);
    }
}

void NavMenuForm::showNoneMenu() {
    if (hallMenuPanel_ != nullptr) {
        hallMenuPanel_->setVisible(false);
    }
    if (gameMenuPanel_ != nullptr) {
        // The game panel stays on in this mode; it is the back button, the ad panel and the coin
        // board that are hidden one by one.
        gameMenuPanel_->setVisible(true);
    }
    if (backButton_ != nullptr) {
        backButton_->setVisible(false);
    }
    if (adLayout_ != nullptr) {
        adLayout_->setVisible(false);
    }
    hideCoinBoard();
}

void NavMenuForm::showCoinBoard() {
    showSubWidgetByName(root_, "Img_Coin_Bg");
}

void NavMenuForm::hideCoinBoard() {
    hideSubWidgetByName(root_, "Img_Coin_Bg");
}

// ---- Fold-out -----------------------------------------------------------------------------

void NavMenuForm::restoreDefualtStatus() {
    // Puts the hall menu into its folded state without the fold animation, whatever state it was
    // in.
    menuOpen_ = 0;
    if (openButton_ != nullptr) {
        openButton_->setVisible(true);
    }
    if (closeButton_ != nullptr) {
        closeButton_->setVisible(false);
    }
    for (ui::Widget* button :
         {homeButton_, shopButton_, soundOnButton_, soundOffButton_, captureButton_, skinButton_}) {
        if (button == nullptr) {
            continue;
        }
        // Running actions go first. A fold still under way would otherwise keep moving the button,
        // and a squash cut off halfway is why the scale is reset next.
        button->stopAllActions();
        button->setScale(1.0f);
        // In the folded hall menu only the skin button stays out, at its home.
        button->setVisible(button == skinButton_);
        restoreWidgetPosition(button, HOME_MOVE, -1);
    }
}

void NavMenuForm::showMenu() {
    if (openButton_ == nullptr) {
        return;
    }
    // Targets are counted from the open button. With it at (100, 600), home goes to (210, 600),
    // shop to (320, 600), both sound buttons to (100, 490), capture to (100, 380) and skin to
    // (100, 270).
    const Vec2 open = openButton_->getPosition();
    menuOpen_ = 1;
    openButton_->setVisible(false);
    if (closeButton_ != nullptr) {
        closeButton_->setVisible(true);
    }
    menuAnimating_ = true;
    // Both sound buttons travel to the same place, and this value picks the one that fades in. The
    // other fades out and is hidden at the end of its move.
    const bool soundOn = SoundManage::getInstance()->isSoundOn();
    const struct {
        ui::Widget* button;
        Vec2 target;
        bool startOpaque;
        bool fadeIn;
    } moves[] = {
        {homeButton_, {open.x + SLOT, open.y}, false, true},
        {shopButton_, {open.x + 2 * SLOT, open.y}, false, true},
        {soundOnButton_, {open.x, open.y - SLOT}, false, soundOn},
        {soundOffButton_, {open.x, open.y - SLOT}, false, !soundOn},
        {captureButton_, {open.x, open.y - 2 * SLOT}, true, true},
        {skinButton_, {open.x, open.y - 3 * SLOT}, true, true},
    };
    for (const auto& move : moves) {
        if (move.button != nullptr) {
            menuItemMoveTo(move.button, move.target, move.startOpaque, move.fadeIn, true);
        }
    }
    // Presses on Open and Close are ignored until this runs.
    delayExecute(this, MENU_LOCK, [this] { menuAnimating_ = false; });
}

void NavMenuForm::hideMenu() {
    if (openButton_ == nullptr) {
        return;
    }
    const Vec2 open = openButton_->getPosition();
    menuOpen_ = 0;
    openButton_->setVisible(true);
    if (closeButton_ != nullptr) {
        closeButton_->setVisible(false);
    }
    menuAnimating_ = true;
    // These four slide under the open button while fading out, and end up hidden.
    for (ui::Widget* button : {homeButton_, shopButton_, soundOnButton_, soundOffButton_}) {
        if (button != nullptr) {
            menuItemMoveTo(button, open, true, false, false);
        }
    }
    if (captureButton_ != nullptr) {
        // The target is the button's own position, so capture fades out on the spot instead of
        // sliding.
        menuItemMoveTo(captureButton_, captureButton_->getPosition(), true, false, false);
    }
    if (skinButton_ != nullptr) {
        // The skin button is part of the folded menu too, so it goes back to its home and stays
        // visible.
        menuItemMoveTo(skinButton_, homeOf(skinButton_), true, true, false);
    }
    delayExecute(this, MENU_LOCK, [this] { menuAnimating_ = false; });
}

void NavMenuForm::menuItemMoveTo(Node* node, const Vec2& target, bool startOpaque, bool fadeIn,
                                 bool elasticOut) {
    // An earlier fold may have ended in Hide, so the button has to be made visible before it can
    // be seen moving.
    node->setVisible(true);
    node->setOpacity(startOpaque ? 255 : 0);
    ActionInterval* fade = fadeIn ? static_cast<ActionInterval*>(FadeIn::create(ITEM_MOVE))
                                  : static_cast<ActionInterval*>(FadeOut::create(ITEM_MOVE));
    MoveTo* move = MoveTo::create(ITEM_MOVE, target);
    ActionInterval* eased =
        elasticOut ? static_cast<ActionInterval*>(EaseElasticOut::create(move, ELASTIC_PERIOD))
                   : static_cast<ActionInterval*>(EaseElasticIn::create(move, ELASTIC_PERIOD));
    // The squash takes 0.3 s of the 0.5 s move: wide and flat, then tall and narrow, then back to
    // normal scale.
    Sequence* squash =
        Sequence::create(ScaleTo::create(0.1f, 1.3f, 0.7f), ScaleTo::create(0.1f, 0.7f, 1.3f),
                         ScaleTo::create(0.1f, 1.0f, 1.0f));
    Spawn* together = Spawn::create(fade, eased, squash);
    if (fadeIn) {
        node->runAction(together);
    } else {
        // Hide waits for the whole group, so the button stays in view until both move and fade are
        // over.
        node->runAction(Sequence::create(together, Hide::create()));
    }
}

// ---- Boards -------------------------------------------------------------------------------

void NavMenuForm::refresh(Ref* /*sender*/) {
    SaveManage* save = SaveManage::getInstance();
    if (coinLabel_ != nullptr) {
        // The shown number comes from the save and is never counted up here, so coins must be
        // saved before a refresh can show them.
        coinLabel_->setString(std::to_string(save->getIntSave(SAVE_ID_INT_COIN, 0)));
    }
    if (dayLabel_ != nullptr) {
        dayLabel_->setString(
            std::to_string(clampedDay(save->getIntSave(SAVE_ID_INT_GAME_DAYS, 0))));
    }
}

void NavMenuForm::playAddCoinAnimation(const Vec2& from, int count) {
    if (count < 1 || coinLabel_ == nullptr) {
        return;
    }
    // The coins become children of this menu, so the label's place is converted from world
    // coordinates into the menu's own. The from position is expected in that same space.
    const Vec2 board = convertToNodeSpace(GTools::toWorldPoint(coinLabel_));
    for (int i = 0; i < count; ++i) {
        Sprite* coin = Sprite::create(COIN_ICON);
        if (coin == nullptr) {
            // The icon is the same for each coin, so a failed load ends the whole animation
            // instead of trying again.
            return;
        }
        coin->setPosition(from);
        // Stays hidden through the first half second, until Show runs in the sequence below.
        coin->setVisible(false);
        addChild(coin, COIN_Z);
        // A single coin drops straight down, while several scatter 0 to 99 to the right. Each
        // lands 71 to 130 below its start after a hop 70 to 129 high.
        const float dx = count == 1 ? 0.0f : static_cast<float>(std::rand() % 100);
        const float dy = static_cast<float>(std::rand() % 60 - 130);
        const float height = static_cast<float>(std::rand() % 60 + 70);
        // The callback runs 1.6 s after the start: 0.5 wait, 0.3 hop, 0.3 rest and 0.5 flight. The
        // weak reference covers a menu that is gone by then.
        engine::WeakRef<NavMenuForm> self(this);
        coin->runAction(Sequence::create(
            DelayTime::create(0.5f), Show::create(), JumpBy::create(0.3f, Vec2(dx, dy), height, 1),
            DelayTime::create(0.3f),
            Spawn::create(MoveTo::create(0.5f, board), ScaleTo::create(0.5f, 0.2f)),
            CallFunc::create([self] {
                if (NavMenuForm* menu = self.get()) {
                    // All coins of one call land at the same time, so the label goes to the saved
                    // total in one step.
                    menu->refresh(nullptr);
                }
                SoundManage::getInstance()->playSound(RES_SOUND_ID_COIN);
            }),
            RemoveSelf::create()));
    }
}

// ---- Actions ------------------------------------------------------------------------------

void NavMenuForm::setSoundOn(bool on) {
    SoundManage* sound = SoundManage::getInstance();
    if (on) {
        sound->setDefaultScene(1);
    }
    sound->setSoundOn(on);
    if (soundOnButton_ != nullptr) {
        soundOnButton_->setVisible(on);
        // Opacity is set along with visibility because unfolding leaves the unused sound button
        // faded out; made visible alone, it would still be transparent.
        soundOnButton_->setOpacity(on ? 255 : 0);
    }
    if (soundOffButton_ != nullptr) {
        soundOffButton_->setVisible(!on);
        soundOffButton_->setOpacity(on ? 0 : 255);
    }
}

void NavMenuForm::goBackFrom(Ref* /*sender*/) {
    // A screen whose work is done (the paid cash register) leaves on its own: back does nothing.
    if (GameScene* scene = gameScene()) {
        // With no work screen open there is nothing to hold back, and the choice below goes by the
        // screen id alone.
        if (Form* shown = scene->getWorkForm(); shown != nullptr && shown->getIsFinishOperation()) {
            return;
        }
    }
    const WINDOW_ID current = currentWorkScreen();
    // These two screens are left for the hall without a question, after a short delay.
    if (current == WINDOW_ID_ACTOR_AVATAR || current == WINDOW_ID_SHOWCASE) {
        delayExecute(this, ARCADE_DELAY, [] {
            // The running scene is looked up when the delay ends, not captured now, and nothing
            // happens if it is no longer a game scene.
            if (GameScene* scene = GameScene::getRunningGameScene()) {
                scene->showWinForm(WINDOW_ID_HALL);
            }
        });
        return;
    }
    if (current == WINDOW_ID_HALL) {
        // From the hall, back leads out of the shop to the home screen. The callback captures
        // nothing, so its answer does not depend on the menu still existing.
        AlertDialog* question =
            AlertDialog::createDialog(ALERT_MSG_EXIT_TO_HOME, true, [](Enum_AlertDialogButton b) {
                if (b != ALERT_BUTTON_YES) {
                    return;
                }
                if (auto* guide = UIGuideForm::find()) {
                    // The guide's hint and click marker are taken down before the player state is
                    // reset and the scene replaced.
                    guide->hideGuide();
                    guide->hideClick();
                }
                Player::getInstance()->reset();
                SoundManage::getInstance()->stopAllSound();
                Director::getInstance()->replaceScene(
                    GameLoadingScene::scene(GameLoadingScene::TARGET_HOME, 0));
            });
        if (question != nullptr) {
            question->show();
        }
        return;
    }
    // From any other screen the answer returns to this menu, and the weak reference makes it do
    // nothing if the menu has been destroyed while the dialog was open.
    engine::WeakRef<NavMenuForm> self(this);
    AlertDialog* question =
        AlertDialog::createDialog(ALERT_MSG_LEAVE_STEP, true, [self](Enum_AlertDialogButton b) {
            if (NavMenuForm* menu = self.get()) {
                menu->onGameExitAlertCallback(b);
            }
        });
    if (question != nullptr) {
        question->show();
    }
}

void NavMenuForm::onGameExitAlertCallback(int button) {
    // Any answer but yes leaves the player on the current step.
    if (button != ALERT_BUTTON_YES) {
        return;
    }
    leaveForHall();
}

void NavMenuForm::leaveForHall() {
    // The guide is cleared, the player reset and the sounds stopped before the hall is shown.
    // Stopping the sounds after that step would also silence whatever the hall had started.
    if (auto* guide = UIGuideForm::find()) {
        guide->hideGuide();
        guide->hideClick();
    }
    Player::getInstance()->reset();
    SoundManage::getInstance()->stopAllSound();
    if (GameScene* scene = GameScene::getRunningGameScene()) {
        scene->showWinForm(WINDOW_ID_HALL);
    }
}

void NavMenuForm::onGameExitHallCallback(int button) {
    if (button == ALERT_BUTTON_YES) {
        Director::getInstance()->replaceScene(
            GameLoadingScene::scene(GameLoadingScene::TARGET_HOME, 0));
    }
}

void NavMenuForm::showShopForm(Ref* /*sender*/) {
    logInfo("game", "navigation menu: the free coins popup is not in the game yet");
}

void NavMenuForm::showCaptureForm(Ref* /*sender*/) {
    PhotoForm* photo = initAndAutorelease(new PhotoForm());
    if (photo == nullptr) {
        logWarning("game", "navigation menu: the screenshot screen could not be set up");
        return;
    }
    // The photo screen is told which work screen it was opened over before it is shown.
    photo->setTargetWindow(currentWorkScreen());
    photo->show();
}

void NavMenuForm::startArcade() {
    // Shared by the arcade picture and the ad block. The callback passed on here captures nothing
    // of the menu; it puts the hall music back and posts the notification for restoring the
    // screen.
    playMiniGame(false, [] {
        SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_HALL);
        NotificationCenter::getInstance()->post(NOTIFY_RESTORE_AFTER_MINI_GAME);
    });
}

// ---- Ad panel -----------------------------------------------------------------------------

void NavMenuForm::showAdPanelWith(int mode) {
    if (adLayout_ == nullptr) {
        return;
    }
    adLayout_->setVisible(true);
    // Modes other than 0 and 1 are stored too, but leave the panel where it is.
    adPanelMode_ = mode;
    if (mode == 1) {
        if (ui::Widget* target = getChildWidgetByName(root_, "Img_AdPos2")) {
            // The position is copied without conversion, so panel and marker must have parents
            // with the same coordinate space.
            adLayout_->setPosition(target->getPosition());
        }
    } else if (mode == 0) {
        adLayout_->setPosition(homeOf(adLayout_));
    }
    // Showing the panel restarts the offer cycle from an empty block.
    playAdRewardCheck();
}

void NavMenuForm::hideAdPanel() {
    if (adLayout_ != nullptr) {
        adLayout_->setVisible(false);
    }
}

void NavMenuForm::playAdRewardCheck() {
    if (adBlock_ == nullptr) {
        return;
    }
    // Back to an empty, hidden block that takes no touches, until adTick puts up an offer.
    adBlock_->setVisible(false);
    adBlock_->removeAllChildren();
    // Ends the endless ticker of an earlier call. Without this, each showing of the panel would
    // add one more.
    adBlock_->stopAllActions();
    adBlock_->setTouchEnabled(false);
    engine::WeakRef<NavMenuForm> self(this);
    // The first tick comes after one AD_TICK, not at once. The ticker runs on the block itself, so
    // stopping the block's actions stops the cycle.
    adBlock_->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(AD_TICK), CallFunc::create([self] {
                                                   if (NavMenuForm* menu = self.get()) {
                                                       menu->adTick();
                                                   }
                                               }))));
}

void NavMenuForm::adTick() {
    const int64_t now = GTools::currentMachineTime();
    // Ticks come more often than offers change: a tick does nothing until AD_SWITCH_SECONDS have
    // passed since the last change. playAdRewardCheck does not reset that time, so a restarted
    // cycle still waits out the remainder.
    if (now - lastAdSwitchTime_ < AD_SWITCH_SECONDS) {
        return;
    }
    lastAdSwitchTime_ = now;
    if (Node* old = adBlock_->getChildByTag(AD_SKELETON_TAG)) {
        old->removeFromParent();
    }
    adBlock_->setVisible(true);
    // The tag keeps the kind now on show, because adKind_ moves on to the next offer's kind just
    // below. pressAdBlock must therefore go by the tag.
    adBlock_->setTag(adKind_);
    // Read before adKind_ changes, so that the animations chosen below belong to the offer being
    // put up.
    const bool arcade = adKind_ == AD_KIND_ARCADE;
    adKind_ = adKind_ > 0 ? AD_KIND_GIFT : adKind_ + 1;
    SkeletonAnimation* offer = SkeletonAnimation::create(AD_SKELETON, AD_ATLAS, 1.0f);
    if (offer == nullptr) {
        return;
    }
    // The entrance plays once, and the standing animation queued after it loops until the offer is
    // replaced.
    offer->setAnimation(0, arcade ? ARCADE_ENTRANCE : GIFT_ENTRANCE, false);
    offer->addAnimation(0, arcade ? ARCADE_STAND : GIFT_STAND, true);
    engine::WeakRef<ui::Widget> block(adBlock_);
    // The block becomes pressable when the skeleton's animation fires its arming event, not when
    // the offer is added. The callback ignores the event's arguments and checks that the block
    // still exists.
    offer->setEventListener(AD_ARMING_EVENT, [block](auto&&...) {
        if (ui::Widget* armed = block.get()) {
            armed->setTouchEnabled(true);
        }
    });
    const Size size = adBlock_->getContentSize();
    offer->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    // Added under a fixed tag so that the next adTick or a press can find and remove it.
    adBlock_->addChild(offer, AD_SKELETON_Z, AD_SKELETON_TAG);
}

void NavMenuForm::pressAdBlock() {
    // Stops the ticker first, so that no new offer can replace the pressed one while the press is
    // handled.
    adBlock_->stopAllActions();
    if (adBlock_->getTag() != AD_KIND_GIFT) {
        startArcade();
        // The ticker was stopped above, so the cycle is started again here; this also clears the
        // pressed offer from the block.
        playAdRewardCheck();
    } else {
        // The gift popup (a rewarded-video gift) is not in the game yet.
        logInfo("game", "navigation menu: the video gift popup is not in the game yet");
    }
    if (Node* offer = adBlock_->getChildByTag(AD_SKELETON_TAG)) {
        offer->removeFromParent();
    }
}
