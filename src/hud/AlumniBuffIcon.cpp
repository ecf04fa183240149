/*
 * Shows the state of two alumni effects as box animations read from AlumniManager's levels, and
 * answers a tap with a text bubble that a routine hides again.
 */
#include "hud/AlumniBuffIcon.h"

#include "alumni/AlumniManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"

void AlumniBuffIcon::OnEnable() {
  Listen(Events::BuyBuff, &AlumniBuffIcon::SettingButtons);
  SettingButtons();
}

void AlumniBuffIcon::OnDisable() {
  if (buffDesobj) buffDesobj->SetActive(false);
}

void AlumniBuffIcon::SettingButtons(GameObject*, EventParam) {
  const AlumniManager* m = AlumniManager::THIS;
  const int effects[2] = {5, 7};
  for (size_t k = 0; k < SGs.size() && k < 2; ++k) {
    if (!SGs[k]) continue;
    const int e = effects[k];
    // With no manager or a level list too short for the effect, the box stays closed.
    const bool raised = m && e < static_cast<int>(m->동문회lvs.size()) && m->동문회lvs[e] > 0;
    SGs[k]->SetAnimation(raised ? "box_on" : "box_off", true);
  }
}

void AlumniBuffIcon::AlumniBuffButtonClick(int i) {
  const TotalTextManager* t = TotalTextManager::THIS;
  if (buffDestext && t) {
    const bool known =
        i >= 0 && static_cast<size_t>(i) < t->alumni_name.size() && static_cast<size_t>(i) < t->alumni_des.size();
    buffDestext->text = known ? t->alumni_name[i] + "\n" + t->alumni_des[i] : std::string();
    buffDestext->style.font = t->나눔고딕;
  }
  if (!buffDesobj) return;
  // The earlier routine has to stop first: with taps at 0 s and 3 s it would hide the bubble at 5
  // s instead of 8 s.
  if (buffDesobj->activeSelf() && bubble_) StopRoutine(bubble_);
  buffDesobj->SetActive(true);
  bubble_ = StartRoutine(HideBubble());
}

Routine AlumniBuffIcon::HideBubble() {
  co_await wfs;
  if (buffDesobj) buffDesobj->SetActive(false);
}
