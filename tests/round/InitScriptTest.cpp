#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "round/InitScript.h"
#include "core/PrefArrays.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "title/TutorialManager.h"

namespace {
TEST(InitScript, FirstStartGivesTheNewGameState) {
  CoreFixture f(false);
  f.Start(500, 30);
  EXPECT_EQ(f.init().totalclass, 0);
  EXPECT_EQ(f.init().totalSemester, 1);
  EXPECT_FLOAT_EQ(f.init().heart, 500);
  EXPECT_FLOAT_EQ(f.init().feather, 30);
  EXPECT_FLOAT_EQ(f.init().stars, 1000);
  EXPECT_EQ(f.init().achievementReward, std::vector<bool>(48, false));
  EXPECT_TRUE(f.cm().floorType.empty());
}

struct SpendCase {
  const char* name;
  float balance, amount;
  bool ok;
  float left;
};

TEST(InitScript, SpendRules) {
  const SpendCase cases[] = {
      {"exact balance", 5, 5, true, 0},
      {"a little short", 5, 5.5f, false, 5},
      {"well within", 10, 2.5f, true, 7.5f},
      {"zero", 0, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    f.Start(c.balance, c.balance);
    f.init().stars = c.balance;
    f.events.clear();
    EXPECT_EQ(f.init().SpendHeart(c.amount), c.ok);
    EXPECT_EQ(f.init().SpendFeather(c.amount), c.ok);
    EXPECT_EQ(f.init().SpendStars(c.amount), c.ok);
    EXPECT_FLOAT_EQ(f.init().heart, c.left);
    EXPECT_FLOAT_EQ(f.init().feather, c.left);
    EXPECT_FLOAT_EQ(f.init().stars, c.left);
    // Only heart and feather send the player to the shop; nothing is stored on a refusal.
    EXPECT_EQ(f.Count("ShowShop:0"), c.ok ? 0 : 2);
    EXPECT_EQ(f.Count("HeartAmountChanged") + f.Count("FeatherAmountChanged") + f.Count("StarsAmountChanged"),
              c.ok ? 3 : 0);
    EXPECT_EQ(f.t.store.HasKey("HeartAmount"), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ(f.t.store.GetFloat("StarsAmount"), c.left);
    }
  }
}

TEST(InitScript, AddsAcceptAnyAmountAndStoreAtOnce) {
  CoreFixture f(false);
  f.Start(10, 10);
  f.init().AddHeart(-15);
  f.init().AddFeather(0);
  f.init().AddStars(2.5f);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("HeartAmount"), -5);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("FeatherAmount"), 10);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("StarsAmount"), 1002.5f);
  EXPECT_EQ(f.events, (std::vector<std::string>{"HeartAmountChanged", "FeatherAmountChanged", "StarsAmountChanged"}));
}

TEST(InitScript, AddSemesterStoresAndAnnounces) {
  CoreFixture f;
  f.init().AddSemester();
  f.init().AddSemester();
  EXPECT_EQ(f.init().totalSemester, 3);
  EXPECT_EQ(f.t.store.GetInt("TotalSemester"), 3);
  EXPECT_EQ(f.Count("NextSemester"), 2);
}

TEST(InitScript, LoadsTheSavedGameIntoItselfAndTheClassLists) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {0, 1});
  PrefArrays::SetIntArray("FloorLVs", {5, 2});
  PrefArrays::SetIntArray("FloorSpeedLVs", {1, 0});
  PrefArrays::SetIntArray("FloorFurnitureLVs", {1, 0});
  PrefArrays::SetIntArray("FloorNowTeacherLVs", {0, 0});
  PrefArrays::SetIntArray("FloorTotalTeacherlv", {0, 0});
  f.t.store.SetInt("TotalClass", 2);
  f.t.store.SetInt("TotalSemester", 9);
  f.t.store.SetFloat("HeartAmount", 12.5f);
  std::vector<bool> forty(40, false);
  forty[39] = true;
  PrefArrays::SetBoolArray("AchievementRewardTF", forty);
  f.Start();
  EXPECT_EQ(f.cm().floorlv, (std::vector<int>{5, 2}));
  EXPECT_EQ(f.init().totalclass, 2);
  EXPECT_EQ(f.init().totalSemester, 9);
  EXPECT_FLOAT_EQ(f.init().heart, 12.5f);
  ASSERT_EQ(f.init().achievementReward.size(), 48u);
  EXPECT_TRUE(f.init().achievementReward[39]);
  EXPECT_FALSE(f.init().achievementReward[40]);
}

TEST(InitScript, ACorruptClassListIsPaddedSoAllSixListsAgree) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {0, 1, 2});
  PrefArrays::SetIntArray("FloorLVs", {4, 3, 2});
  f.t.store.SetString("FloorSpeedLVs", "garbage!");
  PrefArrays::SetIntArray("FloorFurnitureLVs", {1});
  PrefArrays::SetIntArray("FloorNowTeacherLVs", {0, 0, 0});
  PrefArrays::SetIntArray("FloorTotalTeacherlv", {0, 0, 0});
  LogCapture log;
  f.Start();
  EXPECT_EQ(log.Count("Corrupt preference file for FloorSpeedLVs"), 1);
  EXPECT_TRUE(log.Contains("Saved class lists differ in length"));
  EXPECT_EQ(f.cm().floorSpeedlv, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(f.cm().floorFurniturelv, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(f.cm().floorlv, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(f.t.store.GetString("FloorSpeedLVs"), "garbage!");  // kept until the next write
}

// A save whose count disagrees with its lists (written half before changes
// were saved whole) loads with the count of the lists, so the next class is
// priced and placed as the storeys show.
TEST(InitScript, ACountThatDisagreesWithTheSavedListsIsSetToTheLists) {
  const struct {
    const char* name;
    int totalClass, nextType;
    bool logged;
  } cases[] = {
      {"agrees", 2, 2, false},
      {"count ahead", 3, 3, true},
      {"count behind", 1, 1, true},
      {"next type only", 2, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    PrefArrays::SetIntArray("FloorTypes", {0, 1});
    PrefArrays::SetIntArray("FloorLVs", {1, 1});
    for (const char* k : {"FloorSpeedLVs", "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"})
      PrefArrays::SetIntArray(k, {0, 0});
    f.t.store.SetInt("TotalClass", c.totalClass);
    f.t.store.SetInt("NextClassType", c.nextType);
    LogCapture log;
    f.Start();
    EXPECT_EQ(f.init().totalclass, 2);
    EXPECT_EQ(f.t.store.GetInt("TotalClass"), 2);
    EXPECT_EQ(f.t.store.GetInt("NextClassType"), 2);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find("disagree with the 2 saved classes") != std::string::npos;
    EXPECT_EQ(lines, c.logged ? 1 : 0);
    EXPECT_FLOAT_EQ(f.cm().NewClassPrice(), ClassManager::lvupCost[2][0]);
  }
}

TEST(InitScript, AnEmptySavedTypeListKeepsTheStartingLists) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {});
  PrefArrays::SetIntArray("FloorLVs", {9});
  f.Start();
  EXPECT_TRUE(f.cm().floorlv.empty());
}

TEST(InitScript, BackKeyBecomesEscKeyUnlessTheTutorialRuns) {
  CoreFixture f;
  Input::backKeyDown = true;
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 1);
  GameObject* tutorial = f.t.scene().CreateRoot("Tutorial");
  tutorial->AddComponent<TutorialManager>();
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 1);
  tutorial->SetActive(false);
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 2);
  Input::backKeyDown = false;
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 2);
}
}  // namespace
