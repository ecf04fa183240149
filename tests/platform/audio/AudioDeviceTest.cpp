/*
 * Checks which sounds a device accepts, when a tune counts as playing and which device gets the
 * game's requests. Most tests use a silent device that records the accepted names, and one runs
 * the SDL device on SDL's dummy driver. Tune endings follow Time::unscaledTime, which the tests
 * move by hand. The installed device and the global effects switch are static, so a test that
 * changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"

namespace {
using Names = std::vector<std::string>;

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
  NullAudioDevice dev;
};
}  // namespace

TEST_F(AudioDeviceTest, UnknownNamesLogOnceAndPlayNothing) {
  LogCapture log;
  dev.PlayEffect("boing");
  dev.PlayEffect("boing");
  // Names are case-sensitive, so "Button" is unknown although "button" exists. The repeated
  // "boing" adds no second line, which makes three lines in all with the tune.
  dev.PlayEffect("Button");
  dev.PlayMusic("jazz", true);
  EXPECT_EQ(log.Lines(),
            (Names{"Unknown sound effect \"boing\"; playing nothing",
                   "Unknown sound effect \"Button\"; playing nothing", "Unknown tune \"jazz\"; playing nothing"}));
  EXPECT_TRUE(dev.effectsPlayed().empty());
  EXPECT_TRUE(dev.tunesStarted().empty());

  dev.PlayMusic("school", true);
  dev.PlayMusic("jazz", true);  // a bad name leaves the tune alone
  EXPECT_EQ(dev.CurrentMusic(), "school");
  dev.PlayEffect("stamp");
  EXPECT_EQ(dev.effectsPlayed(), Names{"stamp"});
}

TEST_F(AudioDeviceTest, MutedEffectsAndMusicAreNotPlayed) {
  dev.SetEffectsMuted(true);
  dev.PlayEffect("button");
  EXPECT_TRUE(dev.effectsPlayed().empty());
  dev.SetEffectsMuted(false);
  dev.PlayEffect("button");
  EXPECT_EQ(dev.effectsPlayed(), Names{"button"});

  dev.PlayMusic("school", true);
  dev.SetMusicMuted(true);
  EXPECT_FALSE(dev.IsMusicPlaying());
  // A tune asked for while music is muted is neither started nor remembered, so the list at the
  // end holds only "school".
  dev.PlayMusic("festival", false);
  EXPECT_FALSE(dev.IsMusicPlaying());
  dev.SetMusicMuted(false);
  EXPECT_FALSE(dev.IsMusicPlaying()) << "unmuting restarts nothing by itself";
  EXPECT_EQ(dev.tunesStarted(), Names{"school"});
}

TEST_F(AudioDeviceTest, OneShotTuneEndsAfterItsLengthWhileALoopKeepsGoing) {
  dev.PlayMusic("school", true);
  dev.PlayMusic("school", true);  // already playing: no restart
  EXPECT_EQ(dev.tunesStarted(), Names{"school"});
  // Three full lengths later a one-shot tune would be over, but this one loops.
  Time::unscaledTime += 3 * Synth::TuneSeconds("school");
  EXPECT_EQ(dev.CurrentMusic(), "school");

  dev.PlayMusic("festival", false);
  EXPECT_EQ(dev.CurrentMusic(), "festival");
  // Stops 0.1 s before the end, and the next step of 0.2 s goes 0.1 s past it, so both sides of
  // the ending are checked without waiting in real time.
  Time::unscaledTime += Synth::TuneSeconds("festival") - 0.1;
  EXPECT_TRUE(dev.IsMusicPlaying());
  Time::unscaledTime += 0.2;
  EXPECT_FALSE(dev.IsMusicPlaying());
  EXPECT_EQ(dev.CurrentMusic(), "");
  dev.PlayMusic("festival", false);  // ended, so asking again starts it again
  EXPECT_EQ(dev.tunesStarted(), (Names{"school", "festival", "festival"}));
  dev.StopMusic();
  EXPECT_FALSE(dev.IsMusicPlaying());
}

TEST_F(AudioDeviceTest, CurrentDeviceFallsBackToSilence) {
  AudioDevice::current().PlayEffect("button");  // the built-in silent device
  {
    // This device goes out of scope while still installed, so its destruction has to take it out
    // of the static slot.
    NullAudioDevice installed;
    AudioDevice::SetCurrent(&installed);
    AudioDevice::current().PlayEffect("levelup");
    EXPECT_EQ(installed.effectsPlayed(), Names{"levelup"});
  }
  // Destroyed while installed: current() must not dangle.
  AudioDevice::current().PlayEffect("button");
  AudioDevice::SetCurrent(&dev);
  AudioDevice::current().PlayEffect("stamp");
  // dev is uninstalled here so that the tests after this one start from the built-in device.
  AudioDevice::SetCurrent(nullptr);
  EXPECT_EQ(dev.effectsPlayed(), Names{"stamp"});
}

TEST(AudioDeviceSdl, PlaysEverythingOnTheDummyDriver) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string_view(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  LogCapture log;
  auto dev = SdlAudioDevice::Open();
  if (!dev) GTEST_SKIP() << "no SDL audio: " << (log.Lines().empty() ? "" : log.Lines()[0]);
  for (std::string_view kind : Synth::kEffectKinds) dev->PlayEffect(kind);
  // Asking for more sounds than can play at once must not be logged as a problem: the log is
  // expected to be empty at the end.
  for (int i = 0; i < 40; ++i) dev->PlayEffect("clickEffect");  // more than there are voices
  dev->PlayMusic("school", true);
  EXPECT_EQ(dev->CurrentMusic(), "school");
  dev->PlayMusic("festival", false);
  EXPECT_EQ(dev->CurrentMusic(), "festival");
  dev->SetMusicMuted(true);
  EXPECT_FALSE(dev->IsMusicPlaying());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioDeviceTest, TheEffectSwitchIsTheServiceAndOutlivesADeviceChange) {
  AudioDevice::SetCurrent(&dev);
  AudioDevice::Effect("button");
  AudioDevice::Effect("");  // no clip: nothing
  // SetEffectsMuted belongs to one device, but this switch sits above them all. That is why the
  // device installed next stays silent too.
  AudioDevice::SetEffectsEnabled(false);
  AudioDevice::Effect("popupclick");
  NullAudioDevice other;
  AudioDevice::SetCurrent(&other);
  AudioDevice::Effect("stamp");
  EXPECT_TRUE(other.effectsPlayed().empty());
  // Besides the check that follows, this puts the static switch back on for later tests.
  AudioDevice::SetEffectsEnabled(true);
  AudioDevice::Effect("stamp");
  AudioDevice::SetCurrent(nullptr);
  EXPECT_EQ(dev.effectsPlayed(), Names{"button"});
  EXPECT_EQ(other.effectsPlayed(), Names{"stamp"});
}
