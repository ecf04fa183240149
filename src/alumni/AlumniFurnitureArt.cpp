/*
 * Paints the hall's twelve kinds of furniture from fixed coordinates; AlumniFurnitureKinds hands
 * out each painter with its name and the size of the box it draws in. The painters sit in an
 * unnamed namespace, so other code reaches them through that table's function pointers. Each one
 * paints from back to front: later shapes cover earlier ones, so the order of calls is part of the
 * picture. The look picks colours and ornaments, and nothing is kept between calls.
 */
#include "alumni/AlumniFurnitureArt.h"

#include <cmath>

#include "art/ArtKit.h"

namespace {
using namespace art;

const Color kVelvet = C(0xb8324a), kMarble = C(0xf1ede6), kBrick = C(0xc8664a), kSteelDark = C(0x6f8196);

// Spans y 0 to 12, so it rests on the bottom edge of the design box. Painters of standing pieces
// call it first to keep it under the piece; the chandelier, board and curtain hang, so they leave
// it out.
void Shadow(Painter& p, float cx, float rx) { p.FillEllipse({cx, 6}, rx, 6, Alpha(kInk, 0.18f)); }

// --- lighting (200 x 160): hangs from the top edge --------------------------
void Chandelier(Painter& p, int look) {
  p.Line({100, 160}, {100, 112}, 4, kInk);
  const Color metal = look == 0 ? kWoodDark : kGold;
  Shape(p, {{40, 84}, {160, 84}, {132, 60}, {68, 60}}, metal);
  Disc(p, {100, 112}, 10, metal);
  for (float x : {40.0f, 70.0f, 100.0f, 130.0f, 160.0f}) {
    if (look == 0) {  // candles with flames
      Box(p, {x - 7, 84, 14, 28}, 3, kCream, 3);
      Oval(p, {x, 122}, 5, 9, kOrange, 0, 2);
      p.FillCircle({x, 120}, 3, kGoldLight);
    } else {
      // The thread ends inside the ornament drawn after it, which covers that end: at 36 within
      // the disc that reaches up to 39 (30 + 9), at 42 within the star, whose upper point reaches
      // 47 (34 + 13).
      p.Line({x, 60}, {x, 36 + (look == 1 ? 0.0f : 6.0f)}, 2, Alpha(kInk, 0.6f));
      if (look == 1)
        Disc(p, {x, 30}, 9, Alpha(kSky, 0.9f), 3);
      else
        Shape(p, StarPts({x, 34}, 13, 6), kGoldLight, 2.5f);
    }
  }
  if (look == 2) Shape(p, StarPts({100, 40}, 24, 11), kGold);
  p.FillCircle({100, 48}, look == 0 ? 0.0f : 40.0f, Alpha(kGoldLight, 0.15f));
}

// --- flower pots (140 x 200) -------------------------------------------------
void Plant(Painter& p, int look) {
  Shadow(p, 70, 46);
  const Color pot = look == 2 ? C(0x6fa8dc) : look == 1 ? C(0xe07a4a) : kBrick;
  Shape(p, {{34, 72}, {106, 72}, {96, 8}, {44, 8}}, pot);
  Box(p, {26, 64, 88, 18}, 5, Dark(pot, 0.15f), 3);
  if (look == 0) {
    p.Line({70, 82}, {70, 120}, 5, kLeaf);
    Oval(p, {52, 124}, 20, 10, kGreen, 25, 3);
    Oval(p, {88, 130}, 20, 10, kGreen, -25, 3);
  } else if (look == 1) {
    p.Line({70, 82}, {70, 150}, 6, kLeaf);
    Oval(p, {50, 110}, 18, 9, kGreen, 30, 3);
    Oval(p, {90, 118}, 18, 9, kGreen, -30, 3);
    for (int i = 0; i < 12; ++i) {
      // Twelve petals stand 30 degrees apart on a circle of radius 26, each turned by its own
      // angle so that its long axis points outwards. For i = 3 the angle is 90: the centre is (70,
      // 186) and the tip reaches 199, just inside the box's height of 200.
      const float a = Rad(30.0f * i);
      Oval(p, {70 + std::cos(a) * 26, 160 + std::sin(a) * 26}, 13, 6, kGold, 30.0f * i, 2.5f);
    }
    Disc(p, {70, 160}, 18, kWoodDark, 3);
  } else {
    Box(p, {62, 80, 16, 50}, 4, kWood, 3);
    Disc(p, {70, 150}, 42, kLeaf);
    Disc(p, {46, 170}, 26, kGreen);
    Disc(p, {94, 168}, 26, kGreen);
    Disc(p, {70, 186}, 12, kGreen, 3);
    for (Vec2 c : {Vec2{52, 140}, Vec2{88, 150}, Vec2{70, 172}}) p.FillCircle(c, 6, kRed);
  }
}

// --- lobby seats (260 x 150) ---------------------------------------------------
void Sofa(Painter& p, int look) {
  Shadow(p, 130, 120);
  if (look == 0) {  // a wooden bench
    for (float x : {40.0f, 210.0f}) Box(p, {x, 8, 14, 52}, 3, kWoodDark, 3);
    Box(p, {20, 54, 220, 22}, 6, kWood);
    Box(p, {30, 86, 200, 18}, 6, kWood, 3);
    Box(p, {30, 112, 200, 18}, 6, kWood, 3);
    // Drawn after the slats, so the two posts cross the lower one and join the seat (top at 76) to
    // the upper slat (bottom at 112).
    for (float x : {60.0f, 196.0f}) p.FillRect({x, 74, 8, 40}, kWoodDark);
    return;
  }
  const Color cloth = look == 1 ? C(0x5a9ad9) : kVelvet;
  for (float x : {34.0f, 214.0f}) Box(p, {x, 8, 12, 24}, 3, kWoodDark, 3);
  Box(p, {30, 70, 200, 70}, 22, Dark(cloth, 0.1f));
  Box(p, {14, 28, 232, 50}, 16, cloth);
  Box(p, {8, 28, 40, 72}, 16, cloth);
  Box(p, {212, 28, 40, 72}, 16, cloth);
  p.Line({130, 36}, {130, 70}, 3, Alpha(kInk, 0.4f));
  if (look == 2) {
    for (float x : {70.0f, 110.0f, 150.0f, 190.0f}) p.FillCircle({x, 112}, 4, kGold);
    Disc(p, {130, 60}, 16, kGoldLight, 3);  // a cushion with a crest
  }
}

// --- fireplaces (240 x 220) ----------------------------------------------------
void Fireplace(Painter& p, int look) {
  Shadow(p, 120, 112);
  const Color body = look == 0 ? kBrick : look == 1 ? kMarble : kGold;
  Box(p, {16, 8, 208, 168}, 8, body);
  // Bricks are laid without sparing the opening, because the mantel and firebox painted later
  // cover them. Every other row is shifted by half the spacing of 40: y 30 gives 30 / 22 = 1, odd,
  // so the row starts at x 44; y 52 gives 2, even, and starts at 24.
  if (look == 0)
    for (float y = 30; y < 170; y += 22)
      for (float x = 24 + (static_cast<int>(y) / 22 % 2) * 20; x < 214; x += 40)
        p.StrokeRoundedRect({x, y, 36, 18}, 3, 2, Alpha(kInk, 0.25f));
  if (look == 1) p.Line({40, 60}, {90, 150}, 2, Alpha(kGrey, 0.8f));
  Box(p, {4, 170, 232, 26}, 6, Dark(body, 0.15f));
  // Firebox with its flames.
  p.FillRoundedRect({56, 12, 128, 110}, 40, kInk);
  p.FillRoundedRect({62, 12, 116, 102}, 36, C(0x3b2a20));
  for (float x : {82.0f, 120.0f, 158.0f}) {
    // The left side bends out slightly at (x - 6, 60), where a straight edge from base to tip
    // would pass at about x - 4.5, so the outline stays convex.
    Convex(p, {{x - 18, 22}, {x + 18, 22}, {x + 4, 84}, {x - 6, 60}}, look == 2 ? kGoldLight : kOrange, 2.5f);
    p.FillEllipse({x, 36}, 8, 12, C(0xfff1a8));
  }
  Box(p, {72, 12, 96, 12}, 4, kWoodDark, 3);
  if (look == 2) Shape(p, StarPts({120, 148}, 16, 7), kGoldLight, 3);
  if (look == 1) Disc(p, {120, 148}, 10, C(0x9fb3c8), 3);
}

// --- shelves (200 x 230) ---------------------------------------------------------
void Shelf(Painter& p, int look) {
  Shadow(p, 100, 92);
  Box(p, {16, 8, 168, 218}, 8, look == 2 ? kWoodDark : kWood);
  p.FillRect({28, 20, 144, 196}, Dark(kWood, 0.35f));
  // Boards are 68 apart and 8 thick, leaving 60 free above each. The tallest item, a book 52 high,
  // ends at y + 60 and so stays clear of the next board.
  for (float y : {20.0f, 88.0f, 156.0f}) {
    p.FillRect({28, y, 144, 8}, kWoodLight);
    for (int i = 0; i < 5; ++i) {
      const float x = 36 + 28.0f * i;
      const Color books[5] = {kRed, kBlue, kGreen, kPurple, kOrange};
      if (look == 0) {
        // Adding the board's y to the colour index makes each shelf start with another colour: 20
        // gives 0 (red), 88 gives 3 (purple), 156 gives 1 (blue).
        Box(p, {x, y + 8, 22, 44.0f + static_cast<float>(i % 2) * 8}, 3, books[(i + static_cast<int>(y)) % 5], 2.5f);
      } else if (look == 1) {
        if (i % 2) continue;
        Shape(p, {{x, y + 50}, {x + 24, y + 50}, {x + 18, y + 30}, {x + 6, y + 30}}, kGold, 2.5f);
        Box(p, {x + 8, y + 8, 8, 22}, 2, kGoldDark, 2);
        Box(p, {x + 2, y + 8, 20, 8}, 2, kWoodDark, 2);
      } else {
        Box(p, {x, y + 8, 24, 50}, 3, i % 2 ? kCream : C(0xe9d8b8), 2.5f);
        p.FillRect({x + 4, y + 30, 16, 4}, kGold);
      }
    }
  }
  if (look == 2) p.FillRoundedRect({28, 20, 144, 196}, 4, Alpha(kSky, 0.25f));  // the glass front
}

// --- notice boards (220 x 160): on the wall ------------------------------------
void Board(Painter& p, int look) {
  const Color frame = look == 2 ? kGold : kWood;
  Box(p, {6, 6, 208, 148}, 10, frame);
  p.FillRect({20, 20, 180, 120}, look == 0 ? C(0xd9a86b) : look == 1 ? C(0x5e7f5a) : C(0x7a2a35));
  if (look == 0) {
    const Color notes[4] = {kCream, C(0xfff09a), C(0xbfe3ff), C(0xffd0dc)};
    for (int i = 0; i < 4; ++i) {
      const float x = 30 + 44.0f * i, y = i % 2 ? 30.0f : 66.0f;
      Box(p, {x, y, 38, 46}, 3, notes[i], 2.5f);
      p.Line({x + 8, y + 30}, {x + 30, y + 30}, 2, Alpha(kInk, 0.4f));
      p.FillCircle({x + 19, y + 40}, 4, kRed);
    }
  } else if (look == 1) {
    for (int i = 0; i < 6; ++i) {
      // Six pictures in two rows of three: i % 3 picks the column and i < 3 the upper row. For i =
      // 4 that is x 88, y 28.
      const float x = 30 + 58.0f * (i % 3), y = i < 3 ? 82.0f : 28.0f;
      Box(p, {x, y, 48, 48}, 3, kWhite, 3);
      p.FillCircle({x + 24, y + 22}, 11, kChickYellow);
      p.FillCircle({x + 20, y + 24}, 2, kInk);
      p.FillCircle({x + 28, y + 24}, 2, kInk);
    }
  } else {
    Shape(p, StarPts({110, 100}, 26, 12), kGoldLight);
    for (float y : {56.0f, 38.0f}) p.FillRoundedRect({44, y, 132, 8}, 4, kGoldLight);
  }
}

// --- curtains (240 x 190): hung over the hall's window ----------------------------
void Curtain(Painter& p, int look) {
  const Color cloth = look == 0 ? C(0x6fb1e0) : look == 1 ? C(0xfffaf0) : kVelvet;
  Box(p, {0, 170, 240, 14}, 6, look == 2 ? kGold : kWoodDark, 3);
  for (int side = 0; side < 2; ++side) {
    const float x0 = side ? 240.0f - 70 : 0.0f;
    const float in = side ? x0 : x0 + 70;
    // The right cloth mirrors the left about x 120. The left inner edge runs from 70 at the rod to
    // 44 at the tie-back and out again to 58 at the hem; the right one runs 170, 196, 182.
    std::vector<Vec2> pts = side ? std::vector<Vec2>{{240, 172}, {x0, 172}, {x0 + 26, 70}, {x0 + 12, 8}, {240, 8}}
                                 : std::vector<Vec2>{{0, 172}, {in, 172}, {in - 26, 70}, {in - 12, 8}, {0, 8}};
    Shape(p, pts, cloth);
    for (float k : {0.3f, 0.6f}) {
      // The folds are mirrored too: 49 and 28 on the left, 191 and 212 on the right. Their lower
      // ends lean 8 outwards because the cloth narrows: the fold from 49 has reached about 44 at y
      // 70, where the inner edge is also 44, while a vertical line would leave the cloth.
      const float x = side ? x0 + 70 * k : 70 * (1 - k);
      p.Line({x, 168}, {x + (side ? 8.0f : -8.0f), 12}, 2.5f, Alpha(kInk, 0.25f));
    }
    if (look == 0)
      for (float y = 24; y < 170; y += 30)
        p.Line({side ? x0 + 14 : 4, y}, {side ? 236.0f : in - 14, y}, 3, Alpha(kWhite, 0.6f));
    if (look == 1)
      for (float y = 20; y < 170; y += 26) p.StrokeCircle({side ? x0 + 35 : 35.0f, y}, 6, 2, Alpha(kGrey, 0.9f));
    // The tie-back.
    Box(p, {side ? x0 + 8 : in - 38, 66, 30, 12}, 5, look == 2 ? kGold : Dark(cloth, 0.2f), 3);
    if (look == 2) Disc(p, {side ? x0 + 23 : in - 23, 54}, 7, kGoldLight, 2.5f);
  }
  // Six triangles, 40 wide and centred at x 20 to 220, meet edge to edge over the full width of
  // 240. They come last so that they lie over both cloths.
  if (look == 2)
    for (float x = 20; x < 240; x += 40) Convex(p, {{x - 20, 172}, {x + 20, 172}, {x, 150}}, kVelvet, 2.5f);
}

// --- computers (220 x 180): a desk with the machine ----------------------------------
void Computer(Painter& p, int look) {
  Shadow(p, 110, 100);
  for (float x : {22.0f, 184.0f}) Box(p, {x, 8, 14, 70}, 3, kWoodDark, 3);
  Box(p, {10, 70, 200, 18}, 5, kWood);
  if (look == 0) {  // a boxy old monitor
    Box(p, {50, 88, 110, 80}, 10, C(0xe6dccb));
    p.FillRoundedRect({62, 100, 86, 58}, 8, C(0x4f6f5a));
    p.FillRect({70, 140, 30, 4}, Alpha(C(0x9fe8b0), 0.8f));
    Box(p, {150, 88, 26, 50}, 4, C(0xd8ccb8), 3);
  } else {
    const int screens = look == 2 ? 2 : 1;
    for (int i = 0; i < screens; ++i) {
      // A single screen stands in the middle; two are centred at 62 and 158. Each is 92 wide, so
      // the pair covers 16 to 108 and 112 to 204, within the desk's 10 to 210.
      const float cx = screens == 1 ? 110.0f : 62.0f + 96.0f * i;
      Box(p, {cx - 6, 88, 12, 20}, 2, kSteelDark, 2.5f);
      Box(p, {cx - 46, 104, 92, 64}, 6, C(0x2b2b33));
      p.FillRectGradient({cx - 38, 112, 76, 48}, C(0x5ab4f0), C(0xa9dcf7));
      p.FillCircle({cx, 136}, 10, kChickYellow);
    }
  }
  Box(p, {64, 86, 80, 6}, 3, C(0x9a9aa6), 2);  // keyboard
}

// --- file cabinets (160 x 210) --------------------------------------------------------
void Cabinet(Painter& p, int look) {
  Shadow(p, 80, 72);
  if (look == 0) {  // stacked boxes
    for (int i = 0; i < 3; ++i) {
      // Boxes are 50 high and 52 apart, and the middle one is shifted by 10 so that the stack
      // looks uneven.
      const float y = 8 + 52.0f * i, dx = (i % 2) * 10.0f;
      Box(p, {18 + dx, y, 116, 50}, 5, C(0xd9b889));
      Box(p, {58 + dx, y + 18, 36, 14}, 3, kCream, 2.5f);
    }
    return;
  }
  const Color body = look == 1 ? kSteel : kWood;
  Box(p, {14, 8, 132, 196}, 8, body);
  for (int i = 0; i < 3; ++i) {
    const float y = 18 + 62.0f * i;
    Box(p, {24, y, 112, 56}, 5, Light(body, 0.15f), 3);
    Box(p, {62, y + 34, 36, 10}, 4, look == 2 ? kGold : kSteelDark, 2.5f);
    p.FillRect({58, y + 12, 44, 14}, kCream);
  }
}

// --- tables (280 x 140) ---------------------------------------------------------------
void Table(Painter& p, int look) {
  Shadow(p, 140, 130);
  if (look == 0) {  // round tea table
    Box(p, {130, 8, 20, 70}, 4, kWoodDark, 3);
    Box(p, {100, 8, 80, 12}, 5, kWoodDark, 3);
    Oval(p, {140, 82}, 100, 20, kWood);
    p.FillEllipse({140, 86}, 80, 11, Alpha(kWhite, 0.25f));
    Box(p, {118, 96, 20, 20}, 5, kWhite, 3);  // a teacup
    Box(p, {150, 96, 16, 16}, 4, C(0xffd0dc), 3);
    return;
  }
  for (float x : {30.0f, 236.0f}) Box(p, {x, 8, 14, 66}, 3, kWoodDark, 3);
  Box(p, {10, 70, 260, 22}, 6, look == 2 ? kCream : kWood);
  if (look == 1) {
    for (float x : {60.0f, 140.0f, 220.0f}) Box(p, {x - 22, 92, 44, 8}, 3, kWhite, 2.5f);  // papers
    Box(p, {126, 92, 28, 26}, 4, C(0x9fb3c8), 3);                                          // a water jug
  } else {
    // Drawn after the table top and the legs: it covers the lowest 4 units of the top (70 to 74)
    // and the upper ends of the legs, so the cloth seems to hang over the edge.
    p.FillRect({10, 58, 260, 16}, kVelvet);     // the cloth's hem
    Box(p, {110, 92, 60, 26}, 6, C(0xfff1f4));  // a cake
    Box(p, {104, 92, 72, 10}, 4, kPink, 3);
    Shape(p, StarPts({140, 128}, 12, 5), kGold, 2.5f);
    for (float x : {50.0f, 230.0f}) Disc(p, {x, 104}, 12, kGoldLight, 3);
  }
}

// --- folding screens (240 x 180) ----------------------------------------------------------
void Screen(Painter& p, int look) {
  Shadow(p, 120, 112);
  const Color frame = look == 2 ? kGoldDark : kWoodDark;
  for (int i = 0; i < 4; ++i) {
    const float x = 10 + 55.0f * i;
    // Odd panels have their foot raised by 6 and their height cut by the same 6, so the tops stay
    // level at 172 while the feet zigzag like a folded screen.
    const float lean = i % 2 ? 6.0f : 0.0f;
    Box(p, {x, 8 + lean, 56, 164 - lean}, 4, frame);
    const Rect panel{x + 8, 18 + lean, 40, 146 - lean};
    if (look == 0) {
      p.FillRect(panel, C(0xdfe9b8));
      for (float bx = panel.x + 8; bx < panel.x + panel.w; bx += 14)
        p.Line({bx, panel.y + 4}, {bx, panel.y + panel.h - 4}, 4, Alpha(kLeaf, 0.8f));
    } else if (look == 1) {
      p.FillRect(panel, kCream);
      for (int k = 0; k < 2; ++k) {
        const Vec2 c{panel.x + 20, panel.y + 40 + 60.0f * k};
        for (int q = 0; q < 5; ++q)
          p.FillCircle({c.x + std::cos(Rad(72.0f * q)) * 8, c.y + std::sin(Rad(72.0f * q)) * 8}, 6, kPink);
        p.FillCircle(c, 4, kGold);
      }
    } else {
      p.FillRectGradient(panel, kGoldDark, kGoldLight);
      Shape(p, StarPts({panel.x + 20, panel.y + panel.h * 0.6f}, 12, 5), kWhite, 2.5f);
      Cloud(p, {panel.x + 20, panel.y + 30}, 8, Alpha(kWhite, 0.8f));
    }
  }
}

// --- display cases (170 x 220) -----------------------------------------------------------------
void Trophy(Painter& p, int look) {
  Shadow(p, 85, 78);
  Box(p, {12, 8, 146, 40}, 6, look == 2 ? kWoodDark : kWood);
  Box(p, {18, 44, 134, 160}, 8, look == 2 ? kGold : kWoodLight);
  p.FillRect({28, 54, 114, 140}, C(0xdff3fb));
  p.FillRect({28, 120, 114, 6}, Alpha(kWood, 0.8f));
  if (look == 0) {
    Shape(p, {{64, 128}, {106, 128}, {96, 172}, {74, 172}}, C(0x6fa8dc), 3);
    Box(p, {48, 60, 30, 40}, 4, kCream, 3);
    Box(p, {92, 60, 30, 30}, 15, kPink, 3);
  } else if (look == 1) {
    for (float x : {54.0f, 85.0f, 116.0f}) {
      p.Line({x - 6, 190}, {x, 160}, 3, kRed);
      p.Line({x + 6, 190}, {x, 160}, 3, kBlue);
      // The comparison with 85 is exact, since x takes the list's literal with no arithmetic
      // before it. The disc reaches up to 162 and covers the point at 160 where the two ribbons
      // meet.
      Disc(p, {x, 150}, 12, x == 85 ? kGold : kGrey, 3);
    }
    Shape(p, {{62, 104}, {108, 104}, {98, 64}, {72, 64}}, kGold, 3);
  } else {
    Shape(p, {{50, 132}, {120, 132}, {126, 176}, {104, 156}, {85, 182}, {66, 156}, {44, 176}}, kGold);
    for (float x : {66.0f, 85.0f, 104.0f}) p.FillCircle({x, 142}, 5, kRed);
    Box(p, {52, 64, 66, 40}, 6, kVelvet, 3);
  }
  p.FillConvex({{34, 190}, {48, 190}, {34, 160}}, Alpha(kWhite, 0.6f));
}
}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Width and height must match the coordinates used in the painter. A name must not end in a
// digit: the look is appended to it, and the scene builder cuts trailing digits off to find the
// piece's place.
const std::vector<FurnitureKind>& AlumniFurnitureKinds() {
  static const std::vector<FurnitureKind> kinds{
      {"chandelier", 200, 160, Chandelier}, {"plant", 140, 200, Plant},       {"sofa", 260, 150, Sofa},
      {"fireplace", 240, 220, Fireplace},   {"shelf", 200, 230, Shelf},       {"board", 220, 160, Board},
      {"curtain", 240, 190, Curtain},       {"computer", 220, 180, Computer}, {"cabinet", 160, 210, Cabinet},
      {"table", 280, 140, Table},           {"screen", 240, 180, Screen},     {"trophy", 170, 220, Trophy}};
  return kinds;
}
