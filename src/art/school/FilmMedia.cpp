// Film and media: the dark studio with spotlights, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Paints the studio backdrop and the furniture that goes in it from flat shapes laid back to
// front, so the order of calls is the depth and moving one changes what hides what. Heights grow
// upwards: the floor runs from 0 to kFloorTop, and the furniture stands on kGround around x 110.
// The functions hold no state of their own and are reached through the kFilmMediaPictures table at
// the end.
void FilmMediaRoom(Painter& p) {  // Film and media: dark studio with spotlights
  Wall(p, C(0x1e1828), C(0x372a4c));
  // The two beams mirror each other about x 540 and widen from 50 at the lamps to 270 at the
  // floor. They come before the screen so that it hides whatever falls behind it.
  p.FillConvex({{140, 500}, {190, 500}, {470, kFloorTop}, {200, kFloorTop}}, Alpha(C(0xfff0b0), 0.13f));
  p.FillConvex({{890, 500}, {940, 500}, {880, kFloorTop}, {610, kFloorTop}}, Alpha(C(0xfff0b0), 0.13f));
  // Screen with marquee bulbs.
  Box(p, {320, 170, 440, 240}, 10, C(0x4a3a5e));
  p.FillRectGradient({336, 186, 408, 208}, C(0xb8d8f0), C(0xeaf6ff));
  p.FillCircle({540, 290}, 40, Alpha(kWhite, 0.6f));
  p.FillConvex({{526, 310}, {526, 270}, {560, 290}}, Alpha(C(0x7a8aa8), 0.6f));
  // Twelve bulbs a row span x 340 to 740.4, about 20 in from each side of the frame, and both rows
  // sit 10 outside its edges at y 170 and 410.
  for (int i = 0; i < 12; ++i) {
    p.FillCircle({340.0f + i * 36.4f, 420}, 7, C(0xffd86a));
    p.FillCircle({340.0f + i * 36.4f, 160}, 7, C(0xffd86a));
  }
  // Film strip along the top.
  p.FillRect({0, 440, RW, 48}, C(0x15121c));
  for (float x = 10; x < RW - 20; x += 36) {
    p.FillRoundedRect({x, 476, 18, 8}, 2, C(0xe8e0f0));
    p.FillRoundedRect({x, 444, 18, 8}, 2, C(0xe8e0f0));
  }
  for (float x = 20; x < RW - 120; x += 180) p.FillRect({x, 456, 140, 16}, C(0x5a4a74));
  // Lamps and stars.
  for (int s = 0; s < 2; ++s) {
    // 165 and 915 are the middles of the beams' upper edges (140..190 and 890..940), so a lamp and
    // its beam must be moved together.
    const float x = s ? 915 : 165;
    Convex(p, {{x - 34, 500}, {x + 34, 500}, {x + 24, 470}, {x - 24, 470}}, C(0x6a6a7a));
  }
  const Vec2 stars[] = {{90, 330}, {240, 250}, {850, 300}, {990, 380}, {960, 200}};
  for (int i = 0; i < 5; ++i) StarShape(p, stars[i], 18 - (i % 2) * 5.0f, kGold, 3);
  Pillars(p, C(0x2a2038));
  Skirting(p, C(0x15121c));
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2f2640));
  p.FillRect({0, 8, RW, 40}, C(0xb8323a));
  p.FillRect({0, 8, RW, 4}, kGold);
  p.FillRect({0, 44, RW, 4}, kGold);
  Ceiling(p, C(0x15121c));
}
void DirectorsChair(Painter& p) {  // director's chair
  GroundShadow(p, 110, kGround, 76);
  Seg(p, {56, kGround + 2}, {160, 110}, kWoodDark, 9);
  Seg(p, {164, kGround + 2}, {60, 110}, kWoodDark, 9);
  Box(p, {44, 100, 132, 18}, 4, C(0xd8323a));
  Box(p, {48, 110, 12, 94}, 3, kWood, 3);
  Box(p, {160, 110, 12, 94}, 3, kWood, 3);
  Box(p, {36, 146, 36, 10}, 4, kWood, 3);
  Box(p, {148, 146, 36, 10}, 4, kWood, 3);
  Box(p, {52, 162, 116, 40}, 4, C(0xd8323a));
  p.FillRect({70, 176, 80, 12}, Alpha(kWhite, 0.85f));
  StarShape(p, {110, 182}, 8, kGold, 2);
}
void FilmCamera(Painter& p) {  // film camera on a tripod
  GroundShadow(p, 110, kGround, 80);
  // The legs take two passes, ink 9 wide and then colour 4 wide, which leaves a 2.5 border on each
  // side. One combined loop would let a later leg's ink cut across an earlier leg's colour where
  // they meet at {110, 96}.
  for (float x : {40.0f, 110.0f, 180.0f}) Seg(p, {110, 96}, {x, kGround + 4}, kInk, 9);
  for (float x : {40.0f, 110.0f, 180.0f}) Seg(p, {110, 96}, {x, kGround + 4}, C(0xa87a4a), 4);
  Box(p, {92, 88, 36, 14}, 4, C(0x5a5a66), 3);
  Block(p, {50, 100, 110, 62}, 10, C(0x6a7088));
  Convex(p, {{160, 112}, {196, 100}, {196, 162}, {160, 150}}, C(0x8a90a4));
  p.FillCircle({196, 131}, 10, C(0x9fd3f4));
  for (float x : {76.0f, 130.0f}) {
    Disc(p, {x, 180}, 22, C(0x8a90a4));
    for (int i = 0; i < 3; ++i)
      p.FillCircle({x + std::cos(Rad(i * 120.0f)) * 11, 180 + std::sin(Rad(i * 120.0f)) * 11}, 5, C(0x4a4e60));
  }
  p.FillCircle({66, 146}, 5, kRed);
}
void Spotlight(Painter& p) {  // spotlight on a stand
  GroundShadow(p, 110, kGround, 70);
  for (float x : {60.0f, 160.0f}) Seg(p, {110, 60}, {x, kGround + 4}, kInk, 8);
  for (float x : {60.0f, 160.0f}) Seg(p, {110, 60}, {x, kGround + 4}, C(0x8a90a4), 3);
  Seg(p, {110, 60}, {110, 126}, kInk, 9);
  Seg(p, {110, 60}, {110, 126}, C(0x8a90a4), 4);
  Seg(p, {74, 126}, {146, 126}, kInk, 6);
  p.FillConvex({{150, 170}, {214, 214}, {214, 110}}, Alpha(C(0xfff0b0), 0.35f));
  // Up to PopTransform the lamp is laid out around its own origin and tilts as one piece about
  // {110, 150}. The beam above stays outside this, so its points are not tilted with the lamp.
  p.PushTransform(Affine::Translate({110, 150}) * Affine::Rotate(15));
  Box(p, {-52, -30, 96, 60}, 12, C(0x6a7088));
  Box(p, {40, -38, 18, 76}, 6, C(0x8a90a4));
  p.FillRect({46, -32, 8, 64}, C(0xfff0b0));
  p.FillRect({-44, 16, 60, 6}, Alpha(kWhite, 0.2f));
  p.PopTransform();
}
void PopcornBox(Painter& p) {  // popcorn box
  GroundShadow(p, 110, kGround, 62);
  const Color corn = C(0xfff4d0);
  const Vec2 pops[] = {{76, 154},  {100, 166}, {126, 160}, {148, 150}, {88, 180},
                       {116, 186}, {140, 174}, {66, 140},  {154, 136}};
  // The corn goes first so that the box front, whose rim is at y 144, hides the lower pieces.
  for (const Vec2& c : pops) Disc(p, c, 16, corn, 3);
  Convex(p, {{58, kGround}, {162, kGround}, {176, 144}, {44, 144}}, kWhite);
  // Stripes step 36 at the foot but 40 at the rim because the box widens from 104 to 132; the last
  // one runs from 138..156 up to 148..168.
  for (int i = 0; i < 3; ++i)
    p.FillConvex(
        {{66.0f + i * 36, kGround + 3}, {84.0f + i * 36, kGround + 3}, {88.0f + i * 40, 141}, {68.0f + i * 40, 141}},
        kRed);
  Box(p, {76, 60, 68, 40}, 8, kGold, 3);
  StarShape(p, {110, 80}, 12, kRed, 2);
}
void FilmProjector(Painter& p) {  // Vintage Film Projector
  GroundShadow(p, 110, kGround, 96);
  p.FillConvex({{176, 104}, {214, 140}, {214, 64}}, Alpha(C(0xfff0b0), 0.4f));
  Block(p, {30, kGround, 150, 30}, 8, C(0x6a4a3a));
  Block(p, {40, 44, 124, 80}, 12, C(0x7a8aa8));
  Convex(p, {{164, 70}, {184, 62}, {184, 112}, {164, 104}}, C(0x5a6078));
  p.FillCircle({184, 87}, 9, C(0xfff0b0));
  // The arms rise from the body's top at y 124 to 144, past the reels' lower edge at 132, so the
  // reels drawn next cover their ends.
  Seg(p, {64, 124}, {64, 144}, kInk, 5);
  Seg(p, {140, 124}, {140, 144}, kInk, 5);
  for (float x : {64.0f, 140.0f}) {
    Disc(p, {x, 172}, 40, C(0x5a6078));
    p.FillCircle({x, 172}, 30, C(0x9aa0b4));
    // Holes are 72 degrees apart, and the extra 18 puts one straight up (72 + 18 = 90). They reach
    // 18 + 7 = 25 from the hub, inside the paler disc of 30.
    for (int i = 0; i < 5; ++i)
      p.FillCircle({x + std::cos(Rad(i * 72.0f + 18)) * 18, 172 + std::sin(Rad(i * 72.0f + 18)) * 18}, 7, C(0x5a6078));
    p.FillCircle({x, 172}, 6, kGold);
  }
  p.StrokePolyline({{64, 132}, {100, 118}, {140, 132}}, 3, C(0x2a2a34));
  Disc(p, {70, 84}, 12, kGold, 3);
  p.FillRect({100, 70, 50, 8}, Alpha(kWhite, 0.25f));
}
}  // namespace

// Position is what tells the five pieces apart here, so swapping two entries swaps their pictures.
const ClassPictures kFilmMediaPictures{FilmMediaRoom,
                                       {DirectorsChair, FilmCamera, Spotlight, PopcornBox, FilmProjector}};
}  // namespace schoolart
