// The short-lived offer buttons of the minigame: the one that opens it and
// the one that offers the extra win reward. Each shows for 10 seconds of game
// time, its bar running down, then hides itself.
#pragma once
#include "platform/Component.h"

class GoldCollect;
class Image;
class Text;

class Minigamebutton : public Component {
 public:
  Image* bar = nullptr;          // time left of the offer
  Text* adtext = nullptr;        // the button's label
  GoldCollect* payer = nullptr;  // pays the extra reward where the offer is seen

  static constexpr float kSeconds = 10;

  void OnEnable() override;
  void Update() override;

  void ButtonClick();
  void MiniWinButton();
  void adcomplete();
};
