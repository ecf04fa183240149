// The I/O-error table: every open, read, write, sync and lock of the store's
// opening, a class purchase and a semester end fails in turn (once, or from
// then on), the disk fills at every write in turn, and another program holds
// the lock. The game keeps running, the file always holds the state before or
// after each operation, never a mix, a change the disk refused is told, and
// once the fault clears the file and the game agree again: nothing the player
// did is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "FaultVfs.h"
#include "SchoolFixture.h"
#include "building/ClassManager.h"
#include "core/PrefArrays.h"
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

// How many of the file's rows the store reads back as they are on disk.
size_t RowsHeld(const PrefsStore& store, const Rows& rows) {
  size_t held = 0;
  for (const auto& [key, row] : rows) {
    const std::string kind = row.substr(0, row.find(':')), value = row.substr(row.find(':') + 1);
    if (!store.HasKey(key)) continue;
    if (kind == "int") {
      held += std::to_string(store.GetInt(key)) == value;
    } else if (kind == "float") {
      held += store.GetFloat(key) == static_cast<float>(std::stod(value));
    } else {
      held += store.GetString(key) == value;
    }
  }
  return held;
}

struct Fault {
  const char* name;
  FaultVfs::Op op;
  bool persistent;
  bool diskFull;
  bool busy = false;  // another program holds the save's write lock
};

// A save in a folder of its own, opened through the failing VFS.
class FaultFolder : public ::testing::Test {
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
    Clear();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Close() {
    PrefsStore::SetCurrent(nullptr);
    store_.reset();  // closing tries what is still unwritten once more
  }
  void Reopen() {
    Close();
    std::string error;
    store_ = SqlitePrefsStore::Open(path_, &error);
    ASSERT_TRUE(store_) << error;
    PrefsStore::SetCurrent(store_.get());
  }
  // The fault clears.
  void Clear() {
    vfs.Clear();
    sqlite3_close(holder_);  // its transaction ends with it
    holder_ = nullptr;
  }
  // The lock of the file at path_; none while no file is there.
  void HoldWriteLock() {
    if (!fs::exists(path_)) return;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &holder_, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Files next to the save: a fault is no reason to set the save aside.
  int FilesBesideTheSave() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_))
      n += e.path().filename().string().find(".sqlite3.") != std::string::npos;
    return n;
  }
  FaultVfs vfs;  // outlives the store opened through it
  std::string dir_, path_;
  std::unique_ptr<SqlitePrefsStore> store_;
  sqlite3* holder_ = nullptr;
};

class SqliteIoErrorTest : public FaultFolder, public ::testing::WithParamInterface<Fault> {
 protected:
  void Arm(int n) {
    vfs.Reset();
    if (GetParam().busy)
      HoldWriteLock();
    else if (GetParam().diskFull)
      vfs.FillAt(n);
    else
      vfs.FailAt(GetParam().op, n, GetParam().persistent);
  }
};

// The game's own state and the store say the same.
void ExpectGameMatchesStore() {
  const PrefsStore& p = PrefsStore::current();
  const InitScript& init = *InitScript::THIS;
  const ClassManager& cm = *ClassManager::THIS;
  EXPECT_EQ(p.GetInt("TotalClass", -1), init.totalclass);
  EXPECT_EQ(p.GetInt("TotalSemester", -1), init.totalSemester);
  EXPECT_EQ(p.GetFloat("HeartAmount", -1), init.heart);
  EXPECT_EQ(p.GetFloat("FeatherAmount", -1), init.feather);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorTypes"), cm.floorType);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorLVs"), cm.floorlv);
}

// The store opens while the disk fails: it either reads the save whole or runs
// from memory saying so, and never changes or sets aside the file for it.
TEST_P(SqliteIoErrorTest, TheStoreOpensWholeOrSaysItCannotSave) {
  {
    std::string error;
    auto s = SqlitePrefsStore::Open(path_, &error);
    ASSERT_TRUE(s) << error;
    PrefsStore::SetCurrent(s.get());
    SeedSavedSchool(3, 7);
    s->SetFloat("HeartAmount", 1234.5f);
    s->SetString("SkinName", "winter");
    PrefsStore::SetCurrent(nullptr);
  }
  const Rows saved = FileRows(path_);
  ASSERT_GT(saved.size(), 10u);
  int cases = 0;
  for (int n = 1; n < 200; ++n) {
    SCOPED_TRACE("opening fault " + std::to_string(n));
    Arm(n);
    std::unique_ptr<PrefsStore> opened = SqlitePrefsStore::OpenOrFallBack(path_);
    const bool fired = vfs.fired() || holder_;
    ASSERT_TRUE(opened);
    const size_t held = RowsHeld(*opened, saved);
    EXPECT_TRUE(held == saved.size() || (held == 0 && opened->unsaved()))
        << "holds " << held << " of " << saved.size() << " rows";
    if (!opened->unsaved()) {
      EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(opened.get()), nullptr);
    }
    opened.reset();
    Clear();
    EXPECT_EQ(FileRows(path_), saved);
    EXPECT_EQ(FilesBesideTheSave(), 0);
    ++cases;
    if (!fired || GetParam().busy || testing::Test::HasFailure()) break;
  }
  RecordProperty("cases", cases);
}

