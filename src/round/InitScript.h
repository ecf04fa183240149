// Owner of the core saved state: currencies, floors built, semester, the
// class lists (kept in ClassManager) and the achievement reward flags.
//
// Contract:
// - ClassManager::THIS must exist before this component is activated: the
//   load in OnEnable writes the saved class lists into it.
// - Every credit and payment goes through the Add/Spend operations, which
//   store the new balance at once and trigger the matching "...AmountChanged".
// - Spend* of more than the balance changes nothing and returns false
//   (heart and feather also trigger "ShowShop" "0").
// - Each handler saves all its keys in one store transaction; at load a
//   "TotalClass" or "NextClassType" that disagrees with the saved lists is set
//   to the lists' length (one log line).
// - Balances are always finite and 0..kMaxCurrency: a credit that is not a
//   number is refused (one log line), and a saved balance outside that is
//   held in it at load (one log line). A price that is not a finite number
//   >= 0 is refused.
// - Saved counters and class levels are held in their ranges at load (one log
//   line each); "TotalSemester" stops at kMaxSemester.
// - The first time the store cannot save, the player is told once ("cannot
//   save" notice); the game plays on from memory.
// - Each heart and feather credit and payment names where it came from or went
//   (`Source`); the running totals by source (`heartLedger`, `featherLedger`,
//   kept in memory only) let a run's balance be checked against each
//   feature's own figures. A refused credit or payment is not counted.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"

class InitScript : public Component {
 public:
  // Where a credit comes from or a payment goes; `Other` for a caller that does not say.
  enum class Source : uint8_t {
    Payout,
    AlumniShare,
    Popup,
    Festival,
    FestivalOffer,
    Quiz,
    Shop,
    Book,
    Dice,
    Exchange,
    Daily,
    Achievement,
    Falling,
    NewClass,
    ClassLevel,
    Furniture,
    Teacher,
    InstantComplete,
    Other,
  };
  static constexpr int kSources = static_cast<int>(Source::Other) + 1;
  static const char* SourceName(Source s);
  // What was credited and paid by source since the program started.
  struct Ledger {
    std::array<double, kSources> credited{};
    std::array<double, kSources> spent{};
  };

  static inline InitScript* THIS = nullptr;
  static constexpr int kAchievements = 48;
  // UI text of the notice shown once when a change could not be saved.
  static constexpr int kCannotSaveText = 111;
  // The save was damaged and set aside: a new school, a backup of {0}, its rows moved.
  static constexpr int kSaveDamagedNewText = 256, kSaveDamagedBackupText = 257, kSaveRepairedText = 258;
  static constexpr float kMaxCurrency = 1e15f;
  static constexpr int kMaxSemester = 100000000;
  // What play reaches: four furniture steps with the levels up to 12, then one
  // speed level per teacher or the special piece. Faster than that the
  // walking time goes to nothing and chicks skip the storeys they must touch.
  static constexpr int kMaxSpeedLevel = 8, kMaxFurnitureLevel = 5;

  float startHeart_test = 500;
  float startFeather_test = 20;
  int totalclass = 0;
  int totalSemester = 1;
  float heart = 0;
  float feather = 0;
  float stars = 0;
  std::vector<bool> achievementReward;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  Ledger heartLedger, featherLedger;

  void AddHeart(float i, Source from = Source::Other);
  void AddFeather(float i, Source from = Source::Other);
  void AddStars(float i);
  bool SpendHeart(float i, Source to = Source::Other);
  bool SpendFeather(float i, Source to = Source::Other);
  bool SpendStars(float i);
  void AddSemester();

  void AddFloor(GameObject* obj, EventParam param);
  void LvUpClass(GameObject* obj, EventParam param);
  void ClassSpeedLvUP(GameObject* obj, EventParam param);
  void TeacherData(GameObject* obj, EventParam param);

  void SaveAllClassLists() const;
  void SaveAchievementRewards() const;

 private:
  void LoadClassLists();
  void ClampClassLevels();
  static float LoadedCurrency(const char* key, float fallback);
  static int LoadedInt(const char* key, int fallback, int lo, int hi);
  static bool Credit(float& balance, float amount, const char* key);
  static bool ValidPrice(float price, const char* key);
  void ReconcileClassCount();
  bool subscribed_ = false;
  bool toldUnsaved_ = false;
  bool toldRepair_ = false;
};
