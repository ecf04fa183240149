#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

// Shows the egg again for each semester: its activation rebuilds the spawn list.
class SpawnerRestart : public Component {
 public:
  GameObject* spawner = nullptr;
  void OnEnable() override;
  void Restart(GameObject* obj, EventParam param);
};
