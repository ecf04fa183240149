#include "ui/SettingManager.h"

#include "achievements/AchievementManagerV.h"
#include "core/EventManager.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/PrefsStore.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/Application.h"
#include "platform/services/Vibration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace {
// A switch is on only when its stored int is exactly 1 (the bool form of the saves).
bool KeyIsOne(const char* key, int def) { return PrefArrays::GetBool(key, def == 1); }
}  // namespace

void SettingManager::Awake() {
  if (THIS && THIS != this) {
    Scene::Destroy(this);
    return;
  }
  THIS = this;
}

void SettingManager::OnDestroy() {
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
  AudioDevice::SetEffectsEnabled(wasMuted);
  PrefArrays::SetBool("SoundMuted", !wasMuted);
}

void SettingManager::MusicOff() {
  const bool wasMuted = KeyIsOne("MusicMuted", 0);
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
  EventManager::TriggerEvent(Events::PushSetting, nullptr, wasOn ? "false" : "true");
  PrefArrays::SetBool("NotificationSetting", !wasOn);
}

void SettingPanel::ShowRow(Image* button, Text* text, bool off) {
  if (button) button->color = off ? Color(0.5f, 0.5f, 0.5f, 0.7f) : Color::White();
  if (!text) return;
  if (TotalTextManager::THIS) {
    text->text =
        TotalTextManager::THIS->ReturnUIstring(off ? TotalTextManager::UITexts::OFF : TotalTextManager::UITexts::ON);
    text->style.font = TotalTextManager::THIS->나눔고딕;
  }
}

void SettingPanel::OnEnable() {
  const SettingManager* sm = SettingManager::THIS;
  const SoundManager* snd = SoundManager::THIS;
  ShowRow(VibButton, VibText, sm ? sm->vibrationOff : KeyIsOne("VibrationSetting", 0));
  ShowRow(musicButton, musicText, snd ? snd->musicMute : KeyIsOne("MusicMuted", 0));
  ShowRow(soundButton, soundText, snd ? snd->soundMute : KeyIsOne("SoundMuted", 0));
  ShowRow(PushButton, PushText, !KeyIsOne("NotificationSetting", 1));
}

void SettingPanel::ShowFromKeys() {
  ShowRow(VibButton, VibText, KeyIsOne("VibrationSetting", 0));
  ShowRow(musicButton, musicText, KeyIsOne("MusicMuted", 0));
  ShowRow(soundButton, soundText, KeyIsOne("SoundMuted", 0));
  ShowRow(PushButton, PushText, !KeyIsOne("NotificationSetting", 1));
}

void SettingPanel::SoundControllor() {
  if (SettingManager::THIS) SettingManager::THIS->SoundOff();
  ShowFromKeys();
}
void SettingPanel::MusicControllor() {
  if (SettingManager::THIS) SettingManager::THIS->MusicOff();
  ShowFromKeys();
}
void SettingPanel::VibController() {
  if (SettingManager::THIS) SettingManager::THIS->VibOnOff();
  ShowFromKeys();
}
void SettingPanel::PushController() {
  if (SettingManager::THIS) SettingManager::THIS->PushOnOff();
  ShowFromKeys();
}

void SettingPanel::Quit() { Application::Quit(); }

void SettingPanel::OpenAllPicto() {
  AchievementManagerV* a = AchievementManagerV::THIS;
  if (!a) return;
  for (int t = 0; t < 8; ++t) {
    auto it = a->accumulatedChickenTypes.find(t);
    if (it == a->accumulatedChickenTypes.end()) {
      a->accumulatedChickenTypes[t] = std::vector<int>(5, 1);
    } else {
      it->second.resize(5, 0);
      for (int& c : it->second) c += 1;
    }
  }
}
