#include "book/PitorialButtonSetting.h"

#include "book/PictorialBookManager.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Widgets.h"
#include "round/MainGameManager.h"

void PitorialButtonSetting::OnEnable() { StartRoutine(ShowNextFrame()); }

Routine PitorialButtonSetting::ShowNextFrame() {
  co_await NextFrame{};  // the statistics of the semester just paid are in by then
  Refresh();
}

void PitorialButtonSetting::Refresh() {
  if (Alarm) Alarm->SetActive(PictorialBookManager::Waiting(type, grade, PB));
  if (SG) {
    if (MainGameManager::THIS) MainGameManager::THIS->SetSkin(SG, type, grade);
    SG->SetAnimation("idle", true);
  }
  const bool found = PictorialBookManager::Discovered(type, grade);
  // An undiscovered kind's frame is dimmed, as a disabled button would be.
  if (Boximg && grade >= 0 && grade < static_cast<int>(boxs.size()))
    Boximg->color = found ? boxs[grade] : boxs[grade] * Color(0.7f, 0.7f, 0.7f, 1);
  if (SG) SG->color = found ? Color::White() : Color::Black();
  if (button) button->interactable = found;
}

void PitorialButtonSetting::ButtonClick() {
  if (PB && PictorialBookManager::Discovered(type, grade)) PB->ShowOnePicto(grade, type, this);
}
