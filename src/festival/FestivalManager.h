// The festival gauge on the festival button: every answered question popup
// adds one step; full, the button glows, and pressed during a semester it
// starts the festival ("Festival" "true"). The festival's end ("Festival"
// "false") and the semester's end empty it; the end also opens the offer.
//
// Contract:
// - The goal is 5 x the completed floors, read at each use; a step taken
//   keeps the size it had, so floors completed mid-semester make only the
//   later steps smaller. `count` stays within 0..goal (a value outside is
//   logged once per repair and clamped).
// - Nothing is saved: the gauge starts empty.
// - paidHearts adds up every heart the festivals and their offers paid, for
//   the automatic player's report.
#pragma once
#include "core/EventManager.h"
#include "platform/Component.h"

class GameObject;
class Image;
class Text;

class FestivalManager : public Component {
 public:
  static inline FestivalManager* THIS = nullptr;

  Image* bar = nullptr;
  Text* counttext = nullptr;
  float festivalPoint = 0;
  int count = 0;
  GameObject* effect = nullptr;
  double paidHearts = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static int Goal();
  bool Full() const;
  void Buttonclick_festival();

  void InitStack(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void FestivalStack(GameObject* obj = nullptr, EventParam param = std::nullopt);
  void FestivalEnd(GameObject* obj, EventParam param);

 private:
  void Reset();
  void Repair(int goal);
  void Show();
};
