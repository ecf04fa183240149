// The winter dice-board event. The event item balance lives here because
// other parts of the game (falling items, daily rewards) credit it.
#pragma once

class XmasEventManager {
 public:
  static inline int xmasCandyAmount = 0;  // the event item balance

  // balance += i and saved; the balance text is not refreshed.
  static void AddXmasCandy(int i);
};
