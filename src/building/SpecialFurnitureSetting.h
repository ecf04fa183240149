#pragma once
#include "platform/Component.h"

class Text;

// The special furniture panel of the managed class: its name and what it does,
// filled each time it is shown.
class SpecialFurnitureSetting : public Component {
 public:
  Text* title = nullptr;
  Text* des = nullptr;
  void OnEnable() override;
};
