// The night scene.
#include "Scenes/NightScene.h"

#include "Common/ResourceManager.h"
#include "Scenes/NightSceneForm.h"
#include "engine/base/Log.h"

// Builds the night scene around a single form. If the form fails, the scene is returned empty with
// a warning; null means the scene itself failed. Destroying the scene asks the resource manager
// for a delayed memory clear.
NightScene* NightScene::scene() {
    NightScene* night = engine::initAndAutorelease(new NightScene());
    if (night == nullptr) {
        return nullptr;
    }
    if (NightSceneForm* form = NightSceneForm::createInst()) {
        night->addChild(form);
    } else {
        engine::logWarning("game", "night scene: the night screen could not be set up");
    }
    return night;
}

NightScene::~NightScene() {
    ResourceManager::getInstance()->delayClearMemory();
}
