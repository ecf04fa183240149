// The falling feather: drifts down like a leaf (LeafFall); a tap opens the
// falling-feather panel. Each appearance is announced on the bus
// ("FallingFeather", for the news ticker) with its sound.
#pragma once
#include "rewards/LeafFall.h"

class falling : public LeafFall {
 public:
  void OnEnable() override;
  void Tap();
};
