// The key-value stores: the contract both backends share, the SQLite file
// itself, refused writes, and running on from memory when the file is unusable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FailingStore.h"
#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace {
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testkit::InChild;
using testkit::TempDir;

std::unique_ptr<SqlitePrefsStore> OpenSqlite(const fs::path& path) {
  std::string error;
  auto s = SqlitePrefsStore::Open(path.string(), &error);
  EXPECT_TRUE(s) << error;
  return s;
}

// A second, plain connection to the file, as any SQLite tool would open it.
class RawDb {
 public:
  explicit RawDb(const fs::path& path) { EXPECT_EQ(sqlite3_open(path.string().c_str(), &db_), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db_); }
  void Exec(const std::string& sql) {
    // sqlite3_exec may be given several statements separated by semicolons. It allocates the
    // message only on an error, so msg stays null on success; sqlite3_free accepts null, and
    // skipping it would leak the text.
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "") << "\n" << sql;
    sqlite3_free(msg);
  }
  // Each row's columns as text, joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    // If the statement did not prepare, st is still null: the loop is skipped, finalize does
    // nothing, and the caller gets an empty list beside the failed expectation.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (i) row += "|";
        // An SQL NULL comes back as a null pointer and is written as the word NULL, so the row
        // keeps its number of columns. Text is read up to its first zero byte.
        const unsigned char* t = sqlite3_column_text(st, i);
        row += t ? reinterpret_cast<const char*>(t) : "NULL";
      }
      rows.push_back(row);
    }
    sqlite3_finalize(st);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

// ---- The contract shared by both backends ----

struct MemoryBackend {
  static std::unique_ptr<PrefsStore> Make(const TempDir&) { return std::make_unique<MemoryPrefsStore>(); }
};
struct SqliteBackend {
  static std::unique_ptr<PrefsStore> Make(const TempDir& dir) { return OpenSqlite(dir / "prefs.sqlite3"); }
};

// Each typed test below is run once with MemoryBackend and once with SqliteBackend, and works
// through the PrefsStore interface alone, so a difference between the two shows up as a failure of
// one instantiation.
template <class Backend>
class PrefsContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = Backend::Make(dir);
    ASSERT_TRUE(store);
  }
  TempDir dir{"qh_prefs_"};
  std::unique_ptr<PrefsStore> store;
};
using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsContractTest, Backends);

TYPED_TEST(PrefsContractTest, StoresEachKindAndOverwrites) {
  PrefsStore& s = *this->store;
  EXPECT_TRUE(s.SetInt("i", -42));
  EXPECT_TRUE(s.SetFloat("f", 0.1f));
  EXPECT_TRUE(s.SetString("s", "퀼헤이븐"));
  EXPECT_EQ(s.GetInt("i"), -42);
  EXPECT_EQ(s.GetFloat("f"), 0.1f);
  EXPECT_EQ(s.GetString("s"), "퀼헤이븐");
  EXPECT_TRUE(s.HasKey("i"));
  EXPECT_FALSE(s.HasKey("missing"));

  EXPECT_TRUE(s.SetInt("i", 7));
  EXPECT_EQ(s.GetInt("i"), 7);
  EXPECT_TRUE(s.SetString("s", ""));
  EXPECT_TRUE(s.HasKey("s"));
  EXPECT_EQ(s.GetString("s", "default"), "");
}

