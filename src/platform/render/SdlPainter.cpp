/*
 * Turns triangles, text and cached pictures into SDL renderer calls. FillTriangles maps canvas
 * points to output pixels and gathers them in a batch that Flush sends; code that changes the clip
 * or draws by another route flushes first, which keeps the paint order. DrawCached lets Record
 * draw a picture once, keeps it in a least-recently-used list and copies it from there. On a
 * software surface of known pixel layout, DirectRect and Composite write the pixels themselves,
 * after Sync has made SDL finish its queued work.
 */
#include "platform/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextRenderer.h"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kPad = 2;                // transparent border of cached textures: room for the fringe
constexpr size_t kMaxBatch = 1 << 16;  // vertices per SDL_RenderGeometry
constexpr int kMaxCachedSide = 4096;
// Width of the anti-aliasing fringe in output pixels. SDL's software
// rasteriser snaps vertices to half pixels, so one pixel would vanish on
// diagonal edges.
constexpr float kFringe = 1.5f;
constexpr float kFar = 16384;

// Clamps to 0..255 and rounds to nearest, so 0.5 becomes 128. The negated comparison matters: a
// NaN fails every ordering and must not reach the cast, which would be undefined.
Uint8 Byte(float v) { return !(v > 0) ? 0 : v >= 1 ? 255 : static_cast<Uint8>(v * 255.0f + 0.5f); }  // NaN: 0

// Scales snap to eighths of an octave so an animated scale reuses few textures.
float SnapScale(float s) { return std::exp2(std::round(std::log2(s) * 8.0f) / 8.0f); }

// The result depends on the order of the values mixed in, so callers must keep to one order for
// equal inputs to give equal keys.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// FillConvex's triangles: (0, k, k + 1) for every k.
bool IsFan(const int* idx, int ni, int n) {
  // A polygon of n points makes n - 2 triangles, so a rectangle has to be exactly 0 1 2, 0 2 3.
  // Checking the count first keeps the index reads below in range.
  if (ni != 3 * (n - 2)) return false;
  for (int k = 0; k < n - 2; ++k)
    if (idx[3 * k] != 0 || idx[3 * k + 1] != k + 1 || idx[3 * k + 2] != k + 2) return false;
  return true;
}

// Compares floats by their exact bits when they go into a key: values that differ in the last
// digit, or only in sign, count as different.
uint32_t Bits(float f) {
  uint32_t u;
  static_assert(sizeof u == sizeof f);
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// A bound target texture comes first, because that is where drawing goes. Where the size cannot be
// read, CanvasViewport::Fit raises a zero to 1.
void OutputSize(SDL_Renderer* r, int* w, int* h) {
  *w = *h = 0;
  if (SDL_Texture* t = SDL_GetRenderTarget(r))
    SDL_QueryTexture(t, nullptr, nullptr, w, h);
  else
    SDL_GetRendererOutputSize(r, w, h);
}
}  // namespace

// Fits the whole canvas into the output and centres it. An output of 1920 x 1080 gives scale
// min(1.78, 0.5625) = 0.5625, a canvas 607.5 pixels wide and offsetX floor(656.25 + 0.5) = 656.
// Sizes of at least 1 keep the scale above zero, which ToCanvas divides by.
CanvasViewport CanvasViewport::Fit(int w, int h) {
  CanvasViewport v;
  v.outputWidth = std::max(w, 1);
  v.outputHeight = std::max(h, 1);
  v.scale = std::min(v.outputWidth / RenderSystem::kCanvasWidth, v.outputHeight / RenderSystem::kCanvasHeight);
  v.offsetX = std::floor((v.outputWidth - RenderSystem::kCanvasWidth * v.scale) / 2 + 0.5f);
  v.offsetY = std::floor((v.outputHeight - RenderSystem::kCanvasHeight * v.scale) / 2 + 0.5f);
  return v;
}

// Canvas y goes up and output y goes down, so canvas y 1920 lands on offsetY and y 0 on the lower
// edge. ToCanvas is the exact reverse; change both together.
Vec2 CanvasViewport::ToOutput(Vec2 c) const {
  return {offsetX + c.x * scale, offsetY + (RenderSystem::kCanvasHeight - c.y) * scale};
}

Vec2 CanvasViewport::ToCanvas(Vec2 o) const {
  return {(o.x - offsetX) / scale, RenderSystem::kCanvasHeight - (o.y - offsetY) / scale};
}

namespace {
// A failed query counts as not software, which turns off both the direct pixel writes and the
// unblended opaque runs.
bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextRenderer* text, SDL_Surface* surface)
    : renderer_(renderer), text_(text), software_(IsSoftware(renderer)) {
  SetSurface(surface);
  int w = 0, h = 0;
  OutputSize(renderer_, &w, &h);
  viewport_ = CanvasViewport::Fit(w, h);
  // The third value is the output row of canvas y 0, since mapped y is counted upwards from the
  // bottom edge.
  map_ = {viewport_.scale, viewport_.offsetX, viewport_.offsetY + viewport_.scale * RenderSystem::kCanvasHeight,
          viewport_.scale};
  clips_.push_back({0, 0, w, h});
}

// For Record only: draws into a texture through a given mapping. recording_ makes nested
// DrawCached calls draw straight through, and SetSurface is not called because the pixels go to
// the texture and not to the surface.
SdlPainter::SdlPainter(SDL_Renderer* renderer, TextRenderer* text, Mapping map, int width, int height)
    : renderer_(renderer), text_(text), map_(map), recording_(true), software_(IsSoftware(renderer)) {
  viewport_ = CanvasViewport::Fit(width, height);
  clips_.push_back({0, 0, width, height});
  ApplyClip();
}

SdlPainter::~SdlPainter() { ClearCache(); }

void SdlPainter::SetSurface(SDL_Surface* s) {
  // Runs while the old surface_ is still set, so that shapes batched under it are drawn before
  // direct writing starts or stops.
  Sync();
  // Only what we can blend by hand: 32-bit pixels in A/X R G B order, no locking.
  const bool usable = s && software_ && !recording_ && s->format && s->format->BytesPerPixel == 4 &&
                      s->format->Rmask == 0xff0000 && s->format->Gmask == 0xff00 && s->format->Bmask == 0xff &&
                      !SDL_MUSTLOCK(s) && s->pixels;
  surface_ = usable ? s : nullptr;
}

