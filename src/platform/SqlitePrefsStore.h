// PrefsStore on one SQLite file (table "prefs", see the README for the schema).
//
// Contract:
// - Open() creates the directory and the file as needed. Every Set is one
//   committed upsert (WAL, synchronous=NORMAL) with bound parameters; reads
//   come from an in-memory copy loaded at open.
// - A failed write returns false and keeps the previous value; it is logged
//   once per store ("Could not write the save file ..."), not once per write.
// - If the file cannot be opened, or is not a usable store, OpenOrFallBack
//   returns a store that runs from memory, seeded with whatever rows could be
//   read, and logs one line saying so.
#pragma once
#include <memory>
#include <string>

#include "platform/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefsStore : public PrefsStore {
 public:
  ~SqlitePrefsStore() override;
  // nullptr (and a log line in `error`) when the file is not usable.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string* error);
  // The game's entry: the SQLite store, or memory when that fails (logged once).
  static std::unique_ptr<PrefsStore> OpenOrFallBack(const std::string& path);
  // $XDG_DATA_HOME/quillhaven/prefs.sqlite3, default ~/.local/share/quillhaven/.
  static std::string DefaultPath();

  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override { return cache_.GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0) const override {
    return cache_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    return cache_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  const std::string& path() const { return path_; }

 private:
  SqlitePrefsStore() = default;
  bool Upsert(std::string_view key, const MemoryPrefsStore::Value& v);
  void ReportWriteFailure();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  MemoryPrefsStore cache_;
  std::string path_;
  bool reportedFailure_ = false;
};
