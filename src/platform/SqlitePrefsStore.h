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
//   A commit stops at the first refusal (the changes still waiting try again
//   with the next one), and a lock held by another program is waited for at
//   most 0.1 s: the frame never stalls for long on a disk that is out.
// - The file's user_version is its layout. A save of an older layout is
//   copied to its backups (StoreBackups::BackUpNow) before it is changed;
//   when no copy can be made it is played as it is and left unchanged.
// - A write past the file-size limit fails like a full disk (SIGXFSZ is
//   ignored once a store opens).
// - Every commit first checks that the file at path() is still the one opened
//   (device and inode, one stat). A save deleted or replaced while the game
//   runs is noticed there: a replacement is set aside, a new file is made at
//   path() and the whole state is written into it in one commit (logged).
// - OpenOrFallBack: a damaged file (not a database, failing the integrity
//   check, a foreign table layout; a page the disk would not read is a disk
//   failure, not damage) is set aside as "PATH.damaged-TIME" (never
//   deleted) with its -wal, and the game goes on with the old rows in a new
//   file when they still read whole, else with the newest good backup
//   (StoreBackups), else with a new file; repair() says which, for the player.
// - If the file cannot be opened or written (rights, a read-only folder, a
//   lock), OpenOrFallBack returns a store that runs from memory, seeded with
//   whatever rows could be read (a read-only file as it stands), logs one line
//   saying so and is unsaved() from the start.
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
  // `damaged` (optional) tells a file that is not a store of ours from one
  // that cannot be used now.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string* error, bool* damaged = nullptr);
  // The game's entry: the SQLite store, or memory when that fails (logged once).
  static std::unique_ptr<PrefsStore> OpenOrFallBack(const std::string& path);
  // $XDG_DATA_HOME/quillhaven/prefs.sqlite3, default ~/.local/share/quillhaven/.
  static std::string DefaultPath();
  // "file:PATH?immutable=1" with PATH escaped: opens a file no one may change, without locks.
  static std::string ImmutableUri(const std::string& path);
  // Renames path (and its -wal, -shm) to "PATH.WHY-YYYYMMDD-HHMMSS"; the new name, or empty.
  static std::string SetAside(const std::string& path, const std::string& why);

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
  // Opens path_ and prepares the statements (loading the rows into the cache
  // when asked); on failure leaves no connection.
  bool Attach(bool loadRows, std::string* error, bool* damaged);
  void Detach();
  // Brings a file of layout `found` (-1: just made) to the current one,
  // copying an older save to its backups first.
  void UpdateLayout(int found);
  // When the file at path_ is no longer the one attached, moves to a new
  // file and marks the whole state for the next write.
  void FollowReplacedFile();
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
  unsigned long long device_ = 0, inode_ = 0;
};
