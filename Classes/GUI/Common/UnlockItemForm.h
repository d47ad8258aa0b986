// The coin unlock popup: one locked item of a list (a garment, a fabric, an outfit, a showcase
// product, gift wrapping, a skin, a photo backdrop, or the automatic iron) offered for its price
// in coins, with a way to more coins when the player has too few.
#pragma once

#include <string>

#include "GUI/Base/Form.h"
#include "GUI/Common/BuySuccessForm.h"
#include "engine/ui/Widget.h"

// What one locked item sells as: looked up by the calling screen's window id (the module) and
// the item's id.
struct UnlockOffer {
    int price = 0;
    std::string titleKey;  // localised text: the path of the title picture
    std::string nameKey;   // localised text: the item's name
    std::string icon;      // the item's picture, shown again when it is bought
    std::string unlockKey;
};

// The order every list screen opens it in: create, setModuleID(its own window id),
// setItemID(the record's id), show. The popup is built when it enters the scene, so both ids
// must be set before show. Buying takes the price from the saved coins, sets the item's unlock
// flag, shows the item obtained and, when the player closes that, posts "ENotify_Refresh" and
// closes; with too few coins it says so and hands over to the free coins through
// "ENotify_ShowShopForm".
class UnlockItemForm : public Form {
  public:
    // Constructed, set up and autoreleased; null when the set-up fails.
    static UnlockItemForm* create();

    // Builds the popup the first time it enters the scene, then hides the banner.
    void onEnter() override;
    void onExit() override;
    // The closing animation, then the popup removes itself (the back key calls it too).
    void closeForm(engine::Ref* sender) override;

    virtual int getModuleID() { return moduleID_; }
    virtual void setModuleID(int moduleID) { moduleID_ = moduleID; }
    virtual int getItemID() { return itemID_; }
    virtual void setItemID(int itemID) { itemID_ = itemID; }

    // Adds the popup to the running game scene at z-order 10. A module the popup does not sell
    // for, an item that names no record, or no game scene running: one warning, no popup.
    void show();

    // What the module sells item as; false for a module outside the table or an item id that
    // names no record of its table. The automatic iron (module 31) is the same whatever the id.
    static bool findOffer(int moduleID, int itemID, UnlockOffer& offer);

    static constexpr const char* LAYOUT_FILE = "ui/UI_UnlockItem.csb";
    static constexpr const char* AUTO_IRON_UNLOCK_KEY = "AUTO_IRON_UNLOCK_KEY";
    static constexpr const char* AUTO_IRON_ICON = "imgs/iron/ui_ironing/ui_yundou_2.png";
    static constexpr int AUTO_IRON_PRICE = 100;
    static constexpr int POPUP_Z_ORDER = 10;
    static constexpr int OBTAINED_Z_ORDER = 10;
    static constexpr float BUTTON_ACT_DELAY = 0.2f;
    static constexpr float BUY_BUTTON_REST = 0.5f;
    static constexpr float BUY_BUTTON_SHOW_DELAY = 0.5f;
    static constexpr float GET_MORE_SHOW_DELAY = 0.5f;
    static constexpr float CLOSE_BUTTON_SHOW_DELAY = 1.0f;

    // What tests look at.
    int getPrice() const { return offer_.price; }
    engine::ui::Widget* getRoot() const { return root_; }
    bool isClosing() const { return closing_; }

  protected:
    UnlockItemForm();

    // The three buttons' touches (Buy, get more coins, close), told apart by name.
    void onTouchButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The item-obtained popup of a purchase; null when it cannot be made.
    virtual BuySuccessForm* createObtainedPopup(const std::string& icon,
                                                BuySuccessForm::Callback closed);

  private:
    void buildUI();
    void buy();
    void getMoreCoins();
    // Posts the refresh and calls the sub-window callback once, then closes.
    void finishPurchase();

    int moduleID_ = 0;
    int itemID_ = 0;
    engine::ui::Widget* root_ = nullptr;  // the loaded layout, a child
    // Empty until the popup is built, and when its module sells no such item.
    UnlockOffer offer_;
    bool built_ = false;
    // Set once the coins are taken: Buy does nothing more while the item obtained is shown.
    bool purchased_ = false;
    bool purchaseReported_ = false;
    bool closing_ = false;
};
