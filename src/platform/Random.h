// Seeded random numbers, one stream for the whole game so a run with a given
// seed repeats exactly. Integer ranges exclude the maximum, float ranges
// include it (the game's rules depend on both).
#pragma once
#include <cstdint>

class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);        // returns min when max <= min
  static float Range(float minInclusive, float maxInclusive);  // both ends reachable
  static float Value();                                        // 0..1 inclusive
  static uint64_t NextBits();

 private:
  static uint64_t state_[2];
};
