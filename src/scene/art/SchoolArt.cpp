/*
 * Draws the rooms, furniture, storeys, icons and panel pieces in code and registers each under a
 * sprite name. The first SchoolArtNames call runs RegisterAll, which wraps the drawing functions
 * in lambdas and hands them to Sprites through Add; nothing is painted yet. When a sprite is
 * painted, its lambda sets up a Fit or Stretch, calls the drawing in design coordinates and pops
 * the transform on scope exit; panels, buttons, gauges and the sky work straight in the given
 * rect. The y axis points up and later calls cover earlier ones. Drawings keep no state, so a
 * redraw gives the same picture.
 */
#include "scene/art/SchoolArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Sprites.h"

// Each picture is drawn in its own design box (rooms 1080 x 520, furniture
// 220 x 220, icons 100 x 100, ...) and mapped into the rect it is given:
// backgrounds are stretched to fill it, objects are scaled uniformly and
// centred. Outlines are ink shapes drawn first with the fill inset on top,
// which keeps every shape inside its own bounds.

#include "scene/art/InkShapes.h"

namespace {
using ink::Disc;
using ink::Oval;
using ink::Shape;
constexpr float kPi = 3.14159265358979f;
// Picture code writes its angles in degrees, while std::cos and std::sin take radians. Rad(180)
// gives kPi; negative angles and angles above 360 pass through unchanged and still land on the
// right spot of the circle.
float Rad(float d) { return d * kPi / 180.0f; }

// Takes 0xRRGGBB; opacity is the separate second argument and defaults to fully opaque.
Color C(uint32_t hex, float a = 1) { return Color::Rgb(hex, a); }
// Blends all four channels: t = 0 gives a, t = 1 gives b. Alpha is blended too, which is why Dark
// and Light pass a target colour that carries c.a: the opacity of the input then survives the
// blend.
Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Color Dark(Color c, float t = 0.22f) { return Mix(c, Color(0.22f, 0.12f, 0.07f, c.a), t); }
// Tints towards white by the fraction t. A channel of 0.5 becomes 0.5 + 0.5 * 0.4 = 0.7 with the
// default.
Color Light(Color c, float t = 0.4f) { return Mix(c, Color(1, 1, 1, c.a), t); }
// Multiplies the opacity instead of replacing it. For an opaque colour the factor is the final
// alpha; for kShine, which already has 0.45, a factor of 0.5 would give 0.225.
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The same value as ink::kInk, just as kLine below equals ink::kLine. Disc, Oval and Shape come
// from the ink namespace and use those constants, while Box, Block and Convex use these, so a
// change to one pair has to be made to the other or the outlines of one picture stop matching.
const Color kInk = C(0x5a3e2b);
// kShine is already translucent, so it works as a glint over a fill; the other colours here are
// opaque.
const Color kWhite = C(0xffffff), kCream = C(0xfff6e0), kShine = C(0xffffff, 0.45f);
const Color kWood = C(0xc98e55), kWoodDark = C(0x9a6236), kWoodLight = C(0xe2b07a);
const Color kGold = C(0xffc83d), kGoldDark = C(0xd99a1e), kRed = C(0xe8534a), kPink = C(0xff8fa3);
const Color kGreen = C(0x7cc95a), kLeaf = C(0x5fae4a), kBlue = C(0x5ab4f0), kSky = C(0xa9dcf7);
const Color kGrey = C(0xb9b2a8), kSteel = C(0x9fb3c8), kPurple = C(0x9b72cf), kOrange = C(0xff9f43);
constexpr float kLine = 4;

// Shrinks a rect by d on each side, but never by more than half its size, so a narrow rect
// collapses to its centre line and doesn't turn inside out. A 10 wide rect inset by 14 uses dx = 5
// and ends up 0 wide at its middle. The two axes are limited separately.
Rect Inset(Rect r, float d) {
  const float dx = std::min(d, r.w / 2), dy = std::min(d, r.h / 2);
  return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

// --- mapping a design box into the given rect ------------------------------

// Uniform scale, centred: objects.
class Fit {
 public:
  // The smaller of the two ratios wins, so the whole design box stays visible. Furniture of 220 x
  // 220 in a rect of 440 x 330 gets min(2, 1.5) = 1.5, is drawn 330 x 330 and is moved 55 to the
  // right to sit in the middle. Points are scaled first and then translated, so the offsets are in
  // the units of the target rect. A negative size is clamped to scale 0.
  Fit(Painter& p, Rect r, float w, float h) : p_(p) {
    const float s = std::max(0.0f, std::min(r.w / w, r.h / h));
    p.PushTransform(Affine::Translate({r.x + (r.w - w * s) / 2, r.y + (r.h - h * s) / 2}) * Affine::Scale({s, s}));
  }
  // Undoes the push of the constructor. The object therefore has to be a named local that lives
  // until the drawing is finished, and any transform pushed inside the drawing must have been
  // popped by then, because the painter keeps them as a stack.
  ~Fit() { p_.PopTransform(); }
  // A copy would pop the same transform a second time and take away one that belongs to the
  // caller.
  Fit(const Fit&) = delete;
  Fit& operator=(const Fit&) = delete;

 private:
  // Held by reference for the destructor, so the painter has to outlive this object.
  Painter& p_;
};

// Independent x and y scale: backgrounds that must fill their rect.
class Stretch {
 public:
  // Each axis gets its own ratio, so the picture reaches all four edges at the price of its
  // proportions. A 1080 x 520 room in a 540 x 520 rect is halved in x and unchanged in y: round
  // clocks become upright ovals. Anything that must stay round belongs in a Fit.
  Stretch(Painter& p, Rect r, float w, float h) : p_(p) {
    p.PushTransform(Affine::Translate({r.x, r.y}) * Affine::Scale({std::max(0.0f, r.w / w), std::max(0.0f, r.h / h)}));
  }
  // Same contract as in Fit: one push in the constructor, one pop here.
  ~Stretch() { p_.PopTransform(); }
  Stretch(const Stretch&) = delete;
  Stretch& operator=(const Stretch&) = delete;

 private:
  Painter& p_;
};

// --- shapes -----------------------------------------------------------------

// Outlined rounded box: `r` is the outer edge of the ink.
void Box(Painter& p, Rect r, float rad, Color fill, float w = kLine) {
  // The outline is a full ink shape with a smaller fill on top, not a stroke, so it never leaves
  // r. The corner radius shrinks by the same w as the sides, which keeps the border equally thick
  // around the corners. A translucent fill lets the ink underneath show through, so glass boxes
  // come out darker than their colour.
  p.FillRoundedRect(r, rad, kInk);
  p.FillRoundedRect(Inset(r, w), std::max(0.0f, rad - w), fill);
}
// Box with a darker lower edge and a soft top highlight: the cute 3D look.
void Block(Painter& p, Rect r, float rad, Color fill, float w = kLine) {
  p.FillRoundedRect(r, rad, kInk);
  const Rect in = Inset(r, w);
  // The whole interior is first painted in the shaded colour; the main fill then starts a little
  // higher, and what stays uncovered at the bottom is the darker lower edge.
  p.FillRoundedRect(in, std::max(0.0f, rad - w), Dark(fill, 0.2f));
  // The edge is 18% of the interior height, but at most 10. A block 24 high with a 4 wide outline
  // has an interior of 16 and an edge of 2.9; an interior of 102 would give 18.4 and is cut to 10.
  const float edge = std::min(in.h * 0.18f, 10.0f);
  p.FillRoundedRect({in.x, in.y + edge, in.w, in.h - edge}, std::max(0.0f, rad - w), fill);
  // Small blocks get no highlight, as the strip would be a smudge on them. The test is strict: a
  // block 24 high with the default outline has an interior of exactly 16 and goes without.
  if (in.h > 16 && in.w > 16)
    p.FillRoundedRect({in.x + in.w * 0.08f, in.y + in.h * 0.72f, in.w * 0.84f, std::min(in.h * 0.16f, 14.0f)},
                      std::min(in.h * 0.08f, 7.0f), Alpha(kWhite, 0.35f));
}
// Like Shape, but for point lists known to be convex, since it fills with FillConvex; use Shape
// for outlines with notches. The ink is stroked along the edge, so half of w lies outside the
// points and must be allowed for near the edge of the design box.
void Convex(Painter& p, const std::vector<Vec2>& pts, Color fill, float w = kLine) {
  p.FillConvex(pts, fill);
  p.StrokePolyline(pts, w, kInk, true);
}
// Takes the colour before the width, the other way round from Painter::Line, so that the width can
// have a default.
void Seg(Painter& p, Vec2 a, Vec2 b, Color c, float w = kLine) { p.Line(a, b, w, c); }
void Shine(Painter& p, Vec2 c, float rx, float ry, float rot = 0) { p.FillEllipse(c, rx, ry, kShine, rot); }
void GroundShadow(Painter& p, float cx, float y, float rx) {
  // The depth follows the width: rx = 90 gives 90 * 0.09 + 3 = 11.1. For furniture centred on y =
  // 14 the lowest edge is then at 2.9, still inside the box. It's called first in a picture so
  // that the object covers its upper part.
  p.FillEllipse({cx, y}, rx, rx * 0.09f + 3, Alpha(kInk, 0.18f));
}
// A rectangle turned about its centre.
void Turned(Painter& p, Vec2 c, float w, float h, float deg, Color col) {
  // The rectangle is laid out around the origin, turned there and then moved to c; without the
  // centring it would swing around its corner. The pop has to stay paired with this push, or all
  // later shapes inherit the turn.
  p.PushTransform(Affine::Translate(c) * Affine::Rotate(deg));
  p.FillRect({-w / 2, -h / 2, w, h}, col);
  p.PopTransform();
}

// Builds a star outline with 2n points that alternate between the outer radius ro and the inner
// radius ri. For n = 5 the step is 36 degrees, and with rot = 90 the first point is straight up.
// The closer ri is to ro, the blunter the points: 33 to 44 with n = 12 gives a seal rather than a
// star.
std::vector<Vec2> StarPts(Vec2 c, float ro, float ri, int n = 5, float rot = 90) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // 180.0f makes the whole product floating point before the division; i / n on its own would be
    // an integer division and collapse the angles.
    const float a = Rad(rot + 180.0f * i / n), r = i % 2 ? ri : ro;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}
// Samples a closed heart curve at 32 points. The raw curve spans -16 to 16 in x, so the factor s /
// 16 makes s the half width. Its lowest point is y = -17, and the + 2 shifts the curve so that it
// sits roughly around c: for s = 44 the tip lies 15 * 44 / 16 = 41 below the centre.
std::vector<Vec2> HeartPts(Vec2 c, float s) {  // about 2s wide
  std::vector<Vec2> pts;
  for (int i = 0; i < 32; ++i) {
    const float t = 2 * kPi * i / 32;
    // The cube keeps the sign of the sine, which is what puts half of the points on the left side.
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({c.x + x * s / 16, c.y + (y + 2) * s / 16});
  }
  return pts;
}
// An ellipse whose width is changed with height. At 45 degrees above the middle the factor is 1 -
// 0.16 * 0.71 = 0.89, at 45 degrees below it's 1.11, so the bottom is fuller. The total height
// stays 2 * ry, and at the middle the half width is exactly rx.
std::vector<Vec2> EggPts(Vec2 c, float rx, float ry, int n = 36) {  // narrower at the top
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    const float t = 2 * kPi * i / n, s = std::sin(t);
    pts.push_back({c.x + rx * std::cos(t) * (1 - 0.16f * s), c.y + ry * s});
  }
  return pts;
}
// Upper (or lower) half ellipse, from right to left.
std::vector<Vec2> Arch(Vec2 c, float rx, float ry, bool upper = true, int n = 14) {
  // Returns n + 1 points and no base line: closing the polygon draws the flat side. The run starts
  // at c.x + rx and ends at c.x - rx, so callers that put base corners in front must list the left
  // corner first and the right corner second, or the outline crosses itself. With upper = false
  // the same points hang below c.
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    pts.push_back({c.x + std::cos(a) * rx, c.y + (upper ? 1 : -1) * std::sin(a) * ry});
  }
  return pts;
}
// Arc band between two radii, as one polygon.
std::vector<Vec2> ArcBand(Vec2 c, float ri, float ro, float a0, float a1, int n = 16) {
  // Walks the outer radius from a0 to a1 and then the inner radius back again, so the 2 * (n + 1)
  // points form one ring section without crossing. The reversed second loop is essential: running
  // both the same way would twist the band into a bow tie.
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    // The cast keeps the division in floats; the last step gives exactly 1, so the band ends on
    // a1.
    const float a = Rad(Lerp(a0, a1, float(i) / n));
    pts.push_back({c.x + std::cos(a) * ro, c.y + std::sin(a) * ro});
  }
  for (int i = n; i >= 0; --i) {
    const float a = Rad(Lerp(a0, a1, float(i) / n));
    pts.push_back({c.x + std::cos(a) * ri, c.y + std::sin(a) * ri});
  }
  return pts;
}
// Gives an open line of n + 1 points for StrokePolyline. Angles run counter-clockwise from the
// right: 20 to 160 is a hump, 200 to 340 a smile, -45 to 45 a sound wave facing right.
std::vector<Vec2> ArcPts(Vec2 c, float r, float a0, float a1, int n = 12) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = Rad(Lerp(a0, a1, float(i) / n));
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}
// Soft cloud from overlapping puffs (no outline: it sits in skies).
void Cloud(Painter& p, Vec2 c, float s, Color col = kWhite) {
  // The flat ellipse gives the widest extent, 1.3 * s to both sides, and the lowest, 0.52 * s
  // below c; the middle puff reaches 0.82 * s above. For s = 60 that is 78 sideways, 31 down and
  // 49 up. The four parts overlap, so with a translucent colour the overlaps come out denser than
  // the rim.
  p.FillEllipse({c.x, c.y - s * 0.1f}, s * 1.3f, s * 0.42f, col);
  p.FillCircle({c.x - s * 0.55f, c.y}, s * 0.45f, col);
  p.FillCircle({c.x + s * 0.1f, c.y + s * 0.22f}, s * 0.6f, col);
  p.FillCircle({c.x + s * 0.7f, c.y}, s * 0.4f, col);
}
// Four thin points with an inner radius of 30%, no ink outline, so it can be drawn small or
// translucent on dark backgrounds.
void Twinkle(Painter& p, Vec2 c, float r, Color col) { p.FillPolygon(StarPts(c, r, r * 0.3f, 4), col); }
// A window with a frame, gradient glass, a cross bar and a glint.
void Window(Painter& p, Rect r, Color frame, Color glassLow, Color glassHigh, bool cross = true) {
  Box(p, r, 8, frame);
  // Of the 14 units, Box has already used 4 for the ink, which leaves a visible frame of 10. A
  // window of 150 x 90 keeps a pane of 122 x 62.
  const Rect g = Inset(r, 14);
  p.FillRectGradient(g, glassLow, glassHigh);
  if (cross) {
    // The bars are 8 wide, centred on the pane and in the frame colour, so they read as part of
    // the frame.
    p.FillRect({g.x + g.w / 2 - 4, g.y, 8, g.h}, frame);
    p.FillRect({g.x, g.y + g.h / 2 - 4, g.w, 8}, frame);
  }
  // A slanted strip in the upper half of the pane, given in fractions of the pane so that it fits
  // any window size. It comes last to lie over glass and bars alike.
  p.FillConvex({{g.x + g.w * 0.12f, g.y + g.h * 0.55f},
                {g.x + g.w * 0.3f, g.y + g.h * 0.9f},
                {g.x + g.w * 0.4f, g.y + g.h * 0.9f},
                {g.x + g.w * 0.22f, g.y + g.h * 0.55f}},
               Alpha(kWhite, 0.5f));
}
// A five-pointed star with an outline.
void StarShape(Painter& p, Vec2 c, float r, Color fill, float w = kLine) {
  // The inner radius of 48% keeps the arms broad: a star of radius 30 has its notches 14.4 from
  // the centre, which leaves room for fill between the outlines even on small stars.
  Shape(p, StarPts(c, r, r * 0.48f), fill, w);
}
// A small chick-school book spine row on a shelf.
void Books(Painter& p, float x, float y, float w, float h, int n, const std::vector<Color>& cols) {
  // Splits the width evenly over the n books, so n must be positive.
  const float bw = w / n;
  for (int i = 0; i < n; ++i) {
    // (i * 7) % 4 runs 0, 3, 2, 1 and repeats, which gives heights of 75%, 100%, 92% and 83% of h.
    // The row looks uneven, yet it's the same at each redraw. For h = 44 the first two books are
    // 33 and 44 high.
    const float bh = h * (0.75f + 0.25f * ((i * 7) % 4) / 3.0f);
    // Each book is one unit wider than its slot, so neighbouring outlines overlap instead of
    // leaving a gap. The colours wrap around when there are more books than colours; an empty list
    // isn't allowed, as the remainder by its size would be undefined.
    Box(p, {x + i * bw, y, bw + 1, bh}, 3, cols[i % cols.size()], 3);
  }
}

// --- UI pieces (drawn in the rect's own units: they stretch) ------------------

void Panel(Painter& p, Rect r) {
  // The sizes below are derived from the rect, so an empty or negative one is left unpainted.
  if (r.w <= 0 || r.h <= 0) return;
  // The corner is 40 on large panels and at most a quarter of either side on small ones: a 100 x
  // 60 panel gets 15.
  const float rad = std::min({40.0f, r.w / 4, r.h / 4});
  // The panel gives up this much height so that its shadow fits inside the rect. The shadow starts
  // at the bottom edge, the body sits sh higher, and both are r.h - sh tall. A 300 high panel uses
  // 10, a 100 high one 5.
  const float sh = std::min(10.0f, r.h * 0.05f);
  p.FillRoundedRect({r.x + sh * 0.4f, r.y, r.w - sh * 0.8f, r.h - sh}, rad, Alpha(kInk, 0.25f));
  const Rect body{r.x, r.y + sh, r.w, r.h - sh};
  p.FillRoundedRect(body, rad, C(0xd9b98c));
  // The border is 5% of the shorter side, at most 7; the thin inner line sits at 2.2 times that
  // distance, so it keeps its place on small panels.
  const float b = std::min(7.0f, std::min(r.w, r.h) * 0.05f);
  p.FillRoundedRect(Inset(body, b), std::max(0.0f, rad - b), C(0xfff8e7));
  const Rect in = Inset(body, b * 2.2f);
  p.StrokeRoundedRect(in, std::max(0.0f, rad - b * 2.2f), 2, C(0xf0dcb8));
  // A pale gloss between 86% and 96% of the inner height.
  p.FillRoundedRect({in.x + in.w * 0.05f, in.y + in.h * 0.86f, in.w * 0.9f, in.h * 0.1f}, std::min(in.h * 0.05f, 20.0f),
                    Alpha(kWhite, 0.6f));
}

void PanelHeader(Painter& p, Rect r) {
  if (r.w <= 0 || r.h <= 0) return;
  const Color main = C(0xf29a5c), fold = C(0xc86a38), tail = C(0xe07f45);
  // The tail is limited by height and by width, so a short wide ribbon keeps square-looking tails
  // and a narrow one keeps some body. At 500 x 80 it's min(72, 90) = 72, and the body is 500 - 2 *
  // 72 = 356 wide.
  const float tw = std::min(r.h * 0.9f, r.w * 0.18f);  // tail width
  // The body takes the upper 82% of the rect; the strip below it is where the lower edges of the
  // tails show.
  const float bodyY = r.y + r.h * 0.18f, bodyH = r.h * 0.82f;
  // Tails behind, lower.
  for (int side = 0; side < 2; ++side) {
    // One set of formulas serves both sides: x0 is the outer edge and dir points inwards, so the
    // right tail is the mirror image of the left.
    const float x0 = side == 0 ? r.x : r.x + r.w, dir = side == 0 ? 1.0f : -1.0f;
    const float ty = r.y + 2, th = bodyH * 0.78f;
    // The fifth point, 42% of the tail width in from the edge, cuts the swallowtail notch. At its
    // inner end the tail runs 14 past the start of the body, so no gap can open between them once
    // the body is painted over it.
    std::vector<Vec2> t{{x0 + dir * 2, ty},
                        {x0 + dir * (tw + 14), ty},
                        {x0 + dir * (tw + 14), ty + th},
                        {x0 + dir * 2, ty + th},
                        {x0 + dir * tw * 0.42f, ty + th / 2}};
    p.FillPolygon(t, kInk);
    // The same outline pulled in by a few units; what's left of the first polygon is the ink edge.
    // The notch moves inwards by 4 as well, to keep an edge there.
    std::vector<Vec2> ti{{x0 + dir * 7, ty + 3.5f},
                         {x0 + dir * (tw + 11), ty + 3.5f},
                         {x0 + dir * (tw + 11), ty + th - 3.5f},
                         {x0 + dir * 7, ty + th - 3.5f},
                         {x0 + dir * (tw * 0.42f + 4), ty + th / 2}};
    p.FillPolygon(ti, tail);
    // The dark triangle fills the corner between the lower edge of the tail and the lower edge of
    // the body and makes the ribbon look folded back.
    p.FillConvex({{x0 + dir * tw, ty + 3}, {x0 + dir * (tw + 12), ty + 3}, {x0 + dir * (tw + 12), bodyY + 2}}, fold);
  }
  // Painted after both tails so that it hides their inner ends.
  const Rect body{r.x + tw, bodyY, r.w - 2 * tw, bodyH};
  const float rad = std::min(14.0f, bodyH * 0.3f);
  p.FillRoundedRect(body, rad, kInk);
  const Rect in = Inset(body, 4);
  p.FillRoundedRect(in, std::max(0.0f, rad - 4), Dark(main, 0.12f));
  p.FillRoundedRect({in.x, in.y + in.h * 0.14f, in.w, in.h * 0.86f}, std::max(0.0f, rad - 4), main);
  p.FillRoundedRect({in.x + 10, in.y + in.h * 0.62f, in.w - 20, in.h * 0.2f}, in.h * 0.1f, Alpha(kWhite, 0.35f));
  // Stitching along the ribbon.
  for (float x = in.x + 14; x < in.x + in.w - 14; x += 22) {
    // Dashes of 10 every 22 units leave gaps of 12. The loop stops 14 before the right edge, so
    // the last dash ends at least 4 short of it, and the ribbon can have any width.
    p.FillRect({x, in.y + in.h * 0.12f, 10, 2}, Alpha(kWhite, 0.55f));
    p.FillRect({x, in.y + in.h * 0.86f, 10, 2}, Alpha(kWhite, 0.55f));
  }
}

void Pill(Painter& p, Rect r, Color main, Color low) {
  if (r.w <= 0 || r.h <= 0) return;
  // Half the shorter side gives fully round ends, whether the pill is wide or tall.
  const float rad = std::min(r.h, r.w) / 2;
  // Thins the outline on small pills: at height 60 the limit of 4 applies, at height 20 the radius
  // is 10 and the ink is 3.
  const float w = std::min(4.0f, rad * 0.3f);
  p.FillRoundedRect(r, rad, kInk);
  const Rect in = Inset(r, w);
  const float irad = std::max(0.0f, rad - w);
  // The low colour fills the interior and then stays visible as the bottom 14%, where the main
  // colour doesn't reach. It's the thickness of the button, so it should be darker than main.
  p.FillRoundedRect(in, irad, low);
  const float edge = in.h * 0.14f;
  p.FillRoundedRect({in.x, in.y + edge, in.w, in.h - edge}, irad, main);
  // Keeps the gloss clear of the round ends, and on very short pills clear of using up the whole
  // width. A 200 x 60 pill has an interior of 192 and hx = 20.8, which leaves a gloss 150 wide.
  const float hx = std::min(irad * 0.8f, in.w * 0.3f);
  p.FillRoundedRect({in.x + hx, in.y + in.h * 0.6f, in.w - 2 * hx, in.h * 0.24f}, in.h * 0.12f, Alpha(kWhite, 0.42f));
}

void RoundButton(Painter& p, Rect r) {
  // Uses the shorter side, so the button stays a circle centred in the rect whatever its shape.
  const float rad = std::min(r.w, r.h) / 2;
  if (rad <= 0) return;
  const Vec2 c = r.center();
  const float w = std::min(4.0f, rad * 0.1f);
  p.FillCircle(c, rad, kInk);
  p.FillCircle(c, rad - w, C(0xe8a840));
  // The face is moved up by 6% of the radius and shrunk by the same amount. Its top therefore
  // still touches the top of the rim colour, while a crescent of that colour is left at the
  // bottom. For radius 50: a rim of 46 and a face of 43, placed 3 higher.
  p.FillCircle({c.x, c.y + rad * 0.06f}, rad - w - rad * 0.06f, C(0xffe08a));
  p.FillEllipse({c.x, c.y + rad * 0.5f}, rad * 0.5f, rad * 0.2f, Alpha(kWhite, 0.45f));
}

void Gauge(Painter& p, Rect r, bool fill) {
  if (r.w <= 0 || r.h <= 0) return;
  const float rad = std::min(r.h, r.w) / 2;
  // The track and the fill are separate sprites drawn by one function. Neither is told a level:
  // each covers its whole rect, so how full the gauge looks is up to the rect the fill is given.
  if (!fill) {
    p.FillRoundedRect(r, rad, kInk);
    const Rect in = Inset(r, std::min(4.0f, rad * 0.3f));
    p.FillRoundedRect(in, std::max(0.0f, rad - 4), C(0x7a5a44));
    p.FillRoundedRect({in.x, in.y + in.h * 0.55f, in.w, in.h * 0.45f}, std::max(0.0f, rad - 4), C(0x5e4434));
    return;
  }
  p.FillRoundedRectGradient(r, rad, C(0xff9b2f), C(0xffd75a));
  // The gloss starts 60% of the end radius in from each side, where the round end is already tall
  // enough to hold it.
  p.FillRoundedRect({r.x + rad * 0.6f, r.y + r.h * 0.58f, std::max(0.0f, r.w - rad * 1.2f), r.h * 0.22f}, r.h * 0.11f,
                    Alpha(kWhite, 0.5f));
}

void SkyPicture(Painter& p, Rect r) {
  // Both gradients share the colour at half height, so the seam between them is invisible. A
  // change to one of the middle colours has to be made in both lines.
  p.FillRectGradient({r.x, r.y, r.w, r.h * 0.5f}, C(0xfff1d8), C(0xc6e9fb));
  p.FillRectGradient({r.x, r.y + r.h * 0.5f, r.w, r.h * 0.5f}, C(0xc6e9fb), C(0x6fbdf0));
}

// A band from y0 up to a wavy top edge across [x0, x1].
void Ridge(Painter& p, float x0, float x1, float y0, float base, float amp, float waves, float phase, Color col) {
  // Starts with the two bottom corners, left and then right; the wave is added from right to left
  // so that the polygon closes without crossing.
  std::vector<Vec2> pts{{x0, y0}, {x1, y0}};
  constexpr int n = 24;
  for (int i = n; i >= 0; --i) {
    const float x = Lerp(x0, x1, float(i) / n);
    // waves is the number of full swings between x0 and x1, and phase shifts them so that stacked
    // ridges don't run in step. The top stays between base - amp and base + amp. x0 and x1 must
    // differ, as the position is divided by their distance.
    pts.push_back({x, base + amp * std::sin(phase + waves * 2 * kPi * (x - x0) / (x1 - x0))});
  }
  p.FillPolygon(pts, col);
}

void HillPicture(Painter& p) {  // 1080 x 300
  // The ridges are painted from the far one to the near one. Their highest points fall from 280 to
  // 210 to 120, so that each leaves a strip of the one behind it visible.
  Ridge(p, 0, 1080, 0, 220, 60, 1.1f, 0.6f, C(0xa8da84));
  Ridge(p, 0, 1080, 0, 160, 50, 1.6f, 2.4f, C(0x8fcc6a));
  Ridge(p, 0, 1080, 0, 90, 30, 2.2f, 1.0f, C(0x76ba56));
  for (int i = 0; i < 9; ++i) {
    // Nine flowers, 118 apart from x = 70 to 1014, on three heights (30, 48, 66) that repeat so
    // that they don't stand in a line.
    const float x = 70 + i * 118.0f, y = 30 + (i % 3) * 18.0f;
    p.FillCircle({x, y}, 6, i % 2 ? C(0xfff3a0) : C(0xffb3c6));
    p.FillCircle({x, y}, 2.5f, C(0xffd24a));
  }
  p.FillEllipse({230, 240}, 60, 10, Alpha(kWhite, 0.25f), 8);
  p.FillEllipse({820, 180}, 80, 10, Alpha(kWhite, 0.22f), -6);
}

// --- badges and icons (100 x 100) -------------------------------------------

void Cross(Painter& p, Vec2 c, float len, float thick, float deg, Color col) {
  // Both bars are laid out around the origin, so one function draws an upright plus with deg = 0
  // and a closing cross with deg = 45. The bars overlap in the middle; a translucent colour would
  // show a darker square there.
  p.PushTransform(Affine::Translate(c) * Affine::Rotate(deg));
  p.FillRoundedRect({-len / 2, -thick / 2, len, thick}, thick / 2, col);
  p.FillRoundedRect({-thick / 2, -len / 2, thick, len}, thick / 2, col);
  p.PopTransform();
}
// Plus with an ink outline.
void OutlinedPlus(Painter& p, Vec2 c, float len, float thick, Color col) {
  // Adding 8 to both length and thickness leaves an even 4 of ink around the second, smaller plus:
  // 32 x 11 is drawn over 40 x 19.
  Cross(p, c, len + 8, thick + 8, 0, kInk);
  Cross(p, c, len, thick, 0, col);
}

