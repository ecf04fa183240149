// PE: the gym with an orange wood floor, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
void PhysicalEducationRoom(Painter& p) {  // PE: gym with an orange wood floor
  const Color pad = C(0x4a7fc0);
  Wall(p, C(0xf0ddbc), C(0xf8ecd6));
  for (float x = 0; x < RW; x += 90) p.FillRect({x, 230, 2, 270}, C(0xe6d0aa));
  p.FillRect({0, kFloorTop, RW, 120}, pad);
  // Pads repeat every 108 units and are 96 wide, which leaves 12 between neighbours and fits ten
  // across the room.
  for (float x = 0; x < RW; x += 108) p.FillRoundedRect({x + 6, kFloorTop + 8, 96, 104}, 10, Light(pad, 0.12f));
  p.FillRect({0, 184, RW, 8}, C(0xe8a050));
  // High windows.
  for (int i = 0; i < 4; ++i) Window(p, {60.0f + i * 270, 390, 150, 90}, C(0xd8c8a8), C(0xe0f4fc), C(0xa8dcf7));
  // Scoreboard.
  Box(p, {90, 230, 220, 120}, 10, C(0x3a3a48));
  // The extra 8 units from the third digit on make room for the colon: the digits start at x 110,
  // 158, 214 and 262, so the colon at 200 stands between 192 and 214.
  for (int i = 0; i < 4; ++i)
    p.FillRoundedRect({110.0f + i * 48 + (i > 1 ? 8 : 0), 255, 34, 70}, 6, Alpha(C(0xff5a4a), 0.9f));
  p.FillCircle({200, 300}, 4, C(0xff5a4a));
  p.FillCircle({200, 280}, 4, C(0xff5a4a));
  // Basketball hoop.
  Box(p, {470, 260, 160, 110}, 6, kWhite);
  p.StrokeRoundedRect({520, 276, 60, 46}, 2, 5, kRed);
  p.FillRect({540, 246, 20, 16}, C(0x8a8a96));
  // The ink ellipse is 6 wider and 4 taller in radius than the orange one over it, which turns the
  // pair into a thick outlined rim.
  p.FillEllipse({550, 246}, 40, 8, kInk);
  p.FillEllipse({550, 246}, 34, 4, C(0xff7a2a));
  // The cords start 17 apart at the rim and end 12 apart, so the net narrows from 516-584 to
  // 526-574. The cross cord below uses that lower width.
  for (int i = 0; i < 5; ++i) Seg(p, {516.0f + i * 17, 244}, {526.0f + i * 12, 200}, Alpha(kWhite, 0.9f), 3);
  Seg(p, {526, 214}, {574, 214}, Alpha(kWhite, 0.9f), 3);
  Bunting(p, 700, 1050, 360, 24, {C(0xff6b5a), C(0xffd54a), C(0x5ab4f0)});
  Pillars(p, C(0xb86a30));
  Skirting(p, C(0x2e5a94));
  FloorPlanks(p, C(0xeba04e), 90);
  // Court markings belong on the floor, so they follow the planks.
  p.FillRect({0, 14, RW, 4}, Alpha(kWhite, 0.8f));
  p.FillRect({536, 0, 4, 61}, Alpha(kRed, 0.7f));
  Ceiling(p, C(0xb86a30));
}
void VaultingBox(Painter& p) {  // vaulting box
  GroundShadow(p, 110, kGround, 96);
  const Color wood = C(0xe2b07a);
  // Sections are 34 high but only 30 apart, so each covers the top 4 units of the one below. Every
  // step also moves both sides in by 6, and the widths run 180, 168, 156 and 144.
  for (int i = 0; i < 4; ++i) {
    const float y = kGround + i * 30, inset = i * 6.0f;
    Box(p, {20 + inset, y, 180 - 2 * inset, 34}, 4, i % 2 ? wood : Dark(wood, 0.08f));
    // Only the two lower sections have a hand hole. Adding half the inset to x and taking the
    // whole inset off the width keeps the hole centred on x 110.
    if (i < 2) p.FillRoundedRect({80 + inset * 0.5f, y + 12, 60 - inset, 10}, 5, C(0x7a4a26));
  }
  // The top section ends at kGround + 124, so the cushion overlaps it by 6 units and leaves no
  // gap.
  Block(p, {44, kGround + 118, 132, 26}, 12, kCream);
  for (float x = 56; x < 170; x += 16) p.FillRect({x, kGround + 126, 2, 12}, Alpha(kInk, 0.3f));
}
// kind 0 draws two crossing seams, 1 a dark star patch, and any other value the striped ball, so
// an unexpected number still draws something. The highlight after the branches is shared and
// scales with r.
void Ball(Painter& p, Vec2 c, float r, int kind) {
  if (kind == 0) {
    Disc(p, c, r, C(0xf08a3a), 3);
    Seg(p, {c.x - r + 3, c.y}, {c.x + r - 3, c.y}, kInk, 2.5f);
    Seg(p, {c.x, c.y - r + 3}, {c.x, c.y + r - 3}, kInk, 2.5f);
  } else if (kind == 1) {
    Disc(p, c, r, kWhite, 3);
    p.FillPolygon(StarPts(c, r * 0.42f, r * 0.34f, 5), kInk);
  } else {
    Disc(p, c, r, C(0xfff3a0), 3);
    p.FillArc(c, r - 3, 30, 70, C(0x5ab4f0));
    p.FillArc(c, r - 3, 190, 60, C(0x5ab4f0));
  }
  p.FillCircle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.2f, Alpha(kWhite, 0.6f));
}
void BallBasket(Painter& p) {  // ball basket
  GroundShadow(p, 110, kGround, 86);
  Disc(p, {50, 22}, 9, kInk, 3);
  Disc(p, {170, 22}, 9, kInk, 3);
  // The balls are painted before the basket. Its half transparent front and its bars then cover
  // them, while the parts above y 122 stay clear and seem to stick out of the top.
  Ball(p, {70, 118}, 24, 0);
  Ball(p, {114, 126}, 24, 1);
  Ball(p, {154, 116}, 22, 2);
  Ball(p, {96, 150}, 20, 2);
  Ball(p, {136, 152}, 20, 0);
  p.FillRoundedRect({36, 34, 148, 88}, 4, Alpha(C(0xc8d8e8), 0.5f));
  for (float x = 52; x < 180; x += 22) p.FillRect({x, 34, 3, 88}, C(0x8a9ab0));
  p.FillRect({36, 76, 148, 3}, C(0x8a9ab0));
}
void DumbbellRack(Painter& p) {  // dumbbell rack
  GroundShadow(p, 110, kGround, 90);
  Box(p, {28, kGround, 14, 130}, 3, C(0x5a5a66), 3);
  Box(p, {178, kGround, 14, 130}, 3, C(0x5a5a66), 3);
  const Color cols[] = {C(0xe8534a), C(0x5ab4f0), C(0xffc83d)};
  for (int row = 0; row < 2; ++row) {
    const float y = 50.0f + row * 66;
    Box(p, {22, y, 176, 10}, 3, C(0x7a7a86), 3);
    for (int i = 0; i < 2; ++i) {
      // s is half the height of a weight: the lower row gets 18 and the upper row 14, which puts
      // the bigger dumbbells at the bottom.
      const float x = 70.0f + i * 80, s = row ? 14.0f : 18.0f;
      // The bar is 6 thick and centred on the weights, hence s - 3. It is drawn first and reaches
      // 24 units either way, so its ends vanish under the weights, which span 16 to 30 units from
      // the middle.
      p.FillRect({x - 24, y + 8 + s - 3, 48, 6}, C(0x8a8a96));
      // Row plus index picks the colour, so the lower row shows the first two and the upper row
      // the second and third.
      Box(p, {x - 30, y + 8, 14, s * 2}, 4, cols[(row + i) % 3], 3);
      Box(p, {x + 16, y + 8, 14, s * 2}, 4, cols[(row + i) % 3], 3);
    }
  }
  Box(p, {60, 186, 100, 18}, 8, C(0xe8534a), 3);
}
void HurdleAndCones(Painter& p) {  // hurdle and cones
  GroundShadow(p, 110, kGround, 96);
  Box(p, {34, kGround, 12, 110}, 3, kWhite, 3);
  Box(p, {174, kGround, 12, 110}, 3, kWhite, 3);
  Box(p, {24, kGround, 32, 10}, 3, C(0x8a8a96), 3);
  Box(p, {164, kGround, 32, 10}, 3, C(0x8a8a96), 3);
  Box(p, {28, 110, 164, 24}, 4, kWhite);
  for (int i = 0; i < 5; ++i) p.FillRect({40.0f + i * 32, 114, 16, 16}, C(0xe8534a));
  // The cones come after the hurdle and so stand in front of it.
  for (int i = 0; i < 2; ++i) {
    const float x = 84.0f + i * 52;
    Convex(p, {{x - 18, kGround + 4}, {x + 18, kGround + 4}, {x + 4, 80}, {x - 4, 80}}, kOrange, 3);
    p.FillRect({x - 12, 44, 24, 8}, kWhite);
  }
}
void ClimbingWall(Painter& p) {  // Climbing Wall
  GroundShadow(p, 110, kGround, 102);
  Block(p, {10, kGround, 200, 22}, 8, C(0x5ab4f0));
  Shape(p, {{24, 34}, {196, 34}, {206, 214}, {14, 214}}, C(0xe8d2b0), 4);
  for (float y = 70; y < 210; y += 44) p.FillRect({20, y, 182, 2.5f}, Alpha(kInk, 0.2f));
  p.FillRect({108, 36, 2.5f, 176}, Alpha(kInk, 0.2f));
  // There are six colours for ten holds, and the loop wraps with i % 6, so the seventh hold is red
  // again. The loop's bound of ten must match the positions.
  const Color holds[] = {C(0xe8534a), C(0xffc83d), C(0x7cc95a), C(0x5ab4f0), C(0xb58cf0), C(0xff9f43)};
  const Vec2 at[] = {{50, 60},   {90, 90},  {150, 70}, {60, 130},  {130, 120},
                     {176, 150}, {96, 164}, {46, 190}, {160, 196}, {120, 200}};
  // Size, colour and angle change at different rates, which keeps the holds from looking alike.
  // For i = 7 the width radius is 12, the colour is the second one and the angle is 259 degrees.
  for (int i = 0; i < 10; ++i) Oval(p, at[i], 10.0f + (i % 3) * 2, 8, holds[i % 6], i * 37.0f, 3);
  p.StrokePolyline({{180, 210}, {186, 140}, {178, 80}, {184, 40}}, 4, C(0xe8534a));
}
}  // namespace

// As the list index ends up in the sprite name, new pictures must keep the existing order.
const ClassPictures kPhysicalEducationPictures{PhysicalEducationRoom,
                                               {VaultingBox, BallBasket, DumbbellRack, HurdleAndCones, ClimbingWall}};
}  // namespace schoolart
