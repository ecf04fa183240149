/*
 * Shows achievement notices in one screen corner, up to the manager's NumberOnScreen, and queues
 * the rest in BackLog. ScheduleAchievementDisplay refreshes the notice an achievement already has
 * or makes a new one, which is shown at once or parked under this object. Update brings parked
 * notices in as room appears, and while Hold returns true it sends the shown ones back to the
 * queue. The parent tells the two kinds apart: children of the corner panel are on screen,
 * children of this object wait.
 */
#include "achievements/AchievenmentStack.h"

#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/UIAchievement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void AchievenmentStack::Start() {
  if (!AM) AM = AchievementManager::instance;
}

// Looks the instance up at each call while AM is unset, so it also works before Start has run.
AchievementManager* AchievenmentStack::Manager() const { return AM ? AM : AchievementManager::instance; }

GameObject* AchievenmentStack::GetCurrentStack() const {
  const AchievementManager* m = Manager();
  const int c = m ? static_cast<int>(m->StackLocation) : 0;
  // A location outside the four corners gives null, which the callers treat as nowhere to show a
  // notice.
  return c >= 0 && c < 4 ? StackPanels[c] : nullptr;
}

int AchievenmentStack::VisibleCount() const {
  const GameObject* panel = GetCurrentStack();
  if (!panel) return 0;
  int n = 0;
  // A notice marked for destruction can still be among the children, so it is left out; one that
  // is merely fading still counts.
  for (const auto& c : panel->children()) n += !c->destroying();
  return n;
}

// Puts a notice in the first free row of its corner, so leaving notices leave gaps that refill.
// One leaving is already free: the next notice is shown just before it is destroyed.
void AchievenmentStack::PlaceInSlot(GameObject* notice) const {
  // The notice must already be a child of its corner panel, because its siblings there decide
  // which rows are taken.
  const GameObject* panel = notice->parent();
  auto holds = [notice](const GameObject* c) {
    if (c == notice || c->destroying() || !c->activeSelf()) return false;
    const auto* ui = c->GetComponent<UIAchievement>();
    return !(ui && ui->leaving);
  };
  // Each sibling blocks one row as long as NoticeSpacing is well above the tolerance of 1, so the
  // search ends. With rows 0 and 2 taken, it picks row 1.
  for (int slot = 0;; ++slot) {
    const float y = -NoticeSpacing * static_cast<float>(slot);
    bool used = false;
    for (const auto& c : panel->children()) used |= holds(c.get()) && std::fabs(c->transform.localPosition.y - y) < 1;
    if (!used) {
      notice->transform.localPosition = {0, y, 0};
      return;
    }
  }
}

// The notice of this achievement on screen and not yet fading, or waiting in BackLog.
UIAchievement* AchievenmentStack::NoticeOf(int index) const {
  for (UIAchievement* ui : BackLog)
    if (ui->thisIndex == index) return ui;
  const GameObject* panel = GetCurrentStack();
  if (!panel) return nullptr;
  for (const auto& c : panel->children()) {
    if (c->destroying() || !c->activeSelf()) continue;
    auto* ui = c->GetComponent<UIAchievement>();
    if (ui && ui->thisIndex == index && !ui->fading && !ui->leaving) return ui;
  }
  return nullptr;
}

void AchievenmentStack::ScheduleAchievementDisplay(int index) {
  AchievementManager* m = Manager();
  GameObject* panel = GetCurrentStack();
  if (!m || !panel || !AchievementTemplate || !scene()) return;
  if (index < 0 || index >= static_cast<int>(m->AchievementList.size()) || index >= static_cast<int>(m->States.size()))
    return;
  if (UIAchievement* same = NoticeOf(index)) {
    // Its place (row or queue position) stays; a waiting one starts its time when shown.
    same->Set(m->AchievementList[index], m->States[index], index);
    if (same->gameObject->parent() == panel) same->StartDeathTimer();
    return;
  }
  const bool room = !(Hold && Hold()) && VisibleCount() < m->NumberOnScreen;
  // Without room the notice is created under this object, where VisibleCount does not see it.
  GameObject* o = scene()->Instantiate(AchievementTemplate, room ? panel : gameObject, "Notice", room);
  auto* ui = o->GetComponent<UIAchievement>();
  if (!ui) {
    Log::Warning("Achievements: the notice template has no UIAchievement");
    Scene::Destroy(o);
    return;
  }
  ui->AS = this;
  ui->Set(m->AchievementList[index], m->States[index], index);
  if (room) {
    PlaceInSlot(o);
    ui->StartDeathTimer();
  } else {
    BackLog.push_back(ui);
  }
}

void AchievenmentStack::Update() {
  GameObject* panel = GetCurrentStack();
  if (!panel) return;
  if (Hold && Hold()) {
    // Shown notices go back to the front of the queue, oldest first.
    std::vector<UIAchievement*> shown;
    for (const auto& c : panel->children())
      if (!c->destroying())
        if (auto* ui = c->GetComponent<UIAchievement>()) shown.push_back(ui);
    // Moving happens in a second pass, because SetParent changes the child list that the first
    // loop walks.
    for (UIAchievement* ui : shown) {
      ui->gameObject->SetActive(false);
      ui->gameObject->SetParent(gameObject);
    }
    // With A and B shown and C waiting, the queue becomes A, B, C.
    BackLog.insert(BackLog.begin(), shown.begin(), shown.end());
    return;
  }
  // Each CheckBackLog call moves one notice onto the panel, so the loop stops once the queue is
  // empty or the limit is reached.
  const AchievementManager* m = Manager();
  while (!BackLog.empty() && m && VisibleCount() < m->NumberOnScreen) CheckBackLog();
}

void AchievenmentStack::CheckBackLog() {
  GameObject* panel = GetCurrentStack();
  if (BackLog.empty() || !panel || (Hold && Hold())) return;
  UIAchievement* ui = BackLog.front();
  BackLog.erase(BackLog.begin());
  ui->gameObject->SetParent(panel);
  ui->gameObject->SetActive(true);
  // Placing comes after SetParent, since the row is chosen among the new siblings. The timer
  // starts last, so time spent waiting does not shorten the display.
  PlaceInSlot(ui->gameObject);
  ui->StartDeathTimer();
}
