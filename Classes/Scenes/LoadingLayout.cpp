// The loading screens' picture and scene.
#include "Scenes/LoadingLayout.h"

#include "Common/GTools.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

// Puts the shared loading picture on a screen and wraps a screen in a scene of its own. The two
// functions are independent: one loads, fits and animates the layout, the other accepts a screen
// that could not be made.
constexpr int LAYOUT_Z = 1;
constexpr const char* LOADING_ANIMATION = "aniLoading";

}  // namespace

engine::ui::Widget* addLoadingLayout(engine::Node* screen) {
    engine::ui::Widget* root = engine::ui::LayoutLoader::load(LOADING_LAYOUT_FILE);
    if (root == nullptr) {
        return nullptr;
    }
    screen->addChild(root, LAYOUT_Z);
    GTools::layoutScale(root->getChildByName("Img_Bg"));
    GTools::layoutCenter(root->getChildByName("Img_Center"));
    // The animation is optional: without a timeline the picture is still shown and its root
    // returned.
    if (engine::ui::Timeline* timeline =
            engine::ui::LayoutLoader::loadTimeline(LOADING_LAYOUT_FILE)) {
        // The timeline is an action, so it is attached to the root before the looping clip is
        // started.
        root->runAction(timeline);
        timeline->play(LOADING_ANIMATION, true);
    }
    return root;
}

engine::Scene* sceneHoldingScreen(engine::Node* screen, const char* screenName) {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) {
        return nullptr;
    }
    if (screen == nullptr) {
        engine::logWarning("game", "%s: set-up failed; its scene stays empty", screenName);
        return scene;
    }
    scene->addChild(screen);
    return scene;
}
