// Frame costs of the action system.
#include <benchmark/benchmark.h>

#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "tests/support/SceneBuilders.h"

namespace {

using engine::Director;

// One headless frame of 10,000 running actions (2,000 nodes with five endless actions each).
void BM_ActionsFrame10000(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setValidationEnabled(false);
    director->setOpenGLView(engine::GLView::create("bench"));
    director->runWithScene(engine::testing::buildActionScene(2000, 5));
    director->step(1.0f / 60.0f);  // settle: every action has started
    if (director->getActionManager()->getNumberOfRunningActions() != 10000) {
        state.SkipWithError("the scene does not run 10,000 actions");
    }
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    director->reset();
}
BENCHMARK(BM_ActionsFrame10000)->Unit(benchmark::kMicrosecond);

}  // namespace