void BadgeAlarm(Painter& p) {
  // Three discs of shrinking radius make two rings: 4 of ink and then 6 of white around the red
  // face.
  p.FillCircle({50, 50}, 44, kInk);
  p.FillCircle({50, 50}, 40, kWhite);
  p.FillCircle({50, 50}, 34, C(0xf0473d));
  Shine(p, {38, 66}, 14, 7, 30);
  // The exclamation mark: the stroke runs from y = 42 to 72 and the dot sits below it, from 24.5
  // to 37.5.
  p.FillRoundedRect({44, 42, 12, 30}, 6, kWhite);
  p.FillCircle({50, 31}, 6.5f, kWhite);
}
void BadgeNew(Painter& p) {
  Shape(p, StarPts({50, 50}, 44, 33, 12), kGold);
  // A second, smaller star in a lighter tone and without ink gives the seal a raised centre. It
  // has the same 12 points, so the teeth of both line up.
  p.FillPolygon(StarPts({50, 50}, 34, 26, 12), C(0xffe27a));
  Shine(p, {36, 64}, 12, 6, 30);
  OutlinedPlus(p, {50, 50}, 32, 11, kWhite);
}
void IconHeart(Painter& p) {
  // The heart spans 6 to 94 in x, and the stroke of 5 adds 2.5 on each side, so 44 is close to the
  // largest size that still fits the box.
  Shape(p, HeartPts({50, 46}, 44), C(0xff6b81), 5);
  Shine(p, {32, 62}, 11, 7, 35);
  p.FillCircle({66, 66}, 4, Alpha(kWhite, 0.6f));
}
void IconFeather(Painter& p) {
  // The feather is laid out upright around the origin and tilted as a whole, which keeps all the
  // coordinates below simple.
  p.PushTransform(Affine::Translate({50, 50}) * Affine::Rotate(-40));
  std::vector<Vec2> vane = Painter::EllipsePoints({0, 4}, 23, 40, 0, 28);
  // Index 17 is tied to the 28 points requested in the line above. Asking for another number moves
  // the notch to a different place on the rim, and fewer than 18 points would write past the end
  // of the vector.
  vane[17] = {-12, -8};  // a notch in the vane
  Shape(p, vane, C(0x8fd3f4), 5);
  std::vector<Vec2> half;
  // Picks the right half of a slightly smaller ellipse as a lighter side. Dropping points from a
  // convex ring while keeping their order leaves a convex shape, which FillConvex needs.
  for (const Vec2& v : Painter::EllipsePoints({0, 4}, 19, 36, 0, 28))
    if (v.x >= 0) half.push_back(v);
  p.FillConvex(half, C(0xbde6fa));
  Seg(p, {0, -46}, {0, 36}, kInk, 4);
  // Three darker barbs on the left and two fainter ones on the right; the quill they start from is
  // painted first.
  for (int i = 0; i < 3; ++i) Seg(p, {0, -8.0f + i * 14}, {-16, -15.0f + i * 14}, Alpha(kInk, 0.6f), 3);
  for (int i = 0; i < 2; ++i) Seg(p, {0, 0.0f + i * 16}, {16, -6.0f + i * 16}, Alpha(kInk, 0.4f), 3);
  p.PopTransform();
}
void IconStar(Painter& p) {
  StarShape(p, {50, 48}, 44, kGold, 5);
  p.FillPolygon(StarPts({50, 48}, 26, 12), C(0xffe27a));
  Shine(p, {38, 60}, 8, 5, 30);
}
void IconSettings(Painter& p) {
  std::vector<Vec2> gear;
  for (int i = 0; i < 32; ++i) {
    const float a = 2 * kPi * i / 32;
    // (i / 2) % 2 changes every second point, so two points at radius 42 are followed by two at
    // 30. The 32 points make 8 flat-topped teeth. The extra kPi / 32 turns the gear by half a
    // step.
    const float r = (i / 2) % 2 ? 30.0f : 42.0f;
    gear.push_back({50 + std::cos(a + kPi / 32) * r, 50 + std::sin(a + kPi / 32) * r});
  }
  Shape(p, gear, kSteel, 4);
  p.FillCircle({50, 50}, 26, Light(kSteel, 0.25f));
  // The hub is filled with a panel-like cream, so it looks like a hole without being one: nothing
  // behind the icon shows through.
  Disc(p, {50, 50}, 12, C(0xfff8e7));
  Shine(p, {38, 64}, 9, 5, 30);
}
void IconClose(Painter& p) {
  Disc(p, {50, 50}, 44, C(0xf0675a), 5);
  Shine(p, {36, 66}, 14, 7, 30);
  Cross(p, {50, 50}, 50, 15, 45, kWhite);
}
void IconPlus(Painter& p) {
  // At length 76 plus the 8 of ink the plus spans 84, from 8 to 92.
  OutlinedPlus(p, {50, 50}, 76, 26, kGreen);
  p.FillRoundedRect({18, 52, 64, 8}, 4, Alpha(kWhite, 0.4f));
}
void IconPlay(Painter& p) {
  Shape(p, {{28, 12}, {86, 50}, {28, 88}}, kGreen, 6);
  p.FillConvex({{36, 62}, {62, 56}, {36, 76}}, Alpha(kWhite, 0.4f));
}
// A square block is all the sign needs, and Block supplies the lower edge and the gloss.
void IconStop(Painter& p) { Block(p, {14, 14, 72, 72}, 16, C(0xf0675a), 5); }
void IconFast(Painter& p) {
  for (int i = 0; i < 2; ++i) {
    // The second arrow starts 38 to the right of the first. The tip of the first, at x = 52, then
    // sits in the notch of the second, whose deepest point is at 58.
    const float x = 10 + i * 38;
    Shape(p, {{x, 16}, {x + 42, 50}, {x, 84}, {x + 10, 50}}, C(0xffb13d), 5);
  }
}
void IconBook(Painter& p) {
  Shape(p, {{6, 22}, {50, 14}, {94, 22}, {94, 82}, {50, 74}, {6, 82}}, C(0xc0703a));
  // The pages are set inside the cover, which is why it's painted first, and both page outlines
  // stop 2 short of the spine at x = 50.
  Shape(p, {{12, 28}, {48, 22}, {48, 80}, {12, 84}}, kCream, 3);
  Shape(p, {{52, 22}, {88, 28}, {88, 84}, {52, 80}}, kCream, 3);
  for (int i = 0; i < 4; ++i) {
    const float y = 38 + i * 10.0f;
    // The text lines tilt by 3 units, mirrored on the two pages, to follow the slant of the open
    // book.
    Seg(p, {18, y + 2}, {42, y - 1}, Alpha(kInk, 0.45f), 2.5f);
    Seg(p, {58, y - 1}, {82, y + 2}, Alpha(kInk, 0.45f), 2.5f);
  }
  p.FillConvex({{64, 84}, {72, 84}, {72, 96}, {68, 92}, {64, 96}}, kRed);
}
void IconTrophy(Painter& p) {
  // Each handle is a wide ink ring with a narrow gold one inside it: 10 to 18 against 13 to 15
  // leaves 3 of ink on either side. The cup comes later and hides the inner halves.
  p.FillRing({24, 64}, 10, 18, kInk);
  p.FillRing({76, 64}, 10, 18, kInk);
  p.FillRing({24, 64}, 13, 15, kGoldDark);
  p.FillRing({76, 64}, 13, 15, kGoldDark);
  Block(p, {26, 8, 48, 14}, 5, C(0xb06a3a));
  Box(p, {42, 20, 16, 18}, 3, kGoldDark);
  Shape(p, {{22, 90}, {78, 90}, {76, 62}, {68, 44}, {50, 36}, {32, 44}, {24, 62}}, kGold, 5);
  Shine(p, {36, 72}, 6, 12, -10);
  StarShape(p, {50, 66}, 9, C(0xffe27a), 2.5f);
}
void IconSkin(Painter& p) {
  // One closed outline that runs along the collar side, down an arm and around. It has notches
  // under the sleeves, so it needs Shape and not Convex.
  const std::vector<Vec2> shirt{{30, 12}, {70, 12}, {70, 56}, {80, 50}, {94, 70}, {70, 88}, {60, 88},
                                {50, 80}, {40, 88}, {30, 88}, {6, 70},  {20, 50}, {30, 56}};
  Shape(p, shirt, C(0x7fb8f0), 5);
  p.FillConvex({{40, 86}, {50, 78}, {60, 86}}, C(0xfff8e7));
  p.FillRect({32, 40, 36, 8}, Alpha(kWhite, 0.6f));
  Shine(p, {26, 68}, 6, 4, 35);
}
void IconShop(Painter& p) {
  // A full ring serves as the handle. The bag reaches up to y = 72 and is painted over it, so just
  // the arch above that remains visible.
  p.FillRing({50, 64}, 14, 22, kInk);
  p.FillRing({50, 64}, 16.5f, 19.5f, C(0xc86a38));
  Block(p, {14, 10, 72, 62}, 14, kOrange, 5);
  p.FillCircle({36, 52}, 5, kInk);
  p.FillCircle({64, 52}, 5, kInk);
  // The arc from 200 to 340 degrees lies below its centre and reads as a smile under the two eye
  // dots.
  p.StrokePolyline(ArcPts({50, 44}, 12, 200, 340, 8), 4, kInk);
}
void IconAlumni(Painter& p) {
  Box(p, {14, 8, 72, 44}, 4, C(0xf4e2c4));
  Convex(p, {{8, 50}, {92, 50}, {50, 68}}, C(0xd9805a));
  for (int i = 0; i < 4; ++i) p.FillRect({24.0f + i * 16, 14, 6, 32}, C(0xc9a77c));
  Convex(p, {{50, 94}, {92, 80}, {50, 66}, {8, 80}}, C(0x3b3f5c));
  // The base of the cap goes over the board to look like the part below it; the tassel comes last.
  p.FillConvex({{34, 74}, {66, 74}, {64, 62}, {36, 62}}, C(0x2e3148));
  Seg(p, {80, 80}, {82, 62}, kGold, 3);
  p.FillCircle({82, 60}, 4, kGold);
}
void IconArrowUp(Painter& p) {
  Shape(p, {{50, 94}, {90, 52}, {66, 52}, {66, 8}, {34, 8}, {34, 52}, {10, 52}}, kGreen, 5);
  p.FillConvex({{40, 14}, {46, 14}, {46, 56}, {40, 56}}, Alpha(kWhite, 0.35f));
}
void IconAuto(Painter& p) {
  for (int i = 0; i < 2; ++i) {
    const float a0 = i == 0 ? 20.0f : 200.0f;
    // Two arcs of 135 degrees, starting half a turn apart, form the cycle. The second is the first
    // one turned by 180 degrees.
    Shape(p, ArcBand({50, 50}, 24, 38, a0, a0 + 135, 12), C(0x5ab4f0), 3.5f);
    const float ah = Rad(a0 + 135);
    // The arrowhead stands at the end of the band. Its tip lies at radius 31, the middle of the
    // band from 24 to 38, and 0.45 radians (26 degrees) further on; its base spans radius 16 to 46
    // and so sticks out on both sides. The head ends 19 degrees before the other arc begins.
    const Vec2 tip{50 + std::cos(ah + 0.45f) * 31, 50 + std::sin(ah + 0.45f) * 31};
    const Vec2 o{50 + std::cos(ah) * 46, 50 + std::sin(ah) * 46}, in{50 + std::cos(ah) * 16, 50 + std::sin(ah) * 16};
    Shape(p, {o, tip, in}, C(0x5ab4f0), 3.5f);
  }
  Disc(p, {50, 50}, 9, kGold, 3);
}
void Speaker(Painter& p) {
  Shape(p, {{10, 36}, {28, 36}, {50, 16}, {50, 84}, {28, 64}, {10, 64}}, C(0xffc75a), 5);
  p.FillRect({14, 54, 12, 6}, Alpha(kWhite, 0.5f));
}
void IconSound(Painter& p) {
  Speaker(p);
  // Both waves share a centre at the front of the speaker and differ in radius, so they look like
  // one sound spreading.
  p.StrokePolyline(ArcPts({50, 50}, 16, -45, 45, 8), 6, kInk);
  p.StrokePolyline(ArcPts({50, 50}, 32, -50, 50, 10), 6, kInk);
}
void IconMusic(Painter& p) {
  Oval(p, {28, 24}, 16, 12, C(0xb58cf0), -20);
  Oval(p, {74, 34}, 16, 12, C(0xb58cf0), -20);
  p.FillConvex({{38, 26}, {44, 26}, {44, 80}, {38, 78}}, kInk);
  p.FillConvex({{84, 36}, {90, 36}, {90, 90}, {84, 88}}, kInk);
  // The beam overlaps the upper ends of both stems and hides their slanted tops.
  p.FillConvex({{38, 70}, {90, 82}, {90, 94}, {38, 82}}, kInk);
  Shine(p, {24, 28}, 5, 3, -20);
  Shine(p, {70, 38}, 5, 3, -20);
}
void IconVibration(Painter& p) {
  // The phone is drawn around its own centre so that the tilt doesn't move it; the waves after the
  // pop stay upright.
  p.PushTransform(Affine::Translate({50, 50}) * Affine::Rotate(-12));
  Box(p, {-18, -34, 36, 68}, 8, C(0x6f7fa0));
  p.FillRoundedRect({-12, -24, 24, 46}, 3, C(0xbfe6fa));
  p.FillCircle({0, -29}, 2.5f, kWhite);
  p.PopTransform();
  for (int s = -1; s <= 1; s += 2) {
    // s is -1 or 1 and mirrors the zigzag: x is 18 or 82, and the outer corners lie a further 6
    // away from the phone.
    const float x = 50 + s * 32;
    p.StrokePolyline({{x, 26}, {x + s * 6, 36}, {x, 46}, {x + s * 6, 56}, {x, 66}, {x + s * 6, 76}}, 4, kInk);
  }
}
void IconBell(Painter& p) {
  // The clapper is drawn first and mostly hidden; the bell covers all of it above y = 24.
  Disc(p, {50, 14}, 9, kGoldDark);
  std::vector<Vec2> bell{{12, 24}, {88, 24}, {78, 36}, {76, 60}};
  // The outline goes right along the lower rim, up the right side, over the dome from right to
  // left and down the left side. The arc has to run from 0 to 180 degrees to continue from the
  // right side; the other direction would cross the outline.
  for (const Vec2& v : ArcPts({50, 60}, 26, 0, 180, 10)) bell.push_back(v);
  bell.push_back({22, 36});
  Shape(p, bell, kGold, 5);
  Disc(p, {50, 88}, 6, kGoldDark, 3);
  Shine(p, {38, 62}, 5, 12, -10);
}
void IconQuit(Painter& p) {
  Box(p, {16, 8, 54, 84}, 6, C(0x9a6236));
  p.FillRect({24, 14, 38, 72}, C(0x3a2a20));
  // The door leaf is wider on the frame side and slightly taller than the opening, which makes it
  // look swung open over the dark doorway.
  Shape(p, {{24, 14}, {50, 6}, {50, 88}, {24, 86}}, C(0xc98e55));
  p.FillCircle({44, 48}, 4, kGold);
  Shape(p, {{62, 42}, {78, 42}, {78, 32}, {95, 50}, {78, 68}, {78, 58}, {62, 58}}, kGreen, 4);
}
void IconLock(Painter& p) {
  p.FillConvex(ArcBand({50, 52}, 14, 26, 0, 180, 12), kInk);
  p.FillConvex(ArcBand({50, 52}, 17, 23, 0, 180, 12), kSteel);
  p.FillRect({24, 40, 6, 14}, kInk);
  p.FillRect({70, 40, 6, 14}, kInk);
  p.FillRect({27, 40, 3, 13}, kSteel);
  p.FillRect({70, 40, 3, 13}, kSteel);
  // The body is painted after the shackle and covers the lower ends of its legs, which start at y
  // = 40, well below the top edge at 60.
  Block(p, {14, 8, 72, 52}, 10, kGold, 5);
  Disc(p, {50, 38}, 7, kInk, 1);
  // The slot overlaps the round part above it, so that the two form one keyhole.
  p.FillRect({47, 20, 6, 16}, kInk);
}
void IconTeacher(Painter& p) {
  Disc(p, {50, 44}, 38, C(0xffd64a), 5);
  p.FillEllipse({50, 32}, 24, 14, C(0xfff1a8));
  Shape(p, {{42, 36}, {58, 36}, {50, 26}}, kOrange, 3);
  for (int s = -1; s <= 1; s += 2) {
    // The glasses are rings of 3 around open middles, so the face colour shows through, with the
    // pupils in the centre of each.
    p.FillRing({50 + s * 15.0f, 48}, 8, 11, kInk);
    p.FillCircle({50 + s * 15.0f, 48}, 3.5f, kInk);
  }
  Seg(p, {46, 48}, {54, 48}, kInk, 3);
  // The cap goes over the head, whose top is at y = 82, and its lowest corner at 72 overlaps the
  // forehead.
  Convex(p, {{50, 96}, {88, 84}, {50, 72}, {12, 84}}, C(0x3b3f5c));
  Seg(p, {82, 84}, {84, 66}, kGold, 3);
  p.FillCircle({84, 64}, 4, kGold);
  p.FillCircle({24, 34}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({76, 34}, 6, C(0xff8a9a, 0.55f));
}
void IconLevel(Painter& p) {
  Disc(p, {50, 50}, 44, kGreen, 5);
  Shine(p, {34, 68}, 13, 7, 30);
  const std::vector<Vec2> arrow{{50, 80}, {74, 52}, {60, 52}, {60, 22}, {40, 22}, {40, 52}, {26, 52}};
  p.FillPolygon(arrow, kWhite);
}
void IconEgg(Painter& p, bool cracked) {  // 100 x 120
  // Has its own box of 100 x 120, as the egg is taller than the icons; the shadow takes the strip
  // below it.
  GroundShadow(p, 50, 8, 36);
  Shape(p, EggPts({50, 54}, 40, 46), C(0xfff1d6), 5);
  p.FillPolygon(EggPts({54, 50}, 32, 38), C(0xfff8e8));
  const Vec2 dots[] = {{34, 76}, {62, 82}, {70, 56}, {30, 44}, {52, 30}, {72, 34}, {44, 60}};
  // The speckles vary in size and angle through the remainders of i, giving widths of 3.5, 4.5 and
  // 5.5 in turn.
  for (int i = 0; i < 7; ++i) p.FillEllipse(dots[i], 3.5f + (i % 3), 2.5f + (i % 2), C(0xe0b98a), i * 25.0f);
  Shine(p, {32, 72}, 7, 13, -25);
  // The crack is laid over an otherwise identical egg, so switching between the two sprites in the
  // same rect doesn't make the egg jump. The first line zigzags across the full width and the two
  // short ones branch off its corners at (46, 66) and (64, 64).
  if (cracked) {
    p.StrokePolyline({{14, 58}, {26, 66}, {34, 54}, {46, 66}, {54, 52}, {64, 64}, {74, 52}, {86, 60}}, 4, kInk);
    p.StrokePolyline({{46, 66}, {48, 76}}, 3, kInk);
    p.StrokePolyline({{64, 64}, {62, 72}, {66, 78}}, 3, kInk);
  }
}
void Nest(Painter& p) {  // 200 x 100
  // Painted from back to front: the far rim, the dark hollow, and then the front of the bowl,
  // which hides the lower half of the rim.
  Oval(p, {100, 56}, 92, 30, C(0x8a5a30));
  p.FillEllipse({100, 62}, 76, 18, C(0x5e3a20));
  const std::vector<Vec2> bowl{{8, 56}, {192, 56}, {180, 30}, {150, 12}, {100, 6}, {50, 12}, {20, 30}};
  Shape(p, bowl, C(0xc9914e), 4);
  for (int i = 0; i < 9; ++i) {
    const float x = 24 + i * 19.0f, d = (i % 2 ? 1.0f : -1.0f);
    // The straws lean alternately: dx is 16 * d + 6, so 22 to the right or 10 to the left. The
    // uneven lean keeps the weave from looking like a grid.
    Seg(p, {x, 50}, {x + 16 * d + 6, 22}, C(0xe8b86a), 3);
    Seg(p, {x + 4, 20}, {x + 16, 44}, C(0x9a6a36), 3);
  }
  for (int i = 0; i < 5; ++i) Seg(p, {30.0f + i * 32, 58}, {52.0f + i * 32, 64}, C(0xe8b86a), 3);
}

// --- class rooms (1080 x 520: floor strip 0..64, wall above, ceiling band) --

constexpr float RW = 1080, RH = 520, kFloorTop = 64;

// Paints from the floor line up and leaves the strip from 0 to 64 alone, so each room has to fill
// its floor itself. It must be the first call in a room, as it covers the full width.
void Wall(Painter& p, Color low, Color high) { p.FillRectGradient({0, kFloorTop, RW, RH - kFloorTop}, low, high); }
// Closes both side edges with 18 of trim and a 3 wide shadow on the inner side. It's called after
// the wall decoration, so that whatever runs to the edge disappears behind it.
void Pillars(Painter& p, Color trim) {
  p.FillRect({0, kFloorTop, 18, RH - kFloorTop}, trim);
  p.FillRect({RW - 18, kFloorTop, 18, RH - kFloorTop}, trim);
  p.FillRect({18, kFloorTop, 3, RH - kFloorTop}, Dark(trim, 0.3f));
  p.FillRect({RW - 21, kFloorTop, 3, RH - kFloorTop}, Dark(trim, 0.3f));
}
// Stands on the floor line and also draws the ink line below it, from y = 61 to 64. The floors
// stop at kFloorTop - 3 for that reason; a floor painted up to 64 would wipe the line out.
void Skirting(Painter& p, Color trim) {
  p.FillRect({0, kFloorTop, RW, 14}, trim);
  p.FillRect({0, kFloorTop + 14, RW, 3}, Dark(trim, 0.35f));
  p.FillRect({0, kFloorTop - 3, RW, 3}, kInk);
}
// Covers y = 495 to 520. Lamps, beams and vines in the rooms start at about 498 to 500, and this
// call comes late so that the band hides their upper ends. Details on the band itself have to
// follow it.
void Ceiling(Painter& p, Color trim) {
  p.FillRect({0, RH - 22, RW, 22}, trim);
  p.FillRect({0, RH - 25, RW, 4}, Dark(trim, 0.35f));
  p.FillRect({0, RH - 8, RW, 3}, Alpha(kWhite, 0.25f));
}
void FloorPlanks(Painter& p, Color wood, float plank = 150) {
  // Fills up to the ink line of the skirting. The lighter strip and the darker line at y = 30 then
  // split the floor into two rows.
  p.FillRect({0, 0, RW, kFloorTop - 3}, wood);
  p.FillRect({0, kFloorTop - 12, RW, 8}, Light(wood, 0.18f));
  p.FillRect({0, 30, RW, 2.5f}, Dark(wood, 0.25f));
  // The upper row starts its joints half a plank in, the lower row a whole plank: with 150 they're
  // at 75, 225 and so on against 150, 300 and so on. plank is the loop step and must be positive.
  for (int row = 0; row < 2; ++row)
    for (float x = row ? plank / 2 : plank; x < RW; x += plank)
      p.FillRect({x, row ? 32.0f : 0.0f, 2.5f, 29}, Dark(wood, 0.25f));
}
void FloorTiles(Painter& p, Color a, Color b, float size = 60) {
  p.FillRect({0, 0, RW, kFloorTop - 3}, a);
  // The floor below the ink line is 61 high, so each of the two rows is 30.5. Colour a is the
  // base, and just the tiles with an odd i + row are painted in b, which gives the checkerboard.
  // The last tile is cut at the right edge: with size 100 the eleventh would be 80 wide.
  const float rowH = (kFloorTop - 3) / 2;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i * size < RW; ++i)
      if ((i + row) % 2) p.FillRect({i * size, row * rowH, std::min(size, RW - i * size), rowH}, b);
  p.FillRect({0, kFloorTop - 10, RW, 7}, Alpha(kWhite, 0.2f));
}
// Triangle pennants on a string across the wall.
void Bunting(Painter& p, float x0, float x1, float y, float sag, const std::vector<Color>& cols) {
  // One pennant per full 54 units: 30 to 300 gives 5, 140 to 940 gives 14, and the pieces are
  // stretched to fill the span. The span has to be at least 54; with n = 0 the division by n below
  // has no meaning.
  const int n = static_cast<int>((x1 - x0) / 54);
  std::vector<Vec2> line;
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) / n;
    // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the string hangs exactly sag below
    // y at its lowest.
    line.push_back({Lerp(x0, x1, t), y - sag * 4 * t * (1 - t)});
  }
  p.StrokePolyline(line, 3, kInk);
  for (int i = 0; i < n; ++i) {
    const Vec2 a = line[i], b = line[i + 1];
    // The tip hangs 34 below the middle of its own piece of string, so the pennants follow the
    // curve. The 6 taken off at both upper corners leave a gap of about 12 between neighbours.
    const Vec2 m{(a.x + b.x) / 2, (a.y + b.y) / 2 - 34};
    p.FillConvex({{a.x + 6, a.y}, {b.x - 6, b.y}, m}, cols[i % cols.size()]);
  }
}
void Clock(Painter& p, Vec2 c, float r, Color rim) {
  Disc(p, c, r, rim);
  // The face is 8 smaller than the rim, 4 of which are ink, so r has to be well above 8.
  p.FillCircle(c, r - 8, kCream);
  // The hands are fixed at three o'clock: the long one goes up, the short one to the right.
  Seg(p, c, {c.x, c.y + r * 0.55f}, kInk, 3);
  Seg(p, c, {c.x + r * 0.4f, c.y}, kInk, 3);
  p.FillCircle(c, 3, kInk);
}
void Frame(Painter& p, Rect r, Color frame, Color inside) {
  Box(p, r, 4, frame);
  // Inset by 10, of which 4 are ink, so 6 of the frame colour remain visible.
  p.FillRect(Inset(r, 10), inside);
}

void Room0(Painter& p) {  // Ethics: warm cream and olive classroom
  // The rooms share a paint order: wall, decoration, then pillars, skirting, floor and ceiling.
  // The last group covers whatever the decoration paints past its edges, so new decoration belongs
  // before Pillars.
  const Color olive = C(0x9aa35a), trim = C(0x7d8547);
  Wall(p, C(0xf3e6c0), C(0xfbf4e0));
  p.FillRect({0, kFloorTop, RW, 130}, olive);
  // Eight panels of 104, one every 128 units, run from x = 40 to 1040 and leave the same margin on
  // both sides.
  for (int i = 0; i < 8; ++i) p.FillRoundedRect({40.0f + i * 128, kFloorTop + 24, 104, 84}, 8, Light(olive, 0.15f));
  p.FillRect({0, kFloorTop + 127, RW, 8}, C(0xc9a77c));
  // The ink line comes after the rail it underlines and overlaps its lower edge by 2.
  p.FillRect({0, kFloorTop + 126, RW, 3}, kInk);
  Window(p, {70, 250, 180, 200}, C(0xb8975e), C(0xd8f1fb), C(0x9ed5f2));
  Window(p, {830, 250, 180, 200}, C(0xb8975e), C(0xd8f1fb), C(0x9ed5f2));
  // Chalkboard with a little scale and a heart in chalk.
  Box(p, {320, 235, 440, 215}, 8, C(0xa8783e));
  p.FillRect({334, 249, 412, 187}, C(0x4f7a4a));
  // Translucent white lets the green of the board through, which makes the lines look like chalk.
  const Color chalk = Alpha(kWhite, 0.8f);
  Seg(p, {470, 300}, {470, 390}, chalk, 4);
  Seg(p, {420, 380}, {520, 380}, chalk, 4);
  // The lower half circles form the two pans; they hang from y = 352, below the beam at 380, and
  // stay open at the top.
  p.StrokePolyline(ArcPts({425, 352}, 20, 180, 360, 6), 3, chalk);
  p.StrokePolyline(ArcPts({515, 352}, 20, 180, 360, 6), 3, chalk);
  Seg(p, {450, 300}, {490, 300}, chalk, 4);
  p.FillPolygon(HeartPts({640, 350}, 30), Alpha(C(0xffb3c6), 0.85f));
  Seg(p, {590, 290}, {690, 290}, chalk, 3);
  Seg(p, {600, 272}, {680, 272}, Alpha(kWhite, 0.55f), 3);
  p.FillRect({340, 236, 400, 10}, C(0x8a6232));
  p.FillRoundedRect({620, 240, 30, 7}, 3, kWhite);
  Clock(p, {540, 472}, 20, C(0xb8975e));
  Bunting(p, 30, 300, 480, 30, {C(0xf2c14e), C(0xa3c67a), C(0xf29a7a)});
  // The mirror image of the string on the left: 1080 - 300 = 780 and 1080 - 30 = 1050.
  Bunting(p, 780, 1050, 480, 30, {C(0xa3c67a), C(0xf2c14e), C(0xf29a7a)});
  Pillars(p, trim);
  Skirting(p, C(0x8a6a3a));
  FloorPlanks(p, C(0xc9925a));
  Ceiling(p, trim);
}

void Lattice(Painter& p, Rect r, int cols, int rows, Color wood, Color paper) {
  Box(p, r, 3, wood);
  // Inset by 12, so 8 of the wood are left inside the ink as the outer frame.
  const Rect in = Inset(r, 12);
  p.FillRect(in, paper);
  // Draws cols - 1 bars, since the frame closes the outer sides; the - 2 centres a bar of 4 on its
  // division. A paper 256 wide with 5 columns gets its first bar around 51.2.
  for (int i = 1; i < cols; ++i) p.FillRect({in.x + in.w * i / cols - 2, in.y, 4, in.h}, wood);
  for (int j = 1; j < rows; ++j) p.FillRect({in.x, in.y + in.h * j / rows - 2, in.w, 4}, wood);
}

