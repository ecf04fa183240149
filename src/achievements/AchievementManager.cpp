/*
 * Tracks progress towards the achievements, parallel to AchievementList by index, and keeps it in
 * the preferences store. Progress calls update a state, pass to Unlock once the goal is reached,
 * and otherwise may queue a step notice on Stack. With AutoSave on, a change is then saved,
 * writing just the states that differ from the last save. The definitions come from a table
 * through ParseAchievementDefinitions, and must be in AchievementList before loading, which makes
 * one state per definition.
 */
#include "achievements/AchievementManager.h"

#include <cmath>

#include "achievements/AchievenmentStack.h"
#include "core/EventManager.h"
#include "core/ToIntClamped.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"

namespace {
// Gives keys such as "StateProgress3". The number is the position in AchievementList, so
// reordering or inserting definitions hands saved progress to other achievements.
std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }
bool SameState(const AchievementState& a, const AchievementState& b) {
  return a.Progress == b.Progress && a.LastProgressUpdate == b.LastProgressUpdate && a.Achieved == b.Achieved;
}
}  // namespace

void AchievementManager::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance != this) {
    // A second manager removes its whole object and returns before loading; the first stays the
    // instance.
    Scene::Destroy(gameObject);
    return;
  }
  // Not kept across scenes: its panel references belong to this scene, and the
  // states reload from the store at the next creation.
  if (AutoLoad) LoadAchievementState();
}

void AchievementManager::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the first manager's pointer.
  if (instance == this) instance = nullptr;
}

bool AchievementManager::Valid(int index) const {
  if (index < 0 || index >= static_cast<int>(AchievementList.size())) {
    Log::Warning("Achievements: no achievement number " + std::to_string(index));
    return false;
  }
  return true;
}

void AchievementManager::AddAchievementProgress(int index, float amount) {
  if (!Valid(index)) return;
  const AchievementInfromation& def = AchievementList[index];
  if (!def.Progression) return;
  if (static_cast<int>(States.size()) <= index) States.resize(AchievementList.size());
  // Taken after the resize, which may move the elements.
  AchievementState& st = States[index];
  if (st.Progress + amount >= def.ProgressGoal) {
    Unlock(index);
    return;
  }
  st.Progress += amount;
  DisplayUnlock(index);
  // Saved after DisplayUnlock, which may have raised LastProgressUpdate; saving earlier would let
  // the same step notice appear again after a reload.
  AutoSaveStates();
}

void AchievementManager::AddAchievementProgress(std::string_view key, float amount) {
  const int i = FindAchievementIndex(key);
  if (i < 0) {
    Log::Warning("Achievements: no achievement with key " + std::string(key));
    return;
  }
  AddAchievementProgress(i, amount);
}

void AchievementManager::SetAchievementProgress(int index, float value) {
  if (!Valid(index)) return;
  const AchievementInfromation& def = AchievementList[index];
  if (!def.Progression) return;
  if (static_cast<int>(States.size()) <= index) States.resize(AchievementList.size());
  // The value may also go down; steps already announced stay announced. On first reaching the goal
  // Unlock replaces it with the goal itself: 12 against a goal of 10 is kept as 10.
  States[index].Progress = value;
  if (value >= def.ProgressGoal) {
    Unlock(index);
  } else {
    DisplayUnlock(index);
    AutoSaveStates();
  }
}

void AchievementManager::SetAchievementProgress(std::string_view key, float value) {
  const int i = FindAchievementIndex(key);
  if (i < 0) {
    Log::Warning("Achievements: no achievement with key " + std::string(key));
    return;
  }
  SetAchievementProgress(i, value);
}

void AchievementManager::Unlock(int index) {
  if (!Valid(index)) return;
  if (static_cast<int>(States.size()) <= index) States.resize(AchievementList.size());
  AchievementState& st = States[index];
  // Repeated calls end here, so the notice and both events come once per unlock.
  if (st.Achieved) return;
  st.Progress = AchievementList[index].ProgressGoal;
  // Must be set before DisplayUnlock, which lets a spoiler through once achieved, and before the
  // events, whose badge listener reads it.
  st.Achieved = true;
  DisplayUnlock(index);
  AutoSaveStates();
  EventManager::TriggerEvent(Events::AchievementAlarm);  // a reward now waits: the badge follows
  EventManager::TriggerEvent(Events::AchievementReached);
}

void AchievementManager::Unlock(std::string_view key) {
  const int i = FindAchievementIndex(key);
  if (i < 0) {
    Log::Warning("Achievements: no achievement with key " + std::string(key));
    return;
  }
  Unlock(i);
}

// With duplicate keys the first definition wins; -1 means none matches.
int AchievementManager::FindAchievementIndex(std::string_view key) const {
  for (size_t i = 0; i < AchievementList.size(); ++i)
    if (AchievementList[i].Key == key) return static_cast<int>(i);
  return -1;
}

int AchievementManager::GetAchievedCount() const {
  int n = 0;
  for (const auto& s : States) n += s.Achieved;
  return n;
}

