// Economics: the navy and gold office, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
void EconomicsRoom(Painter& p) {  // Economics: navy and gold office
  const Color gold = C(0xe8b84a);
  Wall(p, C(0x33497e), C(0x43599a));
  p.FillRect({0, kFloorTop, RW, 140}, C(0x263866));
  // The frames are 100 wide at a step of 130, which leaves 30 between them. The limit of RW - 60
  // stops one starting too near the right edge: on a wall 1080 wide the last begins at 950.
  for (float x = 40; x < RW - 60; x += 130) p.StrokeRoundedRect({x, kFloorTop + 24, 100, 90}, 6, 3, Alpha(gold, 0.8f));
  p.FillRect({0, 200, RW, 9}, gold);
  p.FillRect({0, 198, RW, 3}, kInk);
  // Window onto the city.
  Box(p, {60, 235, 270, 215}, 6, gold);
  // The view is the window box less 12 on each side. The buildings share its lower edge, 247, so
  // they rise from the sill.
  p.FillRectGradient({72, 247, 246, 191}, C(0xffe2b0), C(0x8fc4ee));
  const float bh[] = {80, 120, 60, 140, 95, 70, 110};
  for (int i = 0; i < 7; ++i) {
    // Seven buildings at a step of 34 run from x 78 to 312, leaving 6 units free at each side of
    // the view.
    p.FillRect({78.0f + i * 34, 247, 30, bh[i]}, C(0x6a7fa8));
    // The limit keeps each lit window at least 3 units under the roof. A building 60 high ends at
    // 307, so y may be 262 or 284 but not 306, giving two windows.
    for (float y = 262; y < 247 + bh[i] - 12; y += 22) p.FillRect({86.0f + i * 34, y, 14, 9}, Alpha(C(0xfff3b0), 0.8f));
  }
  // The bar is centred on the view, 72 + 123 = 195, and follows the buildings so that they appear
  // behind it.
  p.FillRect({191, 247, 8, 191}, gold);
  // Chart board.
  Box(p, {400, 240, 320, 205}, 8, C(0xd9d4c8));
  p.FillRect({412, 252, 296, 181}, kWhite);
  for (int i = 1; i < 5; ++i) p.FillRect({412, 252.0f + i * 36, 296, 1.5f}, C(0xdde3ee));
  const float bars[] = {40, 62, 50, 86, 104, 130};
  for (int i = 0; i < 6; ++i) p.FillRect({428.0f + i * 46, 262, 30, bars[i]}, i % 2 ? C(0x7cc4f0) : gold);
  p.StrokePolyline({{430, 300}, {490, 330}, {540, 318}, {600, 370}, {650, 360}, {690, 416}}, 6, C(0x3fae5a));
  // The arrow head is a separate triangle around the line's last point, 690, 416, and has to be
  // moved by hand if the line ends elsewhere.
  p.FillConvex({{676, 424}, {700, 430}, {696, 406}}, C(0x3fae5a));
  // Gold coin emblem and clock.
  Disc(p, {880, 340}, 72, gold);
  p.FillCircle({880, 340}, 56, C(0xffd86a));
  p.FillRing({880, 340}, 44, 48, Alpha(C(0xb8862a), 0.7f));
  StarShape(p, {880, 340}, 30, gold, 3);
  Shine(p, {850, 372}, 18, 9, 30);
  Clock(p, {1000, 450}, 26, gold);
  Pillars(p, C(0x1e2c52));
  Skirting(p, C(0x1e2c52));
  FloorPlanks(p, C(0x9a6a44), 100);
  Ceiling(p, C(0x1e2c52));
  // The gold strip is painted after Ceiling so that the ceiling cannot cover it.
  p.FillRect({0, RH - 22, RW, 4}, gold);
}
void OfficeDesk(Painter& p) {  // office desk with a computer
  GroundShadow(p, 110, kGround, 96);
  const Color navy = C(0x34487c);
  Box(p, {24, kGround, 60, 94}, 5, navy);
  for (int i = 0; i < 2; ++i) p.FillRoundedRect({44, 40.0f + i * 36, 20, 6}, 3, C(0xe8b84a));
  Box(p, {176, kGround, 14, 94}, 3, navy, 3);
  Block(p, {14, 104, 192, 18}, 5, C(0x9a6a44));
  Box(p, {92, 120, 36, 16}, 3, C(0x5a5a66), 3);
  // The screen starts at 132 and covers the top of its stand, which ends at 136. The display is
  // inset by 10, and the chart line stays within its 70 to 150 by 142 to 192.
  Box(p, {60, 132, 100, 70}, 8, C(0x3a3a48));
  p.FillRectGradient({70, 142, 80, 50}, C(0x2f7a5a), C(0x4ab88a));
  p.StrokePolyline({{76, 150}, {96, 162}, {112, 156}, {140, 182}}, 4, C(0xffe27a));
  Box(p, {150, 120, 40, 10}, 3, C(0xd8d8e0), 3);
  Disc(p, {36, 130}, 10, kWhite, 3);
}
void FilingCabinet(Painter& p) {  // filing cabinet
  GroundShadow(p, 110, kGround, 62);
  Block(p, {54, kGround, 112, 186}, 8, C(0x40568e));
  for (int i = 0; i < 3; ++i) {
    // Drawers 50 high at a step of 58 leave 8 between them, and 8 above the third: 12 + 116 + 50 =
    // 178 of the cabinet's 186. Handle and label are placed from y and move with their drawer.
    const float y = kGround + 12 + i * 58;
    Box(p, {66, y, 88, 50}, 4, C(0x4a62a0), 3);
    Box(p, {92, y + 28, 36, 10}, 4, C(0xe8b84a), 3);
    p.FillRect({98, y + 12, 24, 10}, kWhite);
  }
  Box(p, {84, 198, 52, 10}, 3, C(0xf4e2b8), 2);
}
void FlipChart(Painter& p) {  // flip chart with a rising graph
  GroundShadow(p, 110, kGround, 76);
  // The legs go first so that the sheet hides them above 70, leaving only the lower parts visible.
  Seg(p, {64, kGround + 2}, {96, 196}, C(0x8a8a96), 8);
  Seg(p, {156, kGround + 2}, {124, 196}, C(0x8a8a96), 8);
  Box(p, {26, 70, 168, 130}, 6, kWhite);
  Box(p, {22, 192, 176, 14}, 5, C(0x5a5a66), 3);
  p.FillRect({44, 88, 3, 92}, kInk);
  p.FillRect({44, 88, 134, 3}, kInk);
  const float bars[] = {24, 40, 34, 62};
  // The bars stand at 92, just above the axis line's top at 91. The index test picks out the last
  // and tallest bar in gold.
  for (int i = 0; i < 4; ++i) p.FillRect({58.0f + i * 30, 92, 18, bars[i]}, i == 3 ? C(0xe8b84a) : C(0x7cc4f0));
  p.StrokePolyline({{56, 120}, {86, 140}, {116, 132}, {150, 170}}, 5, C(0x3fae5a));
  p.FillConvex({{142, 176}, {160, 180}, {156, 160}}, C(0x3fae5a));
}
void PiggyBank(Painter& p) {  // piggy bank
  GroundShadow(p, 110, kGround, 70);
  const Color pink = C(0xffaec0);
  // Each x is a leg's centre, hence the shift by half its width of 18. The legs precede the body,
  // which covers their tops.
  for (float x : {66.0f, 92.0f, 130.0f, 156.0f}) Box(p, {x - 9, kGround, 18, 40}, 6, Dark(pink, 0.1f), 3);
  Oval(p, {112, 84}, 70, 54, pink);
  Oval(p, {180, 80}, 18, 22, Dark(pink, 0.08f));
  p.FillEllipse({176, 86}, 3, 5, Dark(pink, 0.4f));
  p.FillEllipse({184, 76}, 3, 5, Dark(pink, 0.4f));
  Shape(p, {{132, 130}, {150, 160}, {160, 124}}, pink, 4);
  p.FillCircle({150, 104}, 5, kInk);
  p.FillCircle({150, 84}, 8, C(0xff8a9a, 0.5f));
  // The slot is centred on x 110, as is the coin. The coin's lower edge at 158 is 17 above the
  // slot's top at 141, so it seems about to drop in.
  p.FillRoundedRect({90, 134, 40, 7}, 3, kInk);
  p.StrokePolyline({{42, 92}, {30, 100}, {36, 110}, {28, 116}}, 4, kInk);
  Shine(p, {90, 112}, 22, 10, 15);
  Disc(p, {110, 178}, 20, kGold);
  p.FillRect({106, 166, 8, 24}, kGoldDark);
}
void GoldenVault(Painter& p) {  // Golden Vault
  GroundShadow(p, 110, kGround, 100);
  Box(p, {30, kGround, 22, 22}, 4, kGoldDark, 3);
  Box(p, {168, kGround, 22, 22}, 4, kGoldDark, 3);
  Block(p, {16, 30, 188, 176}, 14, kGold);
  Box(p, {34, 48, 152, 140}, 10, C(0xffd86a));
  // The two loops combine into four corner bolts, each 12 in from the door's edges: 34 + 12 = 46
  // and 186 - 12 = 174 across, 60 and 176 up.
  for (float x : {46.0f, 174.0f})
    for (float y : {60.0f, 176.0f}) p.FillCircle({x, y}, 5, kGoldDark);
  Disc(p, {110, 122}, 40, C(0xd0d4dc));
  p.FillCircle({110, 122}, 28, C(0xa8b0bc));
  // Twelve marks 30 degrees apart sit at radius 33, between the inner dial at 28 and the rim at
  // 40. Subtracting 2 centres each 4 unit square; the first is centred at 143, 122.
  for (int i = 0; i < 12; ++i) {
    const float a = Rad(i * 30.0f);
    p.FillRect({110 + std::cos(a) * 33 - 2, 122 + std::sin(a) * 33 - 2, 4, 4}, kInk);
  }
  Cross(p, {110, 122}, 46, 8, 20, C(0x5a5a66));
  // The hub follows the handle's cross to cover the point where its arms meet.
  Disc(p, {110, 122}, 9, kGold, 3);
  Shine(p, {50, 180}, 20, 8, 0);
  Disc(p, {30, 22}, 14, kGold, 3);
  Disc(p, {190, 24}, 12, kGold, 3);
}
}  // namespace

const ClassPictures kEconomicsPictures{EconomicsRoom, {OfficeDesk, FilingCabinet, FlipChart, PiggyBank, GoldenVault}};
}  // namespace schoolart
