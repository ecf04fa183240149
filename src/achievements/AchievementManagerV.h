// The game's side of the achievements: turns game events into progress,
// keeps the graduate statistics per class type and grade (read by the
// storeys, teachers and the collection book) and holds the reward table.
//
// Contract:
// - The first instance becomes THIS; a later one removes itself.
// - Graduates/HasType are safe without an instance (0 / false).
// - Reward lookups outside the table give 0 feathers; a table with fewer
//   rows than achievements logs one line at creation.
// - Graduate counts load when it is first activated (after InitScript has
//   loaded the class lists, see BuildStartupObjects), for every floor's class
//   type, and are written per (type, grade) by SaveArchiveMent.
// - A stored count below 0 or above kMaxGraduates logs one line and is read
//   as 0 or kMaxGraduates; counts never grow past kMaxGraduates.
// - SetDiscoveryAchievements(n) sets every "PictorialBook" + N achievement to
//   n, at most N (the collection book counts the kinds); its caller saves.
// - Every hook saves all achievement states afterwards; keys missing from the
//   achievement list are skipped.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "platform/Component.h"

class AchievementManagerV : public Component {
 public:
  static inline AchievementManagerV* THIS = nullptr;
  static constexpr int kGrades = 5;
  static constexpr int kMaxGraduates = 1'000'000'000;

  int accumulatedChickens = 0;
  // class type -> graduates so far per grade 0..4
  std::map<int, std::vector<int>> accumulatedChickenTypes;
  // class type -> collection-book reward claimed per grade 0..4
  std::map<int, std::vector<bool>> pictorialReward;
  TextAsset AchievementListTable;
  CsvTable AchievementReward;
  std::vector<float> RewardAmount;
  std::vector<std::string> RewardType;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void AchievementAdd(GameObject* obj, EventParam param);
  // Graduates of grade j this semester, x of them.
  void AchievementAddTest(int j, int x);
  // This semester's graduates: class type -> count per grade.
  void SaveArchiveMent(const std::map<int, std::vector<int>>& nowthing);
  void SavePictorial(int type, int grade);
  // Every "PictorialBook" + N achievement follows the n discovered kinds, up to N.
  void SetDiscoveryAchievements(int n);

  float RewardAt(int n) const { return n >= 0 && n < static_cast<int>(RewardAmount.size()) ? RewardAmount[n] : 0; }
  bool RewardIsHeart(int n) const { return n >= 0 && n < static_cast<int>(RewardType.size()) && RewardType[n] == "H"; }

  static std::string CountKey(int type, int grade) {
    return "Type_Grade_ChickAccumulatedNum" + std::to_string(type) + std::to_string(grade);
  }
  static std::string PictorialKey(int type, int grade) {
    return "Type_Grade_PictorialReward" + std::to_string(type) + std::to_string(grade);
  }

  // Graduates of (type, grade) so far; 0 when unknown.
  static int Graduates(int type, int grade) {
    if (!THIS) return 0;
    auto it = THIS->accumulatedChickenTypes.find(type);
    if (it == THIS->accumulatedChickenTypes.end() || grade < 0 || grade >= static_cast<int>(it->second.size()))
      return 0;
    return it->second[grade];
  }
  static bool HasType(int type) { return THIS && THIS->accumulatedChickenTypes.count(type) > 0; }

 private:
  void ParseRewards();
  void LoadGraduates();
  void AddByKey(const std::string& key, float amount);
};
