// The props a class animation shows in the chick's wing, and the effects
// of the other animations (Zzz, sparkles, tears).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
// The seams run the full diameter through the centre, so they scale with r while their stroke
// stays 0.9 wide.
void Ball(Ctx& c, Vec2 at, float r) {
  Circle(c, at, r, C(0xf0932b));
  Stroke(c, {{at.x - r, at.y}, {at.x + r, at.y}}, 0.9f, C(0x6d3b0f));
  Stroke(c, {{at.x, at.y - r}, {at.x, at.y + r}}, 0.9f, C(0x6d3b0f));
}
// Positions and sizes scale with s, but the eye strokes keep their width of 1.5, so the small mask
// in the hand still reads clearly.
void Mask(Ctx& c, Vec2 at, float s) {
  Oval(c, at, 11 * s, 12 * s, C(0xfdfdfd));
  Stroke(c, {at + Vec2{-7, 3} * s, at + Vec2{-4, 6} * s, at + Vec2{-1, 3} * s}, 1.5f, kFigureInk);
  Stroke(c, {at + Vec2{1, 3} * s, at + Vec2{4, 6} * s, at + Vec2{7, 3} * s}, 1.5f, kFigureInk);
  c.p.FillConvex(Arch(at + Vec2{0, -2} * s, 6 * s, 5 * s, false), C(0xe17055));
}
}  // namespace
// Draws the prop chosen by the pose's param, in the coordinates of the frame the caller has
// pushed; the creature figures call it inside their squash frame so the prop moves with the body.
// Poses of other motions return at once, and a param without a case draws nothing. Decorations
// behind c.fx vanish in silhouettes, while the props themselves mostly stay.
void ClassProps(Ctx& c) {
  const FigurePose& P = c.pose;
  if (P.motion != Motion::ClassStand && P.motion != Motion::ClassWalk) return;
  const bool walking = P.motion == Motion::ClassWalk;
  const float t = P.time, ph = P.phase;
  switch (static_cast<ClassProp>(P.param)) {
    case ClassProp::Book:
      if (walking) {
        AtHand(c, 10);
        Book(c, C(0x2e86de), false);
      } else {
        // When standing, the open book sits at a fixed place before the body and rocks around -8
        // degrees. This push stands in for AtHand, so the shared Done below closes either branch.
        c.p.PushTransform(Affine::Translate({32, -20}) * Affine::Rotate(-8 + 3 * Wave(ph)));
        Book(c, C(0xc0392b), true);
      }
      Done(c);
      break;
    case ClassProp::Science:
      AtHand(c, -10);
      Flask(c, C(0x9b59b6));
      if (c.fx)
        for (int i = 0; i < 3; ++i) {
          // Three bubbles share one cycle, a third apart: at t = 0 they stand at u = 0, 0.33 and
          // 0.67. Each climbs 16 units while its radius shrinks from 2.4 towards 0.6, so the jump
          // back to the start is hard to notice.
          const float u = std::fmod(t * 0.9f + i / 3.0f, 1.0f);
          Circle(c, {2 * Wave(u), 12 + u * 16}, 1.8f * (1 - u) + 0.6f, C(0xd6a2e8, 0.9f));
        }
      Done(c);
      break;
    case ClassProp::Music:
      if (c.fx)
        for (int i = 0; i < 2; ++i) {
          const float u = std::fmod(t * 0.6f + i * 0.5f, 1.0f);
          // Fading with 1 - u * u keeps a note visible for longer than a linear fade: halfway up
          // it still has 0.75 of its opacity.
          Note(c, {30 + u * 14 + 3 * Wave(u, 2), 14 + u * 24}, 1.1f, Alpha(i ? C(0x6c5ce7) : C(0xe84393), 1 - u * u));
        }
      break;
    case ClassProp::Basketball: {
      // The absolute cosine turns sharply at zero and slowly at one, like a bounce: the ball is
      // highest at y = -18 and hits the floor at y = -40. Over a phase from 0 to 1 it bounces four
      // times standing and twice walking.
      const float b = std::fabs(std::cos(2 * kPi * ph * (walking ? 1 : 2)));
      Ball(c, {44, -40 + 22 * b}, 7);
      break;
    }
    case ClassProp::Drawing:
      // The palette lies at a fixed place on the far side; the brush alone follows the near hand.
      Oval(c, {-30, -30}, 11, 8, C(0xf5d7a1), 15);
      Circle(c, {-34, -27}, 2, kFigureRed);
      Circle(c, {-28, -25}, 2, C(0x0984e3));
      Circle(c, {-25, -31}, 2, C(0x00b894));
      AtHand(c, -30);
      Rect4(c, -1, -6, 2, 16, C(0x8b5a2b));
      Oval(c, {0, 11}, 2, 3.5f, C(0x0984e3));
      Done(c);
      break;
    case ClassProp::Cook: {
      AtHand(c, 80);
      Rect4(c, -2, -1, 10, 2.5f, C(0x2d3436), 1);
      Oval(c, {-10, 0}, 10, 3, C(0x2d3436));
      // Cutting off the negative half leaves the food resting in the pan for part of the cycle. At
      // flip 0.5 it is 7 units up and upside down; at 1 it is 14 up after a full turn, and it
      // turns back on the way down.
      const float flip = walking ? 0 : std::max(0.0f, Wave(ph, 2));
      c.p.PushTransform(Affine::Translate({-10, 3 + 14 * flip}) * Affine::Rotate(360 * flip));
      Oval(c, {0, 0}, 6, 2.2f, kWhite);
      Circle(c, {0, 0.5f}, 2.2f, C(0xfdcb6e));
      // Ends the food's own frame; the hand frame around it is closed by Done.
      c.p.PopTransform();
      Done(c);
      break;
    }
    case ClassProp::Theater:
      // For the first half of the standing cycle the mask covers the face; otherwise it is held in
      // the hand at two thirds of that size.
      if (!walking && ph < 0.5f)
        Mask(c, {12, -2}, 1.2f);
      else {
        AtHand(c, 0);
        Mask(c, {0, 0}, 0.8f);
        Done(c);
      }
      break;
    case ClassProp::Swimming:
      WaistRing(c, -32, C(0x48dbfb), kWhite);
      if (!walking) {
        std::vector<Vec2> w{{50, -56}, {-50, -56}};
        // The outline runs from the right bottom corner to the left one, then back along eleven
        // surface points from x = -50 to 50. The wavy top is not convex, hence FillPolygon. The
        // water is painted after the ring so that it tints what lies below the surface.
        for (int i = 0; i <= 10; ++i) w.push_back({-50.0f + i * 10, -42 + 2.5f * Wave(ph + i * 0.1f)});
        c.p.FillPolygon(w, C(0x48dbfb, 0.55f));
      }
      break;
    case ClassProp::Garden:
      AtHand(c, 0);
      Rect4(c, -6, -10, 12, 10, C(0x27ae60), 2);
      Quad(c, {5, -4}, {6, -7}, {16, -1}, {15, 1}, C(0x27ae60));
      Stroke(c, Arch({0, 0}, 5, 5), 1.4f, C(0x1e8449));
      if (c.fx && !walking)
        for (int i = 0; i < 3; ++i) {
          const float u = std::fmod(t * 1.5f + i / 3.0f, 1.0f);
          Oval(c, {17 + u * 4, -u * 16}, 1, 1.8f, C(0x74b9ff));
        }
      Done(c);
      // The sprout is drawn after Done, in the figure's frame, so it stays put while the can moves
      // with the hand.
      if (!walking) {
        Stroke(c, {{52, -46}, {52, -38}}, 1.4f, C(0x27ae60));
        Oval(c, {49, -37}, 3.5f, 2, C(0x2ecc71), 30);
        Oval(c, {55, -36}, 3.5f, 2, C(0x2ecc71), -30);
      }
      break;
    case ClassProp::Forest:
      AtHand(c, -8);
      Stroke(c, {{0, -4}, {0, 40}}, 1.6f, C(0x6d4320));
      Oval(c, {-4, 42}, 20, 9, C(0x44a340), -12);
      Stroke(c, {{-22, 46}, {14, 38}}, 1, C(0x2d7a2d));
      Done(c);
      break;
    case ClassProp::MagicLab:
      AtHand(c, -20);
      Rect4(c, -1, -6, 2, 18, C(0x2d3436));
      Star(c, {0, 14}, 4.5f, kFigureGold);
      Done(c);
      if (c.fx)
        for (int i = 0; i < 3; ++i) {
          // The sparkles sit 120 degrees apart and circle at 140 degrees per unit of time. Done
          // has already closed the hand frame, so they orbit the figure and not the wand.
          const float a = t * 140 + i * 120.0f;
          Sparkle(c, Vec2{0, 0} + Rot({44, 0}, a) * 1.0f + Vec2{0, -6}, 3.5f, C(0xa29bfe));
        }
      break;
    case ClassProp::Volcano:
      AtHand(c, 10 * Wave(ph, 4));
      Rect4(c, -0.8f, -6, 1.6f, 10, C(0x8b5a2b));
      c.p.FillArc({0, 4}, 10, 20, 140, C(0xff7675));
      Done(c);
      if (c.fx) {
        // Two sweat drops fall 6 units twice per cycle, the second half a fall behind the first.
        Oval(c, {-18, 14 - 6 * std::fmod(ph * 2, 1.0f)}, 2, 3, C(0x74b9ff));
        Oval(c, {-26, 4 - 6 * std::fmod(ph * 2 + 0.5f, 1.0f)}, 1.6f, 2.5f, C(0x74b9ff));
        for (int i = 0; i < 2; ++i)
          Stroke(
              c,
              {{-10.0f + i * 16, 30}, {-7.0f + i * 16, 34 + Wave(ph, 2)}, {-10.0f + i * 16, 38}, {-7.0f + i * 16, 42}},
              1.4f, C(0xff6b3a, 0.7f));
      }
      break;
    case ClassProp::Sea:
      if (c.fx) {
        for (int i = 0; i < 3; ++i) {
          const float u = std::fmod(t * 0.5f + i / 3.0f, 1.0f);
          // The inner radius grows by 2 and the outer by 2.5, so the ring widens from 0.8 to 1.3
          // as it rises and fades.
          c.p.FillRing({30 + 4 * Wave(u), 10 + u * 34}, 1.6f + u * 2, 2.4f + u * 2.5f, C(0xc7ecee, 1 - u));
        }
        const Vec2 f = Rot({46, 0}, t * 70) * 1.0f + Vec2{0, -10};
        // The extra 90 degrees turns the fish along its circle: at t = 0 it is at (46, -10) with
        // its nose pointing up, the way it is about to swim.
        c.p.PushTransform(Affine::Translate(f) * Affine::Rotate(t * 70 + 90));
        Oval(c, {0, 0}, 6, 3.5f, C(0xff9f43));
        Tri(c, {-5, 0}, {-10, 3.5f}, {-10, -3.5f}, C(0xff9f43));
        Circle(c, {3, 0.8f}, 0.9f, kFigureInk);
        c.p.PopTransform();
      }
      break;
    case ClassProp::Heaven: {
      const float flap = 12 * Wave(ph, 2);
      // The flap is added on one side and subtracted on the other, which keeps the two wings
      // mirrored.
      Oval(c, {-40, -2}, 12, 7, C(0xfdfdfd, 0.95f), 30 + flap);
      Oval(c, {40, -4}, 12, 7, C(0xfdfdfd, 0.95f), -30 - flap);
      FlatRing(c, {4, 36 + 1.5f * Wave(ph)}, 13, 3, 0.32f, kFigureGold);
      break;
    }
    default:
      break;
  }
}
// Adds the effects of the motions that are not class motions. The frozen setup pose gets none, so
// a still figure shows no half-finished effect. The creature figures call it after popping their
// squash frame, so effects follow the body's offset but are not squashed or tilted.
void AnimationFx(Ctx& c) {
  const FigurePose& P = c.pose;
  if (!c.fx || P.setup) return;
  const float ph = P.phase;
  switch (P.motion) {
    case Motion::Sleep:
      for (int i = 0; i < 3; ++i) {
        const float u = std::fmod(ph + i / 3.0f, 1.0f);
        Zed(c, {30 + u * 16, 22 + u * 26}, 2.2f + u * 2.5f, C(0x6c7a89, 1 - u));
      }
      break;
    case Motion::Surprise: {
      // The mark reaches full size in the first sixth of the cycle and then holds: at ph = 1/12, s
      // is 0.5. Its left edge moves with s so that it grows evenly around x = 38.
      const float s = std::min(1.0f, ph * 6);
      Rect4(c, 38 - 2.5f * s, 28, 5 * s, 13 * s, kFigureRed, 2.5f * s);
      Circle(c, {38, 23}, 2.6f * s, kFigureRed);
      Oval(c, {-26, 16}, 2.5f, 3.8f, C(0x74b9ff, 0.9f));
      break;
    }
    case Motion::Happy:
      for (int i = 0; i < 2; ++i) {
        const float u = std::fmod(ph + i * 0.5f, 1.0f);
        Heart(c, {i ? 40.0f : -40.0f, 8 + u * 26}, 4 + u * 2, C(0xff6b81, 1 - u));
      }
      break;
    case Motion::Graduation:
      if (ph > 0.2f && ph < 0.85f) {
        // Maps the flight window to 0..1. The sine lifts the cap from y = 19 to 81 and back: at ph
        // = 0.525, u is 0.5 and the cap is at its highest.
        const float u = (ph - 0.2f) / 0.65f;
        Mortarboard(c, {4 + 8 * u, 19 + 62 * std::sin(kPi * u)}, C(0x2d3436), kFigureGold, 540 * u);
      }
      for (int i = 0; i < 6; ++i) {
        const float u = std::fmod(ph + i / 6.0f, 1.0f);
        const Color cols[3] = {C(0xff6b81), C(0x48dbfb), C(0xfeca57)};
        // Six pieces start a sixth of a cycle apart in columns 17 units apart, from x = -44 to 41,
        // and fall from y = 56 to 6 while they spin and fade.
        c.p.PushTransform(Affine::Translate({-44.0f + i * 17, 56 - u * 50}) * Affine::Rotate(u * 720 + i * 40));
        Rect4(c, -2, -1, 4, 2.5f, Alpha(cols[i % 3], 1 - u));
        c.p.PopTransform();
      }
      break;
    case Motion::Touch:
      // The rays fade out exactly at 0.6; past that the alpha would turn negative. They fan from
      // 30 to 150 degrees, and the outer end moves faster than the inner one, so they lengthen
      // from 6 to 9.6 units.
      if (ph < 0.6f)
        for (int i = 0; i < 5; ++i) {
          const Vec2 d = Rot({1, 0}, 30.0f + i * 30);
          Stroke(c, {d * (30 + ph * 30), d * (36 + ph * 36)}, 2, C(0xffffff, 1 - ph / 0.6f));
        }
      break;
    default:
      break;
  }
}
}  // namespace figures
