/*
 * Opens an SDL window, picks an accelerated or a software renderer for it, turns SDL events into
 * pointer, wheel and back-key input, and paces frames. Open() creates the objects in dependency
 * order: window, renderer, text renderer, then the painter, which borrows the two before it. The
 * destructor takes them down in reverse. A frame pumps events, begins drawing, presents and then
 * paces. Whether the renderer is accelerated is settled in Open() and decides if the painter also
 * gets the window surface.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/TextRenderer.h"

namespace {
// Linux without a GPU device node: any OpenGL would be a software rasteriser.
bool NoGpuDevice() {
#if defined(__linux__)
  // With an error code the check does not throw; a path that cannot be examined counts as absent.
  std::error_code ec;
  for (const char* dir : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
    if (std::filesystem::exists(dir, ec)) return false;
  return true;
#else
  return false;
#endif
}

// The name of the OpenGL rasteriser behind an OpenGL renderer, or "".
std::string OpenGlRenderer(SDL_Renderer* r) {
  SDL_RendererInfo info;
  // The prefix test covers SDL's "opengl", "opengles" and "opengles2" renderers. Others give "",
  // which IsSoftwareRasteriser() does not match, so Open() keeps them.
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return "";
  if (!SDL_GL_GetCurrentContext()) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so the program needs no link to an OpenGL library. It needs a current
  // context, hence the check before it.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01) : nullptr;  // GL_RENDERER
  return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

bool Window::IsSoftwareRasteriser(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char matters: tolower is undefined for negative char values other than
  // EOF.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader", "lavapipe"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

Window::Window() = default;

Window::~Window() {
  // The painter holds a raw pointer to the text renderer, and both use the SDL renderer, so they
  // go first. The video subsystem stops last, and only if this object started it.
  painter_.reset();
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Options& o, std::string* error) {
  if (isOpen()) return true;
  auto fail = [&](const std::string& why) {
    // The SDL error is read before the destroy calls, which could replace it. Clearing both
    // pointers keeps isOpen() false, so Open() may be tried again.
    if (error) *error = why + ": " + SDL_GetError();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    return false;
  };
  // Without a chosen driver SDL falls back to its window-less ones (and the
  // Wayland probe complains about the runtime directory): say so instead.
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!driverChosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    if (error) *error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    startedVideo_ = true;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL has already started here, so startedVideo_ stays set and the destructor shuts it down.
  if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    if (error) *error = "no display (SDL found only its " + std::string(driver) + " driver)";
    return false;
  }
  int w = o.width, h = o.height;
  // One missing dimension makes both automatic. A usable height of 1040 gives h = 884 and w = 884
  // * 9 / 16 = 497.
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h >= 480) {
      h = static_cast<int>(usable.h * 0.85f);
      w = h * 9 / 16;
    } else {
      w = 540;
      h = 960;
    }
  }
  window_ = SDL_CreateWindow("Quillhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 270, 480);
  // A software OpenGL costs a core of threads and memory for what our own
  // software drawing does better: without a GPU, skip it.
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // An empty LIBGL_ALWAYS_SOFTWARE or "0" does not count as forcing software.
  const bool noGpu = NoGpuDevice() || (forced && *forced && std::string(forced) != "0");
  if (!o.software && !noGpu) {
    renderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    const std::string gl = renderer_ ? OpenGlRenderer(renderer_) : "";
    // The rasteriser's name can be asked only once a renderer exists, so one is created as a probe
    // and dropped if it turns out to run on the CPU.
    if (renderer_ && IsSoftwareRasteriser(gl)) {
      Log::Info("window: OpenGL is a software rasteriser (" + gl + "), drawing with SDL's software renderer");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    accelerated_ = renderer_ != nullptr;
  }
  if (!renderer_) {
    // Present straight from the window surface (XShm on X11), not through a
    // texture of yet another OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) return fail("cannot create a renderer");
  if (!accelerated_ && !o.software) Log::Info("window: no GPU, drawing in software");
  // Must exist before the painter, which is handed its raw pointer.
  text_ = std::make_unique<TextRenderer>(renderer_);
  painter_ =
      std::make_unique<SdlPainter>(renderer_, text_.get(), accelerated_ ? nullptr : SDL_GetWindowSurface(window_));
  // Both pacing clocks start here, so time spent before or in Open() does not count towards the
  // first frame.
  lastFrame_ = nextFrame_ = SDL_GetPerformanceCounter();
  return true;
}

Vec2 Window::WindowToCanvas(float x, float y) const {
  if (!window_ || !renderer_) return {x, y};
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // For a 540x960 window with 1080x1920 output both factors are 2, so the point (270, 480) becomes
  // pixel (540, 960), the centre.
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // High-DPI: events come in window points, the renderer draws in pixels.
  const float kx = ww > 0 ? static_cast<float>(ow) / ww : 1, ky = wh > 0 ? static_cast<float>(oh) / wh : 1;
  return CanvasViewport::Fit(ow, oh).ToCanvas({x * kx, y * ky});
}

void Window::SetPointer(Vec2 canvas) { Input::pointerPosition = canvas; }

void Window::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Input::backKeyDown = true;
      break;
    case SDL_MOUSEMOTION:
      // SDL can mirror touches as mouse events. The finger cases below handle those touches, so
      // the copies are dropped here and in the button cases.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        SetPointer(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // The position is updated before the press is raised, so whoever sees the press also sees
      // where it happened.
      SetPointer(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      Input::pointerDown = Input::pointerHeld = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      SetPointer(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      // A release counts only after a press that was seen; a stray one raises nothing.
      if (Input::pointerHeld) Input::pointerUp = true;
      Input::pointerHeld = false;
      break;
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      // Added up, because several wheel events can arrive in one pump.
      Input::wheel += dy;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // SDL's copy of mouse events
      // The first finger down claims the pointer and others are ignored until it lifts. A finger
      // already resting then does not take over; only a new touch can.
      if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = static_cast<int64_t>(e.tfinger.fingerId);
      if (static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
      int ww = 0, wh = 0;
      if (window_) SDL_GetWindowSize(window_, &ww, &wh);
      SetPointer(WindowToCanvas(e.tfinger.x * ww, e.tfinger.y * wh));  // fingers come normalised 0..1
      if (e.type == SDL_FINGERDOWN) {
        Input::pointerDown = Input::pointerHeld = true;
      } else if (e.type == SDL_FINGERUP) {
        if (Input::pointerHeld) Input::pointerUp = true;
        Input::pointerHeld = false;
        finger_ = -1;
      }
      break;
    }
    default:
      break;
  }
}

void Window::PumpEvents() {
  // Comes before the queue is drained, so the events handled below belong to the new frame.
  Input::BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Window::BeginFrame(Color letterbox) {
  if (!painter_) return;
  // A resized window has a new surface.
  if (!accelerated_) painter_->SetSurface(SDL_GetWindowSurface(window_));
  int w = 0, h = 0;
  // A failed query or a zero size leaves the last good screen size in place.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::width = w, Screen::height = h;
  painter_->BeginFrame(letterbox);
}

void Window::Present() {
  if (!renderer_) return;
  // The painter finishes its drawing before SDL shows the frame.
  painter_->EndFrame();
  SDL_RenderPresent(renderer_);
}

float Window::PaceFrame() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  if (Time::targetFrameRate > 0) {
    const uint64_t period = freq / static_cast<uint64_t>(Time::targetFrameRate);
    // The deadline advances from the previous deadline, not from now, so small oversleeps do not
    // add up.
    nextFrame_ += period;
    if (now > nextFrame_ + period) nextFrame_ = now;  // far behind: start afresh, do not catch up
    while (now < nextFrame_) {
      // Rounds down so the sleep asks for no more than the time left: with 5.4 ms to go it asks
      // for 5, then measures again.
      const uint64_t ms = (nextFrame_ - now) * 1000 / freq;
      if (ms == 0) break;  // under a millisecond: close enough
      SDL_Delay(static_cast<Uint32>(ms));
      now = SDL_GetPerformanceCounter();
    }
  }
  // Measured after the sleep, so the step includes the wait. The subtraction is done on integers
  // and the division in double, which keeps precision that large float counters would lose.
  const float dt = static_cast<float>(static_cast<double>(now - lastFrame_) / static_cast<double>(freq));
  lastFrame_ = now;
  return std::clamp(dt, 0.0f, 0.25f);
}
