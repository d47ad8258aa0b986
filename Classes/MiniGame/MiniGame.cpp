// The arcade's entry scene, an empty stand-in that leaves at once.
#include "MiniGame/MiniGame.h"

#include "MiniGame/MiniGTools.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class EmptyArcadeScene : public engine::Scene {
  public:
    void onEnter() override {
        Scene::onEnter();
        if (reported_) {
            return;
        }
        reported_ = true;
        // One frame later, so the push has finished before the pop.
        scheduleOnce(
            [](float) {
                engine::logInfo("game", "arcade: no games yet; back to the shop");
                MiniGTools::getInstance()->reportResult(MINI_GAME_RESULT_NONE);
                engine::Director::getInstance()->popScene();
            },
            0.0f, "leave");
    }

  private:
    bool reported_ = false;
};

}  // namespace

engine::Scene* MiniGame::loadMiniGame(bool /*fromShop*/) {
    return engine::initAndAutorelease(new EmptyArcadeScene());
}