float AchievementManager::GetAchievedPercentage() const {
  // Avoids dividing by zero. The share is of States: 3 achieved out of 12 gives 25.
  if (States.empty()) return 0;
  return static_cast<float>(GetAchievedCount()) / static_cast<float>(States.size()) * 100.0f;
}

void AchievementManager::SaveAchievementState() const {
  PrefsStore& p = PrefsStore::current();
  PrefsStore::Transaction tx(p);  // all states at once
  // Only the states changed since the last save: a semester end saves once per floor and grade.
  const bool all = savedTo_ != &p || saved_.size() != States.size();
  for (size_t i = 0; i < States.size(); ++i) {
    // The comparison goes by index, so it holds only while saved_ describes this same store and
    // has the same length; otherwise everything is written.
    if (!all && SameState(saved_[i], States[i])) continue;
    const int n = static_cast<int>(i);
    p.SetFloat(Key("StateProgress", n), States[i].Progress);
    p.SetInt(Key("lastProgressUpdate", n), States[i].LastProgressUpdate);
    p.SetInt(Key("StateAchieved", n), States[i].Achieved ? 1 : 0);
  }
  saved_ = States;
  savedTo_ = &p;
}

void AchievementManager::LoadAchievementState() {
  const PrefsStore& p = PrefsStore::current();
  States.clear();
  for (size_t i = 0; i < AchievementList.size(); ++i) {
    const int n = static_cast<int>(i);
    AchievementState st;
    const std::string key = Key("StateProgress", n);
    // Progress decides whether an entry exists: without it the achieved flag and last step are not
    // read either.
    if (p.HasKey(key)) {
      const float v = p.GetFloat(key, NAN);
      if (!std::isfinite(v)) {
        // A damaged entry must not reach the goal by accident: keep it fresh.
        Log::Warning("Achievements: stored " + key + " is not a number; achievement " + std::to_string(n) +
                     " starts over");
      } else {
        st.Progress = v;
        st.Achieved = p.GetInt(Key("StateAchieved", n), 0) != 0;
        st.LastProgressUpdate = p.GetInt(Key("lastProgressUpdate", n), 0);
      }
    }
    States.push_back(st);
  }
}

void AchievementManager::ResetAchievementState() {
  // Saves whatever AutoSave says, and raises no event.
  States.assign(AchievementList.size(), AchievementState{});
  SaveAchievementState();
}

void AchievementManager::AutoSaveStates() const {
  if (AutoSave) SaveAchievementState();
}

void AchievementManager::DisplayUnlock(int index) {
  const AchievementInfromation& def = AchievementList[index];
  AchievementState& st = States[index];
  // Spoilers, and everything while DisplayAchievements is off, stay silent until achieved. The
  // index must already be valid for both lists.
  if (!((DisplayAchievements && !def.Spoiler) || st.Achieved)) return;
  if (!def.Progression || st.Progress >= def.ProgressGoal) {
    Show(index);
    return;
  }
  const int step = ToIntClamped(def.NotificationFrequency);
  if (step < 1) return;  // bad data: only the final notice
  const int steps = ToIntClamped(def.ProgressGoal) / step;
  // Runs from the highest step down, so a jump gives one notice. With goal 10 and frequency 3
  // there are 3 steps; going from 0 to 7 fails step 3 (9), passes step 2 (6), and step 1 is never
  // announced.
  for (int s = steps; s > st.LastProgressUpdate; --s) {
    if (st.Progress >= def.NotificationFrequency * static_cast<float>(s)) {
      st.LastProgressUpdate = s;
      Show(index);
      return;
    }
  }
}

void AchievementManager::Show(int index) {
  if (Stack) Stack->ScheduleAchievementDisplay(index);
}

std::vector<AchievementInfromation> ParseAchievementDefinitions(const CsvTable& table) {
  std::vector<AchievementInfromation> out;
  auto cell = [&](size_t r, size_t c) -> std::string {
    const std::string* s = table.Cell(r, c);
    return s ? *s : std::string();
  };
  // Just the exact text "1" is true; a missing cell reads as empty and so as false.
  auto flag = [&](size_t r, size_t c) { return cell(r, c) == "1"; };
  for (size_t r = 1; r < table.rowCount(); ++r) {
    const std::string key = cell(r, 1);
    // Skipped rows take no number: an achievement's index counts the kept rows, not the table's.
    if (key.empty()) continue;  // the empty row after the last line break
    AchievementInfromation d;
    d.Key = key;
    d.DisplayName = key;
    d.Progression = flag(r, 4);
    d.ProgressGoal = table.Strict(r, 5);
    d.NotificationFrequency = table.Strict(r, 6);
    d.Spoiler = flag(r, 7);
    d.LockOverlay = flag(r, 8);
    d.LockedIcon = "icon_trophy";
    d.AchievedIcon = "icon_trophy";
    if (d.Progression && d.NotificationFrequency < 1) {
      Log::Warning("Achievements: " + table.name() + " row " + std::to_string(r) + " step below 1; no step notices");
      // With the step equal to the goal, say 50 of 50, the only step coincides with the final
      // notice.
      d.NotificationFrequency = d.ProgressGoal >= 1 ? d.ProgressGoal : 1;
    }
    out.push_back(std::move(d));
  }
  return out;
}
