/*
 * Checks how text is measured, wrapped, fitted and drawn, partly by asking the text renderer of an
 * off-screen target and partly by drawing dark text on white and finding the box of dark pixels.
 * The language set in Locale steers the choice of font, so tests that depend on it set it before
 * they lay text out, and the fixtures return it to English. Layout and fitting checks need no
 * drawing, which is why the last fixture gets by with a 64 x 64 target.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/TextRenderer.h"

namespace {
using Face = TextRenderer::Face;

class TextRendererTest : public ::testing::Test {
 protected:
  TextRendererTest() : target(1080, 1920) {}
  void TearDown() override { Locale::Set(Language::English); }
  TextRenderer& text() { return *target.text(); }
  std::string Joined(const TextLayout& l, const char* sep) {
    std::string s;
    for (size_t i = 0; i < l.lines.size(); ++i) s += (i ? sep : "") + l.lines[i];
    return s;
  }
  // Bounding box (image pixels) of the dark pixels, or w < 0 when there are none.
  SDL_Rect Ink() {
    // Starting from an impossible box lets the first dark pixel set all four edges; with none, the
    // width comes out as -1 - 2^30, negative and without overflow. Only green is tested. Sizes are
    // last minus first, so a single pixel gives width 0, and callers check for >= 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = 0; y < target.height(); ++y)
      for (int x = 0; x < target.width(); ++x)
        if (((target.Pixel(x, y) >> 8) & 0xff) < 128) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  void Draw(const std::string& s, TextStyle style, Rect box) {
    target.Render([&](Painter& p) {
      p.FillRect({0, 0, 1080, 1920}, Color::White());
      p.DrawText(s, style, box);
    });
  }
  OffscreenTarget target;
};

TEST_F(TextRendererTest, FontsAreInstalledAndMissingOnesNameThePackage) {
  std::string message;
  EXPECT_TRUE(TextRenderer::CheckFonts(&message)) << message;
  auto files = TextRenderer::FontFiles::Default();
  files.regular = "/nonexistent/NanumGothic.ttf";
  files.japanese = "/nonexistent/ipaexg.ttf";
  EXPECT_FALSE(TextRenderer::CheckFonts(files, &message));
  EXPECT_NE(message.find("fonts-nanum"), std::string::npos) << message;
  EXPECT_NE(message.find("fonts-ipaexfont-gothic"), std::string::npos) << message;
  EXPECT_NE(message.find("/nonexistent/NanumGothic.ttf"), std::string::npos) << message;
}

TEST_F(TextRendererTest, FaceIsChosenByLanguageWithPerGlyphFallback) {
  // Language and glyph both count: 学 comes from IPAex in Korean too, and 한 from Nanum in Japanese
  // too. Bold text gets NanumBold where Nanum would serve.
  struct Case {
    Language lang;
    char32_t cp;
    bool bold;
    Face face;
  } cases[] = {
      {Language::Japanese, U'学', false, Face::IPAex}, {Language::Japanese, U'あ', false, Face::IPAex},
      {Language::Japanese, U'한', false, Face::Nanum}, {Language::Japanese, U'한', true, Face::NanumBold},
      {Language::Korean, U'한', false, Face::Nanum},   {Language::Korean, U'学', false, Face::IPAex},
      {Language::English, U'A', false, Face::Nanum},   {Language::English, U'A', true, Face::NanumBold},
      {Language::English, U'✓', false, Face::IPAex},
  };
  for (const Case& c : cases) {
    Locale::Set(c.lang);
    TextStyle s;
    s.bold = c.bold;
    EXPECT_EQ(text().FaceFor(c.cp, s), c.face)
        << Locale::Code(c.lang) << " U+" << std::hex << static_cast<uint32_t>(c.cp);
  }
}

TEST_F(TextRendererTest, WrapsEnglishAtSpacesAndJapaneseBetweenCharacters) {
  TextStyle s;
  s.size = 40;
  const std::string english = "The quick brown chick jumps over the lazy school fence every morning";
  const auto one = text().Layout(english, s, 0);
  ASSERT_EQ(one->lines.size(), 1u);
  const auto narrow = text().Layout(english, s, 300);
  EXPECT_GE(narrow->lines.size(), 4u);
  EXPECT_EQ(Joined(*narrow, " "), english);  // breaks only at spaces, none lost
  for (float w : narrow->widths) EXPECT_LE(w, 300.5f);
  // Height counts whole lines, each 40 times lineSpacing high, while the width of unlimited text
  // is that of its one line.
  EXPECT_NEAR(text().Measure(english, s, 300).y, narrow->lines.size() * 40 * s.lineSpacing, 1e-3);
  EXPECT_NEAR(text().Measure(english, s, 0).x, one->width, 1e-3);

  Locale::Set(Language::Japanese);
  const std::string japanese = "ひよこ学校へようこそ。今日は試験の日です。";
  const auto ja = text().Layout(japanese, s, 170);
  EXPECT_GE(ja->lines.size(), 3u);
  EXPECT_EQ(Joined(*ja, ""), japanese);
  // rfind with position 0 returns 0 just when the line begins with the mark. The first line is
  // left out because nothing was wrapped before it.
  for (size_t i = 1; i < ja->lines.size(); ++i) EXPECT_NE(ja->lines[i].rfind("。", 0), 0u) << "line starts with 。";

  const auto word = text().Layout("Supercalifragilistic", s, 120);  // wider than the box
  EXPECT_GE(word->lines.size(), 2u);
  EXPECT_EQ(Joined(*word, ""), "Supercalifragilistic");

  // Without wrapping the width of 100 is ignored and only the newline breaks; empty text gives no
  // line at all rather than one empty line.
  s.wrap = false;
  const auto explicitBreaks = text().Layout("first line\nsecond line that is long", s, 100);
  ASSERT_EQ(explicitBreaks->lines.size(), 2u);
  EXPECT_EQ(explicitBreaks->lines[1], "second line that is long");
  EXPECT_EQ(text().Layout("", s, 100)->lines.size(), 0u);
}

TEST_F(TextRendererTest, KanjiRendersInJapaneseAndInvalidTextDoesNotCrash) {
  Locale::Set(Language::Japanese);
  TextStyle s;
  s.size = 120;
  Draw("学", s, {340, 760, 400, 400});
  const SDL_Rect ink = Ink();
  ASSERT_GE(ink.w, 0) << "no glyph drawn";
  EXPECT_GT(ink.w, 60);
  EXPECT_GT(ink.h, 60);
  // ff and fe never occur in UTF-8, and e3 81 is a three-byte character cut off after two, at the
  // very end of the string.
  Draw("bad \xff\xfe utf-8 \xe3\x81", s, {0, 760, 1080, 400});
  EXPECT_GE(Ink().w, 0);
  TextStyle nonsense;
  // Each of these would spoil a size calculation if used as given; ink on the page and a positive
  // measured width show that the text still gets a usable size.
  nonsense.size = std::nanf("");
  nonsense.lineSpacing = -3;
  nonsense.outline = INFINITY;
  Draw("still drawn", nonsense, {0, 760, 1080, 400});
  EXPECT_GE(Ink().w, 0);
  EXPECT_GT(text().Measure("x", nonsense, std::nanf("")).x, 0);
}

TEST_F(TextRendererTest, AlignsInsideTheBoxWithYUp) {
  const Rect box{200, 1400, 600, 300};  // image rows 220..520
  struct Case {
    TextAlign h;
    TextVAlign v;
  } cases[] = {{TextAlign::Left, TextVAlign::Top},
               {TextAlign::Center, TextVAlign::Middle},
               {TextAlign::Right, TextVAlign::Bottom}};
  for (const Case& c : cases) {
    TextStyle s;
    s.size = 50;
    s.align = c.h;
    s.valign = c.v;
    Draw("Align", s, box);
    const SDL_Rect ink = Ink();
    ASSERT_GE(ink.w, 0);
    // The box tops out at canvas y 1400 + 300 = 1700, which is image row 220. The limits for top
    // and bottom are looser because a line is taller than the ink of its letters.
    const int boxLeft = 200, boxRight = 800, boxTop = 1920 - 1700, boxBottom = 1920 - 1400;
    SCOPED_TRACE(static_cast<int>(c.h));
    if (c.h == TextAlign::Left) {
      EXPECT_NEAR(ink.x, boxLeft, 8);
    }
    if (c.h == TextAlign::Right) {
      EXPECT_NEAR(ink.x + ink.w, boxRight, 8);
    }
    if (c.h == TextAlign::Center) {
      EXPECT_NEAR(ink.x + ink.w / 2, 500, 4);
    }
    if (c.v == TextVAlign::Top) {
      EXPECT_NEAR(ink.y, boxTop, 16);
    }
    if (c.v == TextVAlign::Bottom) {
      EXPECT_NEAR(ink.y + ink.h, boxBottom, 16);
    }
    if (c.v == TextVAlign::Middle) {
      EXPECT_NEAR(ink.y + ink.h / 2, (boxTop + boxBottom) / 2, 8);
    }
  }
}

TEST_F(TextRendererTest, OutlineWidensTheInkAndUnknownFontsFallBack) {
  TextStyle s;
  s.size = 60;
  s.color = Color::Black();
  Draw("Outline", s, {0, 900, 1080, 200});
  const SDL_Rect plain = Ink();
  s.outline = 4;
  s.outlineColor = Color::Rgb(0x202020);
  Draw("Outline", s, {0, 900, 1080, 200});
  const SDL_Rect outlined = Ink();
  // An outline of 4 adds that much on the left and on the right, so 8 in all. Its colour, with
  // green 32, is below Ink's limit of 128 and is counted.
  EXPECT_NEAR(outlined.w - plain.w, 8, 3);

  // The unknown font is drawn twice, with different text so that a kept line can't hide it, yet it
  // may be logged once only.
  LogCapture log;
  s.font = "ComicSansPlease";
  Draw("x", s, {0, 900, 1080, 200});
  Draw("y", s, {0, 900, 1080, 200});
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_GE(Ink().w, 0);
}

TEST_F(TextRendererTest, ScaledTextStaysInItsBoxAndLinesAreCached) {
  TextStyle s;
  s.size = 40;
  target.Render([&](Painter& p) {
    p.FillRect({0, 0, 1080, 1920}, Color::White());
    p.PushTransform(Affine::Translate({540, 960}) * Affine::Scale({2, 2}));
    p.DrawText("Big", s, {-100, -30, 200, 60});
    p.PopTransform();
  });
  const SDL_Rect ink = Ink();
  EXPECT_GT(ink.h, 50);  // twice the 40 px size
  EXPECT_NEAR(ink.x + ink.w / 2, 540, 4);
  // The same word was drawn above at twice the scale; at plain size it needs one new line, which
  // the second Draw reuses.
  const size_t lines = text().cachedLineCount();
  Draw("Big", s, {0, 0, 300, 100});
  Draw("Big", s, {0, 0, 300, 100});
  EXPECT_EQ(text().cachedLineCount(), lines + 1);
}
}  // namespace

namespace {
class TextFit : public ::testing::Test {
 protected:
  TextFit() : target(64, 64) {}
  void TearDown() override { Locale::Set(Language::English); }
  OffscreenTarget target;
};

TEST_F(TextFit, TextShrinksToItsBoxDownToTheFloorAndNeverBreaksAWord) {
  TextRenderer& tr = *target.text();
  struct Case {
    Language lang;
    const char* text;
    Vec2 box;
    bool shrinks;
  };
  const Case cases[] = {
      {Language::English, "Hi", {300, 60}, false},
      {Language::English, "A description that runs over two lines", {300, 60}, true},
      {Language::English, "Unbelievable", {150, 60}, true},  // one word wider than the box
      {Language::Korean, "졸업생이 있어야 고용할 수 있습니다", {240, 50}, true},
      {Language::Japanese, "卒業生がいないと雇えません", {240, 50}, true},
  };
  for (const Case& c : cases) {
    Locale::Set(c.lang);
    TextStyle style;
    style.size = 40;
    const float size = tr.FitSize(c.text, style, c.box);
    EXPECT_EQ(size < style.size, c.shrinks) << c.text;
    EXPECT_GE(size, style.fitFloor()) << c.text;
    style.size = size;
    EXPECT_TRUE(tr.Fits(c.text, style, c.box)) << c.text << " at " << size;
    // Two units more must fail to fit: FitSize may stop short of the largest size, but by less
    // than 2.
    style.size = size + 2;
    if (c.shrinks) {
      EXPECT_FALSE(tr.Fits(c.text, style, c.box)) << c.text << " could be larger";
    }
  }
}

TEST_F(TextFit, WhatCannotFitStopsAtTheFloorAndFittingCanBeTurnedOff) {
  TextRenderer& tr = *target.text();
  TextStyle style;
  style.size = 40;
  // The floor of 30 wins although the text still overflows there, and with shrinkToFit off the
  // size of 40 comes back unchanged.
  style.minSize = 30;
  const std::string tooLong = "far too many words for a very small box indeed";
  EXPECT_FLOAT_EQ(tr.FitSize(tooLong, style, {200, 40}), 30);
  style.shrinkToFit = false;
  EXPECT_FLOAT_EQ(tr.FitSize(tooLong, style, {200, 40}), 40);
}
}  // namespace
