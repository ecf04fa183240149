// The seasonal dice events' pictures: the event items (candy cane, songpyeon,
// lucky bag, 100 x 100), the board's ground of each season (940 x 620,
// stretched), its square tiles (100 x 100), the start flag and the small die
// of the extra-roll squares.
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
struct BoardLook {
  Color low, high, path, dot;
};
constexpr float BW = 940, BH = 620;

// The walk's path under the squares: three rows joined at alternate ends
// (the squares' centres sit at x 80..860 and y 80, 310, 540 of the box).
void Path(Painter& p, Color c) {
  const float y0 = 80, y1 = 310, y2 = 540, h = 70;
  p.FillRoundedRect({45, y0 - h / 2, 850, h}, h / 2, c);
  p.FillRoundedRect({45, y1 - h / 2, 850, h}, h / 2, c);
  p.FillRoundedRect({45, y2 - h / 2, 720, h}, h / 2, c);
  p.FillRoundedRect({860 - h / 2, y0, h, y1 - y0}, 0, c);
  p.FillRoundedRect({80 - h / 2, y1, h, y2 - y1}, 0, c);
}

void Ground(Painter& p, const BoardLook& l) {
  p.FillRoundedRect({0, 0, BW, BH}, 46, kInk);
  p.FillRoundedRectGradient({5, 5, BW - 10, BH - 10}, 42, l.low, l.high);
  Path(p, l.path);
  for (int i = 0; i < 26; ++i) {  // a scatter that is the same every time
    const float x = std::fmod(37.0f + i * 151.7f, BW - 60) + 30, y = std::fmod(23.0f + i * 97.3f, BH - 60) + 30;
    p.FillCircle({x, y}, 4 + (i % 3) * 2.0f, l.dot);
  }
  p.StrokeRoundedRect({14, 14, BW - 28, BH - 28}, 34, 3, Alpha(kWhite, 0.55f));
}

void Pine(Painter& p, Vec2 base, float s, Color leaf, Color snow) {
  p.FillRect({base.x - 6 * s, base.y, 12 * s, 16 * s}, kWoodDark);
  for (int k = 0; k < 3; ++k) {
    const float y = base.y + 12 * s + k * 22 * s, w = (44 - k * 11) * s;
    Convex(p, {{base.x - w, y}, {base.x + w, y}, {base.x, y + 36 * s}}, leaf, 3);
    p.FillConvex({{base.x - w * 0.35f, y + 22 * s}, {base.x + w * 0.35f, y + 22 * s}, {base.x, y + 36 * s}}, snow);
  }
}
}  // namespace

void IconCandy(Painter& p) {
  // A candy cane: a hook of red and white bands, with a green bow.
  std::vector<Vec2> cane{{40, 12}, {40, 30}, {40, 48}, {40, 66}};
  for (int i = 0; i <= 8; ++i) {
    const float a = kPi * i / 8;
    cane.push_back({58 - 18 * std::cos(a), 66 + 18 * std::sin(a)});
  }
  cane.push_back({76, 56});
  p.StrokePolyline(cane, 24, kInk);
  p.StrokePolyline(cane, 16, kWhite);
  for (size_t i = 0; i + 1 < cane.size(); i += 2) {
    const Vec2 a = cane[i], b = cane[i + 1];
    const Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    p.Line({Lerp(a.x, m.x, 0.4f), Lerp(a.y, m.y, 0.4f)}, {Lerp(b.x, m.x, 0.4f), Lerp(b.y, m.y, 0.4f)}, 16, C(0xe8434a));
  }
  Shine(p, {36, 56}, 2.5f, 9);
  Convex(p, {{40, 44}, {22, 54}, {22, 34}}, C(0x5fae4a), 3);
  Convex(p, {{40, 44}, {58, 54}, {58, 34}}, C(0x5fae4a), 3);
  Disc(p, {40, 44}, 7, C(0x7cc95a), 3);
}

void IconSongpyeon(Painter& p) {
  // Three half-moon rice cakes on a pine-needle bed.
  for (int i = 0; i < 5; ++i) Seg(p, {14.0f + i * 4, 22}, {86.0f - i * 3, 30.0f + i}, C(0x5fae4a), 3);
  const Color cakes[3] = {C(0xf7f0e2), C(0xf6b3c8), C(0xb9dc8c)};
  const Vec2 at[3] = {{30, 40}, {70, 40}, {50, 62}};
  for (int i = 0; i < 3; ++i) {
    std::vector<Vec2> half = Arch(at[i], 22, 20, true, 16);
    half.push_back({at[i].x - 22, at[i].y});
    Shape(p, half, cakes[i], 3.5f);
    Shine(p, {at[i].x - 7, at[i].y + 11}, 6, 3, 20);
  }
}

void IconLuckyBag(Painter& p) {
  // A New Year's pouch: a round bag, a gathered neck and a gold cord.
  Shape(p, Painter::EllipsePoints({50, 38}, 34, 30, 0, 32), C(0xe8434a), 4);
  Convex(p, {{34, 62}, {66, 62}, {74, 84}, {26, 84}}, C(0xf0675a), 4);
  p.FillRoundedRect({30, 58, 40, 8}, 4, kGold);
  Disc(p, {50, 38}, 12, kGold, 3);
  p.FillPolygon(StarPts({50, 38}, 8, 3.5f), C(0xe8434a));
  Shine(p, {34, 48}, 8, 4, 30);
}

void BoardGround(Painter& p, int season) {
  const BoardLook looks[3] = {
      {C(0xcfe9f7), C(0xf4fbff), C(0xffffff, 0.85f), C(0xffffff, 0.9f)},  // snow
      {C(0xf4c27a), C(0xfde7bf), C(0xfff3dc, 0.85f), C(0xe89a4a, 0.5f)},  // harvest fields
      {C(0xf7d6c6), C(0xfff1e4), C(0xfff8ee, 0.9f), C(0xe8534a, 0.35f)},  // New Year red and gold
  };
  Ground(p, looks[season]);
  if (season == 0) {
    Pine(p, {880, 430}, 0.8f, C(0x4f9a5a), kWhite);
    Pine(p, {880, 150}, 0.6f, C(0x4f9a5a), kWhite);
  } else if (season == 1) {
    Disc(p, {880, 560}, 42, C(0xfff1a8), 4);  // the full moon
    p.FillCircle({866, 572}, 8, Alpha(C(0xe0c060), 0.6f));
  } else {
    for (int i = 0; i < 3; ++i) StarShape(p, {860.0f + i * 28, 560.0f - (i % 2) * 20}, 14, kGold, 3);
  }
}

void BoardTile(Painter& p, int season) {
  const Color fills[3] = {C(0xffffff), C(0xfff0c8), C(0xffe2d8)};
  Block(p, {6, 6, 88, 88}, 18, fills[season]);
}

void BoardStart(Painter& p) {
  Block(p, {6, 6, 88, 88}, 18, C(0x7cc95a));
  p.FillRect({30, 22, 6, 60}, kInk);
  Convex(p, {{36, 80}, {76, 68}, {36, 54}}, C(0xe8534a), 3);
}

void IconDice(Painter& p) {
  Block(p, {14, 14, 72, 72}, 16, kWhite);
  const Vec2 pips[5] = {{32, 68}, {68, 68}, {50, 50}, {32, 32}, {68, 32}};
  for (const Vec2& v : pips) p.FillCircle(v, 6.5f, C(0xe8434a));
}
}  // namespace schoolart