// SDL_RenderGeometry may only queue its work. Without the render flush, earlier shapes could be
// rasterised later, on top of pixels written by hand in the meantime.
void SdlPainter::Sync() {
  Flush();
  if (surface_) SDL_RenderFlush(renderer_);
}

void SdlPainter::BeginFrame(Color letterbox) {
  Flush();
  int w = 0, h = 0;
  OutputSize(renderer_, &w, &h);
  viewport_ = CanvasViewport::Fit(w, h);
  map_ = {viewport_.scale, viewport_.offsetX, viewport_.offsetY + viewport_.scale * RenderSystem::kCanvasHeight,
          viewport_.scale};
  SetTransform({});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Byte(letterbox.r), Byte(letterbox.g), Byte(letterbox.b), 255);
  SDL_RenderClear(renderer_);
  // The base clip is the canvas area and not the whole output, so drawing does not spill onto the
  // letterbox bars. PopClip leaves this entry in place.
  clips_.clear();
  clips_.push_back({static_cast<int>(viewport_.offsetX), static_cast<int>(viewport_.offsetY),
                    static_cast<int>(std::lround(RenderSystem::kCanvasWidth * viewport_.scale)),
                    static_cast<int>(std::lround(RenderSystem::kCanvasHeight * viewport_.scale))});
  ApplyClip();
  stats_ = {};
}

void SdlPainter::EndFrame() {
  Flush();
  SDL_RenderFlush(renderer_);
}

void SdlPainter::Flush() {
  // Vertices that no index refers to draw nothing and are dropped.
  if (batchIndices_.empty()) {
    batch_.clear();
    segments_.clear();
    return;
  }
  static_assert(sizeof(OutVertex) == sizeof(SDL_Vertex) && offsetof(OutVertex, r) == offsetof(SDL_Vertex, color) &&
                offsetof(OutVertex, u) == offsetof(SDL_Vertex, tex_coord));
  if (segments_.empty()) segments_.push_back({0, false});
  for (size_t i = 0; i < segments_.size(); ++i) {
    // Segments cut the index list, while the vertices are shared. With starts 0 and 30 and 48
    // indices, the first call draws indices 0 to 29 and the second 30 to 47.
    const size_t start = segments_[i].start;
    const size_t end = i + 1 < segments_.size() ? segments_[i + 1].start : batchIndices_.size();
    if (end <= start) continue;
    // Blending goes off for an opaque run and straight back on, because the rest of the painter
    // counts on blending being the renderer's state.
    if (segments_[i].opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(batch_.data()),
                       static_cast<int>(batch_.size()), batchIndices_.data() + start, static_cast<int>(end - start));
    if (segments_[i].opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++stats_.geometryCalls;
  }
  stats_.triangles += static_cast<int>(batchIndices_.size() / 3);
  batch_.clear();
  batchIndices_.clear();
  segments_.clear();
}

// Called before indices are added, to open a run with one blend mode. If the last run is still
// empty it is relabelled, so a mesh that ended up adding no indices leaves no stray run behind.
void SdlPainter::MarkSegment(bool opaque) {
  if (segments_.empty()) {
    segments_.push_back({batchIndices_.size(), opaque});
  } else if (segments_.back().opaque != opaque) {
    if (segments_.back().start == batchIndices_.size())
      segments_.back().opaque = opaque;
    else
      segments_.push_back({batchIndices_.size(), opaque});
  }
}

void SdlPainter::ApplyClip() {
  const ClipRect& c = clips_.back();
  // An empty clip is not handed to SDL, which keeps its former rectangle. Drawing calls therefore
  // have to test clipEmpty_ themselves.
  clipEmpty_ = c.w <= 0 || c.h <= 0;
  if (clipEmpty_) return;
  const SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::PushClip(Rect local) {
  // The batch was collected under the outer clip and must be drawn with it.
  Flush();
  const Affine& t = transform();
  const Vec2 corners[4] = {map_.Map(t.Apply({local.x, local.y})), map_.Map(t.Apply({local.x + local.w, local.y})),
                           map_.Map(t.Apply({local.x, local.y + local.h})),
                           map_.Map(t.Apply({local.x + local.w, local.y + local.h}))};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  const ClipRect& outer = clips_.back();
  // A turned rectangle clips to its upright bounds. Edges round to the nearest pixel (10.4 to 10,
  // 10.5 to 11), and intersecting with the outer clip may leave a negative size, which is stored
  // as 0 and makes the clip empty.
  const int l = std::max(outer.x, static_cast<int>(std::floor(x0 + 0.5f)));
  const int top = std::max(outer.y, static_cast<int>(std::floor(y0 + 0.5f)));
  const int r = std::min(outer.x + outer.w, static_cast<int>(std::floor(x1 + 0.5f)));
  const int b = std::min(outer.y + outer.h, static_cast<int>(std::floor(y1 + 0.5f)));
  clips_.push_back({l, top, std::max(0, r - l), std::max(0, b - top)});
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (clips_.size() <= 1) return;
  Flush();
  clips_.pop_back();
  ApplyClip();
}

void SdlPainter::FillTriangles(const Vertex* v, int n, const int* idx, int ni) {
  if (clipEmpty_ || !v || !idx || n < 3 || ni < 3) return;
  if (surface_ && n == 4 && DirectRect(v, n, idx, ni)) return;
  const ClipRect& clip = clips_.back();
  // Bounds of the mapped points for the clip test below. Its margin of 2 pixels covers the fringe,
  // which reaches 1.5 pixels outside the mesh and may be visible when the mesh itself is not.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // Flushing is possible only between meshes, because the indices of a mesh refer to vertices in
  // the same batch.
  if (batch_.size() + static_cast<size_t>(n) * 2 > kMaxBatch) Flush();
  const size_t base = batch_.size();
  bool opaque = software_;
  for (int i = 0; i < n; ++i) {
    Vec2 p = map_.Map(v[i].pos);
    // One bad point rejects the whole mesh; resize takes back the vertices already pushed for it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      batch_.resize(base);
      return;
    }
    // SDL's rasterisers work in fixed point; keep far-away points in range.
    p = {std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)};
    opaque = opaque && v[i].color.a >= 1.0f;
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
    batch_.push_back({p.x, p.y, Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a), 0, 0});
  }
  // Wholly outside the clip (scrolled away): nothing to rasterise.
  if (x1 < clip.x - 2 || y1 < clip.y - 2 || x0 > clip.x + clip.w + 2 || y0 > clip.y + clip.h + 2 || !(x1 >= x0)) {
    batch_.resize(base);
    return;
  }
  // In software, opaque shapes skip blending (much cheaper); their fringe still blends.
  MarkSegment(opaque);
  const size_t indexBase = batchIndices_.size();
  // A fan may also be star-shaped around its first point (pie slices); only
  // a convex outline may be triangulated differently.
  auto convex = [&] {
    // Each corner has to turn the same way, and turns with a cross product below 1e-3 count as
    // straight. A pie slice of 270 degrees bends inwards at its centre, so it fails here and keeps
    // its own triangles.
    float sign = 0;
    for (int i = 0; i < n; ++i) {
      const OutVertex &a = batch_[base + i], &b = batch_[base + (i + 1) % n], &c = batch_[base + (i + 2) % n];
      const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
      if (std::fabs(cross) < 1e-3f) continue;
      if (sign == 0)
        sign = cross;
      else if ((cross > 0) != (sign > 0))
        return false;
    }
    return true;
  };
  if (IsFan(idx, ni, n) && convex()) {
    // SDL's software rasteriser blends each triangle through a scratch
    // surface the size of its bounding box; a fan's long slivers make those
    // boxes huge, a zigzag strip across the same polygon keeps them small.
    int lo = 0, hi = n - 1;
    const int b = static_cast<int>(base);
    // With n = 5 this gives (0, 1, 4), (1, 3, 4), (1, 2, 3): as many triangles as the fan, taken
    // alternately from both ends of the outline.
    while (hi - lo >= 2) {
      batchIndices_.insert(batchIndices_.end(), {b + lo, b + lo + 1, b + hi});
      ++lo;
      if (hi - lo >= 2) {
        batchIndices_.insert(batchIndices_.end(), {b + lo, b + hi - 1, b + hi});
        --hi;
      }
    }
    // The fringe gets a blended run of its own even beside an opaque body, since its outer points
    // have alpha 0. It is passed the caller's fan indices, by which AddFringe recognises a simple
    // outline.
    if (antialias_) {
      MarkSegment(false);
      AddFringe(base, n, idx, ni);
    }
    return;
  }
  for (int i = 0; i + 2 < ni; i += 3) {
    // A triangle with an index out of range is skipped alone and the others are still drawn.
    if (idx[i] < 0 || idx[i] >= n || idx[i + 1] < 0 || idx[i + 1] >= n || idx[i + 2] < 0 || idx[i + 2] >= n) continue;
    for (int k = 0; k < 3; ++k) batchIndices_.push_back(static_cast<int>(base) + idx[i + k]);
  }
  if (batchIndices_.size() == indexBase) {
    batch_.resize(base);
    return;
  }
  if (antialias_) {
    MarkSegment(false);
    AddFringe(base, n, idx, ni);
  }
}

