#pragma once
#include "platform/Component.h"

class SkeletonAnimation;

// "Heart effect, disappear by itself" (the name's spelling is kept): a
// currency icon that pops once ("touch") and returns itself to the pool.
class HeartEffetcDisappearSelf : public Component {
 public:
  SkeletonAnimation* SG = nullptr;
  void OnEnable() override;
};
