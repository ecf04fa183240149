// What the automatic player asks the scene every frame in a full school: a
// control by the end of its path (many objects share the last name) and what
// lies under a point.
#include <benchmark/benchmark.h>

#include <string_view>

#include "QuietStore.h"
#include "SchoolRun.h"
#include "platform/FrameLoop.h"
#include "platform/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"

namespace {
// The names the automatic player looks up most, with the most same-named candidates.
constexpr std::string_view kNames[] = {"NewGraduateNotice/Panel/CloseButton", "GraduationPanel/Panel/ShowAllButton",
                                       "GraduationPanel/Panel/CloseButton",   "EndButton",
                                       "FestivalADs/Panel/OfferButton",       "Egg"};

void BM_FindByNameFullSchool(benchmark::State& state) {
  const bench::QuietStore quiet;
  FrameLoop loop;
  bench::LoadSavedSchool(loop, 15);
  bench::HatchAll(loop, 75);
  Scene& s = *loop.scene();
  for (auto _ : state)
    for (std::string_view n : kNames) benchmark::DoNotOptimize(s.FindByName(n));
  state.SetItemsProcessed(state.iterations() * std::size(kNames));
}
BENCHMARK(BM_FindByNameFullSchool)->Unit(benchmark::kMicrosecond);

// A hit test at the egg and at a storey: the whole screen and school are walked front to back.
void BM_HitTestFullSchool(benchmark::State& state) {
  const bench::QuietStore quiet;
  FrameLoop loop;
  bench::LoadSavedSchool(loop, 15);
  bench::HatchAll(loop, 75);
  for (int i = 0; i < 30; ++i) loop.Step(1.0f / 30);
  Scene& s = *loop.scene();
  const Vec2 points[] = {{540, 700}, {300, 1200}, {900, 1500}};
  for (auto _ : state)
    for (Vec2 p : points) benchmark::DoNotOptimize(RenderSystem::HitTest(s, p));
  state.SetItemsProcessed(state.iterations() * std::size(points));
}
BENCHMARK(BM_HitTestFullSchool)->Unit(benchmark::kMicrosecond);
}  // namespace
