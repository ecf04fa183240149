// Sky and myth: the white and gold temple in the clouds, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// x is the centre, y0 the foot and y1 the top. The shaft runs 4 units behind each gold block so no
// gap opens: for 76 to 420 it spans 90 to 406, with the blocks at 76 to 94 and 402 to 420.
void Column(Painter& p, float x, float y0, float y1, float w) {
  const Color marble = C(0xfbf8f2), gold = C(0xe8c060);
  Box(p, {x - w / 2 - 10, y0, w + 20, 18}, 4, gold);
  Box(p, {x - w / 2, y0 + 14, w, y1 - y0 - 28}, 2, marble);
  // Grooves sit at the quarter points of the width, less 2 to centre them; for w = 60 that is 15,
  // 30 and 45 from the left. They end 4 short of the gold at both ends.
  for (int i = 1; i < 4; ++i) p.FillRect({x - w / 2 + w * i / 4 - 2, y0 + 22, 4, y1 - y0 - 44}, C(0xe6dfd2));
  Box(p, {x - w / 2 - 14, y1 - 18, w + 28, 18}, 4, gold);
}
void SkyMythRoom(Painter& p) {  // Sky and myth: white and gold temple in the clouds
  const Color gold = C(0xe8c060);
  Wall(p, C(0xfff3d6), C(0xb9e0fa));
  for (int i = 0; i < 7; ++i) {
    // Seven rays fan out from 20 to 158 degrees, each a triangle 0.12 radians wide. The horizontal
    // reach of 560 and vertical reach of 240 flatten the fan to suit the wide room and keep it
    // below y = 490.
    const float a = Rad(20.0f + i * 23);
    p.FillConvex({{540, 250},
                  {540 + std::cos(a - 0.06f) * 560, 250 + std::sin(a - 0.06f) * 240},
                  {540 + std::cos(a + 0.06f) * 560, 250 + std::sin(a + 0.06f) * 240}},
                 Alpha(C(0xfff6c8), 0.35f));
  }
  // Clouds come before the columns so that the temple stands in front of them.
  Cloud(p, {200, 330}, 60, Alpha(kWhite, 0.9f));
  Cloud(p, {880, 300}, 70, Alpha(kWhite, 0.9f));
  Cloud(p, {560, 180}, 44, Alpha(kWhite, 0.8f));
  // Temple front: columns under a pediment.
  for (int i = 0; i < 4; ++i) Column(p, 120.0f + i * 280, kFloorTop + 12, 420, 60);
  // The beam covers the tops of the columns, which end at 420. The gable above it peaks at 494,
  // just under the ceiling's shadow line at 495.
  Box(p, {30, 412, 1020, 26}, 4, kWhite);
  for (float x = 46; x < 1040; x += 40) p.FillRect({x, 420, 20, 10}, gold);
  Shape(p, {{60, 440}, {1020, 440}, {540, 494}}, C(0xfbf8f2), 4);
  p.FillCircle({540, 462}, 14, gold);
  Pillars(p, C(0xd8c8a0));
  Skirting(p, gold);
  // This marble floor replaces the kit's floors and likewise stops at kFloorTop - 3, leaving the
  // skirting's ink line visible.
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0xf7f2e8));
  for (float x = 0; x < RW; x += 120) p.FillRect({x, 0, 3, kFloorTop - 3}, C(0xe6dcc8));
  p.FillRect({0, 26, RW, 5}, gold);
  Ceiling(p, C(0xe8d8a8));
  p.FillRect({0, RH - 22, RW, 4}, gold);
}
// s is half the height: s = 50 at y = 162 reaches from 112 to 212. The zigzag outline turns
// inward, so it goes through Shape, as the stars do.
void Bolt(Painter& p, Vec2 c, float s, Color col) {
  Shape(p,
        {{c.x + s * 0.3f, c.y + s},
         {c.x - s * 0.45f, c.y + s * 0.05f},
         {c.x - s * 0.02f, c.y + s * 0.05f},
         {c.x - s * 0.3f, c.y - s},
         {c.x + s * 0.5f, c.y + s * 0.15f},
         {c.x + s * 0.05f, c.y + s * 0.15f}},
        col, 4);
}
void Amphora(Painter& p) {  // amphora on a pedestal
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 86, 64, C(0xf7f2e8));
  const Color clay = C(0xe8a060);
  // The handles are whole rings; the body is drawn over their inner halves. Its foot at y = 86
  // rests exactly on the pedestal's top.
  p.FillRing({78, 170}, 10, 16, kInk);
  p.FillRing({142, 170}, 10, 16, kInk);
  Shape(p, {{90, 86}, {130, 86}, {152, 130}, {132, 176}, {126, 204}, {94, 204}, {88, 176}, {68, 130}}, clay, 4);
  p.FillRect({74, 124, 72, 12}, C(0x3a2a20));
  for (int i = 0; i < 4; ++i) p.FillRect({82.0f + i * 16, 127, 8, 6}, clay);
  Shine(p, {90, 150}, 6, 14, -10);
}
void GoldenLyre(Painter& p) {  // golden lyre
  GroundShadow(p, 110, kGround, 60);
  Pedestal(p, 110, 60, 70, C(0xf7f2e8));
  const Color gold = kGold;
  // Each arm is stroked twice, 14 wide in ink and 8 wide in gold, leaving a 3 unit outline. The
  // right arm mirrors the left about x = 110, so a change to one needs the same in the other.
  p.StrokePolyline({{80, 66}, {56, 110}, {64, 160}, {48, 196}}, 14, kInk);
  p.StrokePolyline({{140, 66}, {164, 110}, {156, 160}, {172, 196}}, 14, kInk);
  p.StrokePolyline({{80, 66}, {56, 110}, {64, 160}, {48, 196}}, 8, gold);
  p.StrokePolyline({{140, 66}, {164, 110}, {156, 160}, {172, 196}}, 8, gold);
  Box(p, {58, 172, 104, 14}, 6, gold, 3);
  Box(p, {70, 58, 80, 16}, 6, gold, 3);
  // Strings run from 74 to 172, exactly the space between the two bars.
  for (int i = 0; i < 5; ++i) p.FillRect({82.0f + i * 13, 74, 2, 98}, C(0xfff3d0));
}
void CloudSeat(Painter& p) {  // cloud seat
  GroundShadow(p, 110, kGround, 92);
  const Color cloud = C(0xf8fbff);
  // The whole silhouette is laid down in ink first, then repeated 4 units smaller in white.
  // Outlining puff by puff would leave ink arcs running through the inside of the cloud.
  for (const Vec2& c : {Vec2{56, 76}, Vec2{110, 96}, Vec2{164, 78}, Vec2{84, 130}, Vec2{140, 126}})
    p.FillCircle(c, 46, kInk);
  p.FillRoundedRect({14, kGround + 6, 192, 70}, 35, kInk);
  for (const Vec2& c : {Vec2{56, 76}, Vec2{110, 96}, Vec2{164, 78}, Vec2{84, 130}, Vec2{140, 126}})
    p.FillCircle(c, 42, cloud);
  p.FillRoundedRect({18, kGround + 10, 184, 62}, 31, cloud);
  p.FillRoundedRect({30, kGround + 10, 160, 16}, 8, C(0xdce8f4));
  Shine(p, {84, 150}, 16, 8, 10);
  Twinkle(p, {190, 160}, 10, kGold);
}
void LaurelWreath(Painter& p) {  // laurel wreath on a stand
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 70, 60, C(0xf7f2e8));
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 7; ++i) {
      // Leaves start 30 degrees from the bottom on either side and end at 156, leaving a gap of 60
      // degrees below, where the red tie sits, and one of 48 at the top.
      const float a = Rad(270 + side * (30.0f + i * 21));
      const Vec2 c{110 + std::cos(a) * 56, 140 + std::sin(a) * 56};
      // a is in radians but the ellipse takes degrees. Adding 90 lays the leaf along the circle,
      // and side * 30 then tilts it in mirrored directions on the two halves.
      p.FillEllipse(c, 15, 8, kInk, a * 180 / kPi + 90 + side * 30);
      p.FillEllipse(c, 12, 5.5f, kGold, a * 180 / kPi + 90 + side * 30);
    }
  Box(p, {98, 74, 24, 20}, 6, C(0xe8534a), 3);
}
void LightningAltar(Painter& p) {  // Lightning Altar
  GroundShadow(p, 110, kGround, 96);
  const Color marble = C(0xfbf8f2), gold = C(0xe8c060);
  // The glow is painted first so that the altar and bolt stand in front of it.
  p.FillCircle({110, 156}, 60, Alpha(C(0xfff0a0), 0.3f));
  Block(p, {20, kGround, 180, 22}, 6, gold);
  Box(p, {40, 32, 140, 62}, 4, marble);
  for (int i = 1; i < 5; ++i) p.FillRect({40.0f + i * 28 - 2, 40, 4, 46}, C(0xe6dfd2));
  Block(p, {28, 90, 164, 20}, 6, gold);
  // The clouds hide the slab's ends; the bolt comes after them, its lower tip at 112, just above
  // the slab's top at 110.
  Cloud(p, {60, 120}, 22);
  Cloud(p, {162, 118}, 22);
  Bolt(p, {110, 162}, 50, C(0xffe05a));
  Twinkle(p, {172, 196}, 9, kWhite);
  Twinkle(p, {46, 180}, 7, kWhite);
}
}  // namespace

// Array order decides which piece an index shows, so reordering the list changes the furniture.
const ClassPictures kSkyMythPictures{SkyMythRoom, {Amphora, GoldenLyre, CloudSeat, LaurelWreath, LightningAltar}};
}  // namespace schoolart
