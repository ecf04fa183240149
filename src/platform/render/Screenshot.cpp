#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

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
    startedVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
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
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

uint32_t OffscreenTarget::CanvasPixel(Vec2 p) const {
  const Vec2 o = CanvasViewport::Fit(width_, height_).ToOutput(p);
  return Pixel(static_cast<int>(std::floor(o.x)), static_cast<int>(std::floor(o.y)));
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) const {
  if (!surface_) {
    if (error) *error = error_.empty() ? "offscreen: no surface" : error_;
    return false;
  }
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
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
