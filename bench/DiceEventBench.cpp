// The seasonal event's dice page: one frame of it drawn in software while the
// token walks (the board's twenty squares, the die and the token over the
// school), and the update cost and allocations of a whole roll.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "SchoolRun.h"
#include "events/XmasEventManager.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"

namespace {
constexpr float kFrame = 1.0f / 30;

struct DicePage {
  explicit DicePage(int classes = 3) {
    Log::SetQuiet(true);
    Locale::Set(Language::Korean);
    PrefsStore::SetCurrent(&store);
    Time::Reset();
    Random::InitState(1);
    bench::LoadSavedSchool(loop, classes);
    XmasEventManager::THIS->OpenEventPanel(1);
    loop.Step(kFrame);
  }
  ~DicePage() {
    PrefsStore::SetCurrent(nullptr);
    Log::SetQuiet(false);
  }
  // Free rolls forever, so every roll costs the same.
  int Roll(int face) {
    XmasEventManager& m = *XmasEventManager::THIS;
    m.rollcount = 3;
    m.RollDice(face);
    int frames = 0;
    while (m.nowGame) {
      loop.Step(kFrame);
      ++frames;
    }
    return frames;
  }
  MemoryPrefsStore store;
  FrameLoop loop;
};

void BM_DicePageFrameWhileWalking(benchmark::State& state) {
  DicePage page;
  OffscreenTarget target(1080, 1920);
  if (!target.ok()) {
    state.SkipWithError(target.error().c_str());
    return;
  }
  auto draw = [&](Painter& p) { RenderSystem::Render(*page.loop.scene(), p); };
  XmasEventManager& m = *XmasEventManager::THIS;
  for (auto _ : state) {
    state.PauseTiming();
    if (!m.nowGame) {
      m.rollcount = 3;
      m.RollDice(6);
    }
    page.loop.Step(kFrame);
    state.ResumeTiming();
    target.Render(draw);
  }
  const auto& st = target.painter()->stats();
  state.counters["geometryCalls"] = st.geometryCalls;
  state.counters["triangles"] = st.triangles;
  state.counters["textureDraws"] = st.cachedDraws;
  state.counters["textDraws"] = st.textDraws;
}
BENCHMARK(BM_DicePageFrameWhileWalking)->Unit(benchmark::kMillisecond);

// A whole roll of six, tap to landing: the frames of the game it takes, their update cost and what it allocates.
void BM_DiceRollOfSix(benchmark::State& state) {
  DicePage page;
  page.Roll(6);  // warm the pools and the posed-picture steps
  int frames = 0;
  const CountAllocations allocs;
  for (auto _ : state) frames = page.Roll(6);
  state.counters["frames/roll"] = frames;
  state.counters["allocs/roll"] =
      benchmark::Counter(static_cast<double>(allocs.count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DiceRollOfSix)->Unit(benchmark::kMillisecond);
}  // namespace