// Extrudes the mesh's outer edges by kFringe output pixels, fading to alpha 0.
void SdlPainter::AddFringe(size_t base, int n, const int* idx, int ni) {
  // Looks the vertex up anew each time: push below grows batch_, which may move it and would leave
  // a reference dangling.
  auto pos = [&](int i) { return Vec2{batch_[base + i].x, batch_[base + i].y}; };
  constexpr float kSame = 1e-3f;
  // Three steps follow: collect the outline as directed edges, compute an outward normal for each,
  // then attach a quad to each edge that fades from the shape's colour to nothing.
  edges_.clear();

  weld_.assign(n, 0);
  if (IsFan(idx, ni, n)) {
    // FillConvex's fan: the outline is the vertices in order; drop repeated points.
    order_.clear();
    for (int i = 0; i < n; ++i) {
      const Vec2 p = pos(i);
      if (!order_.empty()) {
        const Vec2 q = pos(order_.back());
        if (std::fabs(p.x - q.x) < kSame && std::fabs(p.y - q.y) < kSame) continue;
      }
      order_.push_back(i);
    }
    // An outline that returns to its starting point would otherwise close with an edge of no
    // length.
    while (order_.size() > 1) {
      const Vec2 p = pos(order_.back()), q = pos(order_.front());
      if (std::fabs(p.x - q.x) < kSame && std::fabs(p.y - q.y) < kSame)
        order_.pop_back();
      else
        break;
    }
    const size_t m = order_.size();
    if (m < 3) return;
    // Shoelace sum, twice the signed area. Only its sign is used: it tells which way the outline
    // runs, so that normals point outwards for both windings. An outline with no area has no
    // outside and gets no fringe.
    float area = 0;
    for (size_t i = 0; i < m; ++i) {
      const Vec2 a = pos(order_[i]), b = pos(order_[(i + 1) % m]);
      area += a.x * b.y - b.x * a.y;
    }
    const float sign = area > 0 ? 1.0f : area < 0 ? -1.0f : 0.0f;
    if (sign == 0) return;
    for (size_t i = 0; i < m; ++i) edges_.push_back({0, order_[i], order_[(i + 1) % m], sign});
  } else {
    // General mesh: weld equal positions, then edges used by one triangle are the outline.
    order_.resize(n);
    for (int i = 0; i < n; ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
      const Vec2 p = pos(a), q = pos(b);
      return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    for (int i = 0; i < n; ++i) {
      const int cur = order_[i];
      weld_[cur] = cur;
      // order_ is sorted by x, so the search backwards can stop once x differs by more than kSame.
      // The match's own weld_ entry is taken, so that a chain of copies ends on one index.
      for (int j = i - 1; j >= 0; --j) {
        const Vec2 p = pos(cur), q = pos(order_[j]);
        if (p.x - q.x > kSame) break;
        if (std::fabs(p.y - q.y) < kSame) {
          weld_[cur] = weld_[order_[j]];
          break;
        }
      }
    }
    for (int i = 0; i + 2 < ni; i += 3) {
      int r[3];
      bool valid = true;
      for (int k = 0; k < 3; ++k) {
        if (idx[i + k] < 0 || idx[i + k] >= n)
          valid = false;
        else
          r[k] = weld_[idx[i + k]];
      }
      if (!valid || r[0] == r[1] || r[1] == r[2] || r[0] == r[2]) continue;
      const Vec2 a = pos(r[0]), b = pos(r[1]), c = pos(r[2]);
      const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      const float sign = cross > 0 ? 1.0f : cross < 0 ? -1.0f : 0.0f;
      for (int k = 0; k < 3; ++k) {
        const int u = r[k], w = r[(k + 1) % 3];
        // The smaller index goes into the high half, so the edge between 3 and 7 gets the same key
        // from both triangles that share it, whichever way each runs along it.
        const uint64_t key = (static_cast<uint64_t>(std::min(u, w)) << 32) | static_cast<uint32_t>(std::max(u, w));
        edges_.push_back({key, u, w, sign});
      }
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.key < b.key; });
    // Sorting has put equal keys side by side. An edge found once is on the outline and is moved
    // down to out; one found more often lies inside the mesh and is dropped, as are edges of
    // triangles without area.
    size_t out = 0;
    for (size_t i = 0; i < edges_.size();) {
      size_t j = i + 1;
      while (j < edges_.size() && edges_[j].key == edges_[i].key) ++j;
      if (j == i + 1 && edges_[i].sign != 0) edges_[out++] = edges_[i];
      i = j;
    }
    edges_.resize(out);
  }
  if (edges_.empty()) return;

  normalSum_.assign(n, Vec2{});
  normalCount_.assign(n, 0);
  for (Edge& e : edges_) {
    const Vec2 a = pos(e.u), b = pos(e.v);
    const float ex = b.x - a.x, ey = b.y - a.y, len = std::sqrt(ex * ex + ey * ey);
    if (len < kSame) {
      e.sign = 0;
      continue;
    }
    // For the square (0,0), (10,0), (10,10), (0,10) the area is positive and the sign 1, so the
    // edge from (0,0) to (10,0) gets the normal (0, -1), away from the square.
    e.normal = {e.sign * ey / len, -e.sign * ex / len};
    for (int w : {e.u, e.v}) {
      normalSum_[w] = normalSum_[w] + e.normal;
      ++normalCount_[w];
    }
  }
  auto push = [&](int w, Vec2 off) {
    // Copied by value before push_back may move the array. The colour is kept and only alpha drops
    // to 0, so the edge fades without changing hue.
    OutVertex fv = batch_[base + w];
    fv.x += off.x;
    fv.y += off.y;
    fv.a = 0;
    batch_.push_back(fv);
    return static_cast<int>(batch_.size() - 1);
  };
  // Gentle corners share one mitred fringe point; sharp ones (rectangle
  // corners, the ends of stroke segments) give each edge its own, so no
  // spike pokes out of the shape.
  fringeOf_.assign(n, -1);
  auto fringe = [&](int w, const Edge& e) {
    // s adds two unit normals. On a straight run it has length 2, len2 is 4 and the offset s * 3 /
    // 4 is 1.5 long, exactly kFringe. The limit of 3.4 admits turns up to about 45 degrees; a
    // rectangle corner has len2 2 and gets a separate point for each edge.
    const Vec2 s = normalSum_[w];
    const float len2 = s.x * s.x + s.y * s.y;
    if (normalCount_[w] != 2 || len2 < 2 * (1 + 0.7f)) return push(w, e.normal * kFringe);
    if (fringeOf_[w] < 0) fringeOf_[w] = push(w, s * (2 * kFringe / len2));
    return fringeOf_[w];
  };
  for (const Edge& e : edges_) {
    if (e.sign == 0) continue;
    const int u = static_cast<int>(base) + e.u, v = static_cast<int>(base) + e.v;
    const int fu = fringe(e.u, e), fv = fringe(e.v, e);
    batchIndices_.insert(batchIndices_.end(), {u, v, fv, u, fv, fu});
  }
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, Rect box) {
  if (!text_ || clipEmpty_ || text.empty()) return;
  const Affine& t = transform();
  // Lengths of the transformed axes: the scale without the rotation. A text box that has collapsed
  // in either direction is not drawn.
  const float ax = std::hypot(t.a, t.b), ay = std::hypot(t.c, t.d);
  if (ax < 1e-4f || ay < 1e-4f) return;
  // Text does not go through the batch, so shapes drawn earlier have to be sent first to stay
  // beneath it.
  Flush();
  TextPlacement p;
  p.center = map_.Map(t.Apply(box.center()));
  p.size = {box.w * ax * map_.s, box.h * ay * map_.s};
  p.outputScale = map_.s;
  p.localScale = (ax + ay) / 2;
  p.wrapWidth = box.w;
  p.boxHeight = box.h;
  p.color = style.color * tint();
  p.outlineColor = style.outlineColor * tint();
  if (surface_) {
    SDL_RenderFlush(renderer_);
    const ClipRect& c = clips_.back();
    p.surface = surface_;
    // Handed over as well, because SDL's own clip does not apply to pixels written straight to the
    // surface.
    p.clip = {c.x, c.y, c.w, c.h};
  }
  text_->Draw(text, style, p);
  ++stats_.textDraws;
}

