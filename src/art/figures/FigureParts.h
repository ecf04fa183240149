// What the figure drawings share: the chick's design space, the drawing
// context, the filled shapes the figures are made of (no outlines: the
// figures are soft shapes on a shaded edge), the look table's entry and the
// drawings each file gives the others.
//
// Design space: the figure is 100 units tall, centred on the origin, facing
// right; Draw scales it to the requested height. The chick is one round
// body (head and body in one) standing on the ground line.
#pragma once
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art/ArtKit.h"
#include "art/figures/FigureTypes.h"
#include "platform/skeleton/FigurePose.h"

namespace figures {
using namespace art;

inline constexpr float BY = -12, RX = 34, RY = 31;  // body ellipse centre y and radii
inline constexpr float kGround = -46;
inline constexpr float kFront = 10;  // x of the body's front centre line (3/4 view)
inline constexpr Vec2 kEyeFar{3, -1}, kEyeNear{19, -2};
inline constexpr Vec2 kWingFar{-28, -11}, kWingNear{27, -12};  // wing pivots
inline Vec2 Rot(Vec2 v, float deg) {
  const float s = std::sin(Rad(deg)), c = std::cos(Rad(deg));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
inline float Wave(float phase, float cycles = 1) { return std::sin(2 * kPi * phase * cycles); }

struct Ctx {
  Painter& p;
  const FigurePose& pose;
  bool fx;
  float time() const { return pose.time; }
  // Wing tips, where held things go.
  Vec2 Hand() const { return kWingNear + Rot({5, -19}, pose.wingNear + bias); }
  Vec2 FarHand() const { return kWingFar + Rot({-5, -19}, -(pose.wingFar + farBias)); }
  float bias = 0, farBias = 0;  // the look's wing rest angles
};
using Hook = void (*)(Ctx&);
// --- shape helpers ---------------------------------------------------------

inline float BodyHalfWidth(float y, float inset = 0) {
  const float t = (y - BY) / (RY - inset);
  return t <= -1 || t >= 1 ? 0 : (RX - inset) * std::sqrt(1 - t * t);
}
// The body's outline between two heights: clothes follow the round body.
inline std::vector<Vec2> BandPts(float y0, float y1, float inset = 0) {
  y0 = std::max(y0, BY - RY + inset + 0.01f);
  y1 = std::min(y1, BY + RY - inset - 0.01f);
  std::vector<Vec2> pts;
  constexpr int n = 10;
  for (int i = 0; i <= n; ++i) {
    const float y = Lerp(y0, y1, float(i) / n);
    pts.push_back({BodyHalfWidth(y, inset), y});
  }
  for (int i = n; i >= 0; --i) {
    const float y = Lerp(y0, y1, float(i) / n);
    pts.push_back({-BodyHalfWidth(y, inset), y});
  }
  return pts;
}
inline void Band(Ctx& c, float y0, float y1, Color col, float inset = 0) {
  c.p.FillConvex(BandPts(y0, y1, inset), col);
}
// The lower body from the bottom up to `top` (a dress, a coat, a suit).
inline void Lower(Ctx& c, float top, Color col) { Band(c, BY - RY, top, col); }

inline void Dome(Ctx& c, Vec2 base, float rx, float ry, Color col) { c.p.FillConvex(Arch(base, rx, ry), col); }
inline void Tri(Ctx& c, Vec2 a, Vec2 b, Vec2 d, Color col) { c.p.FillConvex({a, b, d}, col); }
inline void Quad(Ctx& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color col) { c.p.FillConvex({a, b, d, e}, col); }
inline void Circle(Ctx& c, Vec2 at, float r, Color col) { c.p.FillCircle(at, r, col); }
inline void Oval(Ctx& c, Vec2 at, float rx, float ry, Color col, float rot = 0) {
  c.p.FillEllipse(at, rx, ry, col, rot);
}
inline void Rect4(Ctx& c, float x, float y, float w, float h, Color col, float r = 0) {
  if (r > 0)
    c.p.FillRoundedRect({x, y, w, h}, r, col);
  else
    c.p.FillRect({x, y, w, h}, col);
}
inline void Stroke(Ctx& c, std::vector<Vec2> pts, float w, Color col) { c.p.StrokePolyline(pts, w, col, false); }
// A flat ring (halo, swim ring) seen from the side.
inline void FlatRing(Ctx& c, Vec2 at, float r, float width, float flat, Color col) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({1, flat}));
  c.p.FillRing({0, 0}, r - width / 2, r + width / 2, col);
  c.p.PopTransform();
}
// Four-point twinkle.
inline void Sparkle(Ctx& c, Vec2 at, float r, Color col) {
  const float k = r * 0.28f;
  c.p.FillPolygon({{at.x, at.y + r},
                   {at.x + k, at.y + k},
                   {at.x + r, at.y},
                   {at.x + k, at.y - k},
                   {at.x, at.y - r},
                   {at.x - k, at.y - k},
                   {at.x - r, at.y},
                   {at.x - k, at.y + k}},
                  col);
}
inline void Star(Ctx& c, Vec2 at, float r, Color col, float rot = 90) {
  c.p.FillPolygon(StarPts(at, r, r * 0.45f, 5, rot), col);
}
inline void Heart(Ctx& c, Vec2 at, float s, Color col) { c.p.FillPolygon(HeartPts(at, s, 24, 0), col); }
// Lightning bolt pointing down.
inline void Bolt(Ctx& c, Vec2 at, float s, Color col, float rot = 0) {
  std::vector<Vec2> pts{{0.2f, 1},     {-0.5f, -0.05f}, {-0.05f, -0.05f}, {-0.3f, -1},
                        {0.5f, 0.15f}, {0.05f, 0.15f},  {0.4f, 1}};
  for (Vec2& q : pts) q = at + Rot(q * s, rot);
  c.p.FillPolygon(pts, col);
}
inline void Cloud(Ctx& c, Vec2 at, float s, Color col) { PuffCloud(c.p, at, s, col); }
// A Z drawn with strokes (no font needed).
inline void Zed(Ctx& c, Vec2 at, float s, Color col) {
  Stroke(c, {{at.x - s, at.y + s}, {at.x + s, at.y + s}, {at.x - s, at.y - s}, {at.x + s, at.y - s}}, s * 0.45f, col);
}

