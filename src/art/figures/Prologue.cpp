// The five story pages of the first start.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/figures/Accessories.h"
#include "art/figures/ChickArt.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
// A chick of a page, posed by the page's own time.
void PageChick(Ctx& c, Vec2 at, float s, const char* look, Motion motion, float t, bool faceLeft = false) {
  const SkeletonData& basic = SkeletonData::Basic();
  const AnimationInfo* a = nullptr;
  for (const AnimationInfo& info : basic.animations())
    if (info.motion == motion) a = &info;
  // The fmod makes a short animation repeat for as long as the page lasts, since PoseAt itself
  // stops at the end. If no animation has the motion, the chick stands in the setup pose.
  const FigurePose pose = a ? ChickArt::PoseAt(*a, std::fmod(t, a->duration)) : ChickArt::SetupPose();
  const LookDef* l = FindLookDef(look);
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({faceLeft ? -s : s, s}));
  // DrawChick takes its pose from the context, so the chick needs a context of its own; the page's
  // pose in c stays as it is.
  Ctx inner{c.p, pose, c.fx};
  DrawChick(inner, l ? *l : PlainLook());
  c.p.PopTransform();
}
// Drawn in local units from the base at -40 to the pole's tip at 52. Placed at y -6 with scale
// 0.6, the base lands at -30, just under the grass edge at -28.
void School(Ctx& c, Vec2 at, float s) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({s, s}));
  Rect4(c, -30, -40, 60, 56, C(0xfff1dc), 3);
  c.p.FillConvex({{-36, 14}, {36, 14}, {0, 38}}, C(0xe17055));
  Rect4(c, -8, -40, 16, 22, C(0x8d6e4f), 3);
  for (int i = 0; i < 2; ++i) Rect4(c, -24.0f + i * 36, -8, 12, 12, C(0x74b9ff), 2);
  Circle(c, {0, 24}, 5, kWhite);
  Stroke(c, {{0, 38}, {0, 52}}, 1.5f, C(0x636e72));
  Tri(c, {0, 52}, {0, 45}, {12, 48.5f}, C(0xff6b81));
  c.p.PopTransform();
}
}  // namespace
void DrawPrologue(Ctx& c, int page, float aspect) {
  // A setup pose shows the page as a still in its finished state: phase 1, but time 0 for the
  // chicks.
  const float t = c.pose.setup ? 0 : c.pose.time, ph = c.pose.setup ? 1 : c.pose.phase;
  const float halfW = std::max(50.0f, 50 * aspect);
  const bool night = page <= 1;
  // Each case must leave by break, not return, so that the PopClip at the end still runs.
  c.p.PushClip({-halfW, -50, 2 * halfW, 100});
  c.p.FillRectGradient({-halfW, -50, 2 * halfW, 100}, night ? C(0x2c3e73) : C(0xbfe9ff),
                       night ? C(0x0f1a3d) : C(0xeaf8ff));
  c.p.FillRect({-halfW, -50, 2 * halfW, 22}, night ? C(0x3b6e4f) : C(0x8fd17a));
  const float in = Clamp01(ph / 0.25f);  // every page eases in
  switch (page) {
    case 0: {  // a moonlit nest with an egg
      c.p.FillPolygon(CrescentPts({halfW * 0.5f, 28}, 9, 30), C(0xfff3b0, in));
      for (int i = 0; i < 5; ++i)
        Sparkle(c, {-halfW * 0.8f + i * halfW * 0.35f, 36.0f - (i % 2) * 12}, 2.5f, C(0xffffff, in));
      // The egg is drawn before the two brown ovals so that the nest covers its lower end.
      c.p.PushTransform(Affine::Translate({0, -26}) * Affine::Rotate(5 * Wave(ph, 2)) * Affine::Scale({0.45f, 0.45f}));
      Ctx egg{c.p, ChickArt::SetupPose(), c.fx};
      DrawEgg(egg);
      c.p.PopTransform();
      Oval(c, {0, -34}, 22, 7, C(0x8d6e4f));
      Oval(c, {0, -32}, 18, 4, C(0xa1887f));
      break;
    }
    case 1: {  // the egg hatches
      FigurePose br = ChickArt::SetupPose();
      br.setup = false;
      br.motion = Motion::Break;
      // The egg runs 1.6 times faster than the page: its shell opens at egg phase 0.4, which is
      // page phase 0.25, and it is done at 0.625. The chick comes in at 0.45, drawn first so the
      // shell halves lie over it.
      br.phase = std::min(1.0f, ph * 1.6f);
      br.time = br.phase;
      if (ph > 0.45f)
        PageChick(c, {0, -28 + 6 * std::sin(kPi * Clamp01((ph - 0.45f) / 0.3f))}, 0.45f, "chicken", Motion::Surprise,
                  t);
      c.p.PushTransform(Affine::Translate({0, -26}) * Affine::Scale({0.45f, 0.45f}));
      Ctx egg{c.p, br, c.fx};
      DrawEgg(egg);
      c.p.PopTransform();
      Oval(c, {0, -34}, 22, 7, C(0x8d6e4f));
      break;
    }
    case 2:  // the chick finds the school
      School(c, {halfW * 0.45f, -6}, 0.6f);
      // Walks from -0.9 to -0.1 of the half width while the page eases in, then stops there and
      // switches to the surprised hop.
      PageChick(c, {Lerp(-halfW * 0.9f, -halfW * 0.1f, in), -24}, 0.45f, "normal_c",
                in < 1 ? Motion::Walk : Motion::Surprise, t);
      break;
    case 3:  // friends walk to school together
      School(c, {halfW * 0.6f, -6}, 0.6f);
      // The leader arrives at 0.2 of the half width when ph reaches about 0.83, and the others
      // trail by 22 units each. The 0.2 time shift keeps their steps from matching.
      for (int i = 0; i < 3; ++i)
        PageChick(c, {-halfW * 0.9f + (halfW * 1.1f) * std::min(1.0f, ph * 1.2f) - i * 22, -24}, 0.38f,
                  i == 0   ? "normal_b"
                  : i == 1 ? "normal_c"
                           : "normal",
                  Motion::Walk, t + i * 0.2f);
      break;
    default:  // graduation day
      for (int i = -1; i <= 1; ++i)
        PageChick(c, {i * 30.0f, -24}, 0.4f, i == 0 ? "graduation_s" : "graduation", Motion::Graduation,
                  t + (i + 1) * 0.3f);
      break;
  }
  c.p.PopClip();
}
}  // namespace figures