Vec2 SdlPainter::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  // The same estimate as NullPainter's: 10 bytes at size 40 measure 220 x 40.
  if (!text_) return {style.size * 0.55f * static_cast<float>(text.size()), style.size};
  return text_->Measure(text, style, maxWidth);
}

void SdlPainter::SetCacheLimits(size_t textures, size_t pixels) {
  // At least one entry is allowed, because Evict runs right after a recording is stored and would
  // otherwise drop it before its first use.
  maxTextures_ = std::max<size_t>(textures, 1);
  maxPixels_ = pixels;
  Evict();
}

void SdlPainter::ClearCache() {
  for (CacheEntry& e : lru_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  lru_.clear();
  cache_.clear();
  pixels_ = 0;
}

void SdlPainter::Evict() {
  while (!lru_.empty() && (lru_.size() > maxTextures_ || pixels_ > maxPixels_)) {
    CacheEntry& e = lru_.back();
    // Must subtract the same cropped size that Record added, or pixels_ drifts away from the real
    // total.
    pixels_ -= static_cast<size_t>(e.cw) * e.ch;
    if (e.texture) SDL_DestroyTexture(e.texture);
    cache_.erase(e.key);
    lru_.pop_back();
  }
}

namespace {
// c * f / 255, rounded, for the four bytes of a pixel at once (f in 0..255).
inline uint32_t Scale4(uint32_t c, uint32_t f) {
  // Handles two bytes at once, each with 16 bits of room: 255 * 255 + 128 = 65153 still fits.
  // Adding the high byte before shifting replaces a division by 255: 128 * 128 + 128 = 16512, plus
  // 64 is 16576, and shifted by 8 gives 64, where 16384 / 255 is 64.25.
  uint32_t rb = (c & 0xff00ffu) * f + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  uint32_t ag = ((c >> 8) & 0xff00ffu) * f + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
  return rb | ag;
}
// Premultiplied source over destination.
inline uint32_t Over(uint32_t s, uint32_t d) { return s + Scale4(d, 255 - (s >> 24)); }

// Straight-alpha pixel from a premultiplied one.
uint32_t Unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Half-transparent red stored as 0x80800000 gives (128 * 255 + 64) / 128 = 255, so 0x80ff0000.
  // The minimum catches a channel that is larger than its alpha, which would overflow into the
  // next byte.
  const uint32_t r = std::min<uint32_t>(255, (((p >> 16) & 0xff) * 255 + a / 2) / a);
  const uint32_t g = std::min<uint32_t>(255, (((p >> 8) & 0xff) * 255 + a / 2) / a);
  const uint32_t b = std::min<uint32_t>(255, ((p & 0xff) * 255 + a / 2) / a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Filtering mixes in the colour of transparent pixels: give them their
// neighbours' colour so scaled or turned edges do not darken.
void Bleed(std::vector<uint32_t>& pixels, int w, int h) {
  std::vector<uint32_t> prev;
  for (int pass = 0; pass < 2; ++pass) {
    // Reading from a copy makes a pass spread colour by exactly one pixel in all directions;
    // writing in place would smear it along the scan. Two passes reach two pixels, and alpha stays
    // 0 throughout.
    prev = pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t& p = pixels[static_cast<size_t>(y) * w + x];
        if (p >> 24) continue;
        uint32_t r = 0, g = 0, bl = 0, n = 0;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
          const uint32_t q = prev[static_cast<size_t>(ny[k]) * w + nx[k]];
          if (!(q >> 24) && !(q & 0xffffff)) continue;  // still empty
          r += (q >> 16) & 0xff;
          g += (q >> 8) & 0xff;
          bl += q & 0xff;
          ++n;
        }
        if (n) p = ((r / n) << 16) | ((g / n) << 8) | (bl / n);
      }
  }
}
}  // namespace

