// Entry point of the desktop host: for now it runs an empty scene for a few frames and exits.
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

int main() {
    engine::logInfo("host", "velunor: resources at %s", VELUNOR_RESOURCE_ROOT);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::create("Velunor"));
    director->runWithScene(engine::Scene::create());
    for (int frame = 0; frame < 3; ++frame) {
        director->step(director->getAnimationInterval());
    }
    director->reset();
    return 0;
}
