// Art and design: the pastel studio with paint splashes, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// The inner fill starts 10 units in from each side, so whatever is painted inside a frame has to
// use those inner numbers. The frame at x 200, width 200 leaves a picture area from 210 to 390.
void Frame(Painter& p, Rect r, Color frame, Color inside) {
  Box(p, r, 4, frame);
  p.FillRect(Inset(r, 10), inside);
}
// Every offset and radius is a multiple of s, so a splash keeps its shape at any size. Taking y as
// pointing up, it reaches 1.58s right, 1.08s left, s above and 1.5s below its centre: with s 34
// that is about 54, 37, 34 and 51 units.
void Splash(Painter& p, Vec2 c, float s, Color col) {
  p.FillCircle(c, s, col);
  p.FillCircle({c.x + s * 0.9f, c.y + s * 0.3f}, s * 0.45f, col);
  p.FillCircle({c.x - s * 0.7f, c.y + s * 0.6f}, s * 0.38f, col);
  p.FillCircle({c.x + s * 0.2f, c.y - s * 1.05f}, s * 0.3f, col);
  // The drip's corner radius is half its width, which rounds both ends. It runs from 1.5s to 0.3s
  // below the centre, so its upper end lies inside the main blob and no gap shows.
  p.FillRoundedRect({c.x - s * 0.55f, c.y - s * 1.5f, s * 0.28f, s * 1.2f}, s * 0.14f, col);
  p.FillCircle({c.x + s * 1.4f, c.y - s * 0.5f}, s * 0.18f, col);
}
// Later shapes cover earlier ones, so the order is wall, splashes, hung objects, then pillars,
// floor and ceiling over their edges.
void ArtDesignRoom(Painter& p) {  // Art and design: pastel studio with paint splashes
  Wall(p, C(0xf6effa), C(0xfefbff));
  Splash(p, {120, 420}, 34, C(0xffc4d4));
  Splash(p, {330, 170}, 26, C(0xaee8d2));
  Splash(p, {980, 200}, 30, C(0xfff0a0));
  Splash(p, {760, 440}, 24, C(0xb8dcff));
  Splash(p, {560, 150}, 20, C(0xdcc4ff));
  Splash(p, {880, 330}, 18, C(0xffd4a8));
  // Framed paintings.
  Frame(p, {200, 250, 200, 150}, C(0xe0b070), C(0xcfeaff));
  p.FillCircle({350, 350}, 22, C(0xffd24a));
  // The 210, 390 and 260 repeat the left, right and lower inside edges of the frame above; moving
  // the frame without them would push the hill onto its wood.
  Ridge(p, 210, 390, 260, 300, 14, 1.0f, 0.4f, C(0x9fd67a));
  Frame(p, {460, 270, 150, 170}, C(0x9fcff5), kWhite);
  // These three shapes are translucent so that their small overlaps show as mixed colour. The
  // square's corner at 530, 360 is about 28 units from the circle's centre, just within its radius
  // of 30.
  p.FillCircle({510, 380}, 30, Alpha(C(0xff8fa3), 0.8f));
  p.FillRect({530, 300, 60, 60}, Alpha(C(0x8fd3f4), 0.8f));
  p.FillConvex({{480, 290}, {540, 290}, {510, 340}}, Alpha(C(0xffd24a), 0.9f));
  // Washing line with pinned drawings.
  p.StrokePolyline({{660, 460}, {780, 432}, {900, 424}, {1040, 450}}, 3, kInk);
  const Color papers[] = {C(0xfff3a0), C(0xffc4d4), C(0xc4f0dc)};
  // The pins are set by hand to follow the washing line. At x 700 the first stretch has dropped to
  // 460 - 28 * 40 / 120, about 451, and the pin is at 450, so a new line shape needs new pins.
  const Vec2 pins[] = {{700, 450}, {830, 428}, {960, 432}};
  for (int i = 0; i < 3; ++i) {
    // The paper's top is 4 below the pin point while the peg spans from 12 below to 4 above, so
    // the peg must be painted after the paper it grips.
    Box(p, {pins[i].x - 36, pins[i].y - 92, 72, 88}, 3, papers[i], 3);
    p.FillCircle({pins[i].x, pins[i].y - 48}, 14, Alpha(C(0x7cb8f0), 0.7f));
    p.FillRect({pins[i].x - 4, pins[i].y - 12, 8, 16}, kWoodDark);
  }
  // Palette.
  Oval(p, {760, 300}, 60, 40, C(0xf0d0a0), -10);
  // The thumb hole is only a disc in the first wall colour, not a real opening, so it must change
  // along with that colour.
  p.FillCircle({736, 290}, 10, C(0xf6effa));
  const Color dabs[] = {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)};
  for (int i = 0; i < 5; ++i) p.FillCircle({730.0f + i * 18, 312.0f + (i % 2) * 8}, 7, dabs[i]);
  Pillars(p, C(0xd8c4e8));
  Skirting(p, C(0xc8b0dc));
  FloorPlanks(p, C(0xe6c594), 160);
  // Paint spots on the floor must follow FloorPlanks or they would be covered. There are six spots
  // but five colours, so the index wraps and the last spot takes the first colour again.
  for (int i = 0; i < 6; ++i) p.FillEllipse({90.0f + i * 170, 22.0f + (i % 2) * 12}, 16, 5, Alpha(dabs[i % 5], 0.7f));
  Ceiling(p, C(0xd8c4e8));
}
// Heights grow upward from kGround. The seat spans 86 to 106 and the pots start at 104, a 2 unit
// overlap that keeps them from seeming to float.
void PaintPots(Painter& p) {  // paint pots on a stool
  GroundShadow(p, 110, kGround, 72);
  Legs(p, 56, 164, 90, kWoodDark, 12);
  Seg(p, {66, 50}, {154, 50}, kWoodDark, 6);
  Block(p, {44, 86, 132, 20}, 8, kWoodLight);
  const Color paints[] = {C(0xff8fa3), C(0x8fd3f4), C(0xfff07a)};
  // Pots 34 wide at a spacing of 40 leave gaps of 6. The drip ends at 140, the centre height of
  // the paint surface, so the two join into one shape.
  for (int i = 0; i < 3; ++i) {
    const float x = 70.0f + i * 40;
    Box(p, {x - 17, 104, 34, 40}, 6, C(0xf4f4f8), 3);
    p.FillEllipse({x, 140}, 13, 4, paints[i]);
    p.FillRoundedRect({x - 14, 118, 7, 22}, 3, paints[i]);
  }
  // The brush starts at 150, 140, the middle of the third pot's paint, and is painted after the
  // loop so that the pot does not hide it.
  Seg(p, {150, 140}, {164, 196}, C(0xe2b07a), 5);
  p.FillEllipse({165, 198}, 5, 9, C(0x8fd3f4));
}
void PlasterBust(Painter& p) {  // plaster chick bust on a pedestal
  GroundShadow(p, 110, kGround, 60);
  Pedestal(p, 110, 110, 70, C(0xe8e2ea));
  const Color plaster = C(0xf8f6f2);
  // Shoulders come before the head: they reach up to 152 and the head down to 126, so the head
  // covers the join.
  Oval(p, {110, 128}, 44, 24, plaster);
  Disc(p, {110, 164}, 38, plaster);
  p.FillCircle({124, 172}, 4, C(0xb8b0a8));
  p.FillCircle({96, 172}, 4, C(0xb8b0a8));
  Shape(p, {{104, 160}, {118, 160}, {111, 150}}, C(0xe8e0d8), 3);
  Shape(p, {{104, 198}, {112, 214}, {118, 198}}, plaster, 3);
  Shine(p, {96, 184}, 10, 6, 30);
}
void Canvases(Painter& p) {  // canvases leaning on a crate
  GroundShadow(p, 110, kGround, 96);
  // The canvas is drawn around its own origin, then turned and moved to 80, 100. Frame, sheet and
  // picture therefore tilt together, and a change of angle needs no new coordinates.
  p.PushTransform(Affine::Translate({80, 100}) * Affine::Rotate(8));
  Box(p, {-54, -80, 108, 150}, 4, kWoodLight);
  p.FillRect({-46, -72, 92, 134}, C(0xfffbf0));
  p.FillCircle({-10, 10}, 26, Alpha(C(0xffc4d4), 0.9f));
  p.FillRect({-2, -46, 40, 40}, Alpha(C(0xaee8d2), 0.9f));
  // Each push needs its pop before the next canvas, otherwise the second would be placed and
  // turned relative to the first.
  p.PopTransform();
  p.PushTransform(Affine::Translate({150, 80}) * Affine::Rotate(-6));
  Box(p, {-46, -62, 92, 118}, 4, kWoodLight);
  p.FillRect({-38, -54, 76, 102}, C(0xcfeaff));
  p.FillEllipse({0, -40}, 40, 16, C(0x9fd67a));
  p.FillCircle({18, 20}, 12, C(0xffd24a));
  p.PopTransform();
  // The crate comes last so that it stands in front of the canvases' lower parts.
  Block(p, {20, kGround, 180, 30}, 5, kWoodDark);
}
void PencilCup(Painter& p) {  // giant pencil cup
  GroundShadow(p, 110, kGround, 62);
  const Color pencils[] = {C(0xe8534a), C(0xffc83d), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)};
  for (int i = 0; i < 5; ++i) {
    // The angles run 20, 10, 0, -10, -20 while the feet move from x 78 to 142. Positive turns lean
    // left, so the pencils fan outward, each pivoting on its foot at local y 0.
    const float deg = 20.0f - i * 10;
    p.PushTransform(Affine::Translate({110.0f - 32 + i * 16, 90}) * Affine::Rotate(deg));
    Box(p, {-9, 0, 18, 96}, 3, pencils[i], 3);
    // The wooden tip starts 2 below the top of the body to hide the seam. At height 108 it is
    // still about 3.3 wide on each side, so the lead's half width of 3 fits inside it.
    Convex(p, {{-9, 94}, {9, 94}, {0, 116}}, C(0xf4d6a8), 3);
    p.FillConvex({{-3, 108}, {3, 108}, {0, 116}}, kInk);
    p.PopTransform();
  }
  // The cup is painted after the pencils to hide their feet.
  Block(p, {58, kGround, 104, 120}, 14, C(0xffd4e0));
  for (int i = 0; i < 3; ++i) p.FillCircle({84.0f + i * 26, 70.0f + (i % 2) * 20}, 9, Alpha(C(0xaee8d2), 0.9f));
}
void MasterpieceEasel(Painter& p) {  // Masterpiece Easel
  GroundShadow(p, 110, kGround, 90);
  Seg(p, {50, kGround + 4}, {104, 210}, kWoodDark, 12);
  Seg(p, {170, kGround + 4}, {116, 210}, kWoodDark, 12);
  Seg(p, {110, kGround + 4}, {110, 60}, kWoodDark, 10);
  Box(p, {38, 62, 144, 10}, 3, kWood, 3);
  Box(p, {22, 68, 176, 130}, 8, kGold, 5);
  // The dark band is 12 in from the gold frame and the picture another 4, giving 38 to 182 across
  // and a base of 84. Both ridges reuse these numbers and must move with the frame.
  p.FillRect({34, 80, 152, 106}, kGoldDark);
  p.FillRectGradient({38, 84, 144, 98}, C(0xffb38a), C(0x8fb8f0));
  p.FillCircle({140, 124}, 18, C(0xffe08a));
  Ridge(p, 38, 182, 84, 114, 12, 1.2f, 0.3f, C(0x6fae56));
  Ridge(p, 38, 182, 84, 98, 8, 2.0f, 1.5f, C(0x4f9a46));
  Shine(p, {42, 190}, 12, 4, 0);
  Oval(p, {168, 40}, 34, 22, C(0xf0d0a0), -10, 3);
  const Color dabs[] = {C(0xff6b81), C(0x5ab4f0), C(0xffd24a)};
  for (int i = 0; i < 3; ++i) p.FillCircle({154.0f + i * 14, 44.0f + (i % 2) * 6}, 5, dabs[i]);
}
}  // namespace

// The room painter comes first, then the furniture painters. They are told apart by position
// alone, so reordering the list reassigns pictures.
const ClassPictures kArtDesignPictures{ArtDesignRoom, {PaintPots, PlasterBust, Canvases, PencilCup, MasterpieceEasel}};
}  // namespace schoolart
