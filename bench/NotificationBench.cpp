// The cost of the notification centre's bookkeeping when many screens come and go.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"

namespace {

using engine::NotificationCenter;

// 4,000 targets with two observers each are added, then every observer of each target is
// removed, target by target: linear in the number of observers.
void BM_RemoveAllObserversOf4000Targets(benchmark::State& state) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->reset();
    std::vector<engine::RefPtr<engine::Integer>> targets;
    for (int i = 0; i < 4000; ++i) {
        targets.emplace_back(engine::Integer::create(i));
    }
    for (auto _ : state) {
        for (const auto& target : targets) {
            centre->addObserver(
                target.get(), [](engine::Ref*) {}, "row.changed");
            centre->addObserver(
                target.get(), [](engine::Ref*) {}, "row.picked");
        }
        for (const auto& target : targets) {
            centre->removeAllObservers(target.get());
        }
    }
    centre->reset();
}
BENCHMARK(BM_RemoveAllObserversOf4000Targets)->Unit(benchmark::kMillisecond);

}  // namespace
