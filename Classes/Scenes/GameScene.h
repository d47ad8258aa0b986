// The scene of the shop: the hint overlay and the navigation menu for its whole life, the hall
// kept alive beside them, and one work screen at a time.
#pragma once

#include "GUI/Base/WindowID.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

class Form;
struct WorkScreenRow;

// Z-orders in the scene: the work screen 1, the hint overlay 2, the navigation menu 3; popups
// as their callers give (10 for the shop's popups, 100 for some messages).
class GameScene : public engine::Scene {
  public:
    static constexpr int WORK_SCREEN_Z = 1;
    static constexpr int HINT_OVERLAY_Z = 2;
    static constexpr int NAV_MENU_Z = 3;

    // A new game scene showing the hall; null when its set-up fails.
    static GameScene* scene();
    // The running scene when it is a game scene; null otherwise (during a fade transition, under
    // the pushed arcade, on the loading and home screens). Screens that switch the work screen
    // or add popups go through it and do nothing when it answers null.
    static GameScene* getRunningGameScene();

    // The hint overlay at z 2, the hall (held, not added), the navigation menu at z 3, then the
    // hall as the work screen. A part whose set-up fails is left out.
    bool init() override;

    // Switches the work screen. Ids outside 0 to 53 change nothing. Otherwise every effect
    // stops, the work screen leaves with clean-up (its actions and delayed calls go; the hall
    // survives, every other screen is destroyed) and id becomes the current id; the hall (7)
    // and the blank screen (16) are built at once, every other id after the 3.0 s game loading
    // screen, with the hint overlay and the navigation menu hidden meanwhile.
    void showWinForm(WINDOW_ID id);
    // Builds the work screen of the current id with the menu, music, hints, banner and
    // interstitial of its row. Run by showWinForm for 7 and 16, else when the loading ends. A
    // screen that switches away while it is added leaves the rest to its own switch.
    void finishLoading();
    // Adds node above the work screen at zOrder; a null node is ignored with a warning.
    void addPopLayer(engine::Node* node, int zOrder);

    // The navigation menu; null while it is not in the game or its set-up failed.
    Form* getNavForm() const { return navMenu_.get(); }
    // The hint overlay, the same way.
    Form* getGuideForm() const { return hintOverlay_.get(); }
    // The hall of this scene, alive for the scene's whole life; null when it cannot be built.
    Form* getHallForm() const { return hall_.get(); }
    // The child at z 1: the hall, a work screen or the game loading screen; null when none.
    Form* getWorkForm() const { return workScreen_.get(); }

    // The id being shown or loaded.
    virtual WINDOW_ID getCurrentForm() const { return currentId_; }
    // Stores the current id without switching anything; nothing calls it.
    virtual void setCurrentForm(WINDOW_ID id) { currentId_ = id; }

  protected:
    GameScene() = default;
    // Drops the hall's reference, which destroys the hall.
    ~GameScene() override = default;

  private:
    // Removes the work screen with clean-up and forgets it; false when there was none.
    bool removeWorkScreen();
    // The work screen of a row: the hall for 7, else a new screen (null when it is not in the
    // game or its set-up failed).
    Form* buildWorkScreen(const WorkScreenRow& row);
    // The navigation menu's and the hint overlay's part of a build.
    void applyAdPanel(const WorkScreenRow& row);
    void applyMenu(const WorkScreenRow& row);
    void hideAllHints();
    void setOverlaysVisible(bool visible);

    WINDOW_ID currentId_ = WINDOW_ID_NONE;
    // The hall: the scene's counted reference keeps it alive while it is off the scene.
    engine::RefPtr<Form> hall_;
    // Children of the scene; weak so that a screen removed by someone else is not touched.
    engine::WeakRef<Form> workScreen_;
    engine::WeakRef<Form> hintOverlay_;
    engine::WeakRef<Form> navMenu_;
};
