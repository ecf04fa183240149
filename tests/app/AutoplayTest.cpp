// The automatic player end to end: the real program, headless, fixed seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "core/CsvTable.h"

namespace {
std::string RunGame(const std::string& args, int* code) {
  const CommandResult r = RunCommand(std::string(QH_GAME_BINARY) + " " + args + " 2>/dev/null");
  *code = r.code;
  return r.out;
}

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) v.push_back(l);
  return v;
}

double Field(const std::string& line, const std::string& key, size_t from = 0) {
  const size_t at = line.find("\"" + key + "\":", from);
  return at == std::string::npos ? -1 : std::stod(line.substr(at + key.size() + 3));
}

// Checks one semester line: five graduates per class, paid as the tables say.
void ExpectPaidAsTheTablesSay(const std::string& l, const CsvTable& cost) {
  SCOPED_TRACE(l);
  const size_t g = l.find("\"graduates\":{");
  ASSERT_NE(g, std::string::npos);
  double hearts = 0, feathers = 0;
  int graduates = 0;
  for (int type = 0; type < 16; ++type) {
    const size_t at = l.find("\"" + std::to_string(type) + "\":[", g);
    if (at == std::string::npos || at > l.find("}", g)) continue;
    std::istringstream counts(l.substr(l.find('[', at) + 1));
    int perClass = 0;
    for (int grade = 0; grade < 5; ++grade) {
      int c = 0;
      char sep;
      counts >> c >> sep;
      perClass += c;
      (grade <= 2 ? hearts : feathers) += c * cost.Tolerant(33 + grade, 2 + type);
    }
    EXPECT_EQ(perClass, 5) << "class type " << type;
    graduates += perClass;
  }
  EXPECT_EQ(graduates, 5 * Field(l, "classes"));
  const size_t payout = l.find("\"payout\":");
  EXPECT_DOUBLE_EQ(Field(l, "heart", payout), hearts);
  EXPECT_DOUBLE_EQ(Field(l, "feather", payout), feathers);
  // Balances never go below zero: every purchase was checked against them.
  EXPECT_GE(Field(l, "heart"), 0);
  EXPECT_GE(Field(l, "feather"), 0);
}

// Three semester lines and the dumped state after them: each semester paid as the tables say.
void ExpectThreeSemestersPaidAsTheTablesSay(const std::string& out) {
  const auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Field(lines[3], "totalSemester"), 4);
  const CsvTable cost = CsvTable::Parse(TextAsset::Load(QH_SOURCE_DATA_DIR, "ClasslvCost"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Field(lines[i], "semester"), i + 1);
    ExpectPaidAsTheTablesSay(lines[i], cost);
  }
}

TEST(Autoplay, ThreeSemestersPlayTheSameGameTwiceAndPayWhatTheTablesGive) {
  const auto dir = std::filesystem::temp_directory_path() / ("qh-autoplay-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string outs[2];
  for (int i = 0; i < 2; ++i) {
    const auto store = dir / ("run" + std::to_string(i) + ".sqlite3");
    std::filesystem::remove(store);
    int code = 0;
    outs[i] =
        RunGame("--headless --autoplay --semesters 3 --seed 11 --store " + store.string() + " --dump-state", &code);
    ASSERT_EQ(code, 0);
  }
  EXPECT_EQ(outs[0], outs[1]);
  ExpectThreeSemestersPaidAsTheTablesSay(outs[0]);
  std::filesystem::remove_all(dir);
}
// With the automatic start on, the player's own start inside the five seconds
// before the automatic one must not start the semester a second time: one
// batch of five per class, one payout, credited once.
TEST(Autoplay, AutomaticStartOnRunsEachSemesterOnceAndPaysItOnce) {
  const auto dir = std::filesystem::temp_directory_path() / ("qh-autostart-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto store = dir / "run.sqlite3";
  const auto script = dir / "switch-on.txt";
  std::filesystem::remove(store);
  std::ofstream(script) << "frames 3\npress AutoStartButton\nframes 3\n";
  int code = 0;
  const std::string out = RunGame("--headless --skip-intro --autoplay --semesters 3 --seed 7 --script " +
                                      script.string() + " --store " + store.string() + " --dump-state",
                                  &code);
  ASSERT_EQ(code, 0);
  ExpectThreeSemestersPaidAsTheTablesSay(out);
  std::filesystem::remove_all(dir);
}

// The seeded run pinned line by line: any change to what five semesters of
// seed 7 pay, hatch or graduate shows here, including one both runs above share.
TEST(Autoplay, FiveSemestersOfSeedSevenPrintTheExpectedFile) {
  const char* expectedName = "tests/app/expected/autoplay-seed7-5.jsonl";
  std::ifstream in(std::string(QH_TESTS_DIR) + "/app/expected/autoplay-seed7-5.jsonl", std::ios::binary);
  ASSERT_TRUE(in) << expectedName << " is missing";
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const auto store =
      std::filesystem::temp_directory_path() / ("qh-autoplay-pinned-" + std::to_string(getpid()) + ".sqlite3");
  std::filesystem::remove(store);
  int code = 0;
  const std::string out = RunGame("--headless --autoplay --semesters 5 --seed 7 --store " + store.string(), &code);
  std::filesystem::remove(store);
  ASSERT_EQ(code, 0);
  if (out == expected) return;

  const auto want = Lines(expected), got = Lines(out);
  size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  ADD_FAILURE() << "The automatic run no longer prints " << expectedName << ".\n"
                << "First difference at line " << line + 1 << ":\n"
                << "  expected: " << (line < want.size() ? want[line] : "(no more lines)") << "\n"
                << "  printed:  " << (line < got.size() ? got[line] : "(no more lines)") << "\n"
                << "If gameplay changed on purpose, refresh the file from a fresh store (from the repository root)\n"
                << "and commit it with the change:\n"
                << "  build/release/quillhaven --headless --autoplay --semesters 5 --seed 7 --store \"$(mktemp -u)\" > "
                << expectedName;
}
}  // namespace
