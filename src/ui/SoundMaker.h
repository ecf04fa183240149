#pragma once
#include <optional>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "ui/SoundManager.h"

// Plays one effect kind. Every button click sounds (the sound manager hooks
// Button::onAnyClick): with the button sound, or with the kind of a
// SoundMaker on the button's object (-1: silent, for controls that have a
// sound of their own). With `panel` set it plays panelopen each time its
// object is shown and panelclose each time it is hidden; with `onEvent` set
// it plays `type` on that event while its object is active.
class SoundMaker : public Component {
 public:
  int type = SoundManager::button;
  bool panel = false;
  std::optional<EventName> onEvent;
  void MakeSound() { SoundManager::Play(SoundManager::ReturnClip(type)); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Heard(GameObject* obj, EventParam param);
};
