// The daily copies of the save and the way back to one: days of play with a
// clock the test sets, failed copies, damaged saves and damaged backups, and
// what can happen in the same moments (a purchase, a quit, a kill).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/StoreBackups.h"

namespace fs = std::filesystem;

namespace {
using testkit::InChild;
using testkit::TempDir;
const auto Bytes = testkit::FileBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One value of a backup or save file read with a plain connection, or "?" with the reason.
std::string ValueIn(const fs::path& file, const std::string& key) {
  // The result tells four outcomes apart: the value, "missing" when no row has the key, a bare "?"
  // when the file did not open, and "? " with SQLite's message when the query failed.
  sqlite3* db = nullptr;
  std::string out = "?";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      const int rc = sqlite3_step(st);
      // sqlite3_column_text turns a stored number into text, so 40 reads as "40". Its memory
      // belongs to the statement, so the text has to be copied into out before the finalize below.
      out = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                             : (rc == SQLITE_DONE ? "missing" : "? " + std::string(sqlite3_errmsg(db)));
    } else {
      out = "? " + std::string(sqlite3_errmsg(db));
    }
    // Finalizing comes before closing, because sqlite3_close refuses with SQLITE_BUSY while a
    // statement is still open. Finalizing a null statement, as after a failed prepare, does
    // nothing.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// Returns the first row of SQLite's own check, which is "ok" for a sound file and otherwise the
// first problem found. A file too broken to run the check gives "cannot open" or "cannot check",
// so comparing with "ok" covers those as well.
std::string IntegrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string out = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    out = "cannot check";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// Keeps the order List gives, and the tests rely on it being newest first.
std::vector<std::string> Dates(const fs::path& store) {
  std::vector<std::string> out;
  for (const auto& b : StoreBackups::List(store.string())) out.push_back(b.date);
  return out;
}

// Every file name in the folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> out;
  // With the error code a folder that does not exist gives an empty list instead of an exception.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename().string());
  // The order of a directory iterator is unspecified, so the names are sorted before they are
  // compared.
  std::sort(out.begin(), out.end());
  return out;
}

// ASSERT_TRUE works only in functions that return void, so a failed open is reported with
// EXPECT_TRUE and the store's own error text.
std::unique_ptr<SqlitePrefsStore> OpenStore(const fs::path& path) {
  std::string error;
  auto s = SqlitePrefsStore::Open(path.string(), &error);
  EXPECT_TRUE(s) << error;
  return s;
}

// Enough rows to span many pages, so damage in the middle hits real rows.
void FillRows(PrefsStore& s, int rows, size_t width) {
  // One transaction spans the whole loop, which spares a commit for each row. Row i is filled with
  // one letter that depends on i: for row399, 399 % 26 is 9, so its value is all 'j'. The restore
  // test computes the same letter to check that row.
  PrefsStore::Transaction tx(s);
  for (int i = 0; i < rows; ++i) s.SetString("row" + std::to_string(i), std::string(width, 'a' + i % 26));
}

// Opening for both reading and writing keeps the rest of the file, where writing alone would empty
// it. The 4096 bytes go in from the halfway point, so the SQLite header at the start survives and
// the file still looks like a database until its pages are read.
void OverwriteMiddle(const fs::path& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
  f << std::string(4096, '\x7f');
}

// Each test gets its own temporary folder and its own clock. The clock is a member, so TearDown
// takes it out of the global slot before it is destroyed.
class StoreBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override { Clock::SetCurrent(&clock); }
  void TearDown() override { Clock::SetCurrent(nullptr); }
  // Morning of the given day of December 2026, local time.
  void SetDay(int day, int hour = 9) { clock.Set({2026, 12, day, hour, 0, 0}); }
  // Pads the day to two digits, as the backup names need: Date(5) is "2026-12-05".
  static std::string Date(int day) { return "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day); }
  fs::path Backup(int day) const { return StoreBackups::FileFor(path.string(), Date(day)); }

  // dir must stay declared before path and folder, since members are initialized in declaration
  // order and both are built from it.
  TempDir dir{"qh_backups_"};
  fs::path path = dir / "save/prefs.sqlite3";
  fs::path folder = dir / "save/backups";
  FakeClock clock;
};

