// The outlined shapes every picture of the school is made of: a fill with
// the shared dark-brown ink edge of `w` pixels.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/render/Painter.h"

namespace ink {
inline constexpr Color kInk = Color::Rgb(0x5a3e2b);
inline constexpr float kLine = 4;

inline void Disc(Painter& p, Vec2 c, float r, Color fill, float w = kLine) {
  p.FillCircle(c, r, kInk);
  p.FillCircle(c, std::max(0.0f, r - w), fill);
}
inline void Oval(Painter& p, Vec2 c, float rx, float ry, Color fill, float rot = 0, float w = kLine) {
  p.FillEllipse(c, rx, ry, kInk, rot);
  p.FillEllipse(c, std::max(0.0f, rx - w), std::max(0.0f, ry - w), fill, rot);
}
// Filled polygon with an ink stroke centred on its edge (keep w/2 of room).
inline void Shape(Painter& p, const std::vector<Vec2>& pts, Color fill, float w = kLine) {
  p.FillPolygon(pts, fill);
  p.StrokePolyline(pts, w, kInk, true);
}
}  // namespace ink
