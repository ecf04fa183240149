#include "ui/SoundMaker.h"

#include "platform/GameObject.h"

void SoundMaker::OnEnable() {
  if (panel) SoundManager::Play(SoundManager::ReturnClip(SoundManager::panelopen));
  if (onEvent) Listen(*onEvent, &SoundMaker::Heard);
}

void SoundMaker::OnDisable() {
  // A panel hidden with the scene going away is not closed by the player.
  if (panel && scene() && !gameObject->destroying())
    SoundManager::Play(SoundManager::ReturnClip(SoundManager::panelclose));
}

void SoundMaker::Heard(GameObject*, EventParam) { MakeSound(); }
