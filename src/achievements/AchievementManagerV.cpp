/*
 * Turns game events into achievement progress and keeps graduate counts and collection-book claims
 * per class type. Awake registers the instance, fills the reward columns and then loads both
 * per-type maps from the prefs, which needs ClassManager's floorType to be there already. After
 * that, AchievementAdd reacts to the stack event by key and AchievementAddTest by list position,
 * and both end by saving the registry. SaveArchiveMent and SavePictorial update the maps and write
 * the matching prefs keys inside a transaction.
 */
#include "achievements/AchievementManagerV.h"

#include <algorithm>
#include <charconv>

#include "achievements/AchievementManager.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "round/InitScript.h"

// A duplicate returns before parsing or loading, and OnEnable and OnDestroy compare THIS with
// this, so it neither listens nor clears the first instance's registration.
void AchievementManagerV::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
  ParseRewards();
  // Loaded at activation, not at Start: the storeys read the counts in their first refresh.
  LoadGraduates();
}

void AchievementManagerV::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void AchievementManagerV::ParseRewards() {
  RewardAmount.clear();
  RewardType.clear();
  if (!AchievementListTable.loaded && AchievementListTable.text.empty()) return;
  // The header, one row per achievement the game has, and the empty row after the last line break.
  AchievementReward = CsvTable::Parse(AchievementListTable, 2 + InitScript::kAchievements);
  // The last row is the empty one after the final line break.
  for (size_t r = 1; r + 1 < AchievementReward.rowCount(); ++r) {
    // Row r lands at index r - 1, so row 1 is achievement 0. Both vectors grow together, with an
    // empty string for a missing kind, to keep their indexes aligned.
    RewardAmount.push_back(AchievementReward.Strict(r, 2));
    const std::string* kind = AchievementReward.Cell(r, 3);
    RewardType.push_back(kind ? *kind : std::string());
  }
  if (static_cast<int>(RewardAmount.size()) < InitScript::kAchievements)
    Log::Warning("Achievements: " + AchievementReward.name() + " has " + std::to_string(RewardAmount.size()) + " of " +
                 std::to_string(InitScript::kAchievements) + " reward rows; the rest pay nothing");
}

void AchievementManagerV::LoadGraduates() {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  const PrefsStore& p = PrefsStore::current();
  for (int t : cm->floorType) {
    std::vector<int> counts;
    std::vector<bool> claimed;
    for (int g = 0; g < kGrades; ++g) {
      int c = p.GetInt(CountKey(t, g), 0);
      if (c < 0 || c > kMaxGraduates) {
        const int kept = c < 0 ? 0 : kMaxGraduates;
        Log::Warning("Achievements: stored " + CountKey(t, g) + " = " + std::to_string(c) +
                     " is out of range; read as " + std::to_string(kept));
        // The corrected value goes into the map alone; the stored number stays until
        // SaveArchiveMent writes this type.
        c = kept;
      }
      counts.push_back(c);
      claimed.push_back(PrefArrays::GetBool(PictorialKey(t, g), false));
    }
    accumulatedChickenTypes[t] = counts;
    pictorialReward[t] = claimed;
  }
}

void AchievementManagerV::OnEnable() {
  if (THIS == this) Listen(Events::AchievementStackAdd, &AchievementManagerV::AchievementAdd);
}

void AchievementManagerV::AddByKey(const std::string& key, float amount) {
  AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  const int i = m->FindAchievementIndex(key);
  if (i >= 0) m->AddAchievementProgress(i, amount);  // keys not in the list are skipped quietly
}

void AchievementManagerV::AchievementAdd(GameObject* obj, EventParam param) {
  if (!param) return;
  PrefsStore::Transaction tx;
  AchievementManager* m = AchievementManager::instance;
  if (*param == "FloorCompleted") {
    const Floor* f = obj ? obj->GetComponent<Floor>() : nullptr;
    if (!f) {
      Log::Warning("Achievements: FloorCompleted without a floor");
      return;
    }
    // Floor 1 adds nothing. Floor 7 adds 1 to "FloorComplete7", and a floor without such a key is
    // dropped by AddByKey.
    if (f->nowFloorNum >= 2) AddByKey("FloorComplete" + std::to_string(f->nowFloorNum), 1);
  } else if (*param == "Semesters") {
    // One semester counts towards all five tiers at once, since each tier is a separate
    // achievement with its own progress.
    for (const char* k : {"Semester10", "Semester50", "Semester100", "Semester200", "Semester500"}) AddByKey(k, 1);
  } else if (*param == "PopupClicked") {
    for (const char* k : {"Popupclick10", "Popupclick100", "Popupclick1000", "Popupclick10000"}) AddByKey(k, 1);
  } else {
    return;
  }
  if (m) m->SaveAchievementState();
}

