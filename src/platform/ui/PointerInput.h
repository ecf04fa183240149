// Turns the frame's pointer state (Input) into button presses, scroll-view
// drags and camera scrolling.
//
// Contract:
// - On pointer down the front-most raycast target under the pointer decides:
//   its nearest Button (self or ancestor) is pressed if interactable; a press
//   inside a ScrollView can turn into a drag of that view; a target that is
//   neither blocks the press; no target at all drags the camera.
// - A pressed button clicks on release if the pointer is still over it and
//   has not been dragged more than kDragSlop pixels.
// - onRelease listeners hear every release (tap feedback), with its position.
#pragma once
#include <functional>
#include <vector>

#include "platform/Math.h"

class Scene;
class Button;
class ScrollView;

class PointerInput {
 public:
  static constexpr float kDragSlop = 24;
  static void Process(Scene& scene);
  static void Reset();
  static Button* pressedButton();
  static std::vector<std::function<void(Vec2)>>& onRelease();
};
