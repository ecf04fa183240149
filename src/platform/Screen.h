// The screen's size in pixels, as the device reports it. The window keeps it
// up to date; headless runs draw the 1080 x 1920 canvas, so that is the start.
#pragma once

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static void Reset() {
    width = 1080;
    height = 1920;
  }
};
