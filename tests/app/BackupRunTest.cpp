// Backups with the real program: the day's copy beside the save, and a save
// overwritten in its middle that starts again from it and says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "platform/Clock.h"

namespace {
namespace fs = std::filesystem;

struct GameRun {
  int code;
  std::string out, err;
};

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void OverwriteMiddle(const fs::path& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
  f << std::string(4096, '\x7f');
}

std::vector<std::string> Starting(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
      out.push_back(name);
  }
  return out;
}

std::string Today() {
  const DateTime t = SystemClock().Now();
  char s[16];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d", t.year, t.month, t.day);
  return s;
}

struct BackupRun : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qh-backup-run-" + std::to_string(getpid()));
  fs::path store = dir / "prefs.sqlite3";
  fs::path backups = dir / "backups";
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  GameRun Game(const std::string& args) {
    const fs::path err = dir.string() + ".err";
    const CommandResult r = RunCommand(std::string(QH_GAME_BINARY) + " --headless --store " + store.string() + " " +
                                       args + " 2>" + err.string());
    std::string e = Bytes(err);
    fs::remove(err);
    return {r.code, r.out, e};
  }
};

TEST_F(BackupRun, ASaveOverwrittenInItsMiddleStartsFromTheDaysBackupAndThePlayerIsTold) {
  // A played school; its day's copy is then made by an ordinary start.
  ASSERT_EQ(Game("--autoplay --semesters 2 --seed 7").code, 0);
  fs::remove_all(backups);
  const std::string before = Today();
  ASSERT_EQ(Game("--frames 3").code, 0);
  const std::string date = fs::exists(backups / ("prefs-" + before + ".sqlite3")) ? before : Today();
  const fs::path backup = backups / ("prefs-" + date + ".sqlite3");
  ASSERT_TRUE(fs::exists(backup));
  const std::string backupBytes = Bytes(backup);
  // A second start on the same day makes no second copy.
  ASSERT_EQ(Game("--frames 3").code, 0);
  EXPECT_EQ(Starting(backups, "prefs-").size(), 1u);
  EXPECT_TRUE(Bytes(backup) == backupBytes);
  const GameRun played = Game("--frames 0 --dump-state");
  ASSERT_NE(played.out.find("\"totalSemester\":3"), std::string::npos) << played.out;

  OverwriteMiddle(store);
  const std::string damaged = Bytes(store);
  const GameRun restored = Game("--frames 3 --lang en --dump-scene");
  EXPECT_EQ(restored.code, 0);
  EXPECT_NE(restored.out.find("\"text\":\"Save damaged; restored from " + date + ".\""), std::string::npos);
  EXPECT_NE(restored.err.find("restored from the backup of " + date), std::string::npos) << restored.err;
  EXPECT_EQ(Game("--frames 0 --dump-state").out, played.out);
  const auto aside = Starting(dir, "prefs.sqlite3.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(Bytes(dir / aside[0]) == damaged) << "the damaged file was changed";

  // With no backup left the game starts a new school, and says that instead.
  fs::remove_all(backups);
  OverwriteMiddle(store);
  const GameRun fresh = Game("--frames 3 --lang en --dump-scene");
  EXPECT_EQ(fresh.code, 0);
  EXPECT_NE(fresh.out.find("\"text\":\"Save damaged; starting a new school.\""), std::string::npos);
  EXPECT_NE(Game("--frames 0 --dump-state").out.find("\"totalSemester\":1"), std::string::npos);
  EXPECT_EQ(Starting(dir, "prefs.sqlite3.damaged-").size(), 2u);
}
}  // namespace

namespace {
// A save that cannot be used runs from memory: nothing there to copy.
TEST_F(BackupRun, AGameRunningFromMemoryMakesNoBackup) {
  fs::create_directories(store);  // a folder where the save file goes
  const GameRun r = Game("--frames 3");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("playing on from memory"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(backups));
}
}  // namespace
