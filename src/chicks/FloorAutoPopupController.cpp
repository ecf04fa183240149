/*
 * Works through the queue c, which ChickenPopup fills and empties, by clicking its front entry at
 * a pace set by the teacher's level. The loop runs from GameStart to Graduation and starts only if
 * a teacher is visible at GameStart.
 */
#include "chicks/FloorAutoPopupController.h"

#include <algorithm>

#include "building/ClassManager.h"
#include "building/Floor.h"
#include "chicks/ChickenPopup.h"
#include "platform/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

bool FloorAutoPopupController::TeacherShown() const {
  return thisf && thisf->teacherCharacter && thisf->teacherCharacter->gameObject->activeInHierarchy();
}

void FloorAutoPopupController::OnEnable() {
  Listen(Events::GameStart, &FloorAutoPopupController::StartSemester);
  Listen(Events::Graduation, &FloorAutoPopupController::EndSemester);
  Listen(Events::PauseTime, &FloorAutoPopupController::Removeall);
}

void FloorAutoPopupController::OnDisable() { c.clear(); }

void FloorAutoPopupController::StartSemester(GameObject*, EventParam) {
  c.clear();
  if (!TeacherShown() || !ClassManager::THIS) return;
  // Storeys count from 1, the list from 0: storey 3 reads hired[2], and level 2 there means 2.5
  // seconds. A storey outside the list falls back to level 0.
  const int f = thisf->nowFloorNum - 1;
  const auto& hired = ClassManager::THIS->floorTotalTeacherlv;
  const int lv = f >= 0 && f < static_cast<int>(hired.size()) ? std::clamp(hired[f], 0, 4) : 0;
  nowcool_test = cooltime_Lv[lv];
  wfs_lv = WaitForSeconds{nowcool_test};
  StopRoutine(routine_);
  routine_ = StartRoutine(AnswerRoutine());
}

Routine FloorAutoPopupController::AnswerRoutine() {
  for (;;) {
    // Nothing is popped here, because PopupClick takes the popup out of c through Resume.
    if (!c.empty()) c.front()->PopupClick();
    co_await wfs_lv;
  }
}

void FloorAutoPopupController::EndSemester(GameObject*, EventParam) {
  StopRoutine(routine_);
  c.clear();
}

void FloorAutoPopupController::Removeall(GameObject*, EventParam) { c.clear(); }
