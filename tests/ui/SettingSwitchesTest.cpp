// The player's sound and vibration switches reach the platform services: what
// the settings load and toggle is what the audio service and the vibrator do.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/Vibration.h"
#include "ui/SettingManager.h"

namespace {
class SettingSwitches : public ::testing::Test {
 protected:
  SettingSwitches() {
    AudioDevice::SetCurrent(&audio);
    Vibration::SetCurrent(&vibrator);
  }
  ~SettingSwitches() override {
    AudioDevice::SetCurrent(nullptr);
    Vibration::SetCurrent(nullptr);
  }
  // What the game asks of both services after the first frames: an egg tap
  // vibrates, a level-up sounds.
  void Poke(School& s) {
    s.t.Step(2);
    audio.ClearRecord();
    vibrator.calls.clear();
    AudioDevice::Effect("levelup");
    Vibration::Vibrate(50);
  }
  NullAudioDevice audio;
  FakeVibration vibrator;
};

TEST_F(SettingSwitches, SavedSwitchesHoldFromTheStartAndEachToggleFlipsItsService) {
  struct Case {
    bool soundMuted, vibrationOff;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "sound muted " << c.soundMuted << ", vibration off " << c.vibrationOff);
    School s([&] {
      SavedSchool(1)();
      PrefArrays::SetBool("SoundMuted", c.soundMuted);
      PrefArrays::SetBool("VibrationSetting", c.vibrationOff);
    });
    Poke(s);
    EXPECT_EQ(audio.effectsPlayed().size(), c.soundMuted ? 0u : 1u);
    EXPECT_EQ(vibrator.calls.size(), c.vibrationOff ? 0u : 1u);

    SettingManager::THIS->SoundOff();
    SettingManager::THIS->VibOnOff();
    Poke(s);
    EXPECT_EQ(audio.effectsPlayed().size(), c.soundMuted ? 1u : 0u);
    EXPECT_EQ(vibrator.calls.size(), c.vibrationOff ? 1u : 0u);
    EXPECT_EQ(PrefArrays::GetBool("SoundMuted"), !c.soundMuted);
    EXPECT_EQ(PrefArrays::GetBool("VibrationSetting"), !c.vibrationOff);
  }
  // With the settings gone the services are on again, as for a game without them.
  EXPECT_TRUE(AudioDevice::effectsEnabled());
  EXPECT_TRUE(Vibration::enabled());
}

TEST_F(SettingSwitches, TappingTheEggSoundsAndVibratesOnlyWhileSwitchedOn) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off ? "switched off" : "switched on");
    School s([off] {
      SavedSchool(1)();
      PrefArrays::SetBool("SoundMuted", off);
      PrefArrays::SetBool("VibrationSetting", off);
    });
    s.t.Step(2);
    s.Tap("StartButton");
    audio.ClearRecord();
    vibrator.calls.clear();
    for (int i = 0; i < 10; ++i) s.Tap("Egg");
    EXPECT_EQ(audio.effectsPlayed().empty(), off);
    EXPECT_EQ(vibrator.calls.empty(), off);
  }
}
}  // namespace
