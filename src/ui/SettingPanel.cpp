/*
 * Draws the switch rows and passes their presses on to SettingManager. When the panel opens, the
 * rows show the managers' live state where those exist; after a press they are redrawn from the
 * stored keys, which the toggle has just written. Quit and OpenAllPicto stand apart from the
 * switches.
 */
#include "ui/SettingPanel.h"

#include <vector>

#include "achievements/AchievementManagerV.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SettingManager.h"
#include "ui/SoundManager.h"

namespace {
// A switch is on only when its stored int is exactly 1 (the bool form of the saves).
bool KeyIsOne(const char* key, int def) { return PrefArrays::GetBool(key, def == 1); }
}  // namespace

void SettingPanel::ShowRow(Image* button, Text* text, bool off) {
  if (button) button->color = off ? Color(0.5f, 0.5f, 0.5f, 0.7f) : Color::White();
  if (!text) return;
  // Without a TotalTextManager the wording stays as it was, though the button's colour has already
  // changed.
  if (TotalTextManager::THIS) {
    text->text =
        TotalTextManager::THIS->ReturnUIstring(off ? TotalTextManager::UITexts::OFF : TotalTextManager::UITexts::ON);
    text->style.font = TotalTextManager::THIS->나눔고딕;
  }
}

void SettingPanel::OnEnable() {
  const SettingManager* sm = SettingManager::THIS;
  const SoundManager* snd = SoundManager::THIS;
  // With no manager to ask, each of these rows falls back to its stored key, where 1 means off.
  ShowRow(VibButton, VibText, sm ? sm->vibrationOff : KeyIsOne("VibrationSetting", 0));
  ShowRow(musicButton, musicText, snd ? snd->musicMute : KeyIsOne("MusicMuted", 0));
  ShowRow(soundButton, soundText, snd ? snd->soundMute : KeyIsOne("SoundMuted", 0));
  // ShowRow expects the off state, while this key holds 1 for on, so it is negated. A missing key
  // counts as on.
  ShowRow(PushButton, PushText, !KeyIsOne("NotificationSetting", 1));
}

void SettingPanel::ShowFromKeys() {
  ShowRow(VibButton, VibText, KeyIsOne("VibrationSetting", 0));
  ShowRow(musicButton, musicText, KeyIsOne("MusicMuted", 0));
  ShowRow(soundButton, soundText, KeyIsOne("SoundMuted", 0));
  ShowRow(PushButton, PushText, !KeyIsOne("NotificationSetting", 1));
}

void SettingPanel::SoundControllor() {
  // Without a SettingManager nothing is toggled, and the redraw shows the unchanged keys.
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
      // Brings the list to exactly five counts before raising each by one: {2, 0, 1} is padded to
      // {2, 0, 1, 0, 0} and becomes {3, 1, 2, 1, 1}. A type with no entry gets five ones instead.
      it->second.resize(5, 0);
      for (int& c : it->second) c += 1;
    }
  }
}
