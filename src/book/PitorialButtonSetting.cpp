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
  if (Boximg && grade >= 0 && grade < static_cast<int>(boxs.size())) Boximg->color = boxs[grade];
  const bool found = PictorialBookManager::Discovered(type, grade);
  if (SG) SG->color = found ? Color::White() : Color::Black();
  if (button) button->interactable = found;
}

void PitorialButtonSetting::ButtonClick() {
  if (PB && PictorialBookManager::Discovered(type, grade)) PB->ShowOnePicto(grade, type, this);
}
