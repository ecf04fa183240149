// The settings panel's rows: each shows one of SettingManager's switches and
// flips it on a tap.
#pragma once
#include "platform/Component.h"

class Image;
class Text;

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
