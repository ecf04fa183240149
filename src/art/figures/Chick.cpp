// The chick: eyes, beak, wings, feet and the cached body, and the table of
// every named look (the groups are in the *Looks.cpp files).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/FigureParts.h"

namespace figures {
// Draws one eye around e in the pose's current state, sized by s. With y pointing up, the closed
// lid dips in the middle and the happy one arches. Line widths and a few offsets ignore s.
void Eye(Ctx& c, Vec2 e, float s) {
  switch (c.pose.eyes) {
    case EyeState::Open:
      Oval(c, e, 3.5f * s, 4.6f * s, kFigureInk);
      Circle(c, e + Vec2{1.1f, 1.7f} * s, 1.35f * s, kWhite);
      break;
    case EyeState::Closed:
      Stroke(c, {{e.x - 3.8f * s, e.y + 0.5f}, {e.x, e.y - 1.6f * s}, {e.x + 3.8f * s, e.y + 0.5f}}, 1.7f, kFigureInk);
      break;
    case EyeState::Happy:
      Stroke(c, {{e.x - 3.8f * s, e.y - 1.2f}, {e.x, e.y + 2.4f * s}, {e.x + 3.8f * s, e.y - 1.2f}}, 1.8f, kFigureInk);
      break;
    case EyeState::Wide:
      Circle(c, e, 5.2f * s, kWhite);
      Circle(c, e + Vec2{0.6f, 0}, 2.8f * s, kFigureInk);
      Circle(c, e + Vec2{1.4f, 1.2f}, 1.0f * s, kWhite);
      break;
  }
}
namespace {
void Eyes(Ctx& c, float s = 1) {
  // The far eye is 8% smaller, which makes the head look slightly turned.
  Eye(c, kEyeFar, s * 0.92f);
  Eye(c, kEyeNear, s);
}
void Beak(Ctx& c, Color col = kBeak) {
  if (c.pose.beakOpen) {
    Tri(c, {25, -3.5f}, {37, -6}, {25, -8.5f}, col);
    Tri(c, {25, -9}, {33.5f, -11}, {25, -13}, Shade(col, 0.85f));
    Oval(c, {26.5f, -8.8f}, 2.2f, 1.4f, C(0xc0392b));
  } else {
    c.p.FillConvex({{25, -3.5f}, {34, -5.6f}, {38, -7.6f}, {33.5f, -9.6f}, {25, -11.5f}}, col);
    Stroke(c, {{26, -7.6f}, {37, -7.6f}}, 0.8f, Shade(col, 0.75f));
  }
}
void Cheeks(Ctx& c) {
  Oval(c, {-5, -10}, 5, 3, kCheek);
  Oval(c, {23.5f, -13.5f}, 3.8f, 2.5f, kCheek);
}
void Tuft(Ctx& c, Color col) {
  Oval(c, {2, 21.5f}, 2.6f, 6.5f, col, 22);
  Oval(c, {6.5f, 20.5f}, 2.1f, 5.5f, col, -18);
}
void Wing(Ctx& c, Vec2 pivot, float angle, bool near, Color col) {
  const float sgn = near ? 1.0f : -1.0f;
  // sgn mirrors both offset and angle, so equal angles move the wings symmetrically: at angle 0
  // the centres are pivot + (3, -10) for the near wing and pivot + (-3, -10) for the far one.
  const Vec2 centre = pivot + Rot({3 * sgn, -10}, angle * sgn);
  Oval(c, centre, 7.5f, 12.5f, col, angle * sgn + 14 * sgn);
}
void Foot(Ctx& c, Vec2 at) {
  Oval(c, at, 7.2f, 3.3f, kFeet);
  Oval(c, at + Vec2{4.5f, 0.3f}, 3.2f, 2.4f, kFeet);
}
void Glow(Ctx& c, Color col) {
  c.p.FillCircleGradient({0, -6}, 58, Alpha(col, 0.5f), Alpha(col, 0));
  for (int i = 0; i < 3; ++i) {
    // Offsets of a third keep the sparkles out of step. At time 0 the second has ph 1/3 and size
    // 5.5 * 0.87 + 1, about 5.8; sizes run from 1 to 6.5.
    const float ph = std::fmod(c.time() * 0.8f + i / 3.0f, 1.0f);
    const Vec2 at = i == 0 ? Vec2{-38, 20} : i == 1 ? Vec2{40, 14} : Vec2{-30, -30};
    Sparkle(c, at, 5.5f * std::sin(kPi * ph) + 1, Alpha(kWhite, 0.9f));
  }
}
constexpr uint64_t kBodyLayerSeed = 0x636869636b626f64ull;
constexpr Rect kBodyLayerBounds{-60, -62, 120, 90};
// Outline, body, belly and clothes; drawn with a still pose and no effects
// so that the picture depends on the look alone.
void BodyLayer(Ctx& c, const LookDef& L) {
  const Color body = Alpha(L.body, L.bodyAlpha);
  // The outline is given an alpha of at least 0.6, so a see-through body still has an edge.
  Oval(c, {0, BY}, RX + 2.2f, RY + 2.2f, Alpha(Shade(L.body, 0.62f), std::max(0.6f, L.bodyAlpha)));
  Oval(c, {0, BY}, RX, RY, body);
  Oval(c, {7, -24}, 21, 15, Alpha(L.belly, L.bodyAlpha));
  Oval(c, {-12, 4}, 8, 5, Alpha(kWhite, 0.35f * L.bodyAlpha), -30);  // shine
  if (L.outfit) L.outfit(c);
}
}  // namespace
// Paints the chick from back to front, so moving a step changes what hides what. The glow ignores
// the pose's shift, the feet take the shift alone, and the body and its items also take tilt and
// squash. AnimationFx runs between the two pops, in the feet's frame.
void DrawChick(Ctx& c, const LookDef& L) {
  Painter& p = c.p;
  const FigurePose& pose = c.pose;
  c.bias = L.wingBias;
  c.farBias = L.farWingBias;
  if (c.fx && L.glow.a > 0) Glow(c, L.glow);
  p.PushTransform(Affine::Translate(pose.offset + Vec2{0, L.lift}));
  if (L.feet) {
    Foot(c, Vec2{-10, kGround + 1.5f} + pose.footFar);
    Foot(c, Vec2{11, kGround + 1.5f} + pose.footNear);
  }
  // Read from right to left: the ground line moves to zero, is scaled and turned, and moves back.
  // A point at (0, kGround) therefore stays put, and squashing keeps the body on its feet.
  p.PushTransform(Affine::Translate({0, kGround}) * Affine::Rotate(pose.tilt) *
                  Affine::Scale({pose.squashX * L.width, pose.squashY}) * Affine::Translate({0, -kGround}));
  const Color body = Alpha(L.body, L.bodyAlpha);
  const Color wing = L.wing.a > 0 ? L.wing : Shade(body, 0.9f);
  if (L.back) L.back(c);
  Wing(c, kWingFar, pose.wingFar + L.farWingBias, false, Shade(wing, 0.92f));
  // Body and clothes never change with the pose: one cached picture per look.
  const LookDef* look = &L;
  // The key is made from the name, so two looks with one name would share a picture.
  p.DrawCached(HashKey(L.name, kBodyLayerSeed), kBodyLayerBounds, [look](Painter& q) {
    static const FigurePose still;
    Ctx s{q, still, false};
    BodyLayer(s, *look);
  });
  // The near wing goes under the face so a raised wing never hides the beak.
  Wing(c, kWingNear, pose.wingNear + L.wingBias, true, wing);
  if (L.cheeks) Cheeks(c);
  Eyes(c);
  Beak(c, L.beak);
  if (L.face) L.face(c);
  if (L.tuft) Tuft(c, Shade(L.body, 0.93f));
  // Both limits are exclusive: at phase 0.2 the cap is still on, at 0.5 it is gone. Whatever else
  // the head hook draws goes with it.
  const bool capAway = L.mortarboard && pose.motion == Motion::Graduation && pose.phase > 0.2f && pose.phase < 0.85f;
  if (L.head && !capAway) L.head(c);
  if (L.front) L.front(c);
  if (L.hand) L.hand(c);
  ClassProps(c);
  p.PopTransform();
  AnimationFx(c);
  p.PopTransform();
}
namespace {
const std::vector<LookDef>& Looks() {
  static const std::vector<LookDef> looks = [] {
    std::vector<LookDef> all;
    // The order counts: the first group supplies PlainLook, and on a duplicate name the earlier
    // entry wins.
    for (const std::vector<LookDef>* group :
         {&BasicLooks(), &StudyLooks(), &ArtsLooks(), &OutdoorLooks(), &MythLooks(), &EventLooks()})
      all.insert(all.end(), group->begin(), group->end());
    return all;
  }();
  return looks;
}
}  // namespace
const LookDef& PlainLook() { return Looks().front(); }
// Needs an exact match and gives nullptr if there is none. A result points into a table that lives
// until the program ends.
const LookDef* FindLookDef(std::string_view name) {
  for (const LookDef& l : Looks())
    if (name == l.name) return &l;
  return nullptr;
}
}  // namespace figures
