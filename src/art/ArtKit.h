// The drawing toolkit every picture of the game shares: colours and their
// mixes, the ink-outlined shapes (a fill with the school's ink edge of `w`
// pixels, drawn ink first with the fill inset on top so each shape stays
// inside its own bounds), star, heart, arc and cloud outlines, and the two
// ways of mapping a picture's design box into the rect it is given.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/Palette.h"
#include "platform/render/Painter.h"

namespace art {
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kLine = 4;  // the ink edge

inline float Rad(float d) { return d * kPi / 180.0f; }
inline Color C(uint32_t hex, float a = 1) { return Color::Rgb(hex, a); }
inline Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color Dark(Color c, float t = 0.22f) { return Mix(c, Color(0.22f, 0.12f, 0.07f, c.a), t); }
inline Color Light(Color c, float t = 0.4f) { return Mix(c, Color(1, 1, 1, c.a), t); }
inline Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
inline Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

inline Rect Inset(Rect r, float d) {
  const float dx = std::min(d, r.w / 2), dy = std::min(d, r.h / 2);
  return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

// --- mapping a design box into the given rect ------------------------------

// Uniform scale, centred: objects.
class Fit {
 public:
  Fit(Painter& p, Rect r, float w, float h) : p_(p) {
    const float s = std::max(0.0f, std::min(r.w / w, r.h / h));
    p.PushTransform(Affine::Translate({r.x + (r.w - w * s) / 2, r.y + (r.h - h * s) / 2}) * Affine::Scale({s, s}));
  }
  ~Fit() { p_.PopTransform(); }
  Fit(const Fit&) = delete;
  Fit& operator=(const Fit&) = delete;

 private:
  Painter& p_;
};

// Independent x and y scale: backgrounds that must fill their rect.
class Stretch {
 public:
  Stretch(Painter& p, Rect r, float w, float h) : p_(p) {
    p.PushTransform(Affine::Translate({r.x, r.y}) * Affine::Scale({std::max(0.0f, r.w / w), std::max(0.0f, r.h / h)}));
  }
  ~Stretch() { p_.PopTransform(); }
  Stretch(const Stretch&) = delete;
  Stretch& operator=(const Stretch&) = delete;

 private:
  Painter& p_;
};

// --- ink-outlined shapes -----------------------------------------------------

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
inline void Convex(Painter& p, const std::vector<Vec2>& pts, Color fill, float w = kLine) {
  p.FillConvex(pts, fill);
  p.StrokePolyline(pts, w, kInk, true);
}
// Outlined rounded box: `r` is the outer edge of the ink.
inline void Box(Painter& p, Rect r, float rad, Color fill, float w = kLine) {
  p.FillRoundedRect(r, rad, kInk);
  p.FillRoundedRect(Inset(r, w), std::max(0.0f, rad - w), fill);
}

// --- outlines ------------------------------------------------------------------

// n-pointed star, outer radius ro and inner radius ri, the first point at `rot` degrees.
inline std::vector<Vec2> StarPts(Vec2 c, float ro, float ri, int n = 5, float rot = 90) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    const float a = Rad(rot + 180.0f * i / n), r = i % 2 ? ri : ro;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}
// Heart about 2s wide from n points; `lift` raises it by lift/16 of s (the
// school's hearts sit 2 higher than the figures').
inline std::vector<Vec2> HeartPts(Vec2 c, float s, int n = 32, float lift = 2) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * i / n;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({c.x + x * s / 16, c.y + (y + lift) * s / 16});
  }
  return pts;
}
// Upper (or lower) half ellipse, from right to left.
inline std::vector<Vec2> Arch(Vec2 c, float rx, float ry, bool upper = true, int n = 14) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    pts.push_back({c.x + std::cos(a) * rx, c.y + (upper ? 1 : -1) * std::sin(a) * ry});
  }
  return pts;
}
// Points on a circle from a0 to a1 degrees.
inline std::vector<Vec2> ArcPts(Vec2 c, float r, float a0, float a1, int n = 12) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = Rad(Lerp(a0, a1, float(i) / n));
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}
// Arc band between two radii, as one polygon.
inline std::vector<Vec2> ArcBand(Vec2 c, float ri, float ro, float a0, float a1, int n = 16) {
  std::vector<Vec2> pts = ArcPts(c, ro, a0, a1, n);
  std::vector<Vec2> inner = ArcPts(c, ri, a0, a1, n);
  pts.insert(pts.end(), inner.rbegin(), inner.rend());
  return pts;
}

// --- clouds (no outline: they sit in skies) ---------------------------------------

// Flat cloud from overlapping puffs, about 2.6s wide.
inline void Cloud(Painter& p, Vec2 c, float s, Color col = kWhite) {
  p.FillEllipse({c.x, c.y - s * 0.1f}, s * 1.3f, s * 0.42f, col);
  p.FillCircle({c.x - s * 0.55f, c.y}, s * 0.45f, col);
  p.FillCircle({c.x + s * 0.1f, c.y + s * 0.22f}, s * 0.6f, col);
  p.FillCircle({c.x + s * 0.7f, c.y}, s * 0.4f, col);
}
// Round cloud, about 2s wide, puffed up on top.
inline void PuffCloud(Painter& p, Vec2 c, float s, Color col) {
  p.FillEllipse(c, 1.0f * s, 0.55f * s, col);
  p.FillCircle(c + Vec2{-0.45f * s, 0.25f * s}, 0.42f * s, col);
  p.FillCircle(c + Vec2{0.15f * s, 0.42f * s}, 0.5f * s, col);
  p.FillCircle(c + Vec2{0.62f * s, 0.18f * s}, 0.36f * s, col);
}
}  // namespace art
