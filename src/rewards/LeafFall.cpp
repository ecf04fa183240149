/*
 * Moves an object like a falling leaf with two routines started on activation: an endless swing
 * and a timed shutdown. The swing sets the phase and strength that Step turns into one frame of
 * movement.
 */
#include "rewards/LeafFall.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.14159265f;
constexpr float kThreeHalfPi = 4.712389f;
}  // namespace

void LeafFall::Awake() { magnitude = magnitudeSetting; }

void LeafFall::OnEnable() {
  StartRoutine(Swing());
  StartRoutine(ShutdownLater());
}

void LeafFall::OnDisable() {
  gameObject->transform.localEulerAngles = {0, 0, rotationSetting};
  // A stop during the fast part leaves magnitude at four times its value, so it is reset for the
  // next activation.
  magnitude = magnitudeSetting;
}

void LeafFall::Shutdown() { gameObject->SetActive(false); }

Routine LeafFall::ShutdownLater() {
  co_await WaitForSeconds{kLifetime};
  Shutdown();
}

void LeafFall::Step(float h, float v) {
  // The sine runs from 1 through 0 to -1 in a half-swing, so the tilt added early is taken back
  // later.
  const float s = std::sin(point);
  Transform& t = gameObject->transform;
  t.localPosition = t.localPosition + Vec3{h, v - s * magnitude, 0} * speed;
  t.localEulerAngles.z += s;
  point += Time::deltaTime;
}

Routine LeafFall::Swing() {
  for (bool right = true;; right = !right) {
    point = kHalfPi;
    const float h = right ? Random::Range(0.8f, 1.2f) : Random::Range(-1.2f, -0.8f);
    const float v = Random::Range(-0.5f, -0.2f);
    magnitude *= 4;
    while (point <= kPi) {
      Step(h, v);
      co_await NextFrame{};
    }
    magnitude *= 0.25f;
    while (point <= kThreeHalfPi) {
      Step(h, v);
      co_await NextFrame{};
    }
  }
}
