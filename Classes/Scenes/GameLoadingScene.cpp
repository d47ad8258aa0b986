// The game loading screen.
#include "Scenes/GameLoadingScene.h"

#include <functional>

#include "Common/ResourceManager.h"
#include "GUI/Form/HomeForm.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameScene.h"
#include "Scenes/LoadingLayout.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

engine::Scene* GameLoadingScene::scene(int target, int parameter) {
    GameLoadingScene* loading = createInst();
    if (loading != nullptr) {
        // Setting the target after createInst has already started the timer is early enough,
        // because finishLoading first reads it when LOADING_TIME has passed.
        loading->setTargetScene(target);
        loading->setParameter(parameter);
    }
    return sceneHoldingScreen(loading, "game loading screen");
}

GameLoadingScene* GameLoadingScene::createInst() {
    return engine::initAndAutorelease(new GameLoadingScene());
}

GameLoadingScene::GameLoadingScene() : Form(WINDOW_ID_GAME_LOADING) {}

GameLoadingScene::~GameLoadingScene() {
    // This body runs before the base destructors release the child layout, so the layout's
    // textures are still in use here; the delayed clear comes after they are let go.
    ResourceManager::getInstance()->delayClearMemory();
}

bool GameLoadingScene::init() {
    if (!Form::init()) {
        return false;
    }
    root_ = addLoadingLayout(this);
    delayExecute(this, LOADING_TIME, [this] { finishLoading(); });
    VexoSDK::getInstance()->hideBannerAD();
    return true;
}

void GameLoadingScene::finishLoading() {
    // Comes before every exit below, so the ad and its backing layer go whichever way the screen
    // ends. A set callback then takes precedence, and targetScene_ is not looked at.
    VexoSDK::getInstance()->HideNativeAd();
    // The callback may remove this screen (the game scene builds its next work screen): keep a
    // copy and touch nothing of the form afterwards.
    if (std::function<void(bool)> callback = getSubWindowCallback()) {
        callback(true);
        return;
    }
    engine::Scene* next = nullptr;
    if (targetScene_ == TARGET_GAME) {
        next = GameScene::scene();
    } else if (targetScene_ == TARGET_HOME) {
        next = HomeForm::scene();
    } else {
        // A target other than 0 or 1, such as 2, replaces nothing, and this screen stays up.
        return;
    }
    // Checked before replaceScene, so a failed build keeps the loading screen running.
    if (next == nullptr) {
        engine::logError("game", "game loading screen: the scene of target %d could not be built",
                         targetScene_);
        return;
    }
    engine::Director::getInstance()->replaceScene(next);
}
