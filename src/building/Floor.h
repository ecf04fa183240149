// One class storey of the school. This part holds what the class rules need:
// the storey's number (1 = lowest class storey).
#pragma once
#include <string>

#include "platform/Component.h"

class Floor : public Component {
 public:
  int nowFloorNum = 0;
  bool classAlarm = false;
  bool teacherAlarm = false;
  int classType() const;
  std::string CompletedKey() const;
};
