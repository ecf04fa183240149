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
  SdlPainter(SDL_Renderer* renderer, TextRenderer* text);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void BeginFrame(Color letterbox = Color::Black());
  void EndFrame();
  const CanvasViewport& viewport() const { return viewport_; }

  void SetAntialiasing(bool on) { antialias_ = on; }
  void SetCaching(bool on) { caching_ = on; }  // off: DrawCached draws directly
  void SetCacheLimits(size_t textures, size_t pixels);
  size_t cachedTextureCount() const { return cache_.size(); }
  void ClearCache();

  struct Stats {
    int geometryCalls = 0, triangles = 0, textDraws = 0, cachedDraws = 0, cacheRecords = 0;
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
  struct CacheEntry {
    uint64_t key;
    SDL_Texture* texture;
    int w, h;
  };
  SdlPainter(SDL_Renderer* renderer, TextRenderer* text, Mapping map, int width, int height);  // records into a texture

  void Flush();
  void MarkSegment(bool opaque);
  void ApplyClip();
  void AddFringe(size_t base, int vertexCount, const int* indices, int indexCount);
  const CacheEntry* Record(uint64_t key, Rect bounds, float scale, bool mirror, int w, int h,
                           const std::function<void(Painter&)>& draw);
  void Evict();

  SDL_Renderer* renderer_;
  TextRenderer* text_;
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
  size_t maxTextures_ = 512, maxPixels_ = size_t{48} << 20, pixels_ = 0;
};
