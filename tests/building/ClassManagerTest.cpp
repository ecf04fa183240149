/*
 * Checks how classes are built, levelled up, staffed and furnished, and what reaches the lists,
 * the store, the event bus, the sound and the analytics. Most tests build a class, open its floor
 * through the ClassManagerOpen event and then call a purchase, because floor operations do nothing
 * until a floor is opened. The cost tables are static members of ClassManager, filled when the
 * core starts, so a test with its own tables or store puts them in place before Start. The last
 * test lets the disk refuse one write at a time and compares the school on disk with the one in
 * play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "FailingStore.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "core/PrefArrays.h"
#include "platform/Analytics.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"

namespace {
// Counts the level-up effects that reach the audio service.
class CountingSound {
 public:
  CountingSound() { AudioDevice::SetCurrent(&audio); }
  // Takes the device out of the global slot before the member it points to is destroyed.
  ~CountingSound() { AudioDevice::SetCurrent(nullptr); }
  int levelups() const {
    // Counts from construction on, so a test interested in one press compares the number before
    // and after it.
    return static_cast<int>(std::count(audio.effectsPlayed().begin(), audio.effectsPlayed().end(), "levelup"));
  }

 private:
  NullAudioDevice audio;
};

class RecordingAnalytics : public Analytics {
 public:
  std::vector<std::string> lines;
  // Turns each event into one line, name, parameter and value: the first class built gives "학교확장
  // 층=1".
  void LogEvent(std::string_view name, std::string_view p, int v) override {
    lines.push_back(std::string(name) + " " + std::string(p) + "=" + std::to_string(v));
  }
};

// Cell (row r, type t) of the numbered test table.
float Cell(int row, int type) { return static_cast<float>(row * 1000 + type); }

class ClassManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Floor numbers start at 1 and the lists at 0, so this floor stands for entry 0 of floorlv and
    // the other lists.
    floorObj = f.t.scene().CreateRoot("Floor1");
    floorObj->AddComponent<Floor>()->nowFloorNum = 1;
    Analytics::SetCurrent(&analytics);
  }
  // The recorder is a member of the fixture, so the global pointer is cleared before it goes away.
  void TearDown() override { Analytics::SetCurrent(nullptr); }
  // Builds one class and opens its management panel.
  void BuildAndOpen() {
    // Building alone selects no floor; the event makes this floor the one that later purchases act
    // on. The recorded events are cleared last, so a test sees just its own.
    f.cm().AddClass();
    EventManager::TriggerEvent(Events::ClassManagerOpen, floorObj, "ManageClass");
    f.events.clear();
  }
  CoreFixture f;
  CountingSound sound;
  GameObject* floorObj = nullptr;
  RecordingAnalytics analytics;
};

TEST_F(ClassManagerTest, TablesLandInTheirCells) {
  // A type's costs run down the rows from row 2, so index 0 lies in row 2 and index 29 in row 31.
  // Type 3 thus reads 2003 and 31003 from the numbered table.
  EXPECT_FLOAT_EQ(ClassManager::lvupCost[3][0], Cell(2, 3));
  EXPECT_FLOAT_EQ(ClassManager::lvupCost[3][29], Cell(31, 3));
  EXPECT_FLOAT_EQ(ClassManager::class_grade_heart[5][4], Cell(37, 5));
  EXPECT_FLOAT_EQ(ClassManager::class_completeTime[15], Cell(38, 15));
  EXPECT_FLOAT_EQ(ClassManager::class_speedup[2][2], Cell(41, 2));
  EXPECT_FLOAT_EQ(ClassManager::class_furniture_teacher[1][6], Cell(49, 1));
  EXPECT_FLOAT_EQ(f.cm().instantCompleteCost[7], Cell(50, 7));
  // The percentage table has grade g in column 1 + g; the numbered table holds r * 1000 + (column - 2)
  // from column 2 on and a label in column 1.
  EXPECT_FLOAT_EQ(ClassManager::class_per[0][0], 0);
  EXPECT_FLOAT_EQ(ClassManager::class_per[1][29], 31 * 1000);
  // Entries 14 and 15 sit in the same column, one row apart: 46003 and 47003.
  EXPECT_FLOAT_EQ(ClassManager::class_grade_feather[4][14], 46 * 1000 + 3);
  EXPECT_FLOAT_EQ(ClassManager::class_grade_feather[4][15], 47 * 1000 + 3);
}

TEST_F(ClassManagerTest, BuildingAClassPaysTheNextTypesPriceAndSavesThroughTheBus) {
  const float before = f.init().heart;
  f.cm().AddClass();
  f.cm().AddClass();
  // Each new class costs index 0 of its own type: 2000 for type 0 and 2001 for type 1, 4001 hearts
  // in all.
  EXPECT_FLOAT_EQ(f.init().heart, before - Cell(2, 0) - Cell(2, 1));
  EXPECT_EQ(f.cm().floorType, (std::vector<int>{0, 1}));
  EXPECT_EQ(f.cm().floorlv, (std::vector<int>{1, 1}));
  EXPECT_EQ(f.init().totalclass, 2);
  EXPECT_EQ(f.t.store.GetInt("NextClassType"), 2);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorTypes"), (std::vector<int>{0, 1}));
  EXPECT_EQ(PrefArrays::GetIntArray("FloorTotalTeacherlv"), (std::vector<int>{0, 0}));
  EXPECT_EQ(f.Count("AddFloor:0"), 1);
  EXPECT_EQ(f.Count("AddFloor:1"), 1);
  EXPECT_EQ(analytics.lines, (std::vector<std::string>{"학교확장 층=1", "학교확장 층=2"}));
}

TEST_F(ClassManagerTest, ARefusedPurchaseChangesNothing) {
  // One heart short of the price, 1999 against 2000.
  f.init().heart = Cell(2, 0) - 1;
  f.cm().AddClass();
  EXPECT_TRUE(f.cm().floorType.empty());
  EXPECT_EQ(f.init().totalclass, 0);
  // The refusal asks for the shop once, and no AddFloor follows.
  EXPECT_EQ(f.Count("ShowShop:0"), 1);
  EXPECT_EQ(f.Count("AddFloor:0"), 0);
}

TEST_F(ClassManagerTest, NoNewClassOnceEveryTypeIsBuilt) {
  for (int i = 0; i < 16; ++i) f.cm().AddClass();
  // Starts after the sixteen purchases, so the single line comes from the seventeenth.
  LogCapture log;
  f.cm().AddClass();
  EXPECT_EQ(f.cm().floorType.size(), 16u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ClassManagerTest, LevelUpToAMultipleOfThreeBringsFurnitureAndSpeed) {
  BuildAndOpen();
  // Level 2 is no multiple of three, so just the payment and the level-up are announced.
  f.cm().LvUpClass();  // 1 -> 2
  EXPECT_EQ(f.events, (std::vector<std::string>{"HeartAmountChanged", "LvUpClass"}));
  f.events.clear();
  const float before = f.init().heart;
  f.cm().LvUpClass();  // 2 -> 3
  // The price is read at the current level: going from 2 to 3 takes index 2, which is row 4, so
  // 4000 hearts.
  EXPECT_FLOAT_EQ(before - f.init().heart, Cell(4, 0));
  EXPECT_EQ(f.cm().floorlv[0], 3);
  EXPECT_EQ(f.cm().floorFurniturelv[0], 1);
  EXPECT_EQ(f.cm().floorSpeedlv[0], 1);
  // This one step announces LvUpClass twice, yet the sound below counts one per press, 2 for the
  // two presses.
  EXPECT_EQ(f.Count("LvUpClass"), 2);
  EXPECT_EQ(f.Count("ClassSpeedLvUp"), 1);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorLVs"), (std::vector<int>{3}));
  EXPECT_EQ(PrefArrays::GetIntArray("FloorSpeedLVs"), (std::vector<int>{1}));
  EXPECT_EQ(sound.levelups(), 2);
}

// A refused payment shows the short-balance notice; a level-up sound on top
// would tell the player the opposite.
// A refused purchase changes nothing. The level-up and teacher presses sound
// before their payment, paid or not; a refused new class or special furniture
// makes no level-up sound.
TEST_F(ClassManagerTest, ARefusedPurchaseChangesNothingAndOnlyTheLevelUpPressesSound) {
  BuildAndOpen();
  // Level 12 and furniture level 4 meet what the teacher and the special furniture ask for, so the
  // empty balances are what refuses them.
  f.cm().floorlv[0] = 12;
  f.cm().floorFurniturelv[0] = 4;
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*buy)(ClassManager&);
    int levelupSounds;
  };
  const Case cases[] = {
      {"level-up", [](ClassManager& c) { c.LvUpClass(); }, 1},
      {"new class", [](ClassManager& c) { c.AddClass(); }, 0},
      {"special furniture", [](ClassManager& c) { c.Lv5Furniture_feather(); }, 0},
      {"teacher", [](ClassManager& c) { c.SelectTeacher(1); }, 1},
  };
  for (const Case& c : cases) {
    // Both balances are emptied, since hearts pay for classes and levels, and feathers for
    // teachers and special furniture.
    f.init().heart = 0;
    f.init().feather = 0;
    const int before = sound.levelups();
    f.events.clear();
    c.buy(f.cm());
    EXPECT_EQ(sound.levelups() - before, c.levelupSounds) << c.what;
    EXPECT_EQ(f.Count("LvUpClass") + f.Count("TeacherData") + f.Count("AddFloor"), 0) << c.what;
  }
  EXPECT_EQ(f.cm().floorlv[0], 12);
  EXPECT_EQ(f.cm().floorTotalTeacherlv[0], 0);
  // Paid, and choosing a teacher already hired, sound too.
  f.init().heart = 1e9f;
  f.init().feather = 1e9f;
  // Three presses follow: a paid level-up, a paid hire, and the choice of the teacher just hired,
  // which costs nothing and still sounds.
  const int before = sound.levelups();
  f.cm().LvUpClass();
  f.cm().SelectTeacher(1);
  f.cm().SelectTeacher(1);
  EXPECT_EQ(sound.levelups() - before, 3);
}

TEST_F(ClassManagerTest, FloorOperationsNeedAnOpenedFloorThatIsInTheLists) {
  // No ClassManagerOpen has been sent, so the three calls below have no floor to act on.
  f.cm().AddClass();
  f.cm().LvUpClass();
  f.cm().SelectTeacher(1);
  f.cm().Lv5Furniture_feather();
  EXPECT_EQ(f.cm().floorlv[0], 1);
  // With one class built, floor 5 points past the end of the lists, and the level-up must leave
  // them alone.
  floorObj->GetComponent<Floor>()->nowFloorNum = 5;  // not built
  EventManager::TriggerEvent(Events::ClassManagerOpen, floorObj, "ManageClass");
  f.cm().LvUpClass();
  EXPECT_EQ(f.cm().floorlv[0], 1);
  // A missing or unknown floor stops the press before its sound, unlike a payment that is refused.
  EXPECT_EQ(sound.levelups(), 0);
}

TEST_F(ClassManagerTest, TeachersAreHiredInOrderAndAssignedForFree) {
  BuildAndOpen();
  // The levels are set by hand to a consistent state, speed and furniture at 12 / 3 = 4, instead
  // of being bought one by one.
  f.cm().floorlv[0] = 12;
  f.cm().floorSpeedlv[0] = 4;
  f.cm().floorFurniturelv[0] = 4;
  const float feathers = f.init().feather;
  f.cm().SelectTeacher(1);
  f.cm().SelectTeacher(2);
  // The first teacher costs 46000 feathers and the second 47000. Each hire also adds one class
  // level and one speed level, so 12 and 4 become 14 and 6.
  EXPECT_FLOAT_EQ(feathers - f.init().feather, Cell(46, 0) + Cell(47, 0));
  EXPECT_EQ(f.cm().floorlv[0], 14);
  EXPECT_EQ(f.cm().floorSpeedlv[0], 6);
  EXPECT_EQ(f.cm().floorTotalTeacherlv[0], 2);
  EXPECT_EQ(f.cm().floorNowTeacherlv[0], 2);
  f.events.clear();
  const float after = f.init().feather;
  f.cm().SelectTeacher(1);  // already hired: only the assignment changes
  EXPECT_FLOAT_EQ(f.init().feather, after);
  EXPECT_EQ(f.cm().floorNowTeacherlv[0], 1);
  EXPECT_EQ(f.cm().floorlv[0], 14);
  EXPECT_EQ(f.events, (std::vector<std::string>{"TeacherData"}));
  EXPECT_EQ(PrefArrays::GetIntArray("FloorNowTeacherLVs"), (std::vector<int>{1}));
}

TEST_F(ClassManagerTest, HiringTheSecondTeacherAtLevelTwelve) {
  BuildAndOpen();
  f.cm().floorlv[0] = 12;
  f.cm().floorSpeedlv[0] = 4;
  f.cm().floorTotalTeacherlv[0] = 1;
  f.cm().floorNowTeacherlv[0] = 1;
  f.cm().SelectTeacher(2);
  EXPECT_EQ(f.cm().floorlv[0], 13);
  EXPECT_EQ(f.cm().floorSpeedlv[0], 5);
  EXPECT_EQ(f.cm().floorTotalTeacherlv[0], 2);
  EXPECT_EQ(f.cm().floorNowTeacherlv[0], 2);
  // The order is fixed: payment, teacher, level, speed. The speed rises although 13 is no multiple
  // of three, because a hire brings its own speed level.
  EXPECT_EQ(f.events, (std::vector<std::string>{"FeatherAmountChanged", "TeacherData", "LvUpClass", "ClassSpeedLvUp"}));
}

TEST_F(ClassManagerTest, SpecialFurnitureCostsFeathers) {
  BuildAndOpen();
  f.cm().floorFurniturelv[0] = 4;
  // One feather below the price of 2200, then exactly the price, which is accepted and leaves 0.
  f.init().feather = 2199;
  f.cm().Lv5Furniture_feather();
  EXPECT_EQ(f.cm().floorFurniturelv[0], 4);
  f.init().feather = 2200;
  f.cm().Lv5Furniture_feather();
  EXPECT_EQ(f.cm().floorFurniturelv[0], 5);
  EXPECT_FLOAT_EQ(f.init().feather, 0);
}

TEST_F(ClassManagerTest, PanelsOpenByNameAndTheNewClassPanelClosesOnCloseAll) {
  GameObject* newPanel = f.t.scene().CreateRoot("NewClassPanel");
  GameObject* managePanel = f.t.scene().CreateRoot("ClassManagePanel");
  newPanel->SetActive(false);
  managePanel->SetActive(false);
  f.cm().newClassPanel = newPanel;
  f.cm().ClassManagePanel = managePanel;
  // A name that is neither panel's leaves the panels as they are. The sender may be null here and
  // for NewClass; ManageClass gets the floor object, whose Floor becomes nowFloor.
  EventManager::TriggerEvent(Events::ClassManagerOpen, nullptr, "Other");
  EXPECT_FALSE(newPanel->activeSelf());
  EventManager::TriggerEvent(Events::ClassManagerOpen, nullptr, "NewClass");
  EXPECT_TRUE(newPanel->activeSelf());
  EventManager::TriggerEvent(Events::CloseAllPanel);
  EXPECT_FALSE(newPanel->activeSelf());
  EventManager::TriggerEvent(Events::ClassManagerOpen, floorObj, "ManageClass");
  EXPECT_TRUE(managePanel->activeSelf());
  EXPECT_EQ(f.cm().refObj, floorObj);
  EXPECT_EQ(f.cm().nowFloor, floorObj->GetComponent<Floor>());
}

TEST(ClassManagerTables, ShortTablesLogAndReadZerosAndTeacherTextsFollowTheLanguage) {
  // Set before Start and changed after it: the teacher texts stay Japanese, so the language is
  // chosen while the tables load.
  Locale::Set(Language::Japanese);
  // Holds back the start, so the two short tables below are in place when the core loads them.
  CoreFixture f(false);
  // Three lines and the empty rest after the last line break make the 4 rows named in the log. Row
  // 2, column 2 holds the 100 that becomes the first price; cells beyond the table read 0.
  f.costTable = "h\n1,x\n2,build,100\n";
  f.teacherTable = "h\n0,a,ko0,en0,ja0\n1,b,ko1,en1,ja1\n";
  LogCapture log;
  f.Start();
  Locale::Set(Language::English);
  EXPECT_FLOAT_EQ(ClassManager::lvupCost[0][0], 100);
  EXPECT_FLOAT_EQ(ClassManager::lvupCost[1][0], 0);
  EXPECT_FLOAT_EQ(ClassManager::class_completeTime[0], 0);
  EXPECT_TRUE(log.Contains("Table ClasslvCost has 4 rows, 51 needed"));
  EXPECT_TRUE(log.Contains("Table ClasslvCost row 38 column 2 is missing"));
  EXPECT_TRUE(log.Contains("Data loaded"));
  EXPECT_EQ(ClassManager::class_teacherLvText[1], "ja1");
  EXPECT_EQ(ClassManager::class_teacherLvText[5], "");
}
}  // namespace

namespace {
// What a save file holds of the school, read as the game loads it.
struct SavedSchool {
  int totalClass, nextType;
  float heart;
  std::vector<size_t> listSizes;
};
// Reads from whichever store is current, and keeps just the lengths of the six lists, which is
// enough to compare them with the class count.
SavedSchool ReadSaved() {
  PrefsStore& s = PrefsStore::current();
  SavedSchool saved{s.GetInt("TotalClass"), s.GetInt("NextClassType"), s.GetFloat("HeartAmount"), {}};
  for (const char* k :
       {"FloorTypes", "FloorLVs", "FloorSpeedLVs", "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"})
    saved.listSizes.push_back(PrefArrays::GetIntArray(k).size());
  return saved;
}
}  // namespace

// Buying a class changes nine keys (the hearts, the count, the next type, six
// lists). Whichever of them the disk refuses, the file holds the school before
// the purchase or after it, never a count that disagrees with its lists; the
// game plays on with the class it paid for and saves it once the disk works.
TEST(ClassManagerSave, ARefusedWriteWhileBuyingAClassLeavesTheOldSchoolOnDiskAndTheNewInPlay) {
  // Enough for both classes, and below 2^24, so a float holds each whole balance exactly.
  const float start = 1e7f;
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE("refused write " + std::to_string(n));
    // Declared outside the inner block, so the disk outlives the fixture that saves to it.
    FailingStore disk;
    {
      CoreFixture f(false);
      // The failing store takes over before Start, so loading and saving both go through it.
      PrefsStore::SetCurrent(&disk.store());
      f.Start(start);
      f.cm().AddClass();
      // Armed once the first class is safely on disk, so the refusal falls within the second
      // purchase.
      disk.RefuseWriteNumber(n);
      f.cm().AddClass();
      EXPECT_EQ(f.init().totalclass, 2);
      EXPECT_EQ(f.cm().floorType.size(), 2u);
      EXPECT_FLOAT_EQ(f.init().heart, start - Cell(2, 0) - Cell(2, 1));
      // The store knows that it still holds changes the disk has not taken.
      EXPECT_TRUE(disk.store().unsaved());

      disk.Reopen();  // a crash now: what would the next start load?
      const SavedSchool old = ReadSaved();
      // The checks on the old school go together: one class, next type 1, one price paid and one
      // entry per list. A mix of old and new values would fail at least one of them.
      EXPECT_EQ(old.totalClass, 1);
      EXPECT_EQ(old.nextType, 1);
      EXPECT_FLOAT_EQ(old.heart, start - Cell(2, 0));
      EXPECT_EQ(old.listSizes, std::vector<size_t>(6, 1));
    }
    // The same again without the crash: the next change saves the purchase too.
    FailingStore again;
    CoreFixture f(false);
    PrefsStore::SetCurrent(&again.store());
    f.Start(start);
    f.cm().AddClass();
    again.RefuseWriteNumber(n);
    f.cm().AddClass();
    again.DiskRecovers();
    // The stars have nothing to do with the class; the save they cause carries the waiting
    // purchase along.
    f.init().AddStars(1);
    // Reopening makes the checks read what reached the disk, not what the store had in memory.
    again.Reopen();
    const SavedSchool now = ReadSaved();
    EXPECT_EQ(now.totalClass, 2);
    EXPECT_EQ(now.nextType, 2);
    // Both prices are taken once: 10000000 - 2000 - 2001 = 9995999.
    EXPECT_FLOAT_EQ(now.heart, start - Cell(2, 0) - Cell(2, 1));
    EXPECT_EQ(now.listSizes, std::vector<size_t>(6, 2));
  }
}
