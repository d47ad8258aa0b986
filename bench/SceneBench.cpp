// Frame costs of the scene module: a busy tree with timers.
#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "tests/support/SceneBuilders.h"

namespace {

using engine::Director;

// One headless frame of 1,000 nodes carrying 200 repeating timers.
void BM_SceneFrameBusyTree(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    director->setValidationEnabled(false);
    director->setOpenGLView(engine::GLView::create("bench"));
    director->runWithScene(engine::testing::buildBusyScene({.nodes = 1000, .timers = 200}));
    director->step(1.0f / 60.0f);  // settle: the pool drains, every timer is armed
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    director->reset();
}
BENCHMARK(BM_SceneFrameBusyTree)->Unit(benchmark::kMicrosecond);

}  // namespace
