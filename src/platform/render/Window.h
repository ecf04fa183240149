// The game's window: a portrait, resizable, high-DPI SDL window with an
// accelerated vsync renderer, the input pump and frame pacing. Without a GPU
// (no GPU device, or OpenGL is a software rasteriser) it draws with SDL's
// software renderer straight into the window surface, and the painter
// blends into that surface by hand.
//
// Contract:
// - Open() once before anything else; on failure it returns false with a
//   reason and the object stays closed (every other call is then harmless).
//   With no display to show a window on (no DISPLAY / WAYLAND_DISPLAY, or
//   only SDL's window-less drivers) it fails with "no display ..." unless a
//   driver was chosen through SDL_VIDEODRIVER.
// - PumpEvents() starts the frame's input (Input::BeginFrame()) and fills
//   Input from SDL events: mouse and the first touch finger are one pointer
//   in canvas coordinates (y up, through the letterbox), the wheel in notches
//   (positive = away from the user), Escape / AC_Back as the back key, and
//   closing the window sets quitRequested().
// - BeginFrame() / Present() bracket the frame's drawing with painter().
// - PaceFrame() sleeps (never spins) until the next frame is due at
//   Time::targetFrameRate and returns the unscaled seconds since the last
//   call, capped at 0.25 s so a stall never becomes one huge step.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/SdlPainter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class TextRenderer;

class Window {
 public:
  struct Options {
    int width = 0, height = 0;  // 0: fit the display (0.85 of its height, 9:16)
    bool software = false;      // skip the accelerated renderer
    bool vsync = true;
  };

  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Open(const Options& options, std::string* error);
  bool Open(std::string* error) { return Open(Options{}, error); }
  bool isOpen() const { return renderer_ != nullptr; }

  void PumpEvents();
  void HandleEvent(const SDL_Event& e);  // one event, as PumpEvents does
  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  void BeginFrame(Color letterbox = Color::Black());
  void Present();
  float PaceFrame();

  SdlPainter& painter() { return *painter_; }
  TextRenderer& text() { return *text_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }
  // True for the name of an OpenGL rasteriser that runs on the CPU (llvmpipe, softpipe, SwiftShader...).
  static bool IsSoftwareRasteriser(std::string_view glRenderer);
  // Window coordinates (as in SDL mouse events) to canvas coordinates.
  Vec2 WindowToCanvas(float x, float y) const;

 private:
  void SetPointer(Vec2 canvas);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlPainter> painter_;
  bool startedVideo_ = false;
  bool accelerated_ = false;
  bool quit_ = false;
  int64_t finger_ = -1;  // the touch finger that drives the pointer
  uint64_t lastFrame_ = 0, nextFrame_ = 0;
};
