// Frees the textures no node uses any more, on a frame shortly after a screen went away.
#pragma once

#include "engine/base/Ref.h"

class ResourceManager : public engine::Ref {
  public:
    static ResourceManager* getInstance();

    // Schedules one clean-up of the texture cache 0.02 s from now (key "SCHEDULE_CLEAR"); a
    // second call before it runs moves the same clean-up, it never adds another.
    void delayClearMemory();

  private:
    ResourceManager() = default;
    ~ResourceManager() override = default;
};
