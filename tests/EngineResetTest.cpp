// Every test starts from the engine as a fresh run has it.
#include <gtest/gtest.h>

#include "EngineReset.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/Camera.h"

namespace {
Camera g_camera;  // never attached: only its address is used

void Dirty() {
  Locale::Set(Language::Japanese);
  Input::pointerHeld = Input::pointerDown = Input::backKeyDown = true;
  Input::pointerPosition = {300, 400};
  TriggerContacts::SetLayersMeet(3, 5, false);
  Camera::main = &g_camera;
  Time::timeScale = 0;
  Time::frameCount = 99;
  PrefsStore::SetCurrent(nullptr);
  PrefsStore::current().SetInt("left behind", 1);
  Random::InitState(12345);
}

void ExpectFresh() {
  EXPECT_EQ(Locale::language(), Language::English);
  EXPECT_FALSE(Input::pointerHeld || Input::pointerDown || Input::backKeyDown);
  EXPECT_EQ(Input::pointerPosition.x, 0);
  EXPECT_TRUE(TriggerContacts::LayersMeet(3, 5));
  EXPECT_EQ(Camera::main, nullptr);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_FALSE(PrefsStore::current().HasKey("left behind"));
  const uint64_t first = Random::NextBits();
  Random::InitState(7);
  EXPECT_EQ(Random::NextBits(), first) << "the random stream starts from the tests' seed";
}

TEST(EngineReset, PutsEveryGlobalBack) {
  Dirty();
  ResetEngineGlobals();
  ExpectFresh();
}

// Run in one process (the whole binary, in this order), the second test sees
// nothing of what the first left behind.
TEST(EngineResetBetweenTests, AFirstTestLeavesEverythingDirty) { Dirty(); }
TEST(EngineResetBetweenTests, TheNextTestStartsFresh) { ExpectFresh(); }
}  // namespace
