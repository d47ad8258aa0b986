// The coin unlock popup: what each calling screen sells through it, buying with exactly the
// price and one coin short, the way to more coins, closing, and a purchase charged once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Common/Message.h"
#include "Common/NotificationNames.h"
#include "Common/Permission.h"
#include "Common/SaveManage.h"
#include "GUI/Base/UIManager.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Common/BuySuccessForm.h"
#include "GUI/Common/UnlockItemForm.h"
#include "GameSceneTestFixture.h"
#include "Scenes/GameScene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

using engine::ui::findWidgetByName;
using engine::ui::Widget;

// The popup with its buttons' touch handler within reach, and an obtained-item popup that can
// be made to fail.
class ProbeUnlockItemForm : public UnlockItemForm {
  public:
    // Takes the place of the base's create so that the tests get the derived type, with its press
    // and its switch for the failing popup.
    static ProbeUnlockItemForm* create() {
        return engine::initAndAutorelease(new ProbeUnlockItemForm());
    }
    // A press of the button reaching it whatever lies over it.
    void press(Widget* button) {
        // Begins and ends like a real press but skips the hit test, which a tap has to pass.
        onTouchButton(button, Widget::TouchEventType::Began);
        onTouchButton(button, Widget::TouchEventType::Ended);
    }
    bool failObtainedPopup = false;

  protected:
    // The purchase code asks this for its popup, so a null from here runs the way it takes when
    // none can be made. Otherwise the base builds the real one.
    BuySuccessForm* createObtainedPopup(const std::string& icon,
                                        BuySuccessForm::Callback closed) override {
        return failObtainedPopup ? nullptr
                                 : UnlockItemForm::createObtainedPopup(icon, std::move(closed));
    }
};

// Runs the game scene with the game's tables and the popup's pictures. Purchases are judged from
// outside, by the saved coins, the permissions, the posts and the popups that are on show.
class UnlockItemFormTest : public GameSceneTestFixture {
  protected:
    void SetUp() override {
        GameSceneTestFixture::SetUp();
        const std::filesystem::path res = VELUNOR_RES_DIR;
        for (const auto& entry : std::filesystem::directory_iterator(res / "config")) {
            // The bench keeps its own sound table.
            if (entry.path().filename() != "Sound.json") {
                copyGameContent("config/" + entry.path().filename().string());
            }
        }
        for (const char* item :
             {"ui/UI_UnlockItem.csb", "ui/unlock", "ui/UI_MessageBox.csb", "ui/msgbox",
              "imgs/local", "imgs/common", "imgs/iron", "fonts", "animation",
              // The garment most cases sell.
              "imgs/cloth/cloth_03/ui_icon.png"}) {
            copyGameContent(item);
        }
        standInEverything();
        runGameScene();
        // Recording begins once the scene runs, so posts made while it starts are not in the
        // counts.
        posts_ = recordPosts(NOTIFY_REFRESH);
        shopPosts_ = recordPosts(NOTIFY_SHOW_SHOP_FORM);
    }

    // A picture at a record's icon path, for records whose pictures are not drawn yet.
    void givePicture(const std::string& path) {
        // The coin picture goes under the record's path, so the popup finds a file there and its
        // image widget can report that path.
        const std::filesystem::path to = std::filesystem::path(contentFolder()) / path;
        std::filesystem::create_directories(to.parent_path());
        // Overwriting is needed because a path may already have a file: the two ironing cases
        // share one icon.
        std::filesystem::copy_file(
            std::filesystem::path(VELUNOR_RES_DIR) / "imgs/common/ui_coin_icon.png", to,
            std::filesystem::copy_options::overwrite_existing);
    }

    static void setCoins(int coins) {
        SaveManage::getInstance()->setIntSave(SAVE_ID_INT_COIN, coins);
    }
    // Read from the key-value store and not through SaveManage, so the tests see what was really
    // saved. The -1 tells a missing entry from a balance of 0.
    static int coins() {
        return engine::KeyValueStore::getInstance()->getIntegerForKey(
            SaveMapping::getSaveKey(SAVE_ID_INT_COIN), -1);
    }

