#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class GameObject;

// Carries a flying icon along a swinging curve to its target, then hands it back.
class AnimateGoldCollect : public Component {
 public:
  float minXvalue = 0, maxXvalue = 0, time = 0.25f, speed = 1;
  void SetDirection(GameObject* start, Vec2 target, Vec2 scale, const std::string& picture);
  void OnDisable() override;

 private:
  Routine StartAnimateIngredient(Vec2 target);
};
