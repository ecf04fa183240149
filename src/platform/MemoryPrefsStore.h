// In-memory PrefsStore for tests and for running on when the disk store fails.
// refuseWrites makes it a store that refuses outright: every write returns
// false and changes nothing (tests of callers that check the result).
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/PrefsStore.h"

class MemoryPrefsStore : public PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  bool SetInt(std::string_view key, int value) override { return Put(key, value); }
  bool SetFloat(std::string_view key, float value) override { return Put(key, value); }
  bool SetString(std::string_view key, std::string_view value) override { return Put(key, std::string(value)); }
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;

  // Loads a value without the refusal check (seeding from a failed disk store).
  void Seed(std::string key, Value v) { values_[std::move(key)] = std::move(v); }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }
  // The stored value, or nullptr.
  const Value* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  bool refuseWrites = false;

 private:
  bool Put(std::string_view key, Value v);
  std::map<std::string, Value, std::less<>> values_;
};
