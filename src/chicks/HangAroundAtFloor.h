// A decoration figure that walks between fixed points of a storey, resting
// at each one. In game time, so a slowed or paused game slows or stops it.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class SkeletonAnimation;

class HangAroundAtFloor : public Component {
 public:
  SkeletonAnimation* SG = nullptr;  // taken from its own object at the first frame when unset
  WaitForSeconds x{3.0f};
  std::vector<Vec2> movePoints;  // local positions along the storey, in order
  int nowpoint = 0;
  float speed = 120;  // units per second

  void Start() override;
  // The point after `from` among `count`: the ends turn back, the middle goes either way.
  static int NextPoint(int from, int count);

 private:
  Routine Walk();
};
