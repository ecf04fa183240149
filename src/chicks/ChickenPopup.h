// The question popup above a walking chick, and the teacher who answers the
// waiting popups of a storey by itself.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ChickController;
class Floor;
class Image;

class ChickenPopup : public Component {
 public:
  float selfDisappearTime = 4;
  int nowPopupType = 0;  // 0 question, 2 festival, 3 seasonal event
  Image* popupImg = nullptr;
  std::array<std::string, 4> questionImgs{"popup_question", "popup_question", "popup_festival", "popup_event"};
  ChickController* CC = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void PopupClick();
  void AnwsertoQuestion();
  void Festival();
  void EventPopup();
  void ResetSpeed();

 private:
  Routine DisappearTimer();
  Routine ResetSpeedLater(float seconds);
  void LeaveQueue();
  void Resume();
  RoutineHandle timer_;
};

class FloorAutoPopupController : public Component {
 public:
  Floor* thisf = nullptr;
  std::vector<ChickenPopup*> c;
  std::array<float, 5> cooltime_Lv{6, 5, 4, 3, 2};
  float nowcool_test = 6;
  WaitForSeconds wfs_lv{6};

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
