/*
 * Draws the title pictures in fixed design boxes and registers them as painter callbacks. Logo
 * scales evenly through Fit and calls Quill for the feather, while Sky uses Stretch to fill its
 * rect. Later shapes cover earlier ones, so the order of the calls is the layering.
 */
#include "art/TitleArt.h"

#include "art/ArtKit.h"
#include "platform/ui/Sprites.h"

using namespace art;

namespace {
// A quill feather leaning over the name, in the logo's design box (600 x 300).
void Quill(Painter& p, Vec2 tip, float rot) {
  p.PushTransform(Affine::Translate(tip) * Affine::Rotate(rot));
  std::vector<Vec2> vane;
  // Goes along one edge and back along the other, so the points close into one outline. Halfway,
  // at y 95, the edges lie at x -44 and 36, which makes the vane lopsided.
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    vane.push_back({-10 - 34 * std::sin(kPi * t), 20 + 150 * t});
  }
  for (int i = 12; i >= 0; --i) {
    const float t = static_cast<float>(i) / 12;
    vane.push_back({10 + 26 * std::sin(kPi * t), 20 + 150 * t});
  }
  Shape(p, vane, C(0xfff8e7));
  p.StrokePolyline({{0, 0}, {0, 178}}, 4, C(0xb08968));
  for (int i = 1; i < 6; ++i) p.StrokePolyline({{0, 30.0f + i * 24}, {-22, 44.0f + i * 24}}, 2, C(0xe0cfb5));
  p.FillConvex({{-4, 0}, {4, 0}, {0, -14}}, kInk);
  p.PopTransform();
}

void Logo(Painter& p, Rect r, const char* name, float size) {
  // Fit pushes the transform here and pops it when it leaves scope, so it must stay a named local.
  Fit fit(p, r, 600, 300);
  // A soft badge behind the name.
  p.FillEllipse({300, 140}, 292, 118, C(0xffffff, 0.55f));
  Oval(p, {300, 140}, 270, 100, C(0xffe9a8));
  Quill(p, {470, 60}, -24);
  TextStyle st;
  st.size = size;
  st.bold = true;
  st.color = C(0xff8a3d);
  st.outline = 8;
  st.outlineColor = C(0x5a3a22);
  st.wrap = false;
  p.DrawText(name, st, {40, 90, 520, 110});
  // Three small hearts under the name.
  for (int i = 0; i < 3; ++i) p.FillPolygon(HeartPts({250.0f + i * 50, 66}, 14), C(0xff6b81));
  for (int i = 0; i < 4; ++i) {
    const float x = 110.0f + i * 125;
    p.FillPolygon(StarPts({x, 250.0f - (i % 2) * 20}, 12, 5), C(0xfff3b0));
  }
}

void Sky(Painter& p, Rect r) {
  Stretch s(p, r, 100, 180);
  p.FillRectGradient({0, 0, 100, 180}, C(0xfff6e0), C(0xbfe9ff));
  p.FillRect({0, 0, 100, 34}, C(0x8fd17a));
  p.FillRect({0, 30, 100, 4}, C(0x6fb85c));
  for (int i = 0; i < 3; ++i) p.FillEllipse({15.0f + i * 35, 150.0f - (i % 2) * 16}, 12, 5, C(0xffffff, 0.9f));
}
}  // namespace

void RegisterTitleArt() {
  // The static's initializer runs on the first call only, which keeps repeated calls from
  // registering again.
  static const bool done = [] {
    Sprites::Register("title_logo_ko", [](Painter& p, Rect r) { Logo(p, r, "퀼헤이븐", 104); });
    Sprites::Register("title_logo", [](Painter& p, Rect r) { Logo(p, r, "Quillhaven", 96); });
    Sprites::Register("title_sky", Sky);
    return true;
  }();
  (void)done;
}
