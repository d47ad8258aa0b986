// The message box: building both panels, the native ad below the board, the buttons and the
// closing animation that reports the pressed button.
#include "GUI/Common/AlertDialog.h"

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/MessageList.h"
#include "Common/SoundManage.h"
#include "SDK/VexoSDK.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Widget;
using TouchEventType = engine::ui::Widget::TouchEventType;

constexpr const char* LAYOUT_FILE = "ui/UI_MessageBox.csb";
constexpr const char* PANEL_NAME = "Panel_Game";
constexpr const char* BOARD_NAME = "Img_Dialog";
// Room left above the native ad: the ad is the window height less the board and this.
constexpr float NATIVE_AD_MARGIN = 50.0f;

void setShown(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// The three questions that may lose the player's progress make room for a native ad.
bool mayShowNativeAd(int msgID) {
    return msgID == ALERT_MSG_LEAVE_STEP || msgID == ALERT_MSG_EXIT_TO_HOME ||
           msgID == ALERT_MSG_DENY_ORDER;
}

}  // namespace

AlertDialog::AlertDialog() : Form(WINDOW_ID_ALERT) {}

AlertDialog* AlertDialog::make(int msgID, bool isConfirmButton, int mode, int type,
                               Callback callback) {
    AlertDialog* box = engine::initAndAutorelease(new AlertDialog());
    if (box == nullptr) {
        return nullptr;
    }
    box->setMsgID(msgID);
    box->setIsConfirmButton(isConfirmButton);
    box->setCallback(std::move(callback));
    box->setDialogMode(mode);
    box->setDialogType(type);
    return box;
}

AlertDialog* AlertDialog::createDialog(int msgID, bool isConfirmButton, Callback callback) {
    return make(msgID, isConfirmButton, 0, 0, std::move(callback));
}

AlertDialog* AlertDialog::createWatchVideoDialog(Callback callback) {
    return make(ALERT_MSG_WATCH_VIDEO, false, 1, 0, std::move(callback));
}

AlertDialog* AlertDialog::createRateDialog(Callback callback) {
    return make(ALERT_MSG_RATE, false, 1, 1, std::move(callback));
}

void AlertDialog::installMessageBoxHooks() {
    VexoSDK::getInstance()->setMessageBoxHooks({
        .create = [](int msgID, bool isConfirmButton) -> Form* {
            return createDialog(msgID, isConfirmButton, nullptr);
        },
        .show =
            [](Form* form) {
                if (auto* box = dynamic_cast<AlertDialog*>(form)) {
                    box->show();
                }
            },
    });
}

int AlertDialog::zOrderForMessage(int msgID) {
    return msgID == ALERT_MSG_LEAVE_STEP || msgID == ALERT_MSG_EXIT_TO_HOME ? Z_ORDER_FRONT
                                                                            : Z_ORDER_NORMAL;
}

void AlertDialog::show() {
    // A box closed before it was shown has reported already and stays off the screen.
    if (getParent() != nullptr || closing_) {
        return;
    }
    if (MessageList::getInstance()->getMessageByID(msgID_) == nullptr) {
        engine::logWarning("form",
                           "AlertDialog: message %d has no row in \"config/Message.json\": "
                           "nothing is shown",
                           msgID_);
        report();
        return;
    }
    engine::Scene* scene = GTools::getPopupScene();
    if (scene == nullptr) {
        engine::logWarning("form", "AlertDialog: message %d: no running scene to show it on",
                           msgID_);
        report();
        return;
    }
    scene->addChild(this, zOrderForMessage(msgID_));
}

void AlertDialog::onEnter() {
    Form::onEnter();
    // Built once: a box that enters again (after a pushed scene is popped) stays as it was
    // rather than stacking a second layout over the first.
    if (root_ == nullptr && !closing_) {
        buildDialog();
    }
    VexoSDK::getInstance()->hideBannerAD();
}

void AlertDialog::buildDialog() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        // The loader has logged why. Nothing can be pressed, so close at once with No.
        closing_ = true;
        delayExecute(this, 0.0f, [this] {
            report();
            removeFromParent();
        });
        return;
    }
    addChild(root_);
    // The layout's panel is the cover, whatever the design width.
    coverWindow(root_);

    board_ = engine::ui::findWidgetByName(root_, BOARD_NAME);
    GTools::layoutCenter(board_);
    const bool offer = dialogMode_ == 1;
    Widget* messagePanel = engine::ui::findWidgetByName(root_, "Panel_Dialog");
    Widget* offerPanel = engine::ui::findWidgetByName(root_, "Panel_Video");
    setShown(messagePanel, !offer);
    setShown(offerPanel, offer);
    if (offer) {
        buildOfferPanel(offerPanel);
    } else {
        buildMessagePanel(messagePanel);
    }
    showFormAction(root_, PANEL_NAME, BOARD_NAME, showNativeAd_ ? NATIVE_AD_BOARD_SCALE : 1.0f);
    if (showNativeAd_) {
        requestNativeAd();
    }
}

void AlertDialog::setContentText(engine::Node* panel) {
    auto* label =
        dynamic_cast<engine::ui::Text*>(engine::ui::findWidgetByName(panel, "Label_Content"));
    const Message* row = MessageList::getInstance()->getMessageByID(msgID_);
    if (label == nullptr || row == nullptr) {
        return;
    }
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    label->setTextVerticalAlignment(engine::TextVAlignment::Center);
    label->setString(GTools::isChineseDevice() ? row->getMessageNameCn() : row->getMessageName());
}

