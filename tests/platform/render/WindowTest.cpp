/*
 * Feeds made-up SDL events to a window and checks the pointer, key and quit state they leave
 * behind, then frame pacing and the recognition of software renderers. Input is shared state:
 * HandleEvent changes it at once, while PumpEvents opens a new frame, clearing one-frame flags
 * such as pointerDown but keeping pointerHeld. The fixture resets input and time so that less
 * carries over between tests.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/Window.h"

namespace {
// Runs under SDL's dummy video driver: a real window object, no display.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, which needs the video driver; override priority also beats an
    // SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window::Options o;
    o.width = 600;  // wider than 9:16: 30 px bars left and right, scale 0.5
    o.height = 960;
    std::string error;
    ASSERT_TRUE(w.Open(o, &error)) << error;
    Input::BeginFrame();
    Input::pointerHeld = false;
  }
  void TearDown() override { Time::Reset(); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    w.HandleEvent(e);
  }
  Window w;
};

TEST_F(WindowTest, PointerIsMappedThroughTheLetterboxWithYUp) {
  // Canvas x is (x - 30) / 0.5 and y is (960 - y) / 0.5. Points in the bars are not clamped:
  // window x 0 gives -60.
  struct Case {
    int x, y;
    Vec2 canvas;
  } cases[] = {{30, 960, {0, 0}}, {570, 0, {1080, 1920}}, {300, 480, {540, 960}}, {0, 480, {-60, 960}}};
  for (const Case& c : cases) {
    const Vec2 p = w.WindowToCanvas(static_cast<float>(c.x), static_cast<float>(c.y));
    EXPECT_NEAR(p.x, c.canvas.x, 0.01) << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.canvas.y, 0.01) << c.x << "," << c.y;
  }
}

TEST_F(WindowTest, EventsFillTheFrameInput) {
  Mouse(SDL_MOUSEBUTTONDOWN, 300, 240);
  EXPECT_TRUE(Input::pointerDown);
  EXPECT_TRUE(Input::pointerHeld);
  EXPECT_NEAR(Input::pointerPosition.y, 1440, 0.01);
  w.PumpEvents();  // a new frame: the press is no longer new
  EXPECT_FALSE(Input::pointerDown);
  EXPECT_TRUE(Input::pointerHeld);
  Mouse(SDL_MOUSEBUTTONUP, 310, 250);
  EXPECT_TRUE(Input::pointerUp);
  EXPECT_FALSE(Input::pointerHeld);
  EXPECT_NEAR(Input::pointerPosition.x, 560, 0.01);

  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window: 0.25 of 960 is row 240, and (960 - 240)
  // / 0.5 is 1440.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  w.HandleEvent(e);
  EXPECT_TRUE(Input::pointerDown);
  EXPECT_NEAR(Input::pointerPosition.y, 1440, 0.5);
  e.tfinger.fingerId = 8;  // a second finger does not steal the pointer
  e.tfinger.y = 0.9f;
  w.HandleEvent(e);
  EXPECT_NEAR(Input::pointerPosition.y, 1440, 0.5);

  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  e.wheel.preciseY = 2;
  w.HandleEvent(e);
  EXPECT_FLOAT_EQ(Input::wheel, 2);

  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  w.HandleEvent(e);
  EXPECT_TRUE(Input::backKeyDown);
  EXPECT_FALSE(w.quitRequested());

  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  w.PumpEvents();
  EXPECT_TRUE(w.quitRequested());
  EXPECT_FALSE(Input::backKeyDown);
}

TEST_F(WindowTest, DrawsPresentsAndPacesFrames) {
  w.BeginFrame();
  w.painter().FillRect({0, 0, 1080, 1920}, Color::White());
  w.Present();
  EXPECT_FLOAT_EQ(w.painter().viewport().scale, 0.5f);
  Time::targetFrameRate = 50;
  // This first call sets the point from which the next ones are timed. Three frames of 20 ms make
  // 60 ms, and the check allows 5 less.
  w.PaceFrame();
  const Uint64 start = SDL_GetPerformanceCounter();
  float reported = 0;
  for (int i = 0; i < 3; ++i) reported += w.PaceFrame();
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
  EXPECT_GE(elapsed, 0.055);  // three frames at 50 Hz, give or take a millisecond each
  EXPECT_NEAR(reported, elapsed, 0.01);
}
TEST(WindowRenderer, SoftwareOpenGlIsRecognisedByName) {
  // The Radeon name contains LLVM too, so that word alone must not mark a renderer as software; an
  // empty name is not software either.
  struct Case {
    const char* name;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Mesa X11 Software Rasterizer", true},
               {"Google SwiftShader", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
               {"AMD Radeon RX 6700 XT (radeonsi, navi22, LLVM 15.0.6, DRM 3.49)", false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Window::IsSoftwareRasteriser(c.name), c.software) << c.name;
}
}  // namespace
