/*
 * Stretches its object once on wide screens: 1500 by 2000 (0.75) gives an x scale of about 2.33.
 */
#include "hud/SGBackgroundOptimization.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"

void SGBackgroundOptimization::Start() {
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  if (w <= 0 || h <= 0 || w / h < 0.625f) return;
  gameObject->transform.localScale = {h / w + 1, 2, 1};
}
