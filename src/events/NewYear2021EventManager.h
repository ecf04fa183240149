// The New Year dice event: the seasonal event with the New Year's keys and
// lucky-bag art; it reads the winter texts, with its own title, period and
// names from the UI table.
#pragma once
#include "events/XmasEventManager.h"

class NewYear2021EventManager : public XmasEventManager {
 public:
  static inline int newYearAmount = 0;  // the New Year event item balance

  NewYear2021EventManager() : XmasEventManager(NewYearSeason()) {}
};