    // Module and item have to be set before show, which looks up the offer with them. The wait at
    // the end matters for taps: buttons start at scale 0 and have no area to hit until they have
    // grown.
    ProbeUnlockItemForm* open(int module, int item) {
        ProbeUnlockItemForm* popup = ProbeUnlockItemForm::create();
        EXPECT_NE(popup, nullptr);
        popup->setModuleID(module);
        popup->setItemID(item);
        popup->show();
        stepSeconds(1.2f);  // opened, and every button has popped in
        return popup;
    }

    // A missing part is reported by name here, and the text and picture readers below answer it
    // with an empty string.
    static Widget* part(UnlockItemForm* popup, const char* name) {
        Widget* found = findWidgetByName(popup->getRoot(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static std::string text(UnlockItemForm* popup, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(part(popup, name));
        return label != nullptr ? label->getString() : "";
    }
    static std::string picture(UnlockItemForm* popup, const char* name) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(part(popup, name));
        return image != nullptr ? image->getTextureFile() : "";
    }
    // Sent as real input, so a popup lying above the widget gets it first. Use press when the
    // button has to be reached regardless.
    static void tap(Widget* widget) {
        engine::InputInjector::touchDown(worldCentre(widget));
        engine::InputInjector::touchUp(worldCentre(widget));
    }
    // The popup this test opened, while it is registered.
    static Form* openPopup() { return UIManager::getInstance()->findForm(WINDOW_ID_UNLOCK_ITEM); }
    // Looks at direct children and returns the first of the type, or null. That is enough here, as
    // the obtained-item popup hangs directly on the unlock popup and the message box on the scene.
    template <class T>
    static T* childOf(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    static AlertDialog* messageBox() {
        return childOf<AlertDialog>(engine::Director::getInstance()->getRunningScene());
    }

    std::shared_ptr<std::vector<std::string>> posts_;
    std::shared_ptr<std::vector<std::string>> shopPosts_;
};

// Checks the offer as data first and then the popup that is built from it, for each module with a
// row in the table. Gift box, skin and showcase items change title and name with the kind of item,
// so these have several rows.
TEST_F(UnlockItemFormTest, EachCallingScreenSellsItsRecordWithItsTitleNameIconAndPrice) {
    const struct {
        int module;
        int item;
        int price;
        const char* title;  // the English title picture; empty: the layout's own
        const char* name;   // empty: the layout's own
        const char* icon;
        // The permission's key. Numbers below ten get a leading zero, so item 7 gives Material_07,
        // while 104 stays Avatar_104. The iron has one fixed key, whatever the item.
        const char* key;
    } cases[] = {
        {WINDOW_ID_MEASUREMENT, 7, 50, "imgs/local/en/ui_unlock_fabrics.png", "New fabric",
         "imgs/material/material_07/ui_material.png", "Material_07"},
        {WINDOW_ID_IRONING, 1, 100, "imgs/local/en/ui_unlock_new_item.png", "Automatic iron",
         "imgs/iron/ui_ironing/ui_yundou_2.png", "AUTO_IRON_UNLOCK_KEY"},
        {WINDOW_ID_IRONING, 57, 100, "imgs/local/en/ui_unlock_new_item.png", "Automatic iron",
         "imgs/iron/ui_ironing/ui_yundou_2.png", "AUTO_IRON_UNLOCK_KEY"},
        {WINDOW_ID_ACTOR_AVATAR, 104, 150, "imgs/local/en/ui_unlock_dress.png", "New outfit",
         "imgs/avatar/avatar1/ui_suit_4.png", "Avatar_104"},
        {WINDOW_ID_SHOWCASE, 14, 100, "imgs/local/en/ui_unlock_title.png", "New title",
         "imgs/showcase/title/ui_showcase_14.png", "Showcase_14"},
        {WINDOW_ID_SHOWCASE, 18, 100, "imgs/local/en/ui_unlock_designs.png", "New design",
         "imgs/showcase/texture/ui_showcase_18.png", "Showcase_18"},
        {WINDOW_ID_SHOWCASE, 5, 150, "", "", "imgs/showcase/product/ui_showcase_05.png",
         "Showcase_05"},
        {WINDOW_ID_GIFT_BOX, 4, 60, "imgs/local/en/ui_unlock_inner_wrapping.png",
         "New wrapping paper", "imgs/giftbox/paper/ui_paper_4.png", "Giftbox_04"},
        {WINDOW_ID_GIFT_BOX, 34, 70, "imgs/local/en/ui_unlock_flowers.png", "New flower",
         "imgs/giftbox/flower/ui_flower_5.png", "Giftbox_34"},
        {WINDOW_ID_SKIN, 3, 120, "imgs/local/en/ui_unlock_wallpaper.png", "New wallpaper",
         "imgs/skin/ui_wallpaper_3.png", "Skin_03"},
        {WINDOW_ID_SKIN, 9, 120, "imgs/local/en/ui_unlock_floors.png", "New floor",
         "imgs/skin/ui_floor_3.png", "Skin_09"},
        {WINDOW_ID_PHOTO_SHOP, 3, 80, "imgs/local/en/ui_unlock_canvas.png", "New backdrop",
         "imgs/photoshop/canvas/ui_canvas_3.png", "Canvas_03"},
        {WINDOW_ID_FITTING_ROOM, 3, 70, "imgs/local/en/ui_unlock_clothes.png", "New garment",
         "imgs/cloth/cloth_03/ui_icon.png", "Cloth_03"},
    };
    const std::string layoutTitle = "imgs/local/en/ui_unlock_new_item.png";
    for (const auto& c : cases) {
        SCOPED_TRACE("module " + std::to_string(c.module) + " item " + std::to_string(c.item));
        UnlockOffer offer;
        ASSERT_TRUE(UnlockItemForm::findOffer(c.module, c.item, offer));
        EXPECT_EQ(offer.price, c.price);
        EXPECT_EQ(offer.unlockKey, c.key);
        EXPECT_EQ(offer.icon, c.icon);

        // The picture has to be there before the popup opens and loads it.
        givePicture(c.icon);
        UnlockItemForm* popup = open(c.module, c.item);
        ASSERT_EQ(openPopup(), popup);
        EXPECT_EQ(popup->getPrice(), c.price);
        EXPECT_EQ(text(popup, "Txt_Coins"), std::to_string(c.price));
        EXPECT_EQ(picture(popup, "Img_Icon"), c.icon);
        EXPECT_EQ(picture(popup, "Image_Title"), *c.title != '\0' ? c.title : layoutTitle);
        EXPECT_EQ(text(popup, "Txt_ItemName"), c.name);
        // Taken away without the closing animation. The frame after it lets the popup go before
        // the next case looks for its own.
        popup->removeFromParent();
        stepFrames(1);
    }
}

// No record has this item number. The iron's offer does not depend on one, so the purchase goes
// through and takes the balance to exactly 0.
TEST_F(UnlockItemFormTest, TheAutomaticIronCostsOneHundredCoinsWhateverTheItem) {
    setCoins(100);
    ProbeUnlockItemForm* popup = open(WINDOW_ID_IRONING, 12345);
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.3f);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("AUTO_IRON_UNLOCK_KEY"));
}

TEST_F(UnlockItemFormTest, ACallerOutsideTheTableOrARecordThatIsNotThereGivesNoPopup) {
    const struct {
        int module;
        int item;
    } cases[] = {
        {WINDOW_ID_HALL, 1},
        {WINDOW_ID_CHECK_OUT, 1},
        {WINDOW_ID_DECORATION, 1},
        {0, 0},
        {-1, 1},
        {WINDOW_ID_FITTING_ROOM, 999},
        {WINDOW_ID_MEASUREMENT, 0},
        {WINDOW_ID_SKIN, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("module " + std::to_string(c.module) + " item " + std::to_string(c.item));
        UnlockOffer offer;
        EXPECT_FALSE(UnlockItemForm::findOffer(c.module, c.item, offer));
        // One logged problem for a case as a whole, the direct lookup above and the show below
        // taken together.
        ++expectedProblems_;
        UnlockItemForm* popup = UnlockItemForm::create();
        ASSERT_NE(popup, nullptr);
        popup->setModuleID(c.module);
        popup->setItemID(c.item);
        popup->show();
        // show leaves the popup out of the scene when it finds no offer, so nobody holds on to it
        // any longer.
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(popup->getPrice(), 0);
        stepFrames(1);  // the unshown popup goes with the release pool
        EXPECT_EQ(openPopup(), nullptr);
    }
}

TEST_F(UnlockItemFormTest, ExactlyThePriceBuysTheItemAndLeavesNoCoins) {
    setCoins(70);
    int callbacks = 0;
    ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
    // Adding 1 for a purchase and 100 otherwise lets a single number check both things: a total of
    // 1 means called once, and with true.
    popup->setSubWindowCallback([&callbacks](bool bought) { callbacks += bought ? 1 : 100; });
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.1f);
    EXPECT_EQ(coins(), 70) << "the purchase waits for the button's press";
    // The button's action runs between 0.1 and 0.3 s after the release. Both sides are checked, so
    // neither an instant purchase nor a much later one passes.
    stepSeconds(0.2f);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Cloth_03"));
    BuySuccessForm* obtained = childOf<BuySuccessForm>(popup);
    ASSERT_NE(obtained, nullptr);
    EXPECT_EQ(obtained->getLocalZOrder(), UnlockItemForm::OBTAINED_Z_ORDER);
    EXPECT_EQ(obtained->getNumber(), 0);
    EXPECT_TRUE(posts_->empty()) << "the screens redraw once the item obtained is closed";

    // Closing the obtained-item popup ends the purchase at once: refresh, callback and the start
    // of closing are all seen before another frame is stepped.
    tap(obtained->getCover());
    EXPECT_EQ(posts_->size(), 1u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(popup->isClosing());
    stepSeconds(0.5f);
    EXPECT_EQ(openPopup(), nullptr);
    // Counted again after the popup is gone, so its closing must not post a second refresh.
    EXPECT_EQ(posts_->size(), 1u);
    EXPECT_TRUE(shopPosts_->empty());
}

// The coins are not set, so the purchase starts from a balance of 0. A price of 0 has to pass the
// check for enough coins, and no message box may come up.
TEST_F(UnlockItemFormTest, AnItemOfPriceZeroIsBoughtWithNoCoins) {
    givePicture("imgs/showcase/product/ui_showcase_03.png");
    ProbeUnlockItemForm* popup = open(WINDOW_ID_SHOWCASE, 3);
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.3f);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Showcase_03"));
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(UnlockItemFormTest, OneCoinShortIsRefusedAndOkLeadsToTheFreeCoins) {
    // One below the price of 70, the nearest balance that must be refused.
    setCoins(69);
    ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.3f);
    EXPECT_EQ(coins(), 69);
    EXPECT_FALSE(Permission::getInstance()->getItemPermission("Cloth_03"));
    EXPECT_EQ(childOf<BuySuccessForm>(popup), nullptr);
    AlertDialog* message = messageBox();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMsgID(), ALERT_MSG_NOT_ENOUGH_COINS);
    EXPECT_FALSE(message->getIsConfirmButton());