void Room1(Painter& p) {  // Classics and history: hanji paper and wood
  const Color wood = C(0x8b5a2b), paper = C(0xfbf1dc);
  Wall(p, C(0xefdcb4), C(0xf7ead0));
  p.FillRect({0, 430, RW, 22}, wood);
  p.FillRect({0, 428, RW, 3}, kInk);
  // Posts at x = 176, 536 and 896. All three run behind something painted later, the two lattices
  // and the scroll, and remain visible just above and below them.
  for (float x = 0; x < RW; x += 360) p.FillRect({x + 176, kFloorTop, 16, 366}, wood);
  Lattice(p, {50, 100, 280, 300}, 5, 6, C(0xa0683a), paper);
  Lattice(p, {750, 100, 280, 300}, 5, 6, C(0xa0683a), paper);
  // Hanging scroll with an ink landscape and a red seal.
  p.FillRoundedRect({456, 396, 168, 12}, 6, kInk);
  p.FillRect({470, 180, 140, 218}, kInk);
  // Inset by 4 in the ink rect from the line above, which forms the border of the scroll.
  p.FillRect({474, 184, 132, 210}, C(0xfaf3e3));
  p.FillConvex({{486, 230}, {530, 320}, {570, 230}}, Alpha(C(0x5a5a5a), 0.5f));
  p.FillConvex({{520, 230}, {572, 350}, {600, 230}}, Alpha(C(0x5a5a5a), 0.35f));
  p.FillRect({484, 226, 112, 4}, Alpha(C(0x5a5a5a), 0.4f));
  // The red sun and the grey hills are translucent, so that the paper colour softens them like
  // washes of ink.
  p.FillCircle({580, 364}, 10, Alpha(C(0xd64a3a), 0.7f));
  p.FillRect({490, 196, 12, 12}, C(0xc8443a));
  p.FillRoundedRect({458, 168, 164, 14}, 7, wood);
  Seg(p, {540, 408}, {540, 428}, kInk, 3);
  // Dancheong band.
  const Color band[] = {C(0x2f8a6e), C(0xc8443a), C(0x3a5fa0), C(0xf2c14e)};
  // The strip has the same green as band[0], so each fourth panel melts into it.
  p.FillRect({0, 452, RW, 46}, C(0x2f8a6e));
  for (int i = 0; i < 27; ++i) {
    const float x = i * 40.0f;
    // The panel uses i + 1 and the disc i + 2, so the disc never has the colour of the panel under
    // it. 27 panels of 40 fill the 1080 exactly.
    p.FillRect({x + 4, 460, 32, 30}, band[(i + 1) % 4]);
    p.FillCircle({x + 20, 475}, 9, band[(i + 2) % 4]);
    p.FillCircle({x + 20, 475}, 4, kWhite);
  }
  Pillars(p, wood);
  Skirting(p, C(0x6a4020));
  FloorPlanks(p, C(0xd19a5c), 220);
  Ceiling(p, C(0x6a4020));
}

void Room2(Painter& p) {  // Science: teal and white lab
  const Color teal = C(0x4fb3aa), tealDark = C(0x2f8a84);
  Wall(p, C(0xe8f6f5), C(0xf8fdfd));
  // The thin tile joints cover the upper wall; the teal field is painted after them, with its own
  // wider grid.
  for (float y = 230; y < 500; y += 46) p.FillRect({0, y, RW, 2}, C(0xd6ecea));
  for (float x = 46; x < RW; x += 46) p.FillRect({x, 210, 2, 290}, C(0xd6ecea));
  p.FillRect({0, kFloorTop, RW, 146}, teal);
  // Starts one step above the floor line, since the skirting will cover the first joint anyway.
  for (float y = kFloorTop + 36; y < 210; y += 36) p.FillRect({0, y, RW, 2.5f}, Light(teal, 0.35f));
  for (float x = 36; x < RW; x += 72) p.FillRect({x, kFloorTop, 2.5f, 146}, Light(teal, 0.35f));
  p.FillRect({0, 206, RW, 6}, tealDark);
  Window(p, {70, 260, 200, 190}, C(0xe6f2f2), C(0xd8f1fb), C(0x8fd0f0));
  // Periodic table poster.
  Box(p, {360, 250, 290, 190}, 6, kWhite);
  const Color cells[] = {C(0xff9f9f), C(0xffd27a), C(0x9fe0a0), C(0x9fcff5), C(0xd0b0f0)};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 11; ++c) {
      // Leaves the gaps of a periodic table: the top row keeps columns 0 and 10, the second row
      // keeps 0, 1 and 7 to 10, and the three rows below are full. That makes 2 + 6 + 33 = 41
      // cells.
      if (r == 0 && c > 0 && c < 10) continue;
      if (r == 1 && c > 1 && c < 7) continue;
      // y falls as r grows because the first row is at the top; the colour index mixes both
      // counters so that neighbours differ.
      p.FillRect({376.0f + c * 24, 400.0f - r * 28, 20, 22}, cells[(c * 2 + r) % 5]);
    }
  // Atom sign.
  Disc(p, {860, 350}, 78, tealDark);
  p.FillCircle({860, 350}, 68, C(0xeefafa));
  // One flat ellipse drawn three times, turned by 0, 60 and 120 degrees, makes the orbits.
  for (int i = 0; i < 3; ++i) p.StrokeEllipse({860, 350}, 56, 18, 3, tealDark, i * 60.0f);
  Disc(p, {860, 350}, 11, C(0xff8a6a), 3);
  // The electrons sit on the tips of the orbits: this one 56 to the right of the centre, the next
  // one at about (-28, 48) from it, which is the same distance on a turned orbit. A change of the
  // orbit size has to move them too.
  p.FillCircle({916, 350}, 5, C(0xffc83d));
  p.FillCircle({832, 398}, 5, C(0xffc83d));
  // Safety sign.
  Box(p, {690, 400, 60, 60}, 8, C(0x5ac47a));
  Cross(p, {720, 430}, 34, 11, 0, kWhite);
  Pillars(p, tealDark);
  Skirting(p, tealDark);
  FloorTiles(p, C(0xd4e8e8), C(0xbdd8d8));
  Ceiling(p, C(0xcfe6e6));
}

void Room3(Painter& p) {  // Economics: navy and gold office
  const Color gold = C(0xe8b84a);
  Wall(p, C(0x33497e), C(0x43599a));
  p.FillRect({0, kFloorTop, RW, 140}, C(0x263866));
  // The last panel starts at 950 and ends at 1050, before the right pillar.
  for (float x = 40; x < RW - 60; x += 130) p.StrokeRoundedRect({x, kFloorTop + 24, 100, 90}, 6, 3, Alpha(gold, 0.8f));
  p.FillRect({0, 200, RW, 9}, gold);
  p.FillRect({0, 198, RW, 3}, kInk);
  // Window onto the city.
  Box(p, {60, 235, 270, 215}, 6, gold);
  p.FillRectGradient({72, 247, 246, 191}, C(0xffe2b0), C(0x8fc4ee));
  // The heights of the seven towers. They're measured from the bottom of the pane at 247, which is
  // 191 high, so a value has to stay below that.
  const float bh[] = {80, 120, 60, 140, 95, 70, 110};
  for (int i = 0; i < 7; ++i) {
    p.FillRect({78.0f + i * 34, 247, 30, bh[i]}, C(0x6a7fa8));
    // Adds lit windows every 22 units for as long as there's room below the roof: the tower of 60
    // gets 2 rows, the one of 140 gets 6. The limit of 12 under the roof is more than the 9 of a
    // window, so none sticks out.
    for (float y = 262; y < 247 + bh[i] - 12; y += 22) p.FillRect({86.0f + i * 34, y, 14, 9}, Alpha(C(0xfff3b0), 0.8f));
  }
  // The window bar is painted after the skyline to stand in front of it.
  p.FillRect({191, 247, 8, 191}, gold);
  // Chart board.
  Box(p, {400, 240, 320, 205}, 8, C(0xd9d4c8));
  p.FillRect({412, 252, 296, 181}, kWhite);
  for (int i = 1; i < 5; ++i) p.FillRect({412, 252.0f + i * 36, 296, 1.5f}, C(0xdde3ee));
  const float bars[] = {40, 62, 50, 86, 104, 130};
  // Odd bars are blue and even ones gold; all stand on y = 262, and the tallest ends at 392,
  // inside the board.
  for (int i = 0; i < 6; ++i) p.FillRect({428.0f + i * 46, 262, 30, bars[i]}, i % 2 ? C(0x7cc4f0) : gold);
  p.StrokePolyline({{430, 300}, {490, 330}, {540, 318}, {600, 370}, {650, 360}, {690, 416}}, 6, C(0x3fae5a));
  // The arrowhead is placed by hand at the end of the line above it, so the two have to be moved
  // together.
  p.FillConvex({{676, 424}, {700, 430}, {696, 406}}, C(0x3fae5a));
  // Gold coin emblem and clock.
  Disc(p, {880, 340}, 72, gold);
  p.FillCircle({880, 340}, 56, C(0xffd86a));
  p.FillRing({880, 340}, 44, 48, Alpha(C(0xb8862a), 0.7f));
  StarShape(p, {880, 340}, 30, gold, 3);
  Shine(p, {850, 372}, 18, 9, 30);
  Clock(p, {1000, 450}, 26, gold);
  Pillars(p, C(0x1e2c52));
  Skirting(p, C(0x1e2c52));
  FloorPlanks(p, C(0x9a6a44), 100);
  Ceiling(p, C(0x1e2c52));
  // A gold trim along the lower edge of the ceiling band; it has to follow Ceiling, which would
  // paint over it.
  p.FillRect({0, RH - 22, RW, 4}, gold);
}

void Room4(Painter& p) {  // Music: purple stage
  const Color curtain = C(0xb0386a), curtainLight = C(0xd0588a);
  Wall(p, C(0x4a2f78), C(0x7452ac));
  // Spotlights from above.
  p.FillConvex({{320, 500}, {360, 500}, {480, kFloorTop}, {200, kFloorTop}}, Alpha(C(0xfff3b0), 0.16f));
  // Light cones are plain translucent shapes, narrow at the lamp and wide at the floor. The
  // valance painted later hides where they begin.
  p.FillConvex({{720, 500}, {760, 500}, {880, kFloorTop}, {600, kFloorTop}}, Alpha(C(0xfff3b0), 0.16f));
  // Music notes and a staff.
  for (int i = 0; i < 5; ++i) p.FillRect({240, 300.0f + i * 16, 600, 2.5f}, Alpha(kWhite, 0.25f));
  // These are the centres of the note heads. The stem is placed from the same point, 9 to the
  // right, so moving an entry moves the whole note.
  const Vec2 notes[] = {{300, 330}, {420, 360}, {540, 318}, {660, 350}, {780, 332}};
  for (int i = 0; i < 5; ++i) {
    p.FillEllipse(notes[i], 13, 10, Alpha(C(0xffe27a), 0.9f), -20);
    p.FillRect({notes[i].x + 9, notes[i].y, 4, 50}, Alpha(C(0xffe27a), 0.9f));
  }
  // Side curtains with folds.
  for (int side = 0; side < 2; ++side) {
    // x0 is the left edge of the curtain's 150 wide area, and the folds are counted from it.
    const float x0 = side ? RW - 150 : 0;
    std::vector<Vec2> drape =
        side ? std::vector<Vec2>{{RW, kFloorTop}, {RW, 480}, {RW - 150, 480}, {RW - 96, 260}, {RW - 120, kFloorTop}}
             : std::vector<Vec2>{{0, kFloorTop}, {120, kFloorTop}, {96, 260}, {150, 480}, {0, 480}};
    // The curtain is narrowest at y = 260, where the gold tie is set, and widens above and below
    // it. That makes the outline concave, so it's filled as a general polygon.
    p.FillPolygon(drape, curtain);
    for (int k = 0; k < 3; ++k) p.FillRect({x0 + 18 + k * 40.0f, kFloorTop, 12, 410}, Alpha(curtainLight, 0.55f));
    p.FillCircle({side ? RW - 104.0f : 104.0f, 262}, 12, kGold);
  }
  // Valance with scallops and bulbs.
  p.FillRect({0, 440, RW, 60}, curtain);
  // Twelve half ellipses of 90 hang 26 below the valance and share its colour, so they merge with
  // it into one cloth. The bulbs at y = 428 fall into their middles.
  for (int i = 0; i < 12; ++i) p.FillConvex(Arch({45.0f + i * 90, 440}, 45, 26, false, 10), curtain);
  p.FillRect({0, 486, RW, 6}, kGold);
  for (int i = 0; i < 12; ++i) p.FillCircle({45.0f + i * 90, 428}, 6, C(0xfff3b0));
  Pillars(p, C(0x3a2260));
  Skirting(p, C(0x6a3a1e));
  FloorPlanks(p, C(0xc98e55), 180);
  p.FillRect({0, kFloorTop - 16, RW, 4}, kGold);
  Ceiling(p, C(0x3a2260));
}

void Room5(Painter& p) {  // PE: gym with an orange wood floor
  const Color pad = C(0x4a7fc0);
  Wall(p, C(0xf0ddbc), C(0xf8ecd6));
  // The boards of the wall start at y = 230, above the blue padding that's painted next.
  for (float x = 0; x < RW; x += 90) p.FillRect({x, 230, 2, 270}, C(0xe6d0aa));
  p.FillRect({0, kFloorTop, RW, 120}, pad);
  // Ten pads with a pitch of 108 fill the width of 1080; the 6 in front and behind leave joints of
  // 12.
  for (float x = 0; x < RW; x += 108) p.FillRoundedRect({x + 6, kFloorTop + 8, 96, 104}, 10, Light(pad, 0.12f));
  p.FillRect({0, 184, RW, 8}, C(0xe8a050));
  // High windows.
  for (int i = 0; i < 4; ++i) Window(p, {60.0f + i * 270, 390, 150, 90}, C(0xd8c8a8), C(0xe0f4fc), C(0xa8dcf7));
  // Scoreboard.
  Box(p, {90, 230, 220, 120}, 10, C(0x3a3a48));
  for (int i = 0; i < 4; ++i)
    p.FillRoundedRect({110.0f + i * 48 + (i > 1 ? 8 : 0), 255, 34, 70}, 6, Alpha(C(0xff5a4a), 0.9f));
  p.FillCircle({200, 300}, 4, C(0xff5a4a));
  p.FillCircle({200, 280}, 4, C(0xff5a4a));
  // Basketball hoop.
  Box(p, {470, 260, 160, 110}, 6, kWhite);
  p.StrokeRoundedRect({520, 276, 60, 46}, 2, 5, kRed);
  p.FillRect({540, 246, 20, 16}, C(0x8a8a96));
  p.FillEllipse({550, 246}, 40, 8, kInk);
  p.FillEllipse({550, 246}, 34, 4, C(0xff7a2a));
  // The strings start 17 apart at the rim and end 12 apart at the bottom, so the net narrows from
  // 68 to 48.
  for (int i = 0; i < 5; ++i) Seg(p, {516.0f + i * 17, 244}, {526.0f + i * 12, 200}, Alpha(kWhite, 0.9f), 3);
  Seg(p, {526, 214}, {574, 214}, Alpha(kWhite, 0.9f), 3);
  Bunting(p, 700, 1050, 360, 24, {C(0xff6b5a), C(0xffd54a), C(0x5ab4f0)});
  Pillars(p, C(0xb86a30));
  Skirting(p, C(0x2e5a94));
  FloorPlanks(p, C(0xeba04e), 90);
  p.FillRect({0, 14, RW, 4}, Alpha(kWhite, 0.8f));
  // Court lines are painted over the planks and end at y = 61 to leave the ink line of the
  // skirting free.
  p.FillRect({536, 0, 4, 61}, Alpha(kRed, 0.7f));
  Ceiling(p, C(0xb86a30));
}

void Splash(Painter& p, Vec2 c, float s, Color col) {
  // The blot, its three drops and the drip are all multiples of s, so one shape serves every size.
  // The parts overlap in one colour and need an opaque col to look like a single blot. The drip
  // reaches 1.5 * s down, and the far drop 1.58 * s to the right.
  p.FillCircle(c, s, col);
  p.FillCircle({c.x + s * 0.9f, c.y + s * 0.3f}, s * 0.45f, col);
  p.FillCircle({c.x - s * 0.7f, c.y + s * 0.6f}, s * 0.38f, col);
  p.FillCircle({c.x + s * 0.2f, c.y - s * 1.05f}, s * 0.3f, col);
  p.FillRoundedRect({c.x - s * 0.55f, c.y - s * 1.5f, s * 0.28f, s * 1.2f}, s * 0.14f, col);
  p.FillCircle({c.x + s * 1.4f, c.y - s * 0.5f}, s * 0.18f, col);
}

void Room6(Painter& p) {  // Art and design: pastel studio with paint splashes
  Wall(p, C(0xf6effa), C(0xfefbff));
  // The blots come right after the wall, so frames and drawings can hang over them.
  Splash(p, {120, 420}, 34, C(0xffc4d4));
  Splash(p, {330, 170}, 26, C(0xaee8d2));
  Splash(p, {980, 200}, 30, C(0xfff0a0));
  Splash(p, {760, 440}, 24, C(0xb8dcff));
  Splash(p, {560, 150}, 20, C(0xdcc4ff));
  Splash(p, {880, 330}, 18, C(0xffd4a8));
  // Framed paintings.
  Frame(p, {200, 250, 200, 150}, C(0xe0b070), C(0xcfeaff));
  p.FillCircle({350, 350}, 22, C(0xffd24a));
  // The hill starts at the inner edge of the frame, which is x = 210 to 390 and y = 260 for a
  // frame at (200, 250) inset by 10. Moving the frame means changing these numbers too.
  Ridge(p, 210, 390, 260, 300, 14, 1.0f, 0.4f, C(0x9fd67a));
  Frame(p, {460, 270, 150, 170}, C(0x9fcff5), kWhite);
  p.FillCircle({510, 380}, 30, Alpha(C(0xff8fa3), 0.8f));
  p.FillRect({530, 300, 60, 60}, Alpha(C(0x8fd3f4), 0.8f));
  p.FillConvex({{480, 290}, {540, 290}, {510, 340}}, Alpha(C(0xffd24a), 0.9f));
  // Washing line with pinned drawings.
  p.StrokePolyline({{660, 460}, {780, 432}, {900, 424}, {1040, 450}}, 3, kInk);
  const Color papers[] = {C(0xfff3a0), C(0xffc4d4), C(0xc4f0dc)};
  // Points on the washing line: at x = 700 the line from (660, 460) to (780, 432) is at about 451.
  // They're not computed, so a new line needs new points.
  const Vec2 pins[] = {{700, 450}, {830, 428}, {960, 432}};
  for (int i = 0; i < 3; ++i) {
    // The sheet hangs from 4 to 92 below its pin; the peg is painted last and overlaps its upper
    // edge.
    Box(p, {pins[i].x - 36, pins[i].y - 92, 72, 88}, 3, papers[i], 3);
    p.FillCircle({pins[i].x, pins[i].y - 48}, 14, Alpha(C(0x7cb8f0), 0.7f));
    p.FillRect({pins[i].x - 4, pins[i].y - 12, 8, 16}, kWoodDark);
  }
  // Palette.
  Oval(p, {760, 300}, 60, 40, C(0xf0d0a0), -10);
  // The thumb hole is a disc in the lower colour of the wall. It has to change with the wall, as
  // nothing is really cut out.
  p.FillCircle({736, 290}, 10, C(0xf6effa));
  const Color dabs[] = {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)};
  for (int i = 0; i < 5; ++i) p.FillCircle({730.0f + i * 18, 312.0f + (i % 2) * 8}, 7, dabs[i]);
  Pillars(p, C(0xd8c4e8));
  Skirting(p, C(0xc8b0dc));
  FloorPlanks(p, C(0xe6c594), 160);
  // Paint spots on the floor, drawn after the planks; the sixth one wraps around to the first
  // colour.
  for (int i = 0; i < 6; ++i) p.FillEllipse({90.0f + i * 170, 22.0f + (i % 2) * 12}, 16, 5, Alpha(dabs[i % 5], 0.7f));
  Ceiling(p, C(0xd8c4e8));
}

void Room7(Painter& p) {  // Cooking: kitchen with red and white tiles
  const Color red = C(0xe05050);
  Wall(p, C(0xfff4ea), C(0xfffaf4));
  p.FillRect({0, kFloorTop, RW, 170}, kWhite);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 27; ++c)
      if ((r + c) % 2) p.FillRect({c * 40.0f, kFloorTop + r * 42.0f, 40, 42}, red);
  p.FillRect({0, 232, RW, 8}, C(0xb83a3a));
  // Window with gingham curtains.
  Window(p, {90, 280, 200, 170}, kWhite, C(0xd8f1fb), C(0x9ed5f2));
  for (int s = 0; s < 2; ++s) {
    const float x = s ? 250 : 70;
    // A curtain 60 wide at the top and gathered to 20 or 10 at the bottom; the two ends use
    // different offsets so that each is drawn to its outer or inner side.
    p.FillConvex({{x, 460}, {x + 60, 460}, {x + (s ? 40 : 20), 330}, {x + (s ? 30 : 0), 330}}, Alpha(red, 0.85f));
  }
  p.FillRect({62, 450, 256, 14}, C(0xb83a3a));
  // Range hood.
  Convex(p, {{450, 330}, {650, 330}, {610, 420}, {490, 420}}, C(0xd4dce4));
  Box(p, {520, 418, 60, 82}, 3, C(0xc4ccd4));
  p.FillRect({470, 340, 160, 10}, C(0xa8b0bc));
  // Hanging pans on a rail.
  p.FillRoundedRect({700, 440, 300, 10}, 5, C(0x8a8a96));
  const float pan[] = {24, 30, 20};
  for (int i = 0; i < 3; ++i) {
    // The pans are aligned by their upper edge: the centre is at 340 - r and the disc radius is r
    // + 10, so the top is at 350 for each r.
    const float x = 750.0f + i * 100, r = pan[i];
    // The cord ends at 410 - r, just where the handle below begins. With r = 24 that's 386, and
    // the handle covers 346 to 386.
    Seg(p, {x, 440}, {x, 400 - r + 10}, kInk, 3);
    Box(p, {x - 5, 370 - r, 10, 40}, 3, kWoodDark, 3);
    Disc(p, {x, 340 - r}, r + 10, i == 1 ? C(0xe07a3a) : C(0x5a5a66));
    Shine(p, {x - r * 0.4f, 348 - r}, r * 0.35f, r * 0.2f, 30);
  }
  // Spice shelf.
  Box(p, {350, 268, 80, 12}, 3, kWood, 3);
  const Color jars[] = {C(0xffc83d), C(0x7cc95a), C(0xe05050)};
  // The jars stand on y = 280, the top of the shelf that starts at 268 and is 12 thick.
  for (int i = 0; i < 3; ++i) Box(p, {354.0f + i * 26, 280, 20, 30}, 4, jars[i], 3);
  Pillars(p, C(0xb83a3a));
  Skirting(p, C(0x9a2e2e));
  FloorTiles(p, C(0xfdf3ea), C(0xd94a4a), 40);
  Ceiling(p, C(0xf0e0d0));
}

void Room8(Painter& p) {  // Film and media: dark studio with spotlights
  Wall(p, C(0x1e1828), C(0x372a4c));
  p.FillConvex({{140, 500}, {190, 500}, {470, kFloorTop}, {200, kFloorTop}}, Alpha(C(0xfff0b0), 0.13f));
  // The beams come before the screen, which covers their middle, so the light seems to fall behind
  // it.
  p.FillConvex({{890, 500}, {940, 500}, {880, kFloorTop}, {610, kFloorTop}}, Alpha(C(0xfff0b0), 0.13f));
  // Screen with marquee bulbs.
  Box(p, {320, 170, 440, 240}, 10, C(0x4a3a5e));
  p.FillRectGradient({336, 186, 408, 208}, C(0xb8d8f0), C(0xeaf6ff));
  p.FillCircle({540, 290}, 40, Alpha(kWhite, 0.6f));
  p.FillConvex({{526, 310}, {526, 270}, {560, 290}}, Alpha(C(0x7a8aa8), 0.6f));
  for (int i = 0; i < 12; ++i) {
    // Twelve bulbs 36.4 apart run from 340 to 740 above and below the screen, 20 in from its edges
    // at 320 and 760.
    p.FillCircle({340.0f + i * 36.4f, 420}, 7, C(0xffd86a));
    p.FillCircle({340.0f + i * 36.4f, 160}, 7, C(0xffd86a));
  }
  // Film strip along the top.
  p.FillRect({0, 440, RW, 48}, C(0x15121c));
  for (float x = 10; x < RW - 20; x += 36) {
    // Each pass paints one pair of holes, upper and lower, so that they stay in line.
    p.FillRoundedRect({x, 476, 18, 8}, 2, C(0xe8e0f0));
    p.FillRoundedRect({x, 444, 18, 8}, 2, C(0xe8e0f0));
  }
  for (float x = 20; x < RW - 120; x += 180) p.FillRect({x, 456, 140, 16}, C(0x5a4a74));
  // Lamps and stars.
  for (int s = 0; s < 2; ++s) {
    // The lamp positions match the upper ends of the two beams, 140 to 190 and 890 to 940. Moving
    // a lamp means moving its beam.
    const float x = s ? 915 : 165;
    Convex(p, {{x - 34, 500}, {x + 34, 500}, {x + 24, 470}, {x - 24, 470}}, C(0x6a6a7a));
  }
  const Vec2 stars[] = {{90, 330}, {240, 250}, {850, 300}, {990, 380}, {960, 200}};
  for (int i = 0; i < 5; ++i) StarShape(p, stars[i], 18 - (i % 2) * 5.0f, kGold, 3);
  Pillars(p, C(0x2a2038));
  Skirting(p, C(0x15121c));
  // This room paints its floor directly: a dark base up to the ink line, a red carpet on it and
  // gold edges last.
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2f2640));
  p.FillRect({0, 8, RW, 40}, C(0xb8323a));
  p.FillRect({0, 8, RW, 4}, kGold);
  p.FillRect({0, 44, RW, 4}, kGold);
  Ceiling(p, C(0x15121c));
}

void Room9(Painter& p) {  // Swimming: pool hall with aqua tiles
  Wall(p, C(0x86d8e2), C(0xc4f0f4));
  // Tiles start at y = 140; below that the pool is painted.
  for (float y = 140; y < 500; y += 40) p.FillRect({0, y, RW, 2}, Alpha(kWhite, 0.55f));
  for (float x = 40; x < RW; x += 40) p.FillRect({x, 140, 2, 360}, Alpha(kWhite, 0.55f));
  // Pool water behind the deck, with a lane rope.
  p.FillRectGradient({0, kFloorTop, RW, 80}, C(0x2f9fd0), C(0x5cc8ea));
  for (int i = 0; i < 9; ++i) p.StrokePolyline(ArcPts({60.0f + i * 120, 118}, 26, 200, 340, 6), 3, Alpha(kWhite, 0.6f));
  // 36 floats of radius 7, one every 30 units, alternate in colour; starting at 15 centres the row
  // in the width.
  for (int i = 0; i < 36; ++i) p.FillCircle({15.0f + i * 30, 100}, 7, i % 2 ? kWhite : C(0xf05a5a));
  p.FillRect({0, 140, RW, 6}, C(0x2a8ab8));
  // Big window with sun.
  Window(p, {380, 240, 320, 200}, kWhite, C(0xfff4d0), C(0x9ed9f7));
  p.FillCircle({620, 380}, 26, Alpha(C(0xffd24a), 0.8f));
  // Life ring.
  p.FillCircle({170, 330}, 64, kInk);
  // Four quarter sectors, offset by 45 degrees, alternate in colour. The 4 left over from the disc
  // of 64 is the outer ink.
  for (int i = 0; i < 4; ++i) p.FillArc({170, 330}, 60, i * 90.0f + 45, 90, i % 2 ? kWhite : C(0xf05a5a));
  p.FillCircle({170, 330}, 34, kInk);
  // The opening is a flat colour close to the wall's and not a hole; it also hides the tile lines
  // behind the ring.
  p.FillCircle({170, 330}, 30, C(0xa6e4ec));
  Shine(p, {140, 360}, 14, 7, 40);
  // Lane flags.
  Bunting(p, 30, 1050, 490, 36, {C(0xf05a5a), C(0xffd54a), C(0x3f7fd0), kWhite});
  // Lane clock.
  Clock(p, {900, 340}, 44, C(0x3aa8c8));
  Pillars(p, C(0x3aa8c8));
  Skirting(p, C(0x3aa8c8));
  FloorTiles(p, C(0xe8f8fa), C(0xc6ecf2), 45);
  Ceiling(p, C(0x3aa8c8));
}

void Vine(Painter& p, float x, float len, Color leaf) {
  // Hangs from y = 498, just inside the ceiling band, and drifts 10 to the right over its length
  // len.
  Seg(p, {x, 498}, {x + 10, 498 - len}, C(0x4a8a3a), 3);
  for (int i = 1; i < 6; ++i) {
    // Leaves sit at sixths of the length, so none is at the very top or tip. They alternate
    // between 9 right and 9 left of the stem and tilt the opposite way on each side.
    const float t = i / 6.0f;
    p.FillEllipse({x + 10 * t + (i % 2 ? 9 : -9), 498 - len * t}, 11, 6, leaf, i % 2 ? 30.0f : -30.0f);
  }
}

