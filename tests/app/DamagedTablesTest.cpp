// Damaged copies of the shipped tables, each given to the real program: it
// either plays (the automatic player finishes a semester) or refuses at start
// with one line naming the table and exit code 1. Never a locked game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RunCommand.h"

namespace {
namespace fs = std::filesystem;

// Gives the real game a private copy of the data folder with one table damaged, and checks that it
// either plays a semester or stops at start with the expected line. Each case pairs a table with a
// function that turns its intact text into the damaged one. The loop rebuilds the folder, writes
// the result over the copied table, runs the game and judges its exit code and output. The shipped
// folder is only read and each case starts with a new store, so neither damage nor a save carries
// over to the next.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the cell at (row, column) of a shipped-table text.
std::string SetCell(std::string text, int row, int column, const std::string& value) {
  // Rows and columns count from 0, so (2, 3) skips two newlines and then three commas. Both must
  // exist: a failed find gives npos, and npos + 1 wraps to 0, the start of the text. Commas are
  // counted without regard to quotes.
  size_t at = 0;
  for (int r = 0; r < row; ++r) at = text.find('\n', at) + 1;
  for (int c = 0; c < column; ++c) at = text.find(',', at) + 1;
  // Stopping at \r as well keeps a CRLF line ending whole when the last cell of a row is replaced.
  const size_t end = text.find_first_of(",\r\n", at);
  return text.replace(at, end - at, value);
}

// Puts three more cells, one of them nan, before each newline, so the existing columns keep their
// positions. The header line gets them too.
std::string EveryLineWithExtraColumns(const std::string& text) {
  std::string out;
  for (char ch : text) out += ch == '\n' ? std::string(",x,9,nan\n") : std::string(1, ch);
  return out;
}

// The shipped rows repeated to about `bytes`, with fresh keys.
std::string Huge(const std::string& text, size_t bytes) {
  std::string out = text;
  // Dropping the first line keeps the header from being repeated. At least one row must follow it,
  // because an empty body would never bring the text up to `bytes`.
  const std::string body = text.substr(text.find('\n') + 1);
  // Whole copies are added, so the result can pass `bytes` by less than one body.
  for (int copy = 0; out.size() < bytes; ++copy) out += body;
  return out;
}

using PlayResult = CommandResult;

// stderr is merged into the output, so refusal lines and semester lines can be searched for in one
// string.
PlayResult Play(const fs::path& data, const fs::path& store) {
  const std::string cmd = std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters 1 --seed 7 --data " +
                          data.string() + " --store " + store.string() + " 2>&1";
  return RunCommand(cmd);
}

// `table` is the file name without .csv. `refusal` is looked for as a substring, so it may stop
// short of the full line, as in the cases that end after the cell's position.
struct DamageCase {
  const char* name;
  const char* table;
  std::function<std::string(const std::string&)> damage;
  const char* refusal;  // nullptr: the game plays
};

TEST(DamagedTables, EachEitherPlaysASemesterOrIsRefusedAtStartWithItsLine) {
  // The refusals count cells the way SetCell does: SetCell(t, 2, 2, "nan") must be reported as row
  // 2 column 2. 1e39 is finite as a double but lies above the largest float, about 3.4e38. 50u <<
  // 20 asks for 52,428,800 bytes.
  const DamageCase cases[] = {
      {"cost table cut in half", "ClasslvCost", [](const std::string& t) { return t.substr(0, t.size() / 2); },
       "Table ClasslvCost cannot drive the game: row"},
      {"cost table with extra columns", "ClasslvCost", EveryLineWithExtraColumns, nullptr},
      {"build price nan", "ClasslvCost", [](const std::string& t) { return SetCell(t, 2, 2, "nan"); },
       "Table ClasslvCost cannot drive the game: row 2 column 2 holds \"nan\" where a price above 0 is needed"},
      {"build price inf", "ClasslvCost", [](const std::string& t) { return SetCell(t, 2, 3, "inf"); },
       "Table ClasslvCost cannot drive the game: row 2 column 3 holds \"inf\""},
      {"level price zero", "ClasslvCost", [](const std::string& t) { return SetCell(t, 5, 2, "0"); },
       "Table ClasslvCost cannot drive the game: row 5 column 2 holds \"0\" where a price above 0"},
      {"level price negative", "ClasslvCost", [](const std::string& t) { return SetCell(t, 3, 2, "-25"); },
       "Table ClasslvCost cannot drive the game: row 3 column 2 holds \"-25\""},
      {"payout beyond a float", "ClasslvCost", [](const std::string& t) { return SetCell(t, 33, 2, "1e39"); },
       "Table ClasslvCost cannot drive the game: row 33 column 2 holds \"1e39\""},
      {"payout -inf", "ClasslvCost", [](const std::string& t) { return SetCell(t, 34, 4, "-inf"); },
       "Table ClasslvCost cannot drive the game: row 34 column 4"},
      {"construction semesters huge", "ClasslvCost", [](const std::string& t) { return SetCell(t, 38, 2, "3e9"); },
       "Table ClasslvCost cannot drive the game: row 38 column 2"},
      {"walk faster by 5 s per speed level", "ClasslvCost", [](const std::string& t) { return SetCell(t, 41, 2, "5"); },
       "Table ClasslvCost cannot drive the game: row 41 column 2 holds \"5\" where a speed step that keeps the walk"},
      {"base walk of 0 s", "ClasslvCost", [](const std::string& t) { return SetCell(t, 39, 9, "0"); },
       "Table ClasslvCost cannot drive the game: row 39 column 9 holds \"0\" where a base walking time of at least"},
      {"walk just long enough at speed level 8", "ClasslvCost",
       [](const std::string& t) { return SetCell(t, 39, 2, "8.3"); }, nullptr},
      {"alumni shortcut that empties the walk", "alumniCSV",
       [](const std::string& t) { return SetCell(t, 12, 4, "3"); },
       "Table alumniCSV cannot drive the game: row 12 column 4 holds \"3\" where a shortcut that keeps every walk"},
      {"alumni value nan", "alumniCSV", [](const std::string& t) { return SetCell(t, 3, 2, "nan"); },
       "Table alumniCSV cannot drive the game: row 3 column 2 holds \"nan\" where a finite number is needed"},
      {"alumni cost inf", "alumniCSV", [](const std::string& t) { return SetCell(t, 14, 5, "inf"); },
       "Table alumniCSV cannot drive the game: row 14 column 5 holds \"inf\""},
      {"alumni table cut short", "alumniCSV", [](const std::string& t) { return t.substr(0, t.size() / 3); }, nullptr},
      {"achievement table of 50 MB", "AchievementListTable", [](const std::string& t) { return Huge(t, 50u << 20); },
       nullptr},
      {"achievement goal nan", "AchievementListTable", [](const std::string& t) { return SetCell(t, 1, 5, "nan"); },
       nullptr},
      {"achievement table cut short", "AchievementListTable",
       [](const std::string& t) { return t.substr(0, t.size() / 2); }, nullptr},
      {"grade chances inf", "ClassPercentage", [](const std::string& t) { return SetCell(t, 2, 1, "inf"); }, nullptr},
      {"book reward huge", "pictorialList", [](const std::string& t) { return SetCell(t, 1, 3, "1e30"); }, nullptr},
      {"texts cut short", "uiTexts", [](const std::string& t) { return t.substr(0, t.size() / 4); }, nullptr},
  };
  const fs::path shipped = fs::path(QH_SOURCE_DATA_DIR);
  const fs::path root = fs::temp_directory_path() / ("qh-damaged-" + std::to_string(getpid()));
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = root / "data";
    // This also drops the previous case's store. The root is then made again before the copy,
    // because fs::copy creates only the last folder of its target path.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(shipped, data);
    const fs::path table = data / (std::string(c.table) + ".csv");
    // The table is read in full here, before the next statement truncates the same file.
    const std::string damaged = c.damage(ReadAll(table));
    // The unnamed stream closes at the end of this statement, so the damaged table is written out
    // before the game starts.
    std::ofstream(table, std::ios::binary | std::ios::trunc) << damaged;
    const PlayResult r = Play(data, root / "s.sqlite3");
    if (c.refusal) {
      EXPECT_EQ(r.code, 1) << r.out;
      const std::string line = std::string("quillhaven: ") + c.refusal;
      EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("\"semester\""), std::string::npos) << "refused before any play";
    } else {
      EXPECT_EQ(r.code, 0) << r.out;
      EXPECT_EQ(r.out.find("cannot drive the game"), std::string::npos) << r.out;
    }
  }
  fs::remove_all(root);
}
}  // namespace
