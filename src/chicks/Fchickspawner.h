// The fountain of the festival: while active it sends out a festival chick
// from the pool every 0.3 seconds of game time, placed on itself.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class Fchickspawner : public Component {
 public:
  WaitForSeconds wf{0.3f};
  float chickScale = 3;

  void OnEnable() override;

 private:
  Routine Fountain();
};
