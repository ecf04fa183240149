// The special storeys and the scenery around the school: the ground storey,
// heaven, the graduation area, the shop, the building site and its
// scaffolding, the roof, the sky and the hill.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// A rectangle turned about its centre.
void Turned(Painter& p, Vec2 c, float w, float h, float deg, Color col) {
  // Drawing the rectangle around the origin makes it spin about its own centre. In the other order
  // the rotation would swing it around the box's corner.
  p.PushTransform(Affine::Translate(c) * Affine::Rotate(deg));
  p.FillRect({-w / 2, -h / 2, w, h}, col);
  p.PopTransform();
}
}  // namespace
void SkyPicture(Painter& p, Rect r) {
  // The two halves share the colour at their meeting edge, so no seam shows. Working from r
  // instead of a fixed design box lets the sky fill a rect of any shape.
  p.FillRectGradient({r.x, r.y, r.w, r.h * 0.5f}, C(0xfff1d8), C(0xc6e9fb));
  p.FillRectGradient({r.x, r.y + r.h * 0.5f, r.w, r.h * 0.5f}, C(0xc6e9fb), C(0x6fbdf0));
}
void HillPicture(Painter& p) {  // 1080 x 300
  // Ridges go from far to near, each lower and darker: their tops range over 160 to 280, 110 to
  // 210 and 60 to 120. Another order would let the tall far hill cover the nearer ones.
  Ridge(p, 0, 1080, 0, 220, 60, 1.1f, 0.6f, C(0xa8da84));
  Ridge(p, 0, 1080, 0, 160, 50, 1.6f, 2.4f, C(0x8fcc6a));
  Ridge(p, 0, 1080, 0, 90, 30, 2.2f, 1.0f, C(0x76ba56));
  for (int i = 0; i < 9; ++i) {
    // The height cycles through 30, 48 and 66, so the flowers do not stand in a line.
    const float x = 70 + i * 118.0f, y = 30 + (i % 3) * 18.0f;
    p.FillCircle({x, y}, 6, i % 2 ? C(0xfff3a0) : C(0xffb3c6));
    p.FillCircle({x, y}, 2.5f, C(0xffd24a));
  }
  p.FillEllipse({230, 240}, 60, 10, Alpha(kWhite, 0.25f), 8);
  p.FillEllipse({820, 180}, 80, 10, Alpha(kWhite, 0.22f), -6);
}
namespace {
void Door(Painter& p, Rect r, Color wood) {
  // The outline is the two bottom corners plus a half circle. Its centre lies half a width below
  // the top, so the arch just touches r's upper edge: a 200 by 300 door at y = 80 has its centre
  // at 280 and peaks at 380. r.h must be at least r.w / 2.
  std::vector<Vec2> arch{{r.x, r.y}, {r.x + r.w, r.y}};
  for (const Vec2& v : Arch({r.x + r.w / 2, r.y + r.h - r.w / 2}, r.w / 2, r.w / 2, true, 14)) arch.push_back(v);
  Shape(p, arch, Dark(wood, 0.3f), 5);
  // The leaf shares the arch's centre with a radius 12 smaller, giving an even frame at the sides
  // and top. It keeps r.y as its bottom, so no frame runs across the threshold.
  std::vector<Vec2> in{{r.x + 12, r.y}, {r.x + r.w - 12, r.y}};
  for (const Vec2& v : Arch({r.x + r.w / 2, r.y + r.h - r.w / 2}, r.w / 2 - 12, r.w / 2 - 12, true, 14))
    in.push_back(v);
  p.FillPolygon(in, wood);
  p.FillRect({r.x + r.w / 2 - 3, r.y, 6, r.h - 12}, Dark(wood, 0.3f));
  for (int s = 0; s < 2; ++s) {
    // The offset mirrors the panels about the middle: on a 200 wide door at x = 60 they span 84 to
    // 142 and 178 to 236. r.w must be above 84 or the panels have no width.
    const float x = r.x + 24 + s * (r.w / 2 - 6);
    p.FillRoundedRect({x, r.y + 20, r.w / 2 - 42, r.h * 0.35f}, 6, Light(wood, 0.12f));
    p.FillRoundedRect({x, r.y + r.h * 0.45f, r.w / 2 - 42, r.h * 0.25f}, 6, Light(wood, 0.12f));
  }
  p.FillCircle({r.x + r.w / 2 - 14, r.y + r.h * 0.42f}, 6, kGold);
  p.FillCircle({r.x + r.w / 2 + 14, r.y + r.h * 0.42f}, 6, kGold);
}
}  // namespace
void GroundStorey(Painter& p) {  // 1080 x 600: entrance hall with the egg's nest place
  // F is this hall's floor line. It is higher than the kit's kFloorTop of 64, and the hall is
  // taller than the kit's room, so parts of the floor and ceiling are painted by hand below.
  constexpr float H = 600, F = 80;
  p.FillRectGradient({0, F, 1080, H - F}, C(0xf8dcc0), C(0xfdf0e0));
  p.FillRect({0, F, 1080, 110}, C(0xe8b890));
  p.FillRect({0, F + 106, 1080, 8}, C(0xc98e55));
  p.FillRect({0, F + 105, 1080, 3}, kInk);
  // Two translucent discs on one centre overlap, so the glow is stronger in the middle and fades
  // outward.
  p.FillCircle({540, 260}, 210, Alpha(C(0xfff3c0), 0.35f));
  p.FillCircle({540, 260}, 140, Alpha(C(0xfff3c0), 0.4f));
  Door(p, {60, F, 200, 300}, C(0xc98e55));
  Door(p, {820, F, 200, 300}, C(0xc98e55));
  Window(p, {300, 300, 130, 190}, C(0xe2b07a), C(0xd8f1fb), C(0x9ed5f2));
  Window(p, {650, 300, 130, 190}, C(0xe2b07a), C(0xd8f1fb), C(0x9ed5f2));
  // School emblem: a shield with a feather.
  Shape(p, {{480, 540}, {600, 540}, {600, 490}, {540, 446}, {480, 490}}, C(0xf2a04a), 5);
  p.FillConvex({{492, 528}, {588, 528}, {588, 494}, {540, 460}, {492, 494}}, C(0xffd46a));
  // The feather is drawn upright around the origin, then tilted and moved onto the shield, which
  // keeps the quill in line with the vane.
  p.PushTransform(Affine::Translate({540, 500}) * Affine::Rotate(-35));
  p.FillEllipse({0, 0}, 10, 28, C(0x8fd3f4));
  p.FillRect({-1.5f, -30, 3, 56}, kInk);
  p.PopTransform();
  // The strings stop at 470 and resume at 610, leaving room for the emblem from 480 to 600. Each
  // is 190 long, so Bunting hangs three pennants on it.
  Bunting(p, 280, 470, 566, 14, {C(0xffd46a), C(0xff9f7a), C(0x9fd67a), C(0x8fd3f4)});
  Bunting(p, 610, 800, 566, 14, {C(0x8fd3f4), C(0x9fd67a), C(0xff9f7a), C(0xffd46a)});
  // Plants by the doors.
  for (float x : {290.0f, 790.0f}) {
    // The pot's rim ends at F + 52, and the lowest leaves begin at F + 44, so the plant overlaps
    // the rim with no gap.
    Pot(p, x, F, 50, 40, C(0xd9805a));
    p.FillCircle({x, F + 74}, 26, kLeaf);
    p.FillCircle({x - 16, F + 62}, 18, C(0x6fbf52));
    p.FillCircle({x + 16, F + 64}, 18, C(0x6fbf52));
  }
  // The nest place: a round dais with a rug.
  Pillars(p, C(0xc98e55));
  p.FillRect({0, F - 3, 1080, 3}, kInk);
  FloorTiles(p, C(0xf0d8b8), C(0xe6c8a0), 72);
  // FloorTiles stops at y = 61, so these two strips carry the floor on to F = 80; the lighter one
  // remains visible as a 3 unit front edge from 77 to 80.
  p.FillRect({0, F - 20, 1080, 20}, C(0xf0d8b8));
  p.FillRect({0, F - 20, 1080, 17}, C(0xe6c8a0));
  // Each ellipse is smaller than the one before and slightly higher, which makes the dais look
  // raised and seen from above.
  Oval(p, {540, 64}, 230, 40, C(0xc98e55), 0, 5);
  p.FillEllipse({540, 70}, 206, 28, C(0xe2b07a));
  p.FillEllipse({540, 72}, 170, 20, C(0xf28a8a));
  p.FillEllipse({540, 73}, 150, 15, C(0xffb0a0));
  // The kit's Ceiling would sit at 498 to 520, so the trim for a 600 high storey is placed from H
  // instead.
  p.FillRect({0, H - 22, 1080, 22}, C(0xc98e55));
  p.FillRect({0, H - 25, 1080, 4}, kInk);
}
void HeavenStorey(Painter& p) {  // 1080 x 500: clouds and soft light
  p.FillRectGradient({0, 0, 1080, 500}, C(0xfff8f0), C(0xd8ecff));
  for (int i = 0; i < 9; ++i) {
    const float x = 60.0f + i * 120;
    // Each beam widens from 50 at the top to 120 at the bottom. The (i - 4) term leans the outer
    // beams toward the centre: beam 0 runs from x = 60 to 150 and beam 8 from 1020 to 870,
    // measured at the left edge.
    p.FillConvex({{x, 500}, {x + 50, 500}, {x + 90 - (i - 4) * 30.0f, 90}, {x - 30 - (i - 4) * 30.0f, 90}},
                 Alpha(C(0xfff3c0), 0.22f));
  }
  // Bands are 16 thick at steps of 16, so they touch without overlapping. As they are translucent,
  // an overlap would show as a stripe of mixed colour.
  const Color bow[] = {C(0xff9aa8), C(0xffc98a), C(0xfff0a0), C(0xb8eaa8), C(0xa8d8ff), C(0xc8b8f8)};
  for (int i = 0; i < 6; ++i)
    p.FillPolygon(ArcBand({540, 60}, 330 - i * 16.0f, 346 - i * 16.0f, 0, 180, 24), Alpha(bow[i], 0.35f));
  p.FillCircle({540, 440}, 50, Alpha(C(0xfff3c0), 0.5f));
  p.FillCircle({540, 440}, 30, Alpha(C(0xfffbe0), 0.8f));
  Cloud(p, {200, 330}, 50, Alpha(kWhite, 0.85f));
  Cloud(p, {860, 380}, 60, Alpha(kWhite, 0.85f));
  Cloud(p, {560, 250}, 36, Alpha(kWhite, 0.7f));
  for (const Vec2& s : {Vec2{120, 450}, Vec2{330, 400}, Vec2{700, 460}, Vec2{980, 300}, Vec2{420, 180}, Vec2{760, 200}})
    Twinkle(p, s, 10, Alpha(kGold, 0.8f));
  // Cloud floor.
  p.FillRect({0, 0, 1080, 60}, C(0xf4f8ff));
  // The spacing of 88.7 makes the twelve puffs fill the width exactly: the first begins at 52 - 52
  // = 0 and the last ends at 52 + 975.7 + 52 = 1079.7. Being 104 wide, neighbours overlap.
  for (int i = 0; i < 12; ++i)
    p.FillCircle({52.0f + i * 88.7f, 60 + (i % 2) * 10.0f}, 52, i % 2 ? C(0xffffff) : C(0xf4f8ff));
  for (int i = 0; i < 12; ++i) p.FillCircle({62.0f + i * 88.7f, 82 + (i % 2) * 6.0f}, 18, Alpha(kWhite, 0.9f));
}
void GraduationArea(Painter& p) {  // 1080 x 600: stage with banner and confetti
  constexpr float H = 600;
  p.FillRectGradient({0, 0, 1080, H}, C(0xf8e4c8), C(0xfff4e2));
  // Side walls in perspective.
  p.FillConvex({{0, 0}, {130, 100}, {130, 520}, {0, H}}, C(0xe8c8a0));
  // The side walls narrow toward a back wall that spans x 130 to 950 and y 100 to 520. The
  // curtains, pelmet and stage use the same corners, so they have to move together.
  p.FillConvex({{1080, 0}, {1080, H}, {950, 520}, {950, 100}}, C(0xe8c8a0));
  p.FillRect({127, 100, 4, 420}, Alpha(kInk, 0.5f));
  p.FillRect({949, 100, 4, 420}, Alpha(kInk, 0.5f));
  // Curtains on the back wall.
  for (int s = 0; s < 2; ++s) {
    const float x = s ? 830 : 130;
    // Both branches name std::vector because a bare braced list cannot be an operand of ?:. The
    // right curtain is the left one mirrored about x = 540.
    p.FillConvex(s ? std::vector<Vec2>{{950, 120}, {950, 520}, {830, 520}, {900, 120}}
                   : std::vector<Vec2>{{130, 120}, {180, 120}, {250, 520}, {130, 520}},
                 C(0xc0384a));
    p.FillRect({x + (s ? 60.0f : 30.0f), 130, 10, 380}, Alpha(C(0xe05a6a), 0.7f));
  }
  p.FillRect({130, 500, 820, 30}, C(0xc0384a));
  // Ten arcs of half width 41 cover the back wall exactly: 171 - 41 = 130 and 171 + 9 * 82 + 41 =
  // 950.
  for (int i = 0; i < 10; ++i) p.FillConvex(Arch({171.0f + i * 82, 500}, 41, 22, false, 8), C(0xc0384a));
  // Spotlights.
  p.FillConvex({{380, 530}, {420, 530}, {560, 110}, {330, 110}}, Alpha(C(0xfff3c0), 0.25f));
  // The beams are translucent and cross near the floor, where they look brighter.
  p.FillConvex({{660, 530}, {700, 530}, {750, 110}, {520, 110}}, Alpha(C(0xfff3c0), 0.25f));
  // Banner.
  PanelHeader(p, {290, 400, 500, 80});
  Bunting(p, 140, 940, 390, 40, {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)});
  // Confetti.
  const Color conf[] = {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0), C(0xff9f43)};
  for (int i = 0; i < 36; ++i) {
    // The large steps wrapped by fmod look scattered but give the same picture on each draw, as
    // caching needs; random numbers would not. For i = 4, 844 wraps to 84 and 548 to 218, so the
    // piece lands at (244, 358).
    const float x = 160 + std::fmod(i * 211.0f, 760.0f), y = 140 + std::fmod(i * 137.0f, 330.0f);
    // Every third piece is a dot. Those indices are multiples of 3, so dots take colours 0 and 3
    // and the strips the other four.
    if (i % 3 == 0)
      p.FillCircle({x, y}, 5, conf[i % 6]);
    else
      Turned(p, {x, y}, 14, 7, i * 47.0f, conf[i % 6]);
  }
  // Stage.
  p.FillConvex({{0, 0}, {1080, 0}, {1080, 60}, {0, 60}}, C(0xa8663a));
  p.FillRect({0, 0, 1080, 6}, Dark(C(0xa8663a), 0.3f));
  // The stage top narrows from the full front edge to the foot of the back wall, making it look
  // deep.
  p.FillConvex({{0, 60}, {1080, 60}, {950, 100}, {130, 100}}, C(0xd8a068));
  for (int i = 1; i < 12; ++i) p.Line({90.0f * i, 60}, {130 + (820.0f / 12) * i, 100}, 2, Alpha(kInk, 0.25f));
  // The gold edging covers the join between the stage's front and its top at y = 60.
  p.FillRect({0, 57, 1080, 6}, kGold);
  for (int i = 0; i < 9; ++i) StarShape(p, {60.0f + i * 120, 30}, 11, kGold, 3);
}
void ShopStorey(Painter& p) {  // 1080 x 520: cosy snack shop
  // The shop uses the same 1080 x 520 box as the class rooms, so the kit's wall, floor and trims
  // fit unchanged.
  Wall(p, C(0xfdf2e0), C(0xfff8ee));
  for (float x = 0; x < RW; x += 60) p.FillRect({x, kFloorTop, 30, RH - kFloorTop}, C(0xdff3e8));
  // Awning.
  for (int i = 0; i < 18; ++i) {
    // Eighteen strips of 60 fill the full 1080. The scallop below each one reuses its colour, so
    // strip and scallop read as one piece of cloth.
    const Color c = i % 2 ? kWhite : C(0xe8534a);
    p.FillRect({i * 60.0f, 440, 60, 58}, c);
    p.FillConvex(Arch({30.0f + i * 60, 440}, 30, 18, false, 8), c);
  }
  p.FillRect({0, 437, RW, 3}, Alpha(kInk, 0.25f));
  // Shelves with snacks.
  for (int s = 0; s < 2; ++s) {
    const float x0 = s ? 760.0f : 60.0f;
    for (int row = 0; row < 2; ++row) {
      // Upper shelf at 310, lower one at 200.
      const float y = 200.0f + row * 110;
      Box(p, {x0, y, 260, 14}, 4, kWood, 3);
      for (int i = 0; i < 4; ++i) {
        const float x = x0 + 20 + i * 62;
        // k picks one of four snacks. row * 4 is a multiple of 4 and drops out, so both boards on
        // a side match: 0, 1, 2, 3 on the left and 1, 2, 3, 0 on the right.
        const int k = (row * 4 + i + s) % 4;
        if (k == 0) {
          // Goods start at y + 12, sunk 2 into the 14 thick board, so they do not seem to float.
          Box(p, {x, y + 12, 44, 56}, 10, C(0xe8f6ff, 0.9f), 3);
          const Color candy[] = {C(0xff6b81), C(0xffd24a), C(0x7cc95a)};
          for (int d = 0; d < 3; ++d) p.FillCircle({x + 12.0f + d * 10, y + 28.0f + (d % 2) * 12}, 6, candy[d]);
          Box(p, {x + 4, y + 64, 36, 10}, 3, C(0xe8534a), 3);
        } else if (k == 1) {
          Block(p, {x, y + 12, 46, 60}, 5, C(0xffc83d), 3);
          p.FillCircle({x + 23, y + 44}, 10, C(0xc07a3a));
        } else if (k == 2) {
          Box(p, {x + 10, y + 12, 26, 62}, 8, C(0x7cc4f0), 3);
          Box(p, {x + 15, y + 70, 16, 12}, 3, kWhite, 3);
        } else {
          Disc(p, {x + 23, y + 40}, 26, C(0xe2b07a), 3);
          // d % 2 is the column and d / 2 the row, giving a two by two pattern: d = 3 is shifted
          // by 18 and 16.
          for (int d = 0; d < 4; ++d)
            p.FillCircle({x + 13.0f + (d % 2) * 18, y + 32.0f + (d / 2) * 16}, 4, C(0x6a3a20));
        }
      }
    }
  }
  // Menu board.
  Box(p, {420, 290, 240, 130}, 8, kWoodDark);
  p.FillRect({432, 302, 216, 106}, C(0x3a4a40));
  Box(p, {452, 330, 44, 40}, 8, kWhite, 3);
  p.StrokePolyline(ArcPts({500, 350}, 12, -80, 80, 6), 4, kWhite);
  p.FillConvex({{560, 330}, {620, 330}, {620, 356}, {560, 356}}, C(0xffd4e0));
  p.FillConvex({{560, 356}, {620, 356}, {590, 372}}, C(0xfff8ee));
  p.FillCircle({590, 380}, 6, kRed);
  // Hanging lamps.
  for (float x : {370.0f, 710.0f}) {
    // The cord ends at y = 400, exactly the top of the shade, which is 30 high from 370.
    Seg(p, {x, 437}, {x, 400}, kInk, 3);
    std::vector<Vec2> shade{{x + 32, 370}};
    for (const Vec2& v : Arch({x, 370}, 32, 30, true, 10)) shade.push_back(v);
    Shape(p, shade, C(0xffc83d), 4);
    // The bulb follows the shade and sits 4 below its rim, so it peeks out underneath.
    p.FillCircle({x, 366}, 10, C(0xfff3c0));
  }
  // Counter.
  Block(p, {360, kFloorTop, 360, 140}, 10, C(0xd8905a));
  for (int i = 0; i < 5; ++i) p.FillRect({390.0f + i * 70, kFloorTop + 16, 30, 96}, Alpha(kWhite, 0.12f));
  // The counter top overlaps the front by 8, and the things standing on it start at 214, 2 below
  // its surface.
  Box(p, {346, 196, 388, 20}, 6, C(0xf4e2c4));
  Box(p, {400, 214, 100, 56}, 8, C(0xb8c4d0));
  p.FillRect({416, 236, 68, 24}, C(0x7cf0a0));
  Box(p, {570, 214, 80, 70}, 20, C(0xe8f6ff, 0.9f), 3);
  for (int d = 0; d < 4; ++d) p.FillCircle({588.0f + (d % 2) * 24, 236.0f + (d / 2) * 20}, 9, C(0xe2b07a));
  Box(p, {566, 278, 88, 12}, 4, C(0xe8534a), 3);
  // The trims come last, to cover the outer ends of the stripes and the top of the awning.
  Pillars(p, C(0xc98e55));
  Skirting(p, C(0xc98e55));
  FloorPlanks(p, C(0xd8a068), 140);
  Ceiling(p, C(0xc98e55));
}
void BuildingSite(Painter& p) {  // 1080 x 520: an empty plot waiting for a class
  p.FillRectGradient({0, 0, RW, RH}, C(0xfdf4e4), C(0xd6ecf8));
  Cloud(p, {200, 420}, 46, Alpha(kWhite, 0.9f));
  Cloud(p, {820, 440}, 36, Alpha(kWhite, 0.9f));
  // Dirt and mounds.
  Ridge(p, 0, RW, 0, 110, 12, 2.5f, 0.3f, C(0xc8955a));
  p.FillEllipse({230, 110}, 120, 36, C(0xb8844a));
  p.FillEllipse({880, 104}, 90, 28, C(0xb8844a));
  for (int i = 0; i < 12; ++i) p.FillEllipse({40.0f + i * 90, 20.0f + (i % 3) * 22}, 8, 5, C(0x9a6a3a));
  // Fence.
  for (float x = 20; x < RW - 30; x += 52) {
    // A picket is two pointed shapes, the ink one about 4 larger. It is 44 wide at steps of 52,
    // leaving gaps of 8; the loop's limit makes the last one end at 1050.
    p.FillConvex({{x - 2, 94}, {x + 42, 94}, {x + 42, 211}, {x + 20, 229}, {x - 2, 211}}, kInk);
    p.FillConvex({{x + 2, 98}, {x + 38, 98}, {x + 38, 209}, {x + 20, 223}, {x + 2, 209}}, C(0xe8c08a));
  }
  // The rails cross in front of the pickets, so they are drawn after them.
  p.FillRect({0, 120, RW, 14}, C(0xc98e55));
  p.FillRect({0, 180, RW, 14}, C(0xc98e55));
  // Sign on a post.
  Box(p, {528, 96, 24, 200}, 5, kWoodDark);
  // The board covers the top of the post, which runs up behind it to 296.
  Block(p, {400, 250, 280, 160}, 14, C(0xfff3d6));
  p.FillRect({418, 380, 244, 16}, C(0xffd24a));
  for (int i = 0; i < 9; ++i)
    p.FillConvex({{420.0f + i * 28, 380}, {436.0f + i * 28, 380}, {448.0f + i * 28, 396}, {432.0f + i * 28, 396}},
                 kInk);
  p.FillRect({418, 380, 244, 2}, kGold);
  OutlinedPlus(p, {540, 318}, 70, 24, kGreen);
  // Cone and bricks.
  Convex(p, {{90, 24}, {150, 24}, {126, 120}, {114, 120}}, kOrange);
  p.FillRect({104, 60, 32, 14}, kWhite);
  // Each row has one brick fewer and is shifted by 22, half a brick, so the pile rises as a
  // pyramid of 3, 2 and 1.
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 3 - r; ++i) Box(p, {900.0f + i * 44 + r * 22, 24.0f + r * 24, 44, 24}, 3, C(0xd9705a), 3);
}
void Scaffolding(Painter& p) {  // 1080 x 520 overlay
  // No background is filled here, so whatever lies beneath the overlay stays visible between the
  // parts.
  const Color steel = C(0x9aa4ae), plank = C(0xd8a868);
  // Diagonal braces first, poles and planks over them.
  for (int bay = 0; bay < 3; ++bay) {
    // Bays are 333 wide from x = 40, close to the pole centres at 41, 374, 707 and 1040, so the
    // poles hide the ends of the braces. A new spacing must be set in both loops.
    const float x0 = 40.0f + bay * 333, x1 = x0 + 333;
    Seg(p, {x0, 80}, {x1, 200}, steel, 6);
    Seg(p, {x1, 210}, {x0, 360}, steel, 6);
  }
  for (int i = 0; i < 4; ++i) {
    const float x = 33.0f + i * 333;
    Box(p, {x, 20, 16, 480}, 4, steel, 3);
    for (float y : {200.0f, 360.0f}) Disc(p, {x + 8, y + 26}, 8, C(0xe8c04a), 3);
  }
  for (float y : {190.0f, 350.0f}) {
    Box(p, {10, y, 1060, 22}, 4, plank, 3);
    for (float x = 120; x < 1060; x += 180) p.FillRect({x, y + 3, 3, 16}, Dark(plank, 0.25f));
  }
  // Crane hook.
  Seg(p, {700, 518}, {700, 300}, kInk, 4);
  Block(p, {676, 260, 48, 44}, 8, C(0xf2c040), 3);
  p.FillConvex(ArcBand({700, 232}, 12, 24, 180, 400, 12), kInk);
  p.FillConvex(ArcBand({700, 232}, 15, 21, 180, 400, 12), C(0x7a8490));
  // Hazard barrier.
  Box(p, {80, 70, 920, 40}, 6, C(0xffd24a));
  // A stripe slants 18 to the right and is 40 wide in all. The limit drops one that would pass
  // 990: the last starts at 912 and ends at 952.
  for (float x = 96; x + 40 < 990; x += 48)
    p.FillConvex({{x, 74}, {x + 22, 74}, {x + 40, 106}, {x + 18, 106}}, C(0x3a3440));
  for (float x : {110.0f, 950.0f}) Box(p, {x, 0, 20, 72}, 4, C(0xe8534a), 3);
}
void Roof(Painter& p) {  // 1080 x 300
  const Color tile = C(0xe0604a), tileDark = C(0xc04a3a);
  // The chimney goes first, so the roof, 180 high at this point, hides its foot.
  Box(p, {820, 160, 60, 110}, 5, C(0xc98e55));
  p.FillRect({812, 256, 76, 16}, kInk);
  p.FillRect({816, 259, 68, 10}, C(0x9a6236));
  Shape(p, {{10, 30}, {1070, 30}, {930, 180}, {150, 180}}, tile, 5);
  for (int row = 0; row < 4; ++row) {
    // t is how far up the slope the row lies, 0 at the eaves and 1 at the ridge. The Lerp calls
    // use it to shorten rows as the roof narrows: y = 50 gives t = 0.133 and a left edge of about
    // 40.
    const float y = 50.0f + row * 34, t = (y - 30) / 150;
    const float x0 = Lerp(22, 156, t), x1 = Lerp(1058, 924, t);
    for (float x = x0 + 20; x < x1 - 10; x += 40) p.FillConvex(Arch({x, y}, 20, 14, false, 6), tileDark);
  }
  // The cap spans 170 to 190 and covers the roof's upper edge at 180. The gable is drawn later and
  // stands in front of it.
  Box(p, {140, 170, 800, 20}, 6, C(0xa8402e));
  // Gable with a clock and a flag.
  Shape(p, {{360, 150}, {720, 150}, {540, 262}}, C(0xfff0d8), 5);
  Clock(p, {540, 196}, 32, C(0xc98e55));
  // The flagpole starts at the gable's peak, so it has to move with it.
  Seg(p, {540, 262}, {540, 296}, kInk, 4);
  p.FillConvex({{542, 296}, {580, 286}, {542, 276}}, C(0x7cc95a));
  // This ledge reaches y = 32 and covers the roof's lower edge at 30.
  p.FillRect({0, 0, 1080, 32}, C(0xf4e2c4));
  p.FillRect({0, 28, 1080, 4}, kInk);
  for (float x = 40; x < 1060; x += 80) p.FillRect({x, 6, 40, 18}, C(0xe6ccaa));
}
}  // namespace schoolart