// ---- Days of play ----

TEST_F(StoreBackupsTest, SevenDaysOfPlayLeaveSevenBackupsAndAnEighthRotatesTheOldestOut) {
  // This connection stays open through all eight days, so each copy is taken from a save that is
  // in use.
  auto store = OpenStore(path);
  // Files that only look like ours are never counted or deleted.
  fs::create_directories(folder);
  // Each of the four names that resemble a backup misses the pattern in one way: an extra suffix,
  // a word in place of the date, another stem, a month of one digit.
  const std::vector<std::string> foreign = {"notes.txt", "prefs-2026-12-01.sqlite3.bak", "prefs-old.sqlite3",
                                            "other-2026-11-01.sqlite3", "prefs-2026-1-01.sqlite3"};
  for (const auto& name : foreign) std::ofstream(folder / name) << "mine";

  // One start a day, except the last two days, which one session plays across midnight.
  std::unique_ptr<StoreBackups> session;
  // On day 8 no new object is made, so the one from day 7 has to notice by itself, in Tick, that
  // the date has changed.
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    SetDay(day);
    if (day < 8) session = std::make_unique<StoreBackups>(path.string());
    session->Tick();
    // The copy runs in the background. Without this wait the SetInt below could get into it, and
    // the day values checked after the loop would depend on timing.
    session->Wait();
    // The copy is the save as the day began.
    ASSERT_TRUE(store->SetInt("day", day));
    std::vector<std::string> want;
    // Seven dates at most, newest first: on day 3 the list is 3, 2, 1, and on day 8 it runs from 8
    // down to 2, so day 1 is gone.
    for (int d = day; d >= std::max(1, day - 6); --d) want.push_back(Date(d));
    EXPECT_THAT(Dates(path), ElementsAreArray(want));
  }
  session.reset();
  EXPECT_FALSE(fs::exists(Backup(1)));
  // A copy is made before its own day's value is written, so the file of day 2 holds 1 and the
  // file of day 8 holds 7.
  EXPECT_EQ(ValueIn(Backup(2), "day"), "1");
  EXPECT_EQ(ValueIn(Backup(8), "day"), "7");
  for (const auto& name : foreign) EXPECT_EQ(Bytes(folder / name), "mine") << name;
  // Each copy stands alone: no journal beside it, any SQLite tool reads it as it is.
  std::vector<std::string> want = foreign;
  for (int d = 2; d <= 8; ++d) want.push_back(fs::path(Backup(d)).filename().string());
  std::sort(want.begin(), want.end());
  // The comparison is exact, so a leftover -wal, -shm or .partial file would fail here too.
  EXPECT_THAT(Names(folder), ElementsAreArray(want));
  EXPECT_EQ(IntegrityOf(Backup(8)), "ok");
}

TEST_F(StoreBackupsTest, TwoStartsOnOneDayMakeOneBackup) {
  auto store = OpenStore(path);
  ASSERT_TRUE(store->SetInt("coins", 1));
  SetDay(5, 8);
  {
    StoreBackups first(path.string());
    // Tick is called once a frame in the game, so repeated calls on one date must not start
    // further copies.
    for (int frame = 0; frame < 50; ++frame) first.Tick();
    first.Wait();
  }
  ASSERT_TRUE(store->SetInt("coins", 2));
  SetDay(5, 23);
  // A fresh object has no memory of the morning's copy, so it can learn of it only from what is on
  // disk.
  StoreBackups second(path.string());
  second.Tick();
  EXPECT_FALSE(second.running()) << "today's copy is already made";
  second.Wait();
  EXPECT_THAT(Dates(path), ElementsAre(Date(5)));
  // Still the value from before the first copy: the later start did not replace it with 2.
  EXPECT_EQ(ValueIn(Backup(5), "coins"), "1");
}