TYPED_TEST(PrefsContractTest, MissingKeyOrAnotherKindGivesTheDefault) {
  // Reads are strict about the stored kind. Nothing is converted, not even int 5 to float 5.0 or
  // the text 12 to a number; a mismatch gives the same answer as a missing key, the caller's
  // default.
  PrefsStore& s = *this->store;
  ASSERT_TRUE(s.SetInt("int", 5));
  ASSERT_TRUE(s.SetFloat("float", 2.75f));
  ASSERT_TRUE(s.SetString("text", "12"));
  EXPECT_EQ(s.GetFloat("int", -1.5f), -1.5f);
  EXPECT_EQ(s.GetString("int", "d"), "d");
  EXPECT_EQ(s.GetInt("float", -1), -1) << "a float is not truncated into an int";
  EXPECT_EQ(s.GetString("float", "d"), "d");
  EXPECT_EQ(s.GetInt("text", -1), -1) << "digits in a text are not an int";
  EXPECT_EQ(s.GetFloat("text", -1.5f), -1.5f);
  EXPECT_EQ(s.GetInt("missing", 9), 9);
  EXPECT_EQ(s.GetFloat("missing", 9.5f), 9.5f);
  EXPECT_EQ(s.GetString("missing", "d"), "d");

  // Setting another kind replaces the value and its kind.
  ASSERT_TRUE(s.SetString("int", "now text"));
  EXPECT_EQ(s.GetInt("int", -1), -1);
  EXPECT_EQ(s.GetString("int"), "now text");
}

TYPED_TEST(PrefsContractTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEverything) {
  PrefsStore& s = *this->store;
  ASSERT_TRUE(s.SetInt("a", 1));
  ASSERT_TRUE(s.SetInt("b", 2));
  EXPECT_TRUE(s.DeleteKey("a"));
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_EQ(s.GetInt("b"), 2);
  EXPECT_TRUE(s.DeleteAll());
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_TRUE(s.SetInt("a", 3)) << "usable after DeleteAll";
  EXPECT_EQ(s.GetInt("a"), 3);
}

TEST(MemoryPrefsStoreTest, RefusedWritesReturnFalseAndKeepTheOldValue) {
  MemoryPrefsStore s;
  ASSERT_TRUE(s.SetInt("k", 1));
  s.refuseWrites = true;
  EXPECT_FALSE(s.SetInt("k", 2));
  // A different kind for the same key is tried too, since a refusal must leave both the number 1
  // and its kind in place. This differs from the SQLite store below, which keeps a refused value
  // in memory.
  EXPECT_FALSE(s.SetFloat("k", 2.0f));
  EXPECT_FALSE(s.SetString("new", "x"));
  EXPECT_FALSE(s.DeleteKey("k"));
  EXPECT_FALSE(s.DeleteAll());
  EXPECT_EQ(s.GetInt("k"), 1);
  EXPECT_FALSE(s.HasKey("new"));
}

TEST(PrefsStoreCurrentTest, InstalledStoreIsCurrentAndNullRestoresABuiltInOne) {
  MemoryPrefsStore mine;
  PrefsStore::SetCurrent(&mine);
  EXPECT_EQ(&PrefsStore::current(), &mine);
  // mine lives on this test's stack, so it has to be uninstalled before the test returns;
  // otherwise current() would refer to a destroyed object.
  PrefsStore::SetCurrent(nullptr);
  EXPECT_NE(&PrefsStore::current(), &mine);
  EXPECT_TRUE(PrefsStore::current().SetInt("qh_current_probe", 1));
  EXPECT_EQ(PrefsStore::current().GetInt("qh_current_probe"), 1);
  PrefsStore::current().DeleteKey("qh_current_probe");
}

// ---- The SQLite file ----

class SqlitePrefsTest : public ::testing::Test {
 protected:
  TempDir dir{"qh_prefs_"};
  fs::path path = dir / "nested/deeper/prefs.sqlite3";  // directories are created on open
};

