// Fills its Text with a shop text when the text tables are there (labels made
// while the scene is built, before the texts load).
#pragma once
#include "platform/Component.h"

class ShopTextBinding : public Component {
 public:
  int number = 0;
  void Awake() override;
};
