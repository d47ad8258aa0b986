// The coin unlock popup: the item's offer by calling screen, the purchase, and the way to more
// coins.
#include "GUI/Common/UnlockItemForm.h"

#include <string>

#include "Common/GTools.h"
#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "Entity/AvatarModel.h"
#include "Entity/CameraCanvasModel.h"
#include "Entity/ClothModel.h"
#include "Entity/GiftboxModel.h"
#include "Entity/ItemList.h"
#include "Entity/MaterialModel.h"
#include "Entity/ShowcaseModel.h"
#include "Entity/SkinModel.h"
#include "GUI/Common/AlertDialog.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// Sells one item for coins in a popup. findOffer() turns the calling window and item id into an
// offer, which show() uses to decide whether the popup opens at all and buildUI() uses to fill the
// layout. A press leads after a short delay to buy(), getMoreCoins() or closeForm(). A purchase
// takes the coins, unlocks the item, shows what was obtained and then goes through
// finishPurchase(), which reports it and closes. The flags purchased_, purchaseReported_ and
// closing_ keep each of those stages from happening twice, whichever way the popup ends.
constexpr const char* DIALOG = "Img_Center";
constexpr const char* PANEL = "Panel_Game";
constexpr const char* BUY_BUTTON = "Img_Item_Buy";
constexpr const char* GET_MORE_BUTTON = "Img_GetMore";
constexpr const char* CLOSE_BUTTON = "Btn_Close";

// The title and name keys by the record's class, for the tables that sell several kinds.
const char* const GIFT_BOX_TITLES[] = {"Img_Unlock_InnerWrapping", "Img_Unlock_OuterWarpping",
                                       "Img_Unlock_Taps", "Img_Unlock_Bows"};
// Indexed by the same class number as the titles, so both tables must keep the same order and
// length: class 3 takes the bows entry from each.
const char* const GIFT_BOX_NAMES[] = {"Txt_New_InnerWarpping", "Txt_New_OuterWarpping",
                                      "Txt_New_Tapes", "Txt_New_Bows"};

// Fills an offer from any record type, since price and key come from the shared base. Only the
// texts and the icon differ by table, so the caller passes them.
void sell(UnlockOffer& offer, const BaseModel& record, const char* titleKey, const char* nameKey,
          std::string icon) {
    offer.price = record.getPrice();
    offer.titleKey = titleKey;
    offer.nameKey = nameKey;
    offer.icon = std::move(icon);
    offer.unlockKey = record.getKey();
}

}  // namespace

UnlockItemForm::UnlockItemForm() : Form(WINDOW_ID_UNLOCK_ITEM) {}

UnlockItemForm* UnlockItemForm::create() {
    return engine::initAndAutorelease(new UnlockItemForm());
}

