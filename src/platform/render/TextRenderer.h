// Text for the SDL backends: font choice by language with per-glyph fallback,
// wrapping, alignment and outlines, with rendered lines cached as textures.
//
// Contract:
// - The SDL_Renderer given at construction must outlive the TextRenderer;
//   its textures belong to that renderer. SDL_ttf is initialised here
//   (reference counted), so several renderers may live at once.
// - Layout happens in local units at the style's size, so line breaks do not
//   depend on the window size; Draw renders glyphs at the output pixel size
//   it is given, so text stays crisp at any scale.
// - Rendered lines are kept as coverage masks; a renderer texture is made
//   for a line only when it is drawn through the renderer.
// - Fonts: NanumGothic (regular/bold) for Korean and English, IPAexGothic for
//   Japanese (chosen by Locale::language()), each falling back to the other
//   for glyphs it lacks.
// - A missing font file never crashes: CheckFonts names the Debian package to
//   install; drawing without any font logs once and draws nothing, measuring
//   then estimates.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Painter.h"

struct SDL_Renderer;
struct SDL_Surface;

struct TextLayout {
  std::vector<std::string> lines;  // UTF-8, without the spaces they broke at
  std::vector<float> widths;       // each line's width, local units
  float width = 0;                 // the widest line
  float lineAdvance = 0;           // style.size * lineSpacing
  float height() const { return lineAdvance * static_cast<float>(lines.size()); }
};

// Where a text goes, in output pixels (y down).
struct TextPlacement {
  Vec2 center;                          // the box centre
  Vec2 size;                            // the box size
  float outputScale = 1;                // output pixels per canvas pixel
  float localScale = 1;                 // canvas pixels per local unit (the painter transform)
  float wrapWidth = 0;                  // the box width in local units (line breaks)
  float boxHeight = 0;                  // the box height in local units (shrink to fit); 0: no limit
  Color color = Color::Black();         // tint already applied
  Color outlineColor = Color::White();  // tint already applied
  // Software drawing: the surface the renderer draws into (its pending
  // commands already done) and the clip in its pixels. Lines that land
  // unscaled are blended into it by hand; others go through the renderer.
  SDL_Surface* surface = nullptr;
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } clip;
};

class TextRenderer {
 public:
  struct FontFiles {
    std::string regular, bold, japanese;
    static FontFiles Default();
  };
  enum class Face { Nanum, NanumBold, IPAex, None };

  explicit TextRenderer(SDL_Renderer* renderer, FontFiles files = FontFiles::Default());
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False with a message naming the missing file and the package to install.
  static bool CheckFonts(std::string* message);
  static bool CheckFonts(const FontFiles& files, std::string* message);

  // Lines of `text` in a box `maxWidth` wide (<= 0 or !style.wrap: explicit breaks only).
  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, float maxWidth);
  Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);
  // The size the text is drawn at in a box (local units): style.size when it
  // fits or does not shrink, else the largest size down to style.fitFloor()
  // at which it fits, else the floor.
  float FitSize(std::string_view text, const TextStyle& style, Vec2 box);
  // Whether the text at `style.size` fits the box: its lines within the height
  // and no word broken across lines or wider than the box.
  bool Fits(std::string_view text, const TextStyle& style, Vec2 box);
  void Draw(std::string_view text, const TextStyle& style, const TextPlacement& where);

  // The face that draws code point `cp` under the current language.
  Face FaceFor(char32_t cp, const TextStyle& style);
  bool hasFonts() const;
  size_t cachedLineCount() const;
  void SetLineCacheCapacity(size_t lines);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