// With a surface, Record keeps only pixels, and the texture is made here the first time a picture
// has to be scaled or turned. SDL's blend mode multiplies by alpha itself, so it needs straight
// colours and not the premultiplied ones stored.
bool SdlPainter::EnsureTexture(CacheEntry& e) {
  if (e.texture) return true;
  if (e.cw <= 0 || e.ch <= 0 || e.pixels.empty()) return false;
  std::vector<uint32_t> straight(e.pixels.size());
  for (size_t i = 0; i < straight.size(); ++i) straight[i] = Unpremultiply(e.pixels[i]);
  Bleed(straight, e.cw, e.ch);
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.cw, e.ch);
  if (!e.texture) return false;
  SDL_UpdateTexture(e.texture, nullptr, straight.data(), e.cw * 4);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  return true;
}

// Draws into a temporary target texture, reads it back and keeps the visible part as pixels or as
// a texture. The caller must have flushed, as the pending batch belongs to the previous target.
// Null means failure, and DrawCached then draws directly.
SdlPainter::CacheEntry* SdlPainter::Record(uint64_t key, Rect b, float q, bool mirror, int w, int h,
                                           const std::function<void(Painter&)>& draw) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) {
    static bool warned = false;
    if (!warned) Log::Warning(std::string("render: cannot create a cache texture: ") + SDL_GetError());
    warned = true;
    return nullptr;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, tex) != 0) {
    SDL_DestroyTexture(tex);
    return nullptr;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  {
    const Vec2 c = b.center();
    // A negative x scale records the picture mirrored. The offsets in the mapping put the centre
    // of the bounds at the centre of the texture in both cases.
    const float sx = mirror ? -q : q;
    SdlPainter rec(renderer_, text_, Mapping{q, w / 2.0f - c.x * sx, h / 2.0f + c.y * q, sx}, w, h);
    rec.antialias_ = antialias_;
    draw(rec);
    // The destructor does not flush, so the last shapes have to be sent here, while tex is still
    // the target.
    rec.Flush();
  }
  // Blending onto transparent pixels leaves premultiplied colour.
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(tex);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ApplyClip();
  if (!read) return nullptr;
  ++stats_.cacheRecords;

  CacheEntry e;
  e.key = key;
  e.w = w;
  e.h = h;
  // Keep only the part with visible pixels (figures are recorded with room to spare).
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const Uint32* row = pixels.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
      }
  }
  if (x1 > x0) {
    if (!surface_) {  // a transparent border keeps filtered edges soft
      x0 = std::max(0, x0 - 1);
      y0 = std::max(0, y0 - 1);
      x1 = std::min(w, x1 + 1);
      y1 = std::min(h, y1 + 1);
    }
    e.cx = x0;
    e.cy = y0;
    e.cw = x1 - x0;
    e.ch = y1 - y0;
    std::vector<uint32_t> part(static_cast<size_t>(e.cw) * e.ch);
    for (int y = 0; y < e.ch; ++y)
      std::memcpy(part.data() + static_cast<size_t>(y) * e.cw, pixels.data() + static_cast<size_t>(y + y0) * w + x0,
                  static_cast<size_t>(e.cw) * 4);
    e.pixels = std::move(part);
    if (surface_) {
      e.rows.resize(static_cast<size_t>(e.ch));
      for (int y = 0; y < e.ch; ++y) {
        const uint32_t* row = e.pixels.data() + static_cast<size_t>(y) * e.cw;
        // x0 and x1 bound the visible pixels, o0 and o1 the opaque run. Alphas 0, 0, 90, 255, 255,
        // 40 give x0 2, x1 6, o0 3, o1 5.
        RowSpan r{e.cw, 0, 0, 0};
        for (int x = 0; x < e.cw; ++x)
          if (row[x] >> 24) {
            r.x0 = std::min(r.x0, x);
            r.x1 = x + 1;
          }
        // The longest opaque run: copied, not blended.
        for (int x = r.x0; x < r.x1;) {
          if ((row[x] >> 24) != 255) {
            ++x;
            continue;
          }
          int end = x;
          while (end < r.x1 && (row[end] >> 24) == 255) ++end;
          if (end - x > r.o1 - r.o0) {
            r.o0 = x;
            r.o1 = end;
          }
          x = end;
        }
        if (r.x1 <= r.x0) r.x0 = r.x1 = 0;
        e.rows[static_cast<size_t>(y)] = r;
      }
    } else {
      // Without a surface only the texture is ever copied, so the pixels can be released.
      if (!EnsureTexture(e)) return nullptr;
      e.pixels.clear();
      e.pixels.shrink_to_fit();
    }
  }

  lru_.push_front(std::move(e));
  // List iterators stay valid while other entries are added, moved or removed, so the map can hold
  // them.
  cache_[key] = lru_.begin();
  pixels_ += static_cast<size_t>(lru_.front().cw) * lru_.front().ch;
  Evict();
  // The new entry is at the front and Evict takes from the back. DrawCached lets through only
  // pictures of at most a quarter of maxPixels_, so older entries go before this one.
  auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &*it->second;
}