// Returns true only when the window sells something under this id. The same id can mean different
// items, because the window chooses the table that is searched.
bool UnlockItemForm::findOffer(int moduleID, int itemID, UnlockOffer& offer) {
    // Clears whatever the caller's offer held, so a failed lookup leaves a default offer and not
    // the previous item's price or key.
    offer = UnlockOffer{};
    ItemList* items = ItemList::getInstance();
    switch (moduleID) {
        case WINDOW_ID_MEASUREMENT:
            if (const MaterialModel* fabric = items->getMaterialModeById(itemID)) {
                sell(offer, *fabric, "Img_Unlock_Fabrics", "Txt_New_Fabrics",
                     fabric->getMaterialFile());
                return true;
            }
            return false;
        case WINDOW_ID_IRONING:
            // The automatic iron has no record: one price and one key, whatever the id.
            offer.price = AUTO_IRON_PRICE;
            offer.titleKey = "Img_Unlock_NewItem";
            offer.nameKey = "Txt_AutoIroning";
            offer.icon = AUTO_IRON_ICON;
            offer.unlockKey = AUTO_IRON_UNLOCK_KEY;
            return true;
        case WINDOW_ID_ACTOR_AVATAR:
            if (const AvatarModel* outfit = items->getAvatarByID(itemID)) {
                sell(offer, *outfit, "Img_Unlock_Dress", "Txt_New_Dress", outfit->getUiIcon());
                return true;
            }
            return false;
        case WINDOW_ID_SHOWCASE:
            if (const ShowcaseModel* product = items->getShowcaseModelById(itemID)) {
                // Other reward types keep the layout's own title and name.
                const int type = product->getRewardType();
                sell(offer, *product,
                     type == 3   ? "Img_Unlock_Title"
                     : type == 4 ? "Img_Unlock_Designs"
                                 : "",
                     type == 3   ? "Txt_New_Titles"
                     : type == 4 ? "Txt_New_Designs"
                                 : "",
                     product->getUiIcon1());
                return true;
            }
            return false;
        case WINDOW_ID_GIFT_BOX:
            if (const GiftboxModel* wrapping = items->getGiftboxByID(itemID)) {
                const int kind = wrapping->getClass();
                // The class comes from data and indexes four-entry tables. A value such as 4 or -1
                // gives empty keys, which buildUI() skips, so the item is still sold under the
                // layout's own title and name.
                const bool known = kind >= 0 && kind < 4;
                sell(offer, *wrapping, known ? GIFT_BOX_TITLES[kind] : "",
                     known ? GIFT_BOX_NAMES[kind] : "", wrapping->getIcon());
                return true;
            }
            return false;
        case WINDOW_ID_SKIN:
            if (const SkinModel* skin = items->getSkinModelByID(itemID)) {
                // Class 0 is wallpaper; every other class is presented as a floor.
                const bool wallpaper = skin->getClass() == 0;
                sell(offer, *skin, wallpaper ? "Img_Unlock_Wallpage" : "Img_Unlock_Floors",
                     wallpaper ? "Txt_New_Wallpage" : "Txt_New_Floor", skin->icon);
                return true;
            }
            return false;
        case WINDOW_ID_PHOTO_SHOP:
            if (const CameraCanvasModel* backdrop = items->getCanvasByID(itemID)) {
                sell(offer, *backdrop, "Img_Unlock_Canvas", "Txt_New_Curtains",
                     backdrop->getUiIcon());
                return true;
            }
            return false;
        case WINDOW_ID_FITTING_ROOM:
            if (const ClothModel* garment = items->getClothByID(itemID)) {
                sell(offer, *garment, "Img_Unlock_Clothes", "Txt_New_Clothes", garment->getIcon());
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Looks the offer up before anything reaches the scene, so an unknown window or item gives a log
// line and no empty popup. The result is used only for this test; buildUI() looks it up again into
// offer_.
void UnlockItemForm::show() {
    UnlockOffer offer;
    if (!findOffer(moduleID_, itemID_, offer)) {
        engine::logWarning("game", "unlock popup: window %d sells no item %d; no popup shown",
                           moduleID_, itemID_);
        return;
    }
    GameScene* scene = GameScene::getRunningGameScene();
    if (scene == nullptr) {
        engine::logWarning("game", "unlock popup: no game scene running; not shown");
        return;
    }
    scene->addPopLayer(this, POPUP_Z_ORDER);
}

void UnlockItemForm::onEnter() {
    Form::onEnter();
    // Built once: entering again after a pushed scene keeps the popup as it was.
    if (!built_) {
        built_ = true;
        buildUI();
    }
    // Outside the built_ test, so it runs on each entry, including a return from a pushed scene.
    VexoSDK::getInstance()->hideBannerAD();
}

void UnlockItemForm::onExit() {
    Form::onExit();
}

void UnlockItemForm::buildUI() {
    root_ = engine::ui::LayoutLoader::load(LAYOUT_FILE);
    if (root_ == nullptr) {
        return;  // the loader has logged why; the back key still closes the popup
    }
    addChild(root_);
    // The layout's dark panel is the cover, whatever the design width.
    coverWindow(root_);
    GTools::layoutCenter(findWidgetByName(root_, DIALOG));

    auto* title = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(root_, "Image_Title"));
    auto* icon = dynamic_cast<engine::ui::ImageView*>(findWidgetByName(root_, "Img_Icon"));
    auto* name = dynamic_cast<engine::ui::Text*>(findWidgetByName(root_, "Txt_ItemName"));
    auto* coins = dynamic_cast<engine::ui::Text*>(findWidgetByName(root_, "Txt_Coins"));

    // Keeps the offer in the member, because buy() later needs its price, key and icon. Each
    // widget is tested separately, so a layout lacking one still shows the rest.
    if (findOffer(moduleID_, itemID_, offer_)) {
        if (title != nullptr && !offer_.titleKey.empty()) {
            // The title key resolves to an image to load, while the name key below resolves to
            // text to display.
            title->loadTexture(GTools::getLocalInfo(offer_.titleKey));
        }
        if (name != nullptr && !offer_.nameKey.empty()) {
            name->setString(GTools::getLocalInfo(offer_.nameKey));
        }
        if (icon != nullptr) {
            icon->loadTexture(offer_.icon);
        }
        if (coins != nullptr) {
            coins->setString(std::to_string(offer_.price));
        }
    }

    // The three buttons share one listener, which tells them apart by widget name, and each
    // appears after its own delay.
    for (const auto& [button, delay] : {std::pair{BUY_BUTTON, BUY_BUTTON_SHOW_DELAY},
                                        std::pair{GET_MORE_BUTTON, GET_MORE_SHOW_DELAY},
                                        std::pair{CLOSE_BUTTON, CLOSE_BUTTON_SHOW_DELAY}}) {
        if (Widget* widget = findWidgetByName(root_, button)) {
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(this, &UnlockItemForm::onTouchButton);
            delayShowNode(widget, delay, FORM_SHOW_SPEED_NORMAL, false);
        }
    }
    showFormAction(root_, PANEL, DIALOG, 1.0f);
}

// Starts the chosen act after BUTTON_ACT_DELAY instead of at once. The popup may begin closing or
// finish a purchase in the meantime, which is why buy() and closeForm() test the flags again
// themselves.
void UnlockItemForm::onTouchButton(engine::Ref* sender, Widget::TouchEventType type) {
    Widget* button = pressedButton(sender, type);
    if (button == nullptr || closing_) {
        return;
    }
    const std::string name = button->getName();
    if (name == BUY_BUTTON) {
        delayEnableWidget(button, BUY_BUTTON_REST);
        delayExecute(this, BUTTON_ACT_DELAY, [this] { buy(); });
    } else if (name == GET_MORE_BUTTON) {
        delayExecute(this, BUTTON_ACT_DELAY, [this] { getMoreCoins(); });
    } else if (name == CLOSE_BUTTON) {
        delayExecute(this, BUTTON_ACT_DELAY, [this] { closeForm(nullptr); });
    }
}

void UnlockItemForm::buy() {
    // One purchase per popup: the coins are taken once, however often Buy is pressed while
    // the item obtained is on show.
    if (purchased_ || closing_) {
        return;
    }
    SaveManage* save = SaveManage::getInstance();
    const int coins = save->getIntSave(SAVE_ID_INT_COIN, 0);
    // Having exactly the price is enough: 300 coins buy an item at 300 and leave 0, while 299 lead
    // to the message.
    if (coins < offer_.price) {
        // The message can outlive this popup, so its callback holds a weak reference and does
        // nothing once the popup is gone.
        engine::WeakRef<UnlockItemForm> self(this);
        AlertDialog* message = AlertDialog::createDialog(
            ALERT_MSG_NOT_ENOUGH_COINS, false, [self](Enum_AlertDialogButton pressed) {
                UnlockItemForm* popup = self.get();
                if (popup == nullptr || pressed != ALERT_BUTTON_OK) {
                    return;
                }
                // Closes first and then asks for the shop. Any answer other than OK leaves this
                // popup open for another try.
                popup->closeForm(nullptr);
                engine::NotificationCenter::getInstance()->post(NOTIFY_SHOW_SHOP_FORM);
            });
        if (message != nullptr) {
            message->show();
        }
        return;
    }

    // Set before the coins are written, so a second delayed press finds it and returns without
    // charging again.
    purchased_ = true;
    // Both are flushed before the item obtained shows, so quitting then keeps the purchase.
    save->setIntSave(SAVE_ID_INT_COIN, coins - offer_.price);
    Permission::getInstance()->unlockItemPermission(offer_.unlockKey);

    // The popup may be gone by the time the item obtained is closed; a weak reference lets the
    // callback notice that and does not keep the popup alive.
    engine::WeakRef<UnlockItemForm> self(this);
    BuySuccessForm* obtained = createObtainedPopup(offer_.icon, [self](engine::Node* /*popup*/) {
        if (UnlockItemForm* popup = self.get()) {
            popup->finishPurchase();
        }
    });
    if (obtained == nullptr) {
        // Nothing to show the item in: the purchase still ends as it would have.
        engine::logWarning("game", "unlock popup: the item obtained cannot be shown");
        finishPurchase();
        return;
    }
    addChild(obtained, OBTAINED_Z_ORDER);
}

BuySuccessForm* UnlockItemForm::createObtainedPopup(const std::string& icon,
                                                    BuySuccessForm::Callback closed) {
    // No number: the item itself is what was obtained.
    return BuySuccessForm::create(icon, BuySuccessForm::TextureResType::Local, 1.0f,
                                  std::move(closed), 0);
}

// If a purchase has been made but not yet reported, the closeForm() call here still reports it.
void UnlockItemForm::getMoreCoins() {
    engine::NotificationCenter::getInstance()->post(NOTIFY_SHOW_SHOP_FORM);
    closeForm(nullptr);
}

// Reached when the item obtained closes, when it could not be created, or from closeForm(). The
// report goes out once; the closing call at the end runs each time and is ignored if closing has
// begun.
void UnlockItemForm::finishPurchase() {
    // A listener or the callback may drop the last other reference to this popup; holding one here
    // keeps the members valid until the function returns.
    engine::RefPtr<UnlockItemForm> keep(this);
    if (purchased_ && !purchaseReported_) {
        // Set before anything is notified, so a listener that closes the popup from inside the
        // notification does not cause a second report.
        purchaseReported_ = true;
        engine::NotificationCenter::getInstance()->post(NOTIFY_REFRESH);
        if (const auto& callback = getSubWindowCallback()) {
            // Calls a copy, so the function being run stays intact even if the stored callback is
            // replaced or cleared during the call.
            const std::function<void(bool)> done = callback;
            done(true);
        }
    }
    closeForm(nullptr);
}

// For an unreported purchase this runs twice: the first call hands over to finishPurchase(), which
// marks the report as made and calls back here, and that second call does the actual closing.
void UnlockItemForm::closeForm(engine::Ref* sender) {
    if (closing_) {
        return;
    }
    Form::closeForm(sender);
    // A purchase closed another way (the back key) is still reported to the screens.
    if (purchased_ && !purchaseReported_) {
        finishPurchase();
        return;
    }
    // Set only after the branch above. Set earlier, it would make the nested call from
    // finishPurchase() return at once and leave the popup on screen.
    closing_ = true;
    // Without a layout or its dialog there is nothing to animate, so the popup is removed
    // directly.
    if (root_ == nullptr || findWidgetByName(root_, DIALOG) == nullptr) {
        removeFromParent();
        return;
    }
    closeFormAction(root_, true, PANEL, DIALOG, nullptr);
}