void Room10(Painter& p) {  // Nature studies: greenhouse
  const Color frame = C(0xf4fbef);
  Wall(p, C(0xcdeeb8), C(0xeafae0));
  p.FillConvex({{0, 500}, {300, 500}, {0, 300}}, Alpha(kWhite, 0.25f));
  p.FillConvex({{500, 500}, {620, 500}, {420, kFloorTop}, {300, kFloorTop}}, Alpha(C(0xfffbd0), 0.3f));
  // The bars are 10 wide and centred on multiples of 135. The first and the last would stick out
  // of the picture by 5, so the clamp moves them to 0 and 1070.
  for (float x = 0; x <= RW; x += 135) p.FillRect({std::clamp(x - 5, 0.0f, RW - 10), kFloorTop, 10, 436}, frame);
  p.FillRect({0, 300, RW, 8}, frame);
  for (float x = 0; x < RW; x += 135) {
    // One pointed arch between each two bars. The outer ends are kept 3 away from the edge, which
    // is half of the stroke of 6.
    p.StrokePolyline({{std::max(x, 3.0f), 440}, {x + 67, 490}, {std::min(x + 135, RW - 3), 440}}, 6, frame);
  }
  p.FillRect({0, 437, RW, 6}, frame);
  // Potting shelf with plants.
  Box(p, {40, 300, 1000, 16}, 4, kWood);
  const Color pots[] = {C(0xd9805a), C(0xe8a060), C(0xc86a48)};
  for (int i = 0; i < 8; ++i) {
    // Eight pots, 125 apart, from 90 to 965, all on y = 316, the top of the shelf. The leaves
    // follow the pot so that they hang over its rim.
    const float x = 90.0f + i * 125;
    Convex(p, {{x - 20, 316}, {x + 20, 316}, {x + 25, 350}, {x - 25, 350}}, pots[i % 3], 3);
    p.FillCircle({x - 11, 364}, 14, kLeaf);
    p.FillCircle({x + 11, 368}, 15, C(0x6fbf52));
    p.FillCircle({x, 380}, 13, C(0x88d068));
    // Blossoms on odd pots alone, for variety without a table.
    if (i % 2) {
      p.FillCircle({x + 6, 388}, 7, C(0xff8fa3));
      p.FillCircle({x + 6, 388}, 3, C(0xffd24a));
    }
  }
  for (int i = 0; i < 6; ++i) Vine(p, 140.0f + i * 170, 50.0f + (i % 3) * 20, i % 2 ? kLeaf : C(0x6fbf52));
  // Butterflies.
  const Vec2 bf[] = {{300, 230}, {760, 250}};
  for (const Vec2& b : bf) {
    p.FillEllipse({b.x - 9, b.y + 4}, 10, 13, C(0xffb34a), 20);
    p.FillEllipse({b.x + 9, b.y + 4}, 10, 13, C(0xffb34a), -20);
    p.FillRect({b.x - 2, b.y - 8, 4, 20}, kInk);
  }
  Pillars(p, C(0x6fae56));
  Skirting(p, C(0x7a5232));
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x7bbf58));
  // The condition looks at the right end of the slab, so one that wouldn't fit completely is left
  // out: after 860 the next would start at 1000 and end at 1090.
  for (float x = 20; x + 90 <= RW; x += 140) p.FillRoundedRect({x, 14, 90, 28}, 12, C(0xd8cfb8));
  for (float x = 0; x + 16 <= RW; x += 26)
    p.FillConvex({{x, kFloorTop - 3}, {x + 16, kFloorTop - 3}, {x + 8, kFloorTop - 14}}, C(0x5fa448));
  Ceiling(p, C(0x6fae56));
}

void Pine(Painter& p, float x, float base, float h, Color c) {
  // Keeps the widest tier, 0.32 * h to each side, inside the room. A tree of 210 wanted at x = 30
  // is moved to 67. Trees near the edge can therefore stand closer together than their spacing
  // suggests.
  x = std::clamp(x, h * 0.32f, RW - h * 0.32f);
  p.FillConvex({{x - h * 0.32f, base}, {x + h * 0.32f, base}, {x, base + h * 0.62f}}, c);
  // The upper tier starts at 36% of the height, below the tip of the lower one at 62%, so the two
  // overlap and form one tree.
  p.FillConvex({{x - h * 0.25f, base + h * 0.36f}, {x + h * 0.25f, base + h * 0.36f}, {x, base + h}}, c);
}

void Room11(Painter& p) {  // Moonlight tales: night forest with a full moon
  Wall(p, C(0x1a2a5a), C(0x304c8e));
  const Vec2 stars[] = {{60, 460},  {150, 400}, {260, 470},  {380, 430}, {470, 480}, {560, 410},
                        {640, 470}, {980, 450}, {1030, 360}, {330, 350}, {700, 380}};
  // The star sizes run through 6, 9 and 12 by index.
  for (int i = 0; i < 11; ++i) Twinkle(p, stars[i], 6 + (i % 3) * 3.0f, Alpha(C(0xfff3c0), 0.9f));
  // Moon with a glow and a rabbit shadow.
  p.FillCircle({840, 370}, 110, Alpha(C(0xfff3c0), 0.12f));
  // Together with the larger disc above it, this makes a glow in two steps: the translucent layers
  // add up towards the moon, which covers the centre.
  p.FillCircle({840, 370}, 88, Alpha(C(0xfff3c0), 0.18f));
  p.FillCircle({840, 370}, 70, C(0xfff1b8));
  p.FillCircle({812, 392}, 12, C(0xf0dc98));
  p.FillCircle({866, 340}, 9, C(0xf0dc98));
  p.FillEllipse({850, 360}, 16, 12, Alpha(C(0xd8c080), 0.7f));
  p.FillEllipse({844, 380}, 4, 12, Alpha(C(0xd8c080), 0.7f), 10);
  p.FillEllipse({854, 381}, 4, 12, Alpha(C(0xd8c080), 0.7f), -10);
  // Layers of forest.
  for (int i = 0; i < 10; ++i) Pine(p, 30.0f + i * 115, kFloorTop + 40, 170 + (i % 3) * 40.0f, C(0x223a6a));
  // The front row stands 40 lower than the back one and is darker, so the first row stays visible
  // between its trees. The ridge that follows buries the feet.
  for (int i = 0; i < 12; ++i) Pine(p, 70.0f + i * 90, kFloorTop, 150 + (i % 2) * 50.0f, C(0x172a52));
  Ridge(p, 0, RW, kFloorTop, 110, 18, 3, 0.5f, C(0x1a3358));
  // Fireflies.
  const Vec2 ff[] = {{200, 200}, {420, 160}, {610, 230}, {760, 170}, {950, 220}, {310, 280}};
  for (const Vec2& f : ff) {
    // A faint large disc under a small bright one gives the glow.
    p.FillCircle(f, 11, Alpha(C(0xdfff8a), 0.25f));
    p.FillCircle(f, 4, C(0xf4ffb0));
  }
  Pillars(p, C(0x142042));
  Skirting(p, C(0x1f3a30));
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2c4a3c));
  for (float x = 30; x < RW; x += 120) {
    p.FillRect({x + 6, 14, 6, 14}, C(0xf0e6d0));
    // The cap's flat side is the closing edge of the half ellipse; it overlaps the stem by 1 so
    // that no gap shows.
    p.FillConvex(Arch({x + 9, 27}, 14, 10, true, 8), C(0xd86a6a));
  }
  Ceiling(p, C(0x142042));
}

void Room12(Painter& p) {  // Magic: violet wizard lab with stars
  Wall(p, C(0x45276e), C(0x6a44a8));
  // Arched window with a starry sky.
  std::vector<Vec2> arch{{440, 200}, {640, 200}};
  // Continues the two base corners, left and right, over the top from right to left. The sides
  // stand between y = 200 and 360, and the arch ends at 470.
  for (const Vec2& v : Arch({540, 360}, 100, 110, true, 14)) arch.push_back(v);
  Shape(p, arch, C(0x1c1448), 8);
  Twinkle(p, {500, 400}, 10, C(0xfff3c0));
  Twinkle(p, {590, 330}, 8, C(0xfff3c0));
  Twinkle(p, {520, 260}, 6, C(0xfff3c0));
  p.FillCircle({600, 420}, 20, C(0xfff1b8));
  // A disc in the night colour of the window, shifted by (10, 6), cuts the moon to a crescent. It
  // has to match the fill of the arch.
  p.FillCircle({610, 426}, 18, C(0x1c1448));
  p.FillRect({536, 200, 8, 268}, C(0x8a6ac0));
  // Stars and moons on the wall.
  const Vec2 stars[] = {{90, 430}, {220, 340}, {330, 450}, {760, 450}, {860, 330}, {990, 440}, {150, 240}, {930, 220}};
  // Star sizes cycle through 16, 20 and 24, and the two golds alternate.
  for (int i = 0; i < 8; ++i) StarShape(p, stars[i], 16.0f + (i % 3) * 4, i % 2 ? kGold : C(0xffe9a0), 3);
  // Floating candles.
  for (int i = 0; i < 4; ++i) {
    // Two candles on each side of the window, at 270, 350, 730 and 810, with every second one 40
    // higher.
    const float x = i < 2 ? 270.0f + i * 80 : 730.0f + (i - 2) * 80, y = 250.0f + (i % 2) * 40;
    Box(p, {x - 10, y, 20, 46}, 4, C(0xfff4dc), 3);
    p.FillCircle({x, y + 62}, 14, Alpha(C(0xffe27a), 0.3f));
    p.FillEllipse({x, y + 60}, 6, 10, C(0xffb13d));
  }
  // A crescent moon and a rune circle low on the wall.
  p.FillCircle({140, 300}, 30, C(0xffe9a0));
  // The same crescent trick on the wall, with a flat colour chosen for the gradient at about this
  // height; new wall colours or another height need a new value.
  p.FillCircle({154, 310}, 27, C(0x553283));
  p.StrokeCircle({900, 300}, 46, 3, Alpha(C(0xc8a8ff), 0.7f));
  p.FillPolygon(StarPts({900, 300}, 36, 16, 6), Alpha(C(0xc8a8ff), 0.35f));
  Pillars(p, C(0x33205a));
  Skirting(p, C(0x33205a));
  FloorTiles(p, C(0x5a4088), C(0x4a3474), 90);
  // Painted after the tiles, at half their height, as an inlay.
  for (float x = 45; x < RW; x += 180) Twinkle(p, {x, 30}, 8, Alpha(C(0xc8a8ff), 0.7f));
  Ceiling(p, C(0x33205a));
}

void Room13(Painter& p) {  // Underworld: volcanic cave
  const Color rock = C(0x3a1e1e), lava = C(0xff7a2a), glow = C(0xffc24a);
  Wall(p, C(0x5a1a18), C(0x2a1214));
  // Lava fall and glowing cracks.
  p.FillRectGradient({480, kFloorTop, 120, 420}, C(0xff9a3a), C(0xffd06a));
  // Two pale streaks and a glow at the foot liven up the plain gradient of the lava.
  p.FillRect({500, kFloorTop, 12, 420}, Alpha(C(0xfff0a0), 0.6f));
  p.FillRect({560, kFloorTop, 8, 420}, Alpha(C(0xfff0a0), 0.5f));
  p.FillRect({470, kFloorTop, 140, 28}, Alpha(C(0xffe08a), 0.7f));
  // Rock walls on both sides.
  Shape(p, {{3, kFloorTop}, {300, kFloorTop}, {330, 180}, {260, 260}, {300, 380}, {200, 470}, {3, 480}}, rock, 5);
  // The outer side is at RW - 3, as on the left at 3, because half of the 5 wide stroke lies
  // outside the points.
  Shape(p, {{RW - 3, kFloorTop}, {RW - 3, 480}, {860, 470}, {780, 360}, {830, 250}, {760, 150}, {790, kFloorTop}}, rock,
        5);
  p.StrokePolyline({{120, 120}, {160, 200}, {130, 280}, {180, 360}}, 6, lava);
  p.StrokePolyline({{160, 200}, {220, 230}}, 4, glow);
  p.StrokePolyline({{920, 110}, {880, 200}, {940, 300}, {900, 400}}, 6, lava);
  p.StrokePolyline({{940, 300}, {1000, 330}}, 4, glow);
  // Stalactites.
  for (int i = 0; i < 9; ++i) {
    const float x = 40.0f + i * 125, h = 40.0f + (i % 3) * 26;
    // The spikes start inside the ceiling band and are 40, 66 or 92 long; the tip is 4 off the
    // middle to make them look less regular.
    p.FillConvex({{x - 26, 498}, {x + 26, 498}, {x + 4, 498 - h}}, C(0x231010));
  }
  // Embers.
  const Vec2 embers[] = {{380, 200}, {420, 300}, {660, 250}, {700, 380}, {360, 420}, {640, 140}};
  for (const Vec2& e : embers) {
    p.FillCircle(e, 8, Alpha(lava, 0.3f));
    p.FillCircle(e, 3.5f, glow);
  }
  Pillars(p, C(0x1e0c0c));
  Skirting(p, C(0x1e0c0c));
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0x2a1818));
  for (float x = 0; x < RW; x += 135) {
    p.FillRoundedRect({x + 6, 8, 120, 20}, 8, C(0x3a2222));
    // The upper row of stones is shifted by 64 against the lower one. The check drops the stone
    // that would run past the right edge: at x = 945 it would end at 1125.
    if (x + 180 <= RW) p.FillRoundedRect({x + 70, 34, 110, 20}, 8, C(0x3a2222));
  }
  p.StrokePolyline({{60, 30}, {140, 26}, {200, 34}, {300, 28}}, 4, Alpha(lava, 0.9f));
  p.StrokePolyline({{640, 32}, {720, 26}, {820, 34}}, 4, Alpha(lava, 0.9f));
  Ceiling(p, C(0x1e0c0c));
}

void Bubble(Painter& p, Vec2 c, float r) {
  // The ring is 3 wide, so r must be larger than that; the faint disc fills exactly the opening it
  // leaves.
  p.FillRing(c, r - 3, r, Alpha(kWhite, 0.7f));
  p.FillCircle(c, r - 3, Alpha(kWhite, 0.12f));
  p.FillCircle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.22f, Alpha(kWhite, 0.8f));
}
void Fish(Painter& p, Vec2 c, float s, Color col, bool left) {
  // d is the swimming direction; multiplying each x offset by it mirrors the whole fish. A
  // left-facing fish of size 30 at x = 780 has its eye at 765 and its tail ends at 822.
  const float d = left ? -1.0f : 1.0f;
  p.FillConvex({{c.x - d * s * 0.8f, c.y}, {c.x - d * s * 1.4f, c.y + s * 0.5f}, {c.x - d * s * 1.4f, c.y - s * 0.5f}},
               col);
  p.FillEllipse(c, s, s * 0.6f, col);
  p.FillCircle({c.x + d * s * 0.5f, c.y + s * 0.12f}, s * 0.12f, kInk);
}

void Room14(Painter& p) {  // Ocean: under the sea
  Wall(p, C(0x1d5aa0), C(0x3fa0e0));
  for (int i = 0; i < 4; ++i) {
    const float x = 120.0f + i * 260;
    // The shafts of light lean to the left and widen from 70 to 100 towards the bottom.
    p.FillConvex({{x, 498}, {x + 70, 498}, {x + 10, kFloorTop}, {x - 90, kFloorTop}}, Alpha(kWhite, 0.08f));
  }
  Fish(p, {260, 380}, 26, C(0xffb34a), false);
  Fish(p, {310, 330}, 18, C(0xffd24a), false);
  Fish(p, {780, 420}, 30, C(0xff8fa3), true);
  Fish(p, {690, 300}, 20, C(0x8ff0d0), true);
  p.FillEllipse({560, 440}, 60, 16, Alpha(C(0x0e3a70), 0.35f));  // a whale far away
  const Vec2 bubbles[] = {{120, 200}, {140, 260}, {110, 330}, {470, 230}, {490, 300},
                          {930, 260}, {960, 340}, {940, 430}, {600, 380}};
  for (int i = 0; i < 9; ++i) Bubble(p, bubbles[i], 10.0f + (i % 3) * 5);
  // Seaweed.
  for (int i = 0; i < 7; ++i) {
    const float x = 60.0f + i * 160, h = 150.0f + (i % 3) * 50;
    std::vector<Vec2> w;
    // Goes up the right edge; the next loop comes back down the left one, so the points close to a
    // ribbon. Both use the same sine, which bends the blade without changing its width, and the
    // 0.8 * k narrows it from 16 at the root to 11.2 at the tip.
    for (int k = 0; k <= 6; ++k) w.push_back({x + 10 * std::sin(k * 1.3f) + 8, kFloorTop + h * k / 6});
    for (int k = 6; k >= 0; --k) w.push_back({x + 10 * std::sin(k * 1.3f) - 8 + k * 0.8f, kFloorTop + h * k / 6});
    p.FillPolygon(w, i % 2 ? C(0x3fae6a) : C(0x2f9a5a));
  }
  // Coral.
  const Color coral[] = {C(0xff7a8a), C(0xffa05a), C(0xc87af0)};
  for (int i = 0; i < 3; ++i) {
    const float x = 230.0f + i * 300;
    // The branches start at the floor line and are joined by the crossbar that follows; all share
    // one colour so that they merge.
    p.FillRoundedRect({x - 10, kFloorTop, 20, 80}, 10, coral[i]);
    p.FillRoundedRect({x - 40, kFloorTop + 30, 16, 60}, 8, coral[i]);
    p.FillRoundedRect({x + 24, kFloorTop + 20, 16, 70}, 8, coral[i]);
    p.FillRect({x - 36, kFloorTop + 22, 70, 14}, coral[i]);
  }
  Pillars(p, C(0x164a86));
  // Sand instead of Skirting and a floor. It's painted after the plants and reaches 8 above the
  // floor line, so it buries the roots of seaweed and coral, and it covers the feet of the pillars
  // too.
  p.FillRect({0, 0, RW, kFloorTop + 8}, C(0xf2d9a2));
  p.FillRect({0, kFloorTop + 5, RW, 3}, Alpha(kInk, 0.5f));
  for (int i = 0; i < 8; ++i)
    p.StrokePolyline(ArcPts({70.0f + i * 135, 20.0f + (i % 2) * 16}, 16, 30, 150, 6), 3, C(0xd8b878));
  p.FillConvex(Arch({420, 30}, 14, 12, true, 8), C(0xffb3c6));
  p.FillConvex(Arch({880, 44}, 12, 10, true, 8), C(0xfff0e0));
  Ceiling(p, C(0x164a86));
}

void Column(Painter& p, float x, float y0, float y1, float w) {
  const Color marble = C(0xfbf8f2), gold = C(0xe8c060);
  // Base, shaft and capital overlap by 4 units each, which lets their outlines share one line. y0
  // and y1 are the outer ends of the whole column.
  Box(p, {x - w / 2 - 10, y0, w + 20, 18}, 4, gold);
  Box(p, {x - w / 2, y0 + 14, w, y1 - y0 - 28}, 2, marble);
  // Three grooves at quarters of the width, 22 short of both ends so that they stay on the shaft.
  for (int i = 1; i < 4; ++i) p.FillRect({x - w / 2 + w * i / 4 - 2, y0 + 22, 4, y1 - y0 - 44}, C(0xe6dfd2));
  Box(p, {x - w / 2 - 14, y1 - 18, w + 28, 18}, 4, gold);
}

void Room15(Painter& p) {  // Sky and myth: white and gold temple in the clouds
  const Color gold = C(0xe8c060);
  Wall(p, C(0xfff3d6), C(0xb9e0fa));
  for (int i = 0; i < 7; ++i) {
    // Seven rays from 20 to 158 degrees. Each is a thin wedge of 0.06 radians to either side, and
    // its end lies on an ellipse of 560 x 240, so the rays reach far sideways but stay at or below
    // y = 490, under the ceiling.
    const float a = Rad(20.0f + i * 23);
    p.FillConvex({{540, 250},
                  {540 + std::cos(a - 0.06f) * 560, 250 + std::sin(a - 0.06f) * 240},
                  {540 + std::cos(a + 0.06f) * 560, 250 + std::sin(a + 0.06f) * 240}},
                 Alpha(C(0xfff6c8), 0.35f));
  }
  Cloud(p, {200, 330}, 60, Alpha(kWhite, 0.9f));
  // The clouds come before the columns and appear to float behind the temple.
  Cloud(p, {880, 300}, 70, Alpha(kWhite, 0.9f));
  Cloud(p, {560, 180}, 44, Alpha(kWhite, 0.8f));
  // Temple front: columns under a pediment.
  for (int i = 0; i < 4; ++i) Column(p, 120.0f + i * 280, kFloorTop + 12, 420, 60);
  Box(p, {30, 412, 1020, 26}, 4, kWhite);
  for (float x = 46; x < 1040; x += 40) p.FillRect({x, 420, 20, 10}, gold);
  Shape(p, {{60, 440}, {1020, 440}, {540, 494}}, C(0xfbf8f2), 4);
  p.FillCircle({540, 462}, 14, gold);
  Pillars(p, C(0xd8c8a0));
  Skirting(p, gold);
  p.FillRect({0, 0, RW, kFloorTop - 3}, C(0xf7f2e8));
  for (float x = 0; x < RW; x += 120) p.FillRect({x, 0, 3, kFloorTop - 3}, C(0xe6dcc8));
  p.FillRect({0, 26, RW, 5}, gold);
  Ceiling(p, C(0xe8d8a8));
  // Gold trim on the lower edge of the ceiling, so it's painted after the band.
  p.FillRect({0, RH - 22, RW, 4}, gold);
}

// --- furniture (220 x 220, standing on y = 14) --------------------------------

constexpr float FW = 220, kGround = 14;

void Legs(Painter& p, float x0, float x1, float top, Color c, float w = 14) {
  // x0 and x1 are the outer edges of the pair, so the second leg is set back by its own width. The
  // legs end 4 above top and must be covered by the table top, which is painted afterwards.
  Box(p, {x0, kGround, w, top - kGround + 4}, 3, c, 3);
  Box(p, {x1 - w, kGround, w, top - kGround + 4}, 3, c, 3);
}
void Pot(Painter& p, float cx, float y, float w, float h, Color c) {
  // The foot is 80% as wide as the opening. The rim overlaps the pot by 4 and ends 12 above y + h,
  // so plants drawn before the pot have their stems hidden by it.
  Convex(p, {{cx - w * 0.4f, y}, {cx + w * 0.4f, y}, {cx + w / 2, y + h}, {cx - w / 2, y + h}}, c);
  Box(p, {cx - w / 2 - 6, y + h - 4, w + 12, 16}, 4, Light(c, 0.15f));
}
void Flask(Painter& p, Vec2 base, float s, Color liquid) {  // Erlenmeyer
  // base is the middle of the bottom and s half the width of the bottom; the flask is 2 * s high
  // with a neck of half of s.
  const std::vector<Vec2> pts{{base.x - s, base.y},
                              {base.x + s, base.y},
                              {base.x + s * 0.25f, base.y + s * 1.4f},
                              {base.x + s * 0.25f, base.y + s * 2},
                              {base.x - s * 0.25f, base.y + s * 2},
                              {base.x - s * 0.25f, base.y + s * 1.4f}};
  Convex(p, pts, C(0xeefafa, 0.95f), 3);
  // The liquid ends at 0.8 * s, where the glass is still 0.57 * s wide to each side, so a half
  // width of 0.5 * s stays inside the walls.
  p.FillConvex({{base.x - s + 4, base.y + 3},
                {base.x + s - 4, base.y + 3},
                {base.x + s * 0.5f, base.y + s * 0.8f},
                {base.x - s * 0.5f, base.y + s * 0.8f}},
               liquid);
  p.FillRect({base.x - s * 0.5f, base.y + s * 0.3f, 4, s * 0.4f}, Alpha(kWhite, 0.7f));
}
void Beaker(Painter& p, Rect r, Color liquid) {
  Box(p, r, 4, C(0xeefafa), 3);
  // The beaker is filled to 55% of its height, inset by 4 to spare the outline.
  p.FillRoundedRect({r.x + 4, r.y + 4, r.w - 8, r.h * 0.55f}, 3, liquid);
  p.FillRect({r.x + 6, r.y + r.h * 0.3f, 3, r.h * 0.5f}, Alpha(kWhite, 0.7f));
}
void Flame(Painter& p, Vec2 base, float s) {
  // Three tongues of different heights, the middle one reaching 1.6 * s. The shape has notches, so
  // it needs FillPolygon. There's no ink outline, and several flames side by side run together.
  p.FillPolygon({{base.x - s * 0.6f, base.y},
                 {base.x + s * 0.6f, base.y},
                 {base.x + s * 0.5f, base.y + s * 0.9f},
                 {base.x + s * 0.15f, base.y + s * 0.6f},
                 {base.x, base.y + s * 1.6f},
                 {base.x - s * 0.3f, base.y + s * 0.8f},
                 {base.x - s * 0.55f, base.y + s * 1.1f}},
                C(0xff8a2a));
  p.FillEllipse({base.x, base.y + s * 0.4f}, s * 0.35f, s * 0.45f, C(0xffd24a));
}
void Bolt(Painter& p, Vec2 c, float s, Color col) {
  // Spans s above and below c. The inner corners near the middle make it concave, so Shape fills
  // it.
  Shape(p,
        {{c.x + s * 0.3f, c.y + s},
         {c.x - s * 0.45f, c.y + s * 0.05f},
         {c.x - s * 0.02f, c.y + s * 0.05f},
         {c.x - s * 0.3f, c.y - s},
         {c.x + s * 0.5f, c.y + s * 0.15f},
         {c.x + s * 0.05f, c.y + s * 0.15f}},
        col, 4);
}
void Pedestal(Painter& p, float cx, float top, float w, Color c) {
  // top is the height of the surface on which things stand. Foot and cap are 8 wider than the
  // shaft on each side and overlap it by 4. The shaft is top - 38 high, so top has to be clearly
  // above 38.
  Box(p, {cx - w / 2 - 8, kGround, w + 16, 18}, 4, Dark(c, 0.1f));
  Box(p, {cx - w / 2, kGround + 14, w, top - kGround - 24}, 3, c);
  Box(p, {cx - w / 2 - 8, top - 14, w + 16, 14}, 4, Dark(c, 0.1f));
}

// Ethics
void F0_0(Painter& p) {  // student desk with a book
  // Each furniture picture begins with its shadow and then goes from back to front. Here the legs
  // end at 114 and the desk top starts at 106, so the joint is covered.
  GroundShadow(p, 110, kGround, 90);
  Legs(p, 40, 180, 110, kWoodDark);
  Box(p, {50, 60, 120, 50}, 4, kWood);
  p.FillRoundedRect({96, 78, 28, 8}, 4, kWoodDark);
  Block(p, {28, 106, 164, 24}, 6, kWoodLight);
  Convex(p, {{60, 128}, {104, 128}, {108, 142}, {58, 142}}, C(0xf28a6a), 3);
  p.FillRect({64, 132, 40, 6}, kCream);
  Box(p, {140, 128, 22, 34}, 4, C(0x8fc46a), 3);
  Seg(p, {146, 160}, {142, 186}, C(0xffc83d), 5);
  Seg(p, {156, 160}, {162, 182}, C(0x5ab4f0), 5);
}
void F0_1(Painter& p) {  // bookshelf
  GroundShadow(p, 110, kGround, 70);
  Box(p, {50, kGround, 120, 190}, 6, kWoodDark);
  p.FillRect({60, kGround + 10, 100, 170}, C(0x7a4a26));
  const std::vector<Color> cols{C(0xe8534a), C(0x5ab4f0), C(0xffc83d), C(0x7cc95a), C(0xb58cf0)};
  for (int row = 0; row < 3; ++row) {
    // Shelves are 58 apart, starting at 24, 82 and 140. The books stand 4 above that, and the
    // board at 52 closes the compartment from above.
    const float y = kGround + 10 + row * 58;
    Books(p, 62, y + 4, 96, 44, 5 + row % 2, cols);
    Box(p, {54, y + 52, 112, 10}, 2, kWood, 3);
  }
}
void F0_2(Painter& p) {  // notice board with pinned notes
  GroundShadow(p, 110, kGround, 80);
  Seg(p, {60, kGround + 2}, {76, 100}, kWoodDark, 10);
  Seg(p, {160, kGround + 2}, {144, 100}, kWoodDark, 10);
  Box(p, {26, 80, 168, 122}, 8, kWood);
  p.FillRect({38, 92, 144, 98}, C(0xdcae72));
  const Color notes[] = {C(0xfff3a0), C(0xc4f0dc), C(0xffd4e0), C(0xcfe6ff)};
  const Vec2 at[] = {{66, 160}, {120, 166}, {78, 116}, {150, 118}};
  for (int i = 0; i < 4; ++i) {
    // Each note is drawn around its own middle and tilted by 6 or -7 degrees, so text and pin turn
    // with the paper. Push and pop both belong inside the loop.
    p.PushTransform(Affine::Translate(at[i]) * Affine::Rotate(i % 2 ? 6.0f : -7.0f));
    p.FillRect({-22, -20, 44, 40}, notes[i]);
    p.FillRect({-14, -2, 28, 3}, Alpha(kInk, 0.35f));
    p.FillRect({-14, -10, 20, 3}, Alpha(kInk, 0.35f));
    p.FillCircle({0, 14}, 4, kRed);
    p.PopTransform();
  }
  p.FillPolygon(HeartPts({152, 172}, 12), kPink);
}
void F0_3(Painter& p) {  // olive tree in a pot
  GroundShadow(p, 110, kGround, 56);
  Seg(p, {110, 70}, {104, 140}, kWoodDark, 12);
  Seg(p, {106, 120}, {80, 150}, kWoodDark, 7);
  const Color olive = C(0x8ea455);
  // All three ink discs come first and the smaller green ones after them. The greens cover the ink
  // where the discs overlap, so the crown gets one common outline. Outlining each disc by itself
  // would leave lines inside the tree.
  p.FillCircle({110, 162}, 50, kInk);
  p.FillCircle({72, 140}, 32, kInk);
  p.FillCircle({150, 140}, 32, kInk);
  p.FillCircle({110, 162}, 46, olive);
  p.FillCircle({72, 140}, 28, olive);
  p.FillCircle({150, 140}, 28, olive);
  p.FillCircle({98, 178}, 18, Light(olive, 0.2f));
  for (int i = 0; i < 5; ++i) p.FillEllipse({80.0f + i * 15, 140.0f + (i % 2) * 26}, 5, 7, C(0x4a5a2a));
  Pot(p, 110, kGround, 76, 58, C(0xd9805a));
}
void F0_4(Painter& p) {  // Scales of Conscience
  GroundShadow(p, 110, kGround, 80);
  Block(p, {62, kGround, 96, 24}, 8, kGoldDark);
  Box(p, {100, 34, 20, 134}, 5, kGold);
  Disc(p, {110, 186}, 14, kGold);
  p.FillCircle({110, 186}, 5, C(0xfff1b8));
  p.PushTransform(Affine::Translate({110, 166}) * Affine::Rotate(-6));
  Box(p, {-86, -6, 172, 12}, 6, kGold);
  p.PopTransform();
  // The points from which the pans hang; the left one is 17 higher, so the heart is the lighter
  // side. Strings, pans and contents are all placed from these two points.
  const Vec2 l{26, 157}, r{194, 140};
  for (const Vec2& e : {l, r}) {
    Seg(p, e, {e.x - 18, e.y - 66}, kGoldDark, 3);
    Seg(p, e, {e.x + 18, e.y - 66}, kGoldDark, 3);
    // Begins at the right end of the rim and follows the lower half ellipse to the left end; the
    // closing edge is the flat rim.
    std::vector<Vec2> pan{{e.x + 24, e.y - 66}};
    for (const Vec2& v : Arch({e.x, e.y - 66}, 24, 14, false, 8)) pan.push_back(v);
    Shape(p, pan, kGold, 4);
  }
  Shape(p, HeartPts({l.x, l.y - 56}, 16), C(0xff6b81), 3);
  p.PushTransform(Affine::Translate({r.x, r.y - 48}) * Affine::Rotate(-60));
  Shape(p, {{0, -18}, {8, -8}, {8, 8}, {0, 20}, {-7, 8}, {-8, -8}}, C(0x8fd3f4), 3);
  p.PopTransform();
  Shine(p, {105, 110}, 3, 40);
}

