/*
 * Holds the player's currency balances, semester count and achievement flags, and saves the class
 * lists that ClassManager owns. Activation loads these from PrefsStore and brings values outside
 * their range back into it, with a log line for each kind of repair. After that, a credit or
 * payment is checked, applied to the balance, stored and then announced on the bus. Class changes
 * come the other way: a bus event arrives and the lists it concerns are written from ClassManager.
 * ClassManager must therefore be awake before this component is activated.
 */
#include "round/InitScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "building/ClassManager.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "title/TutorialManager.h"
#include "ui/ShortNotice.h"

void InitScript::Awake() {
  // A second copy removes itself, so the balances have one owner; the first one survives scene
  // changes.
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
  scene()->DontDestroyOnLoad(gameObject);
}

void InitScript::OnDestroy() {
  // The check keeps a duplicate that is being destroyed from clearing the pointer to the surviving
  // one.
  if (THIS == this) THIS = nullptr;
}

void InitScript::OnEnable() {
  Listen(Events::AddFloor, &InitScript::AddFloor);
  Listen(Events::LvUpClass, &InitScript::LvUpClass);
  Listen(Events::ClassSpeedLvUp, &InitScript::ClassSpeedLvUP);
  Listen(Events::TeacherData, &InitScript::TeacherData);

  // The order matters: CheckTeachers works on the lists loaded here, and ReconcileClassCount
  // compares them with the totalclass read just before it.
  LoadClassLists();
  if (ClassManager::THIS) ClassManager::THIS->CheckTeachers();
  PrefsStore& s = PrefsStore::current();
  totalclass = s.GetInt("TotalClass", 0);
  ReconcileClassCount();
  totalSemester = LoadedInt("TotalSemester", 1, 1, kMaxSemester);
  heart = LoadedCurrency("HeartAmount", startHeart_test);
  feather = LoadedCurrency("FeatherAmount", startFeather_test);
  stars = LoadedCurrency("StarsAmount", 1000);
  achievementReward = PrefArrays::GetBoolArray("AchievementRewardTF", false, kAchievements);
  // Whatever was saved, the list ends with exactly kAchievements flags: extra ones are cut and
  // missing ones become false.
  if (achievementReward.size() > kAchievements) {
    Log::Error("Saved AchievementRewardTF holds " + std::to_string(achievementReward.size()) + " flags for " +
               std::to_string(kAchievements) + " achievements; the rest are dropped");
    achievementReward.resize(kAchievements);
  }
  while (achievementReward.size() < kAchievements) achievementReward.push_back(false);
}

namespace {
std::string FormatFloat(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return NumberText(v);
}

// A balance the game can hold: finite, not negative, at most kMaxCurrency.
float HeldCurrency(float v) {
  // NaN needs its own test because comparisons with it are false, so std::min would hand it back.
  // Infinity needs none: it comes down to kMaxCurrency.
  if (std::isnan(v) || v < 0) return 0;
  return std::min(v, InitScript::kMaxCurrency);
}
}  // namespace

// Returns the balance in its allowed range, so a saved -5 becomes 0. The corrected value is not
// written back here; the next credit or payment of that currency stores it.
float InitScript::LoadedCurrency(const char* key, float fallback) {
  const float v = PrefsStore::current().GetFloat(key, fallback);
  const float held = HeldCurrency(v);
  if (held != v || std::isnan(v))
    Log::Error(std::string("Saved ") + key + " " + FormatFloat(v) + " is not a balance the game can hold; using " +
               NumberText(held, NumberForm::Whole));
  return held;
}

int InitScript::LoadedInt(const char* key, int fallback, int lo, int hi) {
  const int v = PrefsStore::current().GetInt(key, fallback);
  // With bounds 1 and kMaxSemester, a saved semester of 0 becomes 1.
  const int held = std::clamp(v, lo, hi);
  if (held != v)
    Log::Error(std::string("Saved ") + key + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
               std::to_string(hi) + "; using " + std::to_string(held));
  return held;
}

// Credits that are not numbers never reach the balance (nor the store, which
// would fail to write them and report a disk fault).
bool InitScript::Credit(float& balance, float amount, const char* key) {
  if (!std::isfinite(amount)) {
    Log::Error(std::string("A credit of ") + FormatFloat(amount) + " to " + key + " is refused; the balance stays " +
               NumberText(balance, NumberForm::Whole));
    return false;
  }
  // The sum is held in range too: a negative credit stops at 0, and one past the top stops at
  // kMaxCurrency.
  balance = HeldCurrency(balance + amount);
  return true;
}

