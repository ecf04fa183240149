/*
 * Runs a timed offer: enabling it refills the bar, Update drains it and hides the object at zero,
 * and a tap either opens the minigame or, through TotalBMController::Deliver, pays the extra
 * feathers.
 */
#include "quiz/Minigamebutton.h"

#include "bonus/TotalBMController.h"
#include "core/EventManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quiz/MinigameManager.h"
#include "ui/SceneKit.h"

using UI = TotalTextManager::UITexts;

void Minigamebutton::OnEnable() {
  if (bar) bar->fillAmount = 1;
  if (adtext) {
    adtext->text = TotalTextManager::UIText(UI::미니겜광고없이);
    kit::Font(adtext);
  }
}

void Minigamebutton::Update() {
  if (!bar || bar->fillAmount <= 0) return;
  // Each frame takes its share of kSeconds: 0.5 s of a 10 s offer removes 0.05 of the bar.
  bar->fillAmount -= Time::deltaTime / kSeconds;
  if (bar->fillAmount <= 0) gameObject->SetActive(false);
}

void Minigamebutton::ButtonClick() {
  EventManager::TriggerEvent(Events::CloseAllPanel);
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "Minigame");
}

void Minigamebutton::MiniWinButton() {
  TotalBMController::Deliver([this] { adcomplete(); }, "미니게임승리보상두배");
}

void Minigamebutton::adcomplete() {
  EventManager::TriggerEvent(Events::CloseAllPanel);
  MinigameManager::PayFeathers(payer, MinigameManager::kExtraFeathers);
}
