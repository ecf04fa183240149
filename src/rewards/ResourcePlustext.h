#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// A "+ amount" label that rises for a second, then goes back to its pool.
class ResourcePlustext : public Component {
 public:
  float speed = 2;
  void OnEnable() override;

 private:
  Routine Rise();
};
