// Where the "bones" of a skeleton figure are, relative to the setup pose.
// The game's artist (SkeletonData::Artist) turns an animation and a time
// into a pose; the pose is all a drawing reads besides the set and skin, so
// a pose can be frozen and drawn any number of times. The default pose is
// the setup pose.
#pragma once
#include "platform/Math.h"

enum class EyeState { Open, Closed, Happy, Wide };

struct FigurePose {
  Vec2 offset;                      // whole figure (jumps, bobbing)
  float squashX = 1, squashY = 1;   // body, about the ground line
  float tilt = 0;                   // body lean in degrees, + leans back
  float wingNear = 0, wingFar = 0;  // wing raise in degrees
  Vec2 footNear, footFar;           // foot lift and stride
  EyeState eyes = EyeState::Open;
  bool beakOpen = false;
  float alpha = 1;    // whole-figure fade
  int motion = 0;     // which animation posed it (the game's motion number, for its effects)
  int param = 0;      // the animation's parameter
  float time = 0;     // seconds into the animation
  float phase = 0;    // 0..1 through the animation
  bool setup = true;  // the setup pose: no animation effects
  bool operator==(const FigurePose&) const = default;
};