// The simple function other features call before they replace the save.
TEST_F(StoreBackupsTest, BackUpNowReplacesTodaysCopyWithTheSaveAsItIsNow) {
  auto store = OpenStore(path);
  ASSERT_TRUE(store->SetInt("coins", 1));
  SetDay(5);
  std::string error;
  ASSERT_TRUE(StoreBackups::BackUpNow(path.string(), error)) << error;
  ASSERT_TRUE(store->SetInt("coins", 2));
  // Unlike the daily Tick, this call does not stop at an existing copy of today. It overwrites it,
  // and the list still has one entry.
  ASSERT_TRUE(StoreBackups::BackUpNow(path.string(), error)) << error;
  EXPECT_THAT(Dates(path), ElementsAre(Date(5)));
  EXPECT_EQ(ValueIn(Backup(5), "coins"), "2");
  EXPECT_FALSE(StoreBackups::BackUpNow((dir / "none/prefs.sqlite3").string(), error));
  EXPECT_THAT(error, ::testing::HasSubstr("no save file"));
}

// ---- Before the save's layout changes ----

void Sql(const fs::path& file, const std::string& sql) {
  // sqlite3_open creates a file that does not exist, which is how the old-layout save comes into
  // being. An ASSERT in this helper ends only the helper, not the test that called it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
  // The message is allocated by sqlite3_exec and has to be released with sqlite3_free, which
  // accepts null.
  sqlite3_free(msg);
  sqlite3_close(db);
}

// Gives -1 when the file cannot be read, which keeps that apart from 0, the number SQLite reports
// for a database that never had a version set.
int UserVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  int v = -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    v = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

TEST_F(StoreBackupsTest, ASaveOfAnOlderLayoutIsCopiedBeforeItIsUpdated) {
  SetDay(7);
  // The first layout: the same table, no version.
  const auto writeOldSave = [&] {
    // The backups folder lies inside the removed one, so each block starts with no copy for day 7.
    fs::remove_all(path.parent_path());
    fs::create_directories(path.parent_path());
    Sql(path,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN ('int','float','text')),"
        " value ANY NOT NULL) STRICT; INSERT INTO prefs VALUES('coins', 'int', 120)");
  };
  {
    SCOPED_TRACE("an older save");
    writeOldSave();
    const std::string oldBytes = Bytes(path);
    LogCapture capture;
    auto s = OpenStore(path);
    EXPECT_THAT(capture.Lines(), IsEmpty());
    EXPECT_EQ(s->GetInt("coins"), 120);
    // The save now has version 1 while its copy below still has 0, so the copy must have been made
    // before the update.
    EXPECT_EQ(UserVersion(path), 1);
    EXPECT_THAT(Dates(path), ElementsAre(Date(7)));
    EXPECT_EQ(UserVersion(Backup(7)), 0) << "the copy is of the save before the change";
    EXPECT_EQ(ValueIn(Backup(7), "coins"), "120");
    // The copy is the day's: the game loop makes no second one.
    StoreBackups daily(path.string());
    daily.Tick();
    EXPECT_FALSE(daily.running());
    // Closing the store first makes the OpenStore below a true second start, on a save that is
    // already at version 1.
    s.reset();
    const std::string backupBytes = Bytes(Backup(7));
    OpenStore(path);
    EXPECT_TRUE(Bytes(Backup(7)) == backupBytes) << "an updated save was copied again";
  }
  {
    SCOPED_TRACE("no copy can be made");
    writeOldSave();
    // A plain file with the folder's name keeps the folder from being created, so no copy can be
    // written.
    std::ofstream(folder) << "a file where the folder goes";
    LogCapture capture;
    {
      auto s = OpenStore(path);
      ASSERT_EQ(capture.Lines().size(), 1u);
      EXPECT_TRUE(capture.Contains("keeps its older layout for now")) << capture.Lines()[0];
      // Without a copy the layout must stay as it is, but the game still has to read and write the
      // old save normally. The 130 written here shows up in the copy made later.
      EXPECT_EQ(s->GetInt("coins"), 120);
      EXPECT_TRUE(s->SetInt("coins", 130));
      EXPECT_FALSE(s->unsaved());
    }
    // Still 0 after a whole session: no copy, no update.
    EXPECT_EQ(UserVersion(path), 0);
    fs::remove(folder);
    // With the obstacle gone, the next open does both steps, first the copy and then the update.
    auto s = OpenStore(path);
    EXPECT_EQ(UserVersion(path), 1);
    EXPECT_EQ(ValueIn(Backup(7), "coins"), "130");
  }
  {
    SCOPED_TRACE("a new save");
    fs::remove_all(path.parent_path());
    OpenStore(path);
    EXPECT_EQ(UserVersion(path), 1);
    EXPECT_FALSE(fs::exists(folder)) << "nothing to copy in a new save";
  }
}

