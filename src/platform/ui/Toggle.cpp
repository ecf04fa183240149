/*
 * Flips a stored flag on click and shows or hides the checkmark to match.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"

void Toggle::Click() {
  // Changes first, so click listeners already read the new state.
  SetIsOn(!isOn);
  Button::Click();
}

void Toggle::SetIsOn(bool on, bool notify) {
  isOn = on;
  if (checkmark) checkmark->SetActive(on);
  if (!notify) return;
  const auto callbacks = onValueChanged;
  for (const auto& f : callbacks) f(on);
}

void Toggle::OnEnable() {
  if (checkmark) checkmark->SetActive(isOn);
}
