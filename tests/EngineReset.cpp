/*
 * Restores the engine's process-wide state before each test. A listener, registered while the
 * binary's static objects are set up, calls ResetEngineGlobals as a test starts. Services are put
 * back by clearing their current instance first; where a setting or stored value must be reset
 * too, that happens afterwards, on whatever current() then returns.
 */
#include "EngineReset.h"

#include <gtest/gtest.h>

#include "core/CsvTable.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Locale.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/Camera.h"
#include "platform/services/Application.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Vibration.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/PointerInput.h"

void ResetEngineGlobals() {
  Time::Reset();
  Screen::Reset();
  Random::InitState(7);
  Locale::Set(Language::English);
  Input::BeginFrame();
  Input::pointerHeld = false;
  Input::pointerPosition = {};
  PointerInput::Reset();
  PointerInput::onRelease().clear();
  TriggerContacts::Clear();
  // Starting b at a visits each pair once: layers 3 and 5 are set as (3, 5) and not again as (5,
  // 3).
  for (int a = 0; a < TriggerContacts::kLayers; ++a)
    for (int b = a; b < TriggerContacts::kLayers; ++b) TriggerContacts::SetLayersMeet(a, b, true);
  Camera::main = nullptr;
  Scene::routines().Clear();
  // The fallback store keeps what a test without its own store wrote.
  PrefsStore::SetCurrent(nullptr);
  // Must follow SetCurrent(nullptr): before it, this would empty the store a test had installed.
  PrefsStore::current().DeleteAll();
  Clock::SetCurrent(nullptr);
  Analytics::SetCurrent(nullptr);
  AudioDevice::SetCurrent(nullptr);
  AudioDevice::current().SetEffectsMuted(false);
  AudioDevice::current().SetMusicMuted(false);
  Vibration::SetCurrent(nullptr);
  WebRequestFactory::SetCurrent(nullptr);
  Application::SetCurrent(nullptr);
  Application::ClearQuitRequest();
  LocalNotifications::SetCurrent(nullptr);
  UnusableTables::Clear();
}

namespace {
// GoogleTest fires OnTestStart before it constructs the fixture, so what a fixture installs comes
// after the reset.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetEngineGlobals(); }
};

// Runs before main: gtest_main's RUN_ALL_TESTS then calls it for every test.
[[maybe_unused]] const bool g_installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return true;
}();
}  // namespace