// Classics and history
void F1_0(Painter& p) {  // low round table with books
  GroundShadow(p, 110, kGround, 92);
  const Color wood = C(0x9a5a2a);
  Convex(p, {{40, kGround + 2}, {58, kGround + 2}, {66, 70}, {48, 70}}, wood, 4);
  // The mirror image of the leg before it, around the middle x = 110: 220 - 40 = 180. Many
  // furniture pictures are built this way.
  Convex(p, {{180, kGround + 2}, {162, kGround + 2}, {154, 70}, {172, 70}}, wood, 4);
  Oval(p, {110, 78}, 98, 20, C(0xb86e36));
  p.FillEllipse({110, 82}, 86, 12, Light(C(0xb86e36), 0.15f));
  Block(p, {64, 88, 92, 18}, 3, C(0x3a5fa0), 3);
  Block(p, {70, 104, 80, 16}, 3, C(0xc8443a), 3);
  Block(p, {60, 118, 96, 16}, 3, C(0xf4e2b8), 3);
  for (int i = 0; i < 3; ++i) p.FillRect({146, 90.0f + i * 15, 4, 12}, C(0xe8d8a8));
  Oval(p, {172, 96}, 14, 8, C(0x3a8a7a), 0, 3);
}
void F1_1(Painter& p) {  // ink stone and brushes
  GroundShadow(p, 110, kGround, 86);
  Legs(p, 36, 184, 80, C(0x7a4420), 12);
  Block(p, {24, 78, 172, 20}, 5, C(0x9a5a2a));
  Box(p, {34, 96, 70, 26}, 8, C(0x3a3a44));
  p.FillEllipse({56, 110}, 14, 6, C(0x15151c));
  Box(p, {150, 96, 30, 44}, 6, C(0x5a8aa8), 3);
  const Color tips[] = {C(0x3a2a1e), C(0x3a2a1e), C(0x8a5a30)};
  for (int i = 0; i < 3; ++i) {
    // The brushes stand 9 apart in the cup and 12 apart at the top, so they fan out slightly; each
    // tip is placed on the upper end of its handle.
    Seg(p, {156.0f + i * 9, 136}, {150.0f + i * 12, 186}, C(0xd8b878), 5);
    p.FillEllipse({150.0f + i * 12, 190}, 4, 8, tips[i]);
  }
  Box(p, {108, 96, 36, 20}, 6, C(0xfaf3e3), 3);
  p.FillRect({118, 100, 3, 12}, kInk);
  p.FillRect({128, 104, 8, 3}, kInk);
}
void F1_2(Painter& p) {  // bandaji chest with brass fittings
  GroundShadow(p, 110, kGround, 92);
  const Color wood = C(0x9a4a28), brass = C(0xd8a840);
  Box(p, {30, kGround, 14, 24}, 3, C(0x6a3018), 3);
  Box(p, {176, kGround, 14, 24}, 3, C(0x6a3018), 3);
  // The chest starts at 34 and covers the tops of the feet, which reach up to 38.
  Block(p, {22, 34, 176, 150}, 8, wood);
  p.FillRect({34, 110, 152, 4}, C(0x6a3018));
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
void F1_3(Painter& p) {  // silk lantern on a stand
  GroundShadow(p, 110, kGround, 50);
  Block(p, {76, kGround, 68, 16}, 5, C(0x7a4420));
  Seg(p, {110, 28}, {110, 186}, C(0x7a4420), 8);
  Seg(p, {110, 186}, {160, 196}, C(0x7a4420), 7);
  Seg(p, {160, 196}, {160, 176}, kInk, 3);
  // The glow comes before the lantern, so it lights the surroundings and leaves the silk
  // untouched.
  p.FillCircle({160, 130}, 52, Alpha(C(0xffe08a), 0.25f));
  Box(p, {134, 96, 52, 80}, 10, C(0xd8403a));
  p.FillRect({138, 160, 44, 12}, C(0x3a5fa0));
  p.FillRect({138, 100, 44, 12}, C(0x3a5fa0));
  p.FillRect({150, 116, 20, 40}, Alpha(C(0xffe08a), 0.6f));
  Seg(p, {160, 96}, {160, 70}, C(0xd8403a), 4);
  p.FillCircle({160, 68}, 5, kGold);
}
void F1_4(Painter& p) {  // Sun and Moon folding screen
  GroundShadow(p, 110, kGround, 102);
  const Color frame = C(0x9a3a22);
  Box(p, {6, kGround, 208, 186}, 4, frame);
  // The picture area inside the frame; the sea below uses the same left edge, width and base.
  const Rect art{16, kGround + 12, 188, 164};
  p.FillRectGradient(art, C(0x6a9ac8), C(0x3a5fa0));
  p.FillCircle({58, 150}, 18, C(0xe8403a));
  p.FillCircle({164, 150}, 16, C(0xf6f3e8));
  const Color peak = C(0x2f7a6e), peak2 = C(0x3f9a7a);
  p.FillConvex({{16, 60}, {60, 60}, {38, 116}}, peak2);
  p.FillConvex({{150, 60}, {204, 60}, {180, 116}}, peak2);
  p.FillConvex({{50, 60}, {110, 60}, {80, 130}}, peak);
  p.FillConvex({{110, 60}, {172, 60}, {142, 130}}, peak);
  // The middle peak is painted over the four others, which stand in pairs to its sides. All rise
  // from y = 60, where the sea ends.
  p.FillConvex({{70, 60}, {150, 60}, {110, 156}}, C(0x1f6a5e));
  p.FillRect({106, 60, 8, 60}, Alpha(kWhite, 0.7f));
  p.FillRectGradient({16, kGround + 12, 188, 34}, C(0x2f6ab0), C(0x5a9ad8));
  for (int i = 0; i < 5; ++i) p.StrokePolyline(ArcPts({30.0f + i * 40, 30}, 12, 20, 160, 5), 3, Alpha(kWhite, 0.8f));
  // Three folds divide the screen of 208 into four leaves of 52. They run over the finished
  // painting.
  for (int i = 1; i < 4; ++i) p.FillRect({6.0f + i * 52 - 2, kGround + 4, 4, 178}, frame);
  p.FillRect({18, 168, 184, 4}, Alpha(kGold, 0.7f));
}

// Science
void F2_0(Painter& p) {  // lab bench with flasks
  GroundShadow(p, 110, kGround, 96);
  Box(p, {22, kGround, 176, 90}, 6, C(0xe8f2f2));
  p.FillRect({110, kGround + 8, 3, 74}, C(0xa8c4c4));
  p.FillRoundedRect({92, 58, 12, 6}, 3, kInk);
  p.FillRoundedRect({118, 58, 12, 6}, 3, kInk);
  Block(p, {14, 100, 192, 20}, 5, C(0x2f8a84));
  Flask(p, {60, 118}, 24, C(0x7cf0a0));
  Disc(p, {112, 136}, 20, C(0xeefafa), 3);
  // The lower half of the round flask, 4 smaller than the glass so that the outline remains.
  p.FillArc({112, 136}, 16, 180, 180, C(0xff8fb0));
  Box(p, {106, 152, 12, 24}, 3, C(0xeefafa), 3);
  Box(p, {144, 118, 50, 14}, 3, kWoodLight, 3);
  const Color tubes[] = {C(0xffd24a), C(0x8fc8ff), C(0xff8fb0)};
  for (int i = 0; i < 3; ++i) {
    // The tubes are painted after the rack and stand in front of it, 14 apart.
    Box(p, {150.0f + i * 14, 124, 10, 44}, 5, C(0xeefafa), 3);
    p.FillRoundedRect({153.0f + i * 14, 128, 4, 18}, 2, tubes[i]);
  }
}
void F2_1(Painter& p) {  // microscope
  GroundShadow(p, 110, kGround, 70);
  const Color body = C(0xf4f8f8), teal = C(0x2f8a84);
  Block(p, {50, kGround, 120, 26}, 10, teal);
  Box(p, {124, 36, 26, 30}, 6, body);
  // The curved arm is a ring section open to the left. The ends at -75 and 75 degrees tuck under
  // the stage and the tube painted later.
  Shape(p, ArcBand({112, 110}, 30, 52, -75, 75, 12), body, 4);
  Box(p, {56, 82, 96, 14}, 4, C(0x3a4a5a));
  p.FillRect({84, 94, 40, 4}, C(0xa8dcf7));
  Disc(p, {160, 110}, 12, teal, 3);
  // The tube is built upright in its own coordinates, objective at the bottom and eyepiece at the
  // top, and tilted as one piece.
  p.PushTransform(Affine::Translate({104, 146}) * Affine::Rotate(-18));
  Box(p, {-8, -48, 16, 16}, 3, C(0x3a4a5a), 3);
  Block(p, {-20, -36, 40, 80}, 10, teal);
  Box(p, {-14, 40, 28, 26}, 5, body);
  Box(p, {-17, 62, 34, 10}, 4, C(0x3a4a5a), 3);
  p.PopTransform();
}
void F2_2(Painter& p) {  // beaker shelf
  GroundShadow(p, 110, kGround, 88);
  Box(p, {26, kGround, 12, 180}, 3, C(0xc8d8d8), 3);
  Box(p, {182, kGround, 12, 180}, 3, C(0xc8d8d8), 3);
  const Color liquids[] = {C(0x7cf0a0), C(0xff8fb0), C(0x8fc8ff), C(0xffd24a), C(0xc8a8ff), C(0xffa86a)};
  for (int row = 0; row < 3; ++row) {
    const float y = kGround + 14 + row * 60;
    Box(p, {18, y, 184, 12}, 3, C(0x2f8a84), 3);
    // The third board is just the top of the shelf. Leaving here also keeps k at 5 or below,
    // within the six liquids.
    if (row == 2) break;
    for (int i = 0; i < 3; ++i) {
      const int k = row * 3 + i;
      // Beakers and flasks alternate along a row, and the second row starts with the other kind.
      if ((row + i) % 2)
        Beaker(p, {40.0f + i * 50, y + 10, 36, 42}, liquids[k]);
      else
        Flask(p, {58.0f + i * 50, y + 10}, 17, liquids[k]);
    }
  }
}
void F2_3(Painter& p) {  // periodic table poster on an easel
  GroundShadow(p, 110, kGround, 76);
  Seg(p, {60, kGround + 2}, {92, 190}, kWoodDark, 9);
  Seg(p, {160, kGround + 2}, {128, 190}, kWoodDark, 9);
  Seg(p, {110, kGround + 2}, {110, 80}, kWoodDark, 8);
  Box(p, {18, 68, 184, 130}, 6, kWhite);
  const Color cells[] = {C(0xff9f9f), C(0xffd27a), C(0x9fe0a0), C(0x9fcff5), C(0xd0b0f0)};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c) {
      // Same gaps as on the poster in the science room, but with 9 columns: the first row keeps
      // columns 0 and 8, the second 0, 1 and 6 to 8.
      if (r == 0 && c > 0 && c < 8) continue;
      if (r == 1 && c > 1 && c < 6) continue;
      p.FillRect({30.0f + c * 18.6f, 166.0f - r * 20, 15, 16}, cells[(c + r * 2) % 5]);
    }
  Box(p, {30, 72, 40, 10}, 2, kGoldDark, 2);
}
void F2_4(Painter& p) {  // Star Telescope
  GroundShadow(p, 110, kGround, 96);
  const Color brass = C(0xe8b84a), navy = C(0x2f4a86);
  Seg(p, {110, 100}, {40, kGround + 4}, kInk, 12);
  Seg(p, {110, 100}, {180, kGround + 4}, kInk, 12);
  Seg(p, {110, 100}, {116, kGround + 4}, kInk, 12);
  // Second pass over the same legs, 6 wide on 12 of ink, which leaves 3 on both sides. Doing all
  // the ink first keeps the joint at the top free of lines.
  Seg(p, {110, 100}, {40, kGround + 4}, C(0x9a6236), 6);
  Seg(p, {110, 100}, {180, kGround + 4}, C(0x9a6236), 6);
  Seg(p, {110, 100}, {116, kGround + 4}, C(0x9a6236), 6);
  Disc(p, {110, 104}, 14, brass);
  // The tube is drawn lying flat and is then turned by 35 degrees around the point just above the
  // mount.
  p.PushTransform(Affine::Translate({110, 118}) * Affine::Rotate(35));
  Block(p, {-70, -20, 150, 40}, 12, navy);
  Box(p, {70, -26, 28, 52}, 8, brass);
  Box(p, {-92, -12, 26, 24}, 5, brass);
  p.FillRect({-30, -20, 10, 40}, brass);
  Box(p, {-20, 18, 60, 14}, 6, C(0x6a8ac8), 3);
  p.PopTransform();
  Twinkle(p, {190, 200}, 12, C(0xffd24a));
  Twinkle(p, {160, 205}, 7, C(0xffd24a));
  Twinkle(p, {204, 170}, 6, C(0xffd24a));
}

// Economics
void F3_0(Painter& p) {  // office desk with a computer
  GroundShadow(p, 110, kGround, 96);
  const Color navy = C(0x34487c);
  Box(p, {24, kGround, 60, 94}, 5, navy);
  for (int i = 0; i < 2; ++i) p.FillRoundedRect({44, 40.0f + i * 36, 20, 6}, 3, C(0xe8b84a));
  Box(p, {176, kGround, 14, 94}, 3, navy, 3);
  Block(p, {14, 104, 192, 18}, 5, C(0x9a6a44));
  Box(p, {92, 120, 36, 16}, 3, C(0x5a5a66), 3);
  Box(p, {60, 132, 100, 70}, 8, C(0x3a3a48));
  p.FillRectGradient({70, 142, 80, 50}, C(0x2f7a5a), C(0x4ab88a));
  p.StrokePolyline({{76, 150}, {96, 162}, {112, 156}, {140, 182}}, 4, C(0xffe27a));
  Box(p, {150, 120, 40, 10}, 3, C(0xd8d8e0), 3);
  Disc(p, {36, 130}, 10, kWhite, 3);
}
void F3_1(Painter& p) {  // filing cabinet
  GroundShadow(p, 110, kGround, 62);
  Block(p, {54, kGround, 112, 186}, 8, C(0x40568e));
  for (int i = 0; i < 3; ++i) {
    // The drawers start 58 apart and are 50 high, which leaves 8 of the cabinet between them.
    const float y = kGround + 12 + i * 58;
    Box(p, {66, y, 88, 50}, 4, C(0x4a62a0), 3);
    Box(p, {92, y + 28, 36, 10}, 4, C(0xe8b84a), 3);
    p.FillRect({98, y + 12, 24, 10}, kWhite);
  }
  Box(p, {84, 198, 52, 10}, 3, C(0xf4e2b8), 2);
}
void F3_2(Painter& p) {  // flip chart with a rising graph
  GroundShadow(p, 110, kGround, 76);
  Seg(p, {64, kGround + 2}, {96, 196}, C(0x8a8a96), 8);
  Seg(p, {156, kGround + 2}, {124, 196}, C(0x8a8a96), 8);
  Box(p, {26, 70, 168, 130}, 6, kWhite);
  Box(p, {22, 192, 176, 14}, 5, C(0x5a5a66), 3);
  p.FillRect({44, 88, 3, 92}, kInk);
  p.FillRect({44, 88, 134, 3}, kInk);
  const float bars[] = {24, 40, 34, 62};
  // The last column is gold to mark the highest value; all of them stand on the axis at y = 91.
  for (int i = 0; i < 4; ++i) p.FillRect({58.0f + i * 30, 92, 18, bars[i]}, i == 3 ? C(0xe8b84a) : C(0x7cc4f0));
  p.StrokePolyline({{56, 120}, {86, 140}, {116, 132}, {150, 170}}, 5, C(0x3fae5a));
  p.FillConvex({{142, 176}, {160, 180}, {156, 160}}, C(0x3fae5a));
}
void F3_3(Painter& p) {  // piggy bank
  GroundShadow(p, 110, kGround, 70);
  const Color pink = C(0xffaec0);
  for (float x : {66.0f, 92.0f, 130.0f, 156.0f}) Box(p, {x - 9, kGround, 18, 40}, 6, Dark(pink, 0.1f), 3);
  Oval(p, {112, 84}, 70, 54, pink);
  Oval(p, {180, 80}, 18, 22, Dark(pink, 0.08f));
  p.FillEllipse({176, 86}, 3, 5, Dark(pink, 0.4f));
  p.FillEllipse({184, 76}, 3, 5, Dark(pink, 0.4f));
  Shape(p, {{132, 130}, {150, 160}, {160, 124}}, pink, 4);
  p.FillCircle({150, 104}, 5, kInk);
  p.FillCircle({150, 84}, 8, C(0xff8a9a, 0.5f));
  p.FillRoundedRect({90, 134, 40, 7}, 3, kInk);
  p.StrokePolyline({{42, 92}, {30, 100}, {36, 110}, {28, 116}}, 4, kInk);
  Shine(p, {90, 112}, 22, 10, 15);
  Disc(p, {110, 178}, 20, kGold);
  p.FillRect({106, 166, 8, 24}, kGoldDark);
}
void F3_4(Painter& p) {  // Golden Vault
  GroundShadow(p, 110, kGround, 100);
  Box(p, {30, kGround, 22, 22}, 4, kGoldDark, 3);
  Box(p, {168, kGround, 22, 22}, 4, kGoldDark, 3);
  Block(p, {16, 30, 188, 176}, 14, kGold);
  Box(p, {34, 48, 152, 140}, 10, C(0xffd86a));
  // Four rivets from the combinations of two x and two y values.
  for (float x : {46.0f, 174.0f})
    for (float y : {60.0f, 176.0f}) p.FillCircle({x, y}, 5, kGoldDark);
  Disc(p, {110, 122}, 40, C(0xd0d4dc));
  p.FillCircle({110, 122}, 28, C(0xa8b0bc));
  for (int i = 0; i < 12; ++i) {
    const float a = Rad(i * 30.0f);
    // Twelve marks, one every 30 degrees, at radius 33, between the inner disc of 28 and the edge
    // of 40. The - 2 centres each square of 4 on its point.
    p.FillRect({110 + std::cos(a) * 33 - 2, 122 + std::sin(a) * 33 - 2, 4, 4}, kInk);
  }
  Cross(p, {110, 122}, 46, 8, 20, C(0x5a5a66));
  Disc(p, {110, 122}, 9, kGold, 3);
  Shine(p, {50, 180}, 20, 8, 0);
  Disc(p, {30, 22}, 14, kGold, 3);
  Disc(p, {190, 24}, 12, kGold, 3);
}

// Music
void F4_0(Painter& p) {  // music stand
  GroundShadow(p, 110, kGround, 60);
  Seg(p, {110, 40}, {70, kGround + 2}, kInk, 6);
  Seg(p, {110, 40}, {150, kGround + 2}, kInk, 6);
  Seg(p, {110, 40}, {110, 130}, kInk, 7);
  // Stand and sheets share one tilt; the sheets are taller than the board and show above it.
  p.PushTransform(Affine::Translate({110, 160}) * Affine::Rotate(-4));
  Box(p, {-72, -34, 144, 70}, 6, C(0x3a3a48));
  Box(p, {-60, -22, 56, 76}, 2, kWhite, 3);
  Box(p, {2, -22, 56, 76}, 2, kWhite, 3);
  for (int i = 0; i < 4; ++i) {
    p.FillRect({-54, 40.0f - i * 14, 44, 2}, Alpha(kInk, 0.5f));
    p.FillRect({8, 40.0f - i * 14, 44, 2}, Alpha(kInk, 0.5f));
  }
  p.FillCircle({-40, 28}, 4, kInk);
  p.FillCircle({24, 14}, 4, kInk);
  p.PopTransform();
}
void F4_1(Painter& p) {  // snare drum and cymbal
  GroundShadow(p, 110, kGround, 92);
  Seg(p, {160, kGround + 2}, {168, 150}, C(0x8a8a96), 5);
  // An ink ellipse with a smaller gold one on top, both turned by 8 degrees; Oval would give the
  // same ring but with an outline that's even in thickness.
  p.FillEllipse({168, 154}, 40, 9, kInk, 8);
  p.FillEllipse({168, 155}, 36, 6, kGold, 8);
  Seg(p, {60, kGround + 2}, {80, 70}, C(0x8a8a96), 5);
  Seg(p, {110, kGround + 2}, {96, 70}, C(0x8a8a96), 5);
  Box(p, {34, 70, 112, 64}, 10, C(0xe8534a));
  for (int i = 0; i < 5; ++i) Seg(p, {44.0f + i * 23, 80}, {56.0f + i * 23, 124}, C(0xf4f4f8), 4);
  Oval(p, {90, 134}, 58, 12, C(0xf6f3ee));
  p.FillRect({38, 74, 104, 6}, C(0xd8d8e0));
  Seg(p, {70, 146}, {126, 196}, C(0xe2b07a), 6);
  Seg(p, {110, 146}, {54, 190}, C(0xe2b07a), 6);
}
void F4_2(Painter& p) {  // cello on a stand
  GroundShadow(p, 110, kGround, 56);
  const Color wood = C(0xc0602e);
  Seg(p, {110, kGround + 4}, {110, 30}, kInk, 4);
  p.FillEllipse({110, 70}, 46, 44, kInk);
  p.FillEllipse({110, 134}, 36, 34, kInk);
  p.FillEllipse({110, 70}, 42, 40, wood);
  p.FillEllipse({110, 134}, 32, 30, wood);
  // The waist has no ink of its own. It covers the outlines where the two round halves of the body
  // meet and joins them into one.
  p.FillEllipse({110, 104}, 26, 14, wood);
  Box(p, {102, 150, 16, 60}, 5, C(0x3a2a20), 3);
  Disc(p, {110, 204}, 9, C(0x3a2a20), 3);
  // The two sound holes are mirrored around x = 110 by the sign of s.
  for (int s = -1; s <= 1; s += 2)
    p.StrokePolyline({{110.0f + s * 16, 112}, {110.0f + s * 20, 100}, {110.0f + s * 16, 88}}, 3, kInk);
  Box(p, {100, 50, 20, 12}, 3, C(0x3a2a20), 3);
  for (int i = -1; i <= 1; ++i) p.FillRect({109.0f + i * 5, 58, 1.5f, 100}, C(0xf4e2b8));
  Shine(p, {86, 84}, 10, 18, 10);
}
void F4_3(Painter& p) {  // speaker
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
void F4_4(Painter& p) {  // Grand Piano
  GroundShadow(p, 110, kGround, 100);
  const Color black = C(0x2e2a36);
  for (float x : {30.0f, 176.0f}) Box(p, {x, kGround, 14, 74}, 4, black, 3);
  Shape(p, {{14, 84}, {206, 84}, {206, 120}, {180, 130}, {130, 126}, {14, 126}}, black, 4);
  Shape(p, {{28, 126}, {150, 126}, {196, 204}, {170, 208}}, C(0x3a3644), 4);
  Seg(p, {96, 126}, {150, 196}, C(0x8a8a96), 4);
  Box(p, {14, 94, 100, 24}, 3, kWhite, 3);
  // Nine lines divide the keyboard of 100 into ten white keys.
  for (int i = 1; i < 10; ++i) p.FillRect({14.0f + i * 10, 98, 2, 18}, C(0xc8c8d0));
  // Leaves out black keys where a piano has none: after the third and the seventh key of each
  // group of seven. The indexes 0, 1, 3, 4, 5, 7 and 8 remain, in groups of two, three and two.
  for (int i = 0; i < 9; ++i)
    if (i % 7 != 2 && i % 7 != 6) p.FillRect({20.0f + i * 10, 104, 6, 12}, black);
  p.FillRect({20, 124, 170, 2}, Alpha(kWhite, 0.3f));
  p.FillRect({64, 150, 70, 4}, Alpha(kWhite, 0.25f));
  Box(p, {60, 30, 60, 14}, 4, C(0x9a3a42), 3);
  Seg(p, {68, kGround + 2}, {68, 32}, black, 5);
  Seg(p, {112, kGround + 2}, {112, 32}, black, 5);
}

// PE
void F5_0(Painter& p) {  // vaulting box
  GroundShadow(p, 110, kGround, 96);
  const Color wood = C(0xe2b07a);
  for (int i = 0; i < 4; ++i) {
    // Each segment is 6 narrower per side than the one below. They're 34 high but 30 apart, so the
    // outlines fall on each other instead of doubling. The topmost is 180 - 36 = 144 wide.
    const float y = kGround + i * 30, inset = i * 6.0f;
    Box(p, {20 + inset, y, 180 - 2 * inset, 34}, 4, i % 2 ? wood : Dark(wood, 0.08f));
    if (i < 2) p.FillRoundedRect({80 + inset * 0.5f, y + 12, 60 - inset, 10}, 5, C(0x7a4a26));
  }
  Block(p, {44, kGround + 118, 132, 26}, 12, kCream);
  for (float x = 56; x < 170; x += 16) p.FillRect({x, kGround + 126, 2, 12}, Alpha(kInk, 0.3f));
}
void Ball(Painter& p, Vec2 c, float r, int kind) {
  // 0 is a basketball, 1 a football, and any other value gives the striped ball.
  if (kind == 0) {
    Disc(p, c, r, C(0xf08a3a), 3);
    Seg(p, {c.x - r + 3, c.y}, {c.x + r - 3, c.y}, kInk, 2.5f);
    Seg(p, {c.x, c.y - r + 3}, {c.x, c.y + r - 3}, kInk, 2.5f);
  } else if (kind == 1) {
    Disc(p, c, r, kWhite, 3);
    p.FillPolygon(StarPts(c, r * 0.42f, r * 0.34f, 5), kInk);
  } else {
    Disc(p, c, r, C(0xfff3a0), 3);
    p.FillArc(c, r - 3, 30, 70, C(0x5ab4f0));
    p.FillArc(c, r - 3, 190, 60, C(0x5ab4f0));
  }
  p.FillCircle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.2f, Alpha(kWhite, 0.6f));
}
void F5_1(Painter& p) {  // ball basket
  GroundShadow(p, 110, kGround, 86);
  Disc(p, {50, 22}, 9, kInk, 3);
  Disc(p, {170, 22}, 9, kInk, 3);
  // The balls come before the basket, whose translucent front then lets the lower ones show
  // through; the upper ones rise above its edge at 122.
  Ball(p, {70, 118}, 24, 0);
  Ball(p, {114, 126}, 24, 1);
  Ball(p, {154, 116}, 22, 2);
  Ball(p, {96, 150}, 20, 2);
  Ball(p, {136, 152}, 20, 0);
  p.FillRoundedRect({36, 34, 148, 88}, 4, Alpha(C(0xc8d8e8), 0.5f));
  for (float x = 52; x < 180; x += 22) p.FillRect({x, 34, 3, 88}, C(0x8a9ab0));
  p.FillRect({36, 76, 148, 3}, C(0x8a9ab0));
}
void F5_2(Painter& p) {  // dumbbell rack
  GroundShadow(p, 110, kGround, 90);
  Box(p, {28, kGround, 14, 130}, 3, C(0x5a5a66), 3);
  Box(p, {178, kGround, 14, 130}, 3, C(0x5a5a66), 3);
  const Color cols[] = {C(0xe8534a), C(0x5ab4f0), C(0xffc83d)};
  for (int row = 0; row < 2; ++row) {
    const float y = 50.0f + row * 66;
    Box(p, {22, y, 176, 10}, 3, C(0x7a7a86), 3);
    for (int i = 0; i < 2; ++i) {
      // s is half the height of a weight: the heavy ones with 18 lie on the lower rack. The grip
      // is centred at y + 8 + s, so it fits both sizes.
      const float x = 70.0f + i * 80, s = row ? 14.0f : 18.0f;
      p.FillRect({x - 24, y + 8 + s - 3, 48, 6}, C(0x8a8a96));
      Box(p, {x - 30, y + 8, 14, s * 2}, 4, cols[(row + i) % 3], 3);
      Box(p, {x + 16, y + 8, 14, s * 2}, 4, cols[(row + i) % 3], 3);
    }
  }
  Box(p, {60, 186, 100, 18}, 8, C(0xe8534a), 3);
}
void F5_3(Painter& p) {  // hurdle and cones
  GroundShadow(p, 110, kGround, 96);
  Box(p, {34, kGround, 12, 110}, 3, kWhite, 3);
  Box(p, {174, kGround, 12, 110}, 3, kWhite, 3);
  Box(p, {24, kGround, 32, 10}, 3, C(0x8a8a96), 3);
  Box(p, {164, kGround, 32, 10}, 3, C(0x8a8a96), 3);
  Box(p, {28, 110, 164, 24}, 4, kWhite);
  for (int i = 0; i < 5; ++i) p.FillRect({40.0f + i * 32, 114, 16, 16}, C(0xe8534a));
  for (int i = 0; i < 2; ++i) {
    const float x = 84.0f + i * 52;
    // The cones are drawn after the hurdle and stand in front of it, 52 apart.
    Convex(p, {{x - 18, kGround + 4}, {x + 18, kGround + 4}, {x + 4, 80}, {x - 4, 80}}, kOrange, 3);
    p.FillRect({x - 12, 44, 24, 8}, kWhite);
  }
}
void F5_4(Painter& p) {  // Climbing Wall
  GroundShadow(p, 110, kGround, 102);
  Block(p, {10, kGround, 200, 22}, 8, C(0x5ab4f0));
  Shape(p, {{24, 34}, {196, 34}, {206, 214}, {14, 214}}, C(0xe8d2b0), 4);
  for (float y = 70; y < 210; y += 44) p.FillRect({20, y, 182, 2.5f}, Alpha(kInk, 0.2f));
  p.FillRect({108, 36, 2.5f, 176}, Alpha(kInk, 0.2f));
  const Color holds[] = {C(0xe8534a), C(0xffc83d), C(0x7cc95a), C(0x5ab4f0), C(0xb58cf0), C(0xff9f43)};
  // Ten positions against six colours; the colour index wraps around, and size and angle also
  // follow from i, so adding a hold needs a new loop limit as well.
  const Vec2 at[] = {{50, 60},   {90, 90},  {150, 70}, {60, 130},  {130, 120},
                     {176, 150}, {96, 164}, {46, 190}, {160, 196}, {120, 200}};
  for (int i = 0; i < 10; ++i) Oval(p, at[i], 10.0f + (i % 3) * 2, 8, holds[i % 6], i * 37.0f, 3);
  p.StrokePolyline({{180, 210}, {186, 140}, {178, 80}, {184, 40}}, 4, C(0xe8534a));
}

