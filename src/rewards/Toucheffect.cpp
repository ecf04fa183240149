#include "rewards/Toucheffect.h"

#include "platform/GameObject.h"
#include "platform/ui/ParticleEffect.h"
#include "ui/SoundManager.h"

void Toucheffect::OnEnable() {
  SoundManager::Play("clickEffect");
  if (particleSystem) particleSystem->Play();
}

void Toucheffect::Update() {
  if (!particleSystem || !particleSystem->IsAlive()) gameObject->SetActive(false);
}