// A negative price must be refused because subtracting it would raise the balance.
bool InitScript::ValidPrice(float price, const char* key) {
  if (std::isfinite(price) && price >= 0) return true;
  Log::Error(std::string("A price of ") + FormatFloat(price) + " in " + key + " is refused; nothing is paid");
  return false;
}

void InitScript::LoadClassLists() {
  ClassManager* cm = ClassManager::THIS;
  if (!cm) {
    Log::Error("InitScript activated before ClassManager; the saved classes are not loaded");
    return;
  }
  if (PrefArrays::GetIntArray("FloorTypes").empty()) return;
  cm->floorType = PrefArrays::GetIntArray("FloorTypes");
  cm->floorlv = PrefArrays::GetIntArray("FloorLVs");
  cm->floorSpeedlv = PrefArrays::GetIntArray("FloorSpeedLVs");
  cm->floorFurniturelv = PrefArrays::GetIntArray("FloorFurnitureLVs");
  cm->floorNowTeacherlv = PrefArrays::GetIntArray("FloorNowTeacherLVs");
  cm->floorTotalTeacherlv = PrefArrays::GetIntArray("FloorTotalTeacherlv");

  // A corrupt list reads as empty; the others still hold their classes. Pad the
  // short lists with a new class's values so nothing indexes past a list.
  std::vector<int>* lists[] = {&cm->floorType,        &cm->floorlv,           &cm->floorSpeedlv,
                               &cm->floorFurniturelv, &cm->floorNowTeacherlv, &cm->floorTotalTeacherlv};
  // One class per type at most: a longer list is a hand edit, and padding to
  // it would build classes of types that do not exist.
  const char* keys[] = {"FloorTypes",        "FloorLVs",           "FloorSpeedLVs",
                        "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"};
  // Cutting comes before the lengths are compared, so the longest list, which sets the padding,
  // cannot exceed kTypes.
  for (size_t i = 0; i < std::size(lists); ++i) {
    if (lists[i]->size() <= static_cast<size_t>(ClassManager::kTypes)) continue;
    Log::Error(std::string("Saved ") + keys[i] + " holds " + std::to_string(lists[i]->size()) +
               " classes; the school has at most " + std::to_string(ClassManager::kTypes) + ", the rest is dropped");
    lists[i]->resize(ClassManager::kTypes);
  }
  ClampClassLevels();
  size_t longest = 0;
  for (auto* l : lists) longest = std::max(longest, l->size());
  std::string sizes;
  bool uneven = false;
  // For lengths 3, 3, 2, 3, 3, 3 the longest is 3, and only the third list, the speed levels, gets
  // one more entry.
  for (auto* l : lists) {
    uneven |= l->size() != longest;
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(l->size());
  }
  if (!uneven) return;
  Log::Error("Saved class lists differ in length (" + sizes + "); the short ones are padded with new-class values");
  // A missing type takes its own position as value: two saved types padded to four gain 2 and 3.
  // These stay valid because longest is at most kTypes.
  for (size_t f = cm->floorType.size(); f < longest; ++f) cm->floorType.push_back(static_cast<int>(f));
  // Since longest is the maximum length, resize only adds entries here and saved levels stay as
  // they are.
  auto pad = [&](std::vector<int>& l, int v) { l.resize(longest, v); };
  pad(cm->floorlv, 1);
  pad(cm->floorSpeedlv, 0);
  pad(cm->floorFurniturelv, 0);
  pad(cm->floorNowTeacherlv, 0);
  pad(cm->floorTotalTeacherlv, 0);
}

// Hand-edited levels far outside what the game reaches would overflow its
// sums and index past its tables; each list is held in its range (one line).
// The teacher lists are held by ClassManager::CheckTeachers.
void InitScript::ClampClassLevels() {
  ClassManager* cm = ClassManager::THIS;
  struct Range {
    std::vector<int>* list;
    const char* key;
    int lo, hi;
  };
  // Types are indexes from 0, so their top is kTypes - 1, while class levels count from 1 up to
  // kLevels.
  const Range ranges[] = {{&cm->floorType, "FloorTypes", 0, ClassManager::kTypes - 1},
                          {&cm->floorlv, "FloorLVs", 1, ClassManager::kLevels},
                          {&cm->floorSpeedlv, "FloorSpeedLVs", 0, kMaxSpeedLevel},
                          {&cm->floorFurniturelv, "FloorFurnitureLVs", 0, kMaxFurnitureLevel}};
  for (const Range& r : ranges) {
    std::string changed;
    for (size_t i = 0; i < r.list->size(); ++i) {
      // A reference, so the correction below changes ClassManager's list itself.
      int& v = (*r.list)[i];
      const int held = std::clamp(v, r.lo, r.hi);
      if (held == v) continue;
      // Notes the old value before it is replaced, so the one log line per list shows what was
      // saved.
      changed += (changed.empty() ? "" : ", ") + std::to_string(v);
      v = held;
    }
    if (!changed.empty())
      Log::Error(std::string("Saved ") + r.key + " holds values outside " + std::to_string(r.lo) + ".." +
                 std::to_string(r.hi) + " (" + changed + "); held in range");
  }
}

