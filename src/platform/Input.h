// Input state of the current frame, filled by the window backend (or by the
// automatic player / tests) in the input phase. Positions are canvas pixels
// (1080 x 1920, origin bottom-left, y up, like everything drawn).
#pragma once
#include "platform/Math.h"

struct Input {
  static inline bool backKeyDown = false;  // Escape went down this frame
  static inline bool pointerDown = false;  // pressed this frame
  static inline bool pointerUp = false;    // released this frame
  static inline bool pointerHeld = false;
  static inline Vec2 pointerPosition;
  static inline float wheel = 0;
  static void BeginFrame() {
    backKeyDown = pointerDown = pointerUp = false;
    wheel = 0;
  }
};
