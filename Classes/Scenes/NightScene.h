// The night between two shop days: a scene of its own holding the night screen.
#pragma once

#include "engine/scene/Scene.h"

class NightScene : public engine::Scene {
  public:
    // A new night scene holding a new night screen (left empty with one warning when the
    // screen cannot be set up); null only when the scene itself cannot be made.
    static NightScene* scene();

  protected:
    NightScene() = default;
    // Frees the night's textures shortly after, when nothing uses them any more.
    ~NightScene() override;
};
