// A headless frame of the full school during a festival (the parade from the
// fountain, the cheering chicks on the stage and all 75 chicks of the school
// standing and cheering behind the panel) next to the same school's ordinary
// frame, measured the same way.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "QuietStore.h"
#include "SchoolRun.h"
#include "chicks/ObjectPooler.h"
#include "core/EventManager.h"
#include "festival/FestivalManager.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "ui/InfoPopupManager.h"

namespace {
constexpr int kWarmUpFrames = 90;
// The festival lasts 210 frames: 30 to get the parade going, then 150 measured.
constexpr int kParadeWarmUp = 30;
constexpr int kMeasuredFrames = 150;

int Parading() {
  int n = 0;
  for (GameObject* c : ObjectPooler::THIS->pooledFchicks) n += c->activeInHierarchy();
  return n;
}

void Run(benchmark::State& state, bool festival) {
  const bench::QuietStore quiet;
  {
    FrameLoop loop;
    bench::LoadSavedSchool(loop, 15);
    bench::HatchAll(loop, 75);
    for (int i = 0; i < kWarmUpFrames; ++i) loop.Step(1.0f / 30);
    if (festival) {
      for (int i = 0; i < FestivalManager::Goal(); ++i) EventManager::TriggerEvent(Events::PopupClicked);
      FestivalManager::THIS->Buttonclick_festival();
    }
    for (int i = 0; i < kParadeWarmUp; ++i) loop.Step(1.0f / 30);
    const CountAllocations allocs;
    for (auto _ : state) loop.Step(1.0f / 30);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocs.count()) / frames;
    state.counters["chicks"] = bench::WalkingChicks();
    state.counters["parade"] = Parading();
    state.counters["festivalShown"] = InfoPopupManager::THIS->FestivalPanel->activeInHierarchy();
  }
}

void BM_FestivalFrame(benchmark::State& state) { Run(state, true); }
void BM_OrdinaryFrameSameRun(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FestivalFrame)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames)->Repetitions(5);
BENCHMARK(BM_OrdinaryFrameSameRun)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames)->Repetitions(5);
}  // namespace
