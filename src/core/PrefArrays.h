// Int arrays, bool arrays and single bools in the PrefsStore, in the game's
// save format: Base64 of a typed little-endian block (type byte 1 = Int32,
// 2 = bool with a count and packed bits); single bools as int 1 / 0.
// Corrupt or mistyped blocks are logged and read as empty; the stored text is
// left as it is. Text that is not valid Base64 counts as a corrupt block.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PrefArrays {
 public:
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(std::string_view key);
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  static bool SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key);
  static bool GetBool(std::string_view key, bool defaultValue);

  // The raw blocks, for tests and tools.
  static std::vector<uint8_t> EncodeIntBlock(const std::vector<int>& values);
  static std::vector<uint8_t> EncodeBoolBlock(const std::vector<bool>& values);
};
