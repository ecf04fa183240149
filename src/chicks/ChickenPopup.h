// The question popup above a walking chick; the storey's teacher who answers
// the waiting ones is FloorAutoPopupController.
#pragma once
#include <array>
#include <string>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ChickController;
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
