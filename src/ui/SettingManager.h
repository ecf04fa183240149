// The four player switches (sound, music, vibration, push notifications),
// stored at once, and the settings panel's rows that show them. The sound and
// vibration switches configure the platform's services (AudioDevice effects,
// Vibration) at load and on every toggle; without a SettingManager both are on.
#pragma once
#include "platform/Component.h"

class Image;
class Text;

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

class SettingPanel : public Component {
 public:
  Image* VibButton = nullptr;
  Text* VibText = nullptr;
  Image* musicButton = nullptr;
  Text* musicText = nullptr;
  Image* soundButton = nullptr;
  Text* soundText = nullptr;
  Image* PushButton = nullptr;
  Text* PushText = nullptr;

  void OnEnable() override;
  void SoundControllor();
  void MusicControllor();
  void VibController();
  void PushController();
  void Quit();
  void OpenAllPicto();

 private:
  static void ShowRow(Image* button, Text* text, bool off);
  void ShowFromKeys();
};
