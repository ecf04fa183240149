// Decides when something falls: every `time` seconds of game time, unless
// the feather or the event item is already falling, one draw against
// `percent` × `tempx`; a miss makes the next check 1.5 times as likely, a
// hit drops the event item one time in five, else the feather, at a start
// point, and brings the chance back to `percent`.
//
// Contract: the checks start at the first frame; the first is `time`
// seconds later. Check() is one check (public for tests).
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class GameObject;

class FallingFeatherController : public Component {
 public:
  GameObject* feather = nullptr;       // the one falling feather
  std::vector<Vec3> startPoint;        // where a fall may start
  float time = 30;                     // seconds between checks
  float percent = 10;                  // base chance per check, percent
  GameObject* fallingEvent = nullptr;  // the one falling event item
  float tempx = 1;                     // chance multiplier

  void Start() override;
  void Check();

 private:
  Routine Checks();
};
