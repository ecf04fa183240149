// A real SQLite save in a folder of its own whose file can be made to refuse
// the n-th row written (a disk that fills up), installed as the game's store.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/SqlitePrefsStore.h"

class FailingStore {
 public:
  FailingStore() {
    std::string templ = (std::filesystem::temp_directory_path() / "qh-failing-XXXXXX").string();
    dir_ = mkdtemp(templ.data()) ? templ : std::string();
    EXPECT_FALSE(dir_.empty());
    Reopen();
  }
  ~FailingStore() {
    PrefsStore::SetCurrent(nullptr);
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SqlitePrefsStore& store() { return *store_; }
  std::string path() const { return (std::filesystem::path(dir_) / "prefs.sqlite3").string(); }

  // Closes the store (as quitting does) and opens the file again as the game's store.
  void Reopen() {
    PrefsStore::SetCurrent(nullptr);
    store_.reset();
    std::string error;
    store_ = SqlitePrefsStore::Open(path(), &error);
    ASSERT_TRUE(store_) << error;
    PrefsStore::SetCurrent(store_.get());
  }
  // From now on the n-th row written is refused, and every one after it, until DiskRecovers.
  // (A refused transaction rolls back the count with it, so its retry is refused again.)
  void RefuseWriteNumber(int n) {
    Exec("CREATE TABLE IF NOT EXISTS refuse(n INTEGER); DELETE FROM refuse; INSERT INTO refuse VALUES(" +
         std::to_string(n) +
         ");"
         "CREATE TRIGGER IF NOT EXISTS refuse_insert BEFORE INSERT ON prefs BEGIN UPDATE refuse SET n = n - 1;"
         " SELECT RAISE(ABORT, 'disk full') WHERE (SELECT n FROM refuse) <= 0; END;"
         "CREATE TRIGGER IF NOT EXISTS refuse_update BEFORE UPDATE ON prefs BEGIN UPDATE refuse SET n = n - 1;"
         " SELECT RAISE(ABORT, 'disk full') WHERE (SELECT n FROM refuse) <= 0; END;");
  }
  void DiskRecovers() { Exec("DROP TRIGGER IF EXISTS refuse_insert; DROP TRIGGER IF EXISTS refuse_update;"); }
  // Runs SQL on a second connection, as any SQLite tool would.
  void Exec(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
  }

 private:
  std::string dir_;
  std::unique_ptr<SqlitePrefsStore> store_;
};
