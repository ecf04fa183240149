// Game time. The frame loop is the only writer; game code reads.
// deltaTime = unscaledDeltaTime * timeScale. Timed waits in routines use
// `time` (scaled) or `unscaledTime`.
#pragma once

struct Time {
  static inline float timeScale = 1.0f;
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline double time = 0.0;          // scaled seconds since the run began
  static inline double unscaledTime = 0.0;  // real seconds since the run began
  static inline float fixedDeltaTime = 0.02f;
  static inline long frameCount = 0;
  static inline int targetFrameRate = 30;
  static void Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = 0.0;
    frameCount = 0;
    targetFrameRate = 30;
  }
};
