// Headless drawing: SdlPainter on a software renderer over an SDL surface,
// written out as PNG. Needs no display.
//
// Contract:
// - An OffscreenTarget owns its surface, renderer, text renderer and painter
//   (and so its caches); several may live at once. When no video subsystem is
//   running yet, the first target starts SDL's dummy video driver.
// - Render() runs the callback between BeginFrame and EndFrame; afterwards
//   the pixels are complete for Pixel() and SavePng().
// - Failures (no surface, unwritable path) return false with a reason and
//   never crash; draws on a failed target do nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Painter.h"

struct SDL_Surface;
struct SDL_Renderer;
class SdlPainter;
class TextRenderer;

class OffscreenTarget {
 public:
  explicit OffscreenTarget(int width = 1080, int height = 1920);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return painter_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  SdlPainter* painter() { return painter_.get(); }
  TextRenderer* text() { return text_.get(); }

  void Render(const std::function<void(Painter&)>& draw, Color letterbox = Color::Black());
  // 0xAARRGGBB of an image pixel (y down, as in the PNG); 0 outside.
  uint32_t Pixel(int x, int y) const;
  // The image pixel showing canvas point `p` (y up).
  uint32_t CanvasPixel(Vec2 p) const;
  bool SavePng(const std::string& path, std::string* error = nullptr) const;
  SDL_Surface* surface() const { return surface_; }

 private:
  int width_, height_;
  std::string error_;
  bool startedVideo_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlPainter> painter_;
};

namespace Screenshot {
// Draws one frame into a fresh target and saves it as PNG.
bool Capture(const std::function<void(Painter&)>& draw, const std::string& path, int width = 1080, int height = 1920,
             std::string* error = nullptr);
}  // namespace Screenshot
