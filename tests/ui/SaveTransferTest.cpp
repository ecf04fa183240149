// The settings panel's export and import, pressed through the real buttons of
// the school scene on a real save file in a folder of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "SchoolFixture.h"
#include "TestFiles.h"
#include "core/SaveExport.h"
#include "platform/Clock.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"
#include "ui/SaveTransfer.h"
#include "ui/ShortNotice.h"

namespace {
using testkit::InChild;
const auto Bytes = testkit::FileBytes;
namespace fs = std::filesystem;

// The names in the folder, but the store's own files (which play writes).
std::set<std::string> Names(const fs::path& dir) {
  // A set, so that two listings compare equal whatever order the folder gives them in. The prefix
  // also hides files the store puts beside its own, while a backup named "prefs-before-import-"
  // still counts.
  std::set<std::string> out;
  for (const auto& f : fs::directory_iterator(dir))
    if (!f.path().filename().string().starts_with("prefs.sqlite3")) out.insert(f.path().filename().string());
  return out;
}

class SaveTransferTest : public ::testing::Test {
 protected:
  SaveTransferTest() {
    // mkdtemp writes the final name over the X characters in this same string, so templ holds the
    // real folder afterwards. If it fails, dir stays empty.
    std::string templ = (fs::temp_directory_path() / "qh-saveui-XXXXXX").string();
    dir = mkdtemp(templ.data()) ? templ : std::string();
    std::string error;
    disk = SqlitePrefsStore::Open(StorePath(), &error);
    EXPECT_TRUE(disk) << error;
    Clock::SetCurrent(&clock);
  }
  ~SaveTransferTest() override {
    // The order matters: the school goes first because it still uses the store, then the current
    // store is unset, and only then is the store itself destroyed, so nothing points at a dead
    // one.
    school.reset();
    PrefsStore::SetCurrent(nullptr);
    disk.reset();
    std::error_code ec;
    // A test may have taken away the right to write in the folder, which would stop its files from
    // being removed. The error_code forms are used so that no exception leaves the destructor.
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  std::string StorePath() const { return (fs::path(dir) / "prefs.sqlite3").string(); }

  // The school on the save file, seeded with `classes` classes and `hearts`, rebuilt as the game does on an import.
  School& Open(int classes, float hearts) {
    // The old school is destroyed before the new one is built, since both would use the same
    // statics, such as InitScript::THIS.
    school.reset();
    school = std::make_unique<School>([&, classes, hearts] {
      // The store has to be current before the seeding, and both come before the scene is built,
      // so the school starts from the rows on disk. Zero for classes or hearts leaves that part
      // unseeded.
      PrefsStore::SetCurrent(disk.get());
      if (classes > 0) SeedSavedSchool(classes);
      if (hearts > 0) disk->SetFloat("HeartAmount", hearts);
    });
    // An accepted import builds the school anew through this function, so it has to be set before
    // a test presses the import button.
    school->t.loop->restartBuild = [](Scene& s) { BuildSchoolScene(s, GameConfig{QH_SOURCE_DATA_DIR}); };
    school->t.Step(2);
    return *school;
  }
  std::string Message() {
    // A missing label gives a readable text instead of a null access, so the failed comparison
    // shows what was wrong.
    GameObject* o = school->Find("TransferMessage");
    return o ? o->GetComponent<Text>()->text : "(no message)";
  }
  bool Shown(const std::string& name) {
    GameObject* o = school->Find(name);
    // An object that does not exist counts as not shown, and so does one that is on itself but
    // sits under a parent that is off.
    return o && o->activeInHierarchy();
  }
  std::vector<SaveExport::Entry> StoreRows() {
    std::vector<SaveExport::Entry> rows;
    std::string error;
    // Reads the file by its path and not through the open store, so the tests compare what has
    // reached the disk and not what is held in memory.
    EXPECT_TRUE(SaveExport::ReadStore(StorePath(), rows, error)) << error;
    return rows;
  }
  // Opens the settings and presses the export button.
  void ExportThroughThePanel() {
    school->Tap("SettingsButton");
    school->Tap("ExportSaveButton");
  }
  // Opens the list and chooses its row n.
  void ChooseInTheList(int row) {
    // The import button sits in the settings, which may still be open from an export or a refused
    // import; they are opened only when they are not.
    if (!Shown("SettingPanel")) school->Tap("SettingsButton");
    school->Tap("ImportSaveButton");
    ASSERT_TRUE(Shown("SaveImportList"));
    school->Tap("SaveImportList/Panel/Row" + std::to_string(row));
    ASSERT_TRUE(Shown("SaveImportConfirm"));
  }

  std::string dir;
  std::unique_ptr<SqlitePrefsStore> disk;
  // Fixes the day, since the export names are made from it and the tests expect them to the
  // letter.
  FakeClock clock{{2026, 12, 24, 10, 30, 0}};
  std::unique_ptr<School> school;
};

TEST_F(SaveTransferTest, ExportWritesTheWholeSaveByDateAndNeverReplacesAnEarlierOne) {
  Open(2, 4321);
  ExportThroughThePanel();
  const fs::path first = fs::path(dir) / "quillhaven-save-2026-12-24.json";
  ASSERT_TRUE(fs::exists(first)) << Message();
  EXPECT_EQ(Message(), "Saved as quillhaven-save-2026-12-24.json");
  std::vector<SaveExport::Entry> exported;
  std::string error;
  ASSERT_TRUE(SaveExport::ReadFile(first.string(), exported, error)) << error;
  // Checked in both directions: the file reads back to the rows of the store, and the rows written
  // out again give the same bytes.
  EXPECT_EQ(exported, StoreRows());
  EXPECT_EQ(Bytes(first), SaveExport::ToJson(StoreRows()));

  // A second export the same day, of a school that changed, goes beside the first.
  const std::string before = Bytes(first);
  // Changes the save so that the second file must differ from the first. With equal contents, an
  // overwritten first file would go unnoticed.
  InitScript::THIS->AddHeart(1000);
  school->Tap("ExportSaveButton");
  const fs::path second = fs::path(dir) / "quillhaven-save-2026-12-24-2.json";
  ASSERT_TRUE(fs::exists(second)) << Message();
  EXPECT_EQ(Message(), "Saved as quillhaven-save-2026-12-24-2.json");
  EXPECT_EQ(Bytes(first), before);
  EXPECT_NE(Bytes(second), before);
  // The next day starts its own name again.
  clock.Advance(24 * 3600);
  school->Tap("ExportSaveButton");
  EXPECT_TRUE(fs::exists(fs::path(dir) / "quillhaven-save-2026-12-25.json")) << Message();
}

TEST_F(SaveTransferTest, AnExportTheDiskRefusesSaysWhyAndLeavesNoFile) {
  Open(2, 4321);
  // Opened once in the parent, so each child starts with the panel already on screen and has only
  // the export button left to press.
  school->Tap("SettingsButton");
  struct Case {
    const char* what;
    std::function<void()> fault;  // made in the child, before the press
    const char* reason;
  };
  const Case cases[] = {
      {"full disk",
       [] {
         // Soft and hard limit are both 512 bytes, so a longer export is refused after its first
         // part is written. That makes the check for a leftover piece meaningful.
         const rlimit limit{512, 512};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       "File too large"},
      {"a folder that takes no files",
       [this] {
         ::chmod(dir.c_str(), 0555);
         // Root writes anywhere: play as nobody, who can still read the save.
         if (::geteuid() == 0 && ::setuid(65534) != 0) _exit(4);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::chmod(StorePath().c_str(), 0644);
    const auto before = Names(dir);
    // A file size limit and a changed user last for the rest of the process, so the fault is kept
    // in a child. The findings come back as text, because a failed expectation in the child would
    // not count in the parent.
    const std::string problems = InChild([&]() -> std::string {
      c.fault();
      school->Tap("ExportSaveButton");
      std::string p;
      const std::string m = Message();
      if (!m.starts_with("Export failed: ")) p += "message \"" + m + "\"; ";
      if (m.find(c.reason) == std::string::npos) p += "no reason \"" + std::string(c.reason) + "\" in \"" + m + "\"; ";
      return p;
    });
    EXPECT_EQ(problems, "");
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(Names(dir), before) << "no export and no piece of one";
  }
}

TEST_F(SaveTransferTest, AnImportThroughThePanelRestoresTheExportedSchool) {
  Open(2, 4321);
  ExportThroughThePanel();
  const auto exported = StoreRows();
  // Play on: another class and more hearts, then go back to the export.
  InitScript::THIS->AddHeart(99999);
  disk->SetInt("TotalClass", 3);
  // Guards the test itself: if play had not changed the stored rows, their being equal after the
  // import would prove nothing.
  ASSERT_NE(StoreRows(), exported);

  ChooseInTheList(0);
  EXPECT_NE(school->Find("SaveImportConfirm/Panel/File")->GetComponent<Text>()->text.find("2026-12-24"),
            std::string::npos);
  school->Tap("SaveImportConfirm/Panel/ImportButton");
  school->t.Step(2);
  EXPECT_EQ(StoreRows(), exported);
  // The import replaced the school, so the values below are read from the new InitScript. Its
  // hearts must be 4321 and not the 104,320 reached by playing on.
  ASSERT_NE(InitScript::THIS, nullptr);
  EXPECT_EQ(InitScript::THIS->heart, 4321);
  EXPECT_EQ(InitScript::THIS->totalclass, 2);
  // The result is told by a notice, because the rebuilt school starts with the settings closed and
  // their message line out of sight.
  EXPECT_EQ(ShortNotice::THIS->shown(), "Loaded the save of 2026-12-24");
  EXPECT_FALSE(Shown("SaveImportList"));
  EXPECT_FALSE(Shown("SettingPanel"));
  // The earlier school is kept beside the store.
  int backups = 0;
  for (const auto& f : fs::directory_iterator(dir))
    backups += f.path().filename().string().starts_with("prefs-before-import-");
  EXPECT_EQ(backups, 1);
}

TEST_F(SaveTransferTest, ARefusedImportSaysWhyAndChangesNothing) {
  Open(2, 4321);
  ExportThroughThePanel();
  const fs::path good = fs::path(dir) / "quillhaven-save-2026-12-24.json";
  const std::string text = Bytes(good);
  // The good export is removed so that the damaged file written below is the one in row 0 of the
  // list.
  fs::remove(good);
  std::string wrongSum = text;
  wrongSum.replace(wrongSum.find("\"checksum\": \"fnv1a64:") + 22, 1, "0");
  std::string newer = text;
  // Both texts are 12 characters long, so nothing else in the file moves. The checksum is left as
  // it was, yet the answer must name the newer version.
  newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 9");
  const struct {
    const char* what;
    std::string body;
    const char* said;
  } cases[] = {
      {"truncated", text.substr(0, text.size() / 2),
       "Not imported: the file is cut short or damaged. Nothing changed."},
      {"wrong checksum", wrongSum, "Not imported: the file was changed (checksum mismatch). Nothing changed."},
      {"newer format", newer,
       "Not imported: it comes from a newer version of the game; update the game. Nothing changed."},
  };
  // Takes the school to 4821 hearts while the file holds 4321, so an import that went through
  // despite the refusal would show.
  InitScript::THIS->AddHeart(500);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(fs::path(dir) / "quillhaven-save-2026-12-20.json", std::ios::binary) << c.body;
    const auto rows = StoreRows();
    // Taken after the damaged file is written, so that the file itself does not count as a change.
    const auto names = Names(dir);
    // Kept to compare addresses: the same object afterwards means that the school was left
    // standing.
    InitScript* init = InitScript::THIS;
    ChooseInTheList(0);
    school->Tap("SaveImportConfirm/Panel/ImportButton");
    school->t.Step(2);
    EXPECT_EQ(Message(), c.said);
    EXPECT_EQ(StoreRows(), rows);
    EXPECT_EQ(Names(dir), names) << "no backup of a refused import";
    EXPECT_EQ(InitScript::THIS, init) << "the school was not rebuilt";
    EXPECT_EQ(InitScript::THIS->heart, 4821);
    EXPECT_FALSE(Shown("SaveImportConfirm"));
    EXPECT_FALSE(Shown("SaveImportList"));
    EXPECT_TRUE(Shown("SettingPanel"));
  }
}

TEST_F(SaveTransferTest, CancelAndTheBackKeyStepOutOneLayerAtATimeAndChangeNothing) {
  Open(2, 4321);
  ExportThroughThePanel();
  InitScript::THIS->AddHeart(500);
  const auto rows = StoreRows();
  const auto names = Names(dir);
  ChooseInTheList(0);
  school->Tap("SaveImportConfirm/Panel/CancelButton");
  EXPECT_FALSE(Shown("SaveImportConfirm"));
  EXPECT_TRUE(Shown("SaveImportList"));

  school->Tap("SaveImportList/Panel/Row0");
  ASSERT_TRUE(Shown("SaveImportConfirm"));
  // One row for each press: the first closes the confirmation and leaves the list, the second
  // closes the list. The settings stay open through both and go with a third press below.
  const std::vector<std::pair<bool, bool>> after = {{false, true}, {false, false}};  // confirmation, list
  for (const auto& [confirm, list] : after) {
    EventManager::TriggerEvent(Events::ESCKEY);
    school->t.Step();
    EXPECT_EQ(Shown("SaveImportConfirm"), confirm);
    EXPECT_EQ(Shown("SaveImportList"), list);
    EXPECT_TRUE(Shown("SettingPanel"));
  }
  EventManager::TriggerEvent(Events::ESCKEY);
  school->t.Step();
  EXPECT_FALSE(Shown("SettingPanel"));
  // A few more frames before the store is compared, so that a write made late would still be seen.
  school->t.Step(3);
  EXPECT_EQ(StoreRows(), rows);
  EXPECT_EQ(Names(dir), names);
  EXPECT_EQ(InitScript::THIS->heart, 4821);
}

TEST_F(SaveTransferTest, WithoutExportsTheListSaysSoAndOffersNothingToImport) {
  Open(1, 0);
  std::ofstream(fs::path(dir) / "notes.json") << "{}";  // not an export of ours
  school->Tap("SettingsButton");
  school->Tap("ImportSaveButton");
  ASSERT_TRUE(Shown("SaveImportList"));
  EXPECT_TRUE(Shown("SaveImportList/Panel/EmptyNote"));
  EXPECT_EQ(school->Find("EmptyNote")->GetComponent<Text>()->text,
            "No exported saves in the save folder yet. Export one first.");
  for (int i = 0; i < SaveTransfer::kRows; ++i) EXPECT_FALSE(Shown("SaveImportList/Panel/Row" + std::to_string(i)));
  school->Tap("SaveImportList/Panel/CloseButton");
  EXPECT_FALSE(Shown("SaveImportList"));
  EXPECT_TRUE(Shown("SettingPanel"));
}

TEST(SaveTransferNames, ExportsAreListedNewestFirstAndOnlyOurs) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("qh-saveui-names-" + std::to_string(getpid()));
  fs::remove_all(d);
  // Its name fits the pattern and its date would put it first, so it would head the list if
  // folders were not left out.
  fs::create_directories(d / "quillhaven-save-2026-12-31.json");  // a folder, not a file
  // Four of these are exports. The others fail on the ending, the month and day without leading
  // zeros, a number of 1, a letter for the number, or a wholly different name.
  for (const char* n :
       {"quillhaven-save-2026-12-24.json", "quillhaven-save-2026-12-24-2.json", "quillhaven-save-2026-12-24-10.json",
        "quillhaven-save-2025-01-05.json", "quillhaven-save-2026-12-24.json.tmp99", "quillhaven-save-2026-1-4.json",
        "quillhaven-save-2026-12-24-1.json", "quillhaven-save-2026-12-24-x.json", "prefs.sqlite3"})
    std::ofstream(d / n) << "x";
  std::vector<std::string> names;
  for (const auto& f : SaveTransfer::FindExports(d.string())) names.push_back(f.name + " " + f.day);
  // Within a day the numbers are compared as numbers, so 10 comes before 2, and the plain name,
  // the first export of its day, comes last.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "quillhaven-save-2026-12-24-10.json 2026-12-24", "quillhaven-save-2026-12-24-2.json 2026-12-24",
                       "quillhaven-save-2026-12-24.json 2026-12-24", "quillhaven-save-2025-01-05.json 2025-01-05"}));
  const DateTime day{2026, 12, 24, 23, 59, 0};
  // The first free number is taken, not the highest plus one: the plain name and 2 are in use, so
  // 3 is next although 10 exists.
  EXPECT_EQ(SaveTransfer::FreeExportName(d.string(), day), "quillhaven-save-2026-12-24-3.json");
  EXPECT_EQ(SaveTransfer::FreeExportName(d.string(), {2027, 1, 2}), "quillhaven-save-2027-01-02.json");
  fs::remove_all(d);
}

