// A decoration chick that strolls left and right and stops to cheer. It turns
// around at a "Topblock" zone, so walls keep it in its stretch.
//
// Contract: needs a BoxCollider2D on a layer that meets the zones for the
// walls to work. The stroll is in game time (speed per second), so a slowed
// or paused game slows or stops it.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class Collider2D;
class SkeletonAnimation;

class Hangaround : public Component {
 public:
  // 3 units a frame at the 30 frames a second the game runs at.
  static constexpr float kStrollSpeed = 90;

  SkeletonAnimation* SG = nullptr;
  bool notFirst = false;  // has been deactivated once
  WaitForSeconds x{2.0f};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

  bool facingLeft() const;
  void Face(bool left);

 private:
  Routine Stroll();
  void PickCheer();
  int wallSide_ = 0;  // a wall being touched: +1 on the right, -1 on the left
};
