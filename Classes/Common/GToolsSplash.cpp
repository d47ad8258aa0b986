// The toolbox's white flash over the running scene.
#include "Common/GTools.h"
#include "engine/scene/CompositeActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

void GTools::screenSplash() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    const engine::Size window = director->getWinSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, window.width, window.height);
    scene->addChild(flash, 100);
    flash->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}