// ---- A copy that fails ----

TEST_F(StoreBackupsTest, AFailedBackupIsLoggedOnceAndTriedAgainTheNextDay) {
  // breakIt makes day 1 fail and mendIt undoes it before day 2. The full disk needs neither, since
  // the child process sets and lifts a limit itself.
  const struct {
    const char* name;
    std::function<void()> breakIt, mendIt;
    bool fullDisk;
  } cases[] = {
      {"the backups folder cannot be made", [&] { std::ofstream(dir / "save/backups") << "a file"; },
       [&] { fs::remove(dir / "save/backups"); }, false},
      {"the copy cannot be written",
       [&] { fs::create_directories(fs::path(Backup(1).string() + ".partial") / "in-the-way"); },
       [&] { fs::remove_all(Backup(1).string() + ".partial"); }, false},
      {"the disk is full", [] {}, [] {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path.parent_path());
    // 400 rows of 200 characters are 80,000 bytes of values, more than the 64 KiB (65,536 bytes)
    // allowed in the full-disk case, so that copy must fail partway. The temporary store is closed
    // at the end of this statement, before the child starts.
    FillRows(*OpenStore(path), 400, 200);
    c.breakIt();
    // Run where a file-size limit can stand for a full disk without touching the test binary.
    const std::string problems = InChild([&]() -> std::string {
      // The child collects what went wrong as text and returns it, and the parent's one check is
      // that the text is empty.
      std::string p;
      SetDay(1);
      LogCapture capture;
      StoreBackups backups(path.string());
      if (c.fullDisk) {
        // Only the soft limit is lowered. The hard one stays unlimited, so the child may raise the
        // soft limit again for day 2.
        const rlimit limit{64 * 1024, RLIM_INFINITY};
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with an error instead, as it would on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no rlimit";
      }
      // Waiting after each Tick lets an attempt finish before the next frame, so trying again
      // every frame would show as 20 log lines instead of one.
      for (int frame = 0; frame < 20; ++frame) {
        backups.Tick();
        backups.Wait();
      }
      if (capture.Lines().size() != 1)
        p += std::to_string(capture.Lines().size()) + " log lines on the first day; ";
      else if (!capture.Contains("Could not back up the save file"))
        p += "logged: " + capture.Lines()[0] + "; ";
      if (!StoreBackups::List(path.string()).empty()) p += "a backup on the failing day; ";
      // In the case where a directory blocks the copy, that directory has this very name, so only
      // a plain file counts as a half copy.
      if (fs::exists(Backup(1).string() + ".partial") && !fs::is_directory(Backup(1).string() + ".partial"))
        p += "a half copy left; ";
      if (c.fullDisk) {
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
      }
      // The same StoreBackups object goes on into day 2, so it is the new date, not a restart,
      // that makes it try again.
      c.mendIt();
      capture.Clear();
      SetDay(2);
      backups.Tick();
      backups.Wait();
      if (!capture.Lines().empty()) p += "the next day logged " + capture.Lines()[0] + "; ";
      const auto list = StoreBackups::List(path.string());
      if (list.size() != 1 || list[0].date != Date(2)) p += "no backup the next day; ";
      if (IntegrityOf(Backup(2)) != "ok") p += "the next day's backup: " + IntegrityOf(Backup(2)) + "; ";
      return p;
    });
    EXPECT_EQ(problems, "");
  }
}

// ---- A damaged save at start ----

TEST_F(StoreBackupsTest, ADamagedSaveStartsFromTheNewestGoodBackupAndKeepsTheDamagedFile) {
  // Each case spoils the backups in its own way, then names the copy expected to win and how many
  // backups are reported as damaged on the way to it.
  const struct {
    const char* name;
    std::function<void()> backups;  // made on days 3 (coins 30) and 4 (coins 40)
    const char* restoredDate;       // empty: a new save
    int coins;
    int damagedBackupLines;
  } cases[] = {
      {"the newest backup is good", [] {}, "2026-12-04", 40, 0},
      {"the newest backup is damaged", [&] { OverwriteMiddle(Backup(4)); }, "2026-12-03", 30, 1},
      {"the newest backup is cut short", [&] { fs::resize_file(Backup(4), 8192); }, "2026-12-03", 30, 1},
      {"a newer copy was cut short by a kill",
       [&] { std::ofstream(Backup(5).string() + ".partial", std::ios::binary) << Bytes(Backup(4)).substr(0, 8192); },
       "2026-12-04", 40, 0},
      {"every backup is damaged",
       [&] {
         OverwriteMiddle(Backup(3));
         std::ofstream(Backup(4), std::ios::binary) << std::string(8192, '\x5a');
       },
       "", 0, 2},
      {"there is no backup", [&] { fs::remove_all(folder); }, "", 0, 0},
  };
  // Each round builds a save with copies of days 3 and 4, spoils the backups and the save, opens
  // it, then checks both the values and what was left on disk.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path.parent_path());
    {
      auto store = OpenStore(path);
      FillRows(*store, 400, 200);
      for (int day : {3, 4}) {
        ASSERT_TRUE(store->SetInt("coins", day * 10));
        std::string error;
        ASSERT_TRUE(StoreBackups::BackUp(path.string(), Date(day), error)) << error;
      }
      // 50 is never backed up, so it could come only from the damaged save.
      ASSERT_TRUE(store->SetInt("coins", 50));
    }
    c.backups();
    // Taken after the case has done its damage, so the comparison further down shows only what the
    // restore itself changed.
    std::vector<std::string> backupBytes;
    for (const auto& b : StoreBackups::List(path.string())) backupBytes.push_back(Bytes(b.path));
    OverwriteMiddle(path);
    const std::string damagedBytes = Bytes(path);
    SetDay(6);
    LogCapture capture;
    {
      auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
      // OpenOrFallBack may hand back another kind of store when it cannot use the file. The cast
      // makes sure this one really is backed by SQLite.
      ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr) << capture.Lines().front();
      EXPECT_FALSE(s->unsaved());
      EXPECT_TRUE(s->repair().setAside);
      // The values must come whole from a backup, not from rows picked out of the damaged file.
      EXPECT_FALSE(s->repair().rowsKept);
      EXPECT_EQ(s->repair().backupDate, c.restoredDate);
      EXPECT_EQ(s->GetInt("coins"), c.coins);
      // The last row filled, so a restore that stopped early would be noticed.
      EXPECT_EQ(s->GetString("row399"), *c.restoredDate ? std::string(200, 'a' + 399 % 26) : "");
      // One line for the outcome and one for each damaged backup tried: three when both are
      // damaged, one when the newest is good.
      EXPECT_EQ(static_cast<int>(capture.Lines().size()), 1 + c.damagedBackupLines);
      for (const auto& line : capture.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_TRUE(capture.Contains(*c.restoredDate ? std::string("restored from the backup of ") + c.restoredDate
                                                   : std::string("a new save file started")))
          << capture.Lines().back();
      // Written so that the second open below can prove that later changes land in the restored
      // save.
      EXPECT_TRUE(s->SetInt("coins", 60));
    }
    // The damaged file is kept byte for byte, the backups are untouched, and
    // the restored save is a store of its own that opens silently.
    std::vector<std::string> aside;
    // SQLite may keep -wal and -shm files beside a database. They are left out so that only the
    // damaged save itself is counted.
    for (const auto& name : Names(path.parent_path()))
      if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos)
        aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(Bytes(path.parent_path() / aside[0]) == damagedBytes) << "the damaged file was changed";
    std::vector<std::string> backupBytesAfter;
    for (const auto& b : StoreBackups::List(path.string())) backupBytesAfter.push_back(Bytes(b.path));
    EXPECT_TRUE(backupBytesAfter == backupBytes) << "a backup was changed";
    EXPECT_FALSE(fs::exists(path.string() + ".restoring"));
    capture.Clear();
    auto again = SqlitePrefsStore::OpenOrFallBack(path.string());
    EXPECT_THAT(capture.Lines(), IsEmpty());
    EXPECT_EQ(again->GetInt("coins"), 60);
  }
}

