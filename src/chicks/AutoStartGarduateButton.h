// The automatic start/graduation switch: starts and ends semesters by itself
// while on ("Garduate": graduate, spelled as designed).
#pragma once
#include <array>
#include <string>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Image;
class SkeletonAnimation;
class Text;

class AutoStartGarduateButton : public Component {
 public:
  Image* boxImg = nullptr;
  SkeletonAnimation* SG = nullptr;
  Image* inImg = nullptr;
  std::array<std::string, 2> boxOnOff;  // on, off
  std::array<std::string, 3> inimgs;    // [2] is shown
  GameObject* desobj = nullptr;
  Text* des = nullptr;
  float desSeconds = 3;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void AutoStartGraduateOnOff();
  void ImgSetting(GameObject* obj = nullptr, EventParam param = std::nullopt);

 private:
  Routine HideDes();
  RoutineHandle desRoutine_;
};
