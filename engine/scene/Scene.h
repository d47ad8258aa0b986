// The root of a screen's node tree; the director runs one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Window-sized, anchored in the middle, placed by its bottom-left corner.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace engine
