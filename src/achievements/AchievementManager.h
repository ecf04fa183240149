// The achievement registry: definitions and progress records.
//
// Contract:
// - States[n] belongs to AchievementList[n]; LoadAchievementState /
//   ResetAchievementState make one state per definition. Every operation
//   taking an index or key ignores (logs once per call) an index outside the
//   lists or an unknown key, and changes nothing.
// - Reaching an achievement raises "AchievementAlarm" (its reward now waits),
//   then "AchievementReached" (the news ticker's line).
// - A reached achievement stays reached (only ResetAchievementState undoes
//   it); its Progress is then its goal.
// - A stored progress that is not a number logs one line and leaves that
//   achievement at its fresh state; the other states load normally.
// - Notices are shown through Stack when present; without a stack nothing is
//   shown and progress still counts.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/CsvTable.h"
#include "platform/Component.h"

class PrefsStore;

struct AchievementInfromation {
  std::string Key;
  std::string DisplayName;
  std::string Description;
  std::string LockedIcon;
  bool LockOverlay = false;
  std::string AchievedIcon;
  bool Spoiler = false;
  bool Progression = false;
  float ProgressGoal = 0;
  float NotificationFrequency = 1;
};

class AchievementState {
 public:
  AchievementState() = default;
  AchievementState(float progress, bool achieved) : Progress(progress), Achieved(achieved) {}
  float Progress = 0;
  int LastProgressUpdate = 0;
  bool Achieved = false;
};

enum class AchievementStackLocation { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

class AchievenmentStack;

class AchievementManager : public Component {
 public:
  static inline AchievementManager* instance = nullptr;

  float DisplayTime = 3;
  int NumberOnScreen = 3;
  bool ShowExactProgress = false;
  bool DisplayAchievements = false;
  AchievementStackLocation StackLocation = AchievementStackLocation::TopLeft;
  bool AutoSave = false;
  bool AutoLoad = false;
  std::vector<AchievementState> States;
  std::vector<AchievementInfromation> AchievementList;
  AchievenmentStack* Stack = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void AddAchievementProgress(int index, float amount);
  void AddAchievementProgress(std::string_view key, float amount);
  void SetAchievementProgress(int index, float value);
  void SetAchievementProgress(std::string_view key, float value);
  void Unlock(int index);
  void Unlock(std::string_view key);
  int FindAchievementIndex(std::string_view key) const;
  int GetAchievedCount() const;
  float GetAchievedPercentage() const;
  void SaveAchievementState() const;
  void LoadAchievementState();
  void ResetAchievementState();
  void AutoSaveStates() const;

  // Both lists hold n (states are made on demand when the lists disagree).
  bool Valid(int index) const;

 private:
  void DisplayUnlock(int index);
  void Show(int index);
  // The states as last saved, and to which store (the first save writes them all).
  mutable std::vector<AchievementState> saved_;
  mutable const PrefsStore* savedTo_ = nullptr;
};

// The definitions of the achievement table: no, key, amount, kind,
// progression, goal, step, spoiler, lock overlay (row 0 a heading). A
// progression step below 1 logs one line and becomes the goal (no
// intermediate notices).
std::vector<AchievementInfromation> ParseAchievementDefinitions(const CsvTable& table);
