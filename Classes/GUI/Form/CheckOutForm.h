// The cash register, the last screen of every order: the pay is worked out once and shown as the
// price, the player sorts four bills and four coins into the drawer, the register prints a
// receipt, the receipt (or the bag) is handed to the customer, the pay is credited, and the next
// button ends the order through the praise popup and back in the hall.
#pragma once

#include <functional>
#include <vector>

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

class RoleArmature;
class RoleModel;

namespace engine {
class SkeletonAnimation;
class Scene;
namespace ui {
class TextAtlas;
}
}  // namespace engine

class CheckOutForm : public Form {
  public:
    enum CHECKOUT_STATE : int {
        CHECKOUT_STATE_INIT = 0,
        CHECKOUT_STATE_SORTING = 1,
        CHECKOUT_STATE_RECEIPT = 2,
        CHECKOUT_STATE_PAID = 4,
    };

    CheckOutForm();
    bool init() override;
    // A new register in a scene of its own; the shop itself builds it through the game scene.
    static engine::Scene* scene();

    // Once the receipt or the bag has been handed over the order is paid: the back key does
    // nothing until the praise popup has closed.
    void onKeyReleased(engine::KeyCode key, engine::EventKeyboard* event) override;

    // True outside sorting, with no pieces, or when every piece has been dropped.
    bool checkAllCoin() const;

    static constexpr const char* LAYOUT_FILE = "ui/UI_Checkout.csb";
    static constexpr const char* REGISTER_JSON = "skeleton/shouyin/shouyinji.json";
    static constexpr const char* REGISTER_ATLAS = "skeleton/shouyin/shouyinji.atlas";
    static constexpr const char* ANI_IDLE = "animation_daiji";
    static constexpr const char* ANI_OPEN = "animation_shouyinji_open";
    static constexpr const char* ANI_CLOSE = "animation_shouyinji_close";
    static constexpr const char* ANI_PRINT = "animation_shouyinji_dapiao";
    static constexpr const char* STAR_PARTICLE = "animation/effect_wancheng_star.plist";
    static constexpr const char* FINISH_PARTICLE = "animation/effect_wancheng.plist";
    static constexpr const char* PAY_FONT = "fonts/ARLRDBD.TTF";
    static constexpr const char* COIN_ICON = "imgs/common/ui/ui_coin_icon.png";
    static constexpr int PIECES_PER_KIND = 4;
    static constexpr int BOX_COUNT = 4;
    static constexpr int SLOTS_PER_BOX = 3;
    static constexpr float CUSTOMER_SCALE = 1.9f;
    static constexpr float DROP_SECONDS = 0.5f;
    static constexpr float HOME_SECONDS = 0.2f;
    static constexpr float CREDIT_DELAY = 1.0f;
    static constexpr float PAY_TEXT_RISE = 200.0f;
    static constexpr float PAY_TEXT_SECONDS = 1.5f;
    static constexpr int SOUND_DRAWER_OPEN = 29;
    static constexpr int SOUND_DRAWER_CLOSE = 30;
    static constexpr int SOUND_PRINT = 31;

    // The bill or coin image of a kind (0 and 1 bills, 2 and 3 coins); "" for any other.
    static const char* moneyImage(int kind);

    // What tests look at.
    int getCheckoutState() const { return checkoutState_; }
    const std::vector<engine::ui::Widget*>& getMoneyPieces() const { return moneyPieces_; }
    const std::vector<engine::ui::Widget*>& getMoneyBoxes() const { return moneyBoxes_; }
    engine::ui::Widget* getTicket() const { return ticket_; }
    engine::ui::Widget* getBag() const { return bag_; }
    engine::ui::Widget* getHeroBlock() const { return heroBlock_; }
    engine::ui::Widget* getNextButton() const { return nextButton_; }
    engine::ui::TextAtlas* getPriceText() const { return priceText_; }
    engine::SkeletonAnimation* getCashRegister() const { return cashRegister_; }
    RoleArmature* getCustomer() const { return customer_; }
    int getDrawerCloseCount() const { return drawerCloseCount_; }
    int getCreditCount() const { return creditCount_; }

  protected:
    ~CheckOutForm() override;

  private:
    bool createUI();
    void layOutMoney();
    void layOutPieces(engine::ui::Widget* panel, bool bills);
    void onTouchCoinCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void dropPiece(engine::ui::Widget* piece);
    void landPiece(engine::ui::Widget* slot);
    void showCoinStepGuide();
    void playFninishAnimation();
    void onPrinted();
    void onTouchTicket(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchBag(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The receipt or the bag follows the touch and is handed over once reached answers true.
    void dragToCustomer(engine::ui::Widget* item, engine::ui::Widget::TouchEventType type,
                        bool receipt, const std::function<bool()>& reached);
    void handOver(engine::ui::Widget* widget, bool receipt);
    void creditPay();
    void onTouchNext(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showGameOver();
    void followTouch(engine::ui::Widget* widget);

    RoleModel* roleModel_ = nullptr;
    RoleArmature* customer_ = nullptr;
    engine::SkeletonAnimation* cashRegister_ = nullptr;
    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* heroBlock_ = nullptr;
    engine::ui::TextAtlas* priceText_ = nullptr;
    engine::ui::Widget* bag_ = nullptr;
    engine::ui::Widget* ticket_ = nullptr;
    engine::ui::Widget* nextButton_ = nullptr;
    engine::ui::Widget* drawer_ = nullptr;
    std::vector<engine::ui::Widget*> moneyPieces_;
    std::vector<engine::ui::Widget*> moneyBoxes_;
    // A slot is taken when a piece is dropped on it, before the piece has flown there.
    std::vector<engine::ui::Widget*> reservedSlots_;
    int checkoutState_ = CHECKOUT_STATE_INIT;
    int pay_ = 0;
    int landedPieces_ = 0;
    int drawerCloseCount_ = 0;
    int creditCount_ = 0;
    bool printed_ = false;
};
