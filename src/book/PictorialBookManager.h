// The collection book: a grid of every chick kind (class type 0..15, grade
// 0..4) and the detail view of one kind with its name, description and its
// one-time discovery reward.
//
// Contract:
// - Lives on the book panel's root; opening the book is activating that
//   object. While it is active it answers "ESCKEY": the detail view closes
//   first, then the book. Closing the book closes the detail view too.
// - The reward table (pictorialList) is parsed by LoadRewards, at creation or
//   by the builder: row type * 5 + grade + 1, column 3 the amount, column 4
//   the kind ("H" hearts, else feathers). A table with fewer than 80 data
//   rows, or rows whose amount is not a number >= 0, logs one line; those
//   kinds pay nothing and offer no claim. Nothing reads past the table.
// - A kind is discovered when its class type has an entry in the book's
//   flags and at least one graduate of it; graduate counts and claimed flags
//   are AchievementManagerV's. Grade 0 of types 0..3 is the plain chick, one
//   kind: claimed from any of its cells it is claimed in all of them (stored
//   as type 0's claim, which also stores types 1..3).
// - ReceiveReward pays the open kind at most once, in one store commit with
//   its flag; a claimed, undiscovered or unpaid kind pays nothing.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;
class Image;
class PitorialButtonSetting;
class SkeletonAnimation;
class Text;

class PictorialBookManager : public Component {
 public:
  static inline PictorialBookManager* THIS = nullptr;
  static constexpr int kTypes = 16, kGrades = 5, kKinds = kTypes * kGrades;

  PitorialButtonSetting* nowButtonsettings = nullptr;
  GameObject* showOnePicto = nullptr;
  GameObject* rewardPanel = nullptr;
  SkeletonAnimation* SG = nullptr;
  Text* nameText = nullptr;
  Text* desText = nullptr;
  // The kind's class and grade under its name.
  Text* kindText = nullptr;
  std::array<std::string, 2> Imgs{"icon_heart", "icon_feather"};
  Image* rewardImg = nullptr;
  Text* rewardAmount = nullptr;
  int nowGrade = 0, nowType = 0;
  TextAsset pictorialList;
  CsvTable pictorialRward;
  // Shown in the detail view instead of the reward once it is claimed.
  GameObject* claimedMark = nullptr;
  // The cells, hidden under the detail view (and refreshed when it closes).
  GameObject* grid = nullptr;
  // "Found n / 80" over the grid, and the class name over each type's cells.
  Text* countText = nullptr;
  std::vector<Text*> classLabels;

  struct Reward {
    float amount = 0;
    bool heart = false;
    bool valid = false;  // a row with a number; invalid rows pay nothing
    std::string shown;   // the amount as the table writes it
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowOnePicto(int grade, int type, PitorialButtonSetting* cell);
  void ReceiveReward();
  // Back from the detail view to the grid.
  void CloseOnePicto();
  void ESCkey(GameObject* obj, EventParam param);
  // Parses pictorialList into pictorialRward and the rewards; logs a short or broken table once.
  void LoadRewards();
  const Reward& RewardOf(int type, int grade) const;

  // The book's rules, on AchievementManagerV's statistics (false / 0 without it).
  static bool HasEntry(int type);
  static int Graduates(int type, int grade);
  static bool Discovered(int type, int grade);
  static bool Claimed(int type, int grade);
  // Discovered, not claimed, and a reward to pay (by `book`'s table; any row counts without one).
  static bool Waiting(int type, int grade, const PictorialBookManager* book);
  // Some kind of a built class waits for its claim; the plain chick counts only `withPlainChick`.
  static bool AnyWaiting(bool withPlainChick, const PictorialBookManager* book);
  // Discovered kinds of the built classes; the plain chick counts once.
  static int DiscoveredKinds();
  static bool IsPlainChick(int type, int grade) { return grade == 0 && type >= 0 && type <= 3; }

 private:
  std::vector<Reward> rewards_;
  bool loaded_ = false;
};
