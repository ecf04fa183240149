// Painter over an SDL_Renderer: the window's, or a software renderer on a
// surface (screenshots, benchmarks).
//
// Contract:
// - BeginFrame() fits the 1080 x 1920 canvas into the renderer's current
//   output (window or target texture) with one uniform scale, centred
//   (letterbox bars are cleared to the given colour and never drawn into),
//   resets the clip and the transform. EndFrame() flushes everything queued;
//   call it before presenting or reading pixels.
// - Consecutive FillTriangles calls are merged into one SDL_RenderGeometry
//   (in software, opaque and translucent runs go separately: opaque ones skip
//   blending); the batch is flushed before text, cached textures and clip
//   changes, so drawing order is always kept. Shape outlines get a 1.5-pixel
//   alpha fringe (anti-aliasing) unless SetAntialiasing(false). Calls with
//   bad indices or non-finite points drop what they cannot draw.
// - DrawCached records `draw` once into a target texture at the current
//   on-screen scale (the object's scale snapped to eighths of an octave),
//   keyed by key + bounds + scale, and afterwards draws the texture with the
//   current transform and tint. A mirrored transform (facing left) gets a
//   mirrored recording of its own; rotation is kept (SDL_RenderCopyEx), shear
//   is not. The cache is LRU-bounded (textures and pixels). Recording happens
//   with no tint, so a translucent tint fades the picture as a whole; a
//   DrawCached inside a recording draws directly.
// - Recorded pictures keep only the part holding visible pixels.
// - Given the surface a software renderer draws into (screenshots, a window
//   without a GPU), the painter blends recorded pictures and text lines that
//   land unscaled and unturned into it by hand, and fills opaque
//   axis-aligned rectangles (with their fringe) directly; everything else
//   still goes through SDL, in drawing order. The picture then looks the same.
// - The renderer and the TextRenderer must outlive the painter. Without a
//   TextRenderer text is not drawn and MeasureText estimates.
#pragma once
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
class TextRenderer;

// Where the canvas sits in an output of some pixel size.
struct CanvasViewport {
  int outputWidth = 1080, outputHeight = 1920;
  float scale = 1;                 // output pixels per canvas pixel
  float offsetX = 0, offsetY = 0;  // the canvas's top-left corner in output pixels (whole pixels)
  static CanvasViewport Fit(int outputWidth, int outputHeight);
  Vec2 ToOutput(Vec2 canvas) const;  // output pixels, y down
  Vec2 ToCanvas(Vec2 output) const;  // canvas pixels, y up
};

class SdlPainter final : public Painter {
 public:
  // `surface`: what a software renderer draws into, or nullptr.
  SdlPainter(SDL_Renderer* renderer, TextRenderer* text, SDL_Surface* surface = nullptr);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void BeginFrame(Color letterbox = Color::Black());
  void EndFrame();
  const CanvasViewport& viewport() const { return viewport_; }

  void SetAntialiasing(bool on) { antialias_ = on; }
  // The surface the software renderer draws into now (a window's changes when resized); nullptr: SDL draws all.
  void SetSurface(SDL_Surface* surface);
  bool drawsDirectly() const { return surface_ != nullptr; }
  void SetCaching(bool on) { caching_ = on; }  // off: DrawCached draws directly
  void SetCacheLimits(size_t textures, size_t pixels);
  size_t cachedTextureCount() const { return cache_.size(); }
  void ClearCache();

  struct Stats {
    int geometryCalls = 0, triangles = 0, textDraws = 0, cachedDraws = 0, cacheRecords = 0;
    int directDraws = 0;  // pictures and rectangles blended by hand
  };
  const Stats& stats() const { return stats_; }  // since BeginFrame

  void FillTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) override;
  void DrawText(std::string_view text, const TextStyle& style, Rect box) override;
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override;
  void DrawCached(uint64_t key, Rect bounds, const std::function<void(Painter&)>& draw) override;
  void PushClip(Rect local) override;
  void PopClip() override;

 private:
  // Canvas point to output pixel: (ox + sx * x, oyTop - s * y); sx = -s records a mirrored picture.
  struct Mapping {
    float s = 1, ox = 0, oyTop = 1920, sx = 1;
    Vec2 Map(Vec2 p) const { return {ox + p.x * sx, oyTop - p.y * s}; }
  };
  struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  struct RowSpan {
    int x0, x1;  // visible pixels of the row
    int o0, o1;  // an opaque run inside them
  };
  struct CacheEntry {
    uint64_t key;
    SDL_Texture* texture = nullptr;      // straight alpha, of the visible part; made on first need when direct
    int w = 0, h = 0;                    // the recording
    int cx = 0, cy = 0, cw = 0, ch = 0;  // the part holding visible pixels
    std::vector<uint32_t> pixels;        // direct: the visible part, premultiplied
    std::vector<RowSpan> rows;
  };
  SdlPainter(SDL_Renderer* renderer, TextRenderer* text, Mapping map, int width, int height);  // records into a texture

  void Flush();
  void Sync();  // Flush and let SDL finish: the surface then holds everything drawn so far
  bool DirectRect(const Vertex* v, int n, const int* idx, int ni);
  void Composite(const CacheEntry& e, int x, int y, Color tint, bool turned);
  bool EnsureTexture(CacheEntry& e);
  void MarkSegment(bool opaque);
  void ApplyClip();
  void AddFringe(size_t base, int vertexCount, const int* indices, int indexCount);
  CacheEntry* Record(uint64_t key, Rect bounds, float scale, bool mirror, int w, int h,
                     const std::function<void(Painter&)>& draw);
  void Evict();

  SDL_Renderer* renderer_;
  TextRenderer* text_;
  SDL_Surface* surface_ = nullptr;
  Mapping map_;
  CanvasViewport viewport_;
  bool recording_ = false;
  bool software_ = false;
  bool antialias_ = true;
  bool caching_ = true;
  std::vector<ClipRect> clips_;
  bool clipEmpty_ = false;
  Stats stats_;

  // Pending geometry, in output pixels (SDL_Vertex layout: pos, colour, uv).
  struct OutVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };
  std::vector<OutVertex> batch_;
  std::vector<int> batchIndices_;
  struct Segment {
    size_t start;  // first index; runs to the next segment
    bool opaque;   // drawn without blending
  };
  std::vector<Segment> segments_;
  // Scratch for the fringe.
  std::vector<int> weld_, order_, fringeOf_;
  std::vector<Vec2> normalSum_;
  std::vector<int> normalCount_;
  struct Edge {
    uint64_t key;
    int u, v;
    float sign;
    Vec2 normal{};
  };
  std::vector<Edge> edges_;

  std::list<CacheEntry> lru_;
  std::unordered_map<uint64_t, std::list<CacheEntry>::iterator> cache_;
  // Room for every walking look in each facing at the frame rate; pixels bound the memory.
  size_t maxTextures_ = 4096, maxPixels_ = size_t{20} << 20, pixels_ = 0;
};
