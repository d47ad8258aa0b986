// The match lobby: the rivals at the desk, the start sign, and the entry dialog with its fee.
#include "GUI/Form/MatchStartForm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/Player.h"
#include "Common/SaveManage.h"
#include "Entity/ItemList.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/RoleArmature.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Leads the player from the start sign into a match by a chain of delayed steps: a press opens the
// dialog, an answer closes it, and only after the closing animation does a yes reach enterMatch,
// which settles the payment. dialog_ and dialogClosing_ carry the state between those steps,
// keeping one dialog held at a time and one answer for each. Whether the day's tasks are finished
// decides both the dialog's text and the price, and it is read separately for each. createRival
// also supplies the figures of the match podium.
constexpr const char* DIALOG_PANEL = "Panel_Game";
constexpr const char* DIALOG_BOARD = "Img_Dialog";

// A missing name, or a widget that is not a Text, is passed over silently, so a changed layout
// loses the text but does not stop the dialog.
void setText(Widget* root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(findWidgetByName(root, name))) {
        label->setString(text);
    }
}

}  // namespace

MatchStartForm::MatchStartForm() : Form(WINDOW_ID_MATCH_START) {}

MatchStartForm::~MatchStartForm() = default;

MatchStartForm* MatchStartForm::createInst() {
    return engine::initAndAutorelease(new MatchStartForm());
}

engine::Scene* MatchStartForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the form cannot be set up the scene is still returned, only empty.
    if (MatchStartForm* form = createInst()) {
        scene->addChild(form);
    }
    return scene;
}

// The base set-up has to succeed before any widget is added. createUI reports success even without
// its layout, so only Form::init can make this fail.
bool MatchStartForm::init() {
    if (!Form::init()) {
        return false;
    }
    return createUI();
}

// An index outside 0 to RIVAL_COUNT - 1 gives null instead of reading past the array.
RoleArmature* MatchStartForm::getRival(int index) const {
    return index >= 0 && index < RIVAL_COUNT ? rivals_[index] : nullptr;
}

bool MatchStartForm::createUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return true;  // the loader has logged why; the lobby is empty and the back key leaves it
    }
    addChild(root_);
    GTools::layoutScale(findWidgetByName(root_, "Img_Bg"));

    if (Widget* desk = findWidgetByName(root_, "Img_Desk")) {
        // Only the horizontal position is changed; the height stays as the layout has it.
        desk->setPositionX(getWindowSize().width / 2.0f);
        for (int n = 1; n <= RIVAL_COUNT; ++n) {
            // The dots get the same z order as the rivals that addRivals puts on them. Their names
            // count from 1.
            GTools::setWidgetZOrder(desk, "Img_Dot_" + std::to_string(n), RIVAL_Z);
        }
        addRivals(desk);
    }

    if (Widget* sign = findWidgetByName(root_, "Img_Dialog_Start")) {
        sign->setLocalZOrder(START_SIGN_Z);
        RepeatButtonAction(sign);
    }
    GTools::setLocalImage(
        dynamic_cast<engine::ui::ImageView*>(findWidgetByName(root_, "Img_Welcome")),
        "Img_Welcome_Text");
    if (Widget* start = findWidgetByName(root_, "Img_StartGame")) {
        start->setTouchEnabled(true);
        start->addTouchEventListener(this, &MatchStartForm::onTouchStart);
    }
    return true;
}

// The index is used directly as the role's ID, starting at 0. The result can be null, so callers
// check it. Position and scale are left to the caller, since lobby and podium place their rivals
// differently.
RoleArmature* MatchStartForm::createRival(int index) {
    RoleArmature* rival = RoleArmature::create(ItemList::getInstance()->getRoleByID(index));
    if (rival != nullptr) {
        // The lowest bit of the random number picks direction 0 or 1, so the same rival may face
        // another way each time.
        rival->setDir(std::rand() & 1);
    }
    return rival;
}

// Rival n stands on the dot named n + 1: rival 0 on Img_Dot_1, rival 1 on Img_Dot_2. The podium
// pairs them the same way.
void MatchStartForm::addRivals(Widget* desk) {
    for (int n = 0; n < RIVAL_COUNT; ++n) {
        char dotName[16];
        std::snprintf(dotName, sizeof dotName, "Img_Dot_%d", n + 1);
        Widget* dot = findWidgetByName(desk, dotName);
        RoleArmature* rival = createRival(n);
        if (rival == nullptr || dot == nullptr) {
            continue;  // a missing record or skeleton has been logged; that place stays empty
        }
        rival->setPosition(dot->getPosition());
        rival->setRoleScale(RIVAL_SCALE);
        desk->addChild(rival, RIVAL_Z);
        // Recorded only once the rival is on the desk, so a skipped place is never written.
        rivals_[n] = rival;
    }
}

void MatchStartForm::onTouchStart(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr) {
        return;
    }
    delayEnableWidget(button, BUTTON_REST);
    delayExecute(this, DIALOG_DELAY, [this] { showNewGameDialog(); });
}

