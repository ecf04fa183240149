// A frame of the school with the shop open and counting down (both free
// items refreshed from the store each frame) or with a feather falling,
// each next to the same frame without them.
#include <benchmark/benchmark.h>

#include "QuietStore.h"
#include "SchoolRun.h"
#include "bonus/FreeRewardShop.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
struct Quiet : bench::QuietStore {
  Quiet() {
    Locale::Set(Language::Korean);
    Clock::SetCurrent(&clock);
  }
  ~Quiet() { Clock::SetCurrent(nullptr); }
  FakeClock clock{{2026, 3, 10, 14, 0, 0}};
};

// Arg 0: the shop closed; 1: open, both items counting down.
void BM_ShopFrame(benchmark::State& state) {
  Quiet q;
  FrameLoop loop;
  bench::LoadSavedSchool(loop, 15);
  if (state.range(0)) {
    FreeRewardShop::THIS->ShowShop(nullptr, std::nullopt);
    FreeRewardShop::THIS->ADs_Heart(200);
    FreeRewardShop::THIS->ADs_Feather(20);
  }
  for (auto _ : state) loop.Step(1.0f / 30);
}
BENCHMARK(BM_ShopFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg 0: nothing falls; 1: a feather falls (kept falling by showing it again at the top).
void BM_FallingFeatherFrame(benchmark::State& state) {
  Quiet q;
  FrameLoop loop;
  bench::LoadSavedSchool(loop, 15);
  GameObject* feather = loop.scene()->Find("Falling/Feather");
  int frame = 0;
  for (auto _ : state) {
    if (state.range(0) && ++frame % 900 == 1) {
      feather->SetActive(false);
      feather->transform.localPosition = {540, 1700, 0};
      feather->SetActive(true);
    }
    loop.Step(1.0f / 30);
  }
}
BENCHMARK(BM_FallingFeatherFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
