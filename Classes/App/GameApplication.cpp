// The start-up unit: the application object, the holder that owns it, and the factory the
// library's load-time entry point runs.
#include "App/GameApplication.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "App/GameScale.h"
#include "Common/SaveManage.h"
#include "GUI/Common/AlertDialog.h"
#include "GUI/Form/LoadingForm.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {

// The one application object; a plain pointer so that nothing about it runs at static
// destruction except the deleter below.
engine::Application* heldApplication = nullptr;

// Replaces the held object. The new object is in place (and is the engine's shared instance)
// before the old one is deleted, so the process is never left without one.
void holdApplication(engine::Application* application) {
    engine::Application* previous = std::exchange(heldApplication, application);
    delete previous;
}

void deleteApplicationAtExit() {
    delete std::exchange(heldApplication, nullptr);
}

void createApplication(const engine::HostEnvironment& /*host*/) {
    engine::logDebug("main", "library loaded: creating the application object");
    holdApplication(new GameApplication());
}

// Static initialisation of this unit: the deleter for process exit and the factory.
struct StartUpRegistration {
    StartUpRegistration() {
        std::atexit(deleteApplicationAtExit);
        engine::setApplicationFactory(&createApplication);
    }
};
const StartUpRegistration startUpRegistration;

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create("Velunor"));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);

    // No design resolution is set yet, so this is the view's frame size.
    const engine::Size design = designSizeForWindow(director->getWinSize());
    GAME_SCALE_X = design.width / AUTHOR_WIDTH;
    GAME_SCALE_Y = design.height / AUTHOR_HEIGHT;
    director->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                       engine::ResolutionPolicy::ShowAll);

    initGameConfig();
    // The host bridge opens its no-video message box through the message box class.
    AlertDialog::installMessageBoxHooks();
    director->runWithScene(createFirstScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

void GameApplication::initGLContextAttrs() {
    engine::GLView::setGLContextAttrs({.redBits = 8,
                                       .greenBits = 8,
                                       .blueBits = 8,
                                       .alphaBits = 8,
                                       .depthBits = 24,
                                       .stencilBits = 8,
                                       .multisamplingCount = 0});
}

void GameApplication::initGameConfig() {
    std::srand(
        static_cast<unsigned>(static_cast<int64_t>(std::floor(engine::clock().nowSeconds()))));

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath("res", true);
    files->addSearchPath("res/Minigames", true);

    SaveManage* save = SaveManage::getInstance();
    if (save->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false)) {
        return;
    }
    // Coins and day first, the flag last: a start killed in between stores them all again.
    save->setIntSave(SAVE_ID_INT_COIN, 100);
    save->setIntSave(SAVE_ID_INT_GAME_DAYS, 1);
    save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
}

engine::Size GameApplication::designSizeForWindow(const engine::Size& window) {
    const float ratio = window.width / window.height;
    if (ratio > 1.5f) {
        return {ratio * AUTHOR_HEIGHT, AUTHOR_HEIGHT};
    }
    return {AUTHOR_WIDTH, window.height / window.width * AUTHOR_WIDTH};
}

engine::Scene* GameApplication::createFirstScene() {
    return LoadingForm::scene();
}
