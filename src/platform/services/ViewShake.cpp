#include "platform/services/ViewShake.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

void ViewShake::Begin(float seconds) {
  if (seconds <= remaining_) return;
  remaining_ = duration_ = seconds;
}

float ViewShake::Jitter() {
  // xorshift64: enough for a wobble, and separate from the game's stream.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  return static_cast<float>(rng_ >> 40) / static_cast<float>(1u << 23) - 1.0f;  // -1..1
}

void ViewShake::Update() {
  if (duration_ == 0) return;  // idle
  Camera* cam = gameObject->GetComponent<Camera>();
  if (!cam) return;
  if (remaining_ <= 0) {
    cam->shake = {};  // once, at the end
    duration_ = 0;
    return;
  }
  // Offset first, then count down: even a vibration shorter than one frame is seen.
  const float a = amplitude * remaining_ / duration_;
  cam->shake = {a * Jitter(), a * Jitter()};
  remaining_ -= Time::unscaledDeltaTime;
}

void ViewShake::OnDisable() {
  remaining_ = duration_ = 0;
  if (Camera* cam = gameObject->GetComponent<Camera>()) cam->shake = {};
}
