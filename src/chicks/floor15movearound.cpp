/*
 * Walks a figure sideways for two seconds, waits, turns it round and repeats for as long as the
 * routine runs.
 */
#include "chicks/floor15movearound.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void floor15movearound::OnEnable() { StartRoutine(Pace()); }

Routine floor15movearound::Pace() {
  Transform& t = gameObject->transform;
  // Takes the direction from the current rotation, so movement matches the facing.
  toggle = t.localEulerAngles.y > 0;
  for (;;) {
    for (float elapsed = 0; elapsed < 2; elapsed += Time::deltaTime) {
      t.localPosition.x += (toggle ? -kPaceSpeed : kPaceSpeed) * Time::deltaTime;
      co_await NextFrame{};
    }
    co_await wfs;
    toggle = !toggle;
    t.localEulerAngles.y = toggle ? 180.0f : 0.0f;
  }
}
