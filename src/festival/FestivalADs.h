// The offer after a festival: for 10 seconds (game time) it offers five
// times the festival's hearts once more, paid through the bonus broker.
#pragma once
#include "platform/Component.h"

class FestivalPanel;
class Image;
class Text;

class FestivalADs : public Component {
 public:
  static constexpr float kSeconds = 10;
  static constexpr const char* kLabel = "미니게임승리보상두배";

  Image* bar = nullptr;
  Text* adtext = nullptr;
  Text* amountText = nullptr;
  FestivalPanel* festivalPanel = nullptr;

  void OnEnable() override;
  void Update() override;

  void ADsbutton();
  void adcomplete();
  // What the offer pays for a festival of `taps` taps with bonus b: 5 x trunc((b + 1) x taps).
  static int Reward(float bonus, int taps);
};
