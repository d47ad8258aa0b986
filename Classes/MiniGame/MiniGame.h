// The arcade's entry: the scene the shop pushes over itself to start the arcade.
#pragma once

namespace engine {
class Scene;
}

class MiniGame {
  public:
    // The arcade's first scene, for the caller to push. Until the arcade's games are in, the
    // scene shows nothing: on its first frame it reports MINI_GAME_RESULT_NONE and pops itself.
    static engine::Scene* loadMiniGame(bool fromShop);
};
