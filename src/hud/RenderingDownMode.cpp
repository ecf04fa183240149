/*
 * Keeps the current target frame rate in nowfr while active and puts it back on deactivation.
 */
#include "hud/RenderingDownMode.h"

#include "platform/Time.h"

void RenderingDownMode::OnEnable() {
  nowfr = Time::targetFrameRate;
  Time::targetFrameRate = 10;
}

void RenderingDownMode::OnDisable() { Time::targetFrameRate = nowfr; }
