// The game scene and its work-screen switch.
#include "Scenes/GameScene.h"

#include "Common/SoundManage.h"
#include "GUI/Base/Form.h"
#include "GUI/Common/UIGuideForm.h"
#include "GUI/Form/NavMenuForm.h"
#include "SDK/VexoSDK.h"
#include "Scenes/GameLoadingScene.h"
#include "Scenes/GameSceneForms.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

// A new form of the class the scene uses for id, set up and handed to the release pool. Null,
// with one line, while the class is not in the game yet or when its set-up fails (the form is
// then released).
Form* buildForm(WINDOW_ID id) {
    const char* formClass = gameSceneFormClass(id);
    Form* form = constructGameSceneForm(id);
    if (form == nullptr) {
        engine::logInfo("game", "game scene: %s (window %d) is not built yet; left out", formClass,
                        static_cast<int>(id));
        return nullptr;
    }
    form = engine::initAndAutorelease(form);
    if (form == nullptr) {
        engine::logWarning("game", "game scene: %s (window %d): set-up failed; left out", formClass,
                           static_cast<int>(id));
    }
    return form;
}

}  // namespace

GameScene* GameScene::scene() {
    return engine::initAndAutorelease(new GameScene());
}

GameScene* GameScene::getRunningGameScene() {
    return dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
}

bool GameScene::init() {
    if (!Scene::init()) {
        return false;
    }
    if (Form* overlay = buildForm(WINDOW_ID_GUIDE)) {
        addChild(overlay, HINT_OVERLAY_Z);
        hintOverlay_ = overlay;
    }
    hall_ = buildForm(WINDOW_ID_HALL);
    if (Form* menu = buildForm(WINDOW_ID_NAV_MENU)) {
        addChild(menu, NAV_MENU_Z);
        navMenu_ = menu;
    }
    showWinForm(WINDOW_ID_HALL);
    return true;
}

void GameScene::showWinForm(WINDOW_ID id) {
    // Only ids with a registry slot name a screen; WINDOW_ID_NONE means none.
    if (id < 0 || id >= WINDOW_ID_COUNT) {
        if (id != WINDOW_ID_NONE) {
            engine::logWarning("game", "game scene: showWinForm(%d): no such window; ignored",
                               static_cast<int>(id));
        }
        return;
    }
    SoundManage::getInstance()->stopSound();
    removeWorkScreen();
    currentId_ = id;
    if (id == WINDOW_ID_HALL || id == WINDOW_ID_BLANK) {
        finishLoading();
        return;
    }

    GameLoadingScene* loading = GameLoadingScene::createInst();
    if (loading == nullptr) {
        engine::logWarning("game", "game scene: the game loading screen failed; building %d now",
                           static_cast<int>(id));
        finishLoading();
        return;
    }
    engine::WeakRef<GameScene> self(this);
    loading->setSubWindowCallback([self](bool finished) {
        GameScene* scene = self.get();
        if (finished && scene != nullptr) {
            scene->finishLoading();
        }
    });
    addChild(loading, WORK_SCREEN_Z);
    workScreen_ = loading;
    setOverlaysVisible(false);
}

void GameScene::finishLoading() {
    setOverlaysVisible(true);
    if (removeWorkScreen()) {
        VexoSDK::getInstance()->hideBannerAD();
    }
    const WorkScreenRow* row = findWorkScreenRow(currentId_);
    if (row == nullptr) {
        return;
    }
    Form* screen = buildWorkScreen(*row);
    workScreen_ = screen;
    applyAdPanel(*row);
    if (screen != nullptr) {
        addChild(screen, WORK_SCREEN_Z);
        // A screen that leaves at once switches from its onEnter: the switch it made has set
        // its own row up, and this row no longer applies.
        if (currentId_ != row->id) {
            return;
        }
    }
    applyMenu(*row);
    if (row->music != 0) {
        SoundManage::getInstance()->playMusic(row->music);
    }
    hideAllHints();
    if (row->banner) {
        VexoSDK::getInstance()->showBannerAD();
    }
    // Every build of a listed screen asks for the interstitial.
    VexoSDK::getInstance()->showPopAD();
}

void GameScene::addPopLayer(engine::Node* node, int zOrder) {
    if (node == nullptr) {
        engine::logWarning("game", "game scene: addPopLayer: no popup to add");
        return;
    }
    addChild(node, zOrder);
}

bool GameScene::removeWorkScreen() {
    Form* screen = workScreen_.get();
    workScreen_.reset();
    if (screen == nullptr || screen->getParent() != this) {
        return false;
    }
    screen->removeFromParentAndCleanup(true);
    return true;
}

Form* GameScene::buildWorkScreen(const WorkScreenRow& row) {
    if (row.id == WINDOW_ID_HALL) {
        return hall_.get();
    }
    return buildForm(row.id);
}

// The ad panel is placed before the screen is added, the menu mode and the coin board after it.
// A stand-in menu of a test is no NavMenuForm and is left alone.
void GameScene::applyAdPanel(const WorkScreenRow& row) {
    auto* menu = dynamic_cast<NavMenuForm*>(navMenu_.get());
    if (menu == nullptr) {
        return;
    }
    switch (row.adPanel) {
        case WorkAdPanel::Mode0:
            menu->showAdPanelWith(0);
            break;
        case WorkAdPanel::Mode1:
            menu->showAdPanelWith(1);
            break;
        case WorkAdPanel::Hidden:
            menu->hideAdPanel();
            break;
    }
}

void GameScene::applyMenu(const WorkScreenRow& row) {
    auto* menu = dynamic_cast<NavMenuForm*>(navMenu_.get());
    if (menu == nullptr) {
        return;
    }
    switch (row.menu) {
        case WorkMenu::Hall:
            menu->showHallMenu();
            break;
        case WorkMenu::Game:
            menu->showGameMenu();
            break;
        case WorkMenu::None:
            menu->showNoneMenu();
            break;
    }
    if (row.coinBoard) {
        menu->showCoinBoard();
    }
    if (row.hideAdPanelAgain) {
        menu->hideAdPanel();
    }
}

// Every hint of the overlay goes; a stand-in overlay of a test has none.
void GameScene::hideAllHints() {
    if (auto* overlay = dynamic_cast<UIGuideForm*>(hintOverlay_.get())) {
        overlay->autoHideGuide();
    }
}

void GameScene::setOverlaysVisible(bool visible) {
    if (Form* overlay = hintOverlay_.get()) {
        overlay->setVisible(visible);
    }
    if (Form* menu = navMenu_.get()) {
        menu->setVisible(visible);
    }
}
