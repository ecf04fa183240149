// The falling event item: the same leaf-like fall as the feather, silent on
// the bus; a tap credits 25 event items at its place.
#pragma once
#include "rewards/LeafFall.h"

class FallingSongpyeon : public LeafFall {
 public:
  static constexpr int kItems = 25;
  void OnEnable() override;
  void Tap();
};
