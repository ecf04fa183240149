// The school pictures' own helpers shared by several picture families:
// the cute 3D blocks, shines and shadows, windows, the room's walls, floors
// and trims, and the furniture's legs, pots and pedestals.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/ArtKit.h"

namespace schoolart {
using namespace art;

// Box with a darker lower edge and a soft top highlight: the cute 3D look.
inline void Block(Painter& p, Rect r, float rad, Color fill, float w = kLine) {
  // Back-to-front layers: the ink rect is the outline, the darker fill covers its inside, and the
  // main fill starts `edge` higher. As y grows upward, a dark strip stays visible at the bottom.
  // With r.h = 60 and w = 3 the inside is 54 high and the strip min(9.72, 10) = 9.72.
  p.FillRoundedRect(r, rad, kInk);
  const Rect in = Inset(r, w);
  p.FillRoundedRect(in, std::max(0.0f, rad - w), Dark(fill, 0.2f));
  const float edge = std::min(in.h * 0.18f, 10.0f);
  p.FillRoundedRect({in.x, in.y + edge, in.w, in.h - edge}, std::max(0.0f, rad - w), fill);
  // Small blocks get no highlight, since a band this thin would blur into the outline.
  if (in.h > 16 && in.w > 16)
    p.FillRoundedRect({in.x + in.w * 0.08f, in.y + in.h * 0.72f, in.w * 0.84f, std::min(in.h * 0.16f, 14.0f)},
                      std::min(in.h * 0.08f, 7.0f), Alpha(kWhite, 0.35f));
}
inline void Seg(Painter& p, Vec2 a, Vec2 b, Color c, float w = kLine) { p.Line(a, b, w, c); }
inline void Shine(Painter& p, Vec2 c, float rx, float ry, float rot = 0) { p.FillEllipse(c, rx, ry, kShine, rot); }
inline void GroundShadow(Painter& p, float cx, float y, float rx) {
  // The shadow flattens with width, and the constant 3 keeps a narrow one visible: rx = 96 gives a
  // half height of 8.64 + 3 = 11.64.
  p.FillEllipse({cx, y}, rx, rx * 0.09f + 3, Alpha(kInk, 0.18f));
}
inline void Twinkle(Painter& p, Vec2 c, float r, Color col) { p.FillPolygon(StarPts(c, r, r * 0.3f, 4), col); }
// A window with a frame, gradient glass, a cross bar and a glint.
inline void Window(Painter& p, Rect r, Color frame, Color glassLow, Color glassHigh, bool cross = true) {
  // The glass is inset by 14 on each side, so r must be more than 28 wide and high.
  Box(p, r, 8, frame);
  const Rect g = Inset(r, 14);
  p.FillRectGradient(g, glassLow, glassHigh);
  if (cross) {
    p.FillRect({g.x + g.w / 2 - 4, g.y, 8, g.h}, frame);
    p.FillRect({g.x, g.y + g.h / 2 - 4, g.w, 8}, frame);
  }
  // The glint comes last so that it lies across the bars as well as the glass.
  p.FillConvex({{g.x + g.w * 0.12f, g.y + g.h * 0.55f},
                {g.x + g.w * 0.3f, g.y + g.h * 0.9f},
                {g.x + g.w * 0.4f, g.y + g.h * 0.9f},
                {g.x + g.w * 0.22f, g.y + g.h * 0.55f}},
               Alpha(kWhite, 0.5f));
}
// A five-pointed star with an outline.
inline void StarShape(Painter& p, Vec2 c, float r, Color fill, float w = kLine) {
  Shape(p, StarPts(c, r, r * 0.48f), fill, w);
}
// A band from y0 up to a wavy top edge across [x0, x1].
inline void Ridge(Painter& p, float x0, float x1, float y0, float base, float amp, float waves, float phase,
                  Color col) {
  // The two bottom corners run left to right, so the wavy top is then added from right to left.
  // Adding it the other way would make the outline cross itself.
  std::vector<Vec2> pts{{x0, y0}, {x1, y0}};
  constexpr int n = 24;
  for (int i = n; i >= 0; --i) {
    const float x = Lerp(x0, x1, float(i) / n);
    // The top stays within base - amp and base + amp; y0 has to lie below that range. x1 must
    // differ from x0, because their difference is the divisor.
    pts.push_back({x, base + amp * std::sin(phase + waves * 2 * kPi * (x - x0) / (x1 - x0))});
  }
  p.FillPolygon(pts, col);
}
inline void Cross(Painter& p, Vec2 c, float len, float thick, float deg, Color col) {
  // The bars are drawn around the origin, so the rotation turns them about their own centre before
  // the translation moves them to c. They overlap in the middle, where a translucent colour would
  // be laid down twice.
  p.PushTransform(Affine::Translate(c) * Affine::Rotate(deg));
  p.FillRoundedRect({-len / 2, -thick / 2, len, thick}, thick / 2, col);
  p.FillRoundedRect({-thick / 2, -len / 2, thick, len}, thick / 2, col);
  p.PopTransform();
}
// Plus with an ink outline.
inline void OutlinedPlus(Painter& p, Vec2 c, float len, float thick, Color col) {
  // The ink cross is 8 longer and thicker than the coloured one, which leaves a 4 unit outline on
  // each side.
  Cross(p, c, len + 8, thick + 8, 0, kInk);
  Cross(p, c, len, thick, 0, col);
}
// The room helpers below use these coordinates directly instead of taking a rect, so their callers
// must draw in a box that is 1080 wide with its origin at the bottom left.
inline constexpr float RW = 1080, RH = 520, kFloorTop = 64;
inline void Wall(Painter& p, Color low, Color high) {
  p.FillRectGradient({0, kFloorTop, RW, RH - kFloorTop}, low, high);
}
inline void Pillars(Painter& p, Color trim) {
  p.FillRect({0, kFloorTop, 18, RH - kFloorTop}, trim);
  p.FillRect({RW - 18, kFloorTop, 18, RH - kFloorTop}, trim);
  p.FillRect({18, kFloorTop, 3, RH - kFloorTop}, Dark(trim, 0.3f));
  p.FillRect({RW - 21, kFloorTop, 3, RH - kFloorTop}, Dark(trim, 0.3f));
}
inline void Skirting(Painter& p, Color trim) {
  p.FillRect({0, kFloorTop, RW, 14}, trim);
  p.FillRect({0, kFloorTop + 14, RW, 3}, Dark(trim, 0.35f));
  // This line fills y 61 to 64. The two floor helpers stop at kFloorTop - 3 = 61, so it survives
  // whether the floor is painted before or after the skirting.
  p.FillRect({0, kFloorTop - 3, RW, 3}, kInk);
}
inline void Ceiling(Painter& p, Color trim) {
  p.FillRect({0, RH - 22, RW, 22}, trim);
  p.FillRect({0, RH - 25, RW, 4}, Dark(trim, 0.35f));
  p.FillRect({0, RH - 8, RW, 3}, Alpha(kWhite, 0.25f));
}
inline void FloorPlanks(Painter& p, Color wood, float plank = 150) {
  p.FillRect({0, 0, RW, kFloorTop - 3}, wood);
  p.FillRect({0, kFloorTop - 12, RW, 8}, Light(wood, 0.18f));
  p.FillRect({0, 30, RW, 2.5f}, Dark(wood, 0.25f));
  // The upper row starts half a plank in, so the seams are staggered: with plank = 150 they fall
  // at 150, 300... below and at 75, 225... above. plank must be positive or the loop would not
  // end.
  for (int row = 0; row < 2; ++row)
    for (float x = row ? plank / 2 : plank; x < RW; x += plank)
      p.FillRect({x, row ? 32.0f : 0.0f, 2.5f, 29}, Dark(wood, 0.25f));
}
inline void FloorTiles(Painter& p, Color a, Color b, float size = 60) {
  p.FillRect({0, 0, RW, kFloorTop - 3}, a);
  const float rowH = (kFloorTop - 3) / 2;
  // Tiles of colour b go where column plus row is odd, over a floor already filled with a. The
  // last tile is cut at RW: size 70 would leave 30 for the sixteenth.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i * size < RW; ++i)
      if ((i + row) % 2) p.FillRect({i * size, row * rowH, std::min(size, RW - i * size), rowH}, b);
  p.FillRect({0, kFloorTop - 10, RW, 7}, Alpha(kWhite, 0.2f));
}
// Triangle pennants on a string across the wall.
inline void Bunting(Painter& p, float x0, float x1, float y, float sag, const std::vector<Color>& cols) {
  // One pennant per full 54 units. The span must be at least 54, because n = 0 would make t below
  // 0 / 0.
  const int n = static_cast<int>((x1 - x0) / 54);
  std::vector<Vec2> line;
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) / n;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the string dips by exactly sag at its
    // centre: y = 390 with sag = 40 gives 350 there.
    line.push_back({Lerp(x0, x1, t), y - sag * 4 * t * (1 - t)});
  }
  p.StrokePolyline(line, 3, kInk);
  for (int i = 0; i < n; ++i) {
    const Vec2 a = line[i], b = line[i + 1];
    const Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2 - 34};
    // Colours repeat along the string; cols must not be empty, since its size is the divisor.
    p.FillConvex({{a.x + 6, a.y}, {b.x - 6, b.y}, m}, cols[i % cols.size()]);
  }
}
inline void Clock(Painter& p, Vec2 c, float r, Color rim) {
  Disc(p, c, r, rim);
  // The face is 8 smaller than the rim, so r must be above 8.
  p.FillCircle(c, r - 8, kCream);
  Seg(p, c, {c.x, c.y + r * 0.55f}, kInk, 3);
  Seg(p, c, {c.x + r * 0.4f, c.y}, kInk, 3);
  p.FillCircle(c, 3, kInk);
}
// Furniture is drawn in a square box of side FW and stands on the line y = kGround.
inline constexpr float FW = 220, kGround = 14;
inline void Legs(Painter& p, float x0, float x1, float top, Color c, float w = 14) {
  // The extra 4 pushes the legs up behind the top they carry, so draw them before it.
  Box(p, {x0, kGround, w, top - kGround + 4}, 3, c, 3);
  Box(p, {x1 - w, kGround, w, top - kGround + 4}, 3, c, 3);
}
inline void Pot(Painter& p, float cx, float y, float w, float h, Color c) {
  // The pot tapers to 0.8 w at its foot. The rim overlaps it by 4 and ends at y + h + 12, which is
  // where planting should begin.
  Convex(p, {{cx - w * 0.4f, y}, {cx + w * 0.4f, y}, {cx + w / 2, y + h}, {cx - w / 2, y + h}}, c);
  Box(p, {cx - w / 2 - 6, y + h - 4, w + 12, 16}, 4, Light(c, 0.15f));
}
inline void Flame(Painter& p, Vec2 base, float s) {
  p.FillPolygon({{base.x - s * 0.6f, base.y},
                 {base.x + s * 0.6f, base.y},
                 {base.x + s * 0.5f, base.y + s * 0.9f},
                 {base.x + s * 0.15f, base.y + s * 0.6f},
                 {base.x, base.y + s * 1.6f},
                 {base.x - s * 0.3f, base.y + s * 0.8f},
                 {base.x - s * 0.55f, base.y + s * 1.1f}},
                C(0xff8a2a));
  p.FillEllipse({base.x, base.y + s * 0.4f}, s * 0.35f, s * 0.45f, C(0xffd24a));
}
inline void Pedestal(Painter& p, float cx, float top, float w, Color c) {
  Box(p, {cx - w / 2 - 8, kGround, w + 16, 18}, 4, Dark(c, 0.1f));
  // The shaft overlaps both slabs by 4 to avoid gaps. For top = 86 the base spans 14 to 32, the
  // shaft 28 to 76 and the cap 72 to 86. top must be above 38 for the shaft to have any height.
  Box(p, {cx - w / 2, kGround + 14, w, top - kGround - 24}, 3, c);
  Box(p, {cx - w / 2 - 8, top - 14, w + 16, 14}, 4, Dark(c, 0.1f));
}
}  // namespace schoolart
