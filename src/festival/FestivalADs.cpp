/*
 * Runs the timed offer that follows a festival. Enabling it refills the bar and writes the texts;
 * Update then drains the bar, which is itself the timer, and hides the object at zero. A press
 * goes to the broker, whose delivery closes the panels, books the hearts and pays them.
 */
#include "festival/FestivalADs.h"

#include <cmath>

#include "alumni/AlumniManager.h"
#include "bonus/TotalBMController.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "festival/FestivalManager.h"
#include "festival/FestivalPanel.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GoldCollect.h"
#include "round/InitScript.h"

namespace {
int Taps(const FestivalPanel* p) { return p ? p->clickcount : 0; }
}  // namespace

// Truncates before multiplying: 7 taps at bonus 0.25 earn 8.75, so the offer pays 5 x 8 = 40, not
// 43.
int FestivalADs::Reward(float bonus, int taps) {
  return 5 * static_cast<int>(std::trunc(FestivalPanel::Earned(bonus, taps)));
}

void FestivalADs::OnEnable() {
  if (bar) bar->fillAmount = 1;
  if (adtext) adtext->text = TotalTextManager::UIText(TotalTextManager::UITexts::미니겜광고없이);
  if (amountText)
    amountText->text = NumberText(FestivalPanel::Earned(AlumniManager::V(3), Taps(festivalPanel))) + " * 5";
}

void FestivalADs::Update() {
  // Without a bar there is no countdown, so the offer stays until closed.
  if (!bar || bar->fillAmount <= 0) return;
  bar->fillAmount -= Time::deltaTime / kSeconds;
  if (bar->fillAmount <= 0) {
    bar->fillAmount = 0;
    gameObject->SetActive(false);
  }
}

void FestivalADs::ADsbutton() {
  TotalBMController::Deliver([this] { adcomplete(); }, kLabel);
}

void FestivalADs::adcomplete() {
  const int hearts = Reward(AlumniManager::V(3), Taps(festivalPanel));
  EventManager::TriggerEvent(Events::CloseAllPanel);
  if (FestivalManager::THIS) FestivalManager::THIS->paidHearts += hearts;
  if (auto* gold = gameObject->GetComponent<GoldCollect>())
    gold->HeartCollectNormal(hearts, InitScript::Source::FestivalOffer);
}
