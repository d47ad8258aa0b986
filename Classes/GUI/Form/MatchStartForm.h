// The lobby of the closing-time match: three rival customers behind a desk, a pulsing start
// sign, and the entry dialog that asks for the fee, or lets the player in for free once all of
// the day's orders are done. Yes opens the match game.
#pragma once

#include "GUI/Base/Form.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class RoleArmature;

class MatchStartForm : public Form {
  public:
    MatchStartForm();
    // The form's set-up, then the lobby (createUI).
    bool init() override;
    // A set-up lobby, autoreleased; null when the set-up fails.
    static MatchStartForm* createInst();
    // A new lobby in a scene of its own; the shop itself builds it through the game scene.
    static engine::Scene* scene();

    // Shows the entry dialog, replacing one still shown.
    void showNewGameDialog();
    // Opens the match game 0.2 s later.
    void startNewGame();

    static constexpr const char* LAYOUT_FILE = "ui/UI_Match_Enter.csb";
    static constexpr const char* DIALOG_LAYOUT_FILE = "ui/UI_Match_EnterDialog.csb";
    static constexpr int ENTRY_FEE = 30;
    static constexpr int RIVAL_COUNT = 3;  // role records 0, 1 and 2, on "Img_Dot_1" to "_3"
    static constexpr float RIVAL_SCALE = 1.5f;
    static constexpr int RIVAL_Z = -1;
    static constexpr int START_SIGN_Z = 10;
    static constexpr int DIALOG_Z = 10;
    static constexpr float BUTTON_REST = 0.5f;
    static constexpr float DIALOG_DELAY = 0.5f;
    static constexpr float START_DELAY = 0.2f;

    // Rival index (a role record) turned left or right at random, as it stands at the desk and
    // on the match's podium; null when its record or skeleton is missing (logged).
    static RoleArmature* createRival(int index);

    // What tests look at.
    engine::ui::Widget* getRoot() const { return root_; }
    engine::ui::Widget* getDialog() const { return dialog_; }
    RoleArmature* getRival(int index) const;

  protected:
    ~MatchStartForm() override;

  private:
    bool createUI();
    void addRivals(engine::ui::Widget* desk);
    void onTouchStart(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchDialogButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Free entry, or the fee when the coins reach it, or the not-enough-coins box.
    void enterMatch();

    engine::ui::Widget* root_ = nullptr;
    engine::ui::Widget* dialog_ = nullptr;  // the entry dialog while it is shown
    bool dialogClosing_ = false;            // a dialog button was pressed: one answer a dialog
    RoleArmature* rivals_[RIVAL_COUNT] = {};
};