TEST_F(SaveTransferTest, AnImportDuringASpedUpSemesterRebuildsTheSchoolFromTheImportedSave) {
  Open(2, 4321);
  ExportThroughThePanel();
  const auto exported = StoreRows();
  // The export left the settings open; they are closed so that the start button can be reached.
  school->Tap("SettingPanel/Panel/CloseButton");
  school->Tap("StartButton");
  school->t.Step(90);
  ASSERT_TRUE(school->game().nowInGame);
  MainGameManager* before = MainGameManager::THIS;

  ChooseInTheList(0);
  // Pressed after the confirmation is open and right before the import, so that the speed-up is
  // still running when its school is destroyed and cannot end by itself.
  school->game().GameIngButton();  // a speed-up in progress when the school goes
  ASSERT_GT(Time::timeScale, 1);
  school->Tap("SaveImportConfirm/Panel/ImportButton");
  school->t.Step(2);
  ASSERT_NE(MainGameManager::THIS, nullptr);
  EXPECT_NE(MainGameManager::THIS, before);
  EXPECT_FALSE(school->game().nowInGame);
  // The scale is global and would outlive the old school, so the rebuild has to bring it back to
  // 1.
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(Shown("StartButton"));
  EXPECT_FALSE(Shown("EndButton"));
  EXPECT_EQ(InitScript::THIS->heart, 4321);
  EXPECT_EQ(StoreRows(), exported);
  int managers = 0;
  // Counts the root objects with an InitScript at or below them, inactive ones included. A second
  // one would mean that part of the old school was carried into the new scene.
  for (const auto& r : school->t.scene().roots()) managers += r->GetComponentInChildren<InitScript>(true) != nullptr;
  EXPECT_EQ(managers, 1) << "the kept start-up objects went with the old school";

  // The rebuilt school plays on.
  school->Tap("StartButton");
  school->t.Step(30);
  EXPECT_TRUE(school->game().nowInGame);
}

