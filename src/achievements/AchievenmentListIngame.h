// AchievenmentListIngame: the achievement list panel opened during play (the
// menu with its filter, counts and one entry per achievement).
//
// Contract:
// - AchievenmentListIngame rebuilds the list from scratch on every opening and
//   filter change; entries are laid out top-down in sorted order.
#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Scene.h"

class Dropdown;
class GameObject;
class Scrollbar;
class ScrollView;
class Text;
class UIAchievement;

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
