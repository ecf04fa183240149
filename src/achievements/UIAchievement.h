// One achievement item (a corner notice or a list entry).
//
// Contract:
// - UIAchievement::Set fills the item from a definition, its state and the
//   achievement number; labels and pictures left null are skipped.
// - RewardReceiveButton pays a reward at most once per achievement (the
//   InitScript flag decides), then raises "AchievementAlarm" and hides the item.
#pragma once
#include <array>
#include <string>

#include "platform/Component.h"

struct AchievementInfromation;
class AchievementState;
class AchievenmentStack;
class Button;
class Image;
class SkeletonAnimation;
class Text;

class UIAchievement : public Component {
 public:
  Text* Title = nullptr;
  Text* Description = nullptr;
  Text* Percent = nullptr;
  Image* Icon = nullptr;
  Image* OverlayIcon = nullptr;
  Image* ProgressBar = nullptr;
  float nowProgressed = 0;
  bool nowAchieved = false;
  std::array<std::string, 2> Imgs{"icon_heart", "icon_feather"};
  Image* rewardImg = nullptr;
  Text* rewardText = nullptr;
  Button* receiveButton = nullptr;
  SkeletonAnimation* SG = nullptr;
  AchievenmentStack* AS = nullptr;
  // Set once its time is up: the notice is scaling away and gives its row to the next one.
  bool leaving = false;
  // Set when its time is up and it starts scaling away: too late to refresh it in place.
  bool fading = false;
  int thisIndex = 0;

  void Set(const AchievementInfromation& def, const AchievementState& state, int index);
  void StartDeathTimer();
  void RewardReceiveButton();
  void Offthis();

 private:
  Routine DeathTimer();
  RoutineHandle deathTimer_;
};
