// The program run with a script on a saved school whose class reached level
// 12: open the staff room, hire teacher 1 (which also assigns it); the save
// and the dumped state show the teacher and the feathers paid.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "SavedSchool.h"
#include "core/CsvTable.h"
#include "core/PrefArrays.h"
#include "platform/SqlitePrefsStore.h"

namespace {
namespace fs = std::filesystem;

fs::path Dir() {
  auto d = fs::temp_directory_path() / ("qh-staffroom-" + std::to_string(getpid()));
  fs::create_directories(d);
  return d;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Opens the save as the current store for the scope.
class OpenSave {
 public:
  explicit OpenSave(const fs::path& p) {
    std::string error;
    store_ = SqlitePrefsStore::Open(p.string(), &error);
    EXPECT_TRUE(store_) << error;
    PrefsStore::SetCurrent(store_.get());
  }
  ~OpenSave() { PrefsStore::SetCurrent(nullptr); }

 private:
  std::unique_ptr<SqlitePrefsStore> store_;
};

TEST(StaffRoomScript, HiresTheFirstTeacherOfALevelTwelveClass) {
  const fs::path dir = Dir(), store = dir / "prefs.sqlite3", script = dir / "hire.txt", state = dir / "state.json";
  fs::remove(store);
  const float feathers = 5000;
  {
    OpenSave save(store);
    SeedSavedSchool(1, 12);
    PrefArrays::SetIntArray("FloorLVs", {12});
    PrefArrays::SetIntArray("FloorFurnitureLVs", {4});
    PrefArrays::SetIntArray("FloorSpeedLVs", {4});
    PrefsStore::current().SetInt("Type_Grade_ChickAccumulatedNum01", 1);  // a grade-1 graduate
    PrefsStore::current().SetFloat("FeatherAmount", feathers);
  }
  std::ofstream(script) << "frames 3\n"
                           "press Floor1/ManageButton\n"
                           "press ClassManagePanel/Panel/TeacherButton\n"
                           "press TeacherManagePanel/Panel/Teacher1Button\n"
                           "press TeacherManagePanel/HirePopup/Panel/HireButton\n"
                           "frames 2\n"
                           "dump-state "
                        << state.string() << "\n";
  const std::string cmd = std::string(QH_GAME_BINARY) + " --headless --skip-intro --frames 1 --store " +
                          store.string() + " --script " + script.string() + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  // The price the shipped table asks for teacher 1 of class type 0.
  const CsvTable cost = CsvTable::Parse(ReadAll(fs::path(QH_SOURCE_DATA_DIR) / "ClasslvCost.csv"));
  const float price = cost.Tolerant(43 + 1 + 2, 2 + 0);  // row 43 + (teacher + 2), column 2 + type
  ASSERT_GT(price, 0);
  const std::string json = ReadAll(state);
  for (const std::string& field : {std::string("\"floorTotalTeacherlv\":[1]"), std::string("\"floorNowTeacherlv\":[1]"),
                                   std::string("\"floorlv\":[13]"), std::string("\"floorSpeedlv\":[5]")})
    EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
  OpenSave save(store);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorTotalTeacherlv"), std::vector<int>{1});
  EXPECT_EQ(PrefArrays::GetIntArray("FloorNowTeacherLVs"), std::vector<int>{1});
  EXPECT_FLOAT_EQ(PrefsStore::current().GetFloat("FeatherAmount"), feathers - price);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
}  // namespace
