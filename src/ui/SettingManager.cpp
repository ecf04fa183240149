/*
 * Flips the player's switches and keeps the stored keys, the live SoundManager and the platform
 * services in step. Each toggle reads the old value from the store, applies the opposite and
 * writes it back. The keys differ in sense: 1 means off for SoundMuted, MusicMuted and
 * VibrationSetting, but on for NotificationSetting.
 */
#include "ui/SettingManager.h"

#include "core/EventManager.h"
#include "core/PrefArrays.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/Vibration.h"
#include "ui/SoundManager.h"

namespace {
// A switch is on only when its stored int is exactly 1 (the bool form of the saves).
bool KeyIsOne(const char* key, int def) { return PrefArrays::GetBool(key, def == 1); }
}  // namespace

void SettingManager::Awake() {
  if (THIS && THIS != this) {
    // Destroys just this component, not the object that holds it.
    Scene::Destroy(this);
    return;
  }
  THIS = this;
}

void SettingManager::OnDestroy() {
  // A duplicate on its way out must not reset services that the remaining instance has configured.
  if (THIS != this) return;
  THIS = nullptr;
  Vibration::SetEnabled(true);
  AudioDevice::SetEffectsEnabled(true);
}

void SettingManager::OnEnable() {
  vibrationOff = KeyIsOne("VibrationSetting", 0);
  Vibration::SetEnabled(!vibrationOff);
}

// At the first frame, when the sound manager takes its soundMute from the same key.
void SettingManager::Start() { AudioDevice::SetEffectsEnabled(!KeyIsOne("SoundMuted", 0)); }

void SettingManager::SettingPanelON() { EventManager::TriggerEvent(Events::InfoOpen, nullptr, "Settings"); }

void SettingManager::SoundOff() {
  const bool wasMuted = KeyIsOne("SoundMuted", 0);
  if (SoundManager::THIS) SoundManager::THIS->soundMute = !wasMuted;
  // The old muted state is the new enabled state: if sound was muted, effects are now on.
  AudioDevice::SetEffectsEnabled(wasMuted);
  PrefArrays::SetBool("SoundMuted", !wasMuted);
}

void SettingManager::MusicOff() {
  const bool wasMuted = KeyIsOne("MusicMuted", 0);
  // Without a SoundManager the stored key still flips, so the choice is kept.
  if (SoundManager* s = SoundManager::THIS) {
    s->musicMute = !wasMuted;
    if (wasMuted)
      s->PlayMusic();
    else
      s->StopMusic();
  }
  PrefArrays::SetBool("MusicMuted", !wasMuted);
}

void SettingManager::VibOnOff() {
  const bool wasOff = KeyIsOne("VibrationSetting", 0);
  vibrationOff = !wasOff;
  Vibration::SetEnabled(wasOff);
  PrefArrays::SetBool("VibrationSetting", !wasOff);
}

void SettingManager::PushOnOff() {
  const bool wasOn = KeyIsOne("NotificationSetting", 1);
  // The event carries the new state as text and goes out before the key is written, so a listener
  // that reads the key during the event still sees the old value.
  EventManager::TriggerEvent(Events::PushSetting, nullptr, wasOn ? "false" : "true");
  PrefArrays::SetBool("NotificationSetting", !wasOn);
}
