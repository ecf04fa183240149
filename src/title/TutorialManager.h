// The first-run tutorial's controller. While its object is active the back
// key is the tutorial's, not the game's.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

class TutorialManager : public Component {
 public:
  static inline TutorialManager* THIS = nullptr;
  void Awake() override { THIS = this; }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
  static bool Running() { return THIS && THIS->gameObject->activeInHierarchy(); }
};
