// The first-run tutorial's controller. While its object is active the back
// key is the tutorial's, not the game's.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

class TutorialManager : public Component {
 public:
  static inline TutorialManager* THIS = nullptr;
  // Set when the tutorial's semester has started: the end of the class-start
  // banner then opens step07.
  bool nowIntuto = false;
  GameObject* step07 = nullptr;
  void Awake() override { THIS = this; }
  void OnDestroy() override {
    if (THIS == this) THIS = nullptr;
  }
  static bool Running() { return THIS && THIS->gameObject->activeInHierarchy(); }
};
