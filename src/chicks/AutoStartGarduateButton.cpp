/*
 * Flips nowAutoOn in MainGameManager and keeps the box picture, the skeleton and a short
 * description in step with it. The flag lives in the manager; the button itself keeps only the
 * handle of the timer that hides the description. Start reads the flag, and AutoStartGraduateOnOff
 * changes it.
 */
#include "chicks/AutoStartGarduateButton.h"

#include "chicks/GraduationInfo.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "round/MainGameManager.h"
#include "title/TutorialManager.h"

using graduation::SetText;
using graduation::UiText;

void AutoStartGarduateButton::OnEnable() { Listen(Events::BuyBuff, &AutoStartGarduateButton::ImgSetting); }

void AutoStartGarduateButton::OnDisable() {
  if (desobj) desobj->SetActive(false);
}

void AutoStartGarduateButton::Start() {
  ImgSetting();
  // A saved or scripted state may already have the switch on.
  const bool on = MainGameManager::THIS && MainGameManager::THIS->nowAutoOn;
  // The picture for "on" sits at index 0, hence the turned-round lookup.
  if (boxImg) boxImg->sprite = boxOnOff[on ? 0 : 1];
}

void AutoStartGarduateButton::ImgSetting(GameObject*, EventParam) {
  if (inImg) inImg->sprite = inimgs[2];
}

void AutoStartGarduateButton::AutoStartGraduateOnOff() {
  MainGameManager* m = MainGameManager::THIS;
  if (!m) {
    Log::Warning("AutoStartGarduateButton: no MainGameManager");
    return;
  }
  // Switched on mid-tutorial it would end the tutorial's semester before its steps could point at it.
  if (TutorialManager::Running()) return;
  if (m->nowAutoOn) {
    m->nowAutoOn = false;
    if (boxImg) boxImg->sprite = boxOnOff[1];
    if (SG) SG->SetAnimation("box_off", true);
  } else {
    m->nowAutoOn = true;
    if (boxImg) boxImg->sprite = boxOnOff[0];
    if (SG) SG->SetAnimation("box_on", true);
    // Only a switch-on outside a semester is reported this way; during one, nowAutoOn alone
    // carries the change.
    if (!m->nowInGame) m->vacationchangeAuto = true;
  }
  using UI = TotalTextManager::UITexts;
  SetText(des, UiText(UI::버프_자동시작졸업) + " : " + UiText(m->nowAutoOn ? UI::ON : UI::OFF));
  if (!desobj) return;
  desobj->SetActive(true);
  // A second press restarts the countdown. With the earlier timer left running, presses at 0 s and
  // 2 s would hide the new text at 3 s instead of 5 s.
  if (desRoutine_) StopRoutine(desRoutine_);
  desRoutine_ = StartRoutine(HideDes());
}

Routine AutoStartGarduateButton::HideDes() {
  co_await WaitForSeconds{desSeconds};
  if (desobj) desobj->SetActive(false);
}
