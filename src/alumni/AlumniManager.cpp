/*
 * Holds the hall's saved progress and effect tables, and shows and hides parts of the hall from
 * them. Awake claims THIS, parses the table and then loads the saved values, so both are ready
 * when OnEnable subscribes to events and draws. Saved levels are brought into range while loading
 * and lookups outside the tables give 0. Storey covers follow alumni_totalLv through PanelSetting,
 * while the currency labels are copied from InitScript whenever a balance event arrives.
 */
#include "alumni/AlumniManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "alumni/AlumniTexts.h"
#include "building/ClassManager.h"
#include "core/Base64.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
constexpr const char* kLevelsKey = "동문회lvs";

// An index past the list or a null entry is ignored, so the object lists may be shorter than
// maxLv.
void Show(const std::vector<GameObject*>& objs, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(objs.size()) && objs[i]) objs[i]->SetActive(on);
}

void SetText(Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

float AlumniManager::Cell(const std::vector<std::vector<float>>& table, int e, int level) {
  if (e < 0 || e >= static_cast<int>(table.size())) return 0;
  return Cell(table[e], level);
}

float AlumniManager::Cell(const std::vector<float>& array, int level) {
  return level >= 0 && level < static_cast<int>(array.size()) ? array[level] : 0;
}

// Clamps on reading as well as on loading; an effect with no stored entry counts as level 0.
int AlumniManager::Level(int e) const {
  if (e < 0 || e >= static_cast<int>(동문회lvs.size())) return 0;
  return std::clamp(동문회lvs[e], 0, kMaxLevel);
}

// Pads or cuts a copy to kEffects entries, so the stored array has full length even when the
// member does not.
void AlumniManager::SaveLevels() const {
  std::vector<int> lvs = 동문회lvs;
  lvs.resize(kEffects, 0);
  PrefArrays::SetIntArray(kLevelsKey, lvs);
}

void AlumniManager::Awake() {
  // A second manager removes just its own component and returns before loading anything; the first
  // one keeps THIS.
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
  LoadTable();
  LoadSaved();
}

void AlumniManager::OnDestroy() {
  // The check matters for a removed duplicate, which must not clear the pointer to the manager
  // still in use.
  if (THIS == this) THIS = nullptr;
}

void AlumniManager::OnEnable() {
  Listen(Events::OpenAlumniButton, &AlumniManager::Openbutton);
  Listen(Events::HeartAmountChanged, &AlumniManager::RefreshCurrencies);
  Listen(Events::FeatherAmountChanged, &AlumniManager::RefreshCurrencies);
  Listen(Events::StarsAmountChanged, &AlumniManager::RefreshCurrencies);
  // A notice left up when this was last deactivated lost its hiding routine.
  if (lackofstar) lackofstar->SetActive(false);
  // Draw the present state once, since the events only tell of later changes.
  PanelSetting();
  RefreshCurrencies();
}

// The table holds three blocks, values from row 2, costs from row 13 and restrictions from row 24,
// with effects from column 2 and the donation box in column 10. Effect 3 at level 5 reads rows 7,
// 18 and 29 of column 5. The blocks start 11 rows apart, so more than 11 levels would make them
// overlap.
void AlumniManager::LoadTable() {
  alumnidata = CsvTable::Parse(alumniCSV);
  const CsvTable& t = alumnidata;
  // Report a short table once, at its first gap in row order.
  size_t gapRow = SIZE_MAX, gapCol = 0;
  // Reading jumps between the blocks, so the first gap met need not be the topmost. In a table
  // that ends after row 19, row 24 is missed at level 0 and row 20 only at level 7, yet row 20 is
  // reported.
  auto read = [&](size_t row, size_t col) {
    if (!t.Cell(row, col) && (row < gapRow || (row == gapRow && col < gapCol))) {
      gapRow = row;
      gapCol = col;
    }
    return t.Tolerant(row, col);
  };
  동문회value = Grid();
  동문회cost = Grid();
  동문회restriction = Grid();
  기부함value.assign(kLevels, 0.0f);
  기부함cost.assign(kLevels, 0.0f);
  for (int L = 0; L < kLevels; ++L) {
    for (int e = 0; e < kEffects; ++e) {
      동문회value[e][L] = read(2 + L, 2 + e);
      동문회cost[e][L] = read(13 + L, 2 + e);
      동문회restriction[e][L] = read(24 + L, 2 + e);
    }
    기부함value[L] = read(2 + L, 10);
    기부함cost[L] = read(13 + L, 10);
  }
  // Its values multiply every payout: one that is not finite would spoil the balances.
  if (const std::string where = t.FirstNotFinite(2, 1 + 3 * kLevels, 2, 10); !where.empty())
    UnusableTables::Report("Table " + (t.name().empty() ? std::string("alumniCSV") : t.name()) +
                           " cannot drive the game: " + where + " where a finite number is needed");
  else
    CheckHallwayShortcut();
  if (gapRow != SIZE_MAX)
    Log::Error("Table " + (t.name().empty() ? std::string("alumniCSV") : t.name()) + " is short: row " +
               std::to_string(gapRow) + " column " + std::to_string(gapCol) +
               " is missing; the alumni values there read 0");
}

// The hallway shortcut shortens every class's walk; too much of it and chicks slip past the
// storeys' triggers. Only judged when the class walks are fine on their own (they name their own row).
void AlumniManager::CheckHallwayShortcut() const {
  constexpr int kShortcut = 2;
  auto walksHold = [](float shortcut) {
    for (int type = 0; type < ClassManager::kTypes; ++type)
      if (ClassManager::ShortestWalkingSeconds(type, shortcut) < ClassManager::kMinWalkingSeconds) return false;
    return true;
  };
  // If the walks are too short even with no shortcut, the cause is not in this table and nothing
  // is reported here.
  if (!walksHold(0)) return;
  // Stops at the first level that fails, so one bad column gives one report. Level 3 would be
  // named as row 5, column 4.
  for (int L = 0; L < kLevels; ++L) {
    if (walksHold(동문회value[kShortcut][L])) continue;
    const size_t row = 2 + static_cast<size_t>(L), col = 2 + kShortcut;
    const std::string* cell = alumnidata.Cell(row, col);
    UnusableTables::Report("Table " + (alumnidata.name().empty() ? std::string("alumniCSV") : alumnidata.name()) +
                           " cannot drive the game: row " + std::to_string(row) + " column " + std::to_string(col) +
                           " holds \"" + (cell ? *cell : std::string()) +
                           "\" where a shortcut that keeps every walk (ClasslvCost rows 39 and 41) at 1 second or "
                           "more is needed");
    return;
  }
}

void AlumniManager::LoadSaved() {
  PrefsStore& s = PrefsStore::current();
  const int storeys = s.GetInt("AlumnitotalLv", 1);
  // The inner max keeps the upper bound at 1 or more, as std::clamp is undefined when its bounds
  // are reversed. A saved 0 becomes 1 and is logged; the stored value itself is not rewritten
  // here.
  alumni_totalLv = std::clamp(storeys, 1, std::max(1, maxLv));
  if (alumni_totalLv != storeys)
    Log::Error("AlumnitotalLv " + std::to_string(storeys) + " is outside 1.." + std::to_string(maxLv) + "; using " +
               std::to_string(alumni_totalLv));
  const int donation = s.GetInt("AlumniDonationLv", 1);
  donationLv = std::clamp(donation, 0, kMaxLevel);
  if (donationLv != donation)
    Log::Error("AlumniDonationLv " + std::to_string(donation) + " is outside 0.." + std::to_string(kMaxLevel) +
               "; using " + std::to_string(donationLv));
  LoadLevels();
  산가구list = PrefArrays::GetIntArray("구매한가구list");
  설치된가구list.assign(kStoreys, {});
  // Each storey has its own key, the common name followed by the storey number from 0.
  for (int st = 0; st < kStoreys; ++st)
    설치된가구list[st] = PrefArrays::GetIntArray("설치된가구list" + std::to_string(st));
}

void AlumniManager::LoadLevels() {
  const bool stored = PrefsStore::current().HasKey(kLevelsKey);
  std::vector<int> lvs = PrefArrays::GetIntArray(kLevelsKey, 0, kEffects);
  // An empty result from a stored text other than a valid empty array was
  // already reported by PrefArrays as corrupt; one line per problem is enough.
  const bool reported = stored && lvs.empty() &&
                        PrefsStore::current().GetString(kLevelsKey) != Base64::Encode(PrefArrays::EncodeIntBlock({}));
  bool unusable = lvs.size() != static_cast<size_t>(kEffects);
  // Kept before the resize so that the message can state how many levels were really stored. A
  // saved {3, -1, 12} becomes 3, 0, kMaxLevel and five zeros, and is logged as holding 3.
  const size_t storedCount = lvs.size();
  lvs.resize(kEffects, 0);
  for (int& lv : lvs) {
    if (lv < 0) {
      lv = 0;
      unusable = true;
    }
    lv = std::min(lv, kMaxLevel);  // a saved 12 is a finished effect
  }
  if (unusable && !reported)
    Log::Error(std::string("Saved ") + kLevelsKey + " holds " + std::to_string(storedCount) +
               " levels (8 expected, each 0 or more); unusable ones read as level 0");
  동문회lvs = lvs;
}

void AlumniManager::Openbutton(GameObject*, EventParam) {
  if (Alumni_Lobby_Panel) Alumni_Lobby_Panel->SetActive(true);
  PanelSetting();
}

// With 2 of 4 storeys open, covers 0 and 1 are hidden, 2 and 3 stay, and the button on cover 2
// appears. Buttons are not hidden here because each is a child of its cover. With every storey
// open no index matches, so no button is shown.
void AlumniManager::PanelSetting() {
  for (int a = 0; a < maxLv; ++a) {
    const bool open = a < alumni_totalLv;
    Show(Blocks, a, !open);
    Show(NPCs, a, open);
    Show(Furnitures, a, open);
    if (a == alumni_totalLv) Show(UpButtons, a, true);
  }
}

void AlumniManager::RefreshCurrencies(GameObject*, EventParam) {
  const InitScript* init = InitScript::THIS;
  // Without an InitScript the labels keep their last text.
  if (!init) return;
  SetText(HeartText, NumberText(init->heart, NumberForm::Whole));
  SetText(FeatherText, NumberText(init->feather, NumberForm::Whole));
  SetText(StarsText, NumberText(init->stars, NumberForm::Whole));
}

void AlumniManager::NotEnoughStar() {
  if (!lackofstar || !isActiveAndEnabled()) return;
  // Restarts the wait. Otherwise the routine of an earlier notice would hide this one too soon.
  StopRoutine(notice_);
  lackofstar->SetActive(true);
  lackofstar->SetAsLastSibling();  // over any panel opened after it was built
  notice_ = StartRoutine(HideNotice());
}

Routine AlumniManager::HideNotice() {
  co_await WaitForSeconds{kNoticeSeconds};
  if (lackofstar) lackofstar->SetActive(false);
}
