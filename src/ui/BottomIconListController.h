#pragma once
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;

// Folds and unfolds the row of icon buttons at the bottom.
class BottomIconListController : public Component {
 public:
  GameObject* onOffButton = nullptr;
  std::vector<GameObject*> bottomIcons;
  void Awake() override;
  void OnDestroy() override;
  void ShowBottomButtons();
  void IngameOffBButtons(GameObject* obj, EventParam param);
};
