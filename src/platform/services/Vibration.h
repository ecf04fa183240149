// Device vibration. On the desktop a vibration is a short shake of the view:
// Camera::main's `shake` offset jitters with a decaying amplitude for the
// duration, then returns to exactly zero.
//
// Contract:
// - Vibration::Vibrate(ms) may be called from anywhere on the main thread and
//   never fails. ms <= 0 does nothing; long ones are capped at kMaxMilliseconds.
// - While switched off (SetEnabled(false): the player's vibration switch,
//   which the settings set) Vibrate does nothing. On by default.
// - Desktop: with no Camera::main (headless runs without a view) it does
//   nothing. Otherwise a ViewShake component is added to the camera's object
//   on first use and drives the offset from its Update, in real time
//   (Time::unscaledDeltaTime), so a changed time scale does not stretch it.
//   A vibration during another lasts until the later of the two ends.
// - The jitter has its own random stream: the game's seeded Random sequence is
//   the same with vibration on or off.
// - Tests install a FakeVibration with SetCurrent.
#pragma once
#include <vector>

class Vibration {
 public:
  static constexpr int kMaxMilliseconds = 2000;
  virtual ~Vibration() = default;

  static void Vibrate(int milliseconds);
  static void SetEnabled(bool on);
  static bool enabled();
  static Vibration& current();
  static void SetCurrent(Vibration* v);  // not owned; nullptr restores the view shake

 protected:
  // 0 < milliseconds <= kMaxMilliseconds.
  virtual void Start(int milliseconds) = 0;
};

class ViewShakeVibration final : public Vibration {
 protected:
  void Start(int milliseconds) override;
};

class FakeVibration final : public Vibration {
 public:
  std::vector<int> calls;  // milliseconds, in call order

 protected:
  void Start(int milliseconds) override { calls.push_back(milliseconds); }
};
