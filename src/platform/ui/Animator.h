// A small tween player driven by named triggers, standing in for animation
// state machines: "shake" (a wiggle), "pp" (a pop), "ScaleDown" (shrink away),
// "ScaleUp" (grow in), "Blink" (fade in and out, looping until "Idle").
//
// Contract: SetTrigger of an unknown name logs one line and does nothing. The
// tween changes the object's local scale and z rotation and restores them when
// it ends (ScaleDown leaves the scale at 0 until another trigger).
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Animator : public Component {
 public:
  void SetTrigger(const std::string& name);
  bool IsPlaying() const { return !current_.empty(); }
  const std::string& current() const { return current_; }
  float alpha() const { return alpha_; }  // for Blink; graphics may read it
  void Update() override;
  void OnDisable() override;

 private:
  void Restore();
  std::string current_;
  float t_ = 0;
  Vec3 baseScale_{1, 1, 1};
  float baseRotation_ = 0;
  bool hasBase_ = false;
  float alpha_ = 1;
};
