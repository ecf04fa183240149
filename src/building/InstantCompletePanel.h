#pragma once
#include "platform/Component.h"

class Floor;
class Text;

// The panel to finish a storey's construction now, for feathers. Fills itself
// when shown; the panel router closes it.
class InstantCompletePanel : public Component {
 public:
  Floor* floor = nullptr;
  Text* title = nullptr;
  Text* costText = nullptr;
  void OnEnable() override;
  void InstantComplete();
};
