// The settings panel's import in the real program: pressed through a script
// while the school runs, it leaves the same state as the command-line import.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunCommand.h"
#include "TestFiles.h"

namespace {
const auto Bytes = testkit::FileBytes;
namespace fs = std::filesystem;

struct SaveImportPanelRun : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qh-import-panel-" + std::to_string(getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "played");
    fs::create_directories(dir / "fresh");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Store(const char* which) { return (dir / which / "prefs.sqlite3").string(); }
  int Run(const std::string& args) {
    return RunCommand(std::string(QH_GAME_BINARY) + " --headless --skip-intro " + args + " >/dev/null 2>&1").code;
  }
  int Script(const char* store, const std::string& steps) {
    const fs::path file = dir / "steps.txt";
    std::ofstream(file) << steps;
    return Run("--store " + Store(store) + " --script " + file.string());
  }
};

TEST_F(SaveImportPanelRun, AnImportFromTheSettingsWhilePlayingGivesTheSameStateAsTheCommandLine) {
  ASSERT_EQ(Run("--autoplay --semesters 2 --seed 7 --store " + Store("played")), 0);
  ASSERT_EQ(Script("played", "frames 5\npress SettingsButton\npress ExportSaveButton\n"), 0);
  fs::path exported;
  for (const auto& f : fs::directory_iterator(dir / "played"))
    if (f.path().filename().string().starts_with("quillhaven-save-")) exported = f.path();
  ASSERT_FALSE(exported.empty()) << "no export in the save folder";
  // Play on past the export, so the import has something to undo.
  ASSERT_EQ(Run("--autoplay --semesters 1 --seed 8 --store " + Store("played")), 0);

  ASSERT_EQ(Run("--store " + Store("fresh") + " --import-save " + exported.string()), 0);
  ASSERT_EQ(Script("fresh", "frames 10\ndump-state " + (dir / "cli.json").string() + "\n"), 0);

  // In the game: a semester running, the settings open, then the import.
  ASSERT_EQ(Script("played",
                   "frames 5\npress StartButton\nframes 60\npress SettingsButton\npress ImportSaveButton\n"
                   "press SaveImportList/Panel/Row0\npress SaveImportConfirm/Panel/ImportButton\nframes 10\n"
                   "dump-state " +
                       (dir / "panel.json").string() + "\n"),
            0);
  const std::string cli = Bytes(dir / "cli.json"), panel = Bytes(dir / "panel.json");
  ASSERT_FALSE(cli.empty());
  EXPECT_NE(cli.find("\"totalSemester\":3"), std::string::npos) << cli;
  EXPECT_EQ(panel, cli);
}
}  // namespace
