/*
 * Runs the collection book: loads the reward table, opens one kind over the grid, pays its reward
 * and answers which kinds are discovered, claimed or waiting. Opening a kind stores its type,
 * grade and cell, and ReceiveReward works from those, so ShowOnePicto has to come before a claim.
 * Graduate counts and claim flags are asked of AchievementManagerV each time rather than copied
 * here. The static questions need no open book, which lets the badge ask them while the panel is
 * closed.
 */
#include "book/PictorialBookManager.h"

#include <cmath>

#include "achievements/AchievementManagerV.h"
#include "book/PitorialAlarmSetting.h"
#include "book/PitorialButtonSetting.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"

namespace {
// Returns a reference, so the fallback is a static string that outlives the call; an index outside
// the list gives that empty text.
const std::string& TextAt(const std::vector<std::string>& v, int i) {
  static const std::string empty;
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : empty;
}
}  // namespace

void PictorialBookManager::Awake() {
  if (!THIS) THIS = this;
  if (!loaded_) LoadRewards();
}

void PictorialBookManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

// Starts from 80 invalid rewards and fills in what the table offers, so a skipped row stays
// unpaid. Row 0 is passed over: kind 17 is read from row 18.
void PictorialBookManager::LoadRewards() {
  loaded_ = true;
  rewards_.assign(kKinds, Reward{});
  pictorialRward = CsvTable::Parse(pictorialList);
  int rows = 0;
  std::string broken;
  for (int k = 0; k < kKinds; ++k) {
    const std::string* amount = pictorialRward.Cell(k + 1, 3);
    // A missing or empty amount is not counted as a row, so the warning reports it through the row
    // total and not in the list of broken rows.
    if (!amount || amount->empty()) continue;  // past the end of a short table
    ++rows;
    Reward& r = rewards_[k];
    if (!ParseNumber(*amount, r.amount) || !std::isfinite(r.amount) || r.amount < 0) {
      // The parse may already have stored a negative or infinite number here. An amount of 0
      // passes the check and makes a valid reward.
      r.amount = 0;
      broken += (broken.empty() ? "" : " ") + std::to_string(k + 1);
      continue;
    }
    const std::string* kind = pictorialRward.Cell(k + 1, 4);
    r.heart = kind && *kind == "H";
    r.valid = true;
    r.shown = *amount;
  }
  if (rows < kKinds || !broken.empty())
    Log::Warning("Collection book: " + pictorialRward.name() + " has " + std::to_string(rows) + " of " +
                 std::to_string(kKinds) + " reward rows" + (broken.empty() ? "" : ", no amount in rows " + broken) +
                 "; those kinds pay nothing");
}

// Type and grade are checked apart because the index alone can hide a bad pair: type 1, grade -1
// gives 4, which is type 0's last grade. The size check covers a call before LoadRewards. The
// reference points into rewards_, so do not keep it across a reload.
const PictorialBookManager::Reward& PictorialBookManager::RewardOf(int type, int grade) const {
  static const Reward none;
  const int k = type * kGrades + grade;
  if (type < 0 || type >= kTypes || grade < 0 || grade >= kGrades || k >= static_cast<int>(rewards_.size()))
    return none;
  return rewards_[k];
}

void PictorialBookManager::OnEnable() {
  Listen(Events::ESCKEY, &PictorialBookManager::ESCkey);
  CloseOnePicto();  // the book opens on the grid
  if (countText)
    countText->text = FillNumber(TotalTextManager::UIText(PitorialAlarmSetting::kCountText), DiscoveredKinds());
  for (int t = 0; t < static_cast<int>(classLabels.size()); ++t)
    if (classLabels[t]) classLabels[t]->text = TotalTextManager::ClassName(t);
}

// Hides the detail view without bringing the grid back; the next OnEnable does that through
// CloseOnePicto.
void PictorialBookManager::OnDisable() {
  // The unsubscription from "ESCKEY" follows this call.
  if (showOnePicto && showOnePicto->activeSelf()) showOnePicto->SetActive(false);
  nowButtonsettings = nullptr;
  // The plain chick counts here, so while one waits the badge is left as it is; ReceiveReward
  // leaves it out. Setfalse only hides, so closing the book cannot turn the badge on.
  if (!AnyWaiting(true, this)) PitorialAlarmSetting::Setfalse();
}

