// The test speed switch: ten times faster chicks and egg taps while on. It is
// reachable only from the command line (--test-speed), never by players.
//
// Contract: TestSpeedUpButton flips the switch, writes "속도업 켜짐" / "속도업
// 꺼짐" on `text` and raises "BuyBuff" either way. `testup` is 10 while on,
// else 1; it multiplies every chick's walking step and the taps one egg tap
// counts for.
#pragma once
#include "platform/Component.h"

class Text;

class testspeedup : public Component {
 public:
  static inline float testup = 1;
  bool testSpeedup = false;
  Text* text = nullptr;
  void OnDestroy() override;
  void TestSpeedUpButton();
};
