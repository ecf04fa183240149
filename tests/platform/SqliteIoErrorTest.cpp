// The I/O-error table: every open, read, write, sync and lock of a class
// purchase and a semester end fails in turn (once, or from then on), and a
// full disk. The game keeps running, and the file always holds the state
// before or after each operation, never a mix; once the fault clears, the
// state after.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "FaultVfs.h"
#include "SchoolFixture.h"
#include "platform/SqlitePrefsStore.h"
#include "round/InitScript.h"

namespace fs = std::filesystem;

namespace {
using Rows = std::map<std::string, std::string>;

// The file as another program sees it (the real VFS, not the failing one).
Rows FileRows(const std::string& path) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind || ':' || value FROM prefs", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

struct Fault {
  const char* name;
  FaultVfs::Op op;
  bool persistent;
  bool diskFull;
};

class SqliteIoErrorTest : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "qh-ioerr-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(templ.data()));
    dir_ = templ;
    path_ = (fs::path(dir_) / "prefs.sqlite3").string();
  }
  void TearDown() override {
    PrefsStore::SetCurrent(nullptr);
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Reopen() {
    PrefsStore::SetCurrent(nullptr);
    store_.reset();  // closing tries what is still unwritten once more
    std::string error;
    store_ = SqlitePrefsStore::Open(path_, &error);
    ASSERT_TRUE(store_) << error;
    PrefsStore::SetCurrent(store_.get());
  }
  FaultVfs vfs;  // outlives the store opened through it
  std::string dir_, path_;
  std::unique_ptr<SqlitePrefsStore> store_;
};

TEST_P(SqliteIoErrorTest, EveryNthFailureLeavesTheStateBeforeOrAfterEachOperation) {
  const Fault& f = GetParam();
  std::unique_ptr<School> school;
  int built = 0;
  // A school of one class on a new file; again when the storeys run out.
  const auto fresh = [&] {
    school.reset();
    school = std::make_unique<School>(SavedSchool(1));
    PrefsStore::SetCurrent(nullptr);
    store_.reset();
    fs::remove(path_);
    school->t.Step(2);
    Reopen();
    InitScript::THIS->AddHeart(1e12f);
    InitScript::THIS->AddFeather(1e9f);
    built = 1;
  };
  fresh();
  const struct {
    const char* name;
    std::function<void()> run;
  } operations[] = {
      {"class purchase",
       [&] {
         school->Press("Floor" + std::to_string(built + 1) + "/PlusButton");
         school->Press("NewClassPanel/Panel/ConfirmButton");
       }},
      {"semester end", [&] { school->game().GameEndButton(); }},
  };
  int cases = 0;
  for (const auto& operation : operations) {
    for (int n = 1; n < 400; ++n) {
      SCOPED_TRACE(std::string(operation.name) + " fault " + std::to_string(n));
      if (built >= 10) fresh();
      School& s = *school;
      // Set up outside the fault: a started semester, the site of the next class.
      if (std::string(operation.name) == "semester end") {
        if (s.Find("GraduationPanel")->activeSelf()) {
          s.Press("GraduationPanel/Panel/ShowAllButton");
          s.Press("GraduationPanel/Panel/CloseButton");
        }
        s.t.Step(2);
        if (!s.game().nowInGame) s.Press("StartButton");
        s.t.Step(2);
      }
      s.t.Step();
      Reopen();
      const Rows before = FileRows(path_);
      vfs.Reset();
      if (f.diskFull) {
        vfs.DiskFull(true);
      } else {
        vfs.FailAt(f.op, n, f.persistent);
      }
      operation.run();
      school->t.Step();
      const bool fired = f.diskFull || vfs.fired();
      const Rows during = FileRows(path_);
      vfs.Clear();
      Reopen();
      const Rows after = FileRows(path_);
      EXPECT_TRUE(during == before || during == after) << "the file holds a mix";
      EXPECT_NE(before, after) << "the operation left nothing on disk";
      if (std::string(operation.name) == "class purchase") {
        ++built;
        EXPECT_EQ(after.at("TotalClass"), "int:" + std::to_string(built));
        // Finished at once, outside the fault, so the next site shows.
        s.t.Step(3);
        const std::string instant = "Floor" + std::to_string(built) + "/InstantButton";
        if (s.Find(instant) && s.Find(instant)->activeInHierarchy()) {
          s.Tap(instant);
          s.Tap("InstantBuildCompletePanel/Panel/ConfirmButton");
          s.t.Step(3);
        }
      }
      ++cases;
      if (f.diskFull || !fired || testing::Test::HasFailure()) break;
    }
  }
  // Opens and reads happen only when the store opens: those faults get one case each.
  EXPECT_GE(cases, 2);
  RecordProperty("cases", cases);
}

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Faults, SqliteIoErrorTest,
                         ::testing::Values(Fault{"open", FaultVfs::kOpen, false, false},
                                           Fault{"open_persistent", FaultVfs::kOpen, true, false},
                                           Fault{"read", FaultVfs::kRead, false, false},
                                           Fault{"read_persistent", FaultVfs::kRead, true, false},
                                           Fault{"write", FaultVfs::kWrite, false, false},
                                           Fault{"write_persistent", FaultVfs::kWrite, true, false},
                                           Fault{"sync", FaultVfs::kSync, false, false},
                                           Fault{"sync_persistent", FaultVfs::kSync, true, false},
                                           Fault{"lock", FaultVfs::kLock, false, false},
                                           Fault{"lock_persistent", FaultVfs::kLock, true, false},
                                           Fault{"disk_full", FaultVfs::kWrite, false, true}),
                         FaultName);
}  // namespace
