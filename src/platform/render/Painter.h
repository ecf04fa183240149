// Drawing interface of the engine. Every visual component draws through a
// Painter; backends (SDL window, software screenshot) implement the few
// virtual calls, the shape helpers here turn shapes into triangles.
//
// Contract:
// - Coordinates are local: the Painter applies its current transform (a
//   stack) to every point. The canvas is 1080 x 1920 virtual pixels with the
//   origin at the bottom left and y going up.
// - Colours are multiplied by the current tint (a stack; alpha fades).
// - DrawCached(key, ...) may record the drawing into a texture the first time
//   and reuse it; the drawing must depend only on the key.
// - A NullPainter draws nothing; headless runs without a screenshot use it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  static constexpr Rect Centered(Vec2 c, Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y}; }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const;  // this after o
  Affine Inverse() const;
  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine Rotate(float degrees);
  // translate * rotate(z) * scale, with the y Euler angle mirroring x (180 = facing left).
  static Affine FromTransform(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
  float ScaleFactor() const;  // mean length of the axes
};

struct Vertex {
  Vec2 pos;  // canvas coordinates (after transform)
  Color color;
  Vec2 uv;  // texture coordinates, for textured draws
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string font = "NanumGothic";  // the game's shared UI font
  float size = 40;                   // pixel height
  Color color = Color::Black();
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool bold = false;
  float outline = 0;  // outline width in pixels, 0 = none
  Color outlineColor = Color::White();
  float lineSpacing = 1.15f;
  // Text that does not fit its box (lines within its height, each word within
  // its width) is drawn smaller, down to minSize (0: half the size, at least 12).
  bool shrinkToFit = true;
  float minSize = 0;
  float fitFloor() const {
    return minSize > 0 ? std::min(minSize, size) : std::min(size, std::max(12.0f, size * 0.5f));
  }
};

class Painter {
 public:
  virtual ~Painter() = default;

  // --- backend calls -----------------------------------------------------
  // Triangles in canvas coordinates with per-vertex colours (tint already applied).
  virtual void FillTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) = 0;
  // Text in the local box (transform applied to the box; rotation ignored).
  virtual void DrawText(std::string_view text, const TextStyle& style, Rect box) = 0;
  // Size of the text in pixels when laid out in a box of width maxWidth (<= 0: one line).
  virtual Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) = 0;
  // Draws `draw` (in local coordinates inside `bounds`), through a cache where the backend has one.
  virtual void DrawCached(uint64_t key, Rect bounds, const std::function<void(Painter&)>& draw) { draw(*this); }
  // Clip to a local rectangle (scroll views); nested clips intersect.
  virtual void PushClip(Rect local) {}
  virtual void PopClip() {}
  virtual bool drawsAnything() const { return true; }

  // --- state -------------------------------------------------------------
  void PushTransform(const Affine& local);  // combines with the current one
  void PopTransform();
  const Affine& transform() const { return transforms_.back(); }
  void SetTransform(const Affine& t) { transforms_.back() = t; }
  void PushTint(Color c);
  void PopTint();
  Color tint() const { return tints_.back(); }

  // --- shapes (local coordinates) ----------------------------------------
  void FillPolygon(const std::vector<Vec2>& points, Color color);  // simple polygon (ear clipping)
  void FillConvex(const std::vector<Vec2>& points, Color color);
  void FillRect(Rect r, Color color);
  void FillRectGradient(Rect r, Color bottom, Color top);
  void FillRoundedRect(Rect r, float radius, Color color);
  void FillRoundedRectGradient(Rect r, float radius, Color bottom, Color top);
  void FillCircle(Vec2 center, float radius, Color color);
  void FillCircleGradient(Vec2 center, float radius, Color inner, Color outer);
  void FillEllipse(Vec2 center, float rx, float ry, Color color, float rotationDegrees = 0);
  void FillArc(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color);  // pie slice
  void FillRing(Vec2 center, float innerRadius, float outerRadius, Color color);
  void StrokePolyline(const std::vector<Vec2>& points, float width, Color color, bool closed = false);
  void StrokeCircle(Vec2 center, float radius, float width, Color color);
  void StrokeEllipse(Vec2 center, float rx, float ry, float width, Color color, float rotationDegrees = 0);
  void StrokeRoundedRect(Rect r, float radius, float width, Color color);
  void Line(Vec2 a, Vec2 b, float width, Color color);

  // Points of shapes, for callers that combine them.
  static std::vector<Vec2> EllipsePoints(Vec2 center, float rx, float ry, float rotationDegrees, int segments);
  static std::vector<Vec2> RoundedRectPoints(Rect r, float radius, int segmentsPerCorner);
  int SegmentsFor(float radius) const;  // enough segments for a smooth curve at the current scale

 private:
  // Sized, not brace-initialised: g++ 12 misreads the initializer-list copy
  // in every derived constructor as a read of uninitialised memory.
  std::vector<Affine> transforms_ = std::vector<Affine>(1);
  std::vector<Color> tints_ = std::vector<Color>(1, Color::White());
  std::vector<Vertex> vbuf_;
  std::vector<int> ibuf_;
  Vertex V(Vec2 local, Color c) const;
};

// Draws nothing (headless runs).
class NullPainter final : public Painter {
 public:
  void FillTriangles(const Vertex*, int, const int*, int) override {}
  void DrawText(std::string_view, const TextStyle&, Rect) override {}
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float) override {
    return {style.size * 0.55f * static_cast<float>(text.size()), style.size};
  }
  void DrawCached(uint64_t, Rect, const std::function<void(Painter&)>&) override {}
  bool drawsAnything() const override { return false; }
};

// Hash helper for DrawCached keys.
uint64_t HashKey(std::string_view text, uint64_t seed = 1469598103934665603ull);
