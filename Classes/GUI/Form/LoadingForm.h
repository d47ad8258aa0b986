// The first screen after launch: the loading animation for 0.2 s, then the home screen.
#pragma once

#include "GUI/Base/Form.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

class LoadingForm : public Form {
  public:
    static constexpr float SHOW_TIME = 0.2f;

    // A new engine scene holding a new loading screen; the scene stays empty (one warning) when
    // the screen cannot be set up. The application runs it as the first scene.
    static engine::Scene* scene();
    // Constructed, set up and built, handed to the release pool; null when the set-up fails.
    static LoadingForm* createInst();

    LoadingForm();

    // The form's set-up, then the layout with its looping "aniLoading" and, 0.2 s later, the
    // home screen. A missing layout leaves the screen blank; the 0.2 s still count.
    bool init() override;

    // Replaces the running scene with the home screen, without a transition.
    void goHome();

    engine::ui::Widget* getRoot() const { return root_; }

  protected:
    // Frees the textures nothing uses any more, shortly after.
    ~LoadingForm() override;

  private:
    // Owned by the form's children; null when the layout could not be loaded.
    engine::ui::Widget* root_ = nullptr;
};
