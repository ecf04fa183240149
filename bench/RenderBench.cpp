// Cost of a busy frame in the software backend (what screenshots and
// machines without a GPU draw with): 200 translucent shapes and 30 labels,
// drawn directly or through DrawCached.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "art/SkeletonNames.h"
#include "art/figures/ChickArt.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace {
struct Shape {
  int kind;  // 0 circle, 1 rounded rect, 2 ellipse
  Vec2 at;
  float size;
  Color color;
};

std::vector<Shape> Shapes() {
  std::vector<Shape> out;
  uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const Color palette[8] = {Color::Rgb(0xf2c94c, 0.7f), Color::Rgb(0xeb5757, 0.6f), Color::Rgb(0x6fcf97, 0.6f),
                            Color::Rgb(0x56ccf2, 0.7f), Color::Rgb(0xbb6bd9, 0.5f), Color::Rgb(0xf2994a, 0.8f),
                            Color::Rgb(0x2f80ed, 0.5f), Color::Rgb(0xffffff, 0.6f)};
  for (int i = 0; i < 200; ++i) {
    const int kind = i % 3;
    // A handful of sizes, as a game has a handful of figures.
    out.push_back({kind, {next(60, 1020), next(60, 1860)}, 40.0f + 20.0f * (i % 4), palette[i % 8]});
  }
  return out;
}

void DrawShape(Painter& p, const Shape& s) {
  switch (s.kind) {
    case 0:
      p.FillCircle({0, 0}, s.size, s.color);
      break;
    case 1:
      p.FillRoundedRect({-s.size, -s.size * 0.7f, 2 * s.size, 1.4f * s.size}, s.size * 0.3f, s.color);
      break;
    default:
      p.FillEllipse({0, 0}, s.size, s.size * 0.6f, s.color, 15);
      break;
  }
}

const char* const kLabels[3] = {"병아리 학교 1학년", "ひよこ学校へようこそ", "Semester 3 · 1,250 hearts"};

void BM_RenderBusyFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const bool cached = state.range(1) != 0;
  Log::SetQuiet(true);
  Locale::Set(Language::Korean);
  OffscreenTarget target(width, width * 16 / 9);
  if (!target.ok()) {
    state.SkipWithError(target.error().c_str());
    return;
  }
  target.painter()->SetAntialiasing(state.range(2) != 0);
  std::vector<Shape> shapes = Shapes();
  if (state.range(3))
    for (Shape& s : shapes) s.color.a = 1;
  TextStyle style;
  style.size = 36;
  // 40 chick figures of different kinds, walking.
  RegisterChickArt();
  std::vector<std::unique_ptr<SkeletonAnimation>> chicks;
  for (int i = 0; i < (state.range(4) ? 40 : 0); ++i) {
    auto fig = std::make_unique<SkeletonAnimation>();
    const auto look = SkeletonNames::kKindLooks[(i * 7) % 80];
    fig->SetSkeletonData(look.dataSet, look.skin);
    fig->SetSkin(look.skin);
    fig->SetAnimation("walk", true);
    fig->Advance(0.05f * static_cast<float>(i));
    fig->size = {130, 130};
    chicks.push_back(std::move(fig));
  }
  auto frame = [&](Painter& p) {
    p.FillRect({0, 0, 1080, 1920}, Color::Rgb(0xfdf6e3));
    for (const Shape& s : shapes) {
      p.PushTransform(Affine::Translate(s.at));
      if (cached) {
        const uint64_t key =
            HashKey("bench-shape", static_cast<uint64_t>(s.kind * 1000 + s.size * 10) + (&s - shapes.data()) % 8);
        p.DrawCached(key, Rect::Centered({0, 0}, {2 * s.size + 4, 2 * s.size + 4}),
                     [&](Painter& q) { DrawShape(q, s); });
      } else {
        DrawShape(p, s);
      }
      p.PopTransform();
    }
    for (size_t i = 0; i < chicks.size(); ++i) {
      chicks[i]->Advance(1.0f / 30);
      p.PushTransform(
          Affine::Translate({90.0f + 120 * static_cast<float>(i % 8), 200.0f + 300 * static_cast<float>(i / 8)}));
      chicks[i]->Render(p);
      p.PopTransform();
    }
    for (int i = 0; i < 30; ++i) p.DrawText(kLabels[i % 3], style, {40.0f + (i % 2) * 520, 60.0f + i * 60, 500, 56});
  };
  // Warm the caches over a second of walking (every posed picture of the
  // cycle): the steady state is what a frame costs.
  for (int i = 0; i < 30; ++i) target.Render(frame);
  for (auto _ : state) target.Render(frame);
  const auto& st = target.painter()->stats();
  state.counters["geometryCalls"] = st.geometryCalls;
  state.counters["triangles"] = st.triangles;
  state.counters["textureDraws"] = st.cachedDraws;
  Log::SetQuiet(false);
}
BENCHMARK(BM_RenderBusyFrame)
    ->ArgNames({"width", "cached", "aa", "opaque", "chicks"})
    ->Args({1080, 0, 1, 0, 0})
    ->Args({1080, 1, 1, 0, 0})
    ->Args({540, 0, 1, 0, 0})
    ->Args({540, 1, 1, 0, 0})
    ->Args({1080, 0, 0, 0, 0})  // what the anti-aliasing fringe costs
    ->Args({1080, 0, 1, 1, 0})  // opaque shapes skip blending in software
    ->Args({1080, 1, 1, 1, 0})
    ->Args({1080, 1, 1, 0, 1})  // the busy frame: shapes, labels and 40 chick figures
    ->Args({540, 1, 1, 0, 1})
    ->Unit(benchmark::kMillisecond);

// Text alone: laying out and drawing 30 cached labels.
void BM_RenderLabels(benchmark::State& state) {
  Log::SetQuiet(true);
  OffscreenTarget target(1080, 1920);
  TextStyle style;
  style.size = 36;
  auto frame = [&](Painter& p) {
    for (int i = 0; i < 30; ++i) p.DrawText(kLabels[i % 3], style, {40.0f + (i % 2) * 520, 60.0f + i * 60, 500, 56});
  };
  target.Render(frame);
  for (auto _ : state) target.Render(frame);
  Log::SetQuiet(false);
}
BENCHMARK(BM_RenderLabels)->Unit(benchmark::kMillisecond);
}  // namespace
