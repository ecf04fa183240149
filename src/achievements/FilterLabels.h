#pragma once
#include "platform/Component.h"

class Dropdown;

// Shows the filter's options in the player's language once the texts are loaded.
class FilterLabels : public Component {
 public:
  Dropdown* filter = nullptr;
  void Awake() override;
};