// The lists are what the storeys show: a count that disagrees with them (a
// save from before changes were committed whole) would price and place the
// next class wrongly.
void InitScript::ReconcileClassCount() {
  const ClassManager* cm = ClassManager::THIS;
  PrefsStore& s = PrefsStore::current();
  // With neither key stored there is no saved school to compare, so a new game passes without a
  // log line.
  if (!cm || (!s.HasKey("TotalClass") && !s.HasKey("FloorTypes"))) return;
  const int built = static_cast<int>(cm->floorType.size());
  const int next = s.GetInt("NextClassType", 0);
  // Types are numbered from 0, so the next type equals the number of classes built. With 4 saved
  // types, a TotalClass of 5 is set to 4, and so is NextClassType.
  if (totalclass == built && next == built) return;
  Log::Error("Saved TotalClass " + std::to_string(totalclass) + " and NextClassType " + std::to_string(next) +
             " disagree with the " + std::to_string(built) + " saved classes; both set to " + std::to_string(built));
  totalclass = built;
  // Groups both writes, so the store does not end up with one corrected and the other stale.
  PrefsStore::Transaction tx(s);
  s.SetInt("TotalClass", built);
  s.SetInt("NextClassType", built);
}

void InitScript::Update() {
  // The store already logged it; the player hears it once too.
  if (!toldUnsaved_ && PrefsStore::current().unsaved()) {
    // The flag is set before showing, so the notice appears once although this check runs each
    // frame.
    toldUnsaved_ = true;
    ShortNotice::Show(kCannotSaveText);
  }
  if (const PrefsStore::Repair& r = PrefsStore::current().repair(); !toldRepair_ && r.setAside) {
    toldRepair_ = true;
    // A backup date takes precedence; without one, rowsKept decides between the repaired text and
    // the new-game text.
    if (!r.backupDate.empty())
      ShortNotice::Show(kSaveDamagedBackupText, r.backupDate);
    else
      ShortNotice::Show(r.rowsKept ? kSaveRepairedText : kSaveDamagedNewText);
  }
  // The back key is not passed on while the tutorial runs, so it cannot close or open anything
  // through this event then.
  if (Input::backKeyDown && !TutorialManager::Running()) EventManager::TriggerEvent(Events::ESCKEY);
}

const char* InitScript::SourceName(Source s) {
  // The enum's number is the index here, so a new Source needs its name at the same position.
  static constexpr const char* kNames[kSources] = {
      "payout",     "alumniShare", "popup",    "festival",        "festivalOffer", "quiz",    "shop",
      "book",       "dice",        "exchange", "daily",           "achievement",   "falling", "newClass",
      "classLevel", "furniture",   "teacher",  "instantComplete", "other"};
  const auto i = static_cast<size_t>(s);
  return i < kSources ? kNames[i] : "other";
}

// The event goes last, so listeners find the new balance both in memory and in the store. A
// refused credit changes neither and stays silent. The ledger records the amount asked for, even
// where the cap let the balance rise by less.
void InitScript::AddHeart(float i, Source from) {
  if (!Credit(heart, i, "HeartAmount")) return;
  heartLedger.credited[static_cast<size_t>(from)] += i;
  PrefsStore::current().SetFloat("HeartAmount", heart);
  EventManager::TriggerEvent(Events::HeartAmountChanged);
}

void InitScript::AddFeather(float i, Source from) {
  if (!Credit(feather, i, "FeatherAmount")) return;
  featherLedger.credited[static_cast<size_t>(from)] += i;
  PrefsStore::current().SetFloat("FeatherAmount", feather);
  EventManager::TriggerEvent(Events::FeatherAmountChanged);
}

