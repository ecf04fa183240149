/*
 * Raises a label by speed per frame, so at 60 frames a second a speed of 2 lifts it about 120.
 */
#include "rewards/ResourcePlustext.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void ResourcePlustext::OnEnable() { StartRoutine(Rise()); }

Routine ResourcePlustext::Rise() {
  co_await NextFrame{};
  float elapsed = 0;
  while (elapsed < 1) {
    gameObject->transform.localPosition.y += speed;
    elapsed += Time::deltaTime;
    co_await NextFrame{};
  }
  gameObject->SetActive(false);
}
