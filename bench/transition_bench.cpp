#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "tessel/display/registry.h"
#include "tessel/motion/transition.h"

namespace {

using tessel::gTransition;

// One frame of the tween engine with that many endless tweens, each on an item of its own, plus as many
// repeating timers: the cost of the two passes and the name lookups.
void BM_TransitionUpdate(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back("item_" + std::to_string(i));
    auto rect = std::make_unique<engine::RectShape>(10, 10);
    rect->name = names.back();
    tessel::gSDK::AddObject(names.back(), engine::Stage().Insert(std::move(rect)));
    gTransition.to(names.back(), {.time = 1000, .iterations = 0, .alpha = 0, .x = 100, .onComplete = [] {}});
    gTransition.performWithDelay(
        250, [] {}, 0, [](double) {});
  }
  for (auto _ : state) gTransition.update(1000.0 / 60);
  state.SetItemsProcessed(state.iterations() * count * 2);
  gTransition.release();
  for (const auto& name : names) tessel::gSDK::RemoveObject(name);
  engine::FlushRemovals();
}
BENCHMARK(BM_TransitionUpdate)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
