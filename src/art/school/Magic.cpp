// Magic: the violet wizard lab with stars, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Paints the wizard lab's backdrop and its furniture by laying shapes back to front; glows come
// before the things that shine and fronts after what they hide. The floor is at the bottom, since
// y grows upwards, and the furniture stands on kGround. Tilted parts are drawn between a push and
// a pop of the transform. The functions share nothing but the painter, and kMagicPictures is the
// way to reach them.
void MagicRoom(Painter& p) {  // Magic: violet wizard lab with stars
  Wall(p, C(0x45276e), C(0x6a44a8));
  // Arched window with a starry sky.
  std::vector<Vec2> arch{{440, 200}, {640, 200}};
  // The two sill corners run left to right, so the arch must come back from right to left for the
  // outline to close without crossing itself.
  for (const Vec2& v : Arch({540, 360}, 100, 110, true, 14)) arch.push_back(v);
  Shape(p, arch, C(0x1c1448), 8);
  Twinkle(p, {500, 400}, 10, C(0xfff3c0));
  Twinkle(p, {590, 330}, 8, C(0xfff3c0));
  Twinkle(p, {520, 260}, 6, C(0xfff3c0));
  p.FillCircle({600, 420}, 20, C(0xfff1b8));
  // The crescent is a full disc partly covered by one in the window's own colour, so the two
  // colours must be changed together.
  p.FillCircle({610, 426}, 18, C(0x1c1448));
  p.FillRect({536, 200, 8, 268}, C(0x8a6ac0));
  // Stars and moons on the wall.
  const Vec2 stars[] = {{90, 430}, {220, 340}, {330, 450}, {760, 450}, {860, 330}, {990, 440}, {150, 240}, {930, 220}};
  for (int i = 0; i < 8; ++i) StarShape(p, stars[i], 16.0f + (i % 3) * 4, i % 2 ? kGold : C(0xffe9a0), 3);
  // Floating candles.
  for (int i = 0; i < 4; ++i) {
    // The candles stand at x 270, 350, 730 and 810, two on each side of the window, and the odd
    // ones hang 40 higher.
    const float x = i < 2 ? 270.0f + i * 80 : 730.0f + (i - 2) * 80, y = 250.0f + (i % 2) * 40;
    Box(p, {x - 10, y, 20, 46}, 4, C(0xfff4dc), 3);
    p.FillCircle({x, y + 62}, 14, Alpha(C(0xffe27a), 0.3f));
    p.FillEllipse({x, y + 60}, 6, 10, C(0xffb13d));
  }
  // A crescent moon and a rune circle low on the wall.
  p.FillCircle({140, 300}, 30, C(0xffe9a0));
  // The wall is a gradient, so this cover uses one fixed shade lying between its two colours. New
  // wall colours need a new shade here, or the covering disc will show.
  p.FillCircle({154, 310}, 27, C(0x553283));
  p.StrokeCircle({900, 300}, 46, 3, Alpha(C(0xc8a8ff), 0.7f));
  p.FillPolygon(StarPts({900, 300}, 36, 16, 6), Alpha(C(0xc8a8ff), 0.35f));
  Pillars(p, C(0x33205a));
  Skirting(p, C(0x33205a));
  FloorTiles(p, C(0x5a4088), C(0x4a3474), 90);
  for (float x = 45; x < RW; x += 180) Twinkle(p, {x, 30}, 8, Alpha(C(0xc8a8ff), 0.7f));
  Ceiling(p, C(0x33205a));
}
void Spellbook(Painter& p) {  // spellbook on a lectern
  GroundShadow(p, 110, kGround, 60);
  Block(p, {70, kGround, 80, 18}, 6, C(0x4a2a6a));
  Box(p, {100, 30, 20, 90}, 4, C(0x5a3a7a));
  // The book is laid out with its spine at x 0 and tilts as one piece about {110, 140}; the
  // sparkles after the pop keep plain coordinates.
  p.PushTransform(Affine::Translate({110, 140}) * Affine::Rotate(10));
  Convex(p, {{-90, -26}, {90, -26}, {86, 6}, {-86, 6}}, C(0x7a2a4a));
  Shape(p, {{-84, -10}, {0, -18}, {0, 56}, {-84, 62}}, C(0xf4ead0), 3);
  Shape(p, {{0, -18}, {84, -10}, {84, 62}, {0, 56}}, C(0xf4ead0), 3);
  p.FillPolygon(StarPts({-42, 24}, 20, 9), C(0xb58cf0));
  p.FillRing({42, 24}, 14, 18, C(0xb58cf0));
  p.FillPolygon(StarPts({42, 24}, 10, 5, 6), C(0xb58cf0));
  p.PopTransform();
  Twinkle(p, {50, 196}, 10, C(0xfff3c0));
  Twinkle(p, {176, 200}, 8, C(0xc8a8ff));
}
void CrystalBall(Painter& p) {  // crystal ball on a stand
  GroundShadow(p, 110, kGround, 64);
  p.FillCircle({110, 128}, 78, Alpha(C(0xc8a8ff), 0.18f));
  Convex(p, {{58, kGround + 2}, {162, kGround + 2}, {140, 56}, {80, 56}}, C(0xd8a840));
  Box(p, {70, 52, 80, 16}, 6, C(0xe8b84a), 3);
  // The ball's lowest point is 126 - 60 = 66 and the collar's top is 68, so the ball, drawn later,
  // seems to sit in the stand.
  Disc(p, {110, 126}, 60, C(0xb8a0f0));
  p.FillCircleGradient({110, 126}, 54, C(0xe8dcff), C(0x9a7ad8));
  p.FillEllipse({110, 116}, 22, 10, Alpha(C(0xff8fd0), 0.5f), 20);
  Twinkle(p, {96, 140}, 10, kWhite);
  Shine(p, {88, 156}, 16, 9, 30);
}
void PotionShelf(Painter& p) {  // potion shelf
  GroundShadow(p, 110, kGround, 90);
  Box(p, {24, kGround, 14, 190}, 3, C(0x5a3a7a), 3);
  Box(p, {182, kGround, 14, 190}, 3, C(0x5a3a7a), 3);
  const Color potions[] = {C(0x7cf0c0), C(0xff8fd0), C(0x8fc8ff), C(0xffe27a), C(0xc8a8ff), C(0xff9f7a)};
  for (int row = 0; row < 3; ++row) {
    const float y = kGround + 14 + row * 62;
    Box(p, {16, y, 188, 12}, 3, C(0x7a4a8a), 3);
    // The top board carries no bottles. Leaving here also keeps k within 0..5: a third row would
    // reach 6..8, past the six colours.
    if (row == 2) break;
    for (int i = 0; i < 3; ++i) {
      const float x = 60.0f + i * 50;
      const int k = row * 3 + i;
      // Each flask's foot is at y + 11, just into the board's top at y + 12, and its cork ends at
      // y + 60, only 2 below the next board. A taller bottle needs a row step above 62.
      Disc(p, {x, y + 30}, 19, potions[k], 3);
      Box(p, {x - 6, y + 44, 12, 14}, 2, C(0xe0d0f0), 3);
      Box(p, {x - 8, y + 54, 16, 6}, 2, kWoodDark, 2);
      p.FillCircle({x - 7, y + 36}, 4, Alpha(kWhite, 0.7f));
    }
  }
}
void BroomAndHat(Painter& p) {  // broom and wizard hat
  GroundShadow(p, 110, kGround, 80);
  p.PushTransform(Affine::Translate({70, 110}) * Affine::Rotate(-12));
  Box(p, {-5, -20, 10, 120}, 4, kWood, 3);
  Shape(p, {{-8, -16}, {8, -16}, {26, -96}, {-26, -96}}, C(0xe8c070), 4);
  for (int i = 0; i < 4; ++i) Seg(p, {-12.0f + i * 8, -30}, {-20.0f + i * 13, -90}, C(0xc89a4a), 2.5f);
  p.FillRect({-10, -26, 20, 8}, C(0xb04a6a));
  p.PopTransform();
  Oval(p, {150, 40}, 56, 16, C(0x5a3a9a));
  Shape(p, {{112, 44}, {188, 44}, {166, 120}, {190, 160}, {150, 130}}, C(0x5a3a9a), 4);
  p.FillRect({116, 48, 68, 10}, kGold);
  StarShape(p, {150, 84}, 11, kGold, 2);
  Twinkle(p, {192, 170}, 8, C(0xfff3c0));
}
void Cauldron(Painter& p) {  // Bubbling Cauldron
  GroundShadow(p, 110, kGround, 96);
  Flame(p, {80, kGround}, 24);
  Flame(p, {110, kGround}, 30);
  Flame(p, {140, kGround}, 24);
  // Both legs lean inwards by 16, from 40 to 56 and from 180 to 164. They come before the pot, as
  // the flames do, so its belly hides what lies behind it.
  for (float x : {40.0f, 180.0f}) Seg(p, {x, kGround + 2}, {x + (x < 100 ? 16 : -16), 60}, kInk, 8);
  Oval(p, {110, 96}, 86, 62, C(0x3a3448));
  p.FillEllipse({110, 84}, 60, 34, C(0x4a4460));
  Oval(p, {110, 150}, 90, 18, C(0x2a2434));
  p.FillEllipse({110, 152}, 78, 10, C(0x7cf0a0));
  const Vec2 bubbles[] = {{80, 168}, {110, 178}, {140, 170}, {96, 196}, {128, 200}, {112, 212}};
  // Whole-number division gives the bubbles their sizes in pairs, 8, 6.5 and 5, and the smallest
  // pair is the highest.
  for (int i = 0; i < 6; ++i) Disc(p, bubbles[i], 8.0f - (i / 2) * 1.5f, C(0x9ef8c0), 2.5f);
  Seg(p, {150, 150}, {186, 204}, kWoodDark, 7);
  Shine(p, {70, 112}, 16, 8, 20);
}
}  // namespace

// The backdrop comes first and then the furniture, whose places in the list decide which picture
// is which.
const ClassPictures kMagicPictures{MagicRoom, {Spellbook, CrystalBall, PotionShelf, BroomAndHat, Cauldron}};
}  // namespace schoolart
