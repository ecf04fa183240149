// Widens a background on wide screens: at its first frame, when screen width
// / height is 0.625 or more, its local scale becomes (height / width + 1, 2,
// 1); narrower screens keep the scene's scale.
#pragma once
#include "platform/Component.h"

class SGBackgroundOptimization : public Component {
 public:
  void Start() override;
};
