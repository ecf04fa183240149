/*
 * Draws the alumni hall's pictures with painter calls and registers each one by name. Entries
 * lists every picture with its draw function, variant and design size, and both the name list and
 * the registration are built from it, so a picture added there appears in both. When a sprite is
 * drawn, its design box is mapped onto the given rect first, and the draw function then works in
 * design coordinates. There y grows upwards, with floors at small values, and later shapes cover
 * earlier ones.
 */
#include "alumni/AlumniArt.h"

#include <algorithm>
#include <cmath>

#include "alumni/AlumniFurnitureArt.h"
#include "platform/ui/Sprites.h"

// Same look as the school's pictures: ink outlines drawn first with the fill
// inset on top, each picture drawn in its own design box and mapped into the
// rect it is given.

#include "art/ArtKit.h"

namespace {
using namespace art;

// A plank turned about its centre, with grain and two nails.
void Plank(Painter& p, Vec2 c, float len, float h, float deg) {
  // The origin moves to the plank's centre, so the offsets below are measured from the middle and
  // turn with the plank. The pop at the end has to match this push, or whatever is drawn next
  // would be turned too.
  p.PushTransform(Affine::Translate(c) * Affine::Rotate(deg));
  Box(p, {-len / 2, -h / 2, len, h}, 6, kWood);
  p.Line({-len / 2 + 14, h * 0.12f}, {len / 2 - 30, h * 0.12f}, 2.5f, Alpha(kWoodDark, 0.6f));
  p.Line({-len / 2 + 40, -h * 0.2f}, {len / 2 - 14, -h * 0.2f}, 2.5f, Alpha(kWoodDark, 0.6f));
  // The nails sit 16 units in from the ends: on a plank 250 long that is -109 and 109.
  for (float x : {-len / 2 + 16, len / 2 - 16}) p.FillCircle({x, 0}, 5, C(0x7d7d86));
  p.PopTransform();
}

// --- one storey's room (1000 x 335) ----------------------------------------

constexpr uint32_t kWalls[4] = {0xf7e3c6, 0xd7ecd9, 0xe3dcf2, 0xd6e8f5};

// The variant changes nothing but the wall colour, and v % 4 wraps a higher number: 5 would use
// colour 1.
void Storey(Painter& p, int v) {
  const Color wall = C(kWalls[v % 4]);
  // The whole box is inked first, and the later fills stay 4 units inside it, so the ink left at
  // the edge becomes the outline.
  p.FillRect({0, 0, 1000, 335}, kInk);
  p.FillRect({4, 40, 992, 275}, wall);
  // The stripes run from 120 to 315; the rail and the crown moulding drawn later cover both ends.
  for (float x = 40; x < 1000; x += 56) p.FillRect({x, 120, 10, 195}, Alpha(Dark(wall, 0.25f), 0.18f));
  // Wainscot with inset panels.
  p.FillRect({4, 40, 992, 84}, kWoodLight);
  // The limit keeps the panels clear of the right pillar at 980: the last one starts at 840 and
  // ends at 950, and the next would reach 1085.
  for (float x = 30; x + 110 < 980; x += 135) Box(p, {x, 52, 110, 58}, 6, C(0xebc18f), 3);
  p.FillRect({4, 118, 992, 8}, kWoodDark);
  // Floor planks.
  p.FillRect({4, 4, 992, 36}, kWood);
  for (float x = 70; x < 1000; x += 125) p.Line({x, 6}, {x - 14, 38}, 3, Alpha(kWoodDark, 0.7f));
  p.FillRect({4, 36, 992, 5}, kWoodDark);
  // Crown moulding and side pillars.
  p.FillRect({4, 308, 992, 23}, kWood);
  p.FillRect({4, 306, 992, 4}, kWoodDark);
  p.FillRect({4, 40, 16, 268}, kWoodDark);
  p.FillRect({980, 40, 16, 268}, kWoodDark);
  // Window with the sky.
  Box(p, {110, 148, 190, 146}, 10, kWood);
  // The glass lies 14 units inside the frame on each side. The two bars below are centred on it:
  // 201 + 4 is 205, halfway between 124 and 286.
  p.FillRoundedRect({124, 162, 162, 118}, 6, kSky);
  p.FillEllipse({170, 250}, 30, 12, Alpha(kWhite, 0.8f));
  p.FillEllipse({196, 258}, 22, 10, Alpha(kWhite, 0.8f));
  p.FillRect({201, 162, 8, 118}, kWood);
  p.FillRect({124, 217, 162, 8}, kWood);
  p.FillEllipse({150, 195}, 14, 28, Alpha(kWhite, 0.35f), -25);
  // A portrait of the founding chick.
  Box(p, {812, 168, 110, 124}, 8, kGold);
  p.FillRoundedRect({824, 180, 86, 100}, 4, C(0xfff6e0));
  p.FillCircle({867, 226}, 26, C(0xffe066));
  p.FillCircle({858, 232}, 3.5f, kInk);
  p.FillCircle({876, 232}, 3.5f, kInk);
  p.FillConvex({{862, 222}, {872, 222}, {867, 214}}, kOrange);
  p.FillRect({836, 186, 62, 12}, Alpha(kRed, 0.7f));
}

// --- the cover of a closed storey (1000 x 335) ------------------------------

void Closed(Painter& p, int) {
  // The cover is partly transparent, so whatever was drawn under it still shows through.
  p.FillRect({0, 0, 1000, 335}, Alpha(C(0x3b2a20), 0.72f));
  for (float x = -80; x < 1000; x += 90) p.Line({x, 4}, {x + 80, 331}, 6, Alpha(C(0x000000), 0.08f));
  Plank(p, {500, 306}, 990, 44, 0);
  Plank(p, {500, 28}, 990, 44, 0);
  // Each side gets two planks crossed at one centre. Turned by 52 degrees, a plank of 250 by 40
  // stands about 222 high, so around y = 167 it spans 56 to 278 and fits between the long planks,
  // which end at 50 and begin at 284.
  for (float cx : {95.0f, 905.0f}) {
    Plank(p, {cx, 167}, 250, 40, 52);
    Plank(p, {cx, 167}, 250, 40, -52);
  }
}

// --- the screen behind the hall (1080 x 1920) --------------------------------

void Background(Painter& p, int) {
  p.FillRectGradient({0, 0, 1080, 1920}, C(0xc9ecfb), C(0x8fd0f2));
  p.FillEllipse({200, 1880}, 120, 34, Alpha(kWhite, 0.8f));
  p.FillEllipse({860, 1860}, 150, 40, Alpha(kWhite, 0.7f));
  // Grass and the front steps.
  p.FillRectGradient({0, 0, 1080, 260}, C(0x6fb84f), C(0x8fd46a));
  Box(p, {60, 236, 960, 36}, 6, C(0xe6dccb));
  // Brick body with the pediment.
  Box(p, {14, 262, 1052, 1426}, 10, C(0xd9a27a));
  for (float y = 290; y < 1680; y += 40) {
    p.Line({20, y}, {1060, y}, 2, Alpha(kInk, 0.12f));
    // Odd rows shift by half a brick: y = 290 is row 0 with offset 0, and y = 330 is row 1 with
    // offset 40, half of the 80-unit brick.
    const float off = (static_cast<int>((y - 290) / 40) % 2) * 40.0f;
    for (float x = 40 + off; x < 1060; x += 80) p.Line({x, y}, {x, y + 40}, 2, Alpha(kInk, 0.1f));
  }
  Shape(p, {{0, 1680}, {1080, 1680}, {1080, 1700}, {540, 1800}, {0, 1700}}, C(0xf3e6cf));
  p.FillConvex({{120, 1700}, {960, 1700}, {540, 1778}}, C(0xe9d8b8));
  // This ledge spans 1664 to 1694 and hides the joint where the brick body, ending at 1688, meets
  // the pediment, which starts at 1680.
  Box(p, {0, 1664, 1080, 30}, 4, C(0xf3e6cf));
  // Stone columns at the sides.
  for (float x : {14.0f, 1028.0f}) {
    Box(p, {x, 262, 38, 1404}, 4, C(0xf0e4d0));
    p.Line({x + 19, 280}, {x + 19, 1650}, 3, Alpha(kInk, 0.15f));
  }
}

// --- alumni figures (120 x 160): grown-up chickens, each with an accessory --

constexpr uint32_t kBodies[4] = {0xfffaf0, 0xf4d9a6, 0xffe69a, 0xe9e4dc};

// Shadow, legs, body and head come first and the accessory last, so that it lies over the body.
// The variant picks both the body colour and the accessory.
void Npc(Painter& p, int v) {
  const Color body = C(kBodies[v % 4]);
  p.FillEllipse({60, 8}, 40, 6, Alpha(kInk, 0.18f));
  for (float x : {46.0f, 74.0f}) {
    p.Line({x, 30}, {x, 10}, 5, kOrange);
    p.Line({x - 8, 9}, {x + 8, 9}, 5, kOrange);
  }
  Oval(p, {60, 60}, 44, 38, body);
  Oval(p, {92, 62}, 14, 24, Dark(body, 0.12f), -18, 3);
  Disc(p, {58, 108}, 30, body);
  if (v != 0)  // the cap hides the comb
    for (Vec2 c : {Vec2{48, 138}, Vec2{58, 142}, Vec2{68, 137}}) Disc(p, c, 8, kRed, 3);
  p.FillCircle({47, 112}, 4, kInk);
  p.FillCircle({69, 112}, 4, kInk);
  p.FillCircle({40, 100}, 6, Alpha(kPink, 0.6f));
  p.FillCircle({76, 100}, 6, Alpha(kPink, 0.6f));
  Shape(p, {{51, 104}, {65, 104}, {58, 94}}, kOrange, 2.5f);
  p.FillEllipse({58, 88}, 5, 7, kRed);
  switch (v % 4) {
    case 0: {  // graduation cap with a gold tassel
      Box(p, {40, 126, 38, 16}, 3, C(0x3a3a48), 3);
      Shape(p, {{22, 142}, {58, 156}, {96, 142}, {58, 128}}, C(0x3a3a48), 3);
      p.Line({58, 142}, {88, 138}, 3, kGold);
      p.Line({88, 138}, {88, 120}, 3, kGold);
      p.FillCircle({88, 118}, 4, kGold);
      break;
    }
    case 1:  // round glasses and a tie
      // The rings use the same centres as the eyes above, so moving the eyes means moving the
      // glasses as well.
      p.StrokeCircle({47, 112}, 9, 2.5f, kInk);
      p.StrokeCircle({69, 112}, 9, 2.5f, kInk);
      p.Line({56, 113}, {60, 113}, 2.5f, kInk);
      Shape(p, {{54, 80}, {62, 80}, {66, 50}, {58, 42}, {50, 50}}, C(0x4f7bd9), 2.5f);
      break;
    case 2:  // bow tie
      // The two halves meet at (58, 80), and the circle drawn last covers that point as the knot.
      Shape(p, {{58, 80}, {40, 90}, {40, 70}}, C(0x8e5bd0), 2.5f);
      Shape(p, {{58, 80}, {76, 90}, {76, 70}}, C(0x8e5bd0), 2.5f);
      p.FillCircle({58, 80}, 5, Dark(C(0x8e5bd0)));
      break;
    default:  // a knitted scarf
      Box(p, {30, 74, 58, 16}, 8, C(0x5fae4a), 3);
      Box(p, {66, 42, 16, 38}, 6, C(0x5fae4a), 3);
      for (float y : {50.0f, 62.0f}) p.Line({68, y}, {80, y}, 2, Alpha(kWhite, 0.7f));
      break;
  }
}

// --- the donation box (200 x 200) --------------------------------------------

void DonationBox(Painter& p, int) {
  p.FillEllipse({100, 14}, 80, 8, Alpha(kInk, 0.18f));
  // The glass starts at 116, below the top of the wooden base at 122. The base is drawn afterwards
  // and hides the lower edge, and the rail from 110 to 128 covers the seam.
  Box(p, {42, 116, 116, 72}, 12, Alpha(kSky, 0.85f));
  for (Vec2 c : {Vec2{72, 140}, Vec2{102, 132}, Vec2{128, 146}, Vec2{90, 160}})
    Shape(p, StarPts(c, 13, 6), kGold, 2.5f);
  p.FillEllipse({64, 170}, 10, 5, Alpha(kWhite, 0.6f), 20);
  Box(p, {26, 18, 148, 104}, 10, kWood);
  p.FillRect({30, 22, 140, 14}, kWoodDark);
  Box(p, {20, 110, 160, 18}, 6, kWoodDark);
  p.FillRoundedRect({78, 114, 44, 8}, 4, kInk);
  Shape(p, StarPts({100, 70}, 30, 14), kGold);
  p.FillPolygon(StarPts({100, 70}, 17, 8), kGoldLight);
}

// One picture: its name, the function that draws it, the variant passed to that function, and the
// design box w by h in which its coordinates are written.
struct Entry {
  std::string name;
  void (*draw)(Painter&, int);
  int variant;
  float w, h;
  bool fill;  // stretched to the rect, else fitted
};

std::vector<Entry> Entries() {
  std::vector<Entry> e{{"alumni_hall_bg", Background, 0, 1080, 1920, true},
                       {"alumni_hall_storey", Storey, 0, 1000, 335, true},
                       {"alumni_hall_closed", Closed, 0, 1000, 335, true},
                       {"alumni_npc", Npc, 0, 120, 160, false},
                       {"alumni_donation_box", DonationBox, 0, 200, 200, false}};
  // Variant 0 is listed again under "_0", so the plain storey and figure names draw the same
  // picture as their "_0" names.
  for (int v = 0; v < 4; ++v) {
    e.push_back({"alumni_hall_storey_" + std::to_string(v), Storey, v, 1000, 335, true});
    e.push_back({"alumni_npc_" + std::to_string(v), Npc, v, 120, 160, false});
  }
  // Each kind gets three names, its own name followed by 0, 1 or 2. AlumniFurniture::Sprite puts
  // the same prefix before the table's picture text, so that text has to be a kind with its look
  // number.
  for (const FurnitureKind& k : AlumniFurnitureKinds())
    for (int look = 0; look < 3; ++look)
      e.push_back({"alumni_furniture_" + k.name + std::to_string(look), k.draw, look, k.w, k.h, false});
  return e;
}
}  // namespace

const std::vector<std::string>& AlumniArtNames() {
  // The list is built on the first call and kept, so the returned reference stays valid for later
  // callers.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : Entries()) n.push_back(e.name);
    return n;
  }();
  return names;
}

void RegisterAlumniArt() {
  static bool done = false;
  if (done) return;
  done = true;
  // The list is a temporary that ends with this loop, so each drawing function captures its own
  // copy of the entry; a reference would dangle by the time the sprite is drawn.
  for (const Entry& e : Entries())
    Sprites::Register(e.name, [e](Painter& p, Rect r) {
      if (e.fill) {
        Stretch s(p, r, e.w, e.h);
        e.draw(p, e.variant);
      } else {
        Fit f(p, r, e.w, e.h);
        e.draw(p, e.variant);
      }
    });
}
