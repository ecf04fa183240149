// Underworld: the volcanic cave, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Layers run from the far wall forwards; cracks must follow the rock shapes and the floor slabs
// must follow the floor rectangle, or they would be covered.
void UnderworldRoom(Painter& p) {  // Underworld: volcanic cave
  const Color rock = C(0x3a1e1e), lava = C(0xff7a2a), glow = C(0xffc24a);
  Wall(p, C(0x5a1a18), C(0x2a1214));
  // Lava fall and glowing cracks.
  p.FillRectGradient({480, kFloorTop, 120, 420}, C(0xff9a3a), C(0xffd06a));
  // Two bright streaks inside the fall, which spans x 480 to 600; the glow at its foot is 10 wider
  // on each side.
  p.FillRect({500, kFloorTop, 12, 420}, Alpha(C(0xfff0a0), 0.6f));
  p.FillRect({560, kFloorTop, 8, 420}, Alpha(C(0xfff0a0), 0.5f));
  p.FillRect({470, kFloorTop, 140, 28}, Alpha(C(0xffe08a), 0.7f));
  // Rock walls on both sides.
  Shape(p, {{3, kFloorTop}, {300, kFloorTop}, {330, 180}, {260, 260}, {300, 380}, {200, 470}, {3, 480}}, rock, 5);
  Shape(p, {{RW - 3, kFloorTop}, {RW - 3, 480}, {860, 470}, {780, 360}, {830, 250}, {760, 150}, {790, kFloorTop}}, rock,
        5);
  p.StrokePolyline({{120, 120}, {160, 200}, {130, 280}, {180, 360}}, 6, lava);
  // Begins at the second point of the crack above, so the thin branch stays attached; the
  // right-hand pair shares 940, 300 in the same way. Move both points together.
  p.StrokePolyline({{160, 200}, {220, 230}}, 4, glow);
  p.StrokePolyline({{920, 110}, {880, 200}, {940, 300}, {900, 400}}, 6, lava);
  p.StrokePolyline({{940, 300}, {1000, 330}}, 4, glow);
  // Stalactites.
  for (int i = 0; i < 9; ++i) {
    // Lengths repeat as 40, 66 and 92, so the tips hang at y 458, 432 and 406 from a common base
    // at 498.
    const float x = 40.0f + i * 125, h = 40.0f + (i % 3) * 26;
    p.FillConvex({{x - 26, 498}, {x + 26, 498}, {x + 4, 498 - h}}, C(0x231010));
  }
  // Embers.
  const Vec2 embers[] = {{380, 200}, {420, 300}, {660, 250}, {700, 380}, {360, 420}, {640, 140}};
  for (const Vec2& e : embers) {
    // The faint halo goes first so that the small core stays bright on top.
    p.FillCircle(e, 8, Alpha(lava, 0.3f));
    p.FillCircle(e, 3.5f, glow);
  }
  Pillars(p, C(0x1e0c0c));
  Skirting(p, C(0x1e0c0c));
  // This room paints its own floor from slabs instead of calling FloorTiles.
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2a1818));
  for (float x = 0; x < RW; x += 135) {
    p.FillRoundedRect({x + 6, 8, 120, 20}, 8, C(0x3a2222));
    // The second row is shifted by 64 to stagger the joints; the test drops a slab that would run
    // past the right edge.
    if (x + 180 <= RW) p.FillRoundedRect({x + 70, 34, 110, 20}, 8, C(0x3a2222));
  }
  p.StrokePolyline({{60, 30}, {140, 26}, {200, 34}, {300, 28}}, 4, Alpha(lava, 0.9f));
  p.StrokePolyline({{640, 32}, {720, 26}, {820, 34}}, 4, Alpha(lava, 0.9f));
  Ceiling(p, C(0x1e0c0c));
}
void Brazier(Painter& p) {  // brazier
  GroundShadow(p, 110, kGround, 64);
  // The legs meet at 110, 100, a point hidden by the bowl drawn next.
  for (float x : {66.0f, 110.0f, 154.0f}) Seg(p, {110, 100}, {x, kGround + 4}, C(0x2a2228), 8);
  Shape(p, {{42, 122}, {178, 122}, {156, 90}, {64, 90}}, C(0x4a3a40), 5);
  p.FillRect({46, 112, 128, 6}, C(0xd8a840));
  Flame(p, {90, 122}, 30);
  Flame(p, {130, 122}, 34);
  // The tallest flame comes last and stands in front of the two beside it.
  Flame(p, {110, 122}, 44);
  // Drawn over the flames at low alpha, so it tints them as well as the air around.
  p.FillCircle({110, 160}, 54, Alpha(C(0xff7a2a), 0.15f));
}
void CrystalCluster(Painter& p) {  // crystal cluster
  GroundShadow(p, 110, kGround, 82);
  p.FillCircle({110, 90}, 86, Alpha(C(0xff5a6a), 0.12f));
  const struct {
    float x, h, w, deg;
    uint32_t col;
  } cs[] = {{70, 110, 26, 18, 0xb04a8a},
            {150, 120, 26, -16, 0xc84a5a},
            {110, 170, 32, 0, 0xe0506a},
            {46, 70, 20, 30, 0xd86aa0},
            {176, 80, 20, -30, 0xb04a8a}};
  // Table order is depth order: the tall middle crystal covers the two before it, and the small
  // outer ones come in front. Angles are positive left of centre and negative right of it, so the
  // sides lean opposite ways.
  for (const auto& c : cs) {
    // Moves the origin to the crystal's foot, so it turns about its base and the points below can
    // be relative to it.
    p.PushTransform(Affine::Translate({c.x, kGround + 14}) * Affine::Rotate(c.deg));
    // The shoulders sit at 80% of the height: for h 170 they are at 136, with the tip at 170.
    Convex(p, {{-c.w / 2, 0}, {c.w / 2, 0}, {c.w / 2, c.h * 0.8f}, {0, c.h}, {-c.w / 2, c.h * 0.8f}}, C(c.col));
    p.FillConvex({{-c.w / 2 + 4, 4}, {-2, 4}, {-2, c.h * 0.9f}, {-c.w / 2 + 4, c.h * 0.78f}}, Alpha(kWhite, 0.3f));
    // Needed on each pass, or the next crystal and the rock would inherit this placement.
    p.PopTransform();
  }
  // Comes last to bury the crystals' feet, which start at 14 above the ground line.
  Shape(p, {{20, kGround}, {200, kGround}, {180, 30}, {40, 30}}, C(0x3a2a2a), 4);
}
void IronGate(Painter& p) {  // iron gate
  GroundShadow(p, 110, kGround, 96);
  const Color iron = C(0x3a3440);
  Box(p, {14, kGround, 26, 190}, 4, C(0x5a4a4a));
  Box(p, {180, kGround, 26, 190}, 4, C(0x5a4a4a));
  Flame(p, {27, 204}, 10);
  Flame(p, {193, 204}, 10);
  for (int i = 0; i < 6; ++i) {
    const float x = 54.0f + i * 22;
    Seg(p, {x, kGround + 4}, {x, 160}, iron, 6);
    // The spearhead starts 2 below the bar's end at 160, so no gap opens between them.
    p.FillConvex({{x - 7, 158}, {x + 7, 158}, {x, 174}}, iron);
  }
  // The rails run from x 40 to 180, exactly between the inner edges of the posts, and cross over
  // the bars.
  Seg(p, {40, 60}, {180, 60}, iron, 8);
  Seg(p, {40, 130}, {180, 130}, iron, 8);
  // Centred on the upper rail; radius 44 lifts its crown to about y 174, level with the spear
  // tips.
  p.StrokePolyline(ArcPts({110, 130}, 44, 20, 160, 10), 6, iron);
  Disc(p, {110, 96}, 12, C(0xd8a840), 3);
}
void Pomegranate(Painter& p) {  // pomegranate on a pedestal
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 110, 64, C(0x4a3a40));
  p.FillRect({78, 60, 64, 6}, C(0xd8a840));
  Disc(p, {110, 150}, 42, C(0xc8303a));
  // The crown's foot at 188 lies below the fruit's top at 192, so the two join.
  Shape(p, {{96, 188}, {124, 188}, {130, 204}, {118, 196}, {110, 206}, {102, 196}, {90, 204}}, C(0xa8202a), 3);
  p.FillArc({110, 146}, 30, 200, 140, C(0xf4d8c8));
  // Seeds zigzag between y 132 and 137, from x 92 to 127, over the pale opening.
  for (int i = 0; i < 6; ++i) p.FillCircle({92.0f + i * 7, 132.0f + (i % 2) * 5}, 4, C(0xe8304a));
  Shine(p, {92, 168}, 10, 6, 30);
}
void ThroneOfHades(Painter& p) {  // Throne of Hades
  GroundShadow(p, 110, kGround, 100);
  const Color stone = C(0x2e2630), gold = C(0xd8a840);
  // Three peaks at y 214 mirror each other about x 110. The outline is concave, so the panel and
  // star are separate fills laid over it.
  Shape(p, {{40, 70}, {180, 70}, {180, 180}, {160, 214}, {138, 190}, {110, 214}, {82, 190}, {60, 214}, {40, 180}},
        stone, 5);
  p.FillConvex({{62, 80}, {158, 80}, {158, 170}, {110, 196}, {62, 170}}, C(0x8a1a2a));
  p.FillPolygon(StarPts({110, 150}, 16, 7), gold);
  Block(p, {26, kGround, 168, 34}, 6, stone);
  Block(p, {40, 46, 140, 30}, 8, C(0xb8283a));
  Box(p, {18, 48, 30, 70}, 6, stone);
  Box(p, {172, 48, 30, 70}, 6, stone);
  // Centred on the armrests, at 18 + 15 and 172 + 15; the flames start at y 132, the top of these
  // knobs.
  Disc(p, {33, 122}, 10, gold, 3);
  Disc(p, {187, 122}, 10, gold, 3);
  p.FillRect({30, 40, 160, 5}, gold);
  Flame(p, {33, 132}, 16);
  Flame(p, {187, 132}, 16);
}
}  // namespace

const ClassPictures kUnderworldPictures{UnderworldRoom,
                                        {Brazier, CrystalCluster, IronGate, Pomegranate, ThroneOfHades}};
}  // namespace schoolart