    // Gives the box time to open, so that its OK button can take the tap.
    stepSeconds(0.5f);
    tap(part(popup, "Img_Item_Buy"));  // under the box: nothing
    Widget* ok = findWidgetByName(message->getRoot(), "Btn_OK");
    ASSERT_NE(ok, nullptr);
    tap(ok);
    // Covers both closings, first the box and then the popup under it. Asking for the free coins
    // is what OK adds, and it is posted once.
    stepSeconds(1.0f);
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_EQ(shopPosts_->size(), 1u);
    EXPECT_TRUE(posts_->empty());
    EXPECT_EQ(coins(), 69);
}

TEST_F(UnlockItemFormTest, ClosingTheNotEnoughCoinsMessageOtherwiseKeepsThePopup) {
    ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.5f);
    AlertDialog* message = messageBox();
    ASSERT_NE(message, nullptr);
    // Closes the box without its OK button. The popup stays open and usable, and the shop is not
    // asked for.
    message->closeForm(nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(openPopup(), popup);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(shopPosts_->empty());
}

TEST_F(UnlockItemFormTest, GetMoreCoinsAsksForTheFreeCoinsAndClosesWhileCloseOnlyCloses) {
    for (const char* button : {"Img_GetMore", "Btn_Close"}) {
        SCOPED_TRACE(button);
        // Both rounds use the same recorder, so the first one's post would otherwise count in the
        // second.
        shopPosts_->clear();
        // More than enough for the garment, so the unchanged balance shows that neither button
        // buys.
        setCoins(500);
        ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
        tap(part(popup, button));
        stepSeconds(0.1f);
        EXPECT_FALSE(popup->isClosing()) << "the button acts shortly after it is released";
        stepSeconds(0.6f);
        EXPECT_EQ(openPopup(), nullptr);
        EXPECT_EQ(shopPosts_->size(), std::string(button) == "Img_GetMore" ? 1u : 0u);
        EXPECT_EQ(coins(), 500);
        EXPECT_FALSE(Permission::getInstance()->getItemPermission("Cloth_03"));
    }
}