// Art and design
void F6_0(Painter& p) {  // paint pots on a stool
  GroundShadow(p, 110, kGround, 72);
  Legs(p, 56, 164, 90, kWoodDark, 12);
  Seg(p, {66, 50}, {154, 50}, kWoodDark, 6);
  Block(p, {44, 86, 132, 20}, 8, kWoodLight);
  const Color paints[] = {C(0xff8fa3), C(0x8fd3f4), C(0xfff07a)};
  for (int i = 0; i < 3; ++i) {
    const float x = 70.0f + i * 40;
    Box(p, {x - 17, 104, 34, 40}, 6, C(0xf4f4f8), 3);
    // The paint surface lies just inside the rim, and the strip in the next line is a run of paint
    // down the pot.
    p.FillEllipse({x, 140}, 13, 4, paints[i]);
    p.FillRoundedRect({x - 14, 118, 7, 22}, 3, paints[i]);
  }
  Seg(p, {150, 140}, {164, 196}, C(0xe2b07a), 5);
  p.FillEllipse({165, 198}, 5, 9, C(0x8fd3f4));
}
void F6_1(Painter& p) {  // plaster chick bust on a pedestal
  GroundShadow(p, 110, kGround, 60);
  // The pedestal ends at y = 110, and the chest of the bust, centred at 128 with a radius of 24,
  // overlaps it by 6.
  Pedestal(p, 110, 110, 70, C(0xe8e2ea));
  const Color plaster = C(0xf8f6f2);
  Oval(p, {110, 128}, 44, 24, plaster);
  Disc(p, {110, 164}, 38, plaster);
  p.FillCircle({124, 172}, 4, C(0xb8b0a8));
  p.FillCircle({96, 172}, 4, C(0xb8b0a8));
  Shape(p, {{104, 160}, {118, 160}, {111, 150}}, C(0xe8e0d8), 3);
  Shape(p, {{104, 198}, {112, 214}, {118, 198}}, plaster, 3);
  Shine(p, {96, 184}, 10, 6, 30);
}
void F6_2(Painter& p) {  // canvases leaning on a crate
  GroundShadow(p, 110, kGround, 96);
  // Both canvases have their own tilt around their own middle. The crate is painted last and hides
  // their lower corners.
  p.PushTransform(Affine::Translate({80, 100}) * Affine::Rotate(8));
  Box(p, {-54, -80, 108, 150}, 4, kWoodLight);
  p.FillRect({-46, -72, 92, 134}, C(0xfffbf0));
  p.FillCircle({-10, 10}, 26, Alpha(C(0xffc4d4), 0.9f));
  p.FillRect({-2, -46, 40, 40}, Alpha(C(0xaee8d2), 0.9f));
  p.PopTransform();
  p.PushTransform(Affine::Translate({150, 80}) * Affine::Rotate(-6));
  Box(p, {-46, -62, 92, 118}, 4, kWoodLight);
  p.FillRect({-38, -54, 76, 102}, C(0xcfeaff));
  p.FillEllipse({0, -40}, 40, 16, C(0x9fd67a));
  p.FillCircle({18, 20}, 12, C(0xffd24a));
  p.PopTransform();
  Block(p, {20, kGround, 180, 30}, 5, kWoodDark);
}
void F6_3(Painter& p) {  // giant pencil cup
  GroundShadow(p, 110, kGround, 62);
  const Color pencils[] = {C(0xe8534a), C(0xffc83d), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)};
  for (int i = 0; i < 5; ++i) {
    // Five pencils from 20 to -20 degrees, with their feet 16 apart around the middle, spread like
    // a fan. The cup comes afterwards and covers the lower ends.
    const float deg = 20.0f - i * 10;
    p.PushTransform(Affine::Translate({110.0f - 32 + i * 16, 90}) * Affine::Rotate(deg));
    Box(p, {-9, 0, 18, 96}, 3, pencils[i], 3);
    Convex(p, {{-9, 94}, {9, 94}, {0, 116}}, C(0xf4d6a8), 3);
    p.FillConvex({{-3, 108}, {3, 108}, {0, 116}}, kInk);
    p.PopTransform();
  }
  Block(p, {58, kGround, 104, 120}, 14, C(0xffd4e0));
  for (int i = 0; i < 3; ++i) p.FillCircle({84.0f + i * 26, 70.0f + (i % 2) * 20}, 9, Alpha(C(0xaee8d2), 0.9f));
}
void F6_4(Painter& p) {  // Masterpiece Easel
  GroundShadow(p, 110, kGround, 90);
  Seg(p, {50, kGround + 4}, {104, 210}, kWoodDark, 12);
  Seg(p, {170, kGround + 4}, {116, 210}, kWoodDark, 12);
  Seg(p, {110, kGround + 4}, {110, 60}, kWoodDark, 10);
  Box(p, {38, 62, 144, 10}, 3, kWood, 3);
  Box(p, {22, 68, 176, 130}, 8, kGold, 5);
  p.FillRect({34, 80, 152, 106}, kGoldDark);
  p.FillRectGradient({38, 84, 144, 98}, C(0xffb38a), C(0x8fb8f0));
  p.FillCircle({140, 124}, 18, C(0xffe08a));
  // Both hills use the exact left, right and lower edge of the painting, as Ridge doesn't clip.
  // Their tops, at most 126, are below its upper edge at 182.
  Ridge(p, 38, 182, 84, 114, 12, 1.2f, 0.3f, C(0x6fae56));
  Ridge(p, 38, 182, 84, 98, 8, 2.0f, 1.5f, C(0x4f9a46));
  Shine(p, {42, 190}, 12, 4, 0);
  Oval(p, {168, 40}, 34, 22, C(0xf0d0a0), -10, 3);
  const Color dabs[] = {C(0xff6b81), C(0x5ab4f0), C(0xffd24a)};
  for (int i = 0; i < 3; ++i) p.FillCircle({154.0f + i * 14, 44.0f + (i % 2) * 6}, 5, dabs[i]);
}

// Cooking
void F7_0(Painter& p) {  // counter with a cutting board and vegetables
  GroundShadow(p, 110, kGround, 96);
  Box(p, {22, kGround, 176, 96}, 6, kWhite);
  p.FillRect({34, kGround + 12, 150, 2}, C(0xe0d8d0));
  for (int i = 0; i < 2; ++i) p.FillRoundedRect({56.0f + i * 80, 70, 30, 7}, 3, C(0xb8b0a8));
  Block(p, {14, 104, 192, 20}, 5, C(0xe05050));
  Box(p, {40, 122, 110, 16}, 6, kWoodLight, 3);
  Disc(p, {70, 152}, 16, C(0xf05a4a), 3);
  p.FillConvex({{64, 166}, {76, 166}, {70, 174}}, kLeaf);
  // The carrot lies along its own x axis with the leaves at the thick end, and is tilted as a
  // whole.
  p.PushTransform(Affine::Translate({118, 148}) * Affine::Rotate(-15));
  Convex(p, {{-28, -6}, {24, -9}, {24, 9}, {-28, 6}}, C(0xff9f43), 3);
  p.FillEllipse({30, 0}, 10, 5, kLeaf);
  p.PopTransform();
  Box(p, {160, 122, 12, 40}, 3, C(0xc8ccd4), 3);
  Box(p, {158, 158, 16, 24}, 4, kWoodDark, 3);
}
void F7_1(Painter& p) {  // fridge
  GroundShadow(p, 110, kGround, 66);
  Block(p, {50, kGround, 120, 196}, 16, C(0xf4f8fb));
  // The gap between the two doors; handles above and below it show that they open separately.
  p.FillRect({54, 140, 112, 4}, C(0xc4ccd4));
  Box(p, {146, 100, 10, 34}, 4, C(0xa8b0bc), 3);
  Box(p, {146, 152, 10, 28}, 4, C(0xa8b0bc), 3);
  p.FillPolygon(HeartPts({82, 176}, 10), kPink);
  Disc(p, {108, 172}, 7, C(0xffd24a), 3);
  Box(p, {70, 74, 36, 44}, 3, C(0xfff3a0), 3);
  p.FillRect({76, 100, 24, 3}, Alpha(kInk, 0.4f));
  p.FillRect({76, 90, 18, 3}, Alpha(kInk, 0.4f));
  p.FillCircle({88, 114}, 4, kRed);
}
void F7_2(Painter& p) {  // stove with a pot
  GroundShadow(p, 110, kGround, 92);
  Block(p, {22, kGround, 176, 110}, 8, C(0xe8ecf0));
  Box(p, {40, 30, 140, 60}, 6, C(0x3a3a48));
  p.FillRect({50, 40, 120, 40}, Alpha(C(0xff8a3a), 0.35f));
  for (int i = 0; i < 3; ++i) Disc(p, {70.0f + i * 40, 104}, 6, C(0x5a5a66), 3);
  Box(p, {22, 118, 176, 10}, 3, C(0x5a5a66), 3);
  // The pot stands on the hob, whose top is at 128; starting at 126 makes the two outlines
  // overlap.
  Box(p, {56, 126, 108, 54}, 10, C(0xe05050));
  Box(p, {48, 158, 16, 10}, 4, C(0x3a3a48), 3);
  Box(p, {156, 158, 16, 10}, 4, C(0x3a3a48), 3);
  Box(p, {52, 176, 116, 10}, 5, C(0xc04040), 3);
  Disc(p, {110, 190}, 7, C(0x3a3a48), 3);
  Shine(p, {80, 152}, 10, 14, 0);
  for (int i = 0; i < 3; ++i)
    p.StrokePolyline({{86.0f + i * 24, 198}, {92.0f + i * 24, 206}, {86.0f + i * 24, 214}}, 3, Alpha(kGrey, 0.8f));
}
void F7_3(Painter& p) {  // stand mixer
  GroundShadow(p, 110, kGround, 72);
  const Color mint = C(0x9ee0c8);
  Block(p, {40, kGround, 140, 24}, 10, mint);
  Box(p, {140, 34, 34, 110}, 12, mint);
  Shape(p, {{28, 150}, {176, 150}, {180, 190}, {150, 200}, {60, 200}, {28, 184}}, mint, 4);
  Shine(p, {80, 186}, 30, 6, 0);
  // The shaft is drawn before the bowl, so the bowl can hide its lower end.
  Seg(p, {90, 150}, {90, 116}, C(0xa8b0bc), 6);
  Shape(p, {{38, 116}, {142, 116}, {128, 70}, {110, 56}, {70, 56}, {52, 70}}, C(0xd8dce4), 4);
  p.FillEllipse({90, 116}, 46, 6, kCream);
  Disc(p, {158, 126}, 6, C(0xffd24a), 3);
}
void F7_4(Painter& p) {  // Stone Oven
  GroundShadow(p, 110, kGround, 104);
  const Color stone = C(0xc8a890), stone2 = C(0xb09078);
  // The chimney comes first and disappears behind the dome.
  Box(p, {150, 150, 36, 64}, 4, C(0x9a7a68));
  Block(p, {10, kGround, 200, 44}, 8, C(0x9a7a68));
  std::vector<Vec2> dome{{16, 56}, {204, 56}};
  for (const Vec2& v : Arch({110, 56}, 94, 120, true, 16)) dome.push_back(v);
  // The arch begins at (204, 56) and ends at (16, 56), which are the two base corners already in
  // the list. Removing its first and its last point avoids doubled points, which would give the
  // stroke edges of zero length.
  dome.erase(dome.begin() + 2);
  dome.pop_back();
  Shape(p, dome, stone, 5);
  const Vec2 bricks[] = {{50, 100}, {80, 150}, {140, 150}, {170, 100}, {110, 162}, {40, 70}, {180, 70}};
  for (const Vec2& b : bricks) p.FillRoundedRect({b.x - 14, b.y - 7, 28, 14}, 5, stone2);
  std::vector<Vec2> mouth{{70, 56}, {150, 56}};
  for (const Vec2& v : Arch({110, 56}, 40, 50, true, 12)) mouth.push_back(v);
  // The same clean-up for the opening, whose arch runs from (150, 56) to (70, 56).
  mouth.erase(mouth.begin() + 2);
  mouth.pop_back();
  Shape(p, mouth, C(0x3a1e14), 5);
  Flame(p, {96, 60}, 22);
  Flame(p, {124, 60}, 18);
  for (int i = 0; i < 3; ++i) Box(p, {24.0f + i * 8, 24.0f + i * 10, 44, 12}, 6, kWoodDark, 3);
}

// Film and media
void F8_0(Painter& p) {  // director's chair
  GroundShadow(p, 110, kGround, 76);
  // The crossed legs reach from one side at the bottom to the other at the top; the seat covers
  // their upper ends.
  Seg(p, {56, kGround + 2}, {160, 110}, kWoodDark, 9);
  Seg(p, {164, kGround + 2}, {60, 110}, kWoodDark, 9);
  Box(p, {44, 100, 132, 18}, 4, C(0xd8323a));
  Box(p, {48, 110, 12, 94}, 3, kWood, 3);
  Box(p, {160, 110, 12, 94}, 3, kWood, 3);
  Box(p, {36, 146, 36, 10}, 4, kWood, 3);
  Box(p, {148, 146, 36, 10}, 4, kWood, 3);
  Box(p, {52, 162, 116, 40}, 4, C(0xd8323a));
  p.FillRect({70, 176, 80, 12}, Alpha(kWhite, 0.85f));
  StarShape(p, {110, 182}, 8, kGold, 2);
}
void F8_1(Painter& p) {  // film camera on a tripod
  GroundShadow(p, 110, kGround, 80);
  for (float x : {40.0f, 110.0f, 180.0f}) Seg(p, {110, 96}, {x, kGround + 4}, kInk, 9);
  // Thin wood over the ink legs, all in a second pass, so that the three join without lines at the
  // head.
  for (float x : {40.0f, 110.0f, 180.0f}) Seg(p, {110, 96}, {x, kGround + 4}, C(0xa87a4a), 4);
  Box(p, {92, 88, 36, 14}, 4, C(0x5a5a66), 3);
  Block(p, {50, 100, 110, 62}, 10, C(0x6a7088));
  Convex(p, {{160, 112}, {196, 100}, {196, 162}, {160, 150}}, C(0x8a90a4));
  p.FillCircle({196, 131}, 10, C(0x9fd3f4));
  for (float x : {76.0f, 130.0f}) {
    Disc(p, {x, 180}, 22, C(0x8a90a4));
    // Three holes per reel, a third of a turn apart, at half the radius.
    for (int i = 0; i < 3; ++i)
      p.FillCircle({x + std::cos(Rad(i * 120.0f)) * 11, 180 + std::sin(Rad(i * 120.0f)) * 11}, 5, C(0x4a4e60));
  }
  p.FillCircle({66, 146}, 5, kRed);
}
void F8_2(Painter& p) {  // spotlight on a stand
  GroundShadow(p, 110, kGround, 70);
  for (float x : {60.0f, 160.0f}) Seg(p, {110, 60}, {x, kGround + 4}, kInk, 8);
  for (float x : {60.0f, 160.0f}) Seg(p, {110, 60}, {x, kGround + 4}, C(0x8a90a4), 3);
  Seg(p, {110, 60}, {110, 126}, kInk, 9);
  Seg(p, {110, 60}, {110, 126}, C(0x8a90a4), 4);
  Seg(p, {74, 126}, {146, 126}, kInk, 6);
  // The beam is painted before the lamp, so its narrow end is hidden by the housing.
  p.FillConvex({{150, 170}, {214, 214}, {214, 110}}, Alpha(C(0xfff0b0), 0.35f));
  p.PushTransform(Affine::Translate({110, 150}) * Affine::Rotate(15));
  Box(p, {-52, -30, 96, 60}, 12, C(0x6a7088));
  Box(p, {40, -38, 18, 76}, 6, C(0x8a90a4));
  p.FillRect({46, -32, 8, 64}, C(0xfff0b0));
  p.FillRect({-44, 16, 60, 6}, Alpha(kWhite, 0.2f));
  p.PopTransform();
}
void F8_3(Painter& p) {  // popcorn box
  GroundShadow(p, 110, kGround, 62);
  const Color corn = C(0xfff4d0);
  const Vec2 pops[] = {{76, 154},  {100, 166}, {126, 160}, {148, 150}, {88, 180},
                       {116, 186}, {140, 174}, {66, 140},  {154, 136}};
  // The popcorn goes first; the box then covers the lower pieces, and the pile seems to stick out
  // of it.
  for (const Vec2& c : pops) Disc(p, c, 16, corn, 3);
  Convex(p, {{58, kGround}, {162, kGround}, {176, 144}, {44, 144}}, kWhite);
  // The stripes widen from 18 to 20, and their distance grows from 36 to 40, so that they follow
  // the slanted sides of the box.
  for (int i = 0; i < 3; ++i)
    p.FillConvex(
        {{66.0f + i * 36, kGround + 3}, {84.0f + i * 36, kGround + 3}, {88.0f + i * 40, 141}, {68.0f + i * 40, 141}},
        kRed);
  Box(p, {76, 60, 68, 40}, 8, kGold, 3);
  StarShape(p, {110, 80}, 12, kRed, 2);
}
void F8_4(Painter& p) {  // Vintage Film Projector
  GroundShadow(p, 110, kGround, 96);
  p.FillConvex({{176, 104}, {214, 140}, {214, 64}}, Alpha(C(0xfff0b0), 0.4f));
  Block(p, {30, kGround, 150, 30}, 8, C(0x6a4a3a));
  Block(p, {40, 44, 124, 80}, 12, C(0x7a8aa8));
  Convex(p, {{164, 70}, {184, 62}, {184, 112}, {164, 104}}, C(0x5a6078));
  p.FillCircle({184, 87}, 9, C(0xfff0b0));
  Seg(p, {64, 124}, {64, 144}, kInk, 5);
  Seg(p, {140, 124}, {140, 144}, kInk, 5);
  for (float x : {64.0f, 140.0f}) {
    Disc(p, {x, 172}, 40, C(0x5a6078));
    p.FillCircle({x, 172}, 30, C(0x9aa0b4));
    // Five holes 72 degrees apart; the extra 18 puts one of them exactly at the top, as 18 + 72 =
    // 90.
    for (int i = 0; i < 5; ++i)
      p.FillCircle({x + std::cos(Rad(i * 72.0f + 18)) * 18, 172 + std::sin(Rad(i * 72.0f + 18)) * 18}, 7, C(0x5a6078));
    p.FillCircle({x, 172}, 6, kGold);
  }
  p.StrokePolyline({{64, 132}, {100, 118}, {140, 132}}, 3, C(0x2a2a34));
  Disc(p, {70, 84}, 12, kGold, 3);
  p.FillRect({100, 70, 50, 8}, Alpha(kWhite, 0.25f));
}

// Swimming
void Lifebuoy(Painter& p, Vec2 c, float r) {
  p.FillCircle(c, r, kInk);
  // Quarters in alternating colours, turned by 45 degrees. The hole is 52% of the radius: for 58
  // it's about 30, with 4 of ink inside it.
  for (int i = 0; i < 4; ++i) p.FillArc(c, r - 4, i * 90.0f + 45, 90, i % 2 ? kWhite : C(0xf05a5a));
  p.FillCircle(c, r * 0.52f, kInk);
  // The opening gets a fixed watery colour; the post behind the ring doesn't show through.
  p.FillCircle(c, r * 0.52f - 4, C(0xc4f0f4));
}
void F9_0(Painter& p) {  // lifebuoy on a post
  GroundShadow(p, 110, kGround, 56);
  Box(p, {96, kGround, 28, 180}, 6, C(0xe8f2f4));
  Box(p, {80, kGround, 60, 16}, 5, C(0xc4d4dc), 3);
  Lifebuoy(p, {110, 126}, 58);
  Shine(p, {84, 152}, 12, 6, 40);
  Box(p, {90, 186, 40, 20}, 5, kRed, 3);
}
void F9_1(Painter& p) {  // bench with a towel and flip-flops
  GroundShadow(p, 110, kGround, 98);
  Legs(p, 30, 190, 70, C(0xe8f2f4), 14);
  Block(p, {14, 66, 192, 24}, 8, C(0x3aa8c8));
  for (int i = 0; i < 2; ++i) {
    // The upper fold is moved in by 6 and is 12 narrower than the lower one, so it stays centred
    // on it: 84 wide, then 72.
    Box(p, {84.0f + i * 6, 88.0f + i * 20, 84 - i * 12.0f, 24}, 10, i ? C(0xbfe6fa) : C(0xffd4e0), 3);
    p.FillRect({96.0f + i * 6, 96.0f + i * 20, 60 - i * 12.0f, 5}, Alpha(kWhite, 0.8f));
  }
  Oval(p, {60, 24}, 22, 8, C(0x7cc95a), 0, 3);
  Oval(p, {98, 24}, 22, 8, C(0x7cc95a), 0, 3);
}
void F9_2(Painter& p) {  // lifeguard chair
  GroundShadow(p, 110, kGround, 80);
  const Color white = C(0xf4f8fb);
  Seg(p, {60, kGround + 4}, {84, 150}, kInk, 14);
  Seg(p, {160, kGround + 4}, {136, 150}, kInk, 14);
  Seg(p, {60, kGround + 4}, {84, 150}, white, 8);
  Seg(p, {160, kGround + 4}, {136, 150}, white, 8);
  // Each rung is 34 higher and 6 shorter at both ends, which follows the legs as they lean towards
  // each other.
  for (int i = 0; i < 3; ++i) Seg(p, {66.0f + i * 6, 50.0f + i * 34}, {154.0f - i * 6, 50.0f + i * 34}, C(0xb8c4d0), 6);
  Block(p, {70, 144, 80, 18}, 6, C(0xf05a5a));
  Box(p, {76, 160, 68, 44}, 8, white);
  p.FillRect({84, 174, 52, 12}, C(0xf05a5a));
  Cross(p, {110, 180}, 18, 6, 0, kWhite);
}
void F9_3(Painter& p) {  // rubber duck float
  GroundShadow(p, 110, kGround, 90);
  const Color duck = C(0xffd64a);
  Oval(p, {110, 64}, 92, 44, duck);
  // An ink ellipse and a smaller one in water colour, shifted up by 2, look like the opening of
  // the float seen from the front.
  p.FillEllipse({110, 68}, 46, 16, kInk);
  p.FillEllipse({110, 70}, 42, 12, C(0x8fe0e8));
  Disc(p, {168, 130}, 36, duck);
  Shape(p, {{196, 124}, {214, 118}, {196, 110}}, kOrange, 3);
  p.FillCircle({178, 140}, 5, kInk);
  p.FillCircle({160, 122}, 7, C(0xff8a9a, 0.55f));
  Shine(p, {60, 86}, 24, 8, 10);
  Shape(p, {{24, 70}, {10, 96}, {40, 90}}, duck, 4);
}
void F9_4(Painter& p) {  // Diving Board
  GroundShadow(p, 110, kGround, 100);
  const Color steel = C(0xc8d4dc);
  Box(p, {30, kGround, 14, 190}, 4, steel, 3);
  Box(p, {76, kGround, 14, 190}, 4, steel, 3);
  // Six rungs from y = 36 to 186, between the two uprights.
  for (int i = 0; i < 6; ++i) Box(p, {40, 36.0f + i * 30, 40, 8}, 3, Light(steel, 0.2f), 3);
  Block(p, {20, 196, 80, 16}, 5, C(0x3aa8c8));
  Box(p, {86, 150, 30, 50}, 5, steel);
  Block(p, {60, 186, 154, 14}, 6, C(0xf4f8fb));
  p.FillRect({180, 188, 30, 8}, C(0xf05a5a));
  Box(p, {110, kGround, 100, 24}, 8, C(0x2f9fd0));
  for (int i = 0; i < 3; ++i) p.StrokePolyline(ArcPts({130.0f + i * 30, 30}, 10, 20, 160, 5), 3, Alpha(kWhite, 0.8f));
}

// Nature studies
void F10_0(Painter& p) {  // sunflower in a pot
  GroundShadow(p, 110, kGround, 52);
  Seg(p, {110, 70}, {110, 150}, C(0x4a8a3a), 8);
  p.FillEllipse({88, 112}, 22, 10, kLeaf, 30);
  p.FillEllipse({132, 102}, 22, 10, kLeaf, -30);
  for (int i = 0; i < 12; ++i)
    p.FillEllipse({110 + std::cos(Rad(i * 30.0f)) * 34, 168 + std::sin(Rad(i * 30.0f)) * 34}, 16, 8, kInk, i * 30.0f);
  // The gold petals have a loop of their own. In a single loop, the ink of each petal would be
  // painted over the gold of the one before.
  for (int i = 0; i < 12; ++i)
    p.FillEllipse({110 + std::cos(Rad(i * 30.0f)) * 34, 168 + std::sin(Rad(i * 30.0f)) * 34}, 13, 6, C(0xffc83d),
                  i * 30.0f);
  // The middle covers the inner ends of the petals, which begin 18 from the centre, with its
  // radius of 24.
  Disc(p, {110, 168}, 24, C(0x8a5a30));
  p.FillCircle({104, 174}, 3, kInk);
  p.FillCircle({116, 174}, 3, kInk);
  p.StrokePolyline(ArcPts({110, 166}, 8, 200, 340, 5), 3, kInk);
  Pot(p, 110, kGround, 70, 54, C(0xd9805a));
}
void F10_1(Painter& p) {  // watering can
  GroundShadow(p, 110, kGround, 80);
  const Color can = C(0x6fc0e8);
  // The handle is a full ring; the can is painted over it and hides its lower right part.
  p.FillRing({90, 130}, 36, 46, kInk);
  p.FillRing({90, 130}, 39, 43, Dark(can, 0.15f));
  Convex(p, {{146, 60}, {204, 136}, {196, 144}, {140, 90}}, can);
  Box(p, {190, 134, 22, 22}, 6, Dark(can, 0.1f), 3);
  Block(p, {40, kGround, 104, 114}, 16, can);
  p.FillPolygon(HeartPts({92, 66}, 14), Alpha(kWhite, 0.8f));
  for (int i = 0; i < 3; ++i) p.FillEllipse({196.0f - i * 8, 118.0f - i * 18}, 3, 5, C(0x8fd3f4));
}
void F10_2(Painter& p) {  // bug terrarium
  GroundShadow(p, 110, kGround, 92);
  Block(p, {18, kGround, 184, 24}, 6, kWood);
  // The glass is drawn before its contents. With an alpha of 0.6 it's a tinted background;
  // anything painted before it would be dimmed.
  Box(p, {24, 36, 172, 134}, 8, C(0xd8f4e8, 0.6f));
  p.FillRect({30, 42, 160, 30}, C(0x8a5a3a));
  p.FillEllipse({70, 80}, 26, 40, kLeaf, 15);
  p.FillEllipse({140, 84}, 18, 44, C(0x6fbf52), -15);
  p.StrokePolyline({{100, 72}, {108, 120}, {122, 140}}, 5, C(0x7a5232));
  Disc(p, {130, 110}, 12, kRed, 3);
  p.FillRect({129, 99, 2, 22}, kInk);
  p.FillCircle({125, 114}, 2.5f, kInk);
  p.FillCircle({135, 106}, 2.5f, kInk);
  p.FillRect({30, 150, 8, 14}, Alpha(kWhite, 0.6f));
  Box(p, {16, 166, 188, 14}, 5, kWoodDark, 3);
}
void F10_3(Painter& p) {  // birdhouse on a post
  GroundShadow(p, 110, kGround, 46);
  Box(p, {100, kGround, 20, 110}, 4, kWoodDark);
  Box(p, {60, 104, 100, 76}, 6, C(0xf0c86a));
  Shape(p, {{44, 174}, {176, 174}, {110, 214}}, C(0xd9605a), 5);
  // The entrance, perch and bird come after the roof, so that none of them is cut by its outline.
  Disc(p, {110, 148}, 16, C(0x5a3a20));
  Box(p, {104, 116, 12, 18}, 3, kWoodDark, 3);
  p.FillEllipse({52, 120}, 14, 12, C(0x5ab4f0));
  p.FillCircle({60, 128}, 9, C(0x5ab4f0));
  p.FillCircle({62, 130}, 2, kInk);
  p.FillConvex({{68, 128}, {74, 126}, {68, 124}}, kOrange);
}
void F10_4(Painter& p) {  // Glass Greenhouse
  GroundShadow(p, 110, kGround, 104);
  const Color frame = C(0xf4fbef), glass = C(0xbfe8d0, 0.75f);
  Block(p, {8, kGround, 204, 22}, 6, C(0xc9a27a));
  Box(p, {14, 34, 192, 110}, 4, frame);
  // Translucent panes over the frame box: the frame colour shines through, and the bars painted
  // next stand out from it.
  p.FillRect({20, 40, 180, 98}, glass);
  Shape(p, {{10, 140}, {210, 140}, {110, 210}}, glass, 5);
  for (float x : {62.0f, 110.0f, 158.0f}) p.FillRect({x - 3, 40, 6, 98}, frame);
  Seg(p, {110, 140}, {110, 206}, frame, 5);
  Seg(p, {60, 140}, {80, 178}, frame, 4);
  Seg(p, {160, 140}, {140, 178}, frame, 4);
  for (int i = 0; i < 4; ++i) {
    const float x = 38.0f + i * 48;
    p.FillCircle({x, 60}, 16, i % 2 ? kLeaf : C(0x6fbf52));
    p.FillCircle({x + 8, 76}, 12, C(0x88d068));
    // The blossoms alternate between pink and yellow, in step with the two greens of the bushes.
    p.FillCircle({x + 4, 84}, 6, i % 2 ? C(0xff8fa3) : C(0xffd24a));
  }
  p.FillConvex({{30, 130}, {44, 130}, {74, 60}, {60, 60}}, Alpha(kWhite, 0.5f));
  Shine(p, {100, 180}, 12, 5, 30);
}

