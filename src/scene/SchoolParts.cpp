#include "scene/SchoolParts.h"

#include <algorithm>

#include "app/StateDump.h"
#include "building/Floor.h"
#include "core/EventManager.h"
#include "core/MainGameManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/render/Graphic.h"
#include "platform/ui/Widgets.h"

void StoreyLook::Update() {
  if (!floor || !room) return;
  const int t = floor->classType();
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

void GraduationSummary::OnEnable() {
  const MainGameManager* m = MainGameManager::THIS;
  const TotalTextManager* tm = TotalTextManager::THIS;
  if (!m || !tm) return;
  using UI = TotalTextManager::UITexts;
  if (title) title->text = tm->ReturnUIstring(UI::졸업결과);
  if (hearts) hearts->text = tm->ReturnUIstring(UI::총얻은하트) + "  " + FormatNumber(static_cast<float>(static_cast<long long>(m->addheartamount)));
  if (feathers) feathers->text = tm->ReturnUIstring(UI::총얻은깃털) + "  " + FormatNumber(static_cast<float>(static_cast<long long>(m->addfeatheramount)));
}

void GraduationSummary::Close() {
  gameObject->SetActive(false);
  EventManager::TriggerEvent("ReadyToNextRound");
}

void SpawnerRestart::OnEnable() { EventManager::StartListening("GameStart", this, &SpawnerRestart::Restart); }
void SpawnerRestart::OnDisable() { EventManager::StopListening("GameStart", this, &SpawnerRestart::Restart); }

void SpawnerRestart::Restart(GameObject*, EventParam) {
  if (!spawner) return;
  spawner->SetActive(false);
  spawner->SetActive(true);
}
