/*
 * Draws all numbers from one shared pair of 64-bit words: InitState fills them from a seed, and
 * Value and both Range overloads get their bits from NextBits, which advances the pair. An extra
 * draw anywhere shifts the results after it; an empty integer range returns early and takes none.
 */
#include "platform/Random.h"

uint64_t Random::state_[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
  // Shifts and xors of zero stay zero, so an all-zero state would yield zeros for good.
  if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

// xorshift128+
uint64_t Random::NextBits() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits, since INT_MIN to INT_MAX spans 4294967295, too wide for int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 occur.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float v = minInclusive + (maxInclusive - minInclusive) * Value();
  // Rounding may step just past an end; the range is closed on both sides.
  const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
  const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
  return v < lo ? lo : (v > hi ? hi : v);
}
