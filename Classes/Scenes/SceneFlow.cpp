// The home screen's door. When the home screen is in the game, homeScene returns
// HomeForm::scene().
#include "Scenes/SceneFlow.h"

#include "Scenes/GameLoadingScene.h"
#include "engine/base/Log.h"

engine::Scene* SceneFlow::homeScene() {
    engine::logInfo("game", "the home screen is not built yet: going on to the shop");
    return GameLoadingScene::scene(GameLoadingScene::TARGET_GAME, 0);
}