// A kill while the backup was being copied into place: the damaged save is
// already aside, only the copy's temporary file is there.
TEST_F(StoreBackupsTest, ARestoreCutShortByAKillIsDoneAgainAtTheNextStart) {
  {
    auto store = OpenStore(path);
    ASSERT_TRUE(store->SetInt("coins", 40));
    std::string error;
    ASSERT_TRUE(StoreBackups::BackUp(path.string(), Date(4), error)) << error;
  }
  const std::string restoring = path.string() + ".restoring";
  // Nothing is left at the save's own path, just as on a first start, yet the next open must
  // restore the backup instead of beginning an empty save.
  fs::rename(path, path.string() + ".damaged-20261206-090000");
  // Only the first 4096 bytes, so the temporary file cannot serve as the save and the copy has to
  // start over from the backup.
  std::ofstream(restoring, std::ios::binary) << Bytes(Backup(4)).substr(0, 4096);
  SetDay(6);
  LogCapture capture;
  {
    auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
    ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
    EXPECT_EQ(s->GetInt("coins"), 40);
    EXPECT_TRUE(s->repair().setAside);
    EXPECT_EQ(s->repair().backupDate, Date(4));
    EXPECT_EQ(capture.Lines().size(), 1u);
  }
  EXPECT_FALSE(fs::exists(restoring));
  // Only once: the next start is an ordinary one.
  capture.Clear();
  auto again = SqlitePrefsStore::OpenOrFallBack(path.string());
  EXPECT_FALSE(again->repair().setAside);
  EXPECT_THAT(capture.Lines(), IsEmpty());
}