// Moonlight tales
void F11_0(Painter& p) {  // tree stump seat with mushrooms
  GroundShadow(p, 110, kGround, 80);
  Shape(p, {{44, kGround + 2}, {176, kGround + 2}, {160, 30}, {156, 110}, {64, 110}, {60, 30}}, C(0x8a5a3a), 5);
  Oval(p, {110, 112}, 48, 16, C(0xe2b07a));
  p.StrokeEllipse({110, 112}, 28, 8, 3, C(0xb8844a));
  p.FillRect({80, 40, 4, 60}, Alpha(kInk, 0.3f));
  p.FillRect({130, 36, 4, 60}, Alpha(kInk, 0.3f));
  for (int i = 0; i < 2; ++i) {
    // Two mushrooms from one drawing; all sizes are multiplied by s, so the left one is 80% of the
    // right one.
    const float x = i ? 172.0f : 40.0f, s = i ? 1.0f : 0.8f;
    Box(p, {x - 6 * s, kGround, 12 * s, 30 * s}, 4, kCream, 3);
    // The first point is the right edge of the cap; the arch follows to the left edge, and the
    // closing line forms the flat underside.
    std::vector<Vec2> cap{{x + 22 * s, kGround + 28 * s}};
    for (const Vec2& v : Arch({x, kGround + 28 * s}, 22 * s, 20 * s, true, 8)) cap.push_back(v);
    Shape(p, cap, C(0xe8534a), 3);
    p.FillCircle({x - 6 * s, kGround + 38 * s}, 3.5f, kWhite);
    p.FillCircle({x + 8 * s, kGround + 40 * s}, 3, kWhite);
  }
}
void F11_1(Painter& p) {  // firefly jar
  GroundShadow(p, 110, kGround, 56);
  p.FillCircle({110, 100}, 80, Alpha(C(0xdfff8a), 0.15f));
  // Box lays ink under the translucent glass, which gives the jar its dark inside and lets the
  // fireflies glow.
  Box(p, {62, kGround, 96, 150}, 24, C(0xe8f4ff, 0.45f));
  Box(p, {70, 160, 80, 26}, 6, C(0x9a6236));
  p.StrokePolyline(ArcPts({110, 186}, 24, 20, 160, 8), 4, kInk);
  const Vec2 ff[] = {{90, 50}, {128, 70}, {100, 104}, {132, 128}, {86, 136}, {116, 40}};
  for (const Vec2& f : ff) {
    p.FillCircle(f, 10, Alpha(C(0xdfff8a), 0.35f));
    p.FillCircle(f, 4.5f, C(0xf4ffb0));
  }
  p.FillRect({72, 40, 8, 90}, Alpha(kWhite, 0.5f));
}
void F11_2(Painter& p) {  // storybook on a lectern
  GroundShadow(p, 110, kGround, 60);
  Block(p, {70, kGround, 80, 18}, 6, C(0x5a3a6a));
  Box(p, {100, 30, 20, 90}, 4, C(0x6a4a7a));
  // The book is drawn flat around its spine at x = 0 and tilted by 10 degrees with its tray. The
  // spellbook further down uses the same construction and coordinates.
  p.PushTransform(Affine::Translate({110, 140}) * Affine::Rotate(10));
  Convex(p, {{-90, -26}, {90, -26}, {86, 6}, {-86, 6}}, C(0x5a3a6a));
  Shape(p, {{-84, -10}, {0, -18}, {0, 56}, {-84, 62}}, kCream, 3);
  Shape(p, {{0, -18}, {84, -10}, {84, 62}, {0, 56}}, kCream, 3);
  p.FillCircle({-42, 26}, 18, C(0x304c8e));
  p.FillCircle({-36, 30}, 10, C(0xfff1b8));
  for (int i = 0; i < 4; ++i) p.FillRect({14, 36.0f - i * 12, 58, 3}, Alpha(kInk, 0.4f));
  p.PopTransform();
  Twinkle(p, {40, 200}, 9, C(0xfff3c0));
  Twinkle(p, {184, 190}, 7, C(0xfff3c0));
}
void F11_3(Painter& p) {  // moon rabbit pounding rice cakes
  GroundShadow(p, 110, kGround, 92);
  const Color fur = C(0xfbf8f4);
  Convex(p, {{130, kGround + 2}, {196, kGround + 2}, {204, 70}, {122, 70}}, C(0x9a6236));
  // A dark ellipse with a smaller cream one forms the rim of the mortar and the dough inside it.
  p.FillEllipse({163, 70}, 40, 8, kInk);
  p.FillEllipse({163, 70}, 36, 5, kCream);
  p.FillCircle({150, 76}, 8, C(0xffd4e0));
  p.FillCircle({170, 76}, 8, kWhite);
  Oval(p, {82, 64}, 48, 50, fur);
  Oval(p, {70, 142}, 13, 38, fur, 8);
  Oval(p, {98, 142}, 13, 38, fur, -8);
  p.FillEllipse({70, 144}, 6, 26, C(0xffd4e0), 8);
  p.FillEllipse({98, 144}, 6, 26, C(0xffd4e0), -8);
  // The head comes after the ears and hides their lower ends.
  Disc(p, {84, 104}, 34, fur);
  p.FillCircle({74, 108}, 4, kInk);
  p.FillCircle({96, 108}, 4, kInk);
  p.FillCircle({68, 96}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({102, 96}, 6, C(0xff8a9a, 0.55f));
  p.FillCircle({85, 99}, 3, kPink);
  // The mallet turns around a point on its handle; its head lies 56 to 80 along that axis.
  p.PushTransform(Affine::Translate({134, 100}) * Affine::Rotate(-30));
  Box(p, {-5, -20, 10, 80}, 4, kWood, 3);
  Box(p, {-20, 56, 40, 24}, 8, kWoodDark, 3);
  p.PopTransform();
}
void F11_4(Painter& p) {  // Full Moon Lantern
  GroundShadow(p, 110, kGround, 70);
  p.FillCircle({110, 130}, 86, Alpha(C(0xfff3c0), 0.12f));
  // The two halos add up, so the glow is stronger near the lantern. The disc is painted over them.
  p.FillCircle({110, 130}, 80, Alpha(C(0xfff3c0), 0.2f));
  Block(p, {70, kGround, 80, 20}, 6, C(0x3a4a7a));
  Box(p, {102, 32, 16, 30}, 4, C(0x3a4a7a), 3);
  Disc(p, {110, 130}, 66, C(0xfff1b8), 5);
  p.FillCircle({110, 130}, 48, C(0xfffbe0));
  p.FillCircle({88, 150}, 10, Alpha(C(0xf0dc98), 0.8f));
  p.FillCircle({132, 114}, 8, Alpha(C(0xf0dc98), 0.8f));
  Box(p, {88, 58, 44, 12}, 4, C(0xd8403a), 3);
  Box(p, {88, 190, 44, 12}, 4, C(0xd8403a), 3);
  Seg(p, {110, 202}, {110, 214}, kInk, 4);
  for (int i = 0; i < 3; ++i) Seg(p, {100.0f + i * 10, 58}, {100.0f + i * 10, 38}, C(0xd8403a), 3);
}

// Magic
void F12_0(Painter& p) {  // spellbook on a lectern
  GroundShadow(p, 110, kGround, 60);
  Block(p, {70, kGround, 80, 18}, 6, C(0x4a2a6a));
  Box(p, {100, 30, 20, 90}, 4, C(0x5a3a7a));
  p.PushTransform(Affine::Translate({110, 140}) * Affine::Rotate(10));
  Convex(p, {{-90, -26}, {90, -26}, {86, 6}, {-86, 6}}, C(0x7a2a4a));
  Shape(p, {{-84, -10}, {0, -18}, {0, 56}, {-84, 62}}, C(0xf4ead0), 3);
  Shape(p, {{0, -18}, {84, -10}, {84, 62}, {0, 56}}, C(0xf4ead0), 3);
  // Signs on the pages are set while the transform is active, so they lie in the plane of the
  // book.
  p.FillPolygon(StarPts({-42, 24}, 20, 9), C(0xb58cf0));
  p.FillRing({42, 24}, 14, 18, C(0xb58cf0));
  p.FillPolygon(StarPts({42, 24}, 10, 5, 6), C(0xb58cf0));
  p.PopTransform();
  Twinkle(p, {50, 196}, 10, C(0xfff3c0));
  Twinkle(p, {176, 200}, 8, C(0xc8a8ff));
}
void F12_1(Painter& p) {  // crystal ball on a stand
  GroundShadow(p, 110, kGround, 64);
  p.FillCircle({110, 128}, 78, Alpha(C(0xc8a8ff), 0.18f));
  Convex(p, {{58, kGround + 2}, {162, kGround + 2}, {140, 56}, {80, 56}}, C(0xd8a840));
  Box(p, {70, 52, 80, 16}, 6, C(0xe8b84a), 3);
  Disc(p, {110, 126}, 60, C(0xb8a0f0));
  // The gradient disc is 6 smaller than the Disc below it, which leaves 4 of ink and a thin edge
  // of the base colour.
  p.FillCircleGradient({110, 126}, 54, C(0xe8dcff), C(0x9a7ad8));
  p.FillEllipse({110, 116}, 22, 10, Alpha(C(0xff8fd0), 0.5f), 20);
  Twinkle(p, {96, 140}, 10, kWhite);
  Shine(p, {88, 156}, 16, 9, 30);
}
void F12_2(Painter& p) {  // potion shelf
  GroundShadow(p, 110, kGround, 90);
  Box(p, {24, kGround, 14, 190}, 3, C(0x5a3a7a), 3);
  Box(p, {182, kGround, 14, 190}, 3, C(0x5a3a7a), 3);
  const Color potions[] = {C(0x7cf0c0), C(0xff8fd0), C(0x8fc8ff), C(0xffe27a), C(0xc8a8ff), C(0xff9f7a)};
  for (int row = 0; row < 3; ++row) {
    const float y = kGround + 14 + row * 62;
    Box(p, {16, y, 188, 12}, 3, C(0x7a4a8a), 3);
    // As on the beaker shelf, the third board is the top and stays empty, and k never passes the
    // last of the six potions.
    if (row == 2) break;
    for (int i = 0; i < 3; ++i) {
      const float x = 60.0f + i * 50;
      const int k = row * 3 + i;
      Disc(p, {x, y + 30}, 19, potions[k], 3);
      Box(p, {x - 6, y + 44, 12, 14}, 2, C(0xe0d0f0), 3);
      Box(p, {x - 8, y + 54, 16, 6}, 2, kWoodDark, 2);
      p.FillCircle({x - 7, y + 36}, 4, Alpha(kWhite, 0.7f));
    }
  }
}
void F12_3(Painter& p) {  // broom and wizard hat
  GroundShadow(p, 110, kGround, 80);
  p.PushTransform(Affine::Translate({70, 110}) * Affine::Rotate(-12));
  Box(p, {-5, -20, 10, 120}, 4, kWood, 3);
  // The bristles point down from the end of the stick: in these coordinates y gets smaller towards
  // the sweeping end.
  Shape(p, {{-8, -16}, {8, -16}, {26, -96}, {-26, -96}}, C(0xe8c070), 4);
  for (int i = 0; i < 4; ++i) Seg(p, {-12.0f + i * 8, -30}, {-20.0f + i * 13, -90}, C(0xc89a4a), 2.5f);
  p.FillRect({-10, -26, 20, 8}, C(0xb04a6a));
  p.PopTransform();
  Oval(p, {150, 40}, 56, 16, C(0x5a3a9a));
  Shape(p, {{112, 44}, {188, 44}, {166, 120}, {190, 160}, {150, 130}}, C(0x5a3a9a), 4);
  p.FillRect({116, 48, 68, 10}, kGold);
  StarShape(p, {150, 84}, 11, kGold, 2);
  Twinkle(p, {192, 170}, 8, C(0xfff3c0));
}
void F12_4(Painter& p) {  // Bubbling Cauldron
  GroundShadow(p, 110, kGround, 96);
  Flame(p, {80, kGround}, 24);
  Flame(p, {110, kGround}, 30);
  Flame(p, {140, kGround}, 24);
  // The offset changes sign at the middle, so both legs lean inwards: from 40 to 56 and from 180
  // to 164.
  for (float x : {40.0f, 180.0f}) Seg(p, {x, kGround + 2}, {x + (x < 100 ? 16 : -16), 60}, kInk, 8);
  Oval(p, {110, 96}, 86, 62, C(0x3a3448));
  p.FillEllipse({110, 84}, 60, 34, C(0x4a4460));
  Oval(p, {110, 150}, 90, 18, C(0x2a2434));
  p.FillEllipse({110, 152}, 78, 10, C(0x7cf0a0));
  const Vec2 bubbles[] = {{80, 168}, {110, 178}, {140, 170}, {96, 196}, {128, 200}, {112, 212}};
  // i / 2 is an integer division, so the radii come in pairs: 8, 8, 6.5, 6.5, 5 and 5. The list
  // goes upwards, and the bubbles shrink as they rise.
  for (int i = 0; i < 6; ++i) Disc(p, bubbles[i], 8.0f - (i / 2) * 1.5f, C(0x9ef8c0), 2.5f);
  Seg(p, {150, 150}, {186, 204}, kWoodDark, 7);
  Shine(p, {70, 112}, 16, 8, 20);
}

// Underworld
void F13_0(Painter& p) {  // brazier
  GroundShadow(p, 110, kGround, 64);
  for (float x : {66.0f, 110.0f, 154.0f}) Seg(p, {110, 100}, {x, kGround + 4}, C(0x2a2228), 8);
  Shape(p, {{42, 122}, {178, 122}, {156, 90}, {64, 90}}, C(0x4a3a40), 5);
  p.FillRect({46, 112, 128, 6}, C(0xd8a840));
  Flame(p, {90, 122}, 30);
  Flame(p, {130, 122}, 34);
  // The middle flame is the largest and comes after the two beside it, to stand in front. The glow
  // that follows is laid over all three.
  Flame(p, {110, 122}, 44);
  p.FillCircle({110, 160}, 54, Alpha(C(0xff7a2a), 0.15f));
}
void F13_1(Painter& p) {  // crystal cluster
  GroundShadow(p, 110, kGround, 82);
  p.FillCircle({110, 90}, 86, Alpha(C(0xff5a6a), 0.12f));
  // Position, height, width and lean of each crystal. The order is the paint order: the tall
  // middle one covers the two next to it, and the small outer ones come last.
  const struct {
    float x, h, w, deg;
    uint32_t col;
  } cs[] = {{70, 110, 26, 18, 0xb04a8a},
            {150, 120, 26, -16, 0xc84a5a},
            {110, 170, 32, 0, 0xe0506a},
            {46, 70, 20, 30, 0xd86aa0},
            {176, 80, 20, -30, 0xb04a8a}};
  for (const auto& c : cs) {
    // The origin is the foot of the crystal, so the lean swings its tip and leaves the foot in
    // place. The rock painted at the end hides all the feet.
    p.PushTransform(Affine::Translate({c.x, kGround + 14}) * Affine::Rotate(c.deg));
    Convex(p, {{-c.w / 2, 0}, {c.w / 2, 0}, {c.w / 2, c.h * 0.8f}, {0, c.h}, {-c.w / 2, c.h * 0.8f}}, C(c.col));
    p.FillConvex({{-c.w / 2 + 4, 4}, {-2, 4}, {-2, c.h * 0.9f}, {-c.w / 2 + 4, c.h * 0.78f}}, Alpha(kWhite, 0.3f));
    p.PopTransform();
  }
  Shape(p, {{20, kGround}, {200, kGround}, {180, 30}, {40, 30}}, C(0x3a2a2a), 4);
}
void F13_2(Painter& p) {  // iron gate
  GroundShadow(p, 110, kGround, 96);
  const Color iron = C(0x3a3440);
  Box(p, {14, kGround, 26, 190}, 4, C(0x5a4a4a));
  Box(p, {180, kGround, 26, 190}, 4, C(0x5a4a4a));
  Flame(p, {27, 204}, 10);
  Flame(p, {193, 204}, 10);
  for (int i = 0; i < 6; ++i) {
    const float x = 54.0f + i * 22;
    Seg(p, {x, kGround + 4}, {x, 160}, iron, 6);
    // The point overlaps its bar by 2 and has the same colour, so the two look like one spear.
    p.FillConvex({{x - 7, 158}, {x + 7, 158}, {x, 174}}, iron);
  }
  Seg(p, {40, 60}, {180, 60}, iron, 8);
  Seg(p, {40, 130}, {180, 130}, iron, 8);
  p.StrokePolyline(ArcPts({110, 130}, 44, 20, 160, 10), 6, iron);
  Disc(p, {110, 96}, 12, C(0xd8a840), 3);
}
void F13_3(Painter& p) {  // pomegranate on a pedestal
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 110, 64, C(0x4a3a40));
  p.FillRect({78, 60, 64, 6}, C(0xd8a840));
  Disc(p, {110, 150}, 42, C(0xc8303a));
  Shape(p, {{96, 188}, {124, 188}, {130, 204}, {118, 196}, {110, 206}, {102, 196}, {90, 204}}, C(0xa8202a), 3);
  // A pale section opens the fruit at the bottom; the seeds are then placed inside it.
  p.FillArc({110, 146}, 30, 200, 140, C(0xf4d8c8));
  for (int i = 0; i < 6; ++i) p.FillCircle({92.0f + i * 7, 132.0f + (i % 2) * 5}, 4, C(0xe8304a));
  Shine(p, {92, 168}, 10, 6, 30);
}
void F13_4(Painter& p) {  // Throne of Hades
  GroundShadow(p, 110, kGround, 100);
  const Color stone = C(0x2e2630), gold = C(0xd8a840);
  Shape(p, {{40, 70}, {180, 70}, {180, 180}, {160, 214}, {138, 190}, {110, 214}, {82, 190}, {60, 214}, {40, 180}},
        stone, 5);
  p.FillConvex({{62, 80}, {158, 80}, {158, 170}, {110, 196}, {62, 170}}, C(0x8a1a2a));
  p.FillPolygon(StarPts({110, 150}, 16, 7), gold);
  Block(p, {26, kGround, 168, 34}, 6, stone);
  // The cushion covers the lower part of the backrest, and the armrests come after it to enclose
  // it.
  Block(p, {40, 46, 140, 30}, 8, C(0xb8283a));
  Box(p, {18, 48, 30, 70}, 6, stone);
  Box(p, {172, 48, 30, 70}, 6, stone);
  Disc(p, {33, 122}, 10, gold, 3);
  Disc(p, {187, 122}, 10, gold, 3);
  p.FillRect({30, 40, 160, 5}, gold);
  Flame(p, {33, 132}, 16);
  Flame(p, {187, 132}, 16);
}

// Ocean
void F14_0(Painter& p) {  // treasure chest
  GroundShadow(p, 110, kGround, 90);
  const Color wood = C(0xa8663a);
  Shape(p, {{30, 110}, {190, 110}, {200, 170}, {20, 170}}, C(0x7a4420), 5);
  // Coins and gem lie over the lid and before the front of the chest, which then hides their lower
  // halves.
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
void F14_1(Painter& p) {  // branching coral
  GroundShadow(p, 110, kGround, 72);
  const Color coral = C(0xff7a8a);
  const struct {
    float x0, y0, x1, y1;
  } br[] = {{110, 20, 110, 150},  {110, 70, 60, 130},  {60, 130, 48, 180}, {110, 90, 164, 150},
            {164, 150, 176, 196}, {110, 150, 92, 200}, {60, 130, 30, 150}, {164, 150, 194, 160}};
  for (const auto& b : br) Seg(p, {b.x0, b.y0}, {b.x1, b.y1}, kInk, 24);
  // All branches get their ink first and their colour second. Where they meet, the colour of one
  // covers the ink of another, and the coral becomes a single outline, with 24 against 16 leaving
  // 4 of ink.
  for (const auto& b : br) Seg(p, {b.x0, b.y0}, {b.x1, b.y1}, coral, 16);
  for (const Vec2& d : {Vec2{100, 60}, Vec2{70, 140}, Vec2{150, 120}, Vec2{120, 170}})
    p.FillCircle(d, 3, Light(coral, 0.4f));
  Shape(p, {{40, kGround}, {180, kGround}, {160, 34}, {60, 34}}, C(0xd8c8a8), 4);
}
void F14_2(Painter& p) {  // giant clam with a pearl
  GroundShadow(p, 110, kGround, 96);
  const Color shell = C(0xc8a8f0);
  std::vector<Vec2> top{{24, 100}};
  for (const Vec2& v : Arch({110, 100}, 86, 90, true, 14)) top.push_back(v);
  // Moves the hinge at (110, 100) to the origin, turns and moves it back. The points inside can
  // thus stay in the coordinates of the box, and the upper shell opens around the hinge.
  p.PushTransform(Affine::Translate({110, 100}) * Affine::Rotate(-8) * Affine::Translate({-110, -100}));
  Shape(p, top, Light(shell, 0.15f), 5);
  for (int i = 1; i < 6; ++i) {
    const float a = Rad(i * 30.0f);
    Seg(p, {110, 100}, {110 + std::cos(a) * 80, 100 + std::sin(a) * 84}, Dark(shell, 0.2f), 3);
  }
  p.PopTransform();
  // The lower shell isn't turned; the pearl comes last and lies over the joint.
  std::vector<Vec2> low{{196, 100}};
  for (const Vec2& v : Arch({110, 100}, 86, 74, false, 14)) low.push_back(v);
  Shape(p, low, shell, 5);
  Disc(p, {110, 104}, 22, C(0xfaf6ff));
  Shine(p, {102, 112}, 7, 5, 30);
}
void F14_3(Painter& p) {  // anchor
  GroundShadow(p, 110, kGround, 80);
  const Color iron = C(0x6a7a8a);
  p.FillRing({110, 184}, 12, 26, kInk);
  p.FillRing({110, 184}, 15, 23, iron);
  Box(p, {98, 40, 24, 134}, 6, iron);
  Box(p, {60, 138, 100, 18}, 8, iron);
  // The arms are a ring section around the lower end of the shank, from 190 to 350 degrees; the
  // two flukes are then set on its ends.
  Shape(p, ArcBand({110, 96}, 56, 76, 190, 350, 14), iron, 5);
  Shape(p, {{26, 84}, {46, 120}, {60, 78}}, iron, 4);
  Shape(p, {{194, 84}, {174, 120}, {160, 78}}, iron, 4);
  p.StrokePolyline({{110, 184}, {140, 196}, {170, 176}, {180, 140}}, 5, C(0xd8b878));
}
void F14_4(Painter& p) {  // Coral Reef Aquarium
  GroundShadow(p, 110, kGround, 104);
  Block(p, {16, kGround, 188, 46}, 8, C(0x2e5a8a));
  Box(p, {10, 56, 200, 152}, 8, C(0xd8e4ec));
  // The water covers the glass box except for a rim of 8, 4 of which are ink; everything in the
  // tank has to stay within this rect, as nothing clips it.
  p.FillRectGradient({18, 64, 184, 134}, C(0x2f7ac0), C(0x7ad0f0));
  p.FillRect({18, 64, 184, 20}, C(0xf2d9a2));
  p.FillRoundedRect({40, 76, 14, 50}, 7, C(0xff7a8a));
  p.FillRoundedRect({28, 90, 12, 30}, 6, C(0xff7a8a));
  p.FillRoundedRect({150, 76, 16, 60}, 8, C(0xffa05a));
  p.FillRoundedRect({168, 84, 12, 34}, 6, C(0xffa05a));
  p.FillCircle({100, 86}, 14, C(0xc87af0));
  Fish(p, {90, 150}, 16, C(0xffb34a), false);
  Fish(p, {150, 170}, 12, C(0xffd24a), true);
  Fish(p, {60, 176}, 10, C(0xff8fa3), false);
  Bubble(p, {120, 130}, 6);
  Bubble(p, {126, 150}, 8);
  p.FillRect({18, 190, 184, 8}, Alpha(kWhite, 0.35f));
  Box(p, {6, 200, 208, 14}, 5, C(0x2e5a8a), 3);
}

// Sky and myth
void F15_0(Painter& p) {  // amphora on a pedestal
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 86, 64, C(0xf7f2e8));
  const Color clay = C(0xe8a060);
  p.FillRing({78, 170}, 10, 16, kInk);
  p.FillRing({142, 170}, 10, 16, kInk);
  Shape(p, {{90, 86}, {130, 86}, {152, 130}, {132, 176}, {126, 204}, {94, 204}, {88, 176}, {68, 130}}, clay, 4);
  p.FillRect({74, 124, 72, 12}, C(0x3a2a20));
  // Squares in the colour of the clay on the dark band look like gaps in the pattern.
  for (int i = 0; i < 4; ++i) p.FillRect({82.0f + i * 16, 127, 8, 6}, clay);
  Shine(p, {90, 150}, 6, 14, -10);
}
void F15_1(Painter& p) {  // golden lyre
  GroundShadow(p, 110, kGround, 60);
  Pedestal(p, 110, 60, 70, C(0xf7f2e8));
  const Color gold = kGold;
  p.StrokePolyline({{80, 66}, {56, 110}, {64, 160}, {48, 196}}, 14, kInk);
  p.StrokePolyline({{140, 66}, {164, 110}, {156, 160}, {172, 196}}, 14, kInk);
  // The same two curves again, 8 wide on 14 of ink, so 3 remain on each side. The point lists have
  // to stay equal in both passes.
  p.StrokePolyline({{80, 66}, {56, 110}, {64, 160}, {48, 196}}, 8, gold);
  p.StrokePolyline({{140, 66}, {164, 110}, {156, 160}, {172, 196}}, 8, gold);
  Box(p, {58, 172, 104, 14}, 6, gold, 3);
  Box(p, {70, 58, 80, 16}, 6, gold, 3);
  for (int i = 0; i < 5; ++i) p.FillRect({82.0f + i * 13, 74, 2, 98}, C(0xfff3d0));
}
void F15_2(Painter& p) {  // cloud seat
  GroundShadow(p, 110, kGround, 92);
  const Color cloud = C(0xf8fbff);
  // The five puffs and the base are laid down in ink first and then in white, 4 smaller. The white
  // covers the inner ink, so one outline surrounds the whole cloud. Both lists must hold the same
  // centres.
  for (const Vec2& c : {Vec2{56, 76}, Vec2{110, 96}, Vec2{164, 78}, Vec2{84, 130}, Vec2{140, 126}})
    p.FillCircle(c, 46, kInk);
  p.FillRoundedRect({14, kGround + 6, 192, 70}, 35, kInk);
  for (const Vec2& c : {Vec2{56, 76}, Vec2{110, 96}, Vec2{164, 78}, Vec2{84, 130}, Vec2{140, 126}})
    p.FillCircle(c, 42, cloud);
  p.FillRoundedRect({18, kGround + 10, 184, 62}, 31, cloud);
  p.FillRoundedRect({30, kGround + 10, 160, 16}, 8, C(0xdce8f4));
  Shine(p, {84, 150}, 16, 8, 10);
  Twinkle(p, {190, 160}, 10, kGold);
}
void F15_3(Painter& p) {  // laurel wreath on a stand
  GroundShadow(p, 110, kGround, 56);
  Pedestal(p, 110, 70, 60, C(0xf7f2e8));
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 7; ++i) {
      // Starts 30 degrees from the lowest point and goes up on both sides in steps of 21. The last
      // leaves are at 156 degrees, which keeps the wreath open at the top and leaves room for the
      // bow below.
      const float a = Rad(270 + side * (30.0f + i * 21));
      const Vec2 c{110 + std::cos(a) * 56, 140 + std::sin(a) * 56};
      // Adding 90 degrees turns the leaf along the circle, and the further 30 tilt it outwards,
      // mirrored by side.
      p.FillEllipse(c, 15, 8, kInk, a * 180 / kPi + 90 + side * 30);
      p.FillEllipse(c, 12, 5.5f, kGold, a * 180 / kPi + 90 + side * 30);
    }
  Box(p, {98, 74, 24, 20}, 6, C(0xe8534a), 3);
}
void F15_4(Painter& p) {  // Lightning Altar
  GroundShadow(p, 110, kGround, 96);
  const Color marble = C(0xfbf8f2), gold = C(0xe8c060);
  // The glow is painted first, so altar, clouds and bolt stand out in front of it.
  p.FillCircle({110, 156}, 60, Alpha(C(0xfff0a0), 0.3f));
  Block(p, {20, kGround, 180, 22}, 6, gold);
  Box(p, {40, 32, 140, 62}, 4, marble);
  for (int i = 1; i < 5; ++i) p.FillRect({40.0f + i * 28 - 2, 40, 4, 46}, C(0xe6dfd2));
  Block(p, {28, 90, 164, 20}, 6, gold);
  Cloud(p, {60, 120}, 22);
  Cloud(p, {162, 118}, 22);
  Bolt(p, {110, 162}, 50, C(0xffe05a));
  Twinkle(p, {172, 196}, 9, kWhite);
  Twinkle(p, {46, 180}, 7, kWhite);
}

