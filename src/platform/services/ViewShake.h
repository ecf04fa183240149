// The desktop's vibration: a short shake of the view. Lives on the camera's
// object, added there on first use; see Vibration.
#pragma once
#include <cstdint>

#include "platform/Component.h"

class ViewShake : public Component {
 public:
  float amplitude = 10;  // canvas pixels at the start of a shake

  void Begin(float seconds);
  float remaining() const { return remaining_; }
  void Update() override;
  void OnDisable() override;

 private:
  float Jitter();
  float remaining_ = 0, duration_ = 0;
  uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};
