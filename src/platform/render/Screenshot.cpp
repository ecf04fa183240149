/*
 * Draws into an SDL surface in memory through a software renderer and encodes the result as PNG.
 * The constructor builds surface, renderer, text renderer and painter in that order and stops at
 * the first failure with error_ set; a null painter_ is how ok() and Render() recognise a failed
 * target. Capture strings the steps together: build, draw one frame, save.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "platform/WholeFile.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/TextRenderer.h"

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error_ = "offscreen: bad size " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // No window in this process: a display must not be needed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Remembered so that the destructor gives back only a start made here; SDL counts the starts
    // of a subsystem.
    startedVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures: without a surface no renderer was tried, and SDL_GetError still holds
  // the surface's reason.
  if (!renderer_) {
    error_ = std::string("offscreen: cannot create a software renderer: ") + SDL_GetError();
    return;
  }
  text_ = std::make_unique<TextRenderer>(renderer_);
  painter_ = std::make_unique<SdlPainter>(renderer_, text_.get(), surface_);
}

OffscreenTarget::~OffscreenTarget() {
  painter_.reset();  // textures go before their renderer
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenTarget::Render(const std::function<void(Painter&)>& draw, Color letterbox) {
  if (!painter_) return;
  painter_->BeginFrame(letterbox);
  draw(*painter_);
  painter_->EndFrame();
}

uint32_t OffscreenTarget::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // The pitch is in bytes and may exceed width * 4, so the row is located in bytes before its
  // pixels are read as 32-bit values.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

uint32_t OffscreenTarget::CanvasPixel(Vec2 p) const {
  // On a 1080 x 1920 target, canvas y 1920 is row 0 and y 0.5 is row 1919; y 0 itself gives row
  // 1920, which is outside and reads as 0.
  const Vec2 o = CanvasViewport::Fit(width_, height_).ToOutput(p);
  return Pixel(static_cast<int>(std::floor(o.x)), static_cast<int>(std::floor(o.y)));
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = error_.empty() ? "offscreen: no surface" : error_;
    return false;
  }
  // Encoded in memory first: the encoder does not report a short write to a file.
  std::vector<unsigned char> png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    if (error) *error = std::string("cannot encode ") + path + ": " + SDL_GetError();
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &png;
  rw->size = [](SDL_RWops* c) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1)->size());
  };
  // Writes only append, so the position is the buffer's size. That answers a tell (a seek by 0
  // from the current place); a seek from the start is refused with -1.
  rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
    auto* b = static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1);
    return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(b->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
    auto* b = static_cast<std::vector<unsigned char>*>(c->hidden.unknown.data1);
    const auto* bytes = static_cast<const unsigned char*>(p);
    b->insert(b->end(), bytes, bytes + size * n);
    return n;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  // The 1 makes SDL_image close rw, and the close handler frees it, so rw must not be touched
  // after this call, whether it succeeds or not.
  if (IMG_SavePNG_RW(surface_, rw, 1) != 0) {
    if (error) *error = "cannot encode " + path + ": " + IMG_GetError();
    return false;
  }
  return WriteWholeFile(path, png.data(), png.size(), error);
}

bool Screenshot::Capture(const std::function<void(Painter&)>& draw, const std::string& path, int width, int height,
                         std::string* error) {
  OffscreenTarget target(width, height);
  if (!target.ok()) {
    if (error) *error = target.error();
    return false;
  }
  target.Render(draw);
  return target.SavePng(path, error);
}