TEST_F(UnlockItemFormTest, TheBackKeyClosesThePopup) {
    open(WINDOW_ID_FITTING_ROOM, 3);
    engine::InputInjector::keyRelease(engine::KeyCode::Back);
    stepSeconds(0.5f);
    EXPECT_EQ(openPopup(), nullptr);
}

// The balance would pay for a second garment, 200 - 70 = 130 and then 60, so a repeated charge
// could not be hidden by a lack of coins.
TEST_F(UnlockItemFormTest, BuyPressedAgainWhileTheItemObtainedShowsChargesNothingMore) {
    setCoins(200);
    ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
    Widget* buy = part(popup, "Img_Item_Buy");
    popup->press(buy);
    stepSeconds(0.3f);
    ASSERT_EQ(coins(), 130);
    // The obtained-item popup covers the button, so a tap would not get there. Each press is given
    // 0.3 s, the time in which a purchase would have been made.
    popup->press(buy);
    stepSeconds(0.3f);
    popup->press(buy);
    stepSeconds(0.3f);
    EXPECT_EQ(coins(), 130);
    int obtainedPopups = 0;
    for (engine::Node* child : popup->getChildren()) {
        obtainedPopups += dynamic_cast<BuySuccessForm*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(obtainedPopups, 1);
    tap(childOf<BuySuccessForm>(popup)->getCover());
    // Three presses still end in a single refresh.
    EXPECT_EQ(posts_->size(), 1u);
}

TEST_F(UnlockItemFormTest, AnItemObtainedThatCannotBeShownStillEndsThePurchaseOnce) {
    setCoins(70);
    ProbeUnlockItemForm* popup = open(WINDOW_ID_FITTING_ROOM, 3);
    // Set before the purchase, because the popup is created when the button acts and not when the
    // form opens.
    popup->failObtainedPopup = true;
    ++expectedProblems_;
    tap(part(popup, "Img_Item_Buy"));
    stepSeconds(0.3f);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(Permission::getInstance()->getItemPermission("Cloth_03"));
    EXPECT_EQ(childOf<BuySuccessForm>(popup), nullptr);
    // With nothing to close, the refresh comes straight after the purchase. The coins are spent
    // and the garment is unlocked all the same, and the popup closes by itself.
    EXPECT_EQ(posts_->size(), 1u);
    stepSeconds(0.5f);
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(UnlockItemFormTest, ButtonsPopInInTurnAndTheBoardIsCentred) {
    // Built by hand and not with open, whose 1.2 s wait would be past the moments checked here.
    ProbeUnlockItemForm* popup = ProbeUnlockItemForm::create();
    popup->setModuleID(WINDOW_ID_FITTING_ROOM);
    popup->setItemID(3);
    popup->show();
    stepSeconds(0.4f);
    EXPECT_EQ(part(popup, "Img_Item_Buy")->getScale(), 0.0f);
    EXPECT_EQ(part(popup, "Btn_Close")->getScale(), 0.0f);
    // 0.9 s after show: the two coin buttons are at full size while the close button has yet to
    // start. It is complete by the check at 1.4 s.
    stepSeconds(0.5f);
    EXPECT_EQ(part(popup, "Img_Item_Buy")->getScale(), 1.0f);
    EXPECT_EQ(part(popup, "Img_GetMore")->getScale(), 1.0f);
    EXPECT_EQ(part(popup, "Btn_Close")->getScale(), 0.0f);
    stepSeconds(0.5f);
    EXPECT_EQ(part(popup, "Btn_Close")->getScale(), 1.0f);
    // The middle of a 960 by 640 screen.
    EXPECT_EQ(part(popup, "Img_Center")->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(part(popup, "Img_Center")->getScale(), 1.0f);
    EXPECT_EQ(popup->getLocalZOrder(), UnlockItemForm::POPUP_Z_ORDER);
}

}  // namespace
}  // namespace game::test