TEST_F(SaveTransferTest, AnImportTheDiskRefusesToWriteSaysSoAndKeepsTheSaveOnDisk) {
  Open(2, 4321);
  ExportThroughThePanel();
  InitScript::THIS->AddHeart(500);
  const auto rows = StoreRows();
  ChooseInTheList(0);
  // The disk fills once the backup is made: every row the import writes is refused.
  sqlite3* db = nullptr;
  // The triggers are stored in the database file, so they bind the game's own connection as well.
  // Each insert or update then fails, but deletes still work: an import that clears rows first has
  // to undo that for the rows to match below.
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db,
                   "CREATE TRIGGER full_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
                   "CREATE TRIGGER full_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Closed before the import, so that this second connection cannot hold a lock and cause a
  // different failure.
  sqlite3_close(db);
  school->Tap("SaveImportConfirm/Panel/ImportButton");
  school->t.Step(2);
  ASSERT_NE(InitScript::THIS, nullptr) << "the school is built again whatever the disk says";
  EXPECT_EQ(ShortNotice::THIS->shown(), "Import failed: the imported save could not be written to disk");
  EXPECT_EQ(Message(), "Import failed: the imported save could not be written to disk");
  // These rows include the 500 hearts added after the export, so falling back to the exported
  // state would fail here too.
  EXPECT_EQ(StoreRows(), rows) << "the file keeps the whole earlier save";
  EXPECT_TRUE(disk->unsaved());
}
}  // namespace
