/*
 * Hides its object after a wait that ignores the game's time scale.
 */
#include "scene/AutoHide.h"

#include "platform/GameObject.h"

void AutoHide::OnEnable() { StartRoutine(HideLater()); }

Routine AutoHide::HideLater() {
  co_await WaitForSecondsRealtime{seconds};
  gameObject->SetActive(false);
}
