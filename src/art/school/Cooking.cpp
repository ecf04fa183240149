// Cooking: the kitchen with red and white tiles, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
void CookingRoom(Painter& p) {  // Cooking: kitchen with red and white tiles
  const Color red = C(0xe05050);
  Wall(p, C(0xfff4ea), C(0xfffaf4));
  // The white base lets the loop below paint only the red tiles. Four rows of 42 make 168, so a 2
  // unit white edge stays above them.
  p.FillRect({0, kFloorTop, RW, 170}, kWhite);
  // A tile is red when row plus column is odd: the first row starts white at x 0 and turns red at
  // x 40, and the next row is the reverse. The 27 columns cover 1080 units.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 27; ++c)
      if ((r + c) % 2) p.FillRect({c * 40.0f, kFloorTop + r * 42.0f, 40, 42}, red);
  p.FillRect({0, 232, RW, 8}, C(0xb83a3a));
  // Window with gingham curtains.
  Window(p, {90, 280, 200, 170}, kWhite, C(0xd8f1fb), C(0x9ed5f2));
  for (int s = 0; s < 2; ++s) {
    const float x = s ? 250 : 70;
    p.FillConvex({{x, 460}, {x + 60, 460}, {x + (s ? 40 : 20), 330}, {x + (s ? 30 : 0), 330}}, Alpha(red, 0.85f));
  }
  // The rail spans 450 to 464 and hides the curtains' top edges at 460, so it must follow them.
  p.FillRect({62, 450, 256, 14}, C(0xb83a3a));
  // Range hood.
  Convex(p, {{450, 330}, {650, 330}, {610, 420}, {490, 420}}, C(0xd4dce4));
  // The chimney starts at 418, 2 below the top of the hood, to close the seam.
  Box(p, {520, 418, 60, 82}, 3, C(0xc4ccd4));
  p.FillRect({470, 340, 160, 10}, C(0xa8b0bc));
  // Hanging pans on a rail.
  p.FillRoundedRect({700, 440, 300, 10}, 5, C(0x8a8a96));
  const float pan[] = {24, 30, 20};
  for (int i = 0; i < 3; ++i) {
    // Each pan is laid out from its size r. The handle's top is at 410 - r, exactly where the cord
    // stops, and the disc's top is at 350 whatever r is. With r 24 the handle spans 346 to 386 and
    // overlaps the disc by 4.
    const float x = 750.0f + i * 100, r = pan[i];
    Seg(p, {x, 440}, {x, 400 - r + 10}, kInk, 3);
    Box(p, {x - 5, 370 - r, 10, 40}, 3, kWoodDark, 3);
    Disc(p, {x, 340 - r}, r + 10, i == 1 ? C(0xe07a3a) : C(0x5a5a66));
    Shine(p, {x - r * 0.4f, 348 - r}, r * 0.35f, r * 0.2f, 30);
  }
  // Spice shelf.
  Box(p, {350, 268, 80, 12}, 3, kWood, 3);
  const Color jars[] = {C(0xffc83d), C(0x7cc95a), C(0xe05050)};
  // The jars stand at 280, the shelf's top edge of 268 + 12, and run from x 354 to 426, within its
  // 350 to 430.
  for (int i = 0; i < 3; ++i) Box(p, {354.0f + i * 26, 280, 20, 30}, 4, jars[i], 3);
  Pillars(p, C(0xb83a3a));
  Skirting(p, C(0x9a2e2e));
  FloorTiles(p, C(0xfdf3ea), C(0xd94a4a), 40);
  Ceiling(p, C(0xf0e0d0));
}
void KitchenCounter(Painter& p) {  // counter with a cutting board and vegetables
  GroundShadow(p, 110, kGround, 96);
  Box(p, {22, kGround, 176, 96}, 6, kWhite);
  p.FillRect({34, kGround + 12, 150, 2}, C(0xe0d8d0));
  for (int i = 0; i < 2; ++i) p.FillRoundedRect({56.0f + i * 80, 70, 30, 7}, 3, C(0xb8b0a8));
  // The worktop ends at 124 and the things on it start at 122, so their lower edges sink in
  // slightly and look supported.
  Block(p, {14, 104, 192, 20}, 5, C(0xe05050));
  Box(p, {40, 122, 110, 16}, 6, kWoodLight, 3);
  Disc(p, {70, 152}, 16, C(0xf05a4a), 3);
  p.FillConvex({{64, 166}, {76, 166}, {70, 174}}, kLeaf);
  // The carrot lies along its own x axis with the leaf at the positive end. The turn of -15
  // degrees tips that end down, putting the leaf's centre near 147, 140.
  p.PushTransform(Affine::Translate({118, 148}) * Affine::Rotate(-15));
  Convex(p, {{-28, -6}, {24, -9}, {24, 9}, {-28, 6}}, C(0xff9f43), 3);
  p.FillEllipse({30, 0}, 10, 5, kLeaf);
  p.PopTransform();
  Box(p, {160, 122, 12, 40}, 3, C(0xc8ccd4), 3);
  Box(p, {158, 158, 16, 24}, 4, kWoodDark, 3);
}
void Fridge(Painter& p) {  // fridge
  GroundShadow(p, 110, kGround, 66);
  Block(p, {50, kGround, 120, 196}, 16, C(0xf4f8fb));
  p.FillRect({54, 140, 112, 4}, C(0xc4ccd4));
  // The two handles lie on either side of the door seam at 140 to 144, one for each door, so
  // moving the seam means moving them too.
  Box(p, {146, 100, 10, 34}, 4, C(0xa8b0bc), 3);
  Box(p, {146, 152, 10, 28}, 4, C(0xa8b0bc), 3);
  p.FillPolygon(HeartPts({82, 176}, 10), kPink);
  Disc(p, {108, 172}, 7, C(0xffd24a), 3);
  Box(p, {70, 74, 36, 44}, 3, C(0xfff3a0), 3);
  p.FillRect({76, 100, 24, 3}, Alpha(kInk, 0.4f));
  p.FillRect({76, 90, 18, 3}, Alpha(kInk, 0.4f));
  p.FillCircle({88, 114}, 4, kRed);
}
void Stove(Painter& p) {  // stove with a pot
  GroundShadow(p, 110, kGround, 92);
  Block(p, {22, kGround, 176, 110}, 8, C(0xe8ecf0));
  Box(p, {40, 30, 140, 60}, 6, C(0x3a3a48));
  p.FillRect({50, 40, 120, 40}, Alpha(C(0xff8a3a), 0.35f));
  for (int i = 0; i < 3; ++i) Disc(p, {70.0f + i * 40, 104}, 6, C(0x5a5a66), 3);
  Box(p, {22, 118, 176, 10}, 3, C(0x5a5a66), 3);
  Box(p, {56, 126, 108, 54}, 10, C(0xe05050));
  // The pot spans x 56 to 164, so each 16 wide handle is half on it and half outside. They follow
  // the pot because they would otherwise be half hidden.
  Box(p, {48, 158, 16, 10}, 4, C(0x3a3a48), 3);
  Box(p, {156, 158, 16, 10}, 4, C(0x3a3a48), 3);
  Box(p, {52, 176, 116, 10}, 5, C(0xc04040), 3);
  Disc(p, {110, 190}, 7, C(0x3a3a48), 3);
  Shine(p, {80, 152}, 10, 14, 0);
  // The steam starts at 198, just above the lid knob's top at 190 + 7. Each of the three lines
  // swings 6 units right and back.
  for (int i = 0; i < 3; ++i)
    p.StrokePolyline({{86.0f + i * 24, 198}, {92.0f + i * 24, 206}, {86.0f + i * 24, 214}}, 3, Alpha(kGrey, 0.8f));
}
void StandMixer(Painter& p) {  // stand mixer
  GroundShadow(p, 110, kGround, 72);
  const Color mint = C(0x9ee0c8);
  Block(p, {40, kGround, 140, 24}, 10, mint);
  Box(p, {140, 34, 34, 110}, 12, mint);
  Shape(p, {{28, 150}, {176, 150}, {180, 190}, {150, 200}, {60, 200}, {28, 184}}, mint, 4);
  Shine(p, {80, 186}, 30, 6, 0);
  // The shaft ends at the bowl's rim, 116, and the bowl is painted afterwards, so its outline
  // covers the join.
  Seg(p, {90, 150}, {90, 116}, C(0xa8b0bc), 6);
  // The bowl is symmetrical about x 90, the shaft's position: 38 pairs with 142, and 52 with 128.
  // The cream below uses the same centre and rim height.
  Shape(p, {{38, 116}, {142, 116}, {128, 70}, {110, 56}, {70, 56}, {52, 70}}, C(0xd8dce4), 4);
  p.FillEllipse({90, 116}, 46, 6, kCream);
  Disc(p, {158, 126}, 6, C(0xffd24a), 3);
}
void StoneOven(Painter& p) {  // Stone Oven
  GroundShadow(p, 110, kGround, 104);
  const Color stone = C(0xc8a890), stone2 = C(0xb09078);
  // The chimney comes before the dome, which covers its lower part.
  Box(p, {150, 150, 36, 64}, 4, C(0x9a7a68));
  Block(p, {10, kGround, 200, 44}, 8, C(0x9a7a68));
  // The outline begins with the two base corners, 110 - 94 and 110 + 94, and the arch points are
  // added after the right one to lead back to the left.
  std::vector<Vec2> dome{{16, 56}, {204, 56}};
  for (const Vec2& v : Arch({110, 56}, 94, 120, true, 16)) dome.push_back(v);
  // Index 2 is the first point taken from Arch, and pop_back removes the last one, so the base
  // corners alone form the ends. This needs Arch to return at least two points.
  dome.erase(dome.begin() + 2);
  dome.pop_back();
  Shape(p, dome, stone, 5);
  const Vec2 bricks[] = {{50, 100}, {80, 150}, {140, 150}, {170, 100}, {110, 162}, {40, 70}, {180, 70}};
  for (const Vec2& b : bricks) p.FillRoundedRect({b.x - 14, b.y - 7, 28, 14}, 5, stone2);
  // The mouth is built like the dome, with a half width of 40 giving corners at 70 and 150. A new
  // width has to change both the corners and the Arch call.
  std::vector<Vec2> mouth{{70, 56}, {150, 56}};
  for (const Vec2& v : Arch({110, 56}, 40, 50, true, 12)) mouth.push_back(v);
  mouth.erase(mouth.begin() + 2);
  mouth.pop_back();
  Shape(p, mouth, C(0x3a1e14), 5);
  // The flames follow the dark mouth, or it would cover them.
  Flame(p, {96, 60}, 22);
  Flame(p, {124, 60}, 18);
  // Each log sits 8 right of and 10 above the last. At 12 high they overlap by 2, so they read as
  // a stack.
  for (int i = 0; i < 3; ++i) Box(p, {24.0f + i * 8, 24.0f + i * 10, 44, 12}, 6, kWoodDark, 3);
}
}  // namespace

const ClassPictures kCookingPictures{CookingRoom, {KitchenCounter, Fridge, Stove, StandMixer, StoneOven}};
}  // namespace schoolart
