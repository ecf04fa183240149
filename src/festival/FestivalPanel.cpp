/*
 * Runs the timed tapping round: activation refills the bar and zeroes the taps, each frame drains
 * the bar, and each tap adds to paidHearts and to the total on screen.
 */
#include "festival/FestivalPanel.h"

#include "alumni/AlumniManager.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "festival/FestivalManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GoldCollect.h"

void FestivalPanel::OnEnable() {
  baramount = 1;
  if (festivalbar) festivalbar->fillAmount = 1;
  clickcount = 0;
  if (hearttext) hearttext->text = "+ 0";
}

void FestivalPanel::OnDisable() {
  if (!GC) return;
  // The list is emptied after its objects are destroyed, so the next hide does not destroy them
  // again.
  for (GameObject* o : GC->templist) Scene::Destroy(o);
  GC->templist.clear();
}

void FestivalPanel::Update() {
  // Takes the frame's share of the whole: a 0.07 s frame drains 0.07 / 7 = 0.01 of the bar.
  baramount -= Time::deltaTime / kSeconds;
  if (festivalbar) festivalbar->fillAmount = baramount > 0 ? baramount : 0;
  if (baramount > 0) return;
  EventManager::TriggerEvent(Events::Festival, nullptr, "false");
  gameObject->SetActive(false);
}

void FestivalPanel::FestivalButton(Vec2 at) {
  const float b = AlumniManager::V(3);
  if (GC) GC->FestivalClick(gameObject->parent(), {at.x, at.y, 0});
  if (FestivalManager::THIS) FestivalManager::THIS->paidHearts += b + 1;
  clickcount += 1;
  if (hearttext) hearttext->text = "+ " + NumberText(Earned(b, clickcount));
  if (heartani) heartani->SetTrigger("pp");
}
