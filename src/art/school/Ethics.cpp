// Ethics: the warm cream and olive classroom, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// A small chick-school book spine row on a shelf.
void Books(Painter& p, float x, float y, float w, float h, int n, const std::vector<Color>& cols) {
  // The books share the width equally, so more books means thinner ones: 96 units give 19.2 each
  // for five and 16 for six. When n is zero the loop draws nothing.
  const float bw = w / n;
  for (int i = 0; i < n; ++i) {
    // The remainder runs 0, 3, 2, 1 and repeats, which gives uneven heights without random
    // numbers, so the row looks the same at each drawing. With h 44 the books are 33, 44, about 40
    // and about 37 high.
    const float bh = h * (0.75f + 0.25f * ((i * 7) % 4) / 3.0f);
    // The extra unit of width closes the seams, so the row ends 1 beyond w. Colours wrap when
    // there are more books than colours, and cols must not be empty because its size is the
    // divisor.
    Box(p, {x + i * bw, y, bw + 1, bh}, 3, cols[i % cols.size()], 3);
  }
}
void EthicsRoom(Painter& p) {  // Ethics: warm cream and olive classroom
  const Color olive = C(0x9aa35a), trim = C(0x7d8547);
  Wall(p, C(0xf3e6c0), C(0xfbf4e0));
  p.FillRect({0, kFloorTop, RW, 130}, olive);
  // Eight panels of 104 at a step of 128 run from 40 to 1040, with 24 between neighbours.
  for (int i = 0; i < 8; ++i) p.FillRoundedRect({40.0f + i * 128, kFloorTop + 24, 104, 84}, 8, Light(olive, 0.15f));
  // The rail starts 127 above the floor line and so hides the olive panel's top edge at 130.
  p.FillRect({0, kFloorTop + 127, RW, 8}, C(0xc9a77c));
  p.FillRect({0, kFloorTop + 126, RW, 3}, kInk);
  Window(p, {70, 250, 180, 200}, C(0xb8975e), C(0xd8f1fb), C(0x9ed5f2));
  Window(p, {830, 250, 180, 200}, C(0xb8975e), C(0xd8f1fb), C(0x9ed5f2));
  // Chalkboard with a little scale and a heart in chalk.
  Box(p, {320, 235, 440, 215}, 8, C(0xa8783e));
  p.FillRect({334, 249, 412, 187}, C(0x4f7a4a));
  const Color chalk = Alpha(kWhite, 0.8f);
  Seg(p, {470, 300}, {470, 390}, chalk, 4);
  Seg(p, {420, 380}, {520, 380}, chalk, 4);
  // Angles from 180 to 360 give the lower half of a circle, so each arc hangs like a bowl. The
  // centres, 425 and 515, are equally far from the scale's post at 470.
  p.StrokePolyline(ArcPts({425, 352}, 20, 180, 360, 6), 3, chalk);
  p.StrokePolyline(ArcPts({515, 352}, 20, 180, 360, 6), 3, chalk);
  Seg(p, {450, 300}, {490, 300}, chalk, 4);
  p.FillPolygon(HeartPts({640, 350}, 30), Alpha(C(0xffb3c6), 0.85f));
  Seg(p, {590, 290}, {690, 290}, chalk, 3);
  Seg(p, {600, 272}, {680, 272}, Alpha(kWhite, 0.55f), 3);
  p.FillRect({340, 236, 400, 10}, C(0x8a6232));
  p.FillRoundedRect({620, 240, 30, 7}, 3, kWhite);
  Clock(p, {540, 472}, 20, C(0xb8975e));
  // The two runs mirror each other about x 540 and leave the middle free for the clock. Their
  // colour lists start differently, so the sides are not identical.
  Bunting(p, 30, 300, 480, 30, {C(0xf2c14e), C(0xa3c67a), C(0xf29a7a)});
  Bunting(p, 780, 1050, 480, 30, {C(0xa3c67a), C(0xf2c14e), C(0xf29a7a)});
  Pillars(p, trim);
  Skirting(p, C(0x8a6a3a));
  FloorPlanks(p, C(0xc9925a));
  Ceiling(p, trim);
}
void StudentDesk(Painter& p) {  // student desk with a book
  GroundShadow(p, 110, kGround, 90);
  Legs(p, 40, 180, 110, kWoodDark);
  Box(p, {50, 60, 120, 50}, 4, kWood);
  p.FillRoundedRect({96, 78, 28, 8}, 4, kWoodDark);
  // The desk top spans 106 to 130 and is painted after the drawer, whose upper edge at 110 it
  // hides.
  Block(p, {28, 106, 164, 24}, 6, kWoodLight);
  Convex(p, {{60, 128}, {104, 128}, {108, 142}, {58, 142}}, C(0xf28a6a), 3);
  p.FillRect({64, 132, 40, 6}, kCream);
  Box(p, {140, 128, 22, 34}, 4, C(0x8fc46a), 3);
  // The pencils start at 160, just inside the cup's rim at 162, so only the parts above it need
  // drawing.
  Seg(p, {146, 160}, {142, 186}, C(0xffc83d), 5);
  Seg(p, {156, 160}, {162, 182}, C(0x5ab4f0), 5);
}
void Bookshelf(Painter& p) {  // bookshelf
  GroundShadow(p, 110, kGround, 70);
  Box(p, {50, kGround, 120, 190}, 6, kWoodDark);
  p.FillRect({60, kGround + 10, 100, 170}, C(0x7a4a26));
  const std::vector<Color> cols{C(0xe8534a), C(0x5ab4f0), C(0xffc83d), C(0x7cc95a), C(0xb58cf0)};
  for (int row = 0; row < 3; ++row) {
    // A row takes 58 units. Books start at y + 4 and reach at most y + 48, under the board at y +
    // 52. That board's top, y + 62, is exactly where the next row's books begin.
    const float y = kGround + 10 + row * 58;
    // The rows hold 5, 6 and 5 books. Starting at x 62, even the extra unit from Books ends at
    // 159, inside the back panel's edge at 160.
    Books(p, 62, y + 4, 96, 44, 5 + row % 2, cols);
    Box(p, {54, y + 52, 112, 10}, 2, kWood, 3);
  }
}
void NoticeBoard(Painter& p) {  // notice board with pinned notes
  GroundShadow(p, 110, kGround, 80);
  Seg(p, {60, kGround + 2}, {76, 100}, kWoodDark, 10);
  Seg(p, {160, kGround + 2}, {144, 100}, kWoodDark, 10);
  Box(p, {26, 80, 168, 122}, 8, kWood);
  p.FillRect({38, 92, 144, 98}, C(0xdcae72));
  const Color notes[] = {C(0xfff3a0), C(0xc4f0dc), C(0xffd4e0), C(0xcfe6ff)};
  const Vec2 at[] = {{66, 160}, {120, 166}, {78, 116}, {150, 118}};
  for (int i = 0; i < 4; ++i) {
    // Each note is drawn around its own centre, so it turns in place. Even ones lean by -7 degrees
    // and odd ones by 6, and the pop in each pass keeps the turns from adding up.
    p.PushTransform(Affine::Translate(at[i]) * Affine::Rotate(i % 2 ? 6.0f : -7.0f));
    p.FillRect({-22, -20, 44, 40}, notes[i]);
    p.FillRect({-14, -2, 28, 3}, Alpha(kInk, 0.35f));
    p.FillRect({-14, -10, 20, 3}, Alpha(kInk, 0.35f));
    p.FillCircle({0, 14}, 4, kRed);
    p.PopTransform();
  }
  // The heart comes after the loop's last pop, so its position is in plain picture coordinates and
  // it stays upright.
  p.FillPolygon(HeartPts({152, 172}, 12), kPink);
}
void OliveTree(Painter& p) {  // olive tree in a pot
  GroundShadow(p, 110, kGround, 56);
  Seg(p, {110, 70}, {104, 140}, kWoodDark, 12);
  Seg(p, {106, 120}, {80, 150}, kWoodDark, 7);
  const Color olive = C(0x8ea455);
  // The dark circles are 4 larger than the green ones and all three come first. Alternating dark
  // and green would leave outlines running through the crown instead of only around it.
  p.FillCircle({110, 162}, 50, kInk);
  p.FillCircle({72, 140}, 32, kInk);
  p.FillCircle({150, 140}, 32, kInk);
  p.FillCircle({110, 162}, 46, olive);
  p.FillCircle({72, 140}, 28, olive);
  p.FillCircle({150, 140}, 28, olive);
  p.FillCircle({98, 178}, 18, Light(olive, 0.2f));
  for (int i = 0; i < 5; ++i) p.FillEllipse({80.0f + i * 15, 140.0f + (i % 2) * 26}, 5, 7, C(0x4a5a2a));
  // The pot is last so that it stands in front of the trunk's foot.
  Pot(p, 110, kGround, 76, 58, C(0xd9805a));
}
void ScalesOfConscience(Painter& p) {  // Scales of Conscience
  GroundShadow(p, 110, kGround, 80);
  Block(p, {62, kGround, 96, 24}, 8, kGoldDark);
  Box(p, {100, 34, 20, 134}, 5, kGold);
  Disc(p, {110, 186}, 14, kGold);
  p.FillCircle({110, 186}, 5, C(0xfff1b8));
  // The beam turns about its middle, and -6 degrees lowers the right side. Over its length of 172
  // that is a drop of about 18.
  p.PushTransform(Affine::Translate({110, 166}) * Affine::Rotate(-6));
  Box(p, {-86, -6, 172, 12}, 6, kGold);
  p.PopTransform();
  // The hanging points are fixed numbers, not computed from the beam. Their difference of 17 goes
  // with its tilt, so a new angle needs new values here.
  const Vec2 l{26, 157}, r{194, 140};
  for (const Vec2& e : {l, r}) {
    Seg(p, e, {e.x - 18, e.y - 66}, kGoldDark, 3);
    Seg(p, e, {e.x + 18, e.y - 66}, kGoldDark, 3);
    // The pan outline starts at its right rim, 24 from the centre, and Arch supplies the rest. The
    // strings end at the same height but only 18 out, so they meet the pan inside its rim.
    std::vector<Vec2> pan{{e.x + 24, e.y - 66}};
    for (const Vec2& v : Arch({e.x, e.y - 66}, 24, 14, false, 8)) pan.push_back(v);
    Shape(p, pan, kGold, 4);
  }
  // Heart and feather are placed from l and r, so they follow their pans: the heart's centre is 10
  // above its rim, the feather's 18.
  Shape(p, HeartPts({l.x, l.y - 56}, 16), C(0xff6b81), 3);
  // The feather is defined upright and turned by -60 degrees, so it lies slanting across the pan.
  p.PushTransform(Affine::Translate({r.x, r.y - 48}) * Affine::Rotate(-60));
  Shape(p, {{0, -18}, {8, -8}, {8, 8}, {0, 20}, {-7, 8}, {-8, -8}}, C(0x8fd3f4), 3);
  p.PopTransform();
  Shine(p, {105, 110}, 3, 40);
}
}  // namespace

const ClassPictures kEthicsPictures{EthicsRoom, {StudentDesk, Bookshelf, NoticeBoard, OliveTree, ScalesOfConscience}};
}  // namespace schoolart
