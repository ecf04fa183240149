/*
 * Draws the icon with the game's sprites at eight sizes and saves each as a PNG with transparency.
 * Each size is rendered twice, on black and on white, and the two results are combined into colour
 * and alpha. The first failure stops the work, leaving sizes already written in place.
 */
#include "app/IconWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "art/Palette.h"
#include "art/school/SchoolArt.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprites.h"

namespace {
// The canvas square in the middle of the portrait canvas becomes the icon.
constexpr float kSide = 1080, kMidY = 960;

void DrawIcon(Painter& p) {
  const Rect square = Rect::Centered({540, kMidY}, {kSide, kSide});
  p.FillRoundedRectGradient(Rect::Centered(square.center(), {1000, 1000}), 200, Color::Rgb(0x8fd3f5),
                            Color::Rgb(0xd8f1ff));
  // The nest is painted first, so the egg covers it where they overlap.
  Sprites::Find("nest")->draw(p, Rect::Centered({540, kMidY - 230}, {860, 430}));
  Sprites::Find("egg")->draw(p, Rect::Centered({540, kMidY + 40}, {560, 672}));
}
}  // namespace

bool WriteIcons(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  // Must come before the first render, because DrawIcon uses the result of Sprites::Find without a
  // check.
  RegisterSchoolArt();
  for (int n : {16, 24, 32, 48, 64, 128, 256, 512}) {
    // The portrait canvas fits the target's width, so the middle n x n pixels are the square.
    const int h = n * 1920 / 1080;
    // For n = 16 the height is 28 and top below is 6, so rows 6 to 21 are kept.
    OffscreenTarget target(n, h);
    if (!target.ok()) return error = "cannot draw the icon: " + target.error(), false;
    // Drawn once on black and once on white: the difference gives each pixel's coverage,
    // so the icon's corners are transparent.
    std::vector<uint32_t> onBlack(size_t(n) * n);
    target.Render(DrawIcon, Color::Black());
    const int top = (h - n) / 2;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) onBlack[size_t(y) * n + x] = target.Pixel(x, top + y);
    target.Render(DrawIcon, Color::White());
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return error = std::string("cannot draw the icon: ") + SDL_GetError(), false;
    for (int y = 0; y < n; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + size_t(y) * icon->pitch);
      for (int x = 0; x < n; ++x) {
        // A half-covered pixel of value 200 reads about 100 on black and 227 on white: alpha is
        // 255 - 127 = 128, and 100 * 255 / 128 gives back 199. The lowest alpha of the three
        // channels is used; at zero the division is skipped and the pixel stays fully transparent.
        const uint32_t b = onBlack[size_t(y) * n + x], w = target.Pixel(x, top + y);
        int alpha = 255;
        for (int k = 0; k < 3; ++k)
          alpha = std::min(alpha, 255 - (int(w >> (8 * k) & 0xff) - int(b >> (8 * k) & 0xff)));
        alpha = std::clamp(alpha, 0, 255);
        uint32_t px = uint32_t(alpha) << 24;
        for (int k = 0; k < 3 && alpha > 0; ++k)
          px |= uint32_t(std::min(255, int(b >> (8 * k) & 0xff) * 255 / alpha)) << (8 * k);
        row[x] = px;
      }
    }
    const fs::path folder = fs::path(dir) / "hicolor" / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string file = (folder / "quillhaven.png").string();
    // The surface is freed before the result is tested, so both outcomes release it.
    const bool ok = !ec && IMG_SavePNG(icon, file.c_str()) == 0;
    SDL_FreeSurface(icon);
    if (!ok) return error = "cannot write " + file, false;
  }
  return true;
}