// ---- What can happen in the same moments ----

// A purchase moves 10 coins into one item in one commit; every copy taken
// while purchases go on holds the state before or after each, never half.
TEST_F(StoreBackupsTest, ACopyTakenWhileThePlayerBuysHoldsWholePurchasesOnly) {
  auto store = OpenStore(path);
  // Rows between the two keys put them on pages far apart in the file.
  {
    PrefsStore::Transaction tx(*store);
    store->SetInt("a-coins", 100000);
    store->SetInt("z-items", 0);
  }
  // 900,000 bytes of values make each copy take long enough for purchases to fall inside it.
  FillRows(*store, 3000, 300);
  // Only this flag is shared while both threads run, so it alone is atomic. problems and copies
  // belong to the copier until the join.
  std::atomic<bool> copying{true};
  std::vector<std::string> problems;
  int copies = 0;
  std::thread copier([&] {
    // copies goes up in the loop header, so a failed attempt that hits continue is counted too.
    // The dates wrap after seven: n = 7 writes day 1 again, so there are never more than seven.
    for (int n = 0; n < 12; ++n, ++copies) {
      std::string error;
      if (!StoreBackups::BackUp(path.string(), Date(1 + n % 7), error)) {
        problems.push_back(error);
        continue;
      }
      const fs::path file = StoreBackups::FileFor(path.string(), Date(1 + n % 7));
      const std::string coins = ValueIn(file, "a-coins"), items = ValueIn(file, "z-items");
      if (IntegrityOf(file) != "ok") problems.push_back("copy " + std::to_string(n) + ": " + IntegrityOf(file));
      // Coins plus ten times the items stays at 100000. After three purchases that is 99970 + 30,
      // while a half-copied fourth would give 99960 + 30 = 99990. Empty and "?" results are sorted
      // out first, because stoi throws on text without a number.
      if (coins.empty() || items.empty() || coins[0] == '?' || items[0] == '?' ||
          std::stoi(coins) + 10 * std::stoi(items) != 100000)
        problems.push_back("copy " + std::to_string(n) + ": coins " + coins + ", items " + items);
    }
    copying = false;
  });
  int bought = 0;
  // Each pass is one purchase: tx ends with the loop body, so both changes are committed together
  // before the next pass.
  while (copying) {
    PrefsStore::Transaction tx(*store);
    ASSERT_TRUE(store->SetInt("a-coins", store->GetInt("a-coins") - 10));
    ASSERT_TRUE(store->SetInt("z-items", store->GetInt("z-items") + 1));
    ++bought;
  }
  // After the join the vector and the counter can be read without a lock.
  copier.join();
  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(copies, 12);
  EXPECT_GT(bought, 0);
  EXPECT_FALSE(store->unsaved()) << "a copy held up the game's writes";
}

