// AchievenmentStack: the achievement notices shown in one screen corner, and
// the back log of those waiting to be shown.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Scene.h"

class AchievementManager;
class GameObject;
class UIAchievement;

class AchievenmentStack : public Component {
 public:
  std::array<GameObject*, 4> StackPanels{};
  std::vector<UIAchievement*> BackLog;
  Prefab AchievementTemplate;  // fills one notice; must add a UIAchievement
  AchievementManager* AM = nullptr;
  float NoticeSpacing = 170;  // rows of a corner, downwards from its anchor
  // While this holds (a panel the player reads is open), notices wait in
  // BackLog, shown ones included; they come back, fresh, when it clears.
  std::function<bool()> Hold;

  void Start() override;
  void Update() override;
  // A new notice of an achievement already shown or waiting refreshes that one
  // (count, time) instead of stacking a stale copy next to it.
  void ScheduleAchievementDisplay(int index);
  GameObject* GetCurrentStack() const;
  void CheckBackLog();
  // Shown notices in the current corner.
  int VisibleCount() const;

 private:
  AchievementManager* Manager() const;
  void PlaceInSlot(GameObject* notice) const;
  UIAchievement* NoticeOf(int index) const;
};