void SdlPainter::Composite(const CacheEntry& e, int x, int y, Color tint, bool turned) {
  const ClipRect& clip = clips_.back();
  // These writes bypass SDL, so the range is cut to the clip and to the surface itself; either
  // could otherwise be overrun.
  const int top = std::max({y, clip.y, 0}), bottom = std::min({y + e.ch, clip.y + clip.h, surface_->h});
  const int left = std::max({x, clip.x, 0}), right = std::min({x + e.cw, clip.x + clip.w, surface_->w});
  if (top >= bottom || left >= right) return;
  // The stored pixels are premultiplied, so the colour factors include the tint's alpha. White at
  // alpha 0.5 gives 128 four times: a mere fade, for which one Scale4 per pixel is enough.
  const uint32_t ta = Byte(tint.a), tr = Byte(tint.r * tint.a), tg = Byte(tint.g * tint.a), tb = Byte(tint.b * tint.a);
  const bool plain = ta == 255 && tr == 255 && tg == 255 && tb == 255;
  const bool fade = tr == ta && tg == ta && tb == ta;
  auto* base = static_cast<uint8_t*>(surface_->pixels);
  auto tinted = [&](uint32_t p) {
    if (plain) return p;
    if (fade) return Scale4(p, ta);
    return (Scale4(p >> 24, ta) << 24) | (Scale4((p >> 16) & 0xff, tr) << 16) | (Scale4((p >> 8) & 0xff, tg) << 8) |
           Scale4(p & 0xff, tb);
  };
  if (turned) {  // upside down and back to front: half a turn
    for (int yy = top; yy < bottom; ++yy) {
      const int sy = e.ch - 1 - (yy - y);
      const RowSpan& r = e.rows[static_cast<size_t>(sy)];
      const uint32_t* src = e.pixels.data() + static_cast<size_t>(sy) * e.cw;
      auto* dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(yy) * surface_->pitch);
      // Half a turn reverses the span: in a row 10 wide, visible pixels 2 to 6 come out at 4 to 8.
      const int a = std::max(left - x, e.cw - r.x1), b = std::min(right - x, e.cw - r.x0);
      for (int i = a; i < b; ++i) {
        const uint32_t p = src[e.cw - 1 - i];
        if (p >> 24) dst[x + i] = Over(tinted(p), dst[x + i]);
      }
    }
    ++stats_.directDraws;
    return;
  }
  for (int yy = top; yy < bottom; ++yy) {
    const RowSpan& r = e.rows[static_cast<size_t>(yy - y)];
    const uint32_t* src = e.pixels.data() + static_cast<size_t>(yy - y) * e.cw;
    auto* dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(yy) * surface_->pitch);
    const int a = std::max(left - x, r.x0), b = std::min(right - x, r.x1);
    if (a >= b) continue;
    if (plain) {
      // Cuts the opaque run to the visible span. Clamping o1 from o0 upwards keeps the three
      // stretches in order; without an opaque run the copy is empty and the last loop blends
      // everything.
      const int o0 = std::clamp(r.o0, a, b), o1 = std::clamp(r.o1, o0, b);
      for (int i = a; i < o0; ++i) dst[x + i] = Over(src[i], dst[x + i]);
      if (o1 > o0) std::memcpy(dst + x + o0, src + o0, static_cast<size_t>(o1 - o0) * 4);
      for (int i = o1; i < b; ++i) dst[x + i] = Over(src[i], dst[x + i]);
    } else if (fade) {
      for (int i = a; i < b; ++i)
        if (src[i] >> 24) dst[x + i] = Over(Scale4(src[i], ta), dst[x + i]);
    } else {
      for (int i = a; i < b; ++i)
        if (src[i] >> 24) dst[x + i] = Over(tinted(src[i]), dst[x + i]);
    }
  }
  ++stats_.directDraws;
}

