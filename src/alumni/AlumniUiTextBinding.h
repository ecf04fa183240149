// Fills its object's Text with alumni UI text `number` when it first wakes
// (labels made while the scene is built, before the texts load).
#pragma once
#include "platform/Component.h"

class AlumniUiTextBinding : public Component {
 public:
  int number = 0;
  void Awake() override;
};
