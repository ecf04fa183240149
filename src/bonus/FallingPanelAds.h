// The falling-feather panel's texts: the description and the take button's
// label, set each time the panel opens.
#pragma once
#include "platform/Component.h"

class Text;

class FallingPanelAds : public Component {
 public:
  Text* des = nullptr;         // description label
  Text* buttonText = nullptr;  // the take button's label
  void OnEnable() override;
};
