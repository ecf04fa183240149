// Classics and history: hanji paper and wood, and its five pieces of furniture.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"

namespace schoolart {
namespace {
// A grid of cols by rows panes needs one bar fewer each way, since the frame closes the outer
// edges. A count of 1 gives no bars in that direction.
void Lattice(Painter& p, Rect r, int cols, int rows, Color wood, Color paper) {
  Box(p, r, 3, wood);
  const Rect in = Inset(r, 12);
  p.FillRect(in, paper);
  // Subtracting 2 centres the 4 unit bar on the division. A window 280 wide has 256 inside, so
  // five columns put bar centres 51.2 units apart.
  for (int i = 1; i < cols; ++i) p.FillRect({in.x + in.w * i / cols - 2, in.y, 4, in.h}, wood);
  for (int j = 1; j < rows; ++j) p.FillRect({in.x, in.y + in.h * j / rows - 2, in.w, 4}, wood);
}
void ClassicsHistoryRoom(Painter& p) {  // Classics and history: hanji paper and wood
  const Color wood = C(0x8b5a2b), paper = C(0xfbf1dc);
  Wall(p, C(0xefdcb4), C(0xf7ead0));
  p.FillRect({0, 430, RW, 22}, wood);
  p.FillRect({0, 428, RW, 3}, kInk);
  // Posts stand every 360 units, the first from 176 to 192. They are painted before the windows
  // and scroll, which hide the parts behind them; the left window, from 50 to 330, covers the
  // first post's middle.
  for (float x = 0; x < RW; x += 360) p.FillRect({x + 176, kFloorTop, 16, 366}, wood);
  Lattice(p, {50, 100, 280, 300}, 5, 6, C(0xa0683a), paper);
  Lattice(p, {750, 100, 280, 300}, 5, 6, C(0xa0683a), paper);
  // Hanging scroll with an ink landscape and a red seal.
  p.FillRoundedRect({456, 396, 168, 12}, 6, kInk);
  // This dark sheet is 4 larger on each side than the paper painted next, which leaves a thin
  // outline around the scroll.
  p.FillRect({470, 180, 140, 218}, kInk);
  p.FillRect({474, 184, 132, 210}, C(0xfaf3e3));
  // The two mountains are translucent, so the ink looks darker where they cross, as in a wash
  // painting.
  p.FillConvex({{486, 230}, {530, 320}, {570, 230}}, Alpha(C(0x5a5a5a), 0.5f));
  p.FillConvex({{520, 230}, {572, 350}, {600, 230}}, Alpha(C(0x5a5a5a), 0.35f));
  p.FillRect({484, 226, 112, 4}, Alpha(C(0x5a5a5a), 0.4f));
  p.FillCircle({580, 364}, 10, Alpha(C(0xd64a3a), 0.7f));
  p.FillRect({490, 196, 12, 12}, C(0xc8443a));
  // The lower roller spans 168 to 182 and overlaps the sheet's bottom edge at 180, so it has to
  // follow the sheet.
  p.FillRoundedRect({458, 168, 164, 14}, 7, wood);
  // The cord joins the top of the upper rod, 396 + 12, to the dark line under the beam at 428.
  // Moving either end calls for a new length.
  Seg(p, {540, 408}, {540, 428}, kInk, 3);
  // Dancheong band.
  const Color band[] = {C(0x2f8a6e), C(0xc8443a), C(0x3a5fa0), C(0xf2c14e)};
  // The band starts at 452, exactly where the wooden beam of 430 + 22 ends.
  p.FillRect({0, 452, RW, 46}, C(0x2f8a6e));
  // The 27 tiles of 40 units cover 1080. Tile and disc colours are one step apart in the cycle, so
  // they never match; at i 3 the tile takes the band's own green and only its discs stand out.
  for (int i = 0; i < 27; ++i) {
    const float x = i * 40.0f;
    p.FillRect({x + 4, 460, 32, 30}, band[(i + 1) % 4]);
    p.FillCircle({x + 20, 475}, 9, band[(i + 2) % 4]);
    p.FillCircle({x + 20, 475}, 4, kWhite);
  }
  Pillars(p, wood);
  Skirting(p, C(0x6a4020));
  FloorPlanks(p, C(0xd19a5c), 220);
  Ceiling(p, C(0x6a4020));
}
void LowTable(Painter& p) {  // low round table with books
  GroundShadow(p, 110, kGround, 92);
  const Color wood = C(0x9a5a2a);
  // The legs mirror each other about x 110: 40 pairs with 180, and 66 with 154. They end at 70,
  // behind the table top, which reaches down to 58 and is painted over them.
  Convex(p, {{40, kGround + 2}, {58, kGround + 2}, {66, 70}, {48, 70}}, wood, 4);
  Convex(p, {{180, kGround + 2}, {162, kGround + 2}, {154, 70}, {172, 70}}, wood, 4);
  Oval(p, {110, 78}, 98, 20, C(0xb86e36));
  p.FillEllipse({110, 82}, 86, 12, Light(C(0xb86e36), 0.15f));
  // The books are stacked from the bottom up, each starting 2 units below the top of the one
  // before, so no gap opens between them.
  Block(p, {64, 88, 92, 18}, 3, C(0x3a5fa0), 3);
  Block(p, {70, 104, 80, 16}, 3, C(0xc8443a), 3);
  Block(p, {60, 118, 96, 16}, 3, C(0xf4e2b8), 3);
  // The page strips are spaced 15 apart to fall inside the three books: 90 to 102, 105 to 117 and
  // 120 to 132. Different book heights need a different step.
  for (int i = 0; i < 3; ++i) p.FillRect({146, 90.0f + i * 15, 4, 12}, C(0xe8d8a8));
  Oval(p, {172, 96}, 14, 8, C(0x3a8a7a), 0, 3);
}
void InkStone(Painter& p) {  // ink stone and brushes
  GroundShadow(p, 110, kGround, 86);
  Legs(p, 36, 184, 80, C(0x7a4420), 12);
  Block(p, {24, 78, 172, 20}, 5, C(0x9a5a2a));
  Box(p, {34, 96, 70, 26}, 8, C(0x3a3a44));
  p.FillEllipse({56, 110}, 14, 6, C(0x15151c));
  Box(p, {150, 96, 30, 44}, 6, C(0x5a8aa8), 3);
  const Color tips[] = {C(0x3a2a1e), C(0x3a2a1e), C(0x8a5a30)};
  for (int i = 0; i < 3; ++i) {
    // The brushes stand 9 apart at the foot but 12 apart at the top, so they spread. Their feet
    // are at 136, just under the holder's rim at 140, and the holder is already painted.
    Seg(p, {156.0f + i * 9, 136}, {150.0f + i * 12, 186}, C(0xd8b878), 5);
    p.FillEllipse({150.0f + i * 12, 190}, 4, 8, tips[i]);
  }
  Box(p, {108, 96, 36, 20}, 6, C(0xfaf3e3), 3);
  p.FillRect({118, 100, 3, 12}, kInk);
  p.FillRect({128, 104, 8, 3}, kInk);
}
void BandajiChest(Painter& p) {  // bandaji chest with brass fittings
  GroundShadow(p, 110, kGround, 92);
  const Color wood = C(0x9a4a28), brass = C(0xd8a840);
  // The feet are painted before the chest so that its body can cover their upper ends.
  Box(p, {30, kGround, 14, 24}, 3, C(0x6a3018), 3);
  Box(p, {176, kGround, 14, 24}, 3, C(0x6a3018), 3);
  Block(p, {22, 34, 176, 150}, 8, wood);
  p.FillRect({34, 110, 152, 4}, C(0x6a3018));
  // The brass discs fall at x 60 and 160, equally far from the centre line at 110.
  for (int i = 0; i < 2; ++i) {
    const float x = 60.0f + i * 100;
    Disc(p, {x, 148}, 18, brass, 3);
    p.FillCircle({x, 148}, 6, C(0x9a7020));
  }
  Box(p, {86, 58, 48, 40}, 6, brass, 3);
  p.FillRect({106, 66, 8, 18}, C(0x6a4a18));
  for (float x : {34.0f, 176.0f}) {
    p.FillConvex({{x, 176}, {x + 12, 176}, {x + 12, 164}}, brass);
    p.FillConvex({{x, 44}, {x + 12, 44}, {x, 56}}, brass);
  }
}
void SilkLantern(Painter& p) {  // silk lantern on a stand
  GroundShadow(p, 110, kGround, 50);
  Block(p, {76, kGround, 68, 16}, 5, C(0x7a4420));
  Seg(p, {110, 28}, {110, 186}, C(0x7a4420), 8);
  Seg(p, {110, 186}, {160, 196}, C(0x7a4420), 7);
  Seg(p, {160, 196}, {160, 176}, kInk, 3);
  // The glow goes down before the lantern, so it shows only as a halo around it. Its left edge at
  // x 108 also tints part of the pole, which is already there.
  p.FillCircle({160, 130}, 52, Alpha(C(0xffe08a), 0.25f));
  // The lantern hangs from the cord's end at 176, its own top edge, and is centred on x 160. The
  // light strip, tassel and glow share that centre and must move with it.
  Box(p, {134, 96, 52, 80}, 10, C(0xd8403a));
  p.FillRect({138, 160, 44, 12}, C(0x3a5fa0));
  p.FillRect({138, 100, 44, 12}, C(0x3a5fa0));
  p.FillRect({150, 116, 20, 40}, Alpha(C(0xffe08a), 0.6f));
  Seg(p, {160, 96}, {160, 70}, C(0xd8403a), 4);
  p.FillCircle({160, 68}, 5, kGold);
}
void SunMoonScreen(Painter& p) {  // Sun and Moon folding screen
  GroundShadow(p, 110, kGround, 102);
  const Color frame = C(0x9a3a22);
  Box(p, {6, kGround, 208, 186}, 4, frame);
  // The picture leaves 10 units of frame at the sides and top and 12 at the bottom. Frame and
  // water follow kGround, but sun, moon and peaks have fixed heights, so changing kGround would
  // shift one against the other.
  const Rect art{16, kGround + 12, 188, 164};
  p.FillRectGradient(art, C(0x6a9ac8), C(0x3a5fa0));
  p.FillCircle({58, 150}, 18, C(0xe8403a));
  p.FillCircle({164, 150}, 16, C(0xf6f3e8));
  const Color peak = C(0x2f7a6e), peak2 = C(0x3f9a7a);
  // The peaks go from the outer pair to the middle one, each layer covering the slopes behind it.
  // The central peak is the tallest, at 156, and must stay last.
  p.FillConvex({{16, 60}, {60, 60}, {38, 116}}, peak2);
  p.FillConvex({{150, 60}, {204, 60}, {180, 116}}, peak2);
  p.FillConvex({{50, 60}, {110, 60}, {80, 130}}, peak);
  p.FillConvex({{110, 60}, {172, 60}, {142, 130}}, peak);
  p.FillConvex({{70, 60}, {150, 60}, {110, 156}}, C(0x1f6a5e));
  p.FillRect({106, 60, 8, 60}, Alpha(kWhite, 0.7f));
  p.FillRectGradient({16, kGround + 12, 188, 34}, C(0x2f6ab0), C(0x5a9ad8));
  // Each wave is the upper part of a circle, from 20 to 160 degrees, so it forms a crest: the
  // first is centred at 30, 30 and peaks at y 42.
  for (int i = 0; i < 5; ++i) p.StrokePolyline(ArcPts({30.0f + i * 40, 30}, 12, 20, 160, 5), 3, Alpha(kWhite, 0.8f));
  // The folds divide the 208 wide screen into four panels of 52, with centres at x 58, 110 and
  // 162. They come after the picture so that they cut across it, the first passing through the
  // sun.
  for (int i = 1; i < 4; ++i) p.FillRect({6.0f + i * 52 - 2, kGround + 4, 4, 178}, frame);
  p.FillRect({18, 168, 184, 4}, Alpha(kGold, 0.7f));
}
}  // namespace

const ClassPictures kClassicsHistoryPictures{ClassicsHistoryRoom,
                                             {LowTable, InkStone, BandajiChest, SilkLantern, SunMoonScreen}};
}  // namespace schoolart
