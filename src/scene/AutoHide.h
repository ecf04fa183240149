#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// A panel that hides itself `seconds` (real time) after it is shown.
class AutoHide : public Component {
 public:
  float seconds = 1.5f;
  void OnEnable() override;

 private:
  Routine HideLater();
};