// An axis-aligned rectangle of one colour or a vertical gradient
// (backgrounds, bars, boxes): filled in place, with the same fading fringe
// the rasteriser would get.
bool SdlPainter::DirectRect(const Vertex* v, int n, const int* idx, int ni) {
  // False hands the mesh back to FillTriangles, so all tests have to come before the first pixel
  // is written.
  if (!IsFan(idx, ni, n)) return false;
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    p[i] = map_.Map(v[i].pos);
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    p[i] = {std::clamp(p[i].x, -kFar, kFar), std::clamp(p[i].y, -kFar, kFar)};
  }
  // Consecutive corners share x or y alternately.
  const bool xFirst = p[0].x == p[1].x;
  // Edges must be alternately vertical and horizontal, each sharing exactly one coordinate. A
  // turned rectangle fails, and so does one with an edge shrunk to a point.
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % 4];
    const bool sameX = a.x == b.x, sameY = a.y == b.y;
    if (sameX == sameY || sameX != (((i % 2) == 0) == xFirst)) return false;
  }
  // Colours: equal along each horizontal edge (a vertical gradient at most).
  auto same = [](Color a, Color b) {
    return Byte(a.r) == Byte(b.r) && Byte(a.g) == Byte(b.g) && Byte(a.b) == Byte(b.b) && Byte(a.a) == Byte(b.a);
  };
  for (int i = 0; i < 4; ++i)
    if (p[i].y == p[(i + 1) % 4].y && !same(v[i].color, v[(i + 1) % 4].color)) return false;
  int lo = 0, hi = 0;  // a corner on the top and one on the bottom edge
  for (int i = 1; i < 4; ++i) {
    if (p[i].y > p[lo].y) lo = i;
    if (p[i].y < p[hi].y) hi = i;
  }
  // Corners 0 and 2 are opposite each other and so span the full width. Output y grows downwards,
  // so hi, the top, has the smaller y.
  const float fx0 = std::min(p[0].x, p[2].x), fx1 = std::max(p[0].x, p[2].x);
  const float fy0 = p[hi].y, fy1 = p[lo].y;
  if (!(fx1 > fx0 && fy1 > fy0)) return false;
  const Color top = v[hi].color, bottom = v[lo].color;
  const bool flat = same(top, bottom);
  // Waits until the rectangle is accepted; syncing sooner would break up the batch for meshes that
  // go back to it.
  Sync();
  const ClipRect& clip = clips_.back();
  const int cl = std::max(clip.x, 0), ct = std::max(clip.y, 0);
  const int cr = std::min(clip.x + clip.w, surface_->w), cb = std::min(clip.y + clip.h, surface_->h);
  // Premultiplied colour of the row whose centre is at y.
  auto colourAt = [&](float y) {
    // t runs from 0 at the top edge to 1 at the bottom. Straight colours are interpolated first
    // and premultiplied afterwards.
    const float t = flat ? 0 : std::clamp((y - fy0) / (fy1 - fy0), 0.0f, 1.0f);
    const Color c{Lerp(top.r, bottom.r, t), Lerp(top.g, bottom.g, t), Lerp(top.b, bottom.b, t),
                  Lerp(top.a, bottom.a, t)};
    const uint32_t a = Byte(c.a);
    const uint32_t rgb = (static_cast<uint32_t>(Byte(c.r)) << 16) | (static_cast<uint32_t>(Byte(c.g)) << 8) | Byte(c.b);
    return Scale4(rgb, a) | (a << 24);
  };
  // Pixels whose centre is inside; the fringe fades over kFringe pixels beyond each edge.
  auto first = [](float e) { return static_cast<int>(std::ceil(e - 0.5f)); };
  // Edges at 10.4 and 12.6 give ceil(9.9) = 10 and ceil(12.1) = 13, so columns 10, 11 and 12 are
  // filled. Of two rectangles that share an edge, exactly one owns each pixel along it.
  const int ix0 = first(fx0), ix1 = first(fx1), iy0 = first(fy0), iy1 = first(fy1);
  auto* base = static_cast<uint8_t*>(surface_->pixels);
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * surface_->pitch); };
  auto blend = [&](int x, int y, uint32_t colour, float alpha) {
    if (x < cl || x >= cr || y < ct || y >= cb || !(alpha > 0)) return;
    uint32_t& d = row(y)[x];
    d = Over(Scale4(colour, Byte(alpha)), d);
  };
  for (int y = std::max(iy0, ct); y < std::min(iy1, cb); ++y) {
    const uint32_t colour = colourAt(static_cast<float>(y) + 0.5f);
    uint32_t* r = row(y);
    const int x0 = std::max(ix0, cl), x1 = std::min(ix1, cr);
    if ((colour >> 24) == 255) {
      for (int x = x0; x < x1; ++x) r[x] = colour;
    } else {
      for (int x = x0; x < x1; ++x) r[x] = Over(colour, r[x]);
    }
  }
  if (antialias_) {
    // Three pixels are tried beyond each edge and blend rejects those with no alpha left. For a
    // left edge at 10, pixel 9 has its centre 0.5 away and gets 1 - 0.5 / 1.5 = 0.67; pixel 8 is
    // 1.5 away and gets 0.
    const int reach = static_cast<int>(std::ceil(kFringe)) + 1;
    const int x0 = std::max(ix0, cl), x1 = std::min(ix1, cr), y0 = std::max(iy0, ct), y1 = std::min(iy1, cb);
    for (int y = y0; y < y1; ++y) {
      const uint32_t colour = colourAt(static_cast<float>(y) + 0.5f);
      for (int x = ix0 - reach; x < ix0; ++x) blend(x, y, colour, 1 - (fx0 - (x + 0.5f)) / kFringe);
      for (int x = ix1; x < ix1 + reach; ++x) blend(x, y, colour, 1 - ((x + 0.5f) - fx1) / kFringe);
    }
    // These strips span only the filled columns, so the corners stay without fringe, as AddFringe
    // leaves them at sharp corners.
    const uint32_t above = colourAt(fy0), below = colourAt(fy1);
    for (int y = iy0 - reach; y < iy0; ++y)
      for (int x = x0; x < x1; ++x) blend(x, y, above, 1 - (fy0 - (y + 0.5f)) / kFringe);
    for (int y = iy1; y < iy1 + reach; ++y)
      for (int x = x0; x < x1; ++x) blend(x, y, below, 1 - ((y + 0.5f) - fy1) / kFringe);
  }
  ++stats_.directDraws;
  return true;
}

