// Names its storey once the texts are loaded.
#pragma once
#include "platform/Component.h"

class FloorNameLabel : public Component {
 public:
  int floor = 1;
  void Awake() override;
};
