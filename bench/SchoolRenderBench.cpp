// One frame of the real school drawn in software (what screenshots and
// machines without a GPU pay): a saved school with several finished classes,
// chicks walking in every storey, seen from where the game starts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SchoolRun.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "core/PrefArrays.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"

namespace {
// Arg: output width (height 16:9).
void BM_RenderSchoolFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  Log::SetQuiet(true);
  Locale::Set(Language::Korean);
  MemoryPrefsStore store;
  PrefsStore::SetCurrent(&store);
  Time::Reset();
  Random::InitState(1);
  {
    FrameLoop loop;
    bench::LoadSavedSchool(loop, 6);
    bench::HatchAll(loop, 30);
    for (int i = 0; i < 60; ++i) loop.Step(1.0f / 30);  // spread out over the storeys
    const int walking = bench::WalkingChicks();

    OffscreenTarget target(width, width * 16 / 9);
    if (!target.ok()) {
      state.SkipWithError(target.error().c_str());
    } else {
      auto draw = [&](Painter& p) { RenderSystem::Render(*loop.scene(), p); };
      // Warm the caches over a few seconds of walking: the steady state is what a frame costs.
      for (int i = 0; i < 90; ++i) {
        loop.Step(1.0f / 30);
        target.Render(draw);
      }
      for (auto _ : state) {
        state.PauseTiming();
        loop.Step(1.0f / 30);
        state.ResumeTiming();
        target.Render(draw);
      }
      const auto& st = target.painter()->stats();
      state.counters["chicks"] = walking;
      state.counters["geometryCalls"] = st.geometryCalls;
      state.counters["triangles"] = st.triangles;
      state.counters["textureDraws"] = st.cachedDraws;
      state.counters["textDraws"] = st.textDraws;
    }
  }
  PrefsStore::SetCurrent(nullptr);
  Log::SetQuiet(false);
}
BENCHMARK(BM_RenderSchoolFrame)->ArgName("width")->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);
}  // namespace
