// The harvest dice event: the seasonal event with the harvest's keys, texts
// (the harvest table), skin 1 and rice-cake art, under its own names.
#pragma once
#include "events/XmasEventManager.h"

class SongpyeonEventManager : public XmasEventManager {
 public:
  static inline int songpyeonAmount = 0;  // the harvest event item balance

  SongpyeonEventManager() : XmasEventManager(HarvestSeason()) {}
  static void AddSongpyeon(int i);
  bool SpendSongpyeon(int i) { return SpendXmasCandy(i); }
  void SongpyeonEventSetting() { XmasCandyEventSetting(); }
};