// --- special storeys ----------------------------------------------------------

void Door(Painter& p, Rect r, Color wood) {
  std::vector<Vec2> arch{{r.x, r.y}, {r.x + r.w, r.y}};
  // The half circle has a radius of half the width and its centre that much below the top edge, so
  // the door ends exactly at r.y + r.h. A door of 200 x 300 at y = 80 has its centre at 280 and
  // its top at 380. The height must be at least half the width.
  for (const Vec2& v : Arch({r.x + r.w / 2, r.y + r.h - r.w / 2}, r.w / 2, r.w / 2, true, 14)) arch.push_back(v);
  Shape(p, arch, Dark(wood, 0.3f), 5);
  // The same outline with 12 less on the sides and top; the difference remains as the door frame.
  std::vector<Vec2> in{{r.x + 12, r.y}, {r.x + r.w - 12, r.y}};
  for (const Vec2& v : Arch({r.x + r.w / 2, r.y + r.h - r.w / 2}, r.w / 2 - 12, r.w / 2 - 12, true, 14))
    in.push_back(v);
  p.FillPolygon(in, wood);
  p.FillRect({r.x + r.w / 2 - 3, r.y, 6, r.h - 12}, Dark(wood, 0.3f));
  for (int s = 0; s < 2; ++s) {
    // The second leaf is offset so that the panels mirror each other: for a width of 200 they
    // cover 24 to 82 and 118 to 176.
    const float x = r.x + 24 + s * (r.w / 2 - 6);
    p.FillRoundedRect({x, r.y + 20, r.w / 2 - 42, r.h * 0.35f}, 6, Light(wood, 0.12f));
    p.FillRoundedRect({x, r.y + r.h * 0.45f, r.w / 2 - 42, r.h * 0.25f}, 6, Light(wood, 0.12f));
  }
  p.FillCircle({r.x + r.w / 2 - 14, r.y + r.h * 0.42f}, 6, kGold);
  p.FillCircle({r.x + r.w / 2 + 14, r.y + r.h * 0.42f}, 6, kGold);
}

void GroundStorey(Painter& p) {  // 1080 x 600: entrance hall with the egg's nest place
  // This storey has its own height and floor line, 600 and 80, so the room helpers Wall and
  // Skirting, which count on 520 and 64, aren't used for them.
  constexpr float H = 600, F = 80;
  p.FillRectGradient({0, F, 1080, H - F}, C(0xf8dcc0), C(0xfdf0e0));
  p.FillRect({0, F, 1080, 110}, C(0xe8b890));
  p.FillRect({0, F + 106, 1080, 8}, C(0xc98e55));
  p.FillRect({0, F + 105, 1080, 3}, kInk);
  // Two translucent discs, one inside the other, brighten the middle of the hall above the dais.
  p.FillCircle({540, 260}, 210, Alpha(C(0xfff3c0), 0.35f));
  p.FillCircle({540, 260}, 140, Alpha(C(0xfff3c0), 0.4f));
  Door(p, {60, F, 200, 300}, C(0xc98e55));
  Door(p, {820, F, 200, 300}, C(0xc98e55));
  Window(p, {300, 300, 130, 190}, C(0xe2b07a), C(0xd8f1fb), C(0x9ed5f2));
  Window(p, {650, 300, 130, 190}, C(0xe2b07a), C(0xd8f1fb), C(0x9ed5f2));
  // School emblem: a shield with a feather.
  Shape(p, {{480, 540}, {600, 540}, {600, 490}, {540, 446}, {480, 490}}, C(0xf2a04a), 5);
  // The inner shield is 12 inside the outer one and leaves a coloured border next to the ink.
  p.FillConvex({{492, 528}, {588, 528}, {588, 494}, {540, 460}, {492, 494}}, C(0xffd46a));
  p.PushTransform(Affine::Translate({540, 500}) * Affine::Rotate(-35));
  p.FillEllipse({0, 0}, 10, 28, C(0x8fd3f4));
  p.FillRect({-1.5f, -30, 3, 56}, kInk);
  p.PopTransform();
  Bunting(p, 280, 470, 566, 14, {C(0xffd46a), C(0xff9f7a), C(0x9fd67a), C(0x8fd3f4)});
  Bunting(p, 610, 800, 566, 14, {C(0x8fd3f4), C(0x9fd67a), C(0xff9f7a), C(0xffd46a)});
  // Plants by the doors.
  for (float x : {290.0f, 790.0f}) {
    // Here the leaves follow the pot and hang over its rim.
    Pot(p, x, F, 50, 40, C(0xd9805a));
    p.FillCircle({x, F + 74}, 26, kLeaf);
    p.FillCircle({x - 16, F + 62}, 18, C(0x6fbf52));
    p.FillCircle({x + 16, F + 64}, 18, C(0x6fbf52));
  }
  // The nest place: a round dais with a rug.
  Pillars(p, C(0xc98e55));
  p.FillRect({0, F - 3, 1080, 3}, kInk);
  FloorTiles(p, C(0xf0d8b8), C(0xe6c8a0), 72);
  p.FillRect({0, F - 20, 1080, 20}, C(0xf0d8b8));
  p.FillRect({0, F - 20, 1080, 17}, C(0xe6c8a0));
  Oval(p, {540, 64}, 230, 40, C(0xc98e55), 0, 5);
  // Each ring of the dais is smaller and its centre slightly higher, which makes the flat ellipses
  // look like steps seen from above.
  p.FillEllipse({540, 70}, 206, 28, C(0xe2b07a));
  p.FillEllipse({540, 72}, 170, 20, C(0xf28a8a));
  p.FillEllipse({540, 73}, 150, 15, C(0xffb0a0));
  p.FillRect({0, H - 22, 1080, 22}, C(0xc98e55));
  p.FillRect({0, H - 25, 1080, 4}, kInk);
}

void HeavenStorey(Painter& p) {  // 1080 x 500: clouds and soft light
  p.FillRectGradient({0, 0, 1080, 500}, C(0xfff8f0), C(0xd8ecff));
  for (int i = 0; i < 9; ++i) {
    const float x = 60.0f + i * 120;
    // The lower ends are moved by (i - 4) * 30 towards the middle: the first beam goes 120 to the
    // right, the fifth stays, the last goes 120 to the left.
    p.FillConvex({{x, 500}, {x + 50, 500}, {x + 90 - (i - 4) * 30.0f, 90}, {x - 30 - (i - 4) * 30.0f, 90}},
                 Alpha(C(0xfff3c0), 0.22f));
  }
  const Color bow[] = {C(0xff9aa8), C(0xffc98a), C(0xfff0a0), C(0xb8eaa8), C(0xa8d8ff), C(0xc8b8f8)};
  // Six bands of 16 that touch without a gap: the inner radius of one, 330 for the first, is the
  // outer radius of the next. They go from the outside in.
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
  // Twelve puffs, 88.7 apart with a radius of 52, reach from 0 to 1080 and hide the straight edge
  // of the floor.
  for (int i = 0; i < 12; ++i)
    p.FillCircle({52.0f + i * 88.7f, 60 + (i % 2) * 10.0f}, 52, i % 2 ? C(0xffffff) : C(0xf4f8ff));
  for (int i = 0; i < 12; ++i) p.FillCircle({62.0f + i * 88.7f, 82 + (i % 2) * 6.0f}, 18, Alpha(kWhite, 0.9f));
}

void GraduationArea(Painter& p) {  // 1080 x 600: stage with banner and confetti
  constexpr float H = 600;
  p.FillRectGradient({0, 0, 1080, H}, C(0xf8e4c8), C(0xfff4e2));
  // Side walls in perspective.
  p.FillConvex({{0, 0}, {130, 100}, {130, 520}, {0, H}}, C(0xe8c8a0));
  // The wall on the right mirrors the left one; both narrow towards the back wall between x = 130
  // and 950.
  p.FillConvex({{1080, 0}, {1080, H}, {950, 520}, {950, 100}}, C(0xe8c8a0));
  p.FillRect({127, 100, 4, 420}, Alpha(kInk, 0.5f));
  p.FillRect({949, 100, 4, 420}, Alpha(kInk, 0.5f));
  // Curtains on the back wall.
  for (int s = 0; s < 2; ++s) {
    // The curtains hang at the ends of the back wall; x is the left edge of each cloth and places
    // its fold.
    const float x = s ? 830 : 130;
    p.FillConvex(s ? std::vector<Vec2>{{950, 120}, {950, 520}, {830, 520}, {900, 120}}
                   : std::vector<Vec2>{{130, 120}, {180, 120}, {250, 520}, {130, 520}},
                 C(0xc0384a));
    p.FillRect({x + (s ? 60.0f : 30.0f), 130, 10, 380}, Alpha(C(0xe05a6a), 0.7f));
  }
  p.FillRect({130, 500, 820, 30}, C(0xc0384a));
  // Ten scallops of 82 cover the 820 of the back wall exactly, from 130 to 950.
  for (int i = 0; i < 10; ++i) p.FillConvex(Arch({171.0f + i * 82, 500}, 41, 22, false, 8), C(0xc0384a));
  // Spotlights.
  p.FillConvex({{380, 530}, {420, 530}, {560, 110}, {330, 110}}, Alpha(C(0xfff3c0), 0.25f));
  p.FillConvex({{660, 530}, {700, 530}, {750, 110}, {520, 110}}, Alpha(C(0xfff3c0), 0.25f));
  // Banner.
  PanelHeader(p, {290, 400, 500, 80});
  Bunting(p, 140, 940, 390, 40, {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0)});
  // Confetti.
  const Color conf[] = {C(0xff6b81), C(0xffd24a), C(0x5ab4f0), C(0x7cc95a), C(0xb58cf0), C(0xff9f43)};
  for (int i = 0; i < 36; ++i) {
    // Spreads the confetti by stepping with 211 and 137 and wrapping at 760 and 330. i = 5 gives x
    // = 160 + 295 = 455 and y = 140 + 25 = 165. No random numbers are involved, so the pieces
    // don't jump between redraws.
    const float x = 160 + std::fmod(i * 211.0f, 760.0f), y = 140 + std::fmod(i * 137.0f, 330.0f);
    // Every third piece is round, the others are small turned rectangles.
    if (i % 3 == 0)
      p.FillCircle({x, y}, 5, conf[i % 6]);
    else
      Turned(p, {x, y}, 14, 7, i * 47.0f, conf[i % 6]);
  }
  // Stage.
  p.FillConvex({{0, 0}, {1080, 0}, {1080, 60}, {0, 60}}, C(0xa8663a));
  p.FillRect({0, 0, 1080, 6}, Dark(C(0xa8663a), 0.3f));
  p.FillConvex({{0, 60}, {1080, 60}, {950, 100}, {130, 100}}, C(0xd8a068));
  // The boards converge: 90 apart at the front and 68.3 apart at the back. For i = 6 both ends are
  // at x = 540, so the middle line is vertical.
  for (int i = 1; i < 12; ++i) p.Line({90.0f * i, 60}, {130 + (820.0f / 12) * i, 100}, 2, Alpha(kInk, 0.25f));
  p.FillRect({0, 57, 1080, 6}, kGold);
  for (int i = 0; i < 9; ++i) StarShape(p, {60.0f + i * 120, 30}, 11, kGold, 3);
}

void ShopStorey(Painter& p) {  // 1080 x 520: cosy snack shop
  Wall(p, C(0xfdf2e0), C(0xfff8ee));
  for (float x = 0; x < RW; x += 60) p.FillRect({x, kFloorTop, 30, RH - kFloorTop}, C(0xdff3e8));
  // Awning.
  for (int i = 0; i < 18; ++i) {
    const Color c = i % 2 ? kWhite : C(0xe8534a);
    // 18 stripes of 60 fill the width; the scallop below uses the same colour and continues its
    // stripe.
    p.FillRect({i * 60.0f, 440, 60, 58}, c);
    p.FillConvex(Arch({30.0f + i * 60, 440}, 30, 18, false, 8), c);
  }
  p.FillRect({0, 437, RW, 3}, Alpha(kInk, 0.25f));
  // Shelves with snacks.
  for (int s = 0; s < 2; ++s) {
    const float x0 = s ? 760.0f : 60.0f;
    for (int row = 0; row < 2; ++row) {
      const float y = 200.0f + row * 110;
      Box(p, {x0, y, 260, 14}, 4, kWood, 3);
      for (int i = 0; i < 4; ++i) {
        const float x = x0 + 20 + i * 62;
        // Picks one of four snacks. row * 4 leaves the remainder unchanged, so the left shelves
        // hold 0, 1, 2, 3 and the right ones 1, 2, 3, 0, and each shelf has each kind once.
        const int k = (row * 4 + i + s) % 4;
        if (k == 0) {
          Box(p, {x, y + 12, 44, 56}, 10, C(0xe8f6ff, 0.9f), 3);
          const Color candy[] = {C(0xff6b81), C(0xffd24a), C(0x7cc95a)};
          for (int d = 0; d < 3; ++d) p.FillCircle({x + 12.0f + d * 10, y + 28.0f + (d % 2) * 12}, 6, candy[d]);
          Box(p, {x + 4, y + 64, 36, 10}, 3, C(0xe8534a), 3);
        } else if (k == 1) {
          Block(p, {x, y + 12, 46, 60}, 5, C(0xffc83d), 3);
          // The biscuit on the packet, at the middle of its width of 46.
          p.FillCircle({x + 23, y + 44}, 10, C(0xc07a3a));
        } else if (k == 2) {
          Box(p, {x + 10, y + 12, 26, 62}, 8, C(0x7cc4f0), 3);
          Box(p, {x + 15, y + 70, 16, 12}, 3, kWhite, 3);
        } else {
          Disc(p, {x + 23, y + 40}, 26, C(0xe2b07a), 3);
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
    Seg(p, {x, 437}, {x, 400}, kInk, 3);
    // Starts at the right end of the lower rim; the arch leads to the left end, and the closing
    // edge is the flat bottom, where the bulb is placed.
    std::vector<Vec2> shade{{x + 32, 370}};
    for (const Vec2& v : Arch({x, 370}, 32, 30, true, 10)) shade.push_back(v);
    Shape(p, shade, C(0xffc83d), 4);
    p.FillCircle({x, 366}, 10, C(0xfff3c0));
  }
  // Counter.
  Block(p, {360, kFloorTop, 360, 140}, 10, C(0xd8905a));
  for (int i = 0; i < 5; ++i) p.FillRect({390.0f + i * 70, kFloorTop + 16, 30, 96}, Alpha(kWhite, 0.12f));
  Box(p, {346, 196, 388, 20}, 6, C(0xf4e2c4));
  Box(p, {400, 214, 100, 56}, 8, C(0xb8c4d0));
  p.FillRect({416, 236, 68, 24}, C(0x7cf0a0));
  Box(p, {570, 214, 80, 70}, 20, C(0xe8f6ff, 0.9f), 3);
  // d % 2 is the column and d / 2 the row of the four biscuits in the jar.
  for (int d = 0; d < 4; ++d) p.FillCircle({588.0f + (d % 2) * 24, 236.0f + (d / 2) * 20}, 9, C(0xe2b07a));
  Box(p, {566, 278, 88, 12}, 4, C(0xe8534a), 3);
  Pillars(p, C(0xc98e55));
  Skirting(p, C(0xc98e55));
  FloorPlanks(p, C(0xd8a068), 140);
  Ceiling(p, C(0xc98e55));
}

void BuildingSite(Painter& p) {  // 1080 x 520: an empty plot waiting for a class
  // Fills the whole box, including the strip that Wall would leave out, as this picture has ground
  // instead of a floor.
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
    p.FillConvex({{x - 2, 94}, {x + 42, 94}, {x + 42, 211}, {x + 20, 229}, {x - 2, 211}}, kInk);
    // The same picket, drawn 4 smaller on the ink one. Both have a pointed top, so the outline
    // follows the point.
    p.FillConvex({{x + 2, 98}, {x + 38, 98}, {x + 38, 209}, {x + 20, 223}, {x + 2, 209}}, C(0xe8c08a));
  }
  p.FillRect({0, 120, RW, 14}, C(0xc98e55));
  p.FillRect({0, 180, RW, 14}, C(0xc98e55));
  // Sign on a post.
  Box(p, {528, 96, 24, 200}, 5, kWoodDark);
  Block(p, {400, 250, 280, 160}, 14, C(0xfff3d6));
  p.FillRect({418, 380, 244, 16}, C(0xffd24a));
  for (int i = 0; i < 9; ++i)
    p.FillConvex({{420.0f + i * 28, 380}, {436.0f + i * 28, 380}, {448.0f + i * 28, 396}, {432.0f + i * 28, 396}},
                 kInk);
  p.FillRect({418, 380, 244, 2}, kGold);
  // The green plus on the sign is the call to build here; it's painted over the board after the
  // warning stripe.
  OutlinedPlus(p, {540, 318}, 70, 24, kGreen);
  // Cone and bricks.
  Convex(p, {{90, 24}, {150, 24}, {126, 120}, {114, 120}}, kOrange);
  p.FillRect({104, 60, 32, 14}, kWhite);
  // Rows of 3, 2 and 1 bricks; each row is moved by 22, half a brick, so the pile forms a step
  // pyramid.
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 3 - r; ++i) Box(p, {900.0f + i * 44 + r * 22, 24.0f + r * 24, 44, 24}, 3, C(0xd9705a), 3);
}

void Scaffolding(Painter& p) {  // 1080 x 520 overlay
  // Meant as an overlay: no background is painted, so the storey underneath stays visible between
  // the poles.
  const Color steel = C(0x9aa4ae), plank = C(0xd8a868);
  // Diagonal braces first, poles and planks over them.
  for (int bay = 0; bay < 3; ++bay) {
    // The bays are 333 wide, as is the distance of the poles, so the braces run from pole to pole.
    const float x0 = 40.0f + bay * 333, x1 = x0 + 333;
    Seg(p, {x0, 80}, {x1, 200}, steel, 6);
    Seg(p, {x1, 210}, {x0, 360}, steel, 6);
  }
  for (int i = 0; i < 4; ++i) {
    const float x = 33.0f + i * 333;
    Box(p, {x, 20, 16, 480}, 4, steel, 3);
    // Couplings on the poles, 26 above the two given heights and thus just above the planks.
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
  for (float x = 96; x + 40 < 990; x += 48)
    p.FillConvex({{x, 74}, {x + 22, 74}, {x + 40, 106}, {x + 18, 106}}, C(0x3a3440));
  for (float x : {110.0f, 950.0f}) Box(p, {x, 0, 20, 72}, 4, C(0xe8534a), 3);
}

void Roof(Painter& p) {  // 1080 x 300
  const Color tile = C(0xe0604a), tileDark = C(0xc04a3a);
  Box(p, {820, 160, 60, 110}, 5, C(0xc98e55));
  p.FillRect({812, 256, 76, 16}, kInk);
  p.FillRect({816, 259, 68, 10}, C(0x9a6236));
  Shape(p, {{10, 30}, {1070, 30}, {930, 180}, {150, 180}}, tile, 5);
  for (int row = 0; row < 4; ++row) {
    // t tells how far up the slope a row lies: (50 - 30) / 150 = 0.13 for the first and 0.81 for
    // the last.
    const float y = 50.0f + row * 34, t = (y - 30) / 150;
    // The left and right limits move in with the slope, a little inside the edges of the roof, so
    // the rows of tiles get shorter towards the ridge.
    const float x0 = Lerp(22, 156, t), x1 = Lerp(1058, 924, t);
    for (float x = x0 + 20; x < x1 - 10; x += 40) p.FillConvex(Arch({x, y}, 20, 14, false, 6), tileDark);
  }
  // The ridge beam covers the upper edge of the tiles; the gable comes afterwards and stands in
  // front of both.
  Box(p, {140, 170, 800, 20}, 6, C(0xa8402e));
  // Gable with a clock and a flag.
  Shape(p, {{360, 150}, {720, 150}, {540, 262}}, C(0xfff0d8), 5);
  Clock(p, {540, 196}, 32, C(0xc98e55));
  Seg(p, {540, 262}, {540, 296}, kInk, 4);
  p.FillConvex({{542, 296}, {580, 286}, {542, 276}}, C(0x7cc95a));
  p.FillRect({0, 0, 1080, 32}, C(0xf4e2c4));
  p.FillRect({0, 28, 1080, 4}, kInk);
  for (float x = 40; x < 1060; x += 80) p.FillRect({x, 6, 40, 18}, C(0xe6ccaa));
}

// --- registration ---------------------------------------------------------------

using Drawing = void (*)(Painter&);

// The index is the number in the sprite name: StoreyLook asks for "room_" plus the class type, and
// entry t answers it. Reordering the entries would give classes the wrong room. With an entry
// missing, the array would end in a null pointer that's called when that room is painted.
constexpr Drawing kRooms[16] = {Room0, Room1, Room2,  Room3,  Room4,  Room5,  Room6,  Room7,
                                Room8, Room9, Room10, Room11, Room12, Room13, Room14, Room15};
// First index is the class type, as in kRooms, second the piece; they become furniture_t_k. Both
// tables must keep the same order of types, or the furniture no longer suits its room.
constexpr Drawing kFurniture[16][5] = {
    {F0_0, F0_1, F0_2, F0_3, F0_4},      {F1_0, F1_1, F1_2, F1_3, F1_4},      {F2_0, F2_1, F2_2, F2_3, F2_4},
    {F3_0, F3_1, F3_2, F3_3, F3_4},      {F4_0, F4_1, F4_2, F4_3, F4_4},      {F5_0, F5_1, F5_2, F5_3, F5_4},
    {F6_0, F6_1, F6_2, F6_3, F6_4},      {F7_0, F7_1, F7_2, F7_3, F7_4},      {F8_0, F8_1, F8_2, F8_3, F8_4},
    {F9_0, F9_1, F9_2, F9_3, F9_4},      {F10_0, F10_1, F10_2, F10_3, F10_4}, {F11_0, F11_1, F11_2, F11_3, F11_4},
    {F12_0, F12_1, F12_2, F12_3, F12_4}, {F13_0, F13_1, F13_2, F13_3, F13_4}, {F14_0, F14_1, F14_2, F14_3, F14_4},
    {F15_0, F15_1, F15_2, F15_3, F15_4}};

// One row per picture with a design box of its own.
struct Named {
  const char* name;
  Drawing draw;
  // The size of the box in which draw places its coordinates. It has to match the drawing: too
  // small a value makes it spill over its rect, too large a value leaves it shrunken.
  float w, h;
  // true fills the rect through Stretch and may distort, as for storeys and other backgrounds;
  // false keeps the proportions through Fit.
  bool stretch;
};
// The names are the keys under which the pictures are registered. The egg entries use lambdas
// without captures, which convert to plain function pointers, to fix the second argument of
// IconEgg.
constexpr Named kPictures[] = {
    {"ground_storey", GroundStorey, 1080, 600, true},
    {"heaven_storey", HeavenStorey, 1080, 500, true},
    {"graduation_area", GraduationArea, 1080, 600, true},
    {"shop_storey", ShopStorey, 1080, 520, true},
    {"building_site", BuildingSite, 1080, 520, true},
    {"scaffolding", Scaffolding, 1080, 520, true},
    {"roof", Roof, 1080, 300, true},
    {"hill", HillPicture, 1080, 300, true},
    {"badge_alarm", BadgeAlarm, 100, 100, false},
    {"badge_new", BadgeNew, 100, 100, false},
    {"icon_heart", IconHeart, 100, 100, false},
    {"icon_feather", IconFeather, 100, 100, false},
    {"icon_star", IconStar, 100, 100, false},
    {"icon_settings", IconSettings, 100, 100, false},
    {"icon_close", IconClose, 100, 100, false},
    {"icon_plus", IconPlus, 100, 100, false},
    {"icon_play", IconPlay, 100, 100, false},
    {"icon_stop", IconStop, 100, 100, false},
    {"icon_fast", IconFast, 100, 100, false},
    {"icon_book", IconBook, 100, 100, false},
    {"icon_trophy", IconTrophy, 100, 100, false},
    {"icon_skin", IconSkin, 100, 100, false},
    {"icon_shop", IconShop, 100, 100, false},
    {"icon_alumni", IconAlumni, 100, 100, false},
    {"icon_arrow_up", IconArrowUp, 100, 100, false},
    {"icon_auto", IconAuto, 100, 100, false},
    {"icon_sound", IconSound, 100, 100, false},
    {"icon_music", IconMusic, 100, 100, false},
    {"icon_vibration", IconVibration, 100, 100, false},
    {"icon_bell", IconBell, 100, 100, false},
    {"icon_quit", IconQuit, 100, 100, false},
    {"icon_lock", IconLock, 100, 100, false},
    {"icon_teacher", IconTeacher, 100, 100, false},
    {"icon_level", IconLevel, 100, 100, false},
    {"egg", [](Painter& p) { IconEgg(p, false); }, 100, 120, false},
    {"egg_cracked", [](Painter& p) { IconEgg(p, true); }, 100, 120, false},
    {"nest", Nest, 200, 100, false},
};

struct Pill3 {
  const char* name;
  // Kept as hex numbers, so that the table can be constexpr; C turns them into colours when the
  // button is painted.
  uint32_t main, low;
};
constexpr Pill3 kButtons[] = {{"button_green", 0x7cc95a, 0x4e9a3a},
                              {"button_yellow", 0xffd54a, 0xe0a020},
                              {"button_blue", 0x5ab4f0, 0x2f82c4},
                              {"button_red", 0xf0675a, 0xc23e36},
                              {"button_grey", 0xc8c2b8, 0x948c80}};

// Registers a picture and records its name in one step, so the list can't differ from what was
// registered.
void Add(std::vector<std::string>& names, std::string name, SpriteDraw draw) {
  // name is passed before it's moved from in the next line; the two lines can't be swapped.
  Sprites::Register(name, std::move(draw));
  names.push_back(std::move(name));
}

std::vector<std::string> RegisterAll() {
  // Collects the names in the order of registration: room 0 with its five pieces, room 1 with its
  // five and so on, then the table, and the UI pieces at the end.
  std::vector<std::string> names;
  for (int t = 0; t < 16; ++t) {
    // t is captured by value, because the lambda is called long after the loop has ended.
    Add(names, "room_" + std::to_string(t), [t](Painter& p, Rect r) {
      // The guard needs a name. An unnamed temporary would be destroyed at the end of this line
      // and pop the transform before the room is drawn.
      Stretch s(p, r, RW, RH);
      kRooms[t](p);
    });
    for (int k = 0; k < 5; ++k)
      Add(names, "furniture_" + std::to_string(t) + "_" + std::to_string(k), [t, k](Painter& p, Rect r) {
        Fit f(p, r, FW, FW);
        kFurniture[t][k](p);
      });
  }
  // Each lambda keeps its own copy of the table row, which is cheap: two pointers, two floats and
  // a flag.
  for (const Named& n : kPictures)
    Add(names, n.name, [n](Painter& p, Rect r) {
      if (n.stretch) {
        // Guard and drawing share a block, so the transform is gone when the branch ends.
        Stretch s(p, r, n.w, n.h);
        n.draw(p);
      } else {
        Fit f(p, r, n.w, n.h);
        n.draw(p);
      }
    });
  // These pieces already have the signature of a SpriteDraw and work in the given rect. Without a
  // scaled design box, their borders keep their thickness on large panels.
  Add(names, "panel", Panel);
  Add(names, "panel_header", PanelHeader);
  for (const Pill3& b : kButtons) Add(names, b.name, [b](Painter& p, Rect r) { Pill(p, r, C(b.main), C(b.low)); });
  Add(names, "button_round", [](Painter& p, Rect r) { RoundButton(p, r); });
  // One function, two sprites: the flag selects the track here and the bar in the next line.
  Add(names, "gauge_bg", [](Painter& p, Rect r) { Gauge(p, r, false); });
  Add(names, "gauge_fill", [](Painter& p, Rect r) { Gauge(p, r, true); });
  Add(names, "sky", SkyPicture);
  return names;
}
}  // namespace

const std::vector<std::string>& SchoolArtNames() {
  // A function-local static is initialised once, on the first call, so the pictures are registered
  // a single time however often this is called. The reference stays valid for the rest of the
  // program.
  static const std::vector<std::string> names = RegisterAll();
  return names;
}

// Called for its side effect: asking for the names triggers the registration. Calling it again
// changes nothing.
void RegisterSchoolArt() { SchoolArtNames(); }