TEST_F(SqlitePrefsTest, ValuesSurviveClosingAndReopening) {
  // The quotes and the semicolon would break a statement put together from pasted text. The same
  // string is used below as a value and as a key, so both have to reach SQLite as bound
  // parameters.
  const std::string tricky = "O'Neil\"; DROP TABLE prefs;--";
  const std::string withNul("a\0b", 3);
  {
    auto s = OpenSqlite(path);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->SetInt("max", INT_MAX));
    EXPECT_TRUE(s->SetInt("min", INT_MIN));
    EXPECT_TRUE(s->SetFloat("tenth", 0.1f));
    EXPECT_TRUE(s->SetFloat("tiny", -1.5e-30f));
    EXPECT_TRUE(s->SetString("tricky", tricky));
    EXPECT_TRUE(s->SetString("nul", withNul));
    EXPECT_TRUE(s->SetString("empty", ""));
    EXPECT_TRUE(s->SetString(tricky, "key text is bound too"));
    EXPECT_TRUE(s->SetInt("gone", 1));
    EXPECT_TRUE(s->DeleteKey("gone"));
    // The float replaces the int under the same key. After the reopen the int read gives -1 and
    // the float read 3.5, which shows that the kind is stored in the file along with the value.
    EXPECT_TRUE(s->SetInt("rekinded", 3));
    EXPECT_TRUE(s->SetFloat("rekinded", 3.5f));
  }
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("max"), INT_MAX);
  EXPECT_EQ(s->GetInt("min"), INT_MIN);
  EXPECT_EQ(s->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(s->GetFloat("tiny"), -1.5e-30f);
  EXPECT_EQ(s->GetString("tricky"), tricky);
  EXPECT_EQ(s->GetString("nul"), withNul);
  EXPECT_TRUE(s->HasKey("empty"));
  EXPECT_EQ(s->GetString("empty", "default"), "");
  EXPECT_EQ(s->GetString(tricky), "key text is bound too");
  EXPECT_FALSE(s->HasKey("gone"));
  EXPECT_EQ(s->GetInt("rekinded", -1), -1);
  EXPECT_EQ(s->GetFloat("rekinded"), 3.5f);

  EXPECT_TRUE(s->DeleteAll());
  s.reset();
  s = OpenSqlite(path);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->HasKey("max"));
}

TEST_F(SqlitePrefsTest, FileIsAPlainPrefsTableWrittenThroughAtOnce) {
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->SetInt("coins", 120));
  ASSERT_TRUE(s->SetFloat("volume", 0.5f));
  ASSERT_TRUE(s->SetString("name", "Quill"));

  // Read by another connection while the store is still open: every Set is committed.
  RawDb raw(path);
  EXPECT_THAT(raw.Rows("SELECT name FROM sqlite_master WHERE type = 'table'"), ElementsAre("prefs"));
  // typeof gives SQLite's own storage class, which shows that numbers are stored as integer and
  // real and not as text, while kind is the store's label for them.
  EXPECT_THAT(raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              ElementsAre("coins|int|integer|120", "name|text|text|Quill", "volume|float|real|0.5"));
  ASSERT_TRUE(s->DeleteKey("name"));
  EXPECT_THAT(raw.Rows("SELECT key FROM prefs ORDER BY key"), ElementsAre("coins", "volume"));

  // And rows written by another program are read at open.
  raw.Exec(
      "INSERT INTO prefs(key, kind, value) VALUES('ext', 'int', 77), ('extf', 'float', 1.25), ('extt', 'text', 'hi')");
  s.reset();
  s = OpenSqlite(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("ext"), 77);
  EXPECT_EQ(s->GetFloat("extf"), 1.25f);
  EXPECT_EQ(s->GetString("extt"), "hi");
}

struct RefusalCase {
  const char* name;
  const char* trigger;
  // With a row in place, the refusal hits an update and the old 1 must survive; without one, it
  // hits an insert and no row may appear.
  bool lockedExistsBefore;
};

class SqliteRefusalTest : public SqlitePrefsTest, public ::testing::WithParamInterface<RefusalCase> {};

