// The figure of storey 15 that paces back and forth. In game time, so a
// slowed or paused game slows or stops it.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class floor15movearound : public Component {
 public:
  static constexpr float kPaceSpeed = 90;  // 3 units a frame at 30 frames a second
  bool toggle = false;                     // facing left
  WaitForSeconds wfs{0.5f};

  void OnEnable() override;

 private:
  Routine Pace();
};
