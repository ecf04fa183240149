// Music: the purple stage, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// Paints back to front, each call covering the ones before it, so the wall must come first and the
// ceiling last. The y axis points up: the floor is near zero and the valance is around 440 to 500.
void MusicRoom(Painter& p) {  // Music: purple stage
  const Color curtain = C(0xb0386a), curtainLight = C(0xd0588a);
  Wall(p, C(0x4a2f78), C(0x7452ac));
  // Spotlights from above.
  p.FillConvex({{320, 500}, {360, 500}, {480, kFloorTop}, {200, kFloorTop}}, Alpha(C(0xfff3b0), 0.16f));
  p.FillConvex({{720, 500}, {760, 500}, {880, kFloorTop}, {600, kFloorTop}}, Alpha(C(0xfff3b0), 0.16f));
  // Music notes and a staff.
  for (int i = 0; i < 5; ++i) p.FillRect({240, 300.0f + i * 16, 600, 2.5f}, Alpha(kWhite, 0.25f));
  // The staff lines run from y 300 to 364, and these note centres lie between 318 and 360 so that
  // the heads sit on them. The loop below counts to five by hand, so a new note needs a new bound
  // as well.
  const Vec2 notes[] = {{300, 330}, {420, 360}, {540, 318}, {660, 350}, {780, 332}};
  for (int i = 0; i < 5; ++i) {
    p.FillEllipse(notes[i], 13, 10, Alpha(C(0xffe27a), 0.9f), -20);
    // The stem rises 50 units from the height of the head's centre, 9 units to the right. The note
    // at {300, 330} gets a stem from x 309 to 313 and y 330 to 380.
    p.FillRect({notes[i].x + 9, notes[i].y, 4, 50}, Alpha(C(0xffe27a), 0.9f));
  }
  // Side curtains with folds.
  for (int side = 0; side < 2; ++side) {
    const float x0 = side ? RW - 150 : 0;
    // The right drape mirrors the left (x becomes RW - x), and its points are listed in the
    // opposite order, which keeps the winding the same. Each drape is 150 wide at the top and
    // narrows to 96 at y 260, a concave outline that needs FillPolygon rather than FillConvex.
    std::vector<Vec2> drape =
        side ? std::vector<Vec2>{{RW, kFloorTop}, {RW, 480}, {RW - 150, 480}, {RW - 96, 260}, {RW - 120, kFloorTop}}
             : std::vector<Vec2>{{0, kFloorTop}, {120, kFloorTop}, {96, 260}, {150, 480}, {0, 480}};
    p.FillPolygon(drape, curtain);
    for (int k = 0; k < 3; ++k) p.FillRect({x0 + 18 + k * 40.0f, kFloorTop, 12, 410}, Alpha(curtainLight, 0.55f));
    // The tie sits at y 262, where the drape is pinched, 104 units in from either edge of the
    // room.
    p.FillCircle({side ? RW - 104.0f : 104.0f, 262}, 12, kGold);
  }
  // Valance with scallops and bulbs.
  p.FillRect({0, 440, RW, 60}, curtain);
  // Centres step by 90, twice the half-width of 45, so neighbouring scallops touch and twelve of
  // them cover exactly 0 to 1080. The bulbs below use the same centres; change both loops
  // together.
  for (int i = 0; i < 12; ++i) p.FillConvex(Arch({45.0f + i * 90, 440}, 45, 26, false, 10), curtain);
  p.FillRect({0, 486, RW, 6}, kGold);
  for (int i = 0; i < 12; ++i) p.FillCircle({45.0f + i * 90, 428}, 6, C(0xfff3b0));
  Pillars(p, C(0x3a2260));
  Skirting(p, C(0x6a3a1e));
  FloorPlanks(p, C(0xc98e55), 180);
  // The gold edge lies 16 units below kFloorTop, inside the floor area, so it has to follow the
  // planks.
  p.FillRect({0, kFloorTop - 16, RW, 4}, kGold);
  Ceiling(p, C(0x3a2260));
}
void MusicStand(Painter& p) {  // music stand
  GroundShadow(p, 110, kGround, 60);
  Seg(p, {110, 40}, {70, kGround + 2}, kInk, 6);
  Seg(p, {110, 40}, {150, kGround + 2}, kInk, 6);
  Seg(p, {110, 40}, {110, 130}, kInk, 7);
  // Moves the origin to the middle of the desk and tilts it by 4 degrees, so the coordinates up to
  // PopTransform are relative to that point and may be negative. The push and the pop must stay
  // paired, or later drawing would be tilted too.
  p.PushTransform(Affine::Translate({110, 160}) * Affine::Rotate(-4));
  Box(p, {-72, -34, 144, 70}, 6, C(0x3a3a48));
  Box(p, {-60, -22, 56, 76}, 2, kWhite, 3);
  Box(p, {2, -22, 56, 76}, 2, kWhite, 3);
  // Four lines a page, from y 40 down to -2 in steps of 14, which fits the pages' range of -22 to
  // 54.
  for (int i = 0; i < 4; ++i) {
    p.FillRect({-54, 40.0f - i * 14, 44, 2}, Alpha(kInk, 0.5f));
    p.FillRect({8, 40.0f - i * 14, 44, 2}, Alpha(kInk, 0.5f));
  }
  p.FillCircle({-40, 28}, 4, kInk);
  p.FillCircle({24, 14}, 4, kInk);
  p.PopTransform();
}
void SnareDrum(Painter& p) {  // snare drum and cymbal
  GroundShadow(p, 110, kGround, 92);
  Seg(p, {160, kGround + 2}, {168, 150}, C(0x8a8a96), 5);
  // The larger ink ellipse acts as the outline of the gold one drawn over it. The cymbal comes
  // before the drum, so the drum overlaps its stand.
  p.FillEllipse({168, 154}, 40, 9, kInk, 8);
  p.FillEllipse({168, 155}, 36, 6, kGold, 8);
  Seg(p, {60, kGround + 2}, {80, 70}, C(0x8a8a96), 5);
  Seg(p, {110, kGround + 2}, {96, 70}, C(0x8a8a96), 5);
  Box(p, {34, 70, 112, 64}, 10, C(0xe8534a));
  for (int i = 0; i < 5; ++i) Seg(p, {44.0f + i * 23, 80}, {56.0f + i * 23, 124}, C(0xf4f4f8), 4);
  // The skin is centred on y 134, the top edge of the body (70 + 64), so the flat box reads as a
  // cylinder.
  Oval(p, {90, 134}, 58, 12, C(0xf6f3ee));
  p.FillRect({38, 74, 104, 6}, C(0xd8d8e0));
  Seg(p, {70, 146}, {126, 196}, C(0xe2b07a), 6);
  Seg(p, {110, 146}, {54, 190}, C(0xe2b07a), 6);
}
void Cello(Painter& p) {  // cello on a stand
  GroundShadow(p, 110, kGround, 56);
  const Color wood = C(0xc0602e);
  Seg(p, {110, kGround + 4}, {110, 30}, kInk, 4);
  // Both ink shapes go down before any wood. Drawn in pairs instead, the outline of the second
  // would cut across the first. The wood radii are 4 smaller, which leaves the visible rim, and
  // the waist ellipse has no ink, so it joins the two halves without a line.
  p.FillEllipse({110, 70}, 46, 44, kInk);
  p.FillEllipse({110, 134}, 36, 34, kInk);
  p.FillEllipse({110, 70}, 42, 40, wood);
  p.FillEllipse({110, 134}, 32, 30, wood);
  p.FillEllipse({110, 104}, 26, 14, wood);
  Box(p, {102, 150, 16, 60}, 5, C(0x3a2a20), 3);
  Disc(p, {110, 204}, 9, C(0x3a2a20), 3);
  // s takes the values -1 and 1 and mirrors the sound hole about x 110.
  for (int s = -1; s <= 1; s += 2)
    p.StrokePolyline({{110.0f + s * 16, 112}, {110.0f + s * 20, 100}, {110.0f + s * 16, 88}}, 3, kInk);
  Box(p, {100, 50, 20, 12}, 3, C(0x3a2a20), 3);
  for (int i = -1; i <= 1; ++i) p.FillRect({109.0f + i * 5, 58, 1.5f, 100}, C(0xf4e2b8));
  Shine(p, {86, 84}, 10, 18, 10);
}
void StageSpeaker(Painter& p) {  // speaker
  GroundShadow(p, 110, kGround, 62);
  Block(p, {56, kGround, 108, 170}, 12, C(0x3a3a48));
  Disc(p, {110, 70}, 34, C(0x5a5a6a));
  p.FillCircle({110, 70}, 18, C(0x2a2a34));
  p.FillCircle({104, 76}, 5, Alpha(kWhite, 0.4f));
  Disc(p, {110, 142}, 20, C(0x5a5a6a));
  p.FillCircle({110, 142}, 9, C(0x2a2a34));
  p.FillCircle({144, 170}, 4, C(0x7cf0a0));
  p.FillEllipse({186, 150}, 10, 14, Alpha(C(0xb58cf0), 0.9f), -20);
  p.FillRect({192, 150, 4, 40}, Alpha(C(0xb58cf0), 0.9f));
}
void GrandPiano(Painter& p) {  // Grand Piano
  GroundShadow(p, 110, kGround, 100);
  const Color black = C(0x2e2a36);
  for (float x : {30.0f, 176.0f}) Box(p, {x, kGround, 14, 74}, 4, black, 3);
  Shape(p, {{14, 84}, {206, 84}, {206, 120}, {180, 130}, {130, 126}, {14, 126}}, black, 4);
  Shape(p, {{28, 126}, {150, 126}, {196, 204}, {170, 208}}, C(0x3a3644), 4);
  Seg(p, {96, 126}, {150, 196}, C(0x8a8a96), 4);
  Box(p, {14, 94, 100, 24}, 3, kWhite, 3);
  for (int i = 1; i < 10; ++i) p.FillRect({14.0f + i * 10, 98, 2, 18}, C(0xc8c8d0));
  // Black keys straddle the gaps between the ten white keys, each 10 wide. Skipping 2 and 6 out of
  // every seven gives groups of two and three as on a real keyboard: here i = 0, 1, then 3, 4, 5,
  // then 7, 8.
  for (int i = 0; i < 9; ++i)
    if (i % 7 != 2 && i % 7 != 6) p.FillRect({20.0f + i * 10, 104, 6, 12}, black);
  p.FillRect({20, 124, 170, 2}, Alpha(kWhite, 0.3f));
  p.FillRect({64, 150, 70, 4}, Alpha(kWhite, 0.25f));
  Box(p, {60, 30, 60, 14}, 4, C(0x9a3a42), 3);
  Seg(p, {68, kGround + 2}, {68, 32}, black, 5);
  Seg(p, {112, kGround + 2}, {112, 32}, black, 5);
}
}  // namespace

// The position in this list is the furniture number in the sprite name, so reordering it changes
// which picture a name shows.
const ClassPictures kMusicPictures{MusicRoom, {MusicStand, SnareDrum, Cello, StageSpeaker, GrandPiano}};
}  // namespace schoolart