void AchievementManagerV::AchievementAddTest(int j, int x) {
  AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  PrefsStore::Transaction tx;
  // Grade j feeds list positions 3j to 3j + 2 and 32 + j: grade 2 feeds 6, 7, 8 and 34, grade 4
  // feeds 12, 13, 14, 36 and also 37. These are positions in AchievementList, so reordering the
  // table's rows would credit other achievements.
  if (j >= 0 && j < kGrades) {
    const float amount = static_cast<float>(x);
    for (int k = 0; k < 3; ++k) m->AddAchievementProgress(3 * j + k, amount);
    m->AddAchievementProgress(32 + j, amount);
    if (j == 4) m->AddAchievementProgress(37, amount);
  }
  m->SaveAchievementState();
}

void AchievementManagerV::SaveArchiveMent(const std::map<int, std::vector<int>>& nowthing) {
  const ClassManager* cm = ClassManager::THIS;
  const FloorsManager* fm = FloorsManager::THIS;
  if (!cm || !fm) return;
  PrefsStore& p = PrefsStore::current();
  PrefsStore::Transaction tx(p);
  for (const Floor* f : fm->nowCompleted) {
    if (!f) continue;
    // Floors count from 1 and floorType from 0, so floor 3 reads floorType[2].
    const int idx = f->nowFloorNum - 1;
    if (idx < 0 || idx >= static_cast<int>(cm->floorType.size())) {
      Log::Warning("Achievements: floor " + std::to_string(f->nowFloorNum) + " has no class type");
      continue;
    }
    const int t = cm->floorType[idx];
    std::vector<int>& counts = accumulatedChickenTypes[t];
    // A type that was not loaded starts with an empty list here; resizing pads it with zeros and
    // keeps counts already present.
    counts.resize(kGrades, 0);
    pictorialReward[t].resize(kGrades, false);
    auto it = nowthing.find(t);
    for (int g = 0; g < kGrades; ++g) {
      // The 0LL makes the sum a long long, so it cannot overflow int before the cap: 999,999,990 +
      // 25 becomes 1,000,000,000.
      if (it != nowthing.end() && g < static_cast<int>(it->second.size()) && it->second[g] > 0)
        counts[g] = static_cast<int>(std::min<long long>(kMaxGraduates, 0LL + counts[g] + it->second[g]));
      p.SetInt(CountKey(t, g), counts[g]);
    }
  }
}

void AchievementManagerV::SetDiscoveryAchievements(int n) {
  AchievementManager* m = AchievementManager::instance;
  if (!m) return;
  constexpr std::string_view kPrefix = "PictorialBook";
  for (size_t i = 0; i < m->AchievementList.size(); ++i) {
    const std::string& key = m->AchievementList[i].Key;
    if (!key.starts_with(kPrefix)) continue;
    int goal = 0;
    const char* end = key.data() + key.size();
    // Parsing has to reach the end of the key: "PictorialBook20" gives 20, while
    // "PictorialBook20a" stops early and is skipped.
    if (std::from_chars(key.data() + kPrefix.size(), end, goal).ptr != end) continue;
    // The total is set, not added, so a repeated call does not count kinds twice. With n = 12, a
    // goal of 10 gets 10 and a goal of 20 gets 12.
    m->SetAchievementProgress(static_cast<int>(i), static_cast<float>(std::min(n, goal)));
  }
}

void AchievementManagerV::SavePictorial(int type, int grade) {
  if (grade < 0 || grade >= kGrades) {
    Log::Warning("Achievements: no collection-book grade " + std::to_string(grade));
    return;
  }
  PrefsStore::Transaction tx;
  std::vector<bool>& claimed = pictorialReward[type];
  claimed.resize(kGrades, false);
  claimed[grade] = true;
  PrefArrays::SetBool(PictorialKey(type, grade), true);
  if (type == 0 && grade == 0)
    for (int t = 1; t <= 3; ++t) PrefArrays::SetBool(PictorialKey(t, 0), true);
}
