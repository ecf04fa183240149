// One cell of the collection book: a chick kind in its grade's frame.
//
// Contract: one frame after each activation the cell shows its kind (idle, held still),
// in colour and tappable once discovered, else a black untappable silhouette;
// its badge shows while the kind's reward waits. ButtonClick opens the
// kind's detail view in PB.
#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class Button;
class GameObject;
class Image;
class PictorialBookManager;
class SkeletonAnimation;

class PitorialButtonSetting : public Component {
 public:
  int grade = 0;
  int type = 0;
  SkeletonAnimation* SG = nullptr;
  PictorialBookManager* PB = nullptr;
  Image* Boximg = nullptr;
  std::array<Color, 5> boxs{};  // the frame by grade
  GameObject* Alarm = nullptr;
  Button* button = nullptr;  // the cell's own button

  void OnEnable() override;
  void ButtonClick();
  // The cell as it should look now.
  void Refresh();

 private:
  Routine ShowNextFrame();
};
