// The four player switches (sound, music, vibration, push notifications),
// stored at once (the settings panel's rows that show them are SettingPanel). The sound and
// vibration switches configure the platform's services (AudioDevice effects,
// Vibration) at load and on every toggle; without a SettingManager both are on.
#pragma once
#include "platform/Component.h"

class SettingManager : public Component {
 public:
  static inline SettingManager* THIS = nullptr;
  bool vibrationOff = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void SettingPanelON();
  void SoundOff();
  void MusicOff();
  void VibOnOff();
  void PushOnOff();
};
