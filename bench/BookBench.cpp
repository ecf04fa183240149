// The collection book: opening it (its 80 cells dress their chicks one frame
// later) and one frame of the open book drawn in software, with every kind
// of a full school discovered.
#include <benchmark/benchmark.h>

#include "QuietStore.h"
#include "SchoolRun.h"
#include "achievements/AchievementManagerV.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"

namespace {
// A full school whose every kind has graduated; the book's root, closed.
GameObject* FullBook(FrameLoop& loop) {
  for (int t = 0; t < 15; ++t)
    for (int g = 0; g < 5; ++g) PrefsStore::current().SetInt(AchievementManagerV::CountKey(t, g), 1);
  bench::LoadSavedSchool(loop, 15);
  return loop.scene()->Find("Panels/PictorialBook");
}

struct Quiet : bench::QuietStore {
  Quiet() { Locale::Set(Language::Korean); }
};

// Open, the frame the cells show themselves in, close.
void BM_OpenBook(benchmark::State& state) {
  Quiet q;
  FrameLoop loop;
  GameObject* book = FullBook(loop);
  for (auto _ : state) {
    book->SetActive(true);
    loop.Step(1.0f / 30);
    loop.Step(1.0f / 30);
    book->SetActive(false);
  }
}
BENCHMARK(BM_OpenBook)->Unit(benchmark::kMicrosecond);

void BM_RenderBookFrame(benchmark::State& state) {
  Quiet q;
  FrameLoop loop;
  GameObject* book = FullBook(loop);
  book->SetActive(true);
  OffscreenTarget target(1080, 1920);
  if (!target.ok()) {
    state.SkipWithError(target.error().c_str());
    return;
  }
  auto draw = [&](Painter& p) { RenderSystem::Render(*loop.scene(), p); };
  for (int i = 0; i < 60; ++i) {  // warm the posed-picture caches
    loop.Step(1.0f / 30);
    target.Render(draw);
  }
  for (auto _ : state) {
    state.PauseTiming();
    loop.Step(1.0f / 30);
    state.ResumeTiming();
    target.Render(draw);
  }
  state.counters["textureDraws"] = target.painter()->stats().cachedDraws;
}
BENCHMARK(BM_RenderBookFrame)->Unit(benchmark::kMillisecond);
}  // namespace
