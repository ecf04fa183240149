// One chick walking across the title: along its own rightward axis (a chick
// mirrored in x walks left) at an eighth of the screen's width a second;
// reaching a "Finish" edge sends it back to its pool (inactive).
#pragma once
#include "platform/Component.h"

class Titlechicksmove : public Component {
 public:
  static constexpr int kScreenWidth = 1080;  // the canvas's width in pixels
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};
