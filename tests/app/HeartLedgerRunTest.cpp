// The heart and feather ledger of a seeded automatic run: every semester line's
// balance moves by exactly what its sources credited minus what was paid, and
// each source agrees with the figure its own feature reports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "core/CsvTable.h"

namespace {
// The balanced {...} after "key": in s, from `from` on; empty when absent.
std::string ObjectAt(const std::string& s, const std::string& key, size_t from = 0) {
  const size_t at = s.find("\"" + key + "\":{", from);
  if (at == std::string::npos) return {};
  const size_t open = s.find('{', at);
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) return s.substr(open, i - open + 1);
  }
  return {};
}

// The number members at the top of a JSON object (nested objects skipped).
std::map<std::string, double> Numbers(const std::string& object) {
  std::map<std::string, double> m;
  int depth = 0;
  for (size_t i = 0; i < object.size(); ++i) {
    if (object[i] == '{') ++depth;
    if (object[i] == '}') --depth;
    if (depth != 1 || object[i] != '"') continue;
    const size_t end = object.find('"', i + 1);
    const std::string key = object.substr(i + 1, end - i - 1);
    i = end + 1;  // the colon
    if (i + 1 < object.size() && object[i + 1] != '{') m[key] = std::stod(object.substr(i + 1));
  }
  return m;
}

double Sum(const std::map<std::string, double>& m) {
  double s = 0;
  for (const auto& [k, v] : m) s += v;
  return s;
}

double At(const std::map<std::string, double>& m, const std::string& key) {
  const auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}

// This semester's payout as the class cost table prices the graduates: {hearts, feathers}.
std::pair<double, double> PayoutByTheTables(const std::string& line, const CsvTable& cost) {
  const std::string graduates = ObjectAt(line, "graduates");
  double hearts = 0, feathers = 0;
  for (int type = 0; type < 16; ++type) {
    const size_t at = graduates.find("\"" + std::to_string(type) + "\":[");
    if (at == std::string::npos) continue;
    std::istringstream counts(graduates.substr(graduates.find('[', at) + 1));
    for (int grade = 0; grade < 5; ++grade) {
      int c = 0;
      char sep;
      counts >> c >> sep;
      (grade <= 2 ? hearts : feathers) += c * cost.Tolerant(33 + grade, 2 + type);
    }
  }
  return {hearts, feathers};
}

// Balances are single-precision floats: below this every whole credit lands exactly.
constexpr double kExactFloat = 16777216;

struct Currency {
  const char* name;     // the ledger object on the line
  const char* balance;  // the line's balance field
  const char* payout;   // and its payout field
};

TEST(HeartLedger, TwelveSemestersOfSeedFiveBalanceByTheirSourcesAndRepeat) {
  const auto dir = std::filesystem::temp_directory_path() / ("qh-ledger-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string outs[2];
  for (int i = 0; i < 2; ++i) {
    const auto store = dir / ("run" + std::to_string(i) + ".sqlite3");
    const CommandResult r =
        RunCommand(std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters 12 --seed 5 --store " +
                   store.string() + " 2>/dev/null");
    ASSERT_EQ(r.code, 0);
    outs[i] = r.out;
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(outs[0], outs[1]) << "two runs of the same seed differ";

  std::vector<std::string> lines;
  std::istringstream in(outs[0]);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) lines.push_back(l);
  ASSERT_EQ(lines.size(), 12u);

  const CsvTable cost = CsvTable::Parse(TextAsset::Load(QH_SOURCE_DATA_DIR, "ClasslvCost"));
  const Currency currencies[] = {{"hearts", "heart", "heart"}, {"feathers", "feather", "feather"}};
  double previousEnd[2] = {-1, -1};
  double festivals = 0;
  int quizzes = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const auto top = Numbers(line);
    const auto payout = Numbers(ObjectAt(line, "payout"));
    const auto [tableHearts, tableFeathers] = PayoutByTheTables(line, cost);
    for (int c = 0; c < 2; ++c) {
      const Currency& cur = currencies[c];
      SCOPED_TRACE(cur.name);
      const std::string ledger = ObjectAt(line, cur.name);
      ASSERT_FALSE(ledger.empty());
      const auto ends = Numbers(ledger);
      const auto credits = Numbers(ObjectAt(ledger, "credits"));
      const auto spent = Numbers(ObjectAt(ledger, "spent"));
      const double start = At(ends, "start"), end = At(ends, "end");
      ASSERT_LT(end, kExactFloat) << "above 2^24 a float balance rounds small credits away; pick a shorter run";
      EXPECT_EQ(end - start, Sum(credits) - Sum(spent)) << "a credit or payment bypassed the ledger or was lost";
      EXPECT_EQ(end, At(top, cur.balance));
      if (previousEnd[c] >= 0) {
        EXPECT_EQ(start, previousEnd[c]) << "the balance moved between two lines";
      }
      previousEnd[c] = end;
      // Every credit and payment says where it came from.
      EXPECT_EQ(credits.count("other"), 0u);
      EXPECT_EQ(spent.count("other"), 0u);
      // The payout once, as the graduation results and the tables give it, and its alumni share once.
      EXPECT_EQ(At(credits, "payout"), At(payout, cur.payout));
      EXPECT_EQ(At(credits, "payout"), c == 0 ? tableHearts : tableFeathers);
      EXPECT_EQ(At(credits, "alumniShare"), At(payout, c == 0 ? "alumniHeart" : "alumniFeather"));
    }
    const auto hearts = Numbers(ObjectAt(ObjectAt(line, "hearts"), "credits"));
    const auto feathers = Numbers(ObjectAt(ObjectAt(line, "feathers"), "credits"));
    // The festival's taps and its offer, as the festival counted them; the offer pays five times the taps.
    const double taps = At(hearts, "festival"), offer = At(hearts, "festivalOffer");
    EXPECT_EQ(taps + offer, At(top, "festivalHeart"));
    if (offer != 0) {
      EXPECT_EQ(offer, 5 * std::trunc(taps));
    }
    EXPECT_EQ(At(feathers, "quiz"), At(top, "quizFeather"));
    EXPECT_EQ(At(hearts, "quiz"), 0) << "the minigame pays feathers only";
    festivals += taps;
    if (At(top, "quizAnswers") > 0) ++quizzes;
  }
  // The run covers what the ledger checks.
  EXPECT_GT(festivals, 0);
  EXPECT_GE(quizzes, 3);
}
}  // namespace
