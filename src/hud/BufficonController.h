// The boost icons of the main screen: automatic graduation, start and
// hatching (always available), the row of raised alumni effects behind the
// "<" / ">" toggle, and a description bubble for 5 s after a tap.
//
// Contract:
// - SettingButtons runs at the first activation and on "BuyBuff": the
//   automatic hatching icon (SGs[0]) plays "box_on" looping.
// - BuffButtonClick(0..2) shows the boost's text with "unlimited" under it;
//   any other number re-shows the current text during a semester only.
// - ShowAlumniButtons: with the row open (any alumni icon shown, or the
//   toggle at "<" with nothing raised), hides them all (">"); otherwise shows
//   icon k when its effect is above level 0 — icons 0..4 stand for effects
//   0..4, every further one for effect 6 — ("<").
// - AlumniBuffButtonClick(e) shows effect e's name and description.
// - Every showing (re)starts the bubble's 5 s of game time, so a second tap
//   within them keeps the bubble 5 s after the second tap, with its text.
#pragma once
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class SkeletonAnimation;
class Text;

class BufficonController : public Component {
 public:
  std::vector<std::string> onOff;  // pictures; the logic does not read them
  std::vector<GameObject*> buffIcons_onoff;
  Text* tempOnOffbutton = nullptr;
  std::vector<SkeletonAnimation*> SGs;
  GameObject* buffDesobj = nullptr;
  Text* buffDestext = nullptr;
  WaitForSeconds wfs{5};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void SettingButtons(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void BuffButtonClick(int i);
  void ShowAlumniButtons();
  void AlumniBuffButtonClick(int i);

  // The alumni effect icon k stands for.
  static int EffectOfIcon(int k) { return k < 5 ? k : 6; }

 private:
  void ShowBubble();
  Routine HideBubble();
  RoutineHandle bubble_;
};
