// A tap through the real pointer path: press at `p`, release at `releaseAt`
// (the same point by default), each in a frame of its own.
#pragma once
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ui/PointerInput.h"

inline void PointerTap(Scene& scene, Vec2 p, Vec2 releaseAt = {-1, -1}) {
  Input::BeginFrame();
  Input::pointerPosition = p;
  Input::pointerDown = Input::pointerHeld = true;
  PointerInput::Process(scene);
  Input::BeginFrame();
  Input::pointerHeld = false;
  Input::pointerUp = true;
  if (releaseAt.x >= 0) Input::pointerPosition = releaseAt;
  PointerInput::Process(scene);
  Input::BeginFrame();
}
