// The drawings of the skeleton figures: the chick with every named look, the
// four special figures and the props (egg, die, stamp, box, banner, icons).
//
// Contract:
// - PoseAt turns an animation and a time in [0, duration] into a pose; the
//   pose is all a drawing reads besides the set and skin, so a pose can be
//   frozen (setup pose) and drawn any number of times.
// - Draw paints the figure centred at the origin, facing right, y up, about
//   size.y canvas units tall, with the painter's transform and tint.
//   Effects (glows, sparkles, Zzz) are left out when `effects` is false
//   (silhouettes).
// - SkinId resolves a skin name of a set once (-1: the plain setup look);
//   Draw never looks names up.
#pragma once
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Painter.h"
#include "platform/skeleton/SkeletonData.h"

enum class EyeState { Open, Closed, Happy, Wide };

// Where the "bones" are, relative to the setup pose.
struct FigurePose {
  Vec2 offset;                      // whole figure (jumps, bobbing)
  float squashX = 1, squashY = 1;   // body, about the ground line
  float tilt = 0;                   // body lean in degrees, + leans back
  float wingNear = 0, wingFar = 0;  // wing raise in degrees
  Vec2 footNear, footFar;           // foot lift and stride
  EyeState eyes = EyeState::Open;
  bool beakOpen = false;
  float alpha = 1;               // whole-figure fade
  Motion motion = Motion::Idle;  // which animation posed it (for its effects)
  int param = 0;                 // the animation's parameter (class prop, die face, language)
  float time = 0;                // seconds into the animation
  float phase = 0;               // 0..1 through the animation
  bool setup = true;             // the setup pose: no animation effects
  bool operator==(const FigurePose&) const = default;
};

namespace ChickArt {
FigurePose SetupPose();
FigurePose PoseAt(const AnimationInfo& animation, float time);
// Index of the skin in the set's skins, -1 for the plain look (or an unknown name).
int SkinId(const SkeletonData& data, std::string_view skin);
// True when the set's skin has its own drawing (every listed skin must).
bool HasDrawing(const SkeletonData& data, std::string_view skin);
// `size`: the box the figure fills (height decides the scale; banners and
// garlands also use the width).
void Draw(Painter& painter, const SkeletonData& data, int skinId, const FigurePose& pose, Vec2 size,
          bool effects = true);
}  // namespace ChickArt
