/*
 * Hooks the sibling toggle on Awake, then advances a wrapping index and sets each non-null panel
 * active or inactive from it.
 */
#include "hud/SwitchPanels.h"

#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"

void SwitchPanels::Awake() {
  if (Toggle* t = gameObject->GetComponent<Toggle>()) t->onValueChanged.push_back([this](bool) { Next(); });
}

void SwitchPanels::Next() {
  if (Panels.empty()) return;
  // With three panels, index 2 wraps to 0.
  activePanel = (activePanel + 1) % static_cast<int>(Panels.size());
  for (size_t i = 0; i < Panels.size(); ++i)
    if (Panels[i]) Panels[i]->SetActive(static_cast<int>(i) == activePanel);
}
