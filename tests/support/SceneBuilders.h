// Scene builders shared by tests and the benchmark program (no test framework inside).
#pragma once

#include "engine/scene/Scene.h"

namespace engine::testing {

struct BusySceneOptions {
    int nodes = 1000;    // in all, below the scene
    int timers = 200;    // repeating timers spread over the nodes
    int branching = 10;  // children per inner node
};

// A scene (not yet running) with `nodes` nodes in a tree and `timers` repeating timers, half
// firing every frame and half every 0.1 to 1.0 s, each nudging its node.
Scene* buildBusyScene(const BusySceneOptions& options);

// A scene (not yet running) of `nodes` nodes, each running `actionsPerNode` endless actions
// (moves, turns, scale and fade pulses, blinking sequences) with staggered lengths.
Scene* buildActionScene(int nodes, int actionsPerNode);

}  // namespace engine::testing
