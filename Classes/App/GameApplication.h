// The game's application object: the view, frame rate and design resolution at launch, the game
// configuration step, and the animation loop across background and foreground.
#pragma once

#include "engine/base/Size.h"
#include "engine/platform/Application.h"

namespace engine {
class Scene;
}

class GameApplication : public engine::Application {
  public:
    GameApplication() = default;
    // Touches no engine service: the last object may be deleted at process exit, after the
    // engine's own statics are gone.
    ~GameApplication() override = default;

    // Names the view "Velunor", 1/60 s frames, the design size from the window's aspect ratio,
    // GAME_SCALE_X / GAME_SCALE_Y, the game configuration, then the first scene. Always true.
    bool applicationDidFinishLaunching() override;
    // Only stops and restarts the animation loop: no sound is paused and nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // RGBA8888 with a 24-bit depth and an 8-bit stencil buffer, no multisampling.
    void initGLContextAttrs() override;

    // Seeds rand() with the clock's whole seconds, searches "res/Minigames" before "res", and on
    // the first start stores 100 coins, game day 1 and then the first-install flag.
    void initGameConfig();

    // The design size for a window: height 640 and a wider width above a 1.5 aspect ratio,
    // else width 960 and a taller height; it keeps the window's aspect ratio.
    static engine::Size designSizeForWindow(const engine::Size& window);

  private:
    // The start-up loading screen's scene.
    static engine::Scene* createFirstScene();
};
