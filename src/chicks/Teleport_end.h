// The end zone of a storey: a chick leaving it is handed to the next storey
// (moved to its start, given its walking time and class walk).
#pragma once
#include "platform/Component.h"

class GameObject;
class Collider2D;

class Teleport_end : public Component {
 public:
  GameObject* nextTeleport = nullptr;  // the start position of the next storey
  float nextfloorspeed = 1;
  int nextFloorNum = 0;  // nowFloornum of the next storey; 999 = the graduation area
  void OnTriggerExit2D(Collider2D* other) override;
};
