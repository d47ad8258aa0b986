// The game's one modal message box: a message by id with Yes/No or Ok, or the offer panel that
// proposes a rewarded video or asks for a rating; one callback with the button that closed it.
#pragma once

#include <functional>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

// What the callback receives. Yes, No and Ok are the tags of their buttons in the layout.
enum Enum_AlertDialogButton : int {
    ALERT_BUTTON_YES = 0,
    ALERT_BUTTON_NO = 1,  // also when the box closes without a button (Close, closeForm)
    ALERT_BUTTON_OK = 2,
    ALERT_BUTTON_VIDEO = 10,
    ALERT_BUTTON_RATE = 11,
};

// Create, set up, then show: the layout is built when the box enters the scene. The box is
// owned by the scene it is shown on; the creator does not own it (an unshown box is freed with
// the release pool). The callback runs once, after the closing animation and before the box
// leaves the scene. Once closing has started, further presses and closeForm calls are ignored.
// A box closed before it was shown reports at once and is never shown.
class AlertDialog : public Form {
  public:
    using Callback = std::function<void(Enum_AlertDialogButton)>;

    // The message panel: Yes and No when isConfirmButton, else one Ok. Null when the set-up fails.
    static AlertDialog* createDialog(int msgID, bool isConfirmButton, Callback callback);
    // The offer panel with the video button (message 8).
    static AlertDialog* createWatchVideoDialog(Callback callback);
    // The offer panel with the rate button and stars (message 9); Rate also opens the host's
    // rating page, after the report.
    static AlertDialog* createRateDialog(Callback callback);

    // Adds the box to the running scene (during a fade, the scene that runs after it): z-order 100
    // for messages 1 and 10, else 10. A message id without a row in "config/Message.json" (or no
    // running scene) shows nothing: one warning, and the callback hears ALERT_BUTTON_NO at once.
    void show();
    // Lets the host bridge open its no-video box through this class.
    static void installMessageBoxHooks();

    static constexpr int Z_ORDER_FRONT = 100;
    static constexpr int Z_ORDER_NORMAL = 10;
    static int zOrderForMessage(int msgID);
    // The box's board: at 0.73 of the window height and scale 0.77 when a native ad sits below.
    static constexpr float NATIVE_AD_BOARD_Y = 0.73f;
    static constexpr float NATIVE_AD_BOARD_SCALE = 0.77f;

    // Builds the box the first time it enters the scene, then hides the banner.
    void onEnter() override;
    // Closes the box; the callback hears the stored button (No unless a button changed it).
    void closeForm(engine::Ref* sender) override;

    virtual int getMsgID() { return msgID_; }
    virtual void setMsgID(int msgID) { msgID_ = msgID; }
    virtual bool getIsConfirmButton() { return isConfirmButton_; }
    virtual void setIsConfirmButton(bool confirm) { isConfirmButton_ = confirm; }
    virtual Callback getCallback() { return callback_; }
    virtual void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual int getDialogMode() { return dialogMode_; }
    virtual void setDialogMode(int mode) { dialogMode_ = mode; }
    virtual int getDialogType() { return dialogType_; }
    virtual void setDialogType(int type) { dialogType_ = type; }

    // What tests look at.
    bool isShowingNativeAd() const { return showNativeAd_; }
    bool isClosing() const { return closing_; }
    engine::ui::Widget* getRoot() const { return root_; }

  protected:
    AlertDialog();

  private:
    static AlertDialog* make(int msgID, bool isConfirmButton, int mode, int type,
                             Callback callback);
    void buildDialog();
    // The panel of the box's mode; the other one is hidden already. Null: nothing to fill.
    void buildOfferPanel(engine::ui::Widget* panel);
    void buildMessagePanel(engine::ui::Widget* panel);
    void setContentText(engine::Node* panel);
    void requestNativeAd();

    void onMessageButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onRateButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCloseButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void startClosing(bool thenOpenRating);
    void report();

    int msgID_ = 0;
    bool isConfirmButton_ = false;
    Callback callback_;
    int dialogMode_ = 0;
    int dialogType_ = 0;
    // The loaded "ui/UI_MessageBox.csb" and its board; children of this box (null when absent).
    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* board_ = nullptr;
    int pressedButton_ = ALERT_BUTTON_NO;
    bool showNativeAd_ = false;
    bool closing_ = false;
    bool reported_ = false;
};
