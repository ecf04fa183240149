/*
 * Times one PauseTime event sent through the EventManager to 1 or 8 listening components, and
 * reports the allocations per dispatch.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/EventManager.h"
#include "platform/FrameLoop.h"
#include "platform/MemoryPrefsStore.h"

namespace {
class Sink : public Component {
 public:
  int hits = 0;
  void OnEnable() override { Listen(Events::PauseTime, &Sink::Handle); }
  void Handle(GameObject*, EventParam p) { hits += p ? static_cast<int>(p->size()) : 1; }
};

void BM_TriggerEvent(benchmark::State& state) {
  FrameLoop loop;
  loop.LoadFirstScene([&](Scene& s) {
    s.CreateRoot("EventManager")->AddComponent<EventManager>();
    for (int i = 0; i < state.range(0); ++i) s.CreateRoot("sink")->AddComponent<Sink>();
  });
  // Starts after the scene is built, so that setup stays out of the figure.
  const CountAllocations allocs;
  for (auto _ : state) EventManager::TriggerEvent(Events::PauseTime, nullptr, "3");
  // Divided by dispatches, not listeners: 2000 allocations over 1000 iterations give 2, with one
  // sink or eight.
  state.counters["allocs/dispatch"] =
      benchmark::Counter(static_cast<double>(allocs.count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(8);
}  // namespace
