/*
 * Turns 2D shapes into coloured triangles. Callers push transforms and tints, which combine with
 * the entry below them on their stack; each shape then works out its outline in local coordinates,
 * V applies the current transform and tint to each point, and the vertices and indices go to
 * FillTriangles. Most fills build their mesh in the shared scratch buffers vbuf_ and ibuf_, so one
 * mesh must be submitted before another shape is started.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
float Rad(float deg) { return deg * kPi / 180.0f; }
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

// The product applies `o` first and then this one, so a parent stands on the left and its child on
// the right.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  // A collapsed transform, such as a scale of 0 on one axis, has no inverse; a default Affine is
  // returned instead of dividing by almost zero.
  if (std::fabs(det) < 1e-12f) return {};
  const float id = 1.0f / det;
  Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
  // The inverse must undo the translation after the linear part, so the offset is the negated
  // translation passed through the inverted matrix.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::Rotate(float degrees) {
  const float s = std::sin(Rad(degrees)), co = std::cos(Rad(degrees));
  return {co, s, -s, co, 0, 0};
}

// Points are scaled first, then turned about z, then moved. Turns about x and y only shrink or
// flip an axis by their cosine: e.y = 180 gives -1 and mirrors x, e.y = 60 halves the width.
Affine Affine::FromTransform(Vec3 p, Vec3 e, Vec3 s) {
  // Most objects are not turned at all: cos(0) is exactly 1, so skip the call.
  const float mirror = e.y == 0 ? 1.0f : std::cos(Rad(e.y));  // y = 180 faces left
  const float tilt = e.x == 0 ? 1.0f : std::cos(Rad(e.x));
  Affine r = Translate({p.x, p.y});
  if (e.z != 0) r = r * Rotate(e.z);
  return r * Scale({s.x * mirror, s.y * tilt});
}

// Mean length of the two transformed axes: scales of 2 and 4 give 3. Rotation and mirroring do not
// change it.
float Affine::ScaleFactor() const { return (std::sqrt(a * a + b * b) + std::sqrt(c * c + d * d)) * 0.5f; }

// FNV-1a over the bytes, starting from `h`. Passing an earlier result as `h` continues that hash,
// and empty text returns `h` unchanged.
uint64_t HashKey(std::string_view text, uint64_t h) {
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

void Painter::PushTransform(const Affine& local) { transforms_.push_back(transforms_.back() * local); }
void Painter::PopTransform() {
  // The bottom entry is never popped, because transform() and the next push need one to build on.
  if (transforms_.size() > 1) transforms_.pop_back();
}
void Painter::PushTint(Color c) { tints_.push_back(tints_.back() * c); }
void Painter::PopTint() {
  if (tints_.size() > 1) tints_.pop_back();
}

Vertex Painter::V(Vec2 local, Color c) const { return {transform().Apply(local), c * tint(), {}}; }

// Segment count grows with the square root of the on-screen radius: 100 gives 40, anything up to 4
// gives the minimum of 8, and 576 or more gives 96.
int Painter::SegmentsFor(float radius) const {
  const float px = radius * transform().ScaleFactor();
  return std::clamp(static_cast<int>(std::sqrt(std::max(px, 1.0f)) * 4.0f), 8, 96);
}

// The points run counter-clockwise for positive radii, and the first is not repeated at the end,
// so callers close the loop themselves.
std::vector<Vec2> Painter::EllipsePoints(Vec2 c, float rx, float ry, float rot, int n) {
  std::vector<Vec2> pts(n);
  const float cr = std::cos(Rad(rot)), sr = std::sin(Rad(rot));
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * i / n;
    const float x = std::cos(t) * rx, y = std::sin(t) * ry;
    pts[i] = {c.x + x * cr - y * sr, c.y + x * sr + y * cr};
  }
  return pts;
}

std::vector<Vec2> Painter::RoundedRectPoints(Rect r, float radius, int seg) {
  // Corners can't overlap: a 100 by 40 rectangle allows a radius of at most 20.
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Vec2> pts;
  if (radius <= 0.01f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  // Corner centres go counter-clockwise from the one at right and low y, matching the start angles
  // below, so the four arcs join into one outline of 4 * (seg + 1) points.
  const Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  const float starts[4] = {-90, 0, 90, 180};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= seg; ++i) {
      const float t = Rad(starts[k] + 90.0f * i / seg);
      pts.push_back({centers[k].x + std::cos(t) * radius, centers[k].y + std::sin(t) * radius});
    }
  return pts;
}

// Fans triangles out from p[0], so the shape must be fully visible from that point. Convex
// outlines are, and so is a pie slice that starts with its centre.
void Painter::FillConvex(const std::vector<Vec2>& p, Color color) {
  if (p.size() < 3) return;
  vbuf_.clear();
  ibuf_.clear();
  for (const Vec2& q : p) vbuf_.push_back(V(q, color));
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    ibuf_.push_back(0);
    ibuf_.push_back(static_cast<int>(i));
    ibuf_.push_back(static_cast<int>(i + 1));
  }
  FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
}

void Painter::FillPolygon(const std::vector<Vec2>& p, Color color) {
  const int n = static_cast<int>(p.size());
  if (n < 3) return;
  // Ear clipping on a counter-clockwise copy.
  float area = 0;
  // Twice the signed area; negative means clockwise, and the index list is then reversed so that a
  // positive Cross marks a convex corner below.
  for (int i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;
  vbuf_.clear();
  ibuf_.clear();
  for (const Vec2& q : p) vbuf_.push_back(V(q, color));
  int guard = 0;
  while (idx.size() > 3 && guard++ < 4 * n) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      const int i0 = idx[(i + m - 1) % m], i1 = idx[i], i2 = idx[(i + 1) % m];
      // A reflex or straight corner can't be an ear.
      if (Cross(p[i0], p[i1], p[i2]) <= 0) continue;
      bool inside = false;
      for (int j : idx) {
        if (j == i0 || j == i1 || j == i2) continue;
        // Another remaining point inside or on the edge of the triangle blocks the ear, as cutting
        // it could cover area outside the polygon.
        if (Cross(p[i0], p[i1], p[j]) >= 0 && Cross(p[i1], p[i2], p[j]) >= 0 && Cross(p[i2], p[i0], p[j]) >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      ibuf_.insert(ibuf_.end(), {i0, i1, i2});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate: fan the rest
  }
  // Normally three indices are left here and this adds the last triangle.
  for (size_t i = 1; i + 1 < idx.size(); ++i) ibuf_.insert(ibuf_.end(), {idx[0], idx[i], idx[i + 1]});
  FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
}

void Painter::FillRect(Rect r, Color color) {
  FillConvex({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, color);
}

void Painter::FillRectGradient(Rect r, Color bottom, Color top) {
  const Vertex v[4] = {V({r.x, r.y}, bottom), V({r.x + r.w, r.y}, bottom), V({r.x + r.w, r.y + r.h}, top),
                       V({r.x, r.y + r.h}, top)};
  const int i[6] = {0, 1, 2, 0, 2, 3};
  FillTriangles(v, 4, i, 6);
}

void Painter::FillRoundedRect(Rect r, float radius, Color color) {
  FillConvex(RoundedRectPoints(r, radius, std::max(3, SegmentsFor(radius) / 4)), color);
}

void Painter::FillRoundedRectGradient(Rect r, float radius, Color bottom, Color top) {
  const auto pts = RoundedRectPoints(r, radius, std::max(3, SegmentsFor(radius) / 4));
  vbuf_.clear();
  ibuf_.clear();
  for (const Vec2& q : pts) {
    // Colour follows each point's height in the rectangle; a rectangle with no height takes the
    // bottom colour.
    const float t = r.h > 0 ? (q.y - r.y) / r.h : 0;
    vbuf_.push_back(
        V(q, {Lerp(bottom.r, top.r, t), Lerp(bottom.g, top.g, t), Lerp(bottom.b, top.b, t), Lerp(bottom.a, top.a, t)}));
  }
  for (size_t i = 1; i + 1 < pts.size(); ++i)
    ibuf_.insert(ibuf_.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
}

void Painter::FillCircle(Vec2 c, float r, Color color) { FillEllipse(c, r, r, color); }

void Painter::FillCircleGradient(Vec2 c, float r, Color inner, Color outer) {
  const int n = SegmentsFor(r);
  const auto pts = EllipsePoints(c, r, r, 0, n);
  vbuf_.clear();
  ibuf_.clear();
  vbuf_.push_back(V(c, inner));
  for (const Vec2& q : pts) vbuf_.push_back(V(q, outer));
  // Vertex 0 is the centre and the rim starts at 1; the modulo joins the last rim point to the
  // first.
  for (int i = 0; i < n; ++i) ibuf_.insert(ibuf_.end(), {0, 1 + i, 1 + (i + 1) % n});
  FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
}

void Painter::FillEllipse(Vec2 c, float rx, float ry, Color color, float rot) {
  FillConvex(EllipsePoints(c, rx, ry, rot, SegmentsFor(std::max(rx, ry))), color);
}

void Painter::FillArc(Vec2 c, float r, float start, float sweep, Color color) {
  // The arc gets its share of a full circle's segments: 40 for the circle and a sweep of 90 give
  // 10. A negative sweep runs clockwise.
  const int n = std::max(2, static_cast<int>(SegmentsFor(r) * std::fabs(sweep) / 360.0f));
  std::vector<Vec2> pts{c};
  for (int i = 0; i <= n; ++i) {
    const float t = Rad(start + sweep * i / n);
    pts.push_back({c.x + std::cos(t) * r, c.y + std::sin(t) * r});
  }
  FillConvex(pts, color);
}

void Painter::FillRing(Vec2 c, float ri, float ro, Color color) {
  const int n = SegmentsFor(ro);
  const auto in = EllipsePoints(c, ri, ri, 0, n), out = EllipsePoints(c, ro, ro, 0, n);
  vbuf_.clear();
  ibuf_.clear();
  for (int i = 0; i < n; ++i) {
    vbuf_.push_back(V(in[i], color));
    vbuf_.push_back(V(out[i], color));
  }
  for (int i = 0; i < n; ++i) {
    // Inner points have even indices and outer ones odd, so each step joins two neighbouring pairs
    // into a quad, wrapping at the end.
    const int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
    ibuf_.insert(ibuf_.end(), {a, b, d, a, d, c2});
  }
  FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
}

void Painter::StrokePolyline(const std::vector<Vec2>& p, float width, Color color, bool closed) {
  const size_t n = p.size();
  if (n < 2) return;
  vbuf_.clear();
  ibuf_.clear();
  const float hw = width / 2;
  const size_t segs = closed ? n : n - 1;
  for (size_t s = 0; s < segs; ++s) {
    const Vec2 a = p[s], b = p[(s + 1) % n];
    Vec2 d = b - a;
    const float len = d.Length();
    // Coinciding points, as where two corner arcs of a rounded rectangle meet, have no direction
    // to divide by.
    if (len < 1e-6f) continue;
    // The normal is half the width long, so the quad reaches equally far to both sides of the
    // segment.
    const Vec2 nrm{-d.y / len * hw, d.x / len * hw};
    const int base = static_cast<int>(vbuf_.size());
    vbuf_.push_back(V(a + nrm, color));
    vbuf_.push_back(V(a - nrm, color));
    vbuf_.push_back(V(b - nrm, color));
    vbuf_.push_back(V(b + nrm, color));
    ibuf_.insert(ibuf_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // The quads must go out before the joints, since FillEllipse refills the same scratch buffers.
  // Open lines get no disc at their two ends, which stay flat.
  if (!ibuf_.empty())
    FillTriangles(vbuf_.data(), static_cast<int>(vbuf_.size()), ibuf_.data(), static_cast<int>(ibuf_.size()));
  // Round joints so thick outlines have no notches.
  if (width * transform().ScaleFactor() > 3)
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) FillEllipse(p[i], hw, hw, color);
}

void Painter::StrokeCircle(Vec2 c, float r, float w, Color color) { FillRing(c, r - w / 2, r + w / 2, color); }

void Painter::StrokeEllipse(Vec2 c, float rx, float ry, float w, Color color, float rot) {
  StrokePolyline(EllipsePoints(c, rx, ry, rot, SegmentsFor(std::max(rx, ry))), w, color, true);
}

void Painter::StrokeRoundedRect(Rect r, float radius, float w, Color color) {
  StrokePolyline(RoundedRectPoints(r, radius, std::max(3, SegmentsFor(radius) / 4)), w, color, true);
}

void Painter::Line(Vec2 a, Vec2 b, float w, Color color) { StrokePolyline({a, b}, w, color, false); }
