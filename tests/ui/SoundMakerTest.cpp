// The school's sounds through the null audio device, which records what
// would play: every button, every panel opening and closing, the walk of a
// hatched chick and the semester's graduation.
#include <gtest/gtest.h>

#include <algorithm>

#include "SchoolFixture.h"
#include "round/MainGameManager.h"
#include "platform/audio/AudioDevice.h"
#include "ui/SoundManager.h"

namespace {
class SchoolSounds : public ::testing::Test {
 protected:
  SchoolSounds() { AudioDevice::SetCurrent(&audio); }
  ~SchoolSounds() override { AudioDevice::SetCurrent(nullptr); }
  // What played since the last call.
  std::vector<std::string> Played() {
    auto e = audio.effectsPlayed();
    audio.ClearRecord();
    return e;
  }
  static int Count(const std::vector<std::string>& v, const std::string& kind) {
    return static_cast<int>(std::count(v.begin(), v.end(), kind));
  }
  NullAudioDevice audio;
  School s{SavedSchool(1)};
};

TEST_F(SchoolSounds, ButtonsAndPanelsSoundWhenUsed) {
  s.t.Step(2);
  Played();
  struct Case {
    const char* press;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"SettingsButton", {"button", "panelopen"}},
      {"SettingPanel/Panel/SoundToggle", {"button"}},  // clicked, then muted
      {"SettingPanel/Panel/SoundToggle", {}},          // clicked while muted, then unmuted
      {"SettingPanel/Panel/CloseButton", {"button", "panelclose"}},
      {"Floor1/ManageButton", {"button", "panelopen"}},
      {"ClassManagePanel/Panel/CloseButton", {"button", "panelclose"}},
      {"AchievementButton", {"button", "panelopen"}},
  };
  for (const Case& c : cases) {
    s.Tap(c.press);
    auto played = Played();
    std::erase(played, "clickEffect");  // the tap effect, wherever the pointer lands
    std::sort(played.begin(), played.end());
    auto expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(played, expected) << c.press;
  }
}

TEST_F(SchoolSounds, AHatchedChickWalksOffAndTheSemesterEndGraduates) {
  s.t.Step(2);
  s.Tap("StartButton");
  Played();
  for (int i = 0; i < 40 && Count(audio.effectsPlayed(), "walksound") == 0; ++i) s.Tap("Egg");
  const auto hatching = Played();
  EXPECT_EQ(Count(hatching, "walksound"), 1);
  EXPECT_EQ(Count(hatching, "button"), 0);  // the egg's taps shake it, they do not click
  s.game().GameEndButton();
  EXPECT_EQ(Count(Played(), "graduate"), 1);
}
}  // namespace
