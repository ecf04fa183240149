/*
 * Draws shapes, text, clips and cached pictures into off-screen targets, then reads back pixels
 * and the painter's counters to check them. Drawing happens inside callbacks handed to Render, in
 * canvas units of 1080 x 1920 with y up, while Pixel takes image columns and rows counted from the
 * top left. Where a drawing can take two routes, such as cached or direct, two targets get the
 * same frame, and the pixels of one are held against the range of the pixels around them in the
 * other.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "platform/Locale.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"

namespace {
struct Rgba {
  int r, g, b, a;
};
// A pixel carries alpha in its top byte, then red, green and blue: 0xffe03030 gives r 224, g 48, b
// 48, a 255. The value is unsigned, so shifting by 24 leaves alpha alone without a mask.
Rgba Unpack(uint32_t p) {
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff),
          static_cast<int>(p >> 24)};
}
// Compares red, green and blue and ignores alpha. Adding 0.5 before the cast rounds to the nearest
// step: 0.55 becomes 140, so with the default tolerance 134 to 146 pass.
bool Near(uint32_t p, Color c, int tolerance = 6) {
  const Rgba u = Unpack(p);
  return std::abs(u.r - static_cast<int>(c.r * 255 + 0.5f)) <= tolerance &&
         std::abs(u.g - static_cast<int>(c.g * 255 + 0.5f)) <= tolerance &&
         std::abs(u.b - static_cast<int>(c.b * 255 + 0.5f)) <= tolerance;
}

const Color kPaper = Color::Rgb(0xfdf6e3);
const Color kRed = Color::Rgb(0xe03030);
const Color kBlue = Color::Rgb(0x3050d0);

// Pixels darker than the paper inside a canvas rectangle.
int DarkPixels(const OffscreenTarget& t, Rect canvas) {
  const CanvasViewport v = CanvasViewport::Fit(t.width(), t.height());
  // Canvas y points up and output y down, so the rectangle's upper edge gives the first row. On a
  // 1080 x 1920 target {140, 500, 800, 120} turns into columns 140 to 940 and rows 1300 to 1420.
  const Vec2 a = v.ToOutput({canvas.x, canvas.y + canvas.h}), b = v.ToOutput({canvas.x + canvas.w, canvas.y});
  int n = 0;
  // Testing red alone tells dark text from paper, whose red is 253, but kBlue, with red 48, counts
  // as dark too: the rectangle must hold no blue shapes. The end row and column are left out.
  for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
      if (Unpack(t.Pixel(x, y)).r < 120) ++n;
  return n;
}

void Scene(Painter& p) {
  p.FillRect({0, 0, 1080, 1920}, kPaper);
  p.FillCircle({200, 1700}, 120, kRed);                          // near the top
  p.FillRoundedRect({700, 150, 300, 200}, 40, kBlue);            // near the bottom
  p.FillEllipse({540, 960}, 200, 100, Color(0.1f, 0.7f, 0.2f));  // centre
  p.FillCircle({540, 960}, 60, Color(1, 1, 1, 0.5f));            // translucent over the ellipse
  // Starts at 90 degrees, straight up, and sweeps 270 degrees clockwise through right and down to
  // the left, which leaves the quarter from up to left empty.
  p.FillArc({850, 1700}, 100, 90, -270, kBlue);                  // a pie: concave, top-left quarter missing
  TextStyle s;
  s.size = 56;
  p.DrawText("안녕 学校 Hello", s, {140, 500, 800, 120});
}

class SdlPainterTest : public ::testing::Test {
 protected:
  void SetUp() override { Locale::Set(Language::Korean); }
  void TearDown() override { Locale::Set(Language::English); }
};

TEST_F(SdlPainterTest, ScreenshotShowsShapesWithYUpAndALabel) {
  OffscreenTarget t(1080, 1920);
  ASSERT_TRUE(t.ok()) << t.error();
  t.Render(Scene);
  EXPECT_TRUE(Near(t.Pixel(200, 1920 - 1700), kRed)) << std::hex << t.Pixel(200, 220);  // y up: top of the image
  EXPECT_TRUE(Near(t.Pixel(850, 1920 - 250), kBlue));
  EXPECT_TRUE(Near(t.Pixel(1070, 10), kPaper));
  // 50 left and 50 up of the pie's centre is about 71 away, inside its radius of 100: paper here
  // shows the missing quarter, and the next two points show that its neighbours are filled.
  EXPECT_TRUE(Near(t.Pixel(850 - 50, 1920 - 1750), kPaper));
  EXPECT_TRUE(Near(t.Pixel(850 + 50, 1920 - 1750), kBlue));
  EXPECT_TRUE(Near(t.Pixel(850 - 50, 1920 - 1650), kBlue));
  EXPECT_TRUE(Near(t.Pixel(540 + 150, 960), Color(0.1f, 0.7f, 0.2f)));
  // Half white over green.
  EXPECT_TRUE(Near(t.Pixel(540, 960), Color(0.55f, 0.85f, 0.6f), 8)) << std::hex << t.Pixel(540, 960);
  const int inside = DarkPixels(t, {140, 500, 800, 120});
  EXPECT_GT(inside, 1500);
  EXPECT_EQ(DarkPixels(t, {140, 640, 800, 100}), 0);  // nothing spills above the box

  // Alpha is masked off so that only visible colour tells samples apart. Paper, red, blue, green
  // and the white-green mix make five, and the sixth has to come from text or a blended edge.
  std::set<uint32_t> colours;
  for (int y = 0; y < 1920; y += 16)
    for (int x = 0; x < 1080; x += 16) colours.insert(t.Pixel(x, y) & 0xffffff);
  EXPECT_GE(colours.size(), 6u);

  const std::string path = (std::filesystem::temp_directory_path() / "qh_render_test.png").string();
  std::string error;
  ASSERT_TRUE(t.SavePng(path, &error)) << error;
  SDL_Surface* back = IMG_Load(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 1080);
  EXPECT_EQ(back->h, 1920);
  SDL_FreeSurface(back);
  if (!std::getenv("QH_KEEP_PNG")) std::filesystem::remove(path);
}

TEST_F(SdlPainterTest, CanvasIsLetterboxedIntoAnyOutputSize) {
  // The scale is the smaller of w / 1080 and h / 1920, and the space left over is split in two.
  // For 1080 x 1000 the scale is 0.5208, the canvas 562.5 wide, and the left bar 258.75, which the
  // viewport rounds to 259.
  struct Case {
    int w, h;
    float scale;
    int left, top;
  } cases[] = {
      {540, 960, 0.5f, 0, 0}, {600, 960, 0.5f, 30, 0}, {1080, 1000, 1000.0f / 1920, 259, 0}, {540, 1200, 0.5f, 0, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    OffscreenTarget t(c.w, c.h);
    t.Render(
        [](Painter& p) {
          p.FillRect({-500, -500, 3000, 3000}, kRed);  // larger than the canvas: clipped to it
          p.FillRect({0, 0, 10, 10}, kBlue);           // bottom-left corner
        },
        Color::Rgb(0x102030));
    const CanvasViewport v = t.painter()->viewport();
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_EQ(static_cast<int>(v.offsetX), c.left);
    EXPECT_EQ(static_cast<int>(v.offsetY), c.top);
    if (c.left > 0) {
      EXPECT_TRUE(Near(t.Pixel(c.left - 2, c.h / 2), Color::Rgb(0x102030)));
    }
    if (c.top > 0) {
      EXPECT_TRUE(Near(t.Pixel(c.w / 2, c.top - 2), Color::Rgb(0x102030)));
    }
    EXPECT_TRUE(Near(t.Pixel(c.left + 2, c.h / 2), kRed));
    EXPECT_TRUE(Near(t.CanvasPixel({3, 3}), kBlue));
    const Vec2 back = v.ToCanvas(v.ToOutput({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

// A picture with translucency, a gradient and a stroke: what DrawCached must reproduce.
void Sprite(Painter& p) {
  // The comparison tests record this with bounds of -90 to 90 across and -90 to 110 up. Everything
  // here must stay within them: the stroked circle reaches 86 at most and the small rectangle ends
  // at 100.
  p.FillCircle({0, 0}, 80, Color::Rgb(0xf2c94c));
  p.FillCircleGradient({-20, 20}, 40, Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0));
  p.FillEllipse({30, -30}, 40, 20, Color(0.9f, 0.3f, 0.2f, 0.6f), 20);
  p.StrokeCircle({0, 0}, 80, 6, Color::Rgb(0x5a3e1b));
  p.FillRect({-10, 60, 20, 40}, Color(0.2f, 0.5f, 0.9f, 0.5f));
}

TEST_F(SdlPainterTest, DrawCachedMatchesDirectDrawingUnderTransforms) {
  // In a product the right-hand transform acts first: "double" scales about the sprite's own
  // origin and then moves that origin to {540, 600}. The output is half the canvas size, so this
  // case draws one pixel per sprite unit.
  struct Case {
    const char* name;
    Affine t;
    Color tint;
    int reach = 1;  // pixels an edge may move
  } cases[] = {
      {"identity", Affine::Translate({300, 400}), Color::White()},
      {"fractional", Affine::Translate({700.4f, 900.6f}), Color::White()},
      {"half", Affine::Translate({540, 1400}) * Affine::Scale({0.5f, 0.5f}), Color::White()},
      {"double", Affine::Translate({540, 600}) * Affine::Scale({2, 2}), Color::White()},
      {"facing left", Affine::FromTransform({300, 1500, 0}, {0, 180, 0}, {1, 1, 1}), Color::White()},
      {"turned", Affine::FromTransform({800, 1500, 0}, {0, 0, 30}, {1, 1, 1}), Color::White(), 2},  // SDL's rotation
      {"tinted", Affine::Translate({540, 960}), Color(0.5f, 1, 0.8f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OffscreenTarget direct(540, 960), cached(540, 960);
    auto frame = [&](Painter& p, bool viaCache) {
      p.FillRect({0, 0, 1080, 1920}, kPaper);
      p.PushTransform(c.t);
      p.PushTint(c.tint);
      if (viaCache)
        p.DrawCached(42, {-90, -90, 180, 200}, Sprite);
      else
        Sprite(p);
      p.PopTint();
      p.PopTransform();
    };
    direct.Render([&](Painter& p) { frame(p, false); });
    cached.Render([&](Painter& p) { frame(p, true); });
    EXPECT_EQ(cached.painter()->stats().cacheRecords, 1);
    EXPECT_EQ(cached.painter()->stats().cachedDraws, 1);
    // Edges may move by up to a pixel (the texture lands on whole pixels and
    // is filtered; SDL's software rotation adds one), so each direct pixel must lie within the range of the
    // cached pixels around it, channel by channel; nothing else may change.
    std::vector<uint8_t> d(540 * 960 * 3), q(540 * 960 * 3);
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x)
        for (int k = 0; k < 3; ++k) {
          d[(y * 540 + x) * 3 + k] = static_cast<uint8_t>(direct.Pixel(x, y) >> (8 * k));
          q[(y * 540 + x) * 3 + k] = static_cast<uint8_t>(cached.Pixel(x, y) >> (8 * k));
        }
    long bad = 0, total = 0;
    const int r = c.reach;
    const Vec2 at = CanvasViewport::Fit(540, 960).ToOutput(c.t.Apply({0, 0}));  // the sprite, at most 130 px out
    // The window stops r short of the image edges so that the neighbour loops below stay inside
    // the buffers: with r 2, x runs from 2 at the least to 537 at the most, and x + 2 is still
    // 539.
    const int x0 = std::max(r, static_cast<int>(at.x) - 130), x1 = std::min(540 - r, static_cast<int>(at.x) + 130);
    const int y0 = std::max(r, static_cast<int>(at.y) - 130), y1 = std::min(960 - r, static_cast<int>(at.y) + 130);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        for (int k = 0; k < 3; ++k) {
          int lo = 255, hi = 0;
          for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
              const int v = q[((y + dy) * 540 + x + dx) * 3 + k];
              lo = std::min(lo, v);
              hi = std::max(hi, v);
            }
          // A direct value passes when it is within 10 of the range its cached neighbours span, so
          // a moved edge is accepted while a colour found nowhere nearby counts as bad.
          const int v = d[(y * 540 + x) * 3 + k];
          if (v < lo - 10 || v > hi + 10) ++bad;
          total += std::abs(v - q[(y * 540 + x) * 3 + k]);
        }
    // Bad values are counted per channel, so a pixel wrong in all three adds 3 and at most three
    // such pixels pass. The mean below catches a slight shift of the whole sprite that the slack
    // of 10 would hide.
    EXPECT_LT(bad, 12) << "pixels unlike anything near them";
    EXPECT_LT(static_cast<double>(total) / (3.0 * (x1 - x0) * (y1 - y0)), 1.5) << "mean difference";
    // The sprite is really there (not both blank).
    EXPECT_FALSE(Near(direct.CanvasPixel(c.t.Apply({0, -50})), kPaper, 10));

    cached.Render([&](Painter& p) { frame(p, true); });
    EXPECT_EQ(cached.painter()->stats().cacheRecords, 0) << "second frame reuses the texture";
  }
}

TEST_F(SdlPainterTest, CacheIsBoundedAndKeyedByScale) {
  OffscreenTarget t(540, 960);
  SdlPainter& p = *t.painter();
  p.SetCacheLimits(4, size_t{1} << 24);
  t.Render([](Painter& q) {
    for (int k = 0; k < 10; ++k) q.DrawCached(k, {-50, -50, 100, 100}, Sprite);
  });
  EXPECT_EQ(p.cachedTextureCount(), 4u);
  t.Render([](Painter& q) {
    q.DrawCached(9, {-50, -50, 100, 100}, Sprite);  // most recent: still cached
    q.PushTransform(Affine::Scale({1.5f, 1.5f}));
    q.DrawCached(9, {-50, -50, 100, 100}, Sprite);  // another scale: its own texture
    q.PopTransform();
    q.PushTransform(Affine::Scale({1.52f, 1.52f}));
    q.DrawCached(9, {-50, -50, 100, 100}, Sprite);  // snaps to the same scale step
    q.PopTransform();
  });
  // Of the three draws only the one at 1.5 records: scale 1 is kept from the frame before, and
  // 1.52 shares the texture of 1.5.
  EXPECT_EQ(p.stats().cacheRecords, 1);
  EXPECT_EQ(p.stats().cachedDraws, 3);
}

TEST_F(SdlPainterTest, ClipsNestAndUnwind) {
  OffscreenTarget t(1080, 1920);
  t.Render([](Painter& p) {
    p.FillRect({0, 0, 1080, 1920}, kPaper);
    p.PushClip({100, 100, 400, 400});
    p.PushClip({300, 300, 400, 400});  // intersects to 300..500
    p.FillRect({0, 0, 1080, 1920}, kRed);
    p.PopClip();
    p.FillRect({100, 100, 100, 100}, kBlue);  // back to the outer clip
    p.PopClip();
    p.PopClip();                               // one too many: ignored
    p.FillRect({900, 1700, 100, 100}, kBlue);  // unclipped again
    p.PushClip({0, 0, 0, 0});                  // empty: draws nothing
    p.FillRect({0, 0, 1080, 1920}, kRed);
    p.DrawText("hidden", TextStyle{}, {0, 0, 1080, 1920});
    p.PopClip();
  });
  // These points tell intersection from replacement. {250, 400} is only in the outer clip and
  // {400, 600} only in the inner one, so the red fill must reach neither, while {800, 800} also
  // shows that the empty clip stopped the last fill.
  EXPECT_TRUE(Near(t.CanvasPixel({400, 400}), kRed));
  EXPECT_TRUE(Near(t.CanvasPixel({250, 400}), kPaper));
  EXPECT_TRUE(Near(t.CanvasPixel({400, 600}), kPaper));
  EXPECT_TRUE(Near(t.CanvasPixel({150, 150}), kBlue));
  EXPECT_TRUE(Near(t.CanvasPixel({950, 1750}), kBlue));
  EXPECT_TRUE(Near(t.CanvasPixel({800, 800}), kPaper));
}

TEST_F(SdlPainterTest, ConsecutiveShapesShareOneGeometryCall) {
  OffscreenTarget t(540, 960);
  t.Render([](Painter& p) {
    for (int i = 0; i < 50; ++i) p.FillCircle({100.0f + i * 15, 500}, 30, Color(1, 0, 0, 0.3f));
    p.DrawText("break", TextStyle{}, {0, 0, 300, 100});
    for (int i = 0; i < 50; ++i) p.FillEllipse({100.0f + i * 15, 900}, 10, 6, Color(0, 0, 1, 0.5f));
    p.FillRect({-5000, -5000, 10, 10}, kBlue);  // off screen: dropped
  });
  // Fifty circles form one call and fifty ellipses the other. The text between them ends the first
  // batch, as painting order must hold for shapes that are blended.
  EXPECT_EQ(t.painter()->stats().geometryCalls, 2);
  EXPECT_EQ(t.painter()->stats().textDraws, 1);
}

TEST_F(SdlPainterTest, BadGeometryIsIgnored) {
  OffscreenTarget t(540, 960);
  t.Render([](Painter& p) {
    const Vertex v[3] = {{{0, 0}, kRed, {}}, {{100, 0}, kRed, {}}, {{0, 100}, kRed, {}}};
    // Valid indices are 0 to 2. The first triangle names 7 and the second -1, so both are dropped;
    // passing 5 indices below leaves the second incomplete as well.
    const int bad[6] = {0, 1, 7, -1, 1, 2};
    p.FillTriangles(v, 3, bad, 6);
    p.FillTriangles(nullptr, 0, nullptr, 0);
    p.FillTriangles(v, 3, bad, 5);  // a partial triangle at the end
    const float nan = std::nanf("");
    const Vertex broken[3] = {{{nan, 0}, kRed, {}}, {{100, 0}, kRed, {}}, {{0, 100}, kRed, {}}};
    const int ok[3] = {0, 1, 2};
    p.FillTriangles(broken, 3, ok, 3);
  });
  EXPECT_EQ(t.painter()->stats().triangles, 0);
  t.Render([](Painter& p) {  // far beyond the canvas but still covering it
    p.FillRect({-1e9f, -1e9f, 2e9f, 2e9f}, kBlue);
  });
  EXPECT_TRUE(Near(t.CanvasPixel({540, 960}), kBlue));
}

TEST_F(SdlPainterTest, CaptureReportsAnUnwritablePath) {
  std::string error;
  EXPECT_FALSE(Screenshot::Capture(Scene, "/nonexistent-dir/x.png", 108, 192, &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
  OffscreenTarget bad(0, 10);
  EXPECT_FALSE(bad.ok());
  bad.Render(Scene);  // harmless
  EXPECT_FALSE(bad.SavePng("/tmp/never.png", &error));
}
}  // namespace

namespace {
// Drawn by hand into the surface and by SDL alone: the same picture, up to
// rounding and edges that move by a pixel.
TEST_F(SdlPainterTest, DirectDrawingMatchesSdlDrawing) {
  struct Case {
    const char* name;
    std::function<void(Painter&)> draw;
  } cases[] = {
      {"opaque rect",
       [](Painter& p) {
         // The frame below moves the origin to 540, 960, so this spans x 740 to 1240.5 and y 1260
         // to 1660.25: it runs off the right of the canvas and its top falls between pixels.
         p.FillRect({200, 300, 500.5f, 400.25f}, kRed);
       }},
      {"translucent rect",
       [](Painter& p) {
         p.FillRect({200, 300, 500, 400}, Color(0.2f, 0.5f, 0.9f, 0.5f));
       }},
      {"gradient",
       [](Painter& p) {
         p.FillRectGradient({100, 200, 800, 1200}, kBlue, Color(1, 1, 1, 0.3f));
       }},
      {"clipped rect",
       [](Painter& p) {
         p.PushClip({300, 300, 200, 200});
         p.FillRect({0, 0, 1080, 1920}, kBlue);
         p.PopClip();
       }},
      {"picture",
       [](Painter& p) {
         p.DrawCached(7, {-90, -90, 180, 200}, Sprite);
       }},
      {"faded picture",
       [](Painter& p) {
         p.PushTint(Color(0.5f, 1, 0.8f, 0.6f));
         p.DrawCached(7, {-90, -90, 180, 200}, Sprite);
         p.PopTint();
       }},
      {"upside-down picture",
       [](Painter& p) {
         // Half turns about x and y together flip both axes: {0, 100} lands at {0, -100}.
         p.PushTransform(Affine::FromTransform({0, 0, 0}, {180, 180, 0}, {1, 1, 1}));
         p.DrawCached(7, {-90, -90, 180, 200}, Sprite);
         p.PopTransform();
       }},
      {"text",
       [](Painter& p) {
         TextStyle s;
         s.size = 48;
         s.color = Color(0.1f, 0.2f, 0.6f, 0.9f);
         s.outline = 3;
         p.DrawText("안녕 学校 Hello", s, {-400, -60, 800, 120});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OffscreenTarget direct(540, 960), sdl(540, 960);
    // Without its surface the painter can only go through SDL. The other keeps its surface, and
    // the assertion below stops the test from comparing SDL with itself.
    sdl.painter()->SetSurface(nullptr);
    ASSERT_TRUE(direct.painter()->drawsDirectly());
    auto frame = [&](Painter& p) {
      p.FillRect({0, 0, 1080, 1920}, kPaper);
      p.FillCircle({540, 960}, 300, Color(0.1f, 0.7f, 0.2f));
      p.PushTransform(Affine::Translate({540, 960}));
      c.draw(p);
      p.PopTransform();
    };
    for (int i = 0; i < 2; ++i) {  // recording, then from the cache
      direct.Render(frame);
      sdl.Render(frame);
    }
    EXPECT_GT(direct.painter()->stats().directDraws, 0);
    EXPECT_EQ(sdl.painter()->stats().directDraws, 0);
    long bad = 0;
    for (int y = 1; y < 959; ++y)
      for (int x = 1; x < 539; ++x) {
        // Within the range of the SDL pixels around it, channel by channel.
        const Rgba d = Unpack(direct.Pixel(x, y));
        Rgba lo{255, 255, 255, 0}, hi{0, 0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const Rgba s = Unpack(sdl.Pixel(x + dx, y + dy));
            lo = {std::min(lo.r, s.r), std::min(lo.g, s.g), std::min(lo.b, s.b), 0};
            hi = {std::max(hi.r, s.r), std::max(hi.g, s.g), std::max(hi.b, s.b), 0};
          }
        const bool near = d.r >= lo.r - 4 && d.r <= hi.r + 4 && d.g >= lo.g - 4 && d.g <= hi.g + 4 && d.b >= lo.b - 4 &&
                          d.b <= hi.b + 4;
        // Adds at most 1 for a pixel, however many channels are off; the cached comparison above
        // counts channels.
        bad += !near;
      }
    // The rasteriser's fringe samples fractional edges a little differently:
    // allow part of one edge, far less than a wrong colour or place gives.
    EXPECT_LT(bad, 250) << "pixels unlike the SDL picture around them";
  }
}

// A picture keeps only its visible pixels: content off the centre of
// generous bounds still lands where it was drawn, through SDL or by hand.
TEST_F(SdlPainterTest, PicturesKeepOnlyTheirVisiblePart) {
  for (bool byHand : {true, false}) {
    SCOPED_TRACE(byHand ? "by hand" : "through SDL");
    OffscreenTarget t(540, 960);
    if (!byHand) t.painter()->SetSurface(nullptr);
    auto frame = [](Painter& p) {
      p.FillRect({0, 0, 1080, 1920}, kPaper);
      p.PushTransform(Affine::Translate({540, 960}));
      p.DrawCached(3, {-400, -400, 800, 800}, [](Painter& q) { q.FillRect({100, 100, 60, 60}, kBlue); });
      p.PopTransform();
    };
    t.Render(frame);
    t.Render(frame);
    EXPECT_EQ(t.painter()->stats().cacheRecords, 0) << "kept";
    // The square lands at 640 to 700 by 1060 to 1120. These points read the second frame, drawn
    // from the kept texture, and the two paper points lie 40 units off its corners, where a
    // misplaced picture could show.
    EXPECT_TRUE(Near(t.CanvasPixel({670, 1090}), kBlue));
    EXPECT_TRUE(Near(t.CanvasPixel({600, 1020}), kPaper));
    EXPECT_TRUE(Near(t.CanvasPixel({740, 1160}), kPaper));
  }
}
}  // namespace
