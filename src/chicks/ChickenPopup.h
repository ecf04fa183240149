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
  float selfDisappearTime = 5;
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
  void AnswerWithBoost(float seconds);
  void LeaveQueue();
  void Resume();
  RoutineHandle timer_;
};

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