// Works like the other credits but keeps no ledger, which is why it takes no source.
void InitScript::AddStars(float i) {
  if (!Credit(stars, i, "StarsAmount")) return;
  PrefsStore::current().SetFloat("StarsAmount", stars);
  EventManager::TriggerEvent(Events::StarsAmountChanged);
}

// Returns true only when the price was taken, so the caller must check it before handing anything
// over. Too small a balance opens the shop, whereas an invalid price is just logged.
bool InitScript::SpendHeart(float i, Source to) {
  if (!ValidPrice(i, "HeartAmount")) return false;
  // An exact match is enough: a price of 50 with 50 hearts leaves 0.
  if (!(i <= heart)) {
    EventManager::TriggerEvent(Events::ShowShop, nullptr, "0");
    return false;
  }
  heart -= i;
  heartLedger.spent[static_cast<size_t>(to)] += i;
  PrefsStore::current().SetFloat("HeartAmount", heart);
  EventManager::TriggerEvent(Events::HeartAmountChanged);
  return true;
}

// Follows SpendHeart step by step, with its own balance, ledger and event.
bool InitScript::SpendFeather(float i, Source to) {
  if (!ValidPrice(i, "FeatherAmount")) return false;
  if (!(i <= feather)) {
    EventManager::TriggerEvent(Events::ShowShop, nullptr, "0");
    return false;
  }
  feather -= i;
  featherLedger.spent[static_cast<size_t>(to)] += i;
  PrefsStore::current().SetFloat("FeatherAmount", feather);
  EventManager::TriggerEvent(Events::FeatherAmountChanged);
  return true;
}

bool InitScript::SpendStars(float i) {
  if (!ValidPrice(i, "StarsAmount")) return false;
  // Unlike hearts and feathers, a shortage of stars does not open the shop; the caller gets only
  // false.
  if (!(i <= stars)) return false;
  stars -= i;
  PrefsStore::current().SetFloat("StarsAmount", stars);
  EventManager::TriggerEvent(Events::StarsAmountChanged);
  return true;
}

// At the limit nothing is stored and NextSemester is not sent.
void InitScript::AddSemester() {
  if (totalSemester >= kMaxSemester) return;  // the count stops there rather than wrap
  totalSemester += 1;
  PrefsStore::current().SetInt("TotalSemester", totalSemester);
  EventManager::TriggerEvent(Events::NextSemester);
}

void InitScript::SaveAllClassLists() const {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  // The six lists describe the same classes by position, so they are written as one unit. A
  // partial write could leave them uneven, and the next load would fill the gap with new-class
  // values.
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorTypes", cm->floorType);
  PrefArrays::SetIntArray("FloorLVs", cm->floorlv);
  PrefArrays::SetIntArray("FloorSpeedLVs", cm->floorSpeedlv);
  PrefArrays::SetIntArray("FloorFurnitureLVs", cm->floorFurniturelv);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}

void InitScript::SaveAchievementRewards() const { PrefArrays::SetBoolArray("AchievementRewardTF", achievementReward); }

// The new class must already be in ClassManager's lists when this event arrives, or the count
// would be one ahead of them.
void InitScript::AddFloor(GameObject*, EventParam) {
  PrefsStore::Transaction tx;  // the count never disagrees with the lists on disk
  totalclass += 1;
  PrefsStore::current().SetInt("TotalClass", totalclass);
  // The count doubles as the next type: after three classes, types 0 to 2 exist and the next is 3.
  PrefsStore::current().SetInt("NextClassType", totalclass);
  // This opens a second transaction inside the one above, so the count and the lists belong to the
  // same outer unit.
  SaveAllClassLists();
}

// Writes the level, furniture and teacher lists together; speed levels have their own event, and
// types are left alone.
void InitScript::LvUpClass(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorLVs", cm->floorlv);
  PrefArrays::SetIntArray("FloorFurnitureLVs", cm->floorFurniturelv);
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}

void InitScript::ClassSpeedLvUP(GameObject*, EventParam) {
  // A single list is written, so no transaction is needed to keep it in step with others.
  if (ClassManager::THIS) PrefArrays::SetIntArray("FloorSpeedLVs", ClassManager::THIS->floorSpeedlv);
}

void InitScript::TeacherData(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  if (!cm) return;
  // Current and total teacher lists are stored together, so a load does not see one without the
  // other.
  PrefsStore::Transaction tx;
  PrefArrays::SetIntArray("FloorNowTeacherLVs", cm->floorNowTeacherlv);
  PrefArrays::SetIntArray("FloorTotalTeacherlv", cm->floorTotalTeacherlv);
}
