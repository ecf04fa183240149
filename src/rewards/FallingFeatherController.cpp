/*
 * Repeats a timed random check that may start one fall, each miss raising the chance of the next
 * check.
 */
#include "rewards/FallingFeatherController.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace {
bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

void FallingFeatherController::Start() { StartRoutine(Checks()); }

Routine FallingFeatherController::Checks() {
  for (;;) {
    co_await WaitForSeconds{time};
    Check();
  }
}

void FallingFeatherController::Check() {
  if (Shown(feather) || Shown(fallingEvent)) return;
  // With percent 10 the misses lift the threshold to 15, 22.5 and so on; after six it is 113.9, a
  // sure hit.
  if (Random::Range(0.0f, 100.0f) >= percent * tempx) {
    tempx *= 1.5f;
    return;
  }
  GameObject* fall = Random::Range(0.0f, 100.0f) >= 20 ? feather : fallingEvent;
  if (fall) {
    if (!startPoint.empty())
      fall->transform.localPosition = startPoint[Random::Range(0, static_cast<int>(startPoint.size()))];
    fall->SetActive(true);
  }
  tempx = 1;
}
