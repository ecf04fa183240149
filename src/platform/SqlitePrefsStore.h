// PrefsStore on one SQLite file (table "prefs", see the README for the schema).
//
// Contract:
// - Open() creates the directory and the file as needed. Reads come from an
//   in-memory copy loaded at open; every change goes to that copy first.
// - A change outside a transaction is one committed upsert (WAL,
//   synchronous=NORMAL); the changes of a transaction are committed together
//   in one SQLite transaction, so the file holds all of them or none.
// - A write the file refuses keeps the new value in memory and stays pending:
//   the next commit writes it again with its own changes. The failure is
//   logged once per store ("Could not write the save file ...") and marks the
//   store unsaved(). Closing the store tries the pending changes once more.
// - If the file cannot be opened, or is not a usable store, OpenOrFallBack
//   returns a store that runs from memory, seeded with whatever rows could be
//   read, logs one line saying so and is unsaved() from the start.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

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

 protected:
  bool Commit() override;

 private:
  SqlitePrefsStore() = default;
  bool Put(std::string_view key, MemoryPrefsStore::Value v);
  // Writes the cached value of key, or deletes it when the cache has none.
  bool Write(const std::string& key);
  void ReportWriteFailure();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  MemoryPrefsStore cache_;
  using KeySet = std::set<std::string, std::less<>>;
  bool WriteGroup(const KeySet& keys, bool clearAll);
  // Keys changed in memory and not yet committed by this change or transaction.
  KeySet dirty_;
  // Earlier changes the file refused, each kept whole; retried by every commit.
  std::vector<KeySet> pending_;
  bool clearAll_ = false;
  std::string path_;
};
