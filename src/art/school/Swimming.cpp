// Swimming: the pool hall with aqua tiles, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Paints back to front, so later calls cover earlier ones: the wall and water come first, the
// framing and floor last. Moving a call changes what hides what.
void SwimmingRoom(Painter& p) {  // Swimming: pool hall with aqua tiles
  Wall(p, C(0x86d8e2), C(0xc4f0f4));
  // Nine horizontal lines, from y 140 to 460; the vertical ones start at the same 140 and reach
  // 500, which closes the top row of tiles.
  for (float y = 140; y < 500; y += 40) p.FillRect({0, y, RW, 2}, Alpha(kWhite, 0.55f));
  for (float x = 40; x < RW; x += 40) p.FillRect({x, 140, 2, 360}, Alpha(kWhite, 0.55f));
  // Pool water behind the deck, with a lane rope.
  p.FillRectGradient({0, kFloorTop, RW, 80}, C(0x2f9fd0), C(0x5cc8ea));
  for (int i = 0; i < 9; ++i) p.StrokePolyline(ArcPts({60.0f + i * 120, 118}, 26, 200, 340, 6), 3, Alpha(kWhite, 0.6f));
  // Floats sit 30 apart with radius 7, from x 15 to 1065; even ones are red and odd ones white.
  for (int i = 0; i < 36; ++i) p.FillCircle({15.0f + i * 30, 100}, 7, i % 2 ? kWhite : C(0xf05a5a));
  p.FillRect({0, 140, RW, 6}, C(0x2a8ab8));
  // Big window with sun.
  Window(p, {380, 240, 320, 200}, kWhite, C(0xfff4d0), C(0x9ed9f7));
  // Has to follow the Window call to lie over the panes. It spans x 594 to 646 and y 354 to 406,
  // inside the window's 380 to 700 by 240 to 440.
  p.FillCircle({620, 380}, 26, Alpha(C(0xffd24a), 0.8f));
  // Life ring.
  p.FillCircle({170, 330}, 64, kInk);
  // Quarters start at 45 degrees and use radius 60 on the 64 disc, leaving a 4-unit ink rim. The
  // hole is a painted disc close to the midpoint of the two Wall colours, so a new wall colour
  // needs a new hole colour.
  for (int i = 0; i < 4; ++i) p.FillArc({170, 330}, 60, i * 90.0f + 45, 90, i % 2 ? kWhite : C(0xf05a5a));
  p.FillCircle({170, 330}, 34, kInk);
  p.FillCircle({170, 330}, 30, C(0xa6e4ec));
  Shine(p, {140, 360}, 14, 7, 40);
  // Lane flags.
  Bunting(p, 30, 1050, 490, 36, {C(0xf05a5a), C(0xffd54a), C(0x3f7fd0), kWhite});
  // Lane clock.
  Clock(p, {900, 340}, 44, C(0x3aa8c8));
  Pillars(p, C(0x3aa8c8));
  Skirting(p, C(0x3aa8c8));
  FloorTiles(p, C(0xe8f8fa), C(0xc6ecf2), 45);
  Ceiling(p, C(0x3aa8c8));
}
// Swimming
void Lifebuoy(Painter& p, Vec2 c, float r) {
  // Proportions follow r but the outlines stay 4 wide. At r 58 the quarters have radius 54 and the
  // hole about 26; r must exceed about 7.7 or the hole's radius drops below zero.
  p.FillCircle(c, r, kInk);
  for (int i = 0; i < 4; ++i) p.FillArc(c, r - 4, i * 90.0f + 45, 90, i % 2 ? kWhite : C(0xf05a5a));
  p.FillCircle(c, r * 0.52f, kInk);
  p.FillCircle(c, r * 0.52f - 4, C(0xc4f0f4));
}
void LifebuoyPost(Painter& p) {  // lifebuoy on a post
  GroundShadow(p, 110, kGround, 56);
  Box(p, {96, kGround, 28, 180}, 6, C(0xe8f2f4));
  Box(p, {80, kGround, 60, 16}, 5, C(0xc4d4dc), 3);
  Lifebuoy(p, {110, 126}, 58);
  Shine(p, {84, 152}, 12, 6, 40);
  Box(p, {90, 186, 40, 20}, 5, kRed, 3);
}
void PoolBench(Painter& p) {  // bench with a towel and flip-flops
  GroundShadow(p, 110, kGround, 98);
  Legs(p, 30, 190, 70, C(0xe8f2f4), 14);
  Block(p, {14, 66, 192, 24}, 8, C(0x3aa8c8));
  for (int i = 0; i < 2; ++i) {
    // The second towel is 12 narrower and starts 6 further right, so both centre on x 126. It
    // starts at y 108 while the first ends at 112, so they overlap without a gap.
    Box(p, {84.0f + i * 6, 88.0f + i * 20, 84 - i * 12.0f, 24}, 10, i ? C(0xbfe6fa) : C(0xffd4e0), 3);
    p.FillRect({96.0f + i * 6, 96.0f + i * 20, 60 - i * 12.0f, 5}, Alpha(kWhite, 0.8f));
  }
  Oval(p, {60, 24}, 22, 8, C(0x7cc95a), 0, 3);
  Oval(p, {98, 24}, 22, 8, C(0x7cc95a), 0, 3);
}
void LifeguardChair(Painter& p) {  // lifeguard chair
  GroundShadow(p, 110, kGround, 80);
  const Color white = C(0xf4f8fb);
  // Both wide ink strokes come before the white ones; 14 against 8 leaves a 3-unit outline on each
  // side.
  Seg(p, {60, kGround + 4}, {84, 150}, kInk, 14);
  Seg(p, {160, kGround + 4}, {136, 150}, kInk, 14);
  Seg(p, {60, kGround + 4}, {84, 150}, white, 8);
  Seg(p, {160, kGround + 4}, {136, 150}, white, 8);
  // Each rung loses 6 at both ends to follow the leaning legs: 66 to 154, 72 to 148, then 78 to
  // 142.
  for (int i = 0; i < 3; ++i) Seg(p, {66.0f + i * 6, 50.0f + i * 34}, {154.0f - i * 6, 50.0f + i * 34}, C(0xb8c4d0), 6);
  Block(p, {70, 144, 80, 18}, 6, C(0xf05a5a));
  Box(p, {76, 160, 68, 44}, 8, white);
  p.FillRect({84, 174, 52, 12}, C(0xf05a5a));
  Cross(p, {110, 180}, 18, 6, 0, kWhite);
}
void DuckFloat(Painter& p) {  // rubber duck float
  GroundShadow(p, 110, kGround, 90);
  const Color duck = C(0xffd64a);
  Oval(p, {110, 64}, 92, 44, duck);
  p.FillEllipse({110, 68}, 46, 16, kInk);
  // Raised 2 above the ink ellipse, so the rim is 2 thick at the top and 6 at the bottom.
  p.FillEllipse({110, 70}, 42, 12, C(0x8fe0e8));
  Disc(p, {168, 130}, 36, duck);
  Shape(p, {{196, 124}, {214, 118}, {196, 110}}, kOrange, 3);
  p.FillCircle({178, 140}, 5, kInk);
  p.FillCircle({160, 122}, 7, C(0xff8a9a, 0.55f));
  Shine(p, {60, 86}, 24, 8, 10);
  Shape(p, {{24, 70}, {10, 96}, {40, 90}}, duck, 4);
}
void DivingBoard(Painter& p) {  // Diving Board
  GroundShadow(p, 110, kGround, 100);
  const Color steel = C(0xc8d4dc);
  Box(p, {30, kGround, 14, 190}, 4, steel, 3);
  Box(p, {76, kGround, 14, 190}, 4, steel, 3);
  // Rungs span x 40 to 80 and overlap each post by 4, which hides their ends' joints.
  for (int i = 0; i < 6; ++i) Box(p, {40, 36.0f + i * 30, 40, 8}, 3, Light(steel, 0.2f), 3);
  Block(p, {20, 196, 80, 16}, 5, C(0x3aa8c8));
  Box(p, {86, 150, 30, 50}, 5, steel);
  Block(p, {60, 186, 154, 14}, 6, C(0xf4f8fb));
  p.FillRect({180, 188, 30, 8}, C(0xf05a5a));
  Box(p, {110, kGround, 100, 24}, 8, C(0x2f9fd0));
  for (int i = 0; i < 3; ++i) p.StrokePolyline(ArcPts({130.0f + i * 30, 30}, 10, 20, 160, 5), 3, Alpha(kWhite, 0.8f));
}
}  // namespace

// Room painter first, then the pieces in the order defined above; Lifebuoy is only a helper of
// LifebuoyPost.
const ClassPictures kSwimmingPictures{SwimmingRoom, {LifebuoyPost, PoolBench, LifeguardChair, DuckFloat, DivingBoard}};
}  // namespace schoolart
