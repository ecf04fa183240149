/*
 * Plays one named tween at a time on the object's scale, z rotation or an alpha value. SetTrigger
 * notes the resting scale and rotation, puts them back and restarts the clock. Update then
 * computes each frame from that base and the elapsed time, so errors do not build up from frame to
 * frame.
 */
#include "platform/ui/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {
bool Known(const std::string& n) {
  return n == "shake" || n == "pp" || n == "ScaleDown" || n == "ScaleUp" || n == "Blink" || n == "Idle";
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
  if (!Known(name)) {
    Log::Warning("Animator on " + gameObject->name + ": unknown trigger \"" + name + "\"");
    return;
  }
  // The base is sampled only while no tween runs; sampling in the middle of a pop would make the
  // enlarged scale the resting one.
  if (!hasBase_ || current_.empty()) {
    if (current_ != "ScaleDown") {
      baseScale_ = gameObject->transform.localScale;
      baseRotation_ = gameObject->transform.localEulerAngles.z;
    }
    hasBase_ = true;
  }
  // Scale tweens multiply the base, so a base of 0, as sampled after a finished ScaleDown, would
  // never show anything.
  if (baseScale_.x == 0 && baseScale_.y == 0) baseScale_ = {1, 1, 1};
  Restore();
  current_ = name == "Idle" ? "" : name;
  t_ = 0;
}

void Animator::Restore() {
  if (!hasBase_) return;
  gameObject->transform.localScale = baseScale_;
  gameObject->transform.localEulerAngles.z = baseRotation_;
  alpha_ = 1;
}

void Animator::OnDisable() {
  if (current_ == "ScaleDown") {
    current_.clear();
    return;
  }
  Restore();
  current_.clear();
}

void Animator::Update() {
  if (current_.empty()) return;
  t_ += Time::unscaledDeltaTime;
  Transform& tr = gameObject->transform;
  if (current_ == "shake") {
    const float d = 0.45f;
    // The swing fades linearly: at 0.225 s the last factor is 0.5, so it reaches at most 6 instead
    // of 12.
    tr.localEulerAngles.z = baseRotation_ + 12.0f * std::sin(t_ * 40.0f) * (1 - std::min(t_ / d, 1.0f));
    if (t_ >= d) {
      Restore();
      current_.clear();
    }
  } else if (current_ == "pp") {
    const float d = 0.3f;
    // Half a sine wave: the scale peaks at 1.22 after 0.15 s and is back at about 1 at 0.3 s.
    const float s = 1 + 0.22f * std::sin(std::min(t_ / d, 1.0f) * 3.14159f);
    tr.localScale = baseScale_ * s;
    if (t_ >= d) {
      Restore();
      current_.clear();
    }
  } else if (current_ == "ScaleDown") {
    const float k = std::max(0.0f, 1 - t_ / 0.25f);
    tr.localScale = baseScale_ * k;
    if (k <= 0) current_.clear();
  } else if (current_ == "ScaleUp") {
    const float k = std::min(1.0f, t_ / 0.25f);
    // Runs a little ahead of linear: k = 0.5 gives 0.5 * 1.075 = 0.5375, and k = 1 gives exactly
    // the base.
    tr.localScale = baseScale_ * (k < 1 ? k * (1.15f - 0.15f * k) : 1.0f);
    if (k >= 1) {
      Restore();
      current_.clear();
    }
  } else if (current_ == "Blink") {
    // Swings between 0.1 and 1 and has no end test of its own.
    alpha_ = 0.55f + 0.45f * std::cos(t_ * 6.0f);
  }
}
