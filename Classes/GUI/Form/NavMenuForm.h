// The top overlay of the game scene: coins and day, the hall's fold-out menu or the back button
// of a work screen, and the ad panel with its animated offer.
#pragma once

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class GameScene;

// Created once by the game scene at z 3 and kept for its whole life. The widgets belong to the
// layout tree; the form holds plain pointers into it.
class NavMenuForm : public Form {
  public:
    static constexpr const char* LAYOUT_FILE = "ui/UI_NavMenu.csb";
    static constexpr const char* COIN_ICON = "imgs/common/ui_coin_icon.png";
    static constexpr const char* AD_SKELETON = "skeleton/ui/ui.json";
    static constexpr const char* AD_ATLAS = "skeleton/ui/ui.atlas";
    static constexpr int AD_SKELETON_TAG = 100;
    // The offer's animations: each offer enters once, then stands looped. Its "event" arms the
    // panel's touch.
    static constexpr const char* GIFT_ENTRANCE = "liwuhe_chuxian";
    static constexpr const char* GIFT_STAND = "liwuhe_stand";
    static constexpr const char* ARCADE_ENTRANCE = "xiaoyouxi_chuxian";
    static constexpr const char* ARCADE_STAND = "xiaoyouxi_stand";
    static constexpr const char* AD_ARMING_EVENT = "event";
    // An offer stays at least this long; the panel looks every AD_TICK seconds.
    static constexpr int AD_SWITCH_SECONDS = 40;
    static constexpr float AD_TICK = 2.0f;
    static constexpr float MENU_LOCK = 1.0f;
    static constexpr float BUTTON_DELAY = 0.5f;
    static constexpr float ARCADE_DELAY = 0.2f;
    static constexpr int AD_KIND_GIFT = 0;
    static constexpr int AD_KIND_ARCADE = 1;

    NavMenuForm();

    bool init() override;
    void onEnter() override;
    void refresh(engine::Ref* sender) override;

    void createUI();
    void showHallMenu();
    void showGameMenu();
    void showNoneMenu();
    void showCoinBoard();
    void hideCoinBoard();
    void restoreDefualtStatus();
    void showMenu();
    void hideMenu();
    void menuItemMoveTo(engine::Node* node, const engine::Vec2& target, bool startOpaque,
                        bool fadeIn, bool elasticOut);
    void playAddCoinAnimation(const engine::Vec2& from, int count);

    void goBackFrom(engine::Ref* sender);
    void onGameExitAlertCallback(int button);
    void onGameExitHallCallback(int button);
    void showShopForm(engine::Ref* sender);
    void showCaptureForm(engine::Ref* sender);

    void showAdPanelWith(int mode);
    void hideAdPanel();
    void playAdRewardCheck();

    // What tests look at.
    bool isMenuOpen() const { return menuOpen_ == 1; }
    bool isMenuAnimating() const { return menuAnimating_; }
    int getAdKind() const { return adKind_; }
    int getAdPanelMode() const { return adPanelMode_; }
    engine::ui::Widget* getRoot() const { return root_; }

  protected:
    ~NavMenuForm() override;

  private:
    using Phase = engine::ui::Widget::TouchEventType;
    // The menu's buttons react alike: a squash and the button sound on touch began, the action
    // BUTTON_DELAY later on touch ended (the button untouchable meanwhile).
    void attachButton(engine::ui::Widget* button, std::function<void()> action);
    engine::ui::Widget* findButton(engine::Node* parent, const char* name);
    GameScene* gameScene() const;
    // The current work screen of the game scene this menu is in; WINDOW_ID_NONE outside one.
    WINDOW_ID currentWorkScreen() const;
    bool onTouchBegan();
    void setSoundOn(bool on);
    void leaveForHall();
    void startArcade();
    void adTick();
    void pressAdBlock();

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* backButton_ = nullptr;
    engine::ui::Widget* openButton_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Widget* homeButton_ = nullptr;
    engine::ui::Widget* shopButton_ = nullptr;
    engine::ui::Widget* skinButton_ = nullptr;
    engine::ui::Widget* captureButton_ = nullptr;
    engine::ui::Widget* soundOnButton_ = nullptr;
    engine::ui::Widget* soundOffButton_ = nullptr;
    engine::ui::Widget* gameMenuPanel_ = nullptr;
    engine::ui::Widget* hallMenuPanel_ = nullptr;
    engine::ui::Text* coinLabel_ = nullptr;
    engine::ui::Text* dayLabel_ = nullptr;
    engine::ui::Widget* calendar_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    int menuOpen_ = 0;
    bool menuAnimating_ = false;
    engine::ui::Widget* adLayout_ = nullptr;
    engine::ui::Widget* adBlock_ = nullptr;
    engine::ui::Widget* videoReward_ = nullptr;
    int64_t lastAdSwitchTime_ = 0;
    int adKind_ = AD_KIND_GIFT;
    int adPanelMode_ = 0;
};
