// A clear of the whole save (an import) whose rows the disk refuses must never
// reach the file on its own: the file keeps the earlier save until the whole
// new one fits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FailingStore.h"

namespace {
std::vector<std::string> FileRows(FailingStore& f) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open(f.path().c_str(), &db) != SQLITE_OK) return {"cannot open"};
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT key || '=' || value FROM prefs ORDER BY key", -1, &st, nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW)
    rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

TEST(SqliteClearAll, ARefusedClearAndRefillNeverLeavesTheFileEmptyAndLandsWholeLater) {
  FailingStore f;
  SqlitePrefsStore& s = f.store();
  ASSERT_TRUE(s.SetInt("coins", 120));
  ASSERT_TRUE(s.SetString("name", "Quill"));
  f.RefuseWriteNumber(1);  // the disk is full from now on
  {
    PrefsStore::Transaction t(s);
    s.DeleteAll();
    s.SetInt("coins", 7);
    s.SetInt("level", 3);
  }
  EXPECT_TRUE(s.unsaved());
  EXPECT_EQ(FileRows(f), (std::vector<std::string>{"coins=120", "name=Quill"}));
  // Later commits while the disk is still full: one with nothing new, one with a change.
  struct Later {
    const char* what;
    std::function<void()> write;
  };
  for (const Later& l : {Later{"the same value again", [&] { s.SetInt("coins", 7); }},
                         Later{"a key deleted that is gone", [&] { s.DeleteKey("name"); }},
                         Later{"a new value", [&] { s.SetInt("level", 4); }}}) {
    SCOPED_TRACE(l.what);
    l.write();
    EXPECT_EQ(FileRows(f), (std::vector<std::string>{"coins=120", "name=Quill"}));
  }
  f.DiskRecovers();
  s.SetInt("stars", 1);
  EXPECT_EQ(FileRows(f), (std::vector<std::string>{"coins=7", "level=4", "stars=1"}));
}
}  // namespace
