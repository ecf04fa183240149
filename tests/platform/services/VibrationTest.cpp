/*
 * Checks that a vibration shakes the main camera's view for a stretch of real time, and which
 * lengths reach the current Vibration object. Without a replacement, Vibrate works through a
 * ViewShake component on the camera's object, which moves Camera::shake as the scene steps. The
 * time scale, the enabled switch and the current object are shared by the process, so the tests
 * restore them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestScene.h"
#include "platform/render/Camera.h"
#include "platform/services/Vibration.h"
#include "platform/services/ViewShake.h"

namespace {
struct CameraScene {
  // Must come before t: the callback that builds the scene writes this pointer, and a later
  // initialiser would set it back to null.
  Camera* camera = nullptr;
  TestScene t{TestScene::Build{}, [this](Scene& s) { camera = s.CreateRoot("Camera")->AddComponent<Camera>(); }};
};

float Offset(const Camera* c) { return std::max(std::fabs(c->shake.x), std::fabs(c->shake.y)); }

TEST(ServicesVibration, ShakesTheViewInRealTimeThenRestsAtZero) {
  CameraScene s;
  ASSERT_EQ(Camera::main, s.camera);
  Time::timeScale = 0.1f;  // a slowed game must not stretch the shake
  Vibration::Vibrate(100);
  const float amplitude = s.camera->gameObject->GetComponent<ViewShake>()->amplitude;
  int shaken = 0;
  for (int frame = 0; frame < 8; ++frame) {
    s.t.Step();
    // The amplitude decays linearly over the 100 ms of real time.
    const float bound = amplitude * std::max(0.0f, 1 - frame * (1 / 30.0f) / 0.1f) + 1e-3f;
    // At 1/30 s a frame the bound falls from the full amplitude to 2/3, 1/3 and then 0 from frame
    // 3 on. The extra 1e-3 allows for rounding.
    EXPECT_LE(Offset(s.camera), bound) << "frame " << frame;
    if (Offset(s.camera) > 1e-3f) ++shaken;
  }
  Time::timeScale = 1;
  EXPECT_GE(shaken, 2);
  EXPECT_EQ(s.camera->shake, Vec2(0, 0));
}

TEST(ServicesVibration, OverlappingVibrationsLastUntilTheLaterEnd) {
  CameraScene s;
  Vibration::Vibrate(200);
  Vibration::Vibrate(50);
  ViewShake* shake = s.camera->gameObject->GetComponent<ViewShake>();
  // The shorter second call does not cut the first one short, and the lengths are not added up.
  EXPECT_FLOAT_EQ(shake->remaining(), 0.2f);
  s.t.Step(3);
  Vibration::Vibrate(500);
  EXPECT_FLOAT_EQ(shake->remaining(), 0.5f);
  EXPECT_EQ(s.camera->gameObject->components().size(), 2u) << "one shake component, reused";
}

TEST(ServicesVibration, LeavesTheGameRandomStreamAlone) {
  CameraScene s;
  Random::InitState(42);
  Vibration::Vibrate(300);
  s.t.Step(5);
  const uint64_t withShake = Random::NextBits();
  Random::InitState(42);
  EXPECT_EQ(Random::NextBits(), withShake);
}

TEST(ServicesVibration, WithoutACameraOrAPositiveLengthNothingHappens) {
  ASSERT_EQ(Camera::main, nullptr);
  Vibration::Vibrate(50);  // headless without a view: a no-op, not a crash

  FakeVibration fake;
  Vibration::SetCurrent(&fake);
  // Zero and negative lengths are dropped, while 100000 is cut to the maximum and still delivered.
  for (int ms : {0, -5, 50, 100000}) Vibration::Vibrate(ms);
  Vibration::SetCurrent(nullptr);
  EXPECT_EQ(fake.calls, (std::vector<int>{50, Vibration::kMaxMilliseconds}));
}
TEST(ServicesVibration, SwitchedOffNothingShakes) {
  CameraScene s;
  FakeVibration fake;
  Vibration::SetEnabled(false);
  Vibration::Vibrate(300);  // the view shake: no component, no offset
  Vibration::SetCurrent(&fake);
  Vibration::Vibrate(50);
  Vibration::SetEnabled(true);
  Vibration::Vibrate(60);
  Vibration::SetCurrent(nullptr);
  EXPECT_EQ(fake.calls, std::vector<int>{60});
  s.t.Step(3);
  // The 60 ms call went to the fake alone, so even after switching on again the camera has no
  // shake component.
  EXPECT_EQ(s.camera->gameObject->GetComponent<ViewShake>(), nullptr);
  EXPECT_EQ(s.camera->shake, Vec2(0, 0));
}
}  // namespace
