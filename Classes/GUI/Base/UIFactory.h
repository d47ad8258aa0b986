// A process-wide factory singleton that has no operations yet; nothing creates or uses it.
#pragma once

#include "Common/Singleton.h"

class UIFactory : public vexo::Singleton<UIFactory, engine::Ref> {
  public:
    UIFactory() = default;

  protected:
    ~UIFactory() override = default;
};