// The game runs on from memory: the refused value is what it reads, the file
// keeps its old one, and other keys go on saving.
TEST_P(SqliteRefusalTest, RefusedWriteKeepsTheNewValueInMemoryTheOldOnDiskAndIsLoggedOnce) {
  const RefusalCase& c = GetParam();
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  if (c.lockedExistsBefore) {
    ASSERT_TRUE(s->SetInt("locked", 1));
  }
  ASSERT_TRUE(s->SetInt("free", 1));
  // The trigger is stored in the file, so it also holds for the connection s already has open. The
  // temporary RawDb closes at the end of this statement and holds no lock afterwards.
  RawDb(path).Exec(c.trigger);

  LogCapture capture;
  EXPECT_FALSE(s->unsaved());
  EXPECT_FALSE(s->SetInt("locked", 2));
  EXPECT_FALSE(s->SetString("locked", "two"));
  EXPECT_FALSE(s->SetFloat("locked", 2.0f));
  // The refused row is still waiting at this point. It must not pull this write down with it, so
  // free reaches the disk while unsaved stays true for locked.
  EXPECT_TRUE(s->SetInt("free", 2)) << "other keys still write";
  ASSERT_EQ(capture.Lines().size(), 1u) << "logged once per store, not once per write";
  EXPECT_TRUE(capture.Contains("Could not write the save file"));
  EXPECT_TRUE(s->unsaved());

  EXPECT_EQ(s->GetFloat("locked"), 2.0f);
  EXPECT_EQ(s->GetInt("free"), 2);
  s.reset();
  auto reopened = OpenSqlite(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->HasKey("locked"), c.lockedExistsBefore);
  EXPECT_EQ(reopened->GetInt("locked", -1), c.lockedExistsBefore ? 1 : -1);
  EXPECT_EQ(reopened->GetInt("free"), 2);
}

// RAISE(ABORT) makes the statement fail, and the WHEN clause limits that to the key locked. The
// flag has to match the trigger: an update can be refused only where a row exists, so that case
// writes one before the trigger is added.
INSTANTIATE_TEST_SUITE_P(
    Triggers, SqliteRefusalTest,
    ::testing::Values(
        RefusalCase{
            "Update",
            "CREATE TRIGGER t BEFORE UPDATE ON prefs WHEN NEW.key='locked' BEGIN SELECT RAISE(ABORT,'no'); END;", true},
        RefusalCase{
            "Insert",
            "CREATE TRIGGER t BEFORE INSERT ON prefs WHEN NEW.key='locked' BEGIN SELECT RAISE(ABORT,'no'); END;",
            false}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// ---- Transactions, unchanged writes and retries ----

TEST_F(SqlitePrefsTest, ATransactionCommitsOnceWhenTheOutermostScopeEnds) {
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  // A second connection sees committed rows only, so raw tells what is on disk while reads through
  // s also show what is still pending.
  RawDb raw(path);
  {
    PrefsStore::Transaction outer(*s);
    EXPECT_TRUE(s->SetInt("a", 1));
    {
      PrefsStore::Transaction inner(*s);
      EXPECT_TRUE(s->SetString("b", "two"));
    }
    EXPECT_EQ(s->GetString("b"), "two") << "reads see the change at once";
    EXPECT_THAT(raw.Rows("SELECT key FROM prefs"), IsEmpty()) << "nothing is committed inside the scope";
    // a is set and deleted within the same transaction, so the file goes straight from empty to b
    // and c when outer ends.
    EXPECT_TRUE(s->DeleteKey("a"));
    EXPECT_TRUE(s->SetFloat("c", 3.5f));
  }
  EXPECT_FALSE(s->inTransaction());
  EXPECT_THAT(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), ElementsAre("b|two", "c|3.5"));
}

// What tells the world a change is saved must not run ahead of the file.
TEST_F(SqlitePrefsTest, AfterCommitRunsOnceTheOutermostScopeIsOnDiskOrAtOnceOutsideOne) {
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  RawDb raw(path);
  std::vector<std::string> seen;  // what each callback found in the file
  // Makes a callback that queries the file when it runs, not when it is registered, and notes the
  // keys found, as in inner:ab. The name is captured by copy because the parameter is gone once
  // onDisk returns.
  const auto onDisk = [&](const char* name) {
    return [&, name] {
      const auto rows = raw.Rows("SELECT key FROM prefs ORDER BY key");
      std::string keys;
      for (const auto& r : rows) keys += r;
      seen.push_back(std::string(name) + ":" + keys);
    };
  };
  s->AfterCommit(onDisk("outside"));
  EXPECT_THAT(seen, ElementsAre("outside:")) << "outside a transaction it runs at once";
  {
    PrefsStore::Transaction outer(*s);
    s->SetInt("a", 1);
    {
      PrefsStore::Transaction inner(*s);
      s->SetInt("b", 2);
      s->AfterCommit(onDisk("inner"));
    }
    s->AfterCommit(onDisk("outer"));
    EXPECT_EQ(seen.size(), 1u) << "nothing runs before the outermost scope ends";
  }
  // The callback registered in the inner scope waited for the outer one. Both find a and b on disk
  // and run in the order they were registered.
  EXPECT_THAT(seen, ElementsAre("outside:", "inner:ab", "outer:ab"));
  {
    // A later commit would run the two callbacks again if they were still queued, and seen would
    // grow from 3 to 5.
    PrefsStore::Transaction again(*s);
    s->SetInt("c", 3);
  }
  EXPECT_EQ(seen.size(), 3u) << "each callback runs once";
}

TEST(SqliteTransactionTest, ARefusedWriteInsideATransactionLeavesTheFileAsItWasAndTheNextCommitWritesItAll) {
  // Moving the refusal from the first to the third write covers a failure before anything was
  // written and one after two rows were, where those rows have to be rolled back.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("refused write " + std::to_string(n));
    FailingStore disk;
    SqlitePrefsStore& s = disk.store();
    ASSERT_TRUE(s.SetInt("x", 0));
    ASSERT_TRUE(s.SetInt("y", 0));
    disk.RefuseWriteNumber(n);
    {
      PrefsStore::Transaction tx(s);
      s.SetInt("x", 1);
      s.SetInt("y", 1);
      s.SetInt("z", 1);
    }
    EXPECT_TRUE(s.unsaved());
    EXPECT_EQ(s.GetInt("x") + s.GetInt("y") + s.GetInt("z"), 3) << "the game reads the new values";
    RawDb raw(disk.path());
    EXPECT_THAT(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), ElementsAre("x|0", "y|0"))
        << "all or nothing on disk";
    // The next change retries what is still unwritten.
    disk.DiskRecovers();
    // Writing w also carries the pending x, y and z, so four rows appear and the call can report
    // success.
    EXPECT_TRUE(s.SetInt("w", 1));
    EXPECT_THAT(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), ElementsAre("w|1", "x|1", "y|1", "z|1"));
  }
}