// --- the chick's looks -------------------------------------------------------

struct LookDef {
  const char* name = "";
  Color body = kChickYellow;
  Color belly = kBelly;
  Color wing = Color::Clear();  // clear: a shade of the body
  Color glow = Color::Clear();  // the aura of the most special looks
  bool feet = true, tuft = true, cheeks = true;
  bool mortarboard = false;  // tossed by the graduation animation
  float bodyAlpha = 1;
  float width = 1;  // plump looks
  float lift = 0;   // floating looks hover above the ground
  Color beak = kBeak;
  float wingBias = 0, farWingBias = 0;
  Hook back = nullptr;    // behind the body: capes, tails, wings, boards
  Hook outfit = nullptr;  // on the body: clothes, neckwear
  Hook face = nullptr;    // over the eyes: glasses, masks
  Hook head = nullptr;    // hats, ears, horns
  Hook front = nullptr;   // over the body, under the near wing
  Hook hand = nullptr;    // held in the near wing
};

// --- the drawings -------------------------------------------------------------

void Eye(Ctx& c, Vec2 e, float s);
void DrawChick(Ctx& c, const LookDef& L);
const LookDef& PlainLook();
const LookDef* FindLookDef(std::string_view name);
void ClassProps(Ctx& c);
void AnimationFx(Ctx& c);
void DrawCerberus(Ctx& c);
void DrawSunfish(Ctx& c);
void DrawCrab(Ctx& c);
const LookDef& ZeusLook();
void DrawEgg(Ctx& c);
void DrawDice(Ctx& c);
void DrawStamp(Ctx& c);
void DrawBox(Ctx& c);
void DrawBanner(Ctx& c, float aspect);
void DrawIcon(Ctx& c, int kind, int skin);
void DrawReward(Ctx& c, int skin);
void DrawSchool(Ctx& c, int skin, float aspect);
void DrawPrologue(Ctx& c, int page, float aspect);
const std::vector<LookDef>& BasicLooks();    // plain and by grade
const std::vector<LookDef>& StudyLooks();    // Ethics, Classics & History, Science, Economics
const std::vector<LookDef>& ArtsLooks();     // Music, PE, Art & Design, Cooking
const std::vector<LookDef>& OutdoorLooks();  // Film & Media, Swimming, Nature Studies, Moonlight Tales
const std::vector<LookDef>& MythLooks();     // Magic, Underworld, Ocean, Sky & Myth
const std::vector<LookDef>& EventLooks();    // event outfits
}  // namespace figures
