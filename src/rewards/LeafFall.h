// The leaf-like fall that the falling feather and the falling event item
// share: half-swings alternating right and left, each sinking fast in its
// first part and rising a little in its second, gone 60 seconds after it
// appeared unless tapped first.
//
// Contract:
// - Each activation starts the swing moving right and the 60-second
//   Shutdown; deactivation (Shutdown, a tap) stops both and puts the
//   rotation and swing strength back to their resting values.
// - The displacement is per frame (scaled by `speed`); only the phase
//   advances with the frame time.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class LeafFall : public Component {
 public:
  static constexpr float kLifetime = 60.0f;

  float rotationSetting = 0;   // resting rotation about the view axis, degrees
  float magnitudeSetting = 1;  // resting swing strength
  float speed = 1;             // motion scale
  float magnitude = 1;         // current swing strength
  float point = 0;             // swing phase, radians

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Shutdown();

 private:
  Routine Swing();
  Routine ShutdownLater();
  void Step(float h, float v);
};
