#pragma once
#include "platform/Component.h"

// The layer that holds currency effects and shows a burst wherever a touch is released.
class MakeTouchEffect : public Component {
 public:
  static inline MakeTouchEffect* THIS = nullptr;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};
