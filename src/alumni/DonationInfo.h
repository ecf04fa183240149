// The donation-box panel: its level, how many stars it holds at that level
// and the furniture's star production per minute. Fills itself on
// activation; nextMax, lvupcost and lvupbutton are scene slots the box's
// logic leaves as they are.
#pragma once
#include "platform/Component.h"

class GameObject;
class Text;

class DonationInfo : public Component {
 public:
  Text* lv = nullptr;
  Text* nowMax = nullptr;
  Text* nextMax = nullptr;
  Text* nowstarproduction = nullptr;
  Text* lvupcost = nullptr;
  GameObject* lvupbutton = nullptr;

  void OnEnable() override { Fill(); }
  void Fill();
};
