/*
 * Keeps the stack of storeys in step with the number of classes owned. Start shows the owned
 * storeys and picks the next building site; each AddFloor event moves that site one frame later.
 * NowCompleteBuild records a finished storey and reveals the one above it, while SettingTeleport
 * links the walking points into a loop. The other handlers refresh the semester label and show the
 * shop floor only between rounds.
 */
#include "building/FloorsManager.h"

#include <algorithm>

#include "building/Floor.h"
#include "chicks/Teleport_end.h"
#include "round/InitScript.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Widgets.h"

void FloorsManager::Awake() { THIS = this; }

void FloorsManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void FloorsManager::OnEnable() {
  Listen(Events::AddFloor, &FloorsManager::AddFloor);
  Listen(Events::NextSemester, &FloorsManager::SemeseterText);
  Listen(Events::ReadyToNextRound, &FloorsManager::nowVacation);
  Listen(Events::GameStart, &FloorsManager::nowIngame);
}

Floor* FloorsManager::FloorAt(size_t index) const {
  return index < floors.size() && floors[index] ? floors[index]->GetComponent<Floor>() : nullptr;
}

// Class floor n sits one slot higher in the list, so n = 3 gives floors[4]. Testing n >= 1 keeps
// slots 0 and 1 from being returned.
GameObject* FloorsManager::ClassFloorObject(int n) const {
  const size_t i = static_cast<size_t>(n) + 1;
  return n >= 1 && i < floors.size() ? floors[i] : nullptr;
}

void FloorsManager::Start() {
  const int total = InitScript::THIS ? InitScript::THIS->totalclass : 0;
  // With 3 classes this shows floors[2] to floors[4], class floors 1 to 3. The n < maxFloorNum + 2
  // bound stops at the top class floor whatever total was loaded.
  for (int n = 2; n < total + 2; ++n)
    if (n < maxFloorNum + 2 && static_cast<size_t>(n) < floors.size() && floors[n]) floors[n]->SetActive(true);
  if (total < maxFloorNum) readytobuild = FloorAt(static_cast<size_t>(total) + 2);
  SemeseterText();
}

// The class total is read after the wait, not when the event arrives. The former site is redrawn
// last, once readytobuild no longer points to it.
Routine FloorsManager::RebuildNextFrame() {
  co_await NextFrame{};
  Floor* old = readytobuild;
  const int total = InitScript::THIS ? InitScript::THIS->totalclass : 0;
  readytobuild = total < maxFloorNum ? FloorAt(static_cast<size_t>(total) + 2) : nullptr;
  if (old) old->UpdateGUI();
}

void FloorsManager::AddFloor(GameObject*, EventParam) { StartRoutine(RebuildNextFrame()); }

void FloorsManager::SemeseterText(GameObject*, EventParam) {
  if (!semesterText) return;
  const int semester = InitScript::THIS ? InitScript::THIS->totalSemester : 1;
  semesterText->text = std::to_string(semester) + " " +
                       (TotalTextManager::THIS ? TotalTextManager::THIS->ReturnUIstring(TotalTextManager::UITexts::학기)
                                               : std::string());
  if (TotalTextManager::THIS) semesterText->style.font = TotalTextManager::THIS->나눔고딕;
}

void FloorsManager::nowVacation(GameObject*, EventParam) {
  if (ShopFloor) ShopFloor->SetActive(true);
}

void FloorsManager::nowIngame(GameObject*, EventParam) {
  if (ShopFloor) ShopFloor->SetActive(false);
}

bool FloorsManager::IsCompleted(const Floor* f) const {
  return std::find(nowCompleted.begin(), nowCompleted.end(), f) != nowCompleted.end();
}
bool FloorsManager::IsCompleting(const Floor* f) const {
  return std::find(Completing.begin(), Completing.end(), f) != Completing.end();
}

void FloorsManager::NowCompleteBuild(Floor* f) {
  nowCompleted.push_back(f);
  if (f->nowFloorNum < maxFloorNum) {
    // The storey above class floor n is slot n + 2: finishing floor 3 reveals floors[5]. The top
    // floor reveals nothing.
    const size_t above = static_cast<size_t>(f->nowFloorNum) + 2;
    if (above < floors.size() && floors[above]) floors[above]->SetActive(true);
  }
}

void FloorsManager::SettingTeleport() {
  for (size_t i = 0; i < startPoints.size(); ++i) {
    if (i < endPoints.size() && endPoints[i]) {
      if (auto* t = endPoints[i]->GetComponent<Teleport_end>()) {
        // Each end leads to the next start and the last one wraps round. With three points, ends
        // 0, 1 and 2 lead to starts 1, 2 and 0 with floor numbers 1, 2 and 999.
        const bool last = i + 1 >= startPoints.size();
        t->nextTeleport = last ? startPoints[0] : startPoints[i + 1];
        t->nextFloorNum = last ? 999 : static_cast<int>(i) + 1;
      }
      endPoints[i]->SetActive(true);
    }
    if (startPoints[i]) startPoints[i]->SetActive(true);
  }
}
