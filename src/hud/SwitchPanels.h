// Cycles through `Panels` with the toggle on the same object: every change of
// the toggle (its value is not read) shows the next panel and hides the rest.
#pragma once
#include <vector>

#include "platform/Component.h"

class GameObject;

class SwitchPanels : public Component {
 public:
  std::vector<GameObject*> Panels;
  int activePanel = 0;
  void Awake() override;
  void Next();
};
