#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

// The view onto the world: the world point shown at the bottom-left corner of the canvas.
class Camera : public Component {
 public:
  static inline Camera* main = nullptr;
  Vec2 shake;                // offset added for a short vibration shake
  float minY = 0, maxY = 0;  // scroll range of the bottom edge
  void Awake() override {
    if (!main) main = this;
  }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
  Vec2 viewOrigin() const { return gameObject->position().xy() + shake; }
  void ScrollBy(float dy);
};