TEST_F(SqlitePrefsTest, WritingTheStoredValueAgainWritesNothing) {
  auto s = OpenSqlite(path);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->SetInt("i", 4));
  ASSERT_TRUE(s->SetFloat("f", 0.0f));
  ASSERT_TRUE(s->SetString("t", "x"));
  // Any write now would be refused and logged.
  RawDb(path).Exec(
      "CREATE TRIGGER no BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT,'no'); END;"
      "CREATE TRIGGER no2 BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT,'no'); END;");
  LogCapture capture;
  EXPECT_TRUE(s->SetInt("i", 4));
  EXPECT_TRUE(s->SetFloat("f", 0.0f));
  EXPECT_TRUE(s->SetString("t", "x"));
  EXPECT_TRUE(s->DeleteKey("missing"));
  EXPECT_THAT(capture.Lines(), IsEmpty());
  EXPECT_FALSE(s->unsaved());
  // Another kind, or the other zero, is a change.
  EXPECT_FALSE(s->SetFloat("f", -0.0f));
  // This shows that a write was tried. In C++ 0.0f == -0.0f is true, so a store that compared with
  // == would have taken the value as unchanged and reported nothing unsaved.
  EXPECT_TRUE(s->unsaved());
}

// ---- Running on from memory ----

TEST_F(SqlitePrefsTest, OpenOrFallBackOnAGoodPathGivesTheFileStoreSilently) {
  LogCapture capture;
  auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
  ASSERT_TRUE(s);
  EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
  EXPECT_THAT(capture.Lines(), IsEmpty());
}

