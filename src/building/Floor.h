// One class storey of the school. This part holds what the class rules need:
// the storey's number (1 = lowest class storey).
#pragma once
#include "platform/Component.h"

class Floor : public Component {
 public:
  int nowFloorNum = 0;
};
