// Persistent key-value store: int, float and text values by text key.
//
// Contract:
// - Every Set is written through at once (one committed transaction in the
//   SQLite backend). It returns false when the store refused the write; the
//   previous value then stays, in memory and on disk.
// - Get of a missing key, or of a key stored with another kind, returns the
//   default (as the game's key-value store does).
// - PrefsStore::current() is the store the game uses; tests install an
//   in-memory one. There is always a current store.
#pragma once
#include <string>
#include <string_view>

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  static PrefsStore& current();
  // Not owned; nullptr restores the built-in in-memory store.
  static void SetCurrent(PrefsStore* store);
};
