// Nature studies: the greenhouse, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Hangs from y 498 and drifts 10 units to the right over its length. The five leaves sit at sixths
// of the stem, leaving both ends bare, and switch sides each time. With len 60 the third leaf is
// at t 0.5, so y 468.
void Vine(Painter& p, float x, float len, Color leaf) {
  Seg(p, {x, 498}, {x + 10, 498 - len}, C(0x4a8a3a), 3);
  for (int i = 1; i < 6; ++i) {
    const float t = i / 6.0f;
    p.FillEllipse({x + 10 * t + (i % 2 ? 9 : -9), 498 - len * t}, 11, 6, leaf, i % 2 ? 30.0f : -30.0f);
  }
}
void NatureStudiesRoom(Painter& p) {  // Nature studies: greenhouse
  const Color frame = C(0xf4fbef);
  Wall(p, C(0xcdeeb8), C(0xeafae0));
  p.FillConvex({{0, 500}, {300, 500}, {0, 300}}, Alpha(kWhite, 0.25f));
  p.FillConvex({{500, 500}, {620, 500}, {420, kFloorTop}, {300, kFloorTop}}, Alpha(C(0xfffbd0), 0.3f));
  // RW is eight spans of 135, and the <= adds the ninth bar at the right edge. Bars are 10 wide
  // and centred on x; the clamp shifts the first to 0 and the last to 1070, so neither is cut in
  // half.
  for (float x = 0; x <= RW; x += 135) p.FillRect({std::clamp(x - 5, 0.0f, RW - 10), kFloorTop, 10, 436}, frame);
  p.FillRect({0, 300, RW, 8}, frame);
  // One gable for each span, hence < rather than <=. The outer ends move in by 3, half the line
  // width, to keep the stroke inside the room.
  for (float x = 0; x < RW; x += 135) {
    p.StrokePolyline({{std::max(x, 3.0f), 440}, {x + 67, 490}, {std::min(x + 135, RW - 3), 440}}, 6, frame);
  }
  // Drawn after the gables so that the rail, from y 437 to 443, covers their feet at 440.
  p.FillRect({0, 437, RW, 6}, frame);
  // Potting shelf with plants.
  Box(p, {40, 300, 1000, 16}, 4, kWood);
  const Color pots[] = {C(0xd9805a), C(0xe8a060), C(0xc86a48)};
  for (int i = 0; i < 8; ++i) {
    const float x = 90.0f + i * 125;
    // Starts at y 316, the top of the shelf (300 + 16), and widens from 40 to 50 units towards the
    // rim.
    Convex(p, {{x - 20, 316}, {x + 20, 316}, {x + 25, 350}, {x - 25, 350}}, pots[i % 3], 3);
    p.FillCircle({x - 11, 364}, 14, kLeaf);
    p.FillCircle({x + 11, 368}, 15, C(0x6fbf52));
    p.FillCircle({x, 380}, 13, C(0x88d068));
    // Only the odd pots bloom, so four of the eight plants carry a flower.
    if (i % 2) {
      p.FillCircle({x + 6, 388}, 7, C(0xff8fa3));
      p.FillCircle({x + 6, 388}, 3, C(0xffd24a));
    }
  }
  // Lengths repeat as 50, 70 and 90. The longest ends at y 408, still above the shelf plants,
  // whose flowers reach 395.
  for (int i = 0; i < 6; ++i) Vine(p, 140.0f + i * 170, 50.0f + (i % 3) * 20, i % 2 ? kLeaf : C(0x6fbf52));
  // Butterflies.
  const Vec2 bf[] = {{300, 230}, {760, 250}};
  for (const Vec2& b : bf) {
    // The wings lean by opposite angles, and the body comes last to cover where they meet.
    p.FillEllipse({b.x - 9, b.y + 4}, 10, 13, C(0xffb34a), 20);
    p.FillEllipse({b.x + 9, b.y + 4}, 10, 13, C(0xffb34a), -20);
    p.FillRect({b.x - 2, b.y - 8, 4, 20}, kInk);
  }
  Pillars(p, C(0x6fae56));
  Skirting(p, C(0x7a5232));
  // This room fills its floor with grass instead of calling FloorPlanks. The stones and blades lie
  // on it and must follow.
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x7bbf58));
  // The condition tests the right edge, so only whole stones are drawn: seven, from x 20 to 860,
  // since one at 1000 would end at 1090. The blades below follow the same rule.
  for (float x = 20; x + 90 <= RW; x += 140) p.FillRoundedRect({x, 14, 90, 28}, 12, C(0xd8cfb8));
  for (float x = 0; x + 16 <= RW; x += 26)
    p.FillConvex({{x, kFloorTop - 3}, {x + 16, kFloorTop - 3}, {x + 8, kFloorTop - 14}}, C(0x5fa448));
  Ceiling(p, C(0x6fae56));
}
void PottedSunflower(Painter& p) {  // sunflower in a pot
  GroundShadow(p, 110, kGround, 52);
  Seg(p, {110, 70}, {110, 150}, C(0x4a8a3a), 8);
  p.FillEllipse({88, 112}, 22, 10, kLeaf, 30);
  p.FillEllipse({132, 102}, 22, 10, kLeaf, -30);
  // All twelve ink petals are laid down before any yellow one. Petals overlap, and outlining them
  // one at a time would draw ink over a finished neighbour. The yellow ones are 3 and 2 units
  // smaller, which leaves the rim.
  for (int i = 0; i < 12; ++i)
    p.FillEllipse({110 + std::cos(Rad(i * 30.0f)) * 34, 168 + std::sin(Rad(i * 30.0f)) * 34}, 16, 8, kInk, i * 30.0f);
  for (int i = 0; i < 12; ++i)
    p.FillEllipse({110 + std::cos(Rad(i * 30.0f)) * 34, 168 + std::sin(Rad(i * 30.0f)) * 34}, 13, 6, C(0xffc83d),
                  i * 30.0f);
  // The petals are centred 34 units out and the yellow reaches in to 21, so a disc of radius 24
  // hides their inner ends.
  Disc(p, {110, 168}, 24, C(0x8a5a30));
  p.FillCircle({104, 174}, 3, kInk);
  p.FillCircle({116, 174}, 3, kInk);
  // Angles 200 to 340 pass below the centre because y points up, which makes the arc a smile.
  p.StrokePolyline(ArcPts({110, 166}, 8, 200, 340, 5), 3, kInk);
  Pot(p, 110, kGround, 70, 54, C(0xd9805a));
}
void WateringCan(Painter& p) {  // watering can
  GroundShadow(p, 110, kGround, 80);
  const Color can = C(0x6fc0e8);
  // The ink ring is 3 units wider on both sides than the coloured one, giving the handle its
  // outline. It precedes the body, so the body hides the part behind it.
  p.FillRing({90, 130}, 36, 46, kInk);
  p.FillRing({90, 130}, 39, 43, Dark(can, 0.15f));
  Convex(p, {{146, 60}, {204, 136}, {196, 144}, {140, 90}}, can);
  Box(p, {190, 134, 22, 22}, 6, Dark(can, 0.1f), 3);
  Block(p, {40, kGround, 104, 114}, 16, can);
  p.FillPolygon(HeartPts({92, 66}, 14), Alpha(kWhite, 0.8f));
  for (int i = 0; i < 3; ++i) p.FillEllipse({196.0f - i * 8, 118.0f - i * 18}, 3, 5, C(0x8fd3f4));
}
void BugTerrarium(Painter& p) {  // bug terrarium
  GroundShadow(p, 110, kGround, 92);
  Block(p, {18, kGround, 184, 24}, 6, kWood);
  // The pane is translucent and is drawn before its contents, so soil, leaves and beetle keep
  // their full colours. The highlight and the lid come after them and appear in front.
  Box(p, {24, 36, 172, 134}, 8, C(0xd8f4e8, 0.6f));
  p.FillRect({30, 42, 160, 30}, C(0x8a5a3a));
  p.FillEllipse({70, 80}, 26, 40, kLeaf, 15);
  p.FillEllipse({140, 84}, 18, 44, C(0x6fbf52), -15);
  p.StrokePolyline({{100, 72}, {108, 120}, {122, 140}}, 5, C(0x7a5232));
  Disc(p, {130, 110}, 12, kRed, 3);
  p.FillRect({129, 99, 2, 22}, kInk);
  p.FillCircle({125, 114}, 2.5f, kInk);
  p.FillCircle({135, 106}, 2.5f, kInk);
  p.FillRect({30, 150, 8, 14}, Alpha(kWhite, 0.6f));
  Box(p, {16, 166, 188, 14}, 5, kWoodDark, 3);
}
void Birdhouse(Painter& p) {  // birdhouse on a post
  GroundShadow(p, 110, kGround, 46);
  Box(p, {100, kGround, 20, 110}, 4, kWoodDark);
  Box(p, {60, 104, 100, 76}, 6, C(0xf0c86a));
  // The roof's lower edge at y 174 overlaps the walls, which end at 180, so no gap shows between
  // them.
  Shape(p, {{44, 174}, {176, 174}, {110, 214}}, C(0xd9605a), 5);
  Disc(p, {110, 148}, 16, C(0x5a3a20));
  Box(p, {104, 116, 12, 18}, 3, kWoodDark, 3);
  p.FillEllipse({52, 120}, 14, 12, C(0x5ab4f0));
  p.FillCircle({60, 128}, 9, C(0x5ab4f0));
  p.FillCircle({62, 130}, 2, kInk);
  p.FillConvex({{68, 128}, {74, 126}, {68, 124}}, kOrange);
}
void GlassGreenhouse(Painter& p) {  // Glass Greenhouse
  GroundShadow(p, 110, kGround, 104);
  const Color frame = C(0xf4fbef), glass = C(0xbfe8d0, 0.75f);
  Block(p, {8, kGround, 204, 22}, 6, C(0xc9a27a));
  Box(p, {14, 34, 192, 110}, 4, frame);
  // Inset by 6 on every side, so the frame box behind it stays visible as a border.
  p.FillRect({20, 40, 180, 98}, glass);
  Shape(p, {{10, 140}, {210, 140}, {110, 210}}, glass, 5);
  for (float x : {62.0f, 110.0f, 158.0f}) p.FillRect({x - 3, 40, 6, 98}, frame);
  Seg(p, {110, 140}, {110, 206}, frame, 5);
  Seg(p, {60, 140}, {80, 178}, frame, 4);
  Seg(p, {160, 140}, {140, 178}, frame, 4);
  for (int i = 0; i < 4; ++i) {
    // Plants stand at x 38, 86, 134 and 182, midway between the bars at 62, 110 and 158 and 24
    // units from the nearest. Changing the bar spacing means changing this step as well.
    const float x = 38.0f + i * 48;
    p.FillCircle({x, 60}, 16, i % 2 ? kLeaf : C(0x6fbf52));
    p.FillCircle({x + 8, 76}, 12, C(0x88d068));
    p.FillCircle({x + 4, 84}, 6, i % 2 ? C(0xff8fa3) : C(0xffd24a));
  }
  // The reflection follows the plants, which makes them look as if they stand behind the glass
  // although they are painted over it.
  p.FillConvex({{30, 130}, {44, 130}, {74, 60}, {60, 60}}, Alpha(kWhite, 0.5f));
  Shine(p, {100, 180}, 12, 5, 30);
}
}  // namespace

// Furniture is picked by its index here, so the order is part of the sprite names.
const ClassPictures kNatureStudiesPictures{NatureStudiesRoom,
                                           {PottedSunflower, WateringCan, BugTerrarium, Birdhouse, GlassGreenhouse}};
}  // namespace schoolart
