/*
 * Keeps int arrays, bool arrays and switches as single entries of the current PrefsStore. An array
 * setter packs its values into a byte block led by a type byte and saves that as Base64; a getter
 * looks for the key, decodes through StoredBlock, then tests length and type byte before it reads
 * a value. Encoders and getters share one layout, so neither side can change alone.
 */
#include "core/PrefArrays.h"

#include <mutex>
#include <set>

#include "core/Base64.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace {
// Least significant byte first on every platform: 258 gives 2, 1, 0, 0.
void PutLe32(std::vector<uint8_t>& b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
// Nothing is checked here: the caller makes sure that four bytes exist from `at` on.
uint32_t GetLe32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
void LogCorrupt(std::string_view key) { Log::Error("Corrupt preference file for " + std::string(key)); }

// Older saves wrote non-zero padding bits ("AAJ="); they still hold the player's
// data, so they are read, and said once per key.
std::optional<std::vector<uint8_t>> StoredBlock(const PrefsStore& store, std::string_view key) {
  bool canonical = false;
  auto block = Base64::DecodeLenient(store.GetString(key), &canonical);
  if (block && !canonical) {
    static std::mutex m;
    static std::set<std::string, std::less<>> told;
    std::lock_guard lock(m);
    if (told.insert(std::string(key)).second)
      Log::Warning(std::string(key) + " holds Base64 with non-zero padding bits (an older save); read as written");
  }
  return block;
}
}  // namespace

std::vector<uint8_t> PrefArrays::EncodeIntBlock(const std::vector<int>& values) {
  std::vector<uint8_t> b;
  b.reserve(1 + 4 * values.size());
  b.push_back(1);
  for (int v : values) PutLe32(b, static_cast<uint32_t>(v));
  return b;
}

std::vector<uint8_t> PrefArrays::EncodeBoolBlock(const std::vector<bool>& values) {
  std::vector<uint8_t> b;
  b.push_back(2);
  // The bits alone cannot tell 9 values from 16, as both fill two bytes, so the count is stored
  // too.
  PutLe32(b, static_cast<uint32_t>(values.size()));
  // Five header bytes, then the bits rounded up to whole bytes: 10 values give 5 + 2 = 7.
  b.resize(5 + (values.size() + 7) / 8, 0);
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i]) b[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  return b;
}

bool PrefArrays::SetIntArray(std::string_view key, const std::vector<int>& values) {
  return PrefsStore::current().SetString(key, Base64::Encode(EncodeIntBlock(values)));
}

std::vector<int> PrefArrays::GetIntArray(std::string_view key) {
  PrefsStore& store = PrefsStore::current();
  if (!store.HasKey(key)) return {};
  auto block = StoredBlock(store, key);
  // Whole groups of four must follow the type byte: 9 bytes are two ints, 8 bytes are corrupt.
  if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
    LogCorrupt(key);
    return {};
  }
  if ((*block)[0] != 1) {
    Log::Error(std::string(key) + " is not a Int32 array");
    return {};
  }
  std::vector<int> out((block->size() - 1) / 4);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(GetLe32(*block, 1 + 4 * i));
  return out;
}

// The default is for a missing key only; a corrupt block still gives an empty array. A negative
// size counts as 0.
std::vector<int> PrefArrays::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  if (PrefsStore::current().HasKey(key)) return GetIntArray(key);
  return std::vector<int>(defaultSize > 0 ? defaultSize : 0, defaultValue);
}

bool PrefArrays::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  return PrefsStore::current().SetString(key, Base64::Encode(EncodeBoolBlock(values)));
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key) {
  PrefsStore& store = PrefsStore::current();
  if (!store.HasKey(key)) return {};
  auto block = StoredBlock(store, key);
  // Type byte and count take five bytes; with fewer, GetLe32 would read past the end.
  if (!block || block->size() <= 4) {
    LogCorrupt(key);
    return {};
  }
  if ((*block)[0] != 2) {
    Log::Error(std::string(key) + " is not a boolean array");
    return {};
  }
  const int32_t n = static_cast<int32_t>(GetLe32(*block, 1));
  if (n < 0 || n > (1 << 24)) {  // a count no save of ours can hold
    LogCorrupt(key);
    return {};
  }
  std::vector<bool> out(static_cast<size_t>(n), false);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = 5 + i / 8;
    // A block shorter than its count keeps the values it has; the others stay false.
    if (at >= block->size()) break;
    out[i] = ((*block)[at] >> (i % 8)) & 1;
  }
  return out;
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
  if (PrefsStore::current().HasKey(key)) return GetBoolArray(key);
  return std::vector<bool>(defaultSize > 0 ? defaultSize : 0, defaultValue);
}

bool PrefArrays::SetBool(std::string_view key, bool value) { return PrefsStore::current().SetInt(key, value ? 1 : 0); }
bool PrefArrays::GetBool(std::string_view key) { return GetBool(key, false); }
bool PrefArrays::GetBool(std::string_view key, bool defaultValue) {
  const PrefsStore& store = PrefsStore::current();
  // The reads below use opposite defaults: if the answers differ, each is just the default handed
  // in, so the key holds no int.
  const int v = store.GetInt(key, defaultValue ? 1 : 0);
  // A switch holds 1 or 0; anything else reads as it always did, but says so.
  if (v != 0 && v != 1)
    Log::Error(std::string(key) + " holds " + std::to_string(v) + ", not a switch (1 or 0); read as off");
  else if (store.HasKey(key) && store.GetInt(key, 0) != store.GetInt(key, 1))
    Log::Error(std::string(key) + " holds no whole number; read as " + (defaultValue ? "on" : "off"));
  return v == 1;
}
