// One festival chick of the parade: a random kind, running right and
// switching its cheer now and then; a "Topblock" zone sends it back to the
// pool. In game time.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class Collider2D;
class SkeletonAnimation;

class FestivalMove : public Component {
 public:
  static constexpr float kSpeed = 700;  // units per second, to the right

  SkeletonAnimation* SG = nullptr;
  bool notFirst = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Routine Run();
  void PickCheer();
};