void AlertDialog::buildOfferPanel(Widget* panel) {
    if (panel == nullptr) {
        return;
    }
    setContentText(panel);
    const bool rate = dialogType_ == 1;
    if (Widget* video = engine::ui::findWidgetByName(panel, "Btn_Video")) {
        video->setTag(ALERT_BUTTON_VIDEO);
        video->addTouchEventListener(this, &AlertDialog::onMessageButton);
        video->setVisible(!rate);
    }
    if (Widget* rateButton = engine::ui::findWidgetByName(panel, "Btn_RATE")) {
        rateButton->setTag(ALERT_BUTTON_RATE);
        rateButton->addTouchEventListener(this, &AlertDialog::onRateButton);
        rateButton->setVisible(rate);
    }
    if (Widget* close = engine::ui::findWidgetByName(panel, "Btn_Close")) {
        close->addTouchEventListener(this, &AlertDialog::onCloseButton);
    }
    setShown(engine::ui::findWidgetByName(panel, "Panel_Rate_Start"), rate);
}

void AlertDialog::buildMessagePanel(Widget* panel) {
    const Message* row = MessageList::getInstance()->getMessageByID(msgID_);
    if (isConfirmButton_ && row != nullptr && mayShowNativeAd(row->getMessageID())) {
        showNativeAd_ = VexoSDK::getInstance()->HaveNativeAd();
    }
    if (showNativeAd_ && board_ != nullptr) {
        board_->setPositionY(NATIVE_AD_BOARD_Y * getWindowSize().height);
    }
    if (panel == nullptr) {
        return;
    }
    setContentText(panel);
    const struct {
        const char* name;
        const char* captionKey;
        bool shown;
    } buttons[] = {
        {"Btn_Yes", "Txt_Msg_Yes", isConfirmButton_},
        {"Btn_No", "Txt_Msg_No", isConfirmButton_},
        {"Btn_OK", "Txt_Msg_Ok", !isConfirmButton_},
    };
    for (const auto& entry : buttons) {
        if (Widget* button = engine::ui::findWidgetByName(panel, entry.name)) {
            button->addTouchEventListener(this, &AlertDialog::onMessageButton);
            GTools::setLocalText(button, entry.captionKey);
            button->setVisible(entry.shown);
        }
    }
}

void AlertDialog::requestNativeAd() {
    if (board_ == nullptr || board_->getParent() == nullptr) {
        return;
    }
    // On the board's unscaled size: as wide as the board, hanging below its lower edge.
    const engine::Size board = board_->getContentSize();
    const engine::Vec2 world = board_->getParent()->convertToWorldSpace(board_->getPosition());
    const float adHeight = getWindowSize().height - board.height - NATIVE_AD_MARGIN;
    const float x = world.x - board.width / 2.0f;
    const float y = (world.y - board.height / 2.0f) - adHeight;
    VexoSDK::getInstance()->ShowNativeAdWithRect(static_cast<int>(x), static_cast<int>(y),
                                                 static_cast<int>(board.width),
                                                 static_cast<int>(adHeight));
}

void AlertDialog::onMessageButton(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || closing_) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        pressedButton_ = button->getTag();
    }
    startClosing(false);
    VexoSDK::getInstance()->HideNativeAd();
}

void AlertDialog::onRateButton(engine::Ref* /*sender*/, TouchEventType type) {
    // Only a finished press counts: a cancelled touch on Rate leaves the answer as it was.
    if (type != TouchEventType::Ended || closing_) {
        return;
    }
    pressedButton_ = ALERT_BUTTON_RATE;
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    startClosing(true);
}

void AlertDialog::onCloseButton(engine::Ref* /*sender*/, TouchEventType type) {
    if (type != TouchEventType::Ended || closing_) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_BUTTON);
    closeForm(nullptr);
}

void AlertDialog::closeForm(engine::Ref* sender) {
    Form::closeForm(sender);
    if (closing_) {
        return;
    }
    startClosing(false);
    // As the message buttons do: the ad and its black backing go with the box.
    VexoSDK::getInstance()->HideNativeAd();
}

void AlertDialog::startClosing(bool thenOpenRating) {
    closing_ = true;
    if (board_ == nullptr) {
        // Nothing to animate (closed before it was shown, or a layout without its board): the
        // report comes at once and the box goes, rather than staying on screen unable to close.
        engine::RefPtr<AlertDialog> keep(this);
        report();
        if (thenOpenRating) {
            VexoSDK::getInstance()->comment();
        }
        removeFromParent();
        return;
    }
    engine::WeakRef<AlertDialog> self(this);
    closeFormAction(root_, true, PANEL_NAME, BOARD_NAME, [self, thenOpenRating](engine::Node*) {
        if (AlertDialog* box = self.get()) {
            box->report();
        }
        if (thenOpenRating) {
            VexoSDK::getInstance()->comment();
        }
    });
}

void AlertDialog::report() {
    if (reported_) {
        return;
    }
    reported_ = true;
    if (callback_) {
        // A copy: the callback may replace this box's callback or let the box go.
        const Callback callback = callback_;
        engine::RefPtr<AlertDialog> keep(this);
        callback(static_cast<Enum_AlertDialogButton>(pressedButton_));
    }
}
