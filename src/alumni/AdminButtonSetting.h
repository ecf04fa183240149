// One alumni effect's row in the administration panel: its name, level,
// description, price and storey requirement, and the raise button.
//
// Contract: thistype (0..7) and the labels are set in the scene; the row
// fills itself each time it is activated and after each raise. An unknown
// effect number logs one line and leaves the button unusable. Raising pays
// stars through InitScript, saves "동문회lvs" and, for effect 2, triggers
// "InstantGUI" so every storey recomputes its walking time.
#pragma once
#include <string>

#include "platform/Component.h"

class Button;
class Text;

class AdminButtonSetting : public Component {
 public:
  int thistype = 0;
  Text* typename_ = nullptr;  // `typename` is a C++ keyword
  Text* typelv = nullptr;
  Text* typedes = nullptr;
  Text* cost = nullptr;
  Text* restriction = nullptr;
  Button* thisbutton = nullptr;
  // Optional: the effect now and after the next level ("+25% -> +30%").
  Text* effect = nullptr;

  void OnEnable() override { Fill(); }
  void Fill();
  void buttonClick();

  // The value as the row shows it: percent for the ratios, taps for effect 6.
  static std::string EffectText(int e, float value);

 private:
  bool ValidEffect();
  bool reported_ = false;
};
