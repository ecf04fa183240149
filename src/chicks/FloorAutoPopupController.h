// The teacher who answers the waiting popups of a storey by itself.
#pragma once
#include <array>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ChickenPopup;
class Floor;

class FloorAutoPopupController : public Component {
 public:
  Floor* thisf = nullptr;
  std::vector<ChickenPopup*> c;
  // Seconds between answers by hired teachers; quicker than a popup's own expiry.
  std::array<float, 5> cooltime_Lv{4, 3, 2.5f, 2, 1.5f};
  float nowcool_test = 4;
  WaitForSeconds wfs_lv{4};

  void OnEnable() override;
  void OnDisable() override;
  void StartSemester(GameObject* obj, EventParam param);
  void EndSemester(GameObject* obj, EventParam param);
  void Removeall(GameObject* obj, EventParam param);
  bool TeacherShown() const;

 private:
  Routine AnswerRoutine();
  RoutineHandle routine_;
};
