// What the looks wear and hold: hats, ears, glasses, neckwear, coats,
// wings and capes, and the things held in the near wing (between AtHand
// and Done).
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/figures/FigureParts.h"

namespace figures {
// Draws wearable and held items from simple shapes in the figure's own coordinates, where y grows
// upwards and x grows towards the side the figure faces. Worn items use fixed positions around the
// head, neck and body. Of the held ones, some draw around the current origin and need AtHand
// before and Done after, while Umbrella, Staff and Diploma make that pair of calls themselves.
// Paint order is the layering throughout, so trims and highlights follow the shape they sit on.
// Nothing is stored; moving parts take their pose from the context's time.
inline void Mortarboard(Ctx& c, Vec2 at, Color cap, Color tassel, float rot = 0) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Rotate(rot));
  Quad(c, {-15, -6}, {19, -6}, {17, 4}, {-13, 4}, cap);
  c.p.FillConvex({{-26, 5}, {3, -1}, {33, 5}, {3, 11}}, Shade(cap, 1.25f));
  Circle(c, {3, 5}, 1.8f, tassel);
  Stroke(c, {{3, 5}, {25, 3}, {27, -6}}, 1.4f, tassel);
  Oval(c, {27, -8}, 2.2f, 3.2f, tassel);
  c.p.PopTransform();
}
inline void Cap(Ctx& c, Color col, bool backwards, Color badge = Color::Clear()) {
  Dome(c, {4, 12}, 23, 13, col);
  if (backwards)
    Oval(c, {-20, 12}, 11, 3, Shade(col, 0.8f), -8);
  else
    Oval(c, {26, 12}, 13, 3, Shade(col, 0.8f), 6);
  // Zero alpha stands for no badge, which is what the default argument relies on.
  if (badge.a > 0) Circle(c, {6, 18}, 3.2f, badge);
}
inline void Beanie(Ctx& c, Color col, Color band, bool pompom = false) {
  Dome(c, {4, 11}, 25, 16, col);
  Rect4(c, -22, 8, 52, 6, band, 3);
  if (pompom) Circle(c, {4, 28}, 5, band);
}
inline void Headband(Ctx& c, Color col, float y = 9) { Band(c, y, y + 5, col); }
inline void TopHat(Ctx& c, Color col, Color band) {
  Rect4(c, -12, 14, 30, 22, col, 2);
  Rect4(c, -12, 16, 30, 4, band);
  // The brim comes last so that it covers the lower edge of the crown and band.
  Oval(c, {3, 15}, 23, 3.5f, col);
}
// Only the part above y 15 follows height: the default 40 puts the tip at y 55 and the bend near y
// 39. The tip leans forward to x 20.
inline void PointyHat(Ctx& c, Color col, Color brim, float height = 40) {
  Oval(c, {4, 14}, 27, 5, brim);
  c.p.FillPolygon({{-16, 15}, {24, 15}, {14, 15 + height * 0.6f}, {20, 15 + height}, {6, 15 + height * 0.62f}}, col);
}
inline void Crown(Ctx& c, Color gold, Color gem, float y = 14, float s = 1) {
  // Scaling happens about the middle of the base, so y stays the height of the base line whatever
  // s is.
  c.p.PushTransform(Affine::Translate({4, y}) * Affine::Scale({s, s}));
  c.p.FillPolygon({{-16, 0}, {16, 0}, {18, 14}, {10, 6}, {4, 16}, {-2, 6}, {-10, 16}, {-16, 6}, {-18, 14}}, gold);
  Rect4(c, -16, 0, 32, 4, Shade(gold, 0.85f));
  Circle(c, {4, 2}, 2.2f, gem);
  Circle(c, {-9, 2}, 1.5f, C(0x3d8bff));
  Circle(c, {16, 2}, 1.5f, C(0x2ecc71));
  c.p.PopTransform();
}
// The bases stay fixed and s moves just the tips: the rear tip goes from (-17, 27) at s 1 to (-19,
// 38) at s 2.
inline void Horns(Ctx& c, Color col, float s = 1) {
  Tri(c, {-14, 13}, {-6, 16}, {-15 - 2 * s, 16 + 11 * s}, col);
  Tri(c, {12, 16}, {20, 13}, {22 + 2 * s, 17 + 11 * s}, col);
}
inline void RoundEars(Ctx& c, Color outer, Color inner, float r = 9) {
  Circle(c, {-17, 16}, r, outer);
  Circle(c, {-17, 16}, r * 0.55f, inner);
  Circle(c, {22, 16}, r * 0.9f, outer);
  Circle(c, {22, 16}, r * 0.5f, inner);
}
inline void PointyEars(Ctx& c, Color outer, Color inner) {
  Tri(c, {-22, 8}, {-6, 15}, {-20, 30}, outer);
  Tri(c, {-18, 12}, {-9, 15}, {-18, 24}, inner);
  Tri(c, {10, 16}, {26, 8}, {25, 29}, outer);
  Tri(c, {14, 15}, {23, 12}, {23, 23}, inner);
}
inline void RoundGlasses(Ctx& c, Color frame, float r = 6, float w = 1.5f) {
  c.p.FillRing(kEyeFar, r - w, r, frame);
  c.p.FillRing(kEyeNear, r - w, r, frame);
  // The bridge starts and ends half a unit inside the rings, which hides the joints.
  Stroke(c, {{kEyeFar.x + r - 0.5f, kEyeFar.y}, {kEyeNear.x - r + 0.5f, kEyeNear.y}}, w, frame);
}
inline void Sunglasses(Ctx& c, Color lens, Color frame) {
  Rect4(c, -5, -6, 15, 9, lens, 3.5f);
  Rect4(c, 13, -7, 14, 9, lens, 3.5f);
  Stroke(c, {{-8, 1}, {28, -0.5f}}, 1.6f, frame);
  Oval(c, {-1, 0}, 3, 1.4f, Alpha(kWhite, 0.6f), 20);
}
inline void Goggles(Ctx& c, Color strap, Color lens) {
  Band(c, -4, 2, strap);
  Circle(c, kEyeFar, 6.6f, Shade(strap, 0.8f));
  Circle(c, kEyeNear, 6.6f, Shade(strap, 0.8f));
  Circle(c, kEyeFar, 5.2f, lens);
  Circle(c, kEyeNear, 5.2f, lens);
}
inline void GoldChain(Ctx& c, float y = -17, float r = 2.3f) {
  for (int i = 0; i < 7; ++i) {
    const float x = -14 + i * 5.5f;
    // The sine makes the chain sag: the end beads hang at y and the middle one 3.5 lower, at -20.5
    // by default.
    Circle(c, {x, y - 3.5f * std::sin(kPi * i / 6)}, r, i % 2 ? kFigureGoldDark : kFigureGold);
  }
}
inline void Tie(Ctx& c, Color col, float top = -16) {
  Tri(c, {kFront - 3, top}, {kFront + 3, top}, {kFront, top - 3}, Shade(col, 0.8f));
  // The blade starts one unit above the knot's lower point, so no gap opens between them.
  c.p.FillConvex({{kFront - 1.5f, top - 2},
                  {kFront + 1.5f, top - 2},
                  {kFront + 4, top - 15},
                  {kFront, top - 19},
                  {kFront - 4, top - 15}},
                 col);
}
inline void BowTie(Ctx& c, Color col, float y = -16) {
  Tri(c, {kFront, y}, {kFront - 8, y + 4}, {kFront - 8, y - 4}, col);
  Tri(c, {kFront, y}, {kFront + 8, y + 4}, {kFront + 8, y - 4}, col);
  Circle(c, {kFront, y}, 2.2f, Shade(col, 0.8f));
}
inline void Collar(Ctx& c, Color col, float y = -15) {
  Tri(c, {kFront - 12, y + 1}, {kFront, y - 1}, {kFront - 5, y - 8}, col);
  Tri(c, {kFront + 12, y + 1}, {kFront, y - 1}, {kFront + 5, y - 8}, col);
}
// A coat open in front over a shirt.
inline void Coat(Ctx& c, Color coat, Color shirt, float top = -14) {
  Lower(c, top, coat);
  // The shirt's upper edge lies half a unit above the coat's, which keeps a sliver of coat from
  // showing over it.
  Tri(c, {kFront - 9, top + 0.5f}, {kFront + 9, top + 0.5f}, {kFront, top - 18}, shirt);
}
// The ribbons hang from a fixed height of -14 and meet at y, with the disc centred 3 below; y
// therefore has to be lower than -14.
inline void Medal(Ctx& c, Color metal, Color ribbon, float y = -30) {
  Tri(c, {kFront - 8, -14}, {kFront - 3, -14}, {kFront, y}, ribbon);
  Tri(c, {kFront + 8, -14}, {kFront + 3, -14}, {kFront, y}, Shade(ribbon, 0.8f));
  Circle(c, {kFront, y - 3}, 5.5f, Shade(metal, 0.8f));
  Circle(c, {kFront, y - 3}, 4.2f, metal);
  Star(c, {kFront, y - 3}, 2.6f, Shade(metal, 1.15f));
}
inline void Scarf(Ctx& c, Color col, Color stripe) {
  Band(c, -19, -12, col);
  // The hanging end reaches up to y -15, inside the wrapped band, so the two read as one piece.
  // Its stripes have to follow it.
  Rect4(c, kFront - 10, -33, 7, 18, col, 2);
  Rect4(c, kFront - 10, -27, 7, 2.5f, stripe);
  Rect4(c, kFront - 10, -31, 7, 2.5f, stripe);
}
// Only the shoulder edge follows top; the hem is fixed, so a higher top makes a longer cape.
inline void Cape(Ctx& c, Color col, float top = 8) {
  c.p.FillPolygon({{-24, top}, {22, top}, {30, -40}, {-40, -46}, {-46, -30}}, col);
}
inline void FeatherWings(Ctx& c, Color col, float span = 1) {
  const float flap = 8 * Wave(c.time() / 0.8f);
  for (int side = -1; side <= 1; side += 2) {
    // Offset and angle both change sign with side, so the wings mirror each other and beat
    // together. The span argument lengthens the feathers without making them thicker.
    c.p.PushTransform(Affine::Translate({side * 20.0f, -2}) * Affine::Rotate(side * (18 + flap)));
    Oval(c, {side * 18 * span, 6}, 20 * span, 11, col, side * 10.0f);
    Oval(c, {side * 28 * span, -2}, 13 * span, 7, Shade(col, 0.95f), side * 25.0f);
    c.p.PopTransform();
  }
}
inline void BatWings(Ctx& c, Color col) {
  const float flap = 10 * Wave(c.time() / 0.6f);
  for (int side = -1; side <= 1; side += 2) {
    c.p.PushTransform(Affine::Translate({side * 18.0f, 0}) * Affine::Rotate(side * (10 + flap)));
    const float s = float(side);
    c.p.FillPolygon({{0, 0}, {s * 20, 22}, {s * 38, 18}, {s * 34, 6}, {s * 26, 8}, {s * 22, -2}, {s * 12, 2}}, col);
    c.p.PopTransform();
  }
}
// Held things, drawn at the near hand.
inline void AtHand(Ctx& c, float rot = 0) { c.p.PushTransform(Affine::Translate(c.Hand()) * Affine::Rotate(rot)); }
// Each AtHand needs exactly one Done, otherwise everything drawn afterwards stays shifted to the
// hand.
inline void Done(Ctx& c) { c.p.PopTransform(); }
inline void Book(Ctx& c, Color cover, bool open) {
  if (open) {
    Quad(c, {-12, -6}, {0, -8}, {0, 8}, {-12, 10}, cover);
    Quad(c, {0, -8}, {12, -6}, {12, 10}, {0, 8}, Shade(cover, 0.9f));
    // The pages are inset 1.5 units from the outer edges and half a unit from the fold, leaving
    // the cover visible as a border.
    Quad(c, {-10.5f, -4.5f}, {-0.5f, -6.5f}, {-0.5f, 6.5f}, {-10.5f, 8.5f}, C(0xfffaf0));
    Quad(c, {0.5f, -6.5f}, {10.5f, -4.5f}, {10.5f, 8.5f}, {0.5f, 6.5f}, C(0xf4eedd));
  } else {
    Rect4(c, -7, -9, 14, 18, cover, 1.5f);
    Rect4(c, -7, -9, 3, 18, Shade(cover, 0.8f));
  }
}
inline void Flask(Ctx& c, Color liquid) {
  c.p.FillConvex({{-3, 8}, {3, 8}, {3, 2}, {9, -8}, {-9, -8}, {-3, 2}}, C(0xe8f6ff, 0.9f));
  c.p.FillConvex({{-6.5f, -3}, {6.5f, -3}, {9, -8}, {-9, -8}}, liquid);
  Rect4(c, -4, 8, 8, 2.5f, C(0x9b7b5b));
}
inline void Wrench(Ctx& c) {
  Rect4(c, -2, -14, 4, 20, C(0x9aa5b1), 2);
  Circle(c, {0, 8}, 5.5f, C(0x9aa5b1));
  // The jaw's gap is a pale rectangle painted over the disc, not a hole, so the background does
  // not show through it.
  Rect4(c, -2, 8, 4, 7, C(0xe7f0f7));
}
inline void Guitar(Ctx& c, Color body, Color neck, bool electric) {
  // This transform adds to the caller's, so the tilt and offset are relative to the hand when
  // AtHand is active.
  c.p.PushTransform(Affine::Translate({8, -26}) * Affine::Rotate(35));
  Rect4(c, -2, 4, 4, 28, neck, 1);
  Rect4(c, -3, 30, 6, 6, Shade(neck, 0.7f), 1);
  if (electric) {
    c.p.FillPolygon({{0, 6}, {10, -14}, {5, -10}, {0, -4}, {-5, -10}, {-10, -14}}, body);
  } else {
    Circle(c, {0, -7}, 10, body);
    Circle(c, {0, 4}, 7.5f, body);
    Circle(c, {0, -2}, 3, Shade(body, 0.4f));
  }
  c.p.PopTransform();
}
inline void Umbrella(Ctx& c, Color col) {
  AtHand(c, -10);
  Stroke(c, {{0, -2}, {0, 34}}, 1.6f, kFigureInk);
  Dome(c, {0, 30}, 20, 12, col);
  // Three scallops of radius 6.7, centred at -13.3, 0 and 13.3, together span -20 to 20, the full
  // width of the canopy.
  for (int i = 0; i < 3; ++i) Dome(c, {-13.3f + i * 13.3f, 30}, 6.7f, 2.4f, Mix(col, kWhite, 0.35f));
  Done(c);
}
inline void Staff(Ctx& c, Color wood, Color gem) {
  AtHand(c, -8);
  Stroke(c, {{0, -14}, {0, 30}}, 2.4f, wood);
  // Alpha multiplies, so the glow stays fainter than the gem even if the gem's colour is already
  // translucent.
  Circle(c, {0, 33}, 5, Alpha(gem, 0.45f));
  Circle(c, {0, 33}, 3.4f, gem);
  Done(c);
}
// The point is the centre of the note's head, and all other measures grow with s: at s 2 the
// stem's top is 20 above it.
inline void Note(Ctx& c, Vec2 at, float s, Color col) {
  Oval(c, at, 3 * s, 2.3f * s, col, 20);
  Rect4(c, at.x + 2.2f * s, at.y, 1.2f * s, 10 * s, col);
  Tri(c, {at.x + 3.4f * s, at.y + 10 * s}, {at.x + 3.4f * s, at.y + 6 * s}, {at.x + 7 * s, at.y + 5 * s}, col);
}
inline void Whiskers(Ctx& c, Color col) {
  // Starts are 2 apart and ends 4 apart, so the whiskers fan out: the lowest runs from y -12 to
  // -13, the highest from -8 to -5.
  for (int i = -1; i <= 1; ++i) Stroke(c, {{31, -10.0f + i * 2}, {42, -9.0f + i * 4}}, 0.8f, col);
}
inline std::vector<Vec2> CrescentPts(Vec2 at, float r, float rot) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 12; ++i) {
    const float a = Rad(rot - 110 + 220.0f * i / 12);
    pts.push_back(at + Vec2{std::cos(a), std::sin(a)} * r);
  }
  for (int i = 12; i >= 0; --i) {
    const float a = Rad(rot - 80 + 160.0f * i / 12);
    pts.push_back(at + Vec2{std::cos(Rad(rot)), std::sin(Rad(rot))} * (r * 0.45f) +
                  Vec2{std::cos(a), std::sin(a)} * (r * 0.78f));
  }
  return pts;
}
// The lower half of a ring worn around the waist (the upper half hides behind the body).
inline void WaistRing(Ctx& c, float y, Color col, Color spot) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 14; ++i) {
    // Angles from 180 to 360 degrees have a negative sine, which selects the lower half.
    const float a = kPi + kPi * i / 14;
    pts.push_back({std::cos(a) * 43, y + std::sin(a) * 11});
  }
  // The inner edge runs backwards to close the band. At the middle it lies at y - 3 against y - 11
  // outside, so the ring is 8 thick there.
  for (int i = 14; i >= 0; --i) {
    const float a = kPi + kPi * i / 14;
    pts.push_back({std::cos(a) * 30, y + 2 + std::sin(a) * 5});
  }
  c.p.FillPolygon(pts, col);
  Oval(c, {-30, y - 5}, 5, 3.5f, spot, -30);
  Oval(c, {0, y - 9}, 5, 3, spot);
  Oval(c, {30, y - 5}, 5, 3.5f, spot, 30);
}
inline void Beard(Ctx& c, Color col, bool long_) {
  if (long_) {
    c.p.FillPolygon({{14, -9}, {24, -12}, {34, -11}, {32, -24}, {24, -40}, {16, -26}}, col);
  } else {
    Circle(c, {18, -15}, 6, col);
    Circle(c, {26, -17}, 6.5f, col);
    Circle(c, {33, -14}, 5, col);
    Circle(c, {24, -23}, 5.5f, col);
  }
}
inline void Diploma(Ctx& c) {
  AtHand(c, 30);
  Rect4(c, -3.5f, -10, 7, 20, C(0xfffbf0), 3.5f);
  // The ribbon is a tenth of a unit wider than the roll on either side, so no paper shows at its
  // edges.
  Rect4(c, -3.6f, -1.5f, 7.2f, 3, kFigureRed);
  Done(c);
}
inline void Backpack(Ctx& c, Color col) {
  // Negative x is the figure's back, so the pack sits behind the body.
  Rect4(c, -42, -32, 18, 26, col, 6);
  Rect4(c, -41, -28, 12, 8, Shade(col, 0.85f), 3);
}
inline void Strap(Ctx& c, Color col) { Quad(c, {-20, 2}, {-14, 4}, {-6, -40}, {-12, -41}, col); }
// Placed by its point and not by the hand; the tines begin one unit below the handle's top so that
// they join.
inline void Fork(Ctx& c, Vec2 at) {
  Rect4(c, at.x - 1, at.y - 12, 2, 14, C(0xc7ced6), 1);
  for (int i = -1; i <= 1; ++i) Rect4(c, at.x + i * 2.2f - 0.6f, at.y + 1, 1.2f, 6, C(0xc7ced6));
}
inline void ChefHat(Ctx& c, Color col) {
  Rect4(c, -12, 13, 32, 9, col, 2);
  Circle(c, {-6, 26}, 9, col);
  Circle(c, {6, 30}, 10, col);
  Circle(c, {16, 25}, 8, col);
  Rect4(c, -12, 13, 32, 3, Shade(col, 0.9f));
}
inline void FlameCrown(Ctx& c) {
  Rect4(c, -14, 13, 36, 5, C(0x2d2a4a), 2);
  for (int i = 0; i < 3; ++i) {
    const float x = -8 + i * 12.0f, h = i == 1 ? 16 : 11;
    // Each flame passes Wave a different second value (2, 2.3, 2.6), so they do not all sway
    // alike. Only the tip uses the result; the base stays on the band's upper edge at y 18.
    const float sway = 1.5f * Wave(c.time(), 2 + i * 0.3f);
    c.p.FillPolygon({{x - 5, 18}, {x + 5, 18}, {x + 2, 18 + h * 0.6f}, {x + sway, 18 + h}, {x - 3, 18 + h * 0.5f}},
                    C(0x4aa3ff));
    Oval(c, {x, 21}, 2.5f, 3.5f, C(0xcff0ff));
  }
}
}  // namespace figures