// Quitting waits for the running copy; a kill leaves only a temporary file,
// which no restore takes and the next copy removes.
TEST_F(StoreBackupsTest, AQuitOrAKillDuringACopyLeavesNoHalfFileARestoreWouldTake) {
  {
    auto store = OpenStore(path);
    ASSERT_TRUE(store->SetInt("coins", 30));
    std::string error;
    ASSERT_TRUE(StoreBackups::BackUp(path.string(), Date(3), error)) << error;
    // The size also matters for the running() check below, which needs the copy to be still under
    // way just after Tick.
    FillRows(*store, 20000, 400);  // about 9 MB, many steps to copy
    ASSERT_TRUE(store->SetInt("coins", 40));
  }
  SetDay(4);
  {
    auto store = OpenStore(path);
    // Declared after store, so it is destroyed first, and its destructor has to wait for the copy
    // while the store is still open.
    StoreBackups backups(path.string());
    backups.Tick();
    EXPECT_TRUE(backups.running());
  }  // the game quits
  EXPECT_EQ(IntegrityOf(Backup(4)), "ok");
  EXPECT_EQ(ValueIn(Backup(4), "coins"), "40");
  EXPECT_FALSE(fs::exists(Backup(4).string() + ".partial"));

  // Leaves day 3, with 30 coins, as the only complete backup, so a restore that gives 30 cannot
  // have used anything newer.
  fs::remove(Backup(4));
  // Kills later and later until one lands during a copy.
  bool cutShort = false;
  // Delays of 0, 2, 4 and so on up to 200 ms, since how long a copy takes depends on the machine.
  for (int delayMs = 0; delayMs <= 200 && !cutShort; delayMs += 2) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::string error;
      StoreBackups::BackUp(path.string(), Date(5), error);
      // _exit skips the destructors and exit handlers the child inherited, which belong to the
      // parent's test run.
      _exit(0);
    }
    // A child that has already finished stays a zombie until waitpid, so a late kill cannot reach
    // another process with the same number.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // SIGKILL leaves no chance to clean up, so a .partial file still there means the kill came
    // during the copy.
    cutShort = fs::exists(Backup(5).string() + ".partial");
    // A finished copy is whole; an unfinished one has no backup's name.
    if (fs::exists(Backup(5))) {
      EXPECT_EQ(IntegrityOf(Backup(5)), "ok");
      // A finished copy would be the newest good backup and win the restore below, so it is
      // removed before the next try.
      fs::remove(Backup(5));
    }
  }
  if (!cutShort) GTEST_SKIP() << "no kill landed during a copy";
  OverwriteMiddle(path);
  LogCapture capture;
  auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
  // The leftover bears the date of day 5, newer than day 3, and still must not be chosen.
  EXPECT_EQ(s->repair().backupDate, Date(3));
  EXPECT_EQ(s->GetInt("coins"), 30);
  std::string error;
  // The clock is on day 4 while the leftover belongs to day 5, so the clean-up must reach
  // temporary files of other dates as well.
  ASSERT_TRUE(StoreBackups::BackUpNow(path.string(), error)) << error;
  for (const auto& name : Names(folder)) EXPECT_EQ(name.find(".partial"), std::string::npos) << name;
}
}  // namespace
