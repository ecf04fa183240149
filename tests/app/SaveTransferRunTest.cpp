// --export-save and --import-save with the real program, as a player runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "RunCommand.h"

namespace {
namespace fs = std::filesystem;

// One finished run. The code comes from RunCommand, so -1 means the program did not exit normally.
struct GameRun {
  int code;
  std::string out;
  std::string err;
};

// The pipe behind RunCommand carries stdout only, so the shell sends stderr to errFile, which is
// read back once the program has ended. Each run overwrites that file, so one path can serve a
// whole test. The command is not quoted: args and paths must hold nothing the shell would split or
// expand.
GameRun Game(const std::string& args, const fs::path& errFile) {
  const std::string cmd = std::string(QH_GAME_BINARY) + " --headless " + args + " 2>" + errFile.string();
  const CommandResult r = RunCommand(cmd);
  std::ifstream e(errFile);
  std::stringstream ss;
  ss << e.rdbuf();
  return {r.code, r.out, ss.str()};
}

// A file that cannot be opened reads as an empty string, the same as an empty one.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every file of the folder with its bytes: "unchanged" means all of them.
std::map<std::string, std::string> Folder(const fs::path& dir) {
  // Keyed by file name, because directory_iterator gives no fixed order and two snapshots must
  // compare equal whatever the order was.
  std::map<std::string, std::string> out;
  for (const auto& f : fs::directory_iterator(dir)) out[f.path().filename().string()] = Bytes(f.path());
  return out;
}

// The process id keeps test processes running at the same time out of each other's folders. Tests
// within one process reuse the same paths, so SetUp clears what an earlier one left.
struct SaveTransferRun : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("qh-transfer-" + std::to_string(getpid()));
  fs::path err = fs::temp_directory_path() / ("qh-transfer-" + std::to_string(getpid()) + ".err");
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "played");
    fs::create_directories(dir / "fresh");
  }
  void TearDown() override {
    fs::remove_all(dir);
    fs::remove(err);
  }
  // Only the folder is made in SetUp, so the store file does not exist until a run of the game
  // creates it. The argument has to be "played" or "fresh".
  std::string Store(const char* which) { return (dir / which / "prefs.sqlite3").string(); }
};

TEST_F(SaveTransferRun, AnExportImportedIntoANewStoreGivesTheSameState) {
  ASSERT_EQ(Game("--autoplay --semesters 2 --seed 7 --store " + Store("played"), err).code, 0);
  const fs::path file = dir / "save.json";
  const GameRun ex = Game("--store " + Store("played") + " --export-save " + file.string(), err);
  ASSERT_EQ(ex.code, 0) << ex.err;
  EXPECT_NE(Bytes(file).find("\"int-array\""), std::string::npos);
  const GameRun im = Game("--store " + Store("fresh") + " --import-save " + file.string(), err);
  ASSERT_EQ(im.code, 0) << im.err;
  EXPECT_NE(im.out.find("imported"), std::string::npos) << im.out;

  // The two dumps differ in nothing but the store, so a difference in the output comes from the
  // import.
  const GameRun a = Game("--frames 0 --dump-state --store " + Store("played"), err);
  const GameRun b = Game("--frames 0 --dump-state --store " + Store("fresh"), err);
  ASSERT_EQ(a.code, 0);
  // Two equally blank states would also match each other. After two played semesters the counter
  // must read 3, which shows that there was something to carry over.
  EXPECT_NE(a.out.find("\"totalSemester\":3"), std::string::npos) << a.out;
  EXPECT_EQ(a.out, b.out);

  // Importing over a played save keeps the earlier one beside it.
  const GameRun again = Game("--store " + Store("played") + " --import-save " + file.string(), err);
  ASSERT_EQ(again.code, 0) << again.err;
  size_t backups = 0;
  // Each match adds 1. The earlier import went to the other folder, so exactly one backup is
  // expected here.
  for (const auto& f : fs::directory_iterator(dir / "played"))
    backups += f.path().filename().string().starts_with("prefs-before-import-");
  EXPECT_EQ(backups, 1u);
}

TEST_F(SaveTransferRun, ABadFileIsRefusedInOneLineWithCode2AndTheStoreUnchanged) {
  ASSERT_EQ(Game("--autoplay --semesters 1 --seed 3 --store " + Store("played"), err).code, 0);
  const fs::path good = dir / "good.json";
  ASSERT_EQ(Game("--store " + Store("played") + " --export-save " + good.string(), err).code, 0);
  const std::string text = Bytes(good);
  // Replaces the first match only. A pattern that is not in the export fails the test here instead
  // of quietly trying an unedited file. It has to be EXPECT, as ASSERT cannot be used in a lambda
  // that returns a value.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string s = text;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  // One zero and 70000 more, so 70001 elements.
  std::string longArray = "[0";
  for (int i = 0; i < 70000; ++i) longArray += ",0";
  longArray += "]";
  const size_t firstArray = text.find("\"kind\":\"int-array\",\"value\":");
  ASSERT_NE(firstArray, std::string::npos);
  // An array of ints has no brackets inside it, so the first ']' after the '[' closes it. The
  // replaced length, close - open + 1, takes in both brackets.
  const size_t open = text.find('[', firstArray), close = text.find(']', open);
  // Apart from the checksum case, the edits leave the exported checksum as it was and still expect
  // their own reason, so that reason has to be the one reported. In the zip case the space after
  // \x04 ends the escape; without it the 'a' would be read as another hex digit.
  const struct {
    const char* what;
    std::string body;
    const char* reason;
  } cases[] = {
      {"truncated", text.substr(0, text.size() * 2 / 3), "ends early"},
      {"not JSON", "PK\x03\x04 a zip file", "not JSON"},
      {"newer version", edited("\"version\": 1", "\"version\": 2"), "newer than this game reads"},
      {"wrong checksum", edited("\"checksum\": \"fnv1a64:", "\"checksum\": \"fnv1a64:0"), "checksum does not match"},
      {"value of the wrong kind", edited("\"kind\":\"int-array\"", "\"kind\":\"bool-array\""), "is not true or false"},
      {"text as an int", edited("\"kind\":\"text\"", "\"kind\":\"int\""), "is an int"},
      {"array past its bounds", std::string(text).replace(open, close - open + 1, longArray), "more than"},
  };
  // Taken after the export, as the last step before the refusals. The good and bad files lie one
  // folder up and so are not part of the snapshot.
  const auto before = Folder(dir / "played");
  for (const auto& c : cases) {
    const fs::path bad = dir / "bad.json";
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the game opens it.
    std::ofstream(bad, std::ios::binary) << c.body;
    const GameRun r = Game("--store " + Store("played") + " --import-save " + bad.string(), err);
    EXPECT_EQ(r.code, 2) << c.what;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
    // This also rules out a backup file: a refused import must not leave one behind.
    EXPECT_EQ(Folder(dir / "played"), before) << c.what;
  }
  const GameRun missing = Game("--store " + Store("played") + " --import-save " + (dir / "none.json").string(), err);
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("there is no file"), std::string::npos) << missing.err;
  // The fresh folder has never been played in, so there is no save to export, and the refusal must
  // not leave an output file either.
  const GameRun noSave = Game("--store " + Store("fresh") + " --export-save " + (dir / "x.json").string(), err);
  EXPECT_EQ(noSave.code, 2);
  EXPECT_NE(noSave.err.find("there is no save"), std::string::npos) << noSave.err;
  EXPECT_FALSE(fs::exists(dir / "x.json"));
}
}  // namespace
