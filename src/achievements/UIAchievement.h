// One achievement item (a corner notice or a list entry) and the list panel.
//
// Contract:
// - UIAchievement::Set fills the item from a definition, its state and the
//   achievement number; labels and pictures left null are skipped.
// - RewardReceiveButton pays a reward at most once per achievement (the
//   InitScript flag decides), then raises "AchievementAlarm" and hides the item.
// - AchievenmentListIngame rebuilds the list from scratch on every opening and
//   filter change; entries are laid out top-down in sorted order.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Scene.h"

struct AchievementInfromation;
class AchievementState;
class AchievenmentStack;
class Button;
class Dropdown;
class Image;
class Scrollbar;
class ScrollView;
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
  int thisIndex = 0;

  void Set(const AchievementInfromation& def, const AchievementState& state, int index);
  void StartDeathTimer();
  void RewardReceiveButton();
  void Offthis();

 private:
  Routine DeathTimer();
};

class AchievenmentListIngame : public Component {
 public:
  GameObject* scrollContent = nullptr;
  Prefab entryTemplate;  // fills one entry; must add a UIAchievement
  GameObject* Menu = nullptr;
  Dropdown* Filter = nullptr;
  Text* CountText = nullptr;
  Text* CompleteText = nullptr;
  ::Scrollbar* Scrollbar = nullptr;
  ScrollView* View = nullptr;  // sized to the entries when present
  float EntryHeight = 230;
  bool MenuOpen = false;
  int OpenMenuKey = 0;

  void OnEnable() override;
  void ShowAchievementPanel();
  void AddAchievements(const std::string& filter);
  void ChangeFilter();
  void ESCkey(GameObject* obj, EventParam param);
  // The entries of the last rebuild, in sorted order (collected ones stay, hidden).
  const std::vector<UIAchievement*>& Entries() const { return entries_; }

 private:
  std::vector<UIAchievement*> entries_;
};
