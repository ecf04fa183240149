// The tables in data/ as the game loads them, in each language.
#include <gtest/gtest.h>

#include <numeric>

#include "TestScene.h"
#include "building/ClassManager.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "round/InitScript.h"
#include "scene/StartupScene.h"

namespace {
// The parameter is the language. The test body hands it to Locale before it builds the startup
// objects, so the texts it reads belong to that language.
class ShippedTables : public ::testing::TestWithParam<Language> {};

// EXPECT does not stop the loop, so one run reports each empty entry with its table name and
// index. A list without entries has nothing to check and passes.
void ExpectAllFilled(const std::vector<std::string>& texts, const char* what) {
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_FALSE(texts[i].empty()) << what << " " << i;
}

TEST_P(ShippedTables, EveryTextIsThereInEveryLanguage) {
  Locale::Set(GetParam());
  // The capture must exist before the scene is built, or the line logged while loading would be
  // missed by the check at the end.
  LogCapture log;
  {
    TestScene t(TestScene::Build{}, [](Scene& s) { BuildStartupObjects(s, GameConfig{QH_SOURCE_DATA_DIR}); });
    TotalTextManager* tm = TotalTextManager::THIS;
    ASSERT_NE(tm, nullptr);
    tm->SongpyeonSetting();
    // resize cuts the list to its first 49 entries. Had fewer been loaded, it would add empty
    // strings, which ExpectAllFilled then reports; the same goes for the 62 below.
    tm->songpyeonstring.resize(49);
    tm->XmasCandystring.resize(62);
    // Rows named "예비" are kept free for texts still to come and are never shown.
    for (size_t i = 0; i < tm->ui_strings.size(); ++i) {
      // Entry i of ui_strings belongs to row i + 1 of the table, so entry 0 is named in row 1. A
      // row without a name cell is still checked.
      const std::string* name = tm->uitext.Cell(i + 1, 1);
      if (name && *name == "예비") continue;
      EXPECT_FALSE(tm->ui_strings[i].empty()) << "ui " << i;
    }
    ExpectAllFilled(tm->flow_strings, "flow");
    ExpectAllFilled(tm->classstrings, "class");
    ExpectAllFilled(tm->class_specialFurnitureNames, "furniture");
    ExpectAllFilled(tm->chiken_namestrings, "chick name");
    ExpectAllFilled(tm->chiken_desstrings, "chick description");
    ExpectAllFilled(tm->achievementTitle, "achievement");
    ExpectAllFilled(tm->achievementDes, "achievement description");
    ExpectAllFilled(tm->shop_strings, "shop");
    ExpectAllFilled(tm->alumni_name, "alumni name");
    ExpectAllFilled(tm->alumni_des, "alumni description");
    ExpectAllFilled(tm->alumni_ui, "alumni ui");
    ExpectAllFilled(tm->XmasCandystring, "winter");
    ExpectAllFilled(tm->songpyeonstring, "harvest");
    // Entry 0 is left out of the check, so an empty text there is accepted.
    for (size_t i = 1; i < ClassManager::class_teacherLvText.size(); ++i)
      EXPECT_FALSE(ClassManager::class_teacherLvText[i].empty()) << "teacher text " << i;
  }
  // The locale is shared by the whole test process, so it is set back for the tests that follow.
  Locale::Set(Language::English);
  // The whole log is compared, so a single extra line from loading or from the checks above fails
  // the test.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Data loaded"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTables,
                         ::testing::Values(Language::Korean, Language::Japanese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& i) {
                           // gtest appends this to the test name, so the codes must differ and
                           // hold only letters, digits or underscores.
                           return std::string(Locale::Code(i.param));
                         });

TEST(ShippedBalance, GradeChancesSumToAHundredAndTheFirstClassIsAffordable) {
  TestScene t(TestScene::Build{}, [](Scene& s) { BuildStartupObjects(s, GameConfig{QH_SOURCE_DATA_DIR}); });
  // The grade is the first index and the level the second, so each sum runs over the grades of one
  // level.
  for (int level = 0; level < ClassManager::kLevels; ++level) {
    float sum = 0;
    for (int g = 0; g < ClassManager::kGrades; ++g) sum += ClassManager::class_per[g][level];
    EXPECT_FLOAT_EQ(sum, 100) << "level " << level + 1;
  }
  // The scene has just been built and nothing has been spent, so this compares the first cost with
  // the starting hearts.
  EXPECT_LE(ClassManager::lvupCost[0][0], InitScript::THIS->heart);
  // Starts at 1 because each cost is compared with that of the type before it.
  for (int type = 1; type < ClassManager::kTypes; ++type) {
    EXPECT_GT(ClassManager::lvupCost[type][0], ClassManager::lvupCost[type - 1][0]);
    for (int g = 0; g < ClassManager::kGrades; ++g) EXPECT_GT(ClassManager::class_grade_heart[type][g], 0);
    // Teacher k has its price in column k + 2, so teachers 1 to 4 use columns 3 to 6.
    for (int k = 1; k <= 4; ++k) EXPECT_GT(ClassManager::class_furniture_teacher[type][k + 2], 0);
    // Eight steps off the base must stay above 1: a base of 2 with a step of 0.1 would leave 1.2
    // and pass.
    EXPECT_GT(ClassManager::class_speedup[type][0] - 8 * ClassManager::class_speedup[type][2], 1) << "fastest walk";
  }
}
}  // namespace
