#pragma once
#include <vector>

#include "platform/Component.h"

// Marks a root (or subtree) drawn in screen space over the world, by sortingOrder.
// A nested Canvas with overrideSorting lifts its subtree out of its parent:
// it is drawn, and hit tested, as a layer of its own at its sortingOrder
// among the root canvases (drop-down lists, overlays over their panel).
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Every enabled Canvas, in the order they were enabled; the render pass
  // makes the nested override ones its layers.
  static const std::vector<Canvas*>& Enabled();
};
