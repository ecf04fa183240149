/*
 * On activation plays the click sound and the burst, then deactivates the object once no particles
 * are alive.
 */
#include "rewards/Toucheffect.h"

#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/ParticleEffect.h"

void Toucheffect::OnEnable() {
  AudioDevice::Effect("clickEffect");
  if (particleSystem) particleSystem->Play();
}

void Toucheffect::Update() {
  if (!particleSystem || !particleSystem->IsAlive()) gameObject->SetActive(false);
}
