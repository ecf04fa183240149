// The 7-second festival: shown by the router on "Festival" "true", every tap
// pays 1 + the alumni festival bonus in hearts, and when the time (game time)
// is over it sends "Festival" "false" and hides itself.
//
// Contract: clickcount keeps this festival's taps after the panel hides,
// until the next festival starts; the offer reads it.
#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class Animator;
class GoldCollect;
class Image;
class Text;

class FestivalPanel : public Component {
 public:
  static constexpr float kSeconds = 7;

  Image* festivalbar = nullptr;
  float baramount = 1;
  Text* hearttext = nullptr;
  Animator* heartani = nullptr;
  int clickcount = 0;
  GoldCollect* GC = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // A tap on the panel at canvas point `at`.
  void FestivalButton(Vec2 at);
  // Hearts this festival earned with the bonus b: (b + 1) x taps.
  static float Earned(float bonus, int taps) { return (bonus + 1) * static_cast<float>(taps); }
};
