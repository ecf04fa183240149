// The four special figures: Cerberus, the sunfish, the crab and Zeus.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
// Pushes one transform and leaves it open; the calling figure has to pop it at its end.
void BodyFrame(Ctx& c, float lift = 0) { c.p.PushTransform(Affine::Translate(c.pose.offset + Vec2{0, lift})); }
// Squashes and tilts about the ground line and not the origin, so the base stays planted: with
// squashY 0.9, a point 50 units above the ground lands 45 above it. Like BodyFrame, it leaves one
// transform for the caller to pop.
void SquashFrame(Ctx& c) {
  const FigurePose& P = c.pose;
  c.p.PushTransform(Affine::Translate({0, kGround}) * Affine::Rotate(P.tilt) * Affine::Scale({P.squashX, P.squashY}) *
                    Affine::Translate({0, -kGround}));
}
// Every measure derives from r, so the same code serves the side heads at 13 and the middle one at
// 16. Paint order gives the depth: the far ear goes behind the skull and the near ear over it.
// Wing movement is reused to flap the ears, at a quarter of its angle.
void PuppyHead(Ctx& c, Vec2 at, float r, bool tongue) {
  const Color fur = C(0x6b4f3f), ear = C(0x4a3428), muzzle = C(0xe0c3a3);
  const float flap = 0.25f * c.pose.wingNear;
  Oval(c, at + Vec2{-r * 0.85f, -r * 0.1f}, r * 0.38f, r * 0.7f, ear, -15 - flap);
  // A darker circle 1.8 wider than the head leaves a rim that serves as the outline; the bodies
  // below use the same trick with ovals.
  Circle(c, at, r + 1.8f, Shade(fur, 0.7f));
  Circle(c, at, r, fur);
  Oval(c, at + Vec2{r * 0.75f, -r * 0.1f}, r * 0.34f, r * 0.66f, ear, 20 + flap);
  Oval(c, at + Vec2{r * 0.35f, -r * 0.42f}, r * 0.52f, r * 0.36f, muzzle);
  Oval(c, at + Vec2{r * 0.62f, -r * 0.28f}, r * 0.17f, r * 0.12f, kFigureInk);
  Eye(c, at + Vec2{-r * 0.18f, r * 0.15f}, r / 19);
  Eye(c, at + Vec2{r * 0.42f, r * 0.12f}, r / 17);
  Oval(c, at + Vec2{-r * 0.5f, -r * 0.35f}, r * 0.2f, r * 0.12f, kCheek);
  if (tongue) Oval(c, at + Vec2{r * 0.38f, -r * 0.78f}, r * 0.14f, r * 0.22f, C(0xff7a8a));
  Rect4(c, at.x - r * 0.7f, at.y - r * 1.12f, r * 1.4f, r * 0.3f, C(0xd63031), r * 0.15f);
  Circle(c, at + Vec2{0, -r * 1.0f}, r * 0.12f, kFigureGold);
}
}  // namespace
// Works in nested frames: legs in the body frame, then tail, body, heads and prop in the squash
// frame, then effects back in the body frame. The legs come before the squash so that the paws
// follow their own lifts and do not deform with the body.
void DrawCerberus(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color fur = C(0x6b4f3f), dark = C(0x4a3428), paw = C(0x5a4032);
  BodyFrame(c);
  const Vec2 legs[4] = {{-26, 0}, {-13, 0}, {13, 0}, {26, 0}};
  for (int i = 0; i < 4; ++i) {
    // Legs 0 and 2 follow the far foot and legs 1 and 3 the near foot, so the two legs of each end
    // step in turn.
    const Vec2 lift = i % 2 ? P.footNear : P.footFar;
    const Vec2 at = Vec2{legs[i].x, kGround + 8} + lift;
    Rect4(c, at.x - 5, at.y - 4, 10, 16, i < 2 ? dark : paw, 4);
    Oval(c, at + Vec2{1.5f, -4}, 6.5f, 3.5f, C(0x3a2a20));
  }
  SquashFrame(c);
  const float wag = 25 * Wave(P.time, 2.5f);
  // The tail swings around 40 degrees from a pivot at its root. It is painted before the body,
  // which hides that root.
  c.p.PushTransform(Affine::Translate({-34, -20}) * Affine::Rotate(40 + wag));
  Oval(c, {0, 10}, 4.5f, 11, fur);
  Circle(c, {0, 20}, 4, C(0xe0c3a3));
  c.p.PopTransform();
  Oval(c, {-2, -24}, 38, 20, Shade(fur, 0.7f));
  Oval(c, {-2, -24}, 36, 18, fur);
  Oval(c, {4, -30}, 24, 9, C(0xe0c3a3));
  // The side heads come first so that the larger middle head overlaps them. The left one keeps its
  // tongue in, the right one shows it with an open beak, and the middle one also does so when its
  // eyes are happy.
  PuppyHead(c, {-20, 2}, 13, false);
  PuppyHead(c, {30, -2}, 13, P.beakOpen);
  PuppyHead(c, {6, 10}, 16, P.beakOpen || P.eyes == EyeState::Happy);
  Oval(c, {2, 27}, 2.6f, 6, C(0xffd64a), 20);  // a chick's tuft on the middle head
  ClassProps(c);
  c.p.PopTransform();
  AnimationFx(c);
  c.p.PopTransform();
}
void DrawSunfish(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color skin = C(0x9fb8cc), pale = C(0xdde8f0), fin = C(0x7f9db4);
  // There are no feet to plant, so the whole fish hovers 4 units up and bobs slowly around that
  // height.
  BodyFrame(c, 4 + 2 * Wave(P.time / 2.0f));
  SquashFrame(c);
  // The near foot's stride is added to the idle sway, so a walk pose beats the fins harder. The
  // top and bottom fins take the angle with opposite signs.
  const float sway = 10 * Wave(P.time, 1.2f) + P.footNear.x * 2;
  c.p.PushTransform(Affine::Translate({2, 22}) * Affine::Rotate(-sway));
  c.p.FillConvex({{-8, 0}, {8, 0}, {6, 26}, {-2, 30}}, fin);
  c.p.PopTransform();
  c.p.PushTransform(Affine::Translate({2, -28}) * Affine::Rotate(sway));
  c.p.FillConvex({{-8, 0}, {8, 0}, {4, -22}, {-4, -24}}, fin);
  c.p.PopTransform();
  for (int i = 0; i < 4; ++i) Circle(c, {-34, -22.0f + i * 14}, 7, Shade(fin, 1.05f));
  Oval(c, {-30, -2}, 8, 28, fin);
  Oval(c, {0, -2}, 36, 33, Shade(skin, 0.7f));
  Oval(c, {0, -2}, 34, 31, skin);
  Oval(c, {4, -15}, 24, 13, pale);
  Circle(c, {-14, 10}, 2, pale);
  Circle(c, {-6, 18}, 1.6f, pale);
  Circle(c, {-18, -4}, 1.8f, pale);
  Oval(c, {-8, 12}, 7, 4, Alpha(kWhite, 0.35f), -30);
  Circle(c, {20, 6}, 6.5f, kWhite);
  Eye(c, {21, 6}, 0.95f);
  Oval(c, {22, -6}, 4.5f, 2.8f, kCheek);
  Circle(c, {33, -4}, P.beakOpen ? 3.2f : 2.2f, C(0xc0576a));
  // The side fin stands in for the near wing at 0.8 of its movement: a wingNear of 50 turns it to
  // -95 degrees.
  c.p.PushTransform(Affine::Translate({6, 0}) * Affine::Rotate(-55 - P.wingNear * 0.8f));
  Oval(c, {0, -6}, 3.5f, 7.5f, fin);
  c.p.PopTransform();
  ClassProps(c);
  c.p.PopTransform();
  if (c.fx && P.motion == Motion::Surprise) Oval(c, {30, 26}, 2.5f, 4, C(0x74b9ff));
  AnimationFx(c);
  c.p.PopTransform();
}
namespace {
// Draws one arm and pincer; side is -1 or 1 and mirrors it, raise is an angle in degrees. For
// raise 50 on the right side, the elbow swings by 15 degrees and the pincer by 40; on the left
// both signs flip.
void Claw(Ctx& c, Vec2 shoulder, float raise, float side, float s) {
  const Color shell = C(0xe84a3c), dark = C(0xb83227);
  const Vec2 elbow = shoulder + Rot({side * 10, 8}, side * raise * 0.3f);
  Stroke(c, {shoulder, elbow}, 5, dark);
  // The absolute value keeps the gap between 14 and 24 degrees, so the pincer snaps without
  // crossing over. The lower half turns the other way by 0.6 of it.
  const float open = 14 + 10 * std::fabs(Wave(c.pose.time, 1.5f));
  c.p.PushTransform(Affine::Translate(elbow) * Affine::Rotate(side * (20 + raise * 0.4f)) *
                    Affine::Scale({side * s, s}));
  Oval(c, {4, 8}, 9, 7, shell, open);
  Oval(c, {6, 2}, 8, 4.5f, Shade(shell, 0.9f), -open * 0.6f);
  Oval(c, {1, 9}, 3, 2, Alpha(kWhite, 0.4f), 20);
  c.p.PopTransform();
}
}  // namespace
void DrawCrab(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color shell = C(0xe84a3c), dark = C(0xb83227);
  BodyFrame(c);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      // The left legs follow far, near, far and the right ones near, far, near, so facing legs are
      // out of step with each other.
      const Vec2 lift = (i + (side > 0)) % 2 ? P.footNear : P.footFar;
      const Vec2 hip{side * (18.0f + i * 6), -30};
      // The hip stays fixed, the knee takes 0.6 of the lift and the foot takes it in full, which
      // bends the leg as it steps.
      Stroke(c, {hip, hip + Vec2{side * 8.0f, -6} + lift * 0.6f, Vec2{hip.x + side * 12.0f, kGround + 1} + lift}, 2.6f,
             dark);
    }
  SquashFrame(c);
  // The stalks are painted before the shell, so the shell covers their lower ends.
  Stroke(c, {{-8, -14}, {-10, 4}}, 2.2f, dark);
  Stroke(c, {{8, -14}, {12, 4}}, 2.2f, dark);
  Circle(c, {-10, 6}, 6, kWhite);
  Circle(c, {12, 6}, 6.5f, kWhite);
  Eye(c, {-9.5f, 6}, 0.8f);
  Eye(c, {12.5f, 6}, 0.85f);
  Oval(c, {0, -24}, 36, 19, Shade(shell, 0.7f));
  Oval(c, {0, -24}, 34, 17, shell);
  Oval(c, {0, -31}, 26, 8, C(0xf6b7a6));
  Oval(c, {-12, -16}, 8, 3.5f, Alpha(kWhite, 0.35f), 10);
  Oval(c, {-16, -26}, 4, 2.5f, kCheek);
  Oval(c, {16, -26}, 4, 2.5f, kCheek);
  Stroke(
      c,
      P.beakOpen ? std::vector<Vec2>{{-4, -25}, {0, -29}, {4, -25}} : std::vector<Vec2>{{-4, -26}, {0, -28}, {4, -26}},
      1.4f, kFigureInk);
  Claw(c, {-28, -22}, P.wingFar, -1, 1.0f);
  // The near claw is drawn 15 percent larger, which makes it look closer.
  Claw(c, {28, -22}, P.wingNear, 1, 1.15f);
  ClassProps(c);
  c.p.PopTransform();
  AnimationFx(c);
  c.p.PopTransform();
}
// The look that Draw passes to DrawChick for the Zeus figure, built once and returned by
// reference. The hooks capture nothing and read their state from Ctx. The designated fields have
// to stay in LookDef's declaration order to compile.
const LookDef& ZeusLook() {
  static const LookDef zeus{.name = "zeus",
                            .glow = kFigureGold,
                            .feet = false,
                            .tuft = false,
                            .lift = 4,
                            .wingBias = 120,
                            .back =
                                [](Ctx& c) {
                                  Dome(c, {0, -16}, 44, 46, kFigureGold);
                                  Dome(c, {0, -16}, 40, 42, C(0xfdf3d0));
                                  Cloud(c, {-34, -10}, 14, kWhite);
                                },
                            .outfit =
                                [](Ctx& c) {
                                  Lower(c, -16, kWhite);
                                  Quad(c, {-26, -8}, {-18, -6}, {26, -36}, {22, -40}, kFigureGold);
                                  Band(c, -34, -31, kFigureGold);
                                  // Overlapping circles form a cluster that narrows downwards:
                                  // three at the top, two at y = -23 and one at -31.
                                  for (const Vec2& q : {Vec2{16, -13}, Vec2{24, -15}, Vec2{32, -13}, Vec2{28, -23},
                                                        Vec2{19, -23}, Vec2{24, -31}})
                                    Circle(c, q, 6.5f, C(0xf5f6fa));
                                },
                            .face =
                                [](Ctx& c) {
                                  Stroke(c, {{-3, 6}, {6, 6}}, 2, C(0xdfe6e9));
                                  Stroke(c, {{14, 5}, {23, 5}}, 2, C(0xdfe6e9));
                                },
                            .head =
                                [](Ctx& c) {
                                  for (int i = 0; i < 8; ++i) {
                                    // Eight leaves run along an arc from 150 down to 31 degrees in
                                    // alternating golds. The lean switches from 25 to -25 after
                                    // the fourth, so the two halves of the wreath mirror each
                                    // other.
                                    const float a = 150 - i * 17.0f;
                                    Oval(c, Vec2{3, -4} + Rot({25, 0}, a), 5, 2.4f,
                                         i % 2 ? kFigureGold : kFigureGoldDark, a + 90 + (i < 4 ? 25 : -25));
                                  }
                                },
                            .front =
                                [](Ctx& c) {
                                  Cloud(c, {-8, -46}, 26, C(0xf5f6fa));
                                  Cloud(c, {14, -48}, 18, kWhite);
                                },
                            .hand =
                                [](Ctx& c) {
                                  // The angle is the negative of wingBias above, so look at both
                                  // when changing either.
                                  AtHand(c, -120);
                                  // The pulsing glow is an effect and is dropped in silhouettes;
                                  // the bolt is drawn regardless, because it belongs to the
                                  // figure's outline.
                                  if (c.fx)
                                    Circle(c, {0, 10}, 12, C(0xfff200, 0.25f + 0.15f * std::fabs(Wave(c.time(), 2))));
                                  Bolt(c, {0, 10}, 15, C(0xffd000), 15);
                                  Done(c);
                                }};
  return zeus;
}
}  // namespace figures
