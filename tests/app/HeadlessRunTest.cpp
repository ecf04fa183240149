// The program itself, run headless as a player's tools run it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RunCommand.h"

namespace {
using RunResult = CommandResult;

// The arguments go into a shell command as they are, so spaces split them into separate options.
// Stderr is dropped, which leaves only stdout in the result for callers that parse it.
RunResult RunGame(const std::string& args) {
  return RunCommand(std::string(QH_GAME_BINARY) + " " + args + " 2>/dev/null");
}

// Trailing newlines go first, because otherwise rfind would stop at the final one and return an
// empty line. "a\nb\n\n" gives "b", text without a newline comes back whole, and empty text stays
// empty.
std::string LastLine(const std::string& s) {
  std::string t = s;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

// The process id in the folder name keeps test processes running at the same time apart. A file
// left under this name is removed, so the game starts without a save.
std::filesystem::path TempStore(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("qh-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto p = dir / name;
  std::filesystem::remove(p);
  return p;
}

TEST(HeadlessRun, ANewGameDumpsItsStartingStateAndLeavesAReadableStore) {
  const auto store = TempStore("new.sqlite3");
  const RunResult r = RunGame("--headless --frames 30 --store " + store.string() + " --dump-state");
  ASSERT_EQ(r.code, 0);
  const std::string json = LastLine(r.out);
  for (const char* field : {"\"heart\":500", "\"feather\":30", "\"stars\":1000", "\"totalclass\":0",
                            "\"totalSemester\":1", "\"floorType\":[]", "\"floorlv\":[]", "\"floorSpeedlv\":[]",
                            "\"floorFurniturelv\":[]", "\"floorNowTeacherlv\":[]", "\"floorTotalTeacherlv\":[]"})
    EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
  size_t flags = 0;
  // Stepping on by one character is enough, as "false" cannot overlap itself. One flag that starts
  // as true, or one flag added or dropped, moves the count away from 48.
  for (size_t at = json.find("false"); at != std::string::npos; at = json.find("false", at + 1)) ++flags;
  EXPECT_EQ(flags, 48u);

  sqlite3* db = nullptr;
  // Opening read-only does not create a missing file, so this fails if the game left no store
  // behind.
  ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // Preparing fails when there is no prefs table. The count yields one row even for an empty
  // table, so this proves the store readable, not filled.
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(HeadlessRun, BadOptionsExitWithTwoAndOneLine) {
  // The list mixes an unknown option, options without their value and values that are refused.
  // "--semesters 3" is refused here, where --autoplay is not given with it.
  for (const char* args : {"--bogus", "--frames", "--frames -3", "--lang fr", "--seed x", "--semesters 3", "--time-url",
                           "--time-url ftp://example.com/", "--time-url nonsense"}) {
    SCOPED_TRACE(args);
    const CommandResult r = RunCommand(std::string(QH_GAME_BINARY) + " --headless " + args + " 2>&1");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  EXPECT_EQ(RunGame("--help").code, 0);
}

TEST(HeadlessRun, AnUnwritableStoreDirectoryStillPlays) {
  // A plain file stands where the store's path needs a folder, so creating "sub" below it fails
  // even for root, whom permission bits would not stop.
  const auto blocker = TempStore("blocker");
  {
    FILE* f = std::fopen(blocker.c_str(), "w");
    std::fclose(f);
  }
  const RunResult r =
      RunGame("--headless --frames 3 --store " + (blocker / "sub" / "prefs.sqlite3").string() + " --dump-state");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(LastLine(r.out).find("\"stars\":1000"), std::string::npos);
}

// Output and error lines of one run, with an environment prefix.
std::string RunGameAllOutput(const std::string& env, const std::string& args) {
  // Only the text is returned, so callers cannot see a failed exit. An empty prefix leaves just a
  // leading space in the command.
  return RunCommand(env + " " + std::string(QH_GAME_BINARY) + " " + args + " 2>&1").out;
}

TEST(HeadlessRun, NeverLoadsTheSoundOrNetworkLibraries) {
  const auto store = TempStore("libs.sqlite3");
  // LD_DEBUG=files makes the glibc loader report the files it handles, including libraries opened
  // later by name.
  const std::string out = RunGameAllOutput("LD_DEBUG=files", "--headless --frames 3 --store " + store.string());
  // The search below looks for absent names and would pass on an empty trace, so a library the
  // game does use must show up first.
  ASSERT_NE(out.find("libsqlite3"), std::string::npos) << "the loader's trace is missing";
  for (const char* lib : {"libSDL2_mixer", "libcurl"}) EXPECT_EQ(out.find(lib), std::string::npos) << lib;
}

TEST(HeadlessRun, StatsPrintsOneLineOfCostsOnStderr) {
  const auto store = TempStore("stats.sqlite3");
  const RunResult quiet = RunGame("--headless --frames 5 --stats --store " + store.string());
  EXPECT_EQ(quiet.out.find("stats:"), std::string::npos) << "stdout stays machine-readable";
  const std::string out = RunGameAllOutput("", "--headless --frames 5 --stats --store " + store.string());
  const size_t at = out.find("stats: 5 frames, frame median ");
  ASSERT_NE(at, std::string::npos) << out;
  // Cutting the text at the newline makes the parts below count only when they stand on the stats
  // line itself.
  const std::string line = out.substr(at, out.find('\n', at) - at);
  for (const char* part : {" us, p99 ", " us, cpu ", " s (user ", " s, system ", " s), peak memory ", " MB"})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

// Started over SSH, say: no display and no driver chosen. The game says why in
// one line and stops, instead of running without a window until it is killed.
TEST(HeadlessRun, WithoutADisplayTheWindowedGameExitsWithOneLine) {
  const auto store = TempStore("nodisplay.sqlite3");
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
                          std::string(QH_GAME_BINARY) + " --frames 30 --store " + store.string() + " 2>&1";
  const auto [code, out] = RunCommand(cmd);
  ASSERT_NE(code, -1) << "it did not exit normally";
  EXPECT_EQ(code, 1) << out;  // 124 would be the timeout: it kept running
  // On empty output find gives npos and size() - 1 wraps round to the same value, so the one-line
  // check below would pass without this.
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;  // exactly one line, stdout and stderr together
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}
}  // namespace
