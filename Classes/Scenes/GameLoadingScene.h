// The game loading screen: a fixed 3.0 s animation that loads nothing, shown as a scene of its own
// between the home screen and the shop, and as the game scene's work screen during a switch.
#pragma once

#include "GUI/Base/Form.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

class GameLoadingScene : public Form {
  public:
    // Where the screen leads when no sub-window callback is set.
    static constexpr int TARGET_HOME = 0;
    static constexpr int TARGET_GAME = 1;
    static constexpr float LOADING_TIME = 3.0f;

    // A new engine scene holding a new loading screen with the target and parameter set. The
    // scene stays empty (one warning) when the screen cannot be set up.
    static engine::Scene* scene(int target, int parameter);
    // Constructed, set up and built, banner hidden, handed to the release pool; null when the
    // set-up fails.
    static GameLoadingScene* createInst();

    GameLoadingScene();

    // The form's set-up, then the layout, the looping "aniLoading" and the 3.0 s call; then the
    // banner is hidden. A missing layout leaves the screen blank, the 3.0 s still count.
    bool init() override;

    virtual int getTargetScene() const { return targetScene_; }
    virtual void setTargetScene(int target) { targetScene_ = target; }
    virtual int getParameter() const { return parameter_; }
    virtual void setParameter(int parameter) { parameter_ = parameter; }

    engine::ui::Widget* getRoot() const { return root_; }

  protected:
    // Frees the textures nothing uses any more, shortly after.
    ~GameLoadingScene() override;

  private:
    // 3.0 s after the build: the native ad goes, then the sub-window callback with true when one
    // is set, else the target scene replaces the running one.
    void finishLoading();

    int targetScene_ = TARGET_GAME;
    // Stored for the caller; nothing reads it.
    int parameter_ = 0;
    // Owned by the form's children; null when the layout could not be loaded.
    engine::ui::Widget* root_ = nullptr;
};