TEST_F(SqlitePrefsTest, OpenOrFallBackOnAnUnusableFileRunsFromMemoryWithTheReadableRows) {
  // A regular file in the place of a directory: nothing can be created under file/sub, whatever
  // rights the test runs with.
  std::ofstream(dir / "file") << "a regular file";
  {
    // Another program holds the write lock: nothing is wrong with the file.
    auto s = OpenSqlite(dir / "locked.sqlite3");
    ASSERT_TRUE(s->SetInt("coins", 120));
    ASSERT_TRUE(s->SetString("name", "Quill"));
    ASSERT_TRUE(s->SetFloat("volume", 0.5f));
  }
  RawDb holder(dir / "locked.sqlite3");
  // The transaction is left open, so the lock lasts until holder is destroyed at the end of the
  // test, after the cases have run.
  holder.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
  const struct {
    const char* name;
    fs::path path;
    bool rowsReadable;
  } cases[] = {
      {"directory cannot be created", dir / "file/sub/prefs.sqlite3", false},
      {"file locked by another program", dir / "locked.sqlite3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    auto s = SqlitePrefsStore::OpenOrFallBack(c.path.string());
    ASSERT_TRUE(s);
    EXPECT_EQ(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr);
    EXPECT_EQ(capture.Lines().size(), 1u);
    if (c.rowsReadable) {
      EXPECT_EQ(s->GetInt("coins"), 120);
      EXPECT_EQ(s->GetString("name"), "Quill");
      EXPECT_EQ(s->GetFloat("volume"), 0.5f);
    } else {
      EXPECT_FALSE(s->HasKey("coins"));
    }
    EXPECT_TRUE(s->SetInt("coins", 4));
    EXPECT_EQ(s->GetInt("coins"), 4);
    EXPECT_TRUE(s->SetString("t", "x"));
    EXPECT_EQ(s->GetString("t"), "x");
    EXPECT_EQ(capture.Lines().size(), 1u) << "writes to memory log nothing more";
  }
}

// A save left by a clean quit (WAL mode, no -wal or -shm beside it) in a
// folder that cannot be written: no -shm can be made for it.
TEST_F(SqlitePrefsTest, OpenOrFallBackOnAReadOnlyFileKeepsTheReadableRows) {
  {
    auto s = OpenSqlite(path);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->SetInt("coins", 120));
    ASSERT_TRUE(s->SetFloat("volume", 0.5f));
    ASSERT_TRUE(s->SetString("name", "Quill"));
  }
  // SQLite removes the -wal and -shm files when the last connection closes cleanly. The case
  // depends on their absence, so it is checked before the permissions are taken away.
  ASSERT_FALSE(fs::exists(path.string() + "-shm"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(path.parent_path().c_str(), 0555), 0);

  const std::string problems = InChild(
      [&]() -> std::string {
        std::string p;
        // A user with full privileges passes permission checks regardless of the mode bits, and
        // the open would then succeed and prove nothing, so this is reported as a problem of its
        // own.
        if (::access(path.parent_path().c_str(), W_OK) == 0) return "the folder is still writable";
        LogCapture capture;
        auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
        if (dynamic_cast<SqlitePrefsStore*>(s.get())) p += "a file store on a read-only file; ";
        // The memory store counts as unsaved from the start, before a single write, because
        // nothing put into it will reach the file.
        if (!s->unsaved()) p += "not marked unsaved; ";
        if (capture.Lines().size() != 1) p += std::to_string(capture.Lines().size()) + " log lines; ";
        if (s->GetInt("coins") != 120) p += "coins " + std::to_string(s->GetInt("coins")) + "; ";
        if (s->GetFloat("volume") != 0.5f) p += "volume lost; ";
        if (s->GetString("name") != "Quill") p += "name lost; ";
        // Play goes on in memory.
        if (!s->SetInt("coins", 130) || s->GetInt("coins") != 130) p += "memory write failed; ";
        if (capture.Lines().size() != 1) p += "writes to memory logged; ";
        return p;
      },
      true);
  EXPECT_EQ(problems, "");

  // The file is left as it was.
  ASSERT_EQ(::chmod(path.parent_path().c_str(), 0755), 0);
  // Write permission on the folder had to come back before this open, because reading a WAL file
  // normally creates a -shm beside it. The 120 shows that the 130 set in memory did not reach the
  // file.
  RawDb raw(path);
  EXPECT_THAT(raw.Rows("SELECT value FROM prefs WHERE key = 'coins'"), ElementsAre("120"));
}

// ---- A damaged save is set aside ----

// The files beside path whose names start with path's name and `what`.
std::vector<fs::path> SetAsideFiles(const fs::path& path, const std::string& what) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(path.parent_path())) {
    const std::string name = e.path().filename().string();
    const std::string prefix = path.filename().string() + "." + what + "-";
    // rfind with start 0 matches at the front only. The -wal and -shm companions of a set-aside
    // file are left out, so one save counts once.
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
      out.push_back(e.path());
  }
  return out;
}

