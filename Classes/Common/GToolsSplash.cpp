// The toolbox's overlays of the running scene: where popups go, and the white flash.
#include "Common/GTools.h"
#include "engine/scene/CompositeActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

// Chooses the scene that overlays belong on and flashes a white, window-sized layer over it.
// During a transition the running scene is the transition object itself, so the incoming scene is
// taken instead, which is the one that stays once the transition ends.
engine::Scene* GTools::getPopupScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionScene*>(scene)) {
        return fade->getInScene();
    }
    return scene;
}

void GTools::screenSplash() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = getPopupScene();
    if (scene == nullptr) {
        return;
    }
    const engine::Size window = director->getWinSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, window.width, window.height);
    scene->addChild(flash, 100);
    // The sequence fades the layer for half a second and then detaches it; without the second step
    // an invisible layer would stay in the scene after each flash.
    flash->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}
