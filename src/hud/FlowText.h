// One news-ticker line: slides left every frame and removes itself when its
// time is over.
//
// Contract: the step is `speed` canvas units per frame scaled by the screen
// width (a 2160-pixel screen moves twice as far as a 1080-pixel one); it is
// not scaled by the frame time. `lifetime` counts down in game time; at zero
// the line's object is destroyed.
#pragma once
#include "platform/Component.h"

class FlowText : public Component {
 public:
  float speed = 7;
  float lifetime = 10;
  void Update() override;
};
