/*
 * Adds a bus event and a sound to LeafFall's activation; the base call is needed to start the
 * fall.
 */
#include "rewards/falling.h"

#include "core/EventManager.h"
#include "ui/SoundManager.h"

void falling::OnEnable() {
  LeafFall::OnEnable();
  EventManager::TriggerEvent(Events::FallingFeather);
  SoundManager::Play(SoundManager::ReturnClip(SoundManager::fallingfeather));
}

void falling::Tap() {
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "FallingFeather");
  Shutdown();
}
