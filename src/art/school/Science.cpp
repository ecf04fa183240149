// Science: the teal and white lab, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Painted from back to front: wall and tile lines, then the things hanging on them, then the
// trims. The tile lines run the full width and up to y = 500, so the pillars and ceiling must come
// later to cover their ends.
void ScienceRoom(Painter& p) {  // Science: teal and white lab
  const Color teal = C(0x4fb3aa), tealDark = C(0x2f8a84);
  Wall(p, C(0xe8f6f5), C(0xf8fdfd));
  for (float y = 230; y < 500; y += 46) p.FillRect({0, y, RW, 2}, C(0xd6ecea));
  for (float x = 46; x < RW; x += 46) p.FillRect({x, 210, 2, 290}, C(0xd6ecea));
  p.FillRect({0, kFloorTop, RW, 146}, teal);
  // Grout lines fall at 100, 136, 172 and 208; the dark band from 206 to 212 then covers the last
  // one and the upper edge of the teal.
  for (float y = kFloorTop + 36; y < 210; y += 36) p.FillRect({0, y, RW, 2.5f}, Light(teal, 0.35f));
  for (float x = 36; x < RW; x += 72) p.FillRect({x, kFloorTop, 2.5f, 146}, Light(teal, 0.35f));
  p.FillRect({0, 206, RW, 6}, tealDark);
  Window(p, {70, 260, 200, 190}, C(0xe6f2f2), C(0xd8f1fb), C(0x8fd0f0));
  // Periodic table poster.
  Box(p, {360, 250, 290, 190}, 6, kWhite);
  const Color cells[] = {C(0xff9f9f), C(0xffd27a), C(0x9fe0a0), C(0x9fcff5), C(0xd0b0f0)};
  // Row 0 is the top one, since y falls by 28 per row. The two skips carve the table's outline:
  // row 0 keeps columns 0 and 10, row 1 keeps 0, 1 and 7 to 10, and the other rows are full.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 11; ++c) {
      if (r == 0 && c > 0 && c < 10) continue;
      if (r == 1 && c > 1 && c < 7) continue;
      // Stepping the colour by 2 per column and 1 per row keeps side-by-side and stacked cells
      // different: column 3 of row 2 takes 8 % 5 = 3.
      p.FillRect({376.0f + c * 24, 400.0f - r * 28, 20, 22}, cells[(c * 2 + r) % 5]);
    }
  // Atom sign.
  Disc(p, {860, 350}, 78, tealDark);
  p.FillCircle({860, 350}, 68, C(0xeefafa));
  // An ellipse looks the same after half a turn, so angles 0, 60 and 120 spread the three orbits
  // evenly.
  for (int i = 0; i < 3; ++i) p.StrokeEllipse({860, 350}, 56, 18, 3, tealDark, i * 60.0f);
  Disc(p, {860, 350}, 11, C(0xff8a6a), 3);
  // The two small dots sit at the tips of orbits: 916 is 860 + 56, and (832, 398) lies about 56
  // from the centre at 120 degrees.
  p.FillCircle({916, 350}, 5, C(0xffc83d));
  p.FillCircle({832, 398}, 5, C(0xffc83d));
  // Safety sign.
  Box(p, {690, 400, 60, 60}, 8, C(0x5ac47a));
  Cross(p, {720, 430}, 34, 11, 0, kWhite);
  Pillars(p, tealDark);
  Skirting(p, tealDark);
  FloorTiles(p, C(0xd4e8e8), C(0xbdd8d8));
  Ceiling(p, C(0xcfe6e6));
}
// base is the middle of the bottom edge and s half the width, so the flask is as tall as it is
// wide: s = 24 gives 48 by 48 with a neck 12 wide.
void Flask(Painter& p, Vec2 base, float s, Color liquid) {  // Erlenmeyer
  const std::vector<Vec2> pts{{base.x - s, base.y},
                              {base.x + s, base.y},
                              {base.x + s * 0.25f, base.y + s * 1.4f},
                              {base.x + s * 0.25f, base.y + s * 2},
                              {base.x - s * 0.25f, base.y + s * 2},
                              {base.x - s * 0.25f, base.y + s * 1.4f}};
  Convex(p, pts, C(0xeefafa, 0.95f), 3);
  // The liquid follows the sloping glass with a small gap. At its surface, 0.8 s up, the glass is
  // 0.57 s from the middle and the liquid 0.5 s.
  p.FillConvex({{base.x - s + 4, base.y + 3},
                {base.x + s - 4, base.y + 3},
                {base.x + s * 0.5f, base.y + s * 0.8f},
                {base.x - s * 0.5f, base.y + s * 0.8f}},
               liquid);
  p.FillRect({base.x - s * 0.5f, base.y + s * 0.3f, 4, s * 0.4f}, Alpha(kWhite, 0.7f));
}
void Beaker(Painter& p, Rect r, Color liquid) {
  Box(p, r, 4, C(0xeefafa), 3);
  // Liquid is inset by 4 and fills 55% of the height, so r must be wider than 8: a 36 by 42 beaker
  // gets 28 by 23.1.
  p.FillRoundedRect({r.x + 4, r.y + 4, r.w - 8, r.h * 0.55f}, 3, liquid);
  p.FillRect({r.x + 6, r.y + r.h * 0.3f, 3, r.h * 0.5f}, Alpha(kWhite, 0.7f));
}
void LabBench(Painter& p) {  // lab bench with flasks
  GroundShadow(p, 110, kGround, 96);
  Box(p, {22, kGround, 176, 90}, 6, C(0xe8f2f2));
  p.FillRect({110, kGround + 8, 3, 74}, C(0xa8c4c4));
  p.FillRoundedRect({92, 58, 12, 6}, 3, kInk);
  p.FillRoundedRect({118, 58, 12, 6}, 3, kInk);
  Block(p, {14, 100, 192, 20}, 5, C(0x2f8a84));
  // The glassware starts at y = 118, 2 below the worktop's upper edge at 120, so no gap shows
  // under it.
  Flask(p, {60, 118}, 24, C(0x7cf0a0));
  Disc(p, {112, 136}, 20, C(0xeefafa), 3);
  // A half turn starting from 180 degrees fills the lower half of the round flask. The neck is
  // boxed in afterwards and hides where it meets the circle.
  p.FillArc({112, 136}, 16, 180, 180, C(0xff8fb0));
  Box(p, {106, 152, 12, 24}, 3, C(0xeefafa), 3);
  Box(p, {144, 118, 50, 14}, 3, kWoodLight, 3);
  const Color tubes[] = {C(0xffd24a), C(0x8fc8ff), C(0xff8fb0)};
  for (int i = 0; i < 3; ++i) {
    // Tubes are 10 wide at steps of 14, which leaves gaps of 4. They come after the rack, so they
    // stand in front of it.
    Box(p, {150.0f + i * 14, 124, 10, 44}, 5, C(0xeefafa), 3);
    p.FillRoundedRect({153.0f + i * 14, 128, 4, 18}, 2, tubes[i]);
  }
}
void Microscope(Painter& p) {  // microscope
  GroundShadow(p, 110, kGround, 70);
  const Color body = C(0xf4f8f8), teal = C(0x2f8a84);
  Block(p, {50, kGround, 120, 26}, 10, teal);
  Box(p, {124, 36, 26, 30}, 6, body);
  // The curved arm bulges to the right, from -75 to 75 degrees. The stage is drawn after it and so
  // crosses in front.
  Shape(p, ArcBand({112, 110}, 30, 52, -75, 75, 12), body, 4);
  Box(p, {56, 82, 96, 14}, 4, C(0x3a4a5a));
  p.FillRect({84, 94, 40, 4}, C(0xa8dcf7));
  Disc(p, {160, 110}, 12, teal, 3);
  // The tube is laid out upright around its own origin and tilted as one piece. Its parts overlap
  // by 4 along local y: objective -48 to -32, body -36 to 44, eyepiece 40 to 66, cap 62 to 72.
  p.PushTransform(Affine::Translate({104, 146}) * Affine::Rotate(-18));
  Box(p, {-8, -48, 16, 16}, 3, C(0x3a4a5a), 3);
  Block(p, {-20, -36, 40, 80}, 10, teal);
  Box(p, {-14, 40, 28, 26}, 5, body);
  Box(p, {-17, 62, 34, 10}, 4, C(0x3a4a5a), 3);
  p.PopTransform();
}
void BeakerShelf(Painter& p) {  // beaker shelf
  GroundShadow(p, 110, kGround, 88);
  Box(p, {26, kGround, 12, 180}, 3, C(0xc8d8d8), 3);
  Box(p, {182, kGround, 12, 180}, 3, C(0xc8d8d8), 3);
  const Color liquids[] = {C(0x7cf0a0), C(0xff8fb0), C(0x8fc8ff), C(0xffd24a), C(0xc8a8ff), C(0xffa86a)};
  for (int row = 0; row < 3; ++row) {
    const float y = kGround + 14 + row * 60;
    Box(p, {18, y, 184, 12}, 3, C(0x2f8a84), 3);
    // The third board is the empty top of the shelf. Going on would also index liquids from 6,
    // past its six entries.
    if (row == 2) break;
    for (int i = 0; i < 3; ++i) {
      const int k = row * 3 + i;
      // Beakers and flasks alternate like a chessboard. A beaker is placed by its left edge and a
      // flask by its middle, so 40 and 58 centre both kinds in the same slot: 40 + 36 / 2 = 58.
      if ((row + i) % 2)
        Beaker(p, {40.0f + i * 50, y + 10, 36, 42}, liquids[k]);
      else
        Flask(p, {58.0f + i * 50, y + 10}, 17, liquids[k]);
    }
  }
}
void PeriodicTablePoster(Painter& p) {  // periodic table poster on an easel
  GroundShadow(p, 110, kGround, 76);
  // The easel goes first, so the board, which spans y 68 to 198, hides the tops of its legs.
  Seg(p, {60, kGround + 2}, {92, 190}, kWoodDark, 9);
  Seg(p, {160, kGround + 2}, {128, 190}, kWoodDark, 9);
  Seg(p, {110, kGround + 2}, {110, 80}, kWoodDark, 8);
  Box(p, {18, 68, 184, 130}, 6, kWhite);
  const Color cells[] = {C(0xff9f9f), C(0xffd27a), C(0x9fe0a0), C(0x9fcff5), C(0xd0b0f0)};
  // A nine-column form of the wall poster: row 0 keeps columns 0 and 8, row 1 keeps 0, 1 and 6 to
  // 8. The last cell ends at 30 + 8 * 18.6 + 15 = 193.8, inside the board's edge at 202.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c) {
      if (r == 0 && c > 0 && c < 8) continue;
      if (r == 1 && c > 1 && c < 6) continue;
      p.FillRect({30.0f + c * 18.6f, 166.0f - r * 20, 15, 16}, cells[(c + r * 2) % 5]);
    }
  Box(p, {30, 72, 40, 10}, 2, kGoldDark, 2);
}
void StarTelescope(Painter& p) {  // Star Telescope
  GroundShadow(p, 110, kGround, 96);
  const Color brass = C(0xe8b84a), navy = C(0x2f4a86);
  // All three ink legs go down before any wood. Doing leg after leg would draw one leg's outline
  // across another's wood where they meet. Widths 12 and 6 leave 3 of ink on each side.
  Seg(p, {110, 100}, {40, kGround + 4}, kInk, 12);
  Seg(p, {110, 100}, {180, kGround + 4}, kInk, 12);
  Seg(p, {110, 100}, {116, kGround + 4}, kInk, 12);
  Seg(p, {110, 100}, {40, kGround + 4}, C(0x9a6236), 6);
  Seg(p, {110, 100}, {180, kGround + 4}, C(0x9a6236), 6);
  Seg(p, {110, 100}, {116, kGround + 4}, C(0x9a6236), 6);
  Disc(p, {110, 104}, 14, brass);
  // The tube is built level along local x, from the eyepiece at -92 to the front ring ending at
  // 98, and then swung up by 35 degrees about a point just above the brass hub.
  p.PushTransform(Affine::Translate({110, 118}) * Affine::Rotate(35));
  Block(p, {-70, -20, 150, 40}, 12, navy);
  Box(p, {70, -26, 28, 52}, 8, brass);
  Box(p, {-92, -12, 26, 24}, 5, brass);
  p.FillRect({-30, -20, 10, 40}, brass);
  Box(p, {-20, 18, 60, 14}, 6, C(0x6a8ac8), 3);
  p.PopTransform();
  Twinkle(p, {190, 200}, 12, C(0xffd24a));
  Twinkle(p, {160, 205}, 7, C(0xffd24a));
  Twinkle(p, {204, 170}, 6, C(0xffd24a));
}
}  // namespace

// A const at namespace scope is local to its source file by default. The extern declaration in
// SchoolPictures.h is what makes this table visible elsewhere, so that include must stay.
const ClassPictures kSciencePictures{ScienceRoom,
                                     {LabBench, Microscope, BeakerShelf, PeriodicTablePoster, StarTelescope}};
}  // namespace schoolart
