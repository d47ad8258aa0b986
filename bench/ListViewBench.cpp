// Filling a list view row by row, as list screens do: linear in the number of rows.
#include <benchmark/benchmark.h>

#include "engine/base/ReleasePool.h"
#include "engine/ui/ListView.h"

namespace {

using engine::ui::ListView;
using engine::ui::Widget;

// 4,000 rows of 300 x 40 pushed one by one into a 300 x 400 list, then laid out once by a read.
void BM_FillListViewWith4000Rows(benchmark::State& state) {
    for (auto _ : state) {
        engine::RefPtr<ListView> list(ListView::create());
        list->setContentSize({300.0f, 400.0f});
        list->setItemsMargin(4.0f);
        for (int i = 0; i < 4000; ++i) {
            Widget* row = Widget::create();
            row->setContentSize({300.0f, 40.0f});
            list->pushBackCustomItem(row);
        }
        benchmark::DoNotOptimize(list->getInnerContainerSize());
        list->removeAllItems();
        engine::ReleasePool::current().drain();
    }
}
BENCHMARK(BM_FillListViewWith4000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