void SdlPainter::DrawCached(uint64_t key, Rect bounds, const std::function<void(Painter&)>& draw) {
  // Inside a recording, a nested picture becomes part of the outer one and is not cached
  // separately.
  if (recording_ || !caching_) {
    draw(*this);
    return;
  }
  if (clipEmpty_) return;
  const Affine& t = transform();
  float a = t.a, b = t.b;
  const float det = t.a * t.d - t.b * t.c;
  const bool mirror = det < 0;
  // A mirrored picture (facing left) is recorded mirrored: SDL's flip is
  // slow in software and lands a pixel off.
  if (mirror) {  // transform = (a mirror-free one) * (flip x)
    a = -a;
    b = -b;
  }
  const float sx = std::hypot(a, b);
  // The determinant is the area scale, so dividing by the x scale leaves the y scale: a scale of
  // (2, 3) has determinant 6 and gives 3.
  const float sy = sx > 0 ? std::fabs(det) / sx : 0;
  if (sx < 1e-5f || sy < 1e-5f) return;  // collapsed to nothing
  if (!(bounds.w > 0 && bounds.h > 0)) {
    draw(*this);
    return;
  }
  // Pixels recorded per local unit, taken from the larger scale so that neither direction lacks
  // detail. A scale of 1.04 snaps to 1, while 1.05 snaps to 2^(1/8), about 1.09.
  const float q = map_.s * SnapScale(std::max(sx, sy));
  const float fw = std::ceil(bounds.w * q) + 2 * kPad, fh = std::ceil(bounds.h * q) + 2 * kPad;
  // Written as a negated comparison so that a NaN size is also drawn directly and never cast to an
  // int.
  if (!(fw <= kMaxCachedSide && fh <= kMaxCachedSide) || static_cast<size_t>(fw * fh) > maxPixels_ / 4) {
    draw(*this);  // too big to be worth a texture (or nonsense)
    return;
  }
  const int w = static_cast<int>(fw), h = static_cast<int>(fh);
  // Where the texture lands; skip recording what is off screen.
  const Vec2 c = map_.Map(t.Apply(bounds.center()));
  // Corrects for the snapping: with map_.s 1, scale 1.04 and q 1, a texture 104 wide is shown
  // 108.16 wide.
  const float ratio = map_.s / q;
  float dw = static_cast<float>(w) * sx * ratio, dh = static_cast<float>(h) * sy * ratio;
  // The full longer side, where half the diagonal would do, so the test holds for any rotation.
  const float reach = std::max(dw, dh);
  const ClipRect& clip = clips_.back();
  if (c.x + reach < clip.x || c.y + reach < clip.y || c.x - reach > clip.x + clip.w || c.y - reach > clip.y + clip.h)
    return;

  // The key takes in what changes the recorded pixels: resolution, mirroring (the sign of q) and
  // bounds. Position, rotation and tint are applied when copying, so one recording serves them
  // all.
  uint64_t full = Mix(key, Bits(mirror ? -q : q));
  full = Mix(full, Bits(bounds.w));
  full = Mix(Mix(full, Bits(bounds.h)), Bits(bounds.x) ^ (static_cast<uint64_t>(Bits(bounds.y)) << 32));
  // Sends earlier shapes before Record changes the target and before the copy, which does not go
  // through the batch.
  Flush();
  CacheEntry* e = nullptr;
  if (auto it = cache_.find(full); it != cache_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    e = &*it->second;
  } else {
    e = Record(full, bounds, q, mirror, w, h, draw);
  }
  if (!e) {
    draw(*this);
    return;
  }
  ++stats_.cachedDraws;
  if (e->cw <= 0 || e->ch <= 0) return;  // nothing visible

  double angle = -std::atan2(b, a) * 180.0 / kPi;  // SDL turns clockwise on screen
  if (std::fabs(angle) < 0.01) angle = 0;
  if (std::fabs(dw - w) < 0.02f * w && std::fabs(dh - h) < 0.02f * h) {
    // Unscaled (the usual case): keep the recorded pixels one to one; a
    // rounding error here would make SDL resample by a pixel.
    dw = static_cast<float>(w);
    dh = static_cast<float>(h);
  }
  SDL_FRect dst{c.x - dw / 2, c.y - dh / 2, dw, dh};
  const bool unscaled = dw == w && dh == h;
  const bool exact = angle == 0 && unscaled;
  const bool turned = unscaled && std::fabs(std::fabs(angle) - 180) < 0.01;
  if (exact || turned) {
    dst.x = std::round(dst.x);  // whole pixels: as sharp as recorded
    dst.y = std::round(dst.y);
  }
  const Color tn = tint();
  if (surface_ && (exact || turned)) {
    Sync();
    // The crop's offset is added to the full picture's corner. After half a turn the margins swap
    // sides: with w 100, cx 10 and cw 30 the visible part starts at 100 - 10 - 30 = 60.
    Composite(*e, static_cast<int>(dst.x) + (turned ? w - e->cx - e->cw : e->cx),
              static_cast<int>(dst.y) + (turned ? h - e->cy - e->ch : e->cy), tn, turned);
    return;
  }
  if (!EnsureTexture(*e)) return;
  // The visible part of the recording; turned about the recording's centre.
  const float kx = dw / static_cast<float>(w), ky = dh / static_cast<float>(h);
  const SDL_FRect part{dst.x + static_cast<float>(e->cx) * kx, dst.y + static_cast<float>(e->cy) * ky,
                       static_cast<float>(e->cw) * kx, static_cast<float>(e->ch) * ky};
  // The modulation stays with the texture between draws, so it has to be set each time, for a
  // white tint too.
  SDL_SetTextureColorMod(e->texture, Byte(tn.r), Byte(tn.g), Byte(tn.b));
  SDL_SetTextureAlphaMod(e->texture, Byte(tn.a));
  if (angle == 0) {
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &part);
  } else {
    // SDL measures the pivot from the corner of the destination rectangle. The cropped part may
    // lie off-centre, and turning it about its own middle would shift the picture.
    const SDL_FPoint pivot{c.x - part.x, c.y - part.y};
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &part, angle, &pivot, SDL_FLIP_NONE);
  }
}
