// A Button that flips isOn on click and reports the new value.
#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Button.h"

class Toggle : public Button {
 public:
  bool isOn = false;
  GameObject* checkmark = nullptr;  // shown while on
  std::vector<std::function<void(bool)>> onValueChanged;
  void Click() override;
  void SetIsOn(bool on, bool notify = true);
  void OnEnable() override;
};
