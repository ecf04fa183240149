// A one-line answer at the top of the screen when a press is refused ("Not
// enough hearts"): shown for `seconds` of real time, a new one replaces it.
// It never takes taps.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

class GameObject;
class Text;

class ShortNotice : public Component {
 public:
  static inline ShortNotice* THIS = nullptr;
  // UI text numbers of the answers.
  static constexpr int kShortOfHearts = 105, kShortOfFeathers = 106, kNoClassYet = 107, kNeedsGraduate = 108;
  GameObject* box = nullptr;  // shown while a notice is up
  Text* text = nullptr;
  float seconds = 2;
  void Awake() override;
  void OnDestroy() override;
  // Shows UI text n; without a notice object only the log hears it.
  static void Show(int uiText);
  // Shows UI text n with "{0}" replaced by arg.
  static void Show(int uiText, const std::string& arg);
  const std::string& shown() const { return shown_; }

 private:
  Routine HideLater();
  RoutineHandle hide_;
  std::string shown_;
};
