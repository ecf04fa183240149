#pragma once
#include "platform/Component.h"

class Text;

// The panel of the managed class's signature piece of furniture (the one
// piece no other class has): its name and what it does, filled each time it
// is shown. The file is named for the piece; the component keeps the name the
// scene and saved scripts know it by.
class SpecialFurnitureSetting : public Component {
 public:
  Text* title = nullptr;
  Text* des = nullptr;
  void OnEnable() override;
};
