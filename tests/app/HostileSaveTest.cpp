// Hand-edited saves given to the real program (the debug build, so any
// undefined behaviour stops it with a report): every edit is repaired at load
// or plays as it is, the automatic player finishes its semesters, and the
// state the game then holds is in range.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "core/Base64.h"
#include "core/PrefArrays.h"

namespace {
namespace fs = std::filesystem;

// The fixed seed makes a failing case repeatable. Stderr is merged into the output because the
// sanitizers write their reports there.
CommandResult Play(const fs::path& store, int semesters) {
  return RunCommand(std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters " + std::to_string(semesters) +
                    " --seed 7 --dump-state --store " + store.string() + " 2>&1");
}

// A number or a list of whole numbers from the state line ("name":...).
double Number(const std::string& json, const std::string& name) {
  const size_t at = json.find("\"" + name + "\":");
  // The 3 covers two quotes and the colon: for "heart" the number starts 5 + 3 = 8 characters
  // after the match. A missing field gives NaN, which fails every range or equality check made on
  // it below.
  return at == std::string::npos ? std::nan("") : std::strtod(json.c_str() + at + name.size() + 3, nullptr);
}
std::vector<int> List(const std::string& json, const std::string& name) {
  std::vector<int> out;
  size_t at = json.find("\"" + name + "\":[");
  // A missing list gives -999, which lies outside all the ranges checked below, so it cannot pass
  // for an empty list "[]".
  if (at == std::string::npos) return {-999};
  const char* p = json.c_str() + at + name.size() + 4;
  while (*p && *p != ']') {
    char* end = nullptr;
    out.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    // When no digits were read, end has not moved and the loop would never finish. A 0 has already
    // been added by then.
    if (end == p) break;
    // For "3,15]" the first pass reads 3 and steps over the comma, the second reads 15 and stops
    // on the bracket, which ends the loop.
    p = *end == ',' ? end + 1 : end;
  }
  return out;
}

// Owns one connection and closes it when destroyed. The test uses it as a temporary, so the save
// is closed again before the game opens it.
class Store {
 public:
  explicit Store(const fs::path& p) { sqlite3_open(p.c_str(), &db_); }
  ~Store() { sqlite3_close(db_); }
  // Runs a whole string of statements and stops at the first that fails, which is reported with
  // its SQL. Freeing the message is harmless when there is none, since sqlite3_free ignores null.
  bool Exec(const std::string& sql) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) ADD_FAILURE() << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    return ok;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A row set to a value of any kind, as a hand edit (or another tool) leaves it.
std::string Put(const std::string& key, const std::string& kind, const std::string& value) {
  // The value is pasted in raw, so text must bring its own quotes while numbers stay bare. The
  // upsert works whether or not the seed save has the key, and the closing semicolon lets several
  // edits be joined with +.
  return "INSERT INTO prefs(key, kind, value) VALUES('" + key + "', '" + kind + "', " + value +
         ") ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
}
// The quotes make it an SQL text literal for Put. Base64 text contains no quote character, so
// nothing needs escaping.
std::string Block(const std::vector<uint8_t>& bytes) { return "'" + Base64::Encode(bytes) + "'"; }

struct HostileCase {
  const char* name;
  std::string edits;
};

TEST(HostileSave, EveryHandEditIsRepairedOrPlayedAndWhatTheGameHoldsIsSane) {
  const std::vector<uint8_t> hugeBools = {2, 0, 0, 0, 1, 0xff};  // 16M flags in six bytes
  // As a floor level 7 is within the 1 to 30 checked below, so for that list only the length is
  // wrong.
  const std::vector<uint8_t> longLevels = PrefArrays::EncodeIntBlock(std::vector<int>(50000, 7));
  // Each case edits its own copy of the seed save, so cases do not add up. SQLite reads 9e999 as
  // infinity, being too large for a double. The int edges are there because adding 1 to
  // 2147483647, or negating -2147483648, overflows a signed int, which is undefined behaviour.
  const HostileCase cases[] = {
      {"currencies not finite", Put("HeartAmount", "float", "9e999") + Put("FeatherAmount", "float", "-9e999") +
                                    Put("StarsAmount", "float", "1e300") + Put("StackStar", "float", "9e999")},
      {"currencies of the wrong kind", Put("HeartAmount", "text", "'nan'") + Put("FeatherAmount", "int", "2147483647") +
                                           Put("StarsAmount", "float", "'inf'")},
      {"counters at the int edges",
       Put("TotalSemester", "int", "2147483647") + Put("Type_Grade_ChickAccumulatedNum00", "int", "2147483647") +
           Put("Type_Grade_ChickAccumulatedNum01", "int", "-2147483648") +
           Put("HeartAdCompleteCount", "int", "2147483647") + Put("lastProgressUpdate0", "int", "-2147483648") +
           Put("StateAchieved0", "int", "-2147483648") + Put("StateProgress0", "float", "9e999") +
           Put("AlumnitotalLv", "int", "2147483647") + Put("AlumniDonationLv", "int", "-2147483648") +
           Put("NowRollCount막대사탕이벤트", "int", "-2147483648")},
      {"counters beyond an int", Put("TotalSemester", "int", "9000000000000000000") +
                                     Put("NextClassType", "int", "-9000000000000000000") +
                                     Put("NowRollCount막대사탕이벤트", "int", "9000000000000000000") +
                                     Put("막대사탕이벤트주사위현재위치", "int", "2147483647")},
      {"class lists at the int edges",
       Put("FloorLVs", "text", Block(PrefArrays::EncodeIntBlock({INT_MAX, INT_MIN, 0}))) +
           Put("FloorTypes", "text", Block(PrefArrays::EncodeIntBlock({INT_MIN, 99, INT_MAX}))) +
           Put("FloorSpeedLVs", "text", Block(PrefArrays::EncodeIntBlock({INT_MAX, -1, INT_MIN}))) +
           Put("FloorFurnitureLVs", "text", Block(PrefArrays::EncodeIntBlock({INT_MIN, INT_MAX, 5}))) +
           Put("FloorNowTeacherLVs", "text", Block(PrefArrays::EncodeIntBlock({INT_MAX, INT_MAX, INT_MAX}))) +
           Put("FloorTotalTeacherlv", "text", Block(PrefArrays::EncodeIntBlock({INT_MIN, INT_MIN, INT_MIN}))) +
           Put("TotalClass", "int", "2147483647")},
      {"huge arrays",
       Put("AchievementRewardTF", "text", Block(hugeBools)) + Put("FloorLVs", "text", Block(longLevels)) +
           Put("구매한가구list", "text", Block(longLevels)) + Put("설치된가구list0", "text", Block(longLevels))},
      {"arrays of the wrong kind",
       Put("FloorTypes", "int", "5") + Put("FloorLVs", "text", Block(PrefArrays::EncodeBoolBlock({true}))) +
           Put("AchievementRewardTF", "text", Block(PrefArrays::EncodeIntBlock({1, 2}))) +
           Put("TotalClass", "text", "'three'") + Put("설치된가구list1", "float", "1.5")},
      {"dates that are no dates", Put("StarOffmodeStartTime", "text", "'12/31/9999 11:59:59 PM'") +
                                      Put("HeartAdCompleteTime", "text", "'99/99/-1 25:61:61 XM'") +
                                      Put("FeatherAdCompleteTime", "int", "2147483647") +
                                      Put("Rollcount초기화날짜", "text", "''") +
                                      Put("DailyRewardTime", "text", "'1/1/0001 12:00:00 AM'")},
  };
  const fs::path root = fs::temp_directory_path() / ("qh-hostile-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "seed");
  // One played semester fills the store with the game's own rows. Every case copies this save, so
  // the test stops here if it cannot be made.
  ASSERT_EQ(Play(root / "seed" / "s.sqlite3", 1).code, 0);  // a real save to edit
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root / "case";
    // The copy below throws if a file of the same name already exists, so the previous case's
    // folder has to go first.
    fs::remove_all(dir);
    // The whole folder is copied, not just the store, so any file SQLite keeps beside it comes
    // along.
    fs::copy(root / "seed", dir);
    ASSERT_TRUE(Store(dir / "s.sqlite3").Exec(c.edits));
    const CommandResult r = Play(dir / "s.sqlite3", 2);
    EXPECT_EQ(r.code, 0) << r.out;
    // The quotes matter: the dump's "totalSemester" cannot match, so a semester line must really
    // have been printed.
    EXPECT_NE(r.out.find("\"semester\""), std::string::npos) << r.out;
    // These are the words the undefined behaviour, address and leak sanitizers print. They are
    // searched for in addition to the exit code.
    for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
      EXPECT_EQ(r.out.find(report), std::string::npos) << r.out;
    // What the game holds after its repairs and two semesters of play.
    const size_t dump = r.out.rfind("{\"heart\"");
    ASSERT_NE(dump, std::string::npos) << r.out;
    // Cutting at the last dump keeps Number and List, which take the first match, from reading a
    // field of the same name in earlier output.
    const std::string state = r.out.substr(dump);
    for (const char* k : {"heart", "feather", "stars"}) {
      const double v = Number(state, k);
      // The upper bound matters as much as the finite check: 1e300 stars is finite, yet must have
      // been brought down to 1e15 or less.
      EXPECT_TRUE(std::isfinite(v) && v >= 0 && v <= 1e15) << k << " " << v;
    }
    const double semester = Number(state, "totalSemester");
    // Saved counts of 2147483647 and 9000000000000000000 must both end up at or below 100000000,
    // even after two more semesters.
    EXPECT_TRUE(semester >= 1 && semester <= 100000000) << semester;
    const std::vector<int> types = List(state, "floorType");
    // The class count has to follow the list, whatever TotalClass said: a saved 2147483647 beside
    // three-entry lists cannot survive.
    EXPECT_EQ(Number(state, "totalclass"), static_cast<double>(types.size()));
    EXPECT_LE(types.size(), 16u);
    // Both ends are allowed values, so floorlv may be 1 or 30 but not 0 or 31.
    struct Range {
      const char* list;
      int lo, hi;
    };
    for (const Range& l :
         {Range{"floorType", 0, 15}, Range{"floorlv", 1, 30}, Range{"floorSpeedlv", 0, 8},
          Range{"floorFurniturelv", 0, 5}, Range{"floorNowTeacherlv", 0, 4}, Range{"floorTotalTeacherlv", 0, 4}}) {
      const std::vector<int> v = List(state, l.list);
      // All six lists must be as long as floorType, so that one index can be used across them. An
      // edit that spoils a single list must not leave it longer or shorter than the rest.
      EXPECT_EQ(v.size(), types.size()) << l.list;
      for (int x : v) EXPECT_TRUE(x >= l.lo && x <= l.hi) << l.list << " " << x;
    }
  }
  // A failed ASSERT returns before this line, so the edited save then stays on disk.
  fs::remove_all(root);
}
}  // namespace