std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SqlitePrefsTest, ADamagedSaveIsSetAsideAndTheGameGoesOnWithANewFile) {
  // A real save with enough rows to span several pages.
  const auto writeGoodSave = [&] {
    auto s = OpenSqlite(path);
    // tx is declared after s and so ends first: the rows are committed together while the store is
    // still open, and then the file is closed.
    PrefsStore::Transaction tx(*s);
    // 400 texts of 40 bytes are 16,000 bytes, well past the 4096 that the truncated case keeps.
    // Row 27 is filled with b, since 27 % 26 is 1.
    for (int i = 0; i < 400; ++i) s->SetString("row" + std::to_string(i), std::string(40, 'a' + i % 26));
    s->SetInt("coins", 120);
  };
  const struct {
    const char* name;
    std::function<void()> damage;
    bool rowsKept;
  } cases[] = {
      {"random bytes", [&] { std::ofstream(path, std::ios::binary) << std::string(8192, '\x5a'); }, false},
      {"truncated",
       [&] {
         writeGoodSave();
         fs::resize_file(path, 4096);
       },
       false},
      {"overwritten in its middle",
       [&] {
         writeGoodSave();
         // Opening for both reading and writing keeps the contents; an ofstream by itself would
         // empty the file. From the middle at least 8,000 bytes remain, so the 4096 written here
         // do not change its length.
         std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(static_cast<std::streamoff>(fs::file_size(path) / 2));
         f << std::string(4096, '\x7f');
       },
       false},
      {"foreign table layout",
       [&] {
         // Readable rows, but no key constraint, so no upsert can be made on it.
         RawDb raw(path);
         raw.Exec(
             "CREATE TABLE prefs(key TEXT, kind TEXT, value);"
             "INSERT INTO prefs VALUES('coins', 'int', 120), ('name', 'text', 'Quill'), ('volume', 'float', 0.5)");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path.parent_path());
    fs::create_directories(path.parent_path());
    c.damage();
    const std::string damagedBytes = FileBytes(path);
    LogCapture capture;
    {
      auto s = SqlitePrefsStore::OpenOrFallBack(path.string());
      ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(s.get()), nullptr) << capture.Lines().front();
      EXPECT_FALSE(s->unsaved());
      ASSERT_EQ(capture.Lines().size(), 1u);
      EXPECT_TRUE(capture.Contains("is damaged")) << capture.Lines()[0];
      EXPECT_TRUE(s->repair().setAside);
      EXPECT_EQ(s->repair().rowsKept, c.rowsKept);
      EXPECT_EQ(s->GetInt("coins"), c.rowsKept ? 120 : 0);
      if (c.rowsKept) {
        EXPECT_EQ(s->GetString("name"), "Quill");
      }
      EXPECT_TRUE(s->SetInt("coins", 7));
    }
    // Kept aside byte for byte; the new file is a store that opens silently.
    const auto aside = SetAsideFiles(path, "damaged");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(FileBytes(aside[0]) == damagedBytes) << "the damaged file was changed";
    capture.Clear();
    auto again = SqlitePrefsStore::OpenOrFallBack(path.string());
    EXPECT_THAT(capture.Lines(), IsEmpty());
    EXPECT_FALSE(again->repair().setAside);
    EXPECT_EQ(again->GetInt("coins"), 7);
  }
}