void MatchStartForm::showNewGameDialog() {
    // A dialog still up from an earlier press is removed first, so two never lie on top of each
    // other.
    if (dialog_ != nullptr) {
        dialog_->removeFromParent();
        dialog_ = nullptr;
    }
    // Without this reset, the flag left by the previous answer would make the new dialog ignore
    // both its buttons.
    dialogClosing_ = false;
    dialog_ = engine::ui::LayoutLoader::load(DIALOG_LAYOUT_FILE);
    if (dialog_ == nullptr) {
        return;  // logged by the loader; the lobby stays as it is
    }
    addChild(dialog_, DIALOG_Z);
    // The dialog's dark panel covers the window, so the start sign cannot be pressed under it.
    coverWindow(dialog_);
    const engine::Size window = getWindowSize();
    if (Widget* board = findWidgetByName(dialog_, DIALOG_BOARD)) {
        board->setPosition(window.width / 2.0f, window.height / 2.0f);
    }

    char price[16];
    std::snprintf(price, sizeof price, "%d", ENTRY_FEE);
    setText(dialog_, "Label_Price", price);
    // After the day's tasks are finished entry is free and the pass text shows; otherwise the coin
    // text does. enterMatch tests the same condition, and the two must stay in step or the dialog
    // would announce a different price from the one charged.
    if (Player::getInstance()->getIsFinishAllTask()) {
        hideSubWidgetByName(dialog_, "Panel_Coin");
        setText(dialog_, "Label_Content_Pass", GTools::getLocalInfo("Txt_Confirm_AttendMatch"));
    } else {
        hideSubWidgetByName(dialog_, "Panel_Pass");
        setText(dialog_, "Label_Content_Coin", GTools::getLocalInfo("Txt_Confirm_CostCoin_Match"));
    }
    for (const auto& [name, text] :
         {std::pair{"Btn_Yes", "Txt_Msg_Yes"}, std::pair{"Btn_No", "Txt_Msg_No"}}) {
        if (Widget* button = findWidgetByName(dialog_, name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(this, &MatchStartForm::onTouchDialogButton);
            GTools::setLocalText(button, text);
        }
    }
    showFormAction(dialog_, DIALOG_PANEL, DIALOG_BOARD, 1.0f);
    hideBanner();
}

void MatchStartForm::onTouchDialogButton(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    // One answer a dialog: a second press during the closing animation would charge twice.
    if (button == nullptr || dialog_ == nullptr || dialogClosing_) {
        return;
    }
    // Set before the animation starts, because resting the pressed button does nothing to stop the
    // other one.
    dialogClosing_ = true;
    delayEnableWidget(button, BUTTON_REST);
    // The answer is read now and captured by value, so the callback does not need the button after
    // the dialog has closed.
    const bool yes = button->getName() == "Btn_Yes";
    // The lobby may be gone by the time the animation ends; the weak reference then yields null
    // and the answer is dropped.
    engine::WeakRef<MatchStartForm> self(this);
    closeFormAction(dialog_, false, DIALOG_PANEL, DIALOG_BOARD, [self, yes](engine::Node*) {
        MatchStartForm* lobby = self.get();
        if (lobby == nullptr) {
            return;
        }
        lobby->dialog_ = nullptr;  // the dialog leaves the lobby right after this call
        if (yes) {
            lobby->enterMatch();
        }
    });
}

// Has three outcomes: free entry once the day's tasks are finished, entry for the fee, or an alert
// that leaves the player in the lobby with the coins untouched.
void MatchStartForm::enterMatch() {
    // Read again now: the day may have closed while the dialog was open.
    if (Player::getInstance()->getIsFinishAllTask()) {
        startNewGame();
        return;
    }
    SaveManage* save = SaveManage::getInstance();
    const int coins = save->getIntSave(SAVE_ID_INT_COIN, 0);
    // A balance equal to the fee is enough and leaves 0, so the saved amount cannot fall below
    // zero here.
    if (coins >= ENTRY_FEE) {
        save->setIntSave(SAVE_ID_INT_COIN, coins - ENTRY_FEE);
        startNewGame();
        return;
    }
    AlertDialog* message = AlertDialog::createDialog(
        ALERT_MSG_NOT_ENOUGH_COINS, false, [](Enum_AlertDialogButton pressed) {
            // Only OK leads on to the shop; for another answer this callback does nothing.
            if (pressed == ALERT_BUTTON_OK) {
                engine::NotificationCenter::getInstance()->post(NOTIFY_SHOW_SHOP_FORM);
            }
        });
    if (message != nullptr) {
        message->show();
    }
}

void MatchStartForm::startNewGame() {
    // The running scene is looked up when the delay ends, not when it starts, so the match opens
    // in whichever game scene is current by then. The callback captures nothing from the lobby.
    delayExecute(this, START_DELAY, [] {
        if (GameScene* running = GameScene::getRunningGameScene()) {
            running->showWinForm(WINDOW_ID_MATCH_GAME);
        } else {
            engine::logWarning("game",
                               "match lobby: no game scene running, the match does not open");
        }
    });
}
