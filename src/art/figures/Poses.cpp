// The poses of every animation: breathing, walking, jumps and the class,
// prop and story motions, as functions of the animation's phase.
#include <algorithm>
#include <cmath>

#include "art/figures/ChickArt.h"
#include "art/figures/FigureParts.h"

namespace figures {
namespace {
void Breathe(FigurePose& p, float ph) {
  const float b = Wave(ph);
  p.squashY = 1 + 0.022f * b;
  p.squashX = 1 - 0.012f * b;
  p.wingNear = p.wingFar = 4 + 3 * b;
  if (ph > 0.84f && ph < 0.9f) p.eyes = EyeState::Closed;  // blink
}

// The lifts use max(0, s) and max(0, -s), so at most one foot is off the ground at a time, while
// the cosine keeps the feet at opposite x. At phase 0 the near foot is at 5.5 and the far one at
// -5.5.
void WalkCycle(FigurePose& p, float ph) {
  const float s = Wave(ph), c = std::cos(2 * kPi * ph);
  p.offset.y = 2.6f * std::fabs(s);
  p.tilt = -3 * s;
  p.footNear = {5.5f * c, std::max(0.0f, s) * 5};
  p.footFar = {-5.5f * c, std::max(0.0f, -s) * 5};
  p.wingNear = 10 + 9 * s;
  p.wingFar = 10 - 9 * s;
}
}  // namespace
}  // namespace figures

using namespace figures;

FigurePose ChickArt::SetupPose() { return FigurePose{}; }

// Fills in the shared fields first, then lets the motion's case move the body. Motions without a
// case, such as Break or DiceRoll, leave here with only motion, param, time and phase set, and
// their Draw functions work from those.
FigurePose ChickArt::PoseAt(const AnimationInfo& a, float t) {
  FigurePose p;
  p.setup = false;
  p.motion = a.motion;
  p.param = a.param;
  p.time = t;
  // Time past the end holds the last phase instead of looping, so a caller that wants a loop must
  // wrap t first, as PageChick does. A duration of zero counts as finished, which also avoids the
  // division.
  p.phase = a.duration > 0 ? Clamp01(t / a.duration) : 1;
  const float ph = p.phase;
  switch (a.motion) {
    case Motion::Idle:
    case Motion::ClassStand:
      Breathe(p, ph);
      // These tweaks must follow Breathe because they overwrite its values. Most props replace
      // only wingNear, so the far wing goes on breathing.
      if (a.motion == Motion::ClassStand) {
        const auto prop = static_cast<ClassProp>(a.param);
        if (prop == ClassProp::Basketball) p.wingNear = 20 - 14 * std::fabs(Wave(ph, 2));
        if (prop == ClassProp::Drawing || prop == ClassProp::Garden) p.wingNear = 30 + 10 * Wave(ph, 2);
        if (prop == ClassProp::Music) p.offset.y = 2 * std::fabs(Wave(ph, 2)), p.eyes = EyeState::Happy;
        if (prop == ClassProp::Swimming || prop == ClassProp::Sea || prop == ClassProp::Heaven) {
          p.offset.y = 3 + 3 * Wave(ph);
          p.wingNear = p.wingFar = 25 + 20 * Wave(ph, 2);
        }
        if (prop == ClassProp::Volcano) p.wingNear = 50 + 25 * Wave(ph, 4);
        if (prop == ClassProp::MagicLab) p.wingNear = 55 + 15 * Wave(ph, 2);
        if (prop == ClassProp::Cook) p.wingNear = 15 + 20 * std::max(0.0f, Wave(ph, 2));
      }
      break;
    case Motion::Walk:
    case Motion::ClassWalk:
      WalkCycle(p, ph);
      if (a.motion == Motion::ClassWalk && static_cast<ClassProp>(a.param) == ClassProp::Heaven) p.offset.y += 6;
      break;
    case Motion::Happy: {
      const float j = std::sin(kPi * ph);
      p.offset.y = 16 * j;
      // Crouches for the first and last 12 percent of the jump. The two scales add up to 2, so 0.9
      // in height gives 1.1 in width.
      p.squashY = ph < 0.12f || ph > 0.88f ? 0.9f : 1.0f + 0.05f * j;
      p.squashX = 2 - p.squashY;
      p.wingNear = p.wingFar = 55 + 25 * Wave(ph, 3);
      p.footNear.y = p.footFar.y = 2 * j;
      p.eyes = EyeState::Happy;
      p.beakOpen = true;
      break;
    }
    case Motion::Surprise: {
      const float hop = ph < 0.3f ? std::sin(kPi * ph / 0.3f) : 0;
      p.offset.y = 9 * hop;
      p.squashY = 1 + 0.07f * hop;
      p.squashX = 1 - 0.04f * hop;
      p.wingNear = p.wingFar = 40 + 6 * Wave(ph, 3);
      p.eyes = EyeState::Wide;
      p.beakOpen = true;
      break;
    }
    case Motion::Sleep: {
      const float b = Wave(ph);
      p.squashY = 1 + 0.035f * b;
      p.squashX = 1 - 0.02f * b;
      p.tilt = -4;
      p.wingNear = p.wingFar = 0;
      p.eyes = EyeState::Closed;
      break;
    }
    case Motion::Graduation: {
      const float j = ph < 0.3f ? std::sin(kPi * ph / 0.3f) : 0;
      p.offset.y = 11 * j;
      // The wing swings from 20 up to 130 by phase 0.35, then back to 20 by 0.65, where min holds
      // it. At phase 0.5 it is at 130 - 110 * 0.5 = 75.
      p.wingNear = ph < 0.35f ? 20 + 110 * (ph / 0.35f) : 130 - 110 * std::min(1.0f, (ph - 0.35f) / 0.3f);
      p.wingFar = 20 + 15 * j;
      p.eyes = EyeState::Happy;
      p.beakOpen = ph < 0.6f;
      break;
    }
    case Motion::Touch: {
      // The falling factor puts the deepest squash before the middle and still ends at 0. At phase
      // 0.5, s is 0.75, so the height is 0.82 and the width 1.135.
      const float s = std::sin(kPi * ph) * (1 - ph * 0.5f);
      p.squashY = 1 - 0.24f * s;
      p.squashX = 1 + 0.18f * s;
      p.eyes = ph < 0.7f ? EyeState::Closed : EyeState::Open;
      p.wingNear = p.wingFar = 30 * s;
      break;
    }
    default:
      break;
  }
  return p;
}