// ---- The save deleted or replaced while the game runs ----

TEST_F(SqlitePrefsTest, ASaveDeletedOrReplacedWhilePlayingIsWrittenWholeToANewFile) {
  const fs::path other = dir / "other.sqlite3";
  const struct {
    const char* name;
    std::function<void()> act;
    const char* logged;
    bool replacementKept;
  } cases[] = {
      {"deleted", [&] { fs::remove(path); }, "was deleted", false},
      {"replaced",
       [&] {
         {
           RawDb raw(other);
           raw.Exec("CREATE TABLE t(x); INSERT INTO t VALUES(1)");
         }
         // On POSIX the rename takes over the name while the store still has the old file open, so
         // writes through that handle alone would no longer land at path.
         fs::rename(other, path);
       },
       "was replaced", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(path.parent_path());
    auto s = OpenSqlite(path);
    ASSERT_TRUE(s->SetInt("coins", 120));
    ASSERT_TRUE(s->SetString("name", "Quill"));
    c.act();
    LogCapture capture;
    // This is the first write after the change. It reports success because the store's contents
    // then lie in a new file, so the event is logged but nothing stays unsaved.
    EXPECT_TRUE(s->SetFloat("volume", 0.5f));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(c.logged)) << capture.Lines()[0];
    EXPECT_FALSE(s->unsaved());
    EXPECT_TRUE(s->SetInt("coins", 130));
    EXPECT_EQ(capture.Lines().size(), 1u) << "noticed once";
    {
      RawDb raw(path);
      // name was last set before the file went away, so finding it here shows that the whole
      // contents were written and not just later changes.
      EXPECT_THAT(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
                  ElementsAre("coins|130", "name|Quill", "volume|0.5"));
    }
    // The file that took the save's place is moved aside, not overwritten; after a deletion there
    // is nothing to move.
    EXPECT_EQ(SetAsideFiles(path, "replaced").size(), c.replacementKept ? 1u : 0u);
  }
}

// ---- A file-size limit ----

TEST_F(SqlitePrefsTest, AWritePastTheFileSizeLimitFailsLikeAFullDiskAndTheFileStaysWhole) {
  {
    auto s = OpenSqlite(path);
    ASSERT_TRUE(s->SetInt("coins", 120));
  }
  const std::string problems = InChild(
      [&]() -> std::string {
        std::string p;
        auto s = SqlitePrefsStore::Open(path.string(), &p);
        if (!s) return "cannot open: " + p;
        const rlimit limit{256 * 1024, 256 * 1024};
        // The limit binds the whole process, and a lowered hard limit cannot be raised again
        // without privileges, so it is set inside InChild and not in the test itself.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no rlimit";
        LogCapture capture;
        // The text is 1 MiB, four times the 256 KiB limit, so it cannot fit however the file is
        // laid out.
        if (s->SetString("big", std::string(1 << 20, 'x'))) p += "a write past the limit succeeded; ";
        if (!s->unsaved()) p += "not marked unsaved; ";
        if (!capture.Contains("Could not write the save file")) p += "not logged; ";
        // The big value is still pending in memory, yet 130 fits under the limit and has to be
        // saved by itself.
        if (!s->SetInt("coins", 130)) p += "a small write failed; ";
        return p;
      },
      false);
  EXPECT_EQ(problems, "");
  RawDb raw(path);
  EXPECT_THAT(raw.Rows("PRAGMA integrity_check"), ElementsAre("ok"));
  EXPECT_THAT(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), ElementsAre("coins|130"));
}

}  // namespace
