// The start-up loading screen.
#include "GUI/Form/LoadingForm.h"

#include "Common/ResourceManager.h"
#include "GUI/Form/HomeForm.h"
#include "Scenes/LoadingLayout.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

engine::Scene* LoadingForm::scene() {
    return sceneHoldingScreen(createInst(), "loading screen");
}

LoadingForm* LoadingForm::createInst() {
    return engine::initAndAutorelease(new LoadingForm());
}

LoadingForm::LoadingForm() : Form(WINDOW_ID_LOADING) {}

LoadingForm::~LoadingForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

bool LoadingForm::init() {
    if (!Form::init()) {
        return false;
    }
    root_ = addLoadingLayout(this);
    // The change of screen is put off rather than made here, because init runs while this form's
    // own scene is still being assembled.
    delayExecute(this, SHOW_TIME, [this] { goHome(); });
    return true;
}

void LoadingForm::goHome() {
    engine::Scene* home = HomeForm::scene();
    // The home scene is built completely before the running one is replaced. If that fails, the
    // loading screen stays up and nothing tries again.
    if (home == nullptr) {
        engine::logError("game", "loading screen: the home screen's scene could not be built");
        return;
    }
    engine::Director::getInstance()->replaceScene(home);
}
