#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

// Makes the plus labels asked for on the bus.
class PlusTextMaker : public Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void PopupplusText(GameObject* sender, EventParam text);
  void PopupplusText_Alumnibuff(GameObject* sender, EventParam text);
};
