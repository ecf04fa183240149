#include "scene/SchoolParts.h"

#include <algorithm>

#include "app/StateDump.h"
#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "building/Floor.h"
#include "core/EventManager.h"
#include "core/MainGameManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/render/Graphic.h"
#include "platform/ui/Widgets.h"

void StoreyLook::Update() {
  if (!floor || !room) return;
  const int t = floor->classType();
  if (t == shownType_ && !room->sprite.empty()) return;  // name the picture only when the class changes
  shownType_ = t;
  room->sprite = t < 0 ? "building_site" : "room_" + std::to_string(t);
}

void SchoolLayout::Update() {
  float top = firstStoreyY;
  for (GameObject* s : storeys)
    if (s && s->activeSelf()) top = std::max(top, s->transform.localPosition.y + storeyHeight);
  top_ = top;
  if (heaven) heaven->transform.localPosition.y = top;
  if (graduationArea) graduationArea->transform.localPosition.y = top + 500;
  if (roof) roof->transform.localPosition.y = top + 500 + 600;
  if (Camera::main) {
    // Low enough that the egg sits above the bottom controls.
    Camera::main->minY = shopFloor && shopFloor->activeSelf() ? -560 : -330;
    Camera::main->maxY = std::max(Camera::main->minY, top + 500 + 600 + 300 - 1920 + 200);
    Camera::main->ScrollBy(0);  // keep it inside a range that just shrank
  }
}

void AutoHide::OnEnable() { StartRoutine(HideLater()); }

Routine AutoHide::HideLater() {
  co_await WaitForSecondsRealtime{seconds};
  gameObject->SetActive(false);
}

void SpawnerRestart::OnEnable() { Listen(Events::GameStart, &SpawnerRestart::Restart); }

void SpawnerRestart::Restart(GameObject*, EventParam) {
  if (!spawner) return;
  spawner->SetActive(false);
  spawner->SetActive(true);
}

void TeacherPanel::OnEnable() {
  Listen(Events::TeacherData, &TeacherPanel::Refresh);
  Listen(Events::ESCKEY, &TeacherPanel::ESCkey);
  Refresh();
}

void TeacherPanel::ESCkey(GameObject*, EventParam) { gameObject->SetActive(false); }

void TeacherPanel::Refresh(GameObject*, EventParam) {
  const ClassManager* cm = ClassManager::THIS;
  const TotalTextManager* tm = TotalTextManager::THIS;
  const int f = cm ? cm->ManagedFloorIndex() : -1;
  if (f < 0 || !tm) return;
  using UI = TotalTextManager::UITexts;
  const int t = cm->floorType[f];
  if (title) title->text = tm->ReturnUIstring(UI::담임);
  for (int k = 1; k <= 4; ++k) {
    const int kind = t * 5 + k;
    if (names[k - 1])
      names[k - 1]->text = kind < static_cast<int>(tm->chiken_namestrings.size()) ? tm->chiken_namestrings[kind] : "";
    Button* b = buttons[k - 1];
    Text* a = actions[k - 1];
    const bool hired = cm->floorTotalTeacherlv[f] >= k;
    const bool next = cm->floorTotalTeacherlv[f] + 1 == k;
    if (b) b->interactable = (hired && cm->floorNowTeacherlv[f] != k) || (next && cm->floorlv[f] >= 12);
    if (!a) continue;
    if (hired)
      a->text = tm->ReturnUIstring(cm->floorNowTeacherlv[f] == k ? UI::적용중 : UI::담임지정);
    else if (next)
      a->text = tm->ReturnUIstring(UI::담임고용) + " " + NumberText(ClassManager::class_furniture_teacher[t][k + 2]);
    else
      a->text = tm->ReturnUIstring(UI::고용불가);
  }
}