// Takes grade before type, the reverse of the other methods here. A bad pair returns before
// anything is stored, so the kind opened earlier stays current.
void PictorialBookManager::ShowOnePicto(int grade, int type, PitorialButtonSetting* cell) {
  if (type < 0 || type >= kTypes || grade < 0 || grade >= kGrades) {
    Log::Warning("Collection book: no kind of type " + std::to_string(type) + ", grade " + std::to_string(grade));
    return;
  }
  nowButtonsettings = cell;
  nowGrade = grade;
  nowType = type;
  const Reward& r = RewardOf(type, grade);
  const bool claimed = Claimed(type, grade);
  // An unclaimed kind with an invalid reward shows neither the claim button nor the claimed mark.
  if (rewardPanel) rewardPanel->SetActive(!claimed && r.valid);
  if (claimedMark) claimedMark->SetActive(claimed);
  if (rewardAmount) rewardAmount->text = r.shown;
  if (rewardImg) rewardImg->sprite = Imgs[r.heart ? 0 : 1];
  if (showOnePicto) showOnePicto->SetActive(true);
  if (grid) grid->SetActive(false);
  if (SG) {
    if (MainGameManager::THIS) MainGameManager::THIS->SetSkin(SG, type, grade);
    SG->SetAnimation("idle", true);
  }
  const TotalTextManager* t = TotalTextManager::THIS;
  // Names and descriptions use the reward index, counted from 0; a list that is too short gives an
  // empty text.
  const int k = type * kGrades + grade;
  if (t && nameText) nameText->text = TextAt(t->chiken_namestrings, k);
  if (t && desText) desText->text = TextAt(t->chiken_desstrings, k);
  if (kindText) {
    // "Ethics · Grade A": the grade by its letter, as everywhere else in the game.
    std::string name = TotalTextManager::UIText(TotalTextManager::UITexts::등급표시);
    const size_t at = name.find("{0}");
    // Swaps the three characters of the placeholder for one letter, so grade 3 gives "A". The
    // check at the top keeps grade within the five letters, and a text without the placeholder is
    // shown unchanged.
    if (at != std::string::npos) name.replace(at, 3, std::string(1, "DCBAS"[grade]));
    kindText->text = TotalTextManager::ClassName(type) + " · " + name;
  }
}

void PictorialBookManager::ReceiveReward() {
  const int type = nowType, grade = nowGrade;
  const Reward& r = RewardOf(type, grade);
  // The button is hidden after a claim; a second press (or a call) still pays nothing.
  if (!Discovered(type, grade) || Claimed(type, grade) || !r.valid || !AchievementManagerV::THIS) return;
  PrefsStore::Transaction tx;  // the payment and its flag
  if (InitScript* init = InitScript::THIS) {
    if (r.heart)
      init->AddHeart(r.amount, InitScript::Source::Book);
    else
      init->AddFeather(r.amount, InitScript::Source::Book);
  }
  // The plain chick is claimed as type 0's, which marks it for types 1..3 as well.
  if (IsPlainChick(type, grade))
    AchievementManagerV::THIS->SavePictorial(0, 0);
  else
    AchievementManagerV::THIS->SavePictorial(type, grade);
  // Clears only the cell the kind was opened from; it may be null when ShowOnePicto was called
  // without one.
  if (nowButtonsettings && nowButtonsettings->Alarm) nowButtonsettings->Alarm->SetActive(false);
  if (rewardPanel) rewardPanel->SetActive(false);
  if (claimedMark) claimedMark->SetActive(true);
  if (!AnyWaiting(false, this)) PitorialAlarmSetting::Setfalse();
}

void PictorialBookManager::CloseOnePicto() {
  if (showOnePicto) showOnePicto->SetActive(false);
  if (grid) grid->SetActive(true);
}

void PictorialBookManager::ESCkey(GameObject*, EventParam) {
  if (showOnePicto && showOnePicto->activeSelf())
    CloseOnePicto();
  else
    gameObject->SetActive(false);
}

bool PictorialBookManager::HasEntry(int type) {
  const AchievementManagerV* v = AchievementManagerV::THIS;
  return v && v->pictorialReward.count(type) > 0;
}

int PictorialBookManager::Graduates(int type, int grade) { return AchievementManagerV::Graduates(type, grade); }

bool PictorialBookManager::Discovered(int type, int grade) { return HasEntry(type) && Graduates(type, grade) >= 1; }

bool PictorialBookManager::Claimed(int type, int grade) {
  const AchievementManagerV* v = AchievementManagerV::THIS;
  if (!v) return false;
  // A missing type or a flag list that is too short reads as unclaimed. The lookup uses find,
  // which adds no entry; an added one would make HasEntry true for that type.
  auto flag = [v](int t, int g) {
    auto it = v->pictorialReward.find(t);
    return it != v->pictorialReward.end() && g >= 0 && g < static_cast<int>(it->second.size()) && it->second[g];
  };
  // For type 2, grade 0 either its own flag or type 0's is enough, so one claim covers the shared
  // kind.
  return flag(type, grade) || (IsPlainChick(type, grade) && flag(0, 0));
}

bool PictorialBookManager::Waiting(int type, int grade, const PictorialBookManager* book) {
  return Discovered(type, grade) && !Claimed(type, grade) && (!book || book->RewardOf(type, grade).valid);
}

namespace {
// Limits the scene's class count to the book's range: 20 gives 16, -1 gives 0. Without an
// InitScript it is 0, so nothing waits and no kind is counted.
int BuiltTypes() {
  const int n = InitScript::THIS ? InitScript::THIS->totalclass : 0;
  return n < 0 ? 0 : (n > PictorialBookManager::kTypes ? PictorialBookManager::kTypes : n);
}
}  // namespace

bool PictorialBookManager::AnyWaiting(bool withPlainChick, const PictorialBookManager* book) {
  for (int t = 0; t < BuiltTypes(); ++t)
    for (int g = 0; g < kGrades; ++g)
      if ((withPlainChick || !IsPlainChick(t, g)) && Waiting(t, g, book)) return true;
  return false;
}

// With two built types and all their cells discovered the result is 9: ten cells less type 1's
// plain chick.
int PictorialBookManager::DiscoveredKinds() {
  int n = 0;
  for (int t = 0; t < BuiltTypes(); ++t)
    for (int g = 0; g < kGrades; ++g)
      if (Discovered(t, g) && !(IsPlainChick(t, g) && t != 0)) ++n;  // the plain chick counts through type 0
  return n;
}
