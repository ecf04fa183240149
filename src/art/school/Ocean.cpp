// Ocean: under the sea, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// The ring and the film meet at r - 3 without overlapping, so the two translucent whites do not
// add up. The inner radius means r must be greater than 3; the smallest bubble drawn here has 6.
void Bubble(Painter& p, Vec2 c, float r) {
  p.FillRing(c, r - 3, r, Alpha(kWhite, 0.7f));
  p.FillCircle(c, r - 3, Alpha(kWhite, 0.12f));
  p.FillCircle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.22f, Alpha(kWhite, 0.8f));
}
// s is half the body length, and every other measure scales with it. d is the direction of the
// head: the eye lies on that side and the tail on the other, from 0.8 to 1.4 times s behind the
// centre. With s 20 and left set, the tail ends 28 units to the right.
void Fish(Painter& p, Vec2 c, float s, Color col, bool left) {
  const float d = left ? -1.0f : 1.0f;
  p.FillConvex({{c.x - d * s * 0.8f, c.y}, {c.x - d * s * 1.4f, c.y + s * 0.5f}, {c.x - d * s * 1.4f, c.y - s * 0.5f}},
               col);
  p.FillEllipse(c, s, s * 0.6f, col);
  p.FillCircle({c.x + d * s * 0.5f, c.y + s * 0.12f}, s * 0.12f, kInk);
}
void OceanRoom(Painter& p) {  // Ocean: under the sea
  Wall(p, C(0x1d5aa0), C(0x3fa0e0));
  for (int i = 0; i < 4; ++i) {
    const float x = 120.0f + i * 260;
    p.FillConvex({{x, 498}, {x + 70, 498}, {x + 10, kFloorTop}, {x - 90, kFloorTop}}, Alpha(kWhite, 0.08f));
  }
  Fish(p, {260, 380}, 26, C(0xffb34a), false);
  Fish(p, {310, 330}, 18, C(0xffd24a), false);
  Fish(p, {780, 420}, 30, C(0xff8fa3), true);
  Fish(p, {690, 300}, 20, C(0x8ff0d0), true);
  p.FillEllipse({560, 440}, 60, 16, Alpha(C(0x0e3a70), 0.35f));  // a whale far away
  const Vec2 bubbles[] = {{120, 200}, {140, 260}, {110, 330}, {470, 230}, {490, 300},
                          {930, 260}, {960, 340}, {940, 430}, {600, 380}};
  // Radii cycle through 10, 15 and 20. The bound must match the number of points above.
  for (int i = 0; i < 9; ++i) Bubble(p, bubbles[i], 10.0f + (i % 3) * 5);
  // Seaweed.
  for (int i = 0; i < 7; ++i) {
    const float x = 60.0f + i * 160, h = 150.0f + (i % 3) * 50;
    // The outline runs up the right edge and back down the left, so the polygon does not cross
    // itself. Both edges use the same sine, which bends the strip evenly, and the 0.8 per step
    // narrows it from 16 units at the root to 11.2 at the tip.
    std::vector<Vec2> w;
    for (int k = 0; k <= 6; ++k) w.push_back({x + 10 * std::sin(k * 1.3f) + 8, kFloorTop + h * k / 6});
    for (int k = 6; k >= 0; --k) w.push_back({x + 10 * std::sin(k * 1.3f) - 8 + k * 0.8f, kFloorTop + h * k / 6});
    p.FillPolygon(w, i % 2 ? C(0x3fae6a) : C(0x2f9a5a));
  }
  // Coral.
  const Color coral[] = {C(0xff7a8a), C(0xffa05a), C(0xc87af0)};
  for (int i = 0; i < 3; ++i) {
    const float x = 230.0f + i * 300;
    p.FillRoundedRect({x - 10, kFloorTop, 20, 80}, 10, coral[i]);
    p.FillRoundedRect({x - 40, kFloorTop + 30, 16, 60}, 8, coral[i]);
    p.FillRoundedRect({x + 24, kFloorTop + 20, 16, 70}, 8, coral[i]);
    // This bar overlaps the trunk and both side branches; without it the branches, which start
    // above the floor, would look detached.
    p.FillRect({x - 36, kFloorTop + 22, 70, 14}, coral[i]);
  }
  Pillars(p, C(0x164a86));
  // The sand rises 8 units above kFloorTop and is drawn after the seaweed, coral and pillars, so
  // it buries their feet. The ink line below marks its upper edge.
  p.FillRect({0, 0, RW, kFloorTop + 8}, C(0xf2d9a2));
  p.FillRect({0, kFloorTop + 5, RW, 3}, Alpha(kInk, 0.5f));
  for (int i = 0; i < 8; ++i)
    p.StrokePolyline(ArcPts({70.0f + i * 135, 20.0f + (i % 2) * 16}, 16, 30, 150, 6), 3, C(0xd8b878));
  p.FillConvex(Arch({420, 30}, 14, 12, true, 8), C(0xffb3c6));
  p.FillConvex(Arch({880, 44}, 12, 10, true, 8), C(0xfff0e0));
  Ceiling(p, C(0x164a86));
}
void TreasureChest(Painter& p) {  // treasure chest
  GroundShadow(p, 110, kGround, 90);
  const Color wood = C(0xa8663a);
  // The order gives the depth: open lid, then the treasure, then the front of the chest, which
  // overlaps the coins so that they seem to lie inside.
  Shape(p, {{30, 110}, {190, 110}, {200, 170}, {20, 170}}, C(0x7a4420), 5);
  Disc(p, {80, 118}, 14, kGold, 3);
  Disc(p, {114, 124}, 14, kGold, 3);
  Disc(p, {146, 118}, 14, kGold, 3);
  Oval(p, {100, 126}, 10, 10, C(0x7cf0e0), 0, 3);
  Block(p, {24, kGround, 172, 100}, 8, wood);
  for (float x : {50.0f, 170.0f}) p.FillRect({x - 6, kGround + 4, 12, 92}, kGoldDark);
  Box(p, {96, 70, 28, 30}, 5, kGold, 3);
  p.FillCircle({110, 86}, 4, kInk);
  p.FillRect({108, 76, 4, 10}, kInk);
}
void Coral(Painter& p) {  // branching coral
  GroundShadow(p, 110, kGround, 72);
  const Color coral = C(0xff7a8a);
  // Each row is one branch from start to end. A side branch begins at a point on an earlier one,
  // for example {60, 130}, where the second row ends and the third starts; move both together or
  // the coral breaks apart.
  const struct {
    float x0, y0, x1, y1;
  } br[] = {{110, 20, 110, 150},  {110, 70, 60, 130},  {60, 130, 48, 180}, {110, 90, 164, 150},
            {164, 150, 176, 196}, {110, 150, 92, 200}, {60, 130, 30, 150}, {164, 150, 194, 160}};
  // Every branch is inked at width 24 before any is coloured at 16. This leaves a 4 unit rim
  // around the whole coral and no lines across the joints.
  for (const auto& b : br) Seg(p, {b.x0, b.y0}, {b.x1, b.y1}, kInk, 24);
  for (const auto& b : br) Seg(p, {b.x0, b.y0}, {b.x1, b.y1}, coral, 16);
  for (const Vec2& d : {Vec2{100, 60}, Vec2{70, 140}, Vec2{150, 120}, Vec2{120, 170}})
    p.FillCircle(d, 3, Light(coral, 0.4f));
  // Drawn last to cover the foot of the trunk, which starts at y 20.
  Shape(p, {{40, kGround}, {180, kGround}, {160, 34}, {60, 34}}, C(0xd8c8a8), 4);
}
void GiantClam(Painter& p) {  // giant clam with a pearl
  GroundShadow(p, 110, kGround, 96);
  const Color shell = C(0xc8a8f0);
  // x 24 is 110 - 86, the left end of the arch, so the outline closes along the flat edge. The
  // lower shell does the same with 196 at the right end.
  std::vector<Vec2> top{{24, 100}};
  for (const Vec2& v : Arch({110, 100}, 86, 90, true, 14)) top.push_back(v);
  // Read from right to left: the hinge centre {110, 100} moves to the origin, the shell turns by 8
  // degrees, and the centre moves back. The ribs are drawn under the same transform so they tilt
  // with the shell, and it is popped before the lower half, which stays level.
  p.PushTransform(Affine::Translate({110, 100}) * Affine::Rotate(-8) * Affine::Translate({-110, -100}));
  Shape(p, top, Light(shell, 0.15f), 5);
  // Ribs fan out at 30 to 150 degrees and stop 6 units short of the rim, whose radii are 86 and
  // 90.
  for (int i = 1; i < 6; ++i) {
    const float a = Rad(i * 30.0f);
    Seg(p, {110, 100}, {110 + std::cos(a) * 80, 100 + std::sin(a) * 84}, Dark(shell, 0.2f), 3);
  }
  p.PopTransform();
  std::vector<Vec2> low{{196, 100}};
  for (const Vec2& v : Arch({110, 100}, 86, 74, false, 14)) low.push_back(v);
  Shape(p, low, shell, 5);
  Disc(p, {110, 104}, 22, C(0xfaf6ff));
  Shine(p, {102, 112}, 7, 5, 30);
}
void Anchor(Painter& p) {  // anchor
  GroundShadow(p, 110, kGround, 80);
  const Color iron = C(0x6a7a8a);
  p.FillRing({110, 184}, 12, 26, kInk);
  p.FillRing({110, 184}, 15, 23, iron);
  Box(p, {98, 40, 24, 134}, 6, iron);
  Box(p, {60, 138, 100, 18}, 8, iron);
  Shape(p, ArcBand({110, 96}, 56, 76, 190, 350, 14), iron, 5);
  Shape(p, {{26, 84}, {46, 120}, {60, 78}}, iron, 4);
  // Mirrors the fluke above about x 110, so each pair of x values adds up to 220.
  Shape(p, {{194, 84}, {174, 120}, {160, 78}}, iron, 4);
  p.StrokePolyline({{110, 184}, {140, 196}, {170, 176}, {180, 140}}, 5, C(0xd8b878));
}
void ReefAquarium(Painter& p) {  // Coral Reef Aquarium
  GroundShadow(p, 110, kGround, 104);
  Block(p, {16, kGround, 188, 46}, 8, C(0x2e5a8a));
  Box(p, {10, 56, 200, 152}, 8, C(0xd8e4ec));
  // The water is opaque and fills the frame box except for an 8 unit border, so everything living
  // in the tank has to be drawn after it.
  p.FillRectGradient({18, 64, 184, 134}, C(0x2f7ac0), C(0x7ad0f0));
  p.FillRect({18, 64, 184, 20}, C(0xf2d9a2));
  p.FillRoundedRect({40, 76, 14, 50}, 7, C(0xff7a8a));
  p.FillRoundedRect({28, 90, 12, 30}, 6, C(0xff7a8a));
  p.FillRoundedRect({150, 76, 16, 60}, 8, C(0xffa05a));
  p.FillRoundedRect({168, 84, 12, 34}, 6, C(0xffa05a));
  p.FillCircle({100, 86}, 14, C(0xc87af0));
  // Uses the same Fish and Bubble helpers as the room, at smaller sizes, so a change to either
  // helper shows in both pictures.
  Fish(p, {90, 150}, 16, C(0xffb34a), false);
  Fish(p, {150, 170}, 12, C(0xffd24a), true);
  Fish(p, {60, 176}, 10, C(0xff8fa3), false);
  Bubble(p, {120, 130}, 6);
  Bubble(p, {126, 150}, 8);
  p.FillRect({18, 190, 184, 8}, Alpha(kWhite, 0.35f));
  Box(p, {6, 200, 208, 14}, 5, C(0x2e5a8a), 3);
}
}  // namespace

// The order decides which furniture number each picture gets.
const ClassPictures kOceanPictures{OceanRoom, {TreasureChest, Coral, GiantClam, Anchor, ReefAquarium}};
}  // namespace schoolart
