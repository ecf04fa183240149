/*
 * Shows or hides the bottom icons together, on a toggle call or at GameStart, with the icons' own
 * active flags as the only record of the state.
 */
#include "ui/BottomIconListController.h"

#include "platform/GameObject.h"

void BottomIconListController::Awake() {
  EventManager::StartListening(Events::GameStart, this, &BottomIconListController::IngameOffBButtons);
}

void BottomIconListController::OnDestroy() {
  // Subscribed for the object's whole life; a dead listener must not stay on the bus.
  EventManager::StopListening(Events::GameStart, this, &BottomIconListController::IngameOffBButtons);
}

void BottomIconListController::ShowBottomButtons() {
  // A mixed row counts as shown: with one of three icons on, this call hides all three and the
  // next shows all three.
  bool anyShown = false;
  for (GameObject* o : bottomIcons) anyShown |= o && o->activeSelf();
  for (GameObject* o : bottomIcons)
    if (o) o->SetActive(!anyShown);
  if (onOffButton) onOffButton->transform.localEulerAngles.z = anyShown ? 180.0f : 0.0f;
}

// Sets the hidden state outright instead of toggling, so a row already hidden stays hidden.
void BottomIconListController::IngameOffBButtons(GameObject*, EventParam) {
  for (GameObject* o : bottomIcons)
    if (o) o->SetActive(false);
  if (onOffButton) onOffButton->transform.localEulerAngles.z = 180.0f;
}
