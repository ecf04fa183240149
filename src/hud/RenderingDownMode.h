// The frame-rate saver of a panel shown over a still screen: while it is
// active the application draws at 10 frames a second; on deactivation the
// rate set before it opened comes back.
#pragma once
#include "platform/Component.h"

class RenderingDownMode : public Component {
 public:
  int nowfr = 30;
  void OnEnable() override;
  void OnDisable() override;
};