TEST_P(SqliteIoErrorTest, EveryNthFailureLeavesTheStateBeforeOrAfterEachOperation) {
  std::unique_ptr<School> school;
  int built = 0;
  // A school of one class on a new file; again when the storeys run out.
  const auto fresh = [&] {
    school.reset();
    school = std::make_unique<School>(SavedSchool(1));
    school->t.Step(2);
    Close();
    fs::remove(path_);
    Reopen();
    SeedSavedSchool(1);  // the file holds the school the game plays
    // Few enough hearts that every price shows in the stored balance.
    InitScript::THIS->AddHeart(1e7f);
    InitScript::THIS->AddFeather(1e6f);
    built = 1;
  };
  fresh();
  const auto buy = [&] {
    school->Press("Floor" + std::to_string(built + 1) + "/PlusButton");
    school->Press("NewClassPanel/Panel/ConfirmButton");
  };
  const struct {
    const char* name;
    std::function<void()> run;
    bool purchase;
    bool saveDeleted;  // first: the commit then opens and writes a new file
  } operations[] = {
      {"class purchase", buy, true, false},
      {"class purchase after the save was deleted", buy, true, true},
      {"semester end", [&] { school->game().GameEndButton(); }, false, false},
  };
  int cases = 0;
  for (const auto& operation : operations) {
    const bool purchase = operation.purchase;
    for (int n = 1; n < 400; ++n) {
      SCOPED_TRACE(std::string(operation.name) + " fault " + std::to_string(n));
      if (built >= 10) fresh();
      School& s = *school;
      // Set up outside the fault: a started semester, the site of the next class.
      if (!purchase) {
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
      // The state before: with the save deleted, the one the game then holds.
      const Rows before = FileRows(path_);
      if (operation.saveDeleted)
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(path_ + side);
      Arm(n);
      operation.run();
      s.t.Step();
      const bool fired = vfs.fired() || holder_;
      const Rows during = FileRows(path_);
      const bool unsaved = store_->unsaved();
      Clear();
      Reopen();
      const Rows after = FileRows(path_);
      // No file at all is the deletion's doing, until a new one can be made.
      EXPECT_TRUE(during == before || during == after || (operation.saveDeleted && during.empty()))
          << "the file holds a mix";
      // An operation the disk did not take is told to the player ("cannot save").
      if (during != after) {
        EXPECT_TRUE(unsaved) << "the operation was not saved, silently";
      }
      EXPECT_NE(before, after) << "the operation left nothing on disk";
      EXPECT_EQ(FilesBesideTheSave(), 0);
      ExpectGameMatchesStore();
      if (purchase) {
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
      if (!fired || GetParam().busy || testing::Test::HasFailure()) break;
    }
  }
  EXPECT_GE(cases, 2);
  RecordProperty("cases", cases);
}

// While the disk stays out, each player action adds one refused change; a
// commit then tries the disk once, not once per change still waiting (each
// try may wait for a lock or a slow disk), and the first commit after the
// disk is back writes every one of them.
TEST_F(FaultFolder, ACommitTriesALastingFaultOnceHoweverManyChangesWait) {
  Reopen();
  vfs.FailAt(FaultVfs::kWrite, 1, true);
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(store_->SetInt("change" + std::to_string(i), i));
  vfs.Reset();
  EXPECT_FALSE(store_->SetInt("one more", 1));
  EXPECT_EQ(vfs.seen()[FaultVfs::kWrite], 1);
  Clear();
  EXPECT_TRUE(store_->SetInt("back", 1));
  const Rows rows = FileRows(path_);
  EXPECT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows.count("change11"), 1u);
  EXPECT_EQ(rows.count("one more"), 1u);
}

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Faults, SqliteIoErrorTest,
    ::testing::Values(
        Fault{"open", FaultVfs::kOpen, false, false}, Fault{"open_persistent", FaultVfs::kOpen, true, false},
        Fault{"read", FaultVfs::kRead, false, false}, Fault{"read_persistent", FaultVfs::kRead, true, false},
        Fault{"write", FaultVfs::kWrite, false, false}, Fault{"write_persistent", FaultVfs::kWrite, true, false},
        Fault{"sync", FaultVfs::kSync, false, false}, Fault{"sync_persistent", FaultVfs::kSync, true, false},
        Fault{"lock", FaultVfs::kLock, false, false}, Fault{"lock_persistent", FaultVfs::kLock, true, false},
        Fault{"disk_full", FaultVfs::kWrite, true, true}, Fault{"busy", FaultVfs::kOps, true, false, true}),
    FaultName);
}  // namespace
