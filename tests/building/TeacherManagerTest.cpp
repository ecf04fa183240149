// The staff room in the school scene, driven as a player would: the card
// marks, which popup a card opens, hiring and assigning, the back key, and
// saved teacher numbers that make no sense.
#include <gtest/gtest.h>

#include <set>

#include "SchoolFixture.h"
#include "achievements/AchievementManagerV.h"
#include "building/ClassManager.h"
#include "building/TeacherManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/InitScript.h"
#include "ui/ShortNotice.h"

namespace {
using Mark = TeacherManager::Mark;

// A saved school with one finished class at level 12 (furniture 4) and the
// given teachers and graduates of type 0 by grade.
auto StaffRoom(int hired, int assigned, std::vector<int> graduates, int furniture = 4) {
  // Captured by copy, the graduates included, because the lambda outlives this call.
  return [=] {
    SeedSavedSchool(1);
    // Each hire adds one to the class level and the speed level, so the seed adds them too. With
    // two hired, the save holds level 14 and speed level 6, as if both had been hired from level
    // 12.
    PrefArrays::SetIntArray("FloorLVs", {12 + hired});
    PrefArrays::SetIntArray("FloorFurnitureLVs", {furniture});
    PrefArrays::SetIntArray("FloorSpeedLVs", {4 + hired});
    PrefArrays::SetIntArray("FloorTotalTeacherlv", {hired});
    PrefArrays::SetIntArray("FloorNowTeacherLVs", {assigned});
    // Five grades are read without a bounds check, so `graduates` must hold at least five entries.
    for (int g = 0; g < 5; ++g)
      PrefsStore::current().SetInt("Type_Grade_ChickAccumulatedNum0" + std::to_string(g), graduates[g]);
    PrefsStore::current().SetFloat("FeatherAmount", 1e6f);
  };
}

// Cards are numbered from 1 to 4, the same numbers as the teachers, while arrays of expectations
// start at 0.
std::string Card(int k) { return "TeacherManagePanel/Panel/Teacher" + std::to_string(k) + "Button"; }

// A failed ASSERT leaves only this helper. The calling test carries on, so its own checks may fail
// as well.
void OpenStaffRoom(School& s) {
  s.t.Step(2);
  s.Tap("Floor1/ManageButton");
  s.Tap("ClassManagePanel/Panel/TeacherButton");
  ASSERT_TRUE(s.Find("TeacherManagePanel")->activeSelf());
}

TeacherManager& Manager(School& s) { return *s.Find("TeacherManagePanel")->GetComponent<TeacherManager>(); }

// The three things a card shows are compared as one value, so a single EXPECT_EQ covers them all.
struct Shown {
  Mark mark;
  bool usable;
  bool figure;
  bool operator==(const Shown&) const = default;
};

// GoogleTest prints mismatches through this operator. The names are indexed by the enum's value,
// so their order must follow Mark: Now, Ready, Cant, Can.
std::ostream& operator<<(std::ostream& o, const Shown& c) {
  const char* marks[] = {"now", "ready", "cant", "can"};
  return o << marks[static_cast<int>(c.mark)] << (c.usable ? " usable" : " locked")
           << (c.figure ? " figure" : " no figure");
}

// What card k shows; exactly one mark must be up.
Shown Read(School& s, int k) {
  // The position of each child name is cast to a Mark, so this list must keep the enum's order
  // too.
  GameObject* card = s.Find(Card(k));
  const char* names[] = {"Now", "Ready", "Cant", "Can"};
  int up = 0;
  Mark mark = Mark::Cant;
  // With several marks up, the last one wins; with none, Cant remains. Either way the count
  // differs from 1 and the check below reports it.
  for (int m = 0; m < 4; ++m)
    if (card->Find(names[m])->activeSelf()) ++up, mark = static_cast<Mark>(m);
  EXPECT_EQ(up, 1) << "marks up on card " << k;
  const bool figure = card->Find("Figure")->activeSelf();
  // Exactly one of Figure and Unknown may be active; both on or both off fails.
  EXPECT_NE(figure, card->Find("Unknown")->activeSelf()) << "card " << k << ": the stand-in replaces the figure";
  return {mark, card->GetComponent<Button>()->interactable, figure};
}

TEST(TeacherManager, EachCardShowsTheMarkOfTheFirstRuleThatApplies) {
  const Shown now{Mark::Now, true, true}, ready{Mark::Ready, true, true}, can{Mark::Can, true, true};
  const Shown unmet{Mark::Cant, true, false};  // no graduate of its grade
  struct Case {
    const char* name;
    int hired, assigned;
    std::vector<int> graduates;  // by grade; empty: the type has no graduate entry at all
    Shown cards[4];
  };
  // Take two hired with the first assigned: card 1 is Now, card 2 is Ready, and card 3 is Can
  // because it is next and has a graduate. Card 4 is locked since teacher 3 isn't hired, yet it
  // keeps its figure because grade 4 has a graduate. With one hired and no graduate of grade 2,
  // card 2 stays usable but shows no figure, and card 3 is locked despite its three graduates.
  const Case cases[] = {
      {"no graduates of the type",
       0,
       0,
       {},
       {{Mark::Cant, true, true}, {Mark::Cant, true, false}, {Mark::Cant, true, false}, {Mark::Cant, true, false}}},
      {"the next to hire",
       0,
       0,
       {5, 1, 0, 0, 0},
       {can, {Mark::Cant, false, false}, {Mark::Cant, false, false}, {Mark::Cant, false, false}}},
      {"the assigned teacher among hired ones", 2, 1, {5, 1, 1, 1, 1}, {now, ready, can, {Mark::Cant, false, true}}},
      {"a missing earlier teacher",
       1,
       1,
       {5, 1, 0, 3, 0},
       {now, unmet, {Mark::Cant, false, true}, {Mark::Cant, false, false}}},
      {"no graduate of that grade", 3, 3, {5, 1, 1, 1, 0}, {ready, ready, now, unmet}},
      {"all four hired", 4, 2, {5, 1, 1, 1, 1}, {ready, now, ready, ready}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty list stands for a missing entry, but the seed needs five numbers, so zeros are
    // saved first.
    School s(StaffRoom(c.hired, c.assigned, c.graduates.empty() ? std::vector<int>(5, 0) : c.graduates));
    s.t.Step();
    // Zero counts and no entry at all are different states, and the first case wants the second.
    // The entry is erased before the staff room opens, so the cards are read without it.
    if (c.graduates.empty()) AchievementManagerV::THIS->accumulatedChickenTypes.erase(0);
    OpenStaffRoom(s);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Read(s, k), c.cards[k - 1]) << "card " << k;
  }
}

TEST(TeacherManager, TheCardsWearTheClassChicksOfTheirGrade) {
  School s(StaffRoom(1, 1, {5, 1, 1, 1, 1}));
  OpenStaffRoom(s);
  for (int k = 1; k <= 4; ++k) {
    SkeletonAnimation probe;
    // A throwaway animation is dressed by the game's own SetSkin for type 0 and grade k. Comparing
    // with it keeps skin names out of the test.
    MainGameManager::THIS->SetSkin(&probe, 0, k);
    const auto* fig = s.Find(Card(k) + "/Figure")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(fig->skinName(), probe.skinName()) << "card " << k;
    EXPECT_EQ(fig->skeletonDataName(), probe.skeletonDataName()) << "card " << k;
  }
  // The price of teacher k sits at index k + 2 in the row: index 4 for teacher 2 here, index 3 for
  // teacher 1 in the hiring test.
  EXPECT_EQ(s.Find(Card(2) + "/Can/Price")->GetComponent<Text>()->text,
            NumberText(ClassManager::class_furniture_teacher[0][4]));
  EXPECT_EQ(s.Find("TeacherManagePanel/Panel/Effect")->GetComponent<Text>()->text,
            ClassManager::class_teacherLvText[16]);
}

// Teachers 1 to 3 need a furniture level of at least their number; teacher 4 none.
TEST(TeacherManager, AFurnitureLevelBelowItsNumberKeepsTeachersOneToThreeAway) {
  for (int k = 1; k <= 4; ++k)
    for (int furniture : {k - 1, k}) {
      SCOPED_TRACE("teacher " + std::to_string(k) + ", furniture " + std::to_string(furniture));
      // All earlier teachers are hired and each grade has a graduate, so the furniture level is
      // the only condition left to decide.
      School s(StaffRoom(k - 1, k - 1, {5, 1, 1, 1, 1}, furniture));
      OpenStaffRoom(s);
      s.Tap(Card(k));
      const bool hires = k == 4 || furniture >= k;
      EXPECT_EQ(s.Find("TeacherManagePanel/HirePopup")->activeSelf(), hires);
      EXPECT_EQ(s.Find("TeacherManagePanel/NeedPopup")->activeSelf(), !hires);
    }
}

TEST(TeacherManager, ClickingTheAssignedTeacherDoesNothing) {
  School s(StaffRoom(2, 2, {5, 1, 1, 1, 1}));
  OpenStaffRoom(s);
  // Taken after the room is open, so that only the click can account for a difference.
  const float feathers = InitScript::THIS->feather;
  s.Tap(Card(2));
  for (const char* p : {"NeedPopup", "HirePopup", "AssignPopup"})
    EXPECT_FALSE(s.Find(std::string("TeacherManagePanel/") + p)->activeSelf()) << p;
  EXPECT_EQ(ClassManager::THIS->floorNowTeacherlv[0], 2);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feathers);
}

TEST(TeacherManager, AMissingEarlierTeacherOpensTheNeedPopupEvenWithAGraduate) {
  School s(StaffRoom(1, 1, {5, 1, 0, 3, 0}));
  OpenStaffRoom(s);
  Manager(s).TeacherButtonClick(3);  // its card is locked; the rule itself still answers
  EXPECT_TRUE(s.Find("TeacherManagePanel/NeedPopup")->activeSelf());
  // The expected entry is 3, the number clicked, although teacher 2 is the one missing.
  EXPECT_EQ(s.Find("NeedPopup/Panel/Name")->GetComponent<Text>()->text, TotalTextManager::THIS->chiken_namestrings[3]);
  EXPECT_FALSE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
}

TEST(TeacherManager, AssigningAHiredTeacherIsFreeAndClosesThePopup) {
  School s(StaffRoom(2, 2, {5, 1, 1, 1, 1}));
  OpenStaffRoom(s);
  const float feathers = InitScript::THIS->feather;
  s.Tap(Card(1));
  ASSERT_TRUE(s.Find("TeacherManagePanel/AssignPopup")->activeSelf());
  s.Tap("TeacherManagePanel/AssignPopup/Panel/AssignButton");
  EXPECT_FALSE(s.Find("TeacherManagePanel/AssignPopup")->activeSelf());
  // Assigning moves only the current teacher, from 2 to 1; the number hired stays at 2.
  EXPECT_EQ(ClassManager::THIS->floorNowTeacherlv[0], 1);
  EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], 2);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feathers);
  // The choice must reach the saved array at once, without a later save.
  EXPECT_EQ(PrefArrays::GetIntArray("FloorNowTeacherLVs"), std::vector<int>{1});
  EXPECT_EQ(Read(s, 1).mark, Mark::Now);
  EXPECT_EQ(Read(s, 2).mark, Mark::Ready);
}

TEST(TeacherManager, AHireShortOfFeathersKeepsThePopupAndSaysWhy) {
  School s(StaffRoom(0, 0, {5, 1, 0, 0, 0}));
  OpenStaffRoom(s);
  // Spending the whole balance leaves nothing for any price. The card still opens the hire popup,
  // since the feathers are checked only when the hire is confirmed.
  InitScript::THIS->SpendFeather(InitScript::THIS->feather);
  s.Tap(Card(1));
  s.Tap("TeacherManagePanel/HirePopup/Panel/HireButton");
  EXPECT_TRUE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
  EXPECT_EQ(ShortNotice::THIS->shown(), TotalTextManager::UIText(ShortNotice::kShortOfFeathers));
  EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], 0);
  // A successful hire would raise the level to 13, so 12 shows that the refusal left no partial
  // effect.
  EXPECT_EQ(ClassManager::THIS->floorlv[0], 12);
}

// Each back press closes one thing, the innermost first; the management panel
// under the staff room (or the level-up panel) waits for its own press.
TEST(TeacherManager, TheBackKeyClosesTheInnermostOpenElementFirst) {
  School s(StaffRoom(1, 1, {5, 1, 1, 0, 0}));
  OpenStaffRoom(s);
  // The key is down for exactly one frame. Left set, it would count as a new press in every later
  // step.
  auto back = [&] {
    Input::backKeyDown = true;
    s.t.Step();
    Input::backKeyDown = false;
  };
  const char* order[] = {"TeacherManagePanel/NeedPopup", "TeacherManagePanel/HirePopup",
                         "TeacherManagePanel/AssignPopup", "TeacherManagePanel", "ClassManagePanel"};
  // All five are switched on directly, a mix that tapping through the scene wouldn't give, so that
  // one run checks the full order.
  for (const char* o : order) s.Find(o)->SetActive(true);
  for (size_t i = 0; i < std::size(order); ++i) {
    back();
    // After press i + 1, the entries up to i are closed and the later ones still open. The first
    // press closes only NeedPopup; the fifth leaves nothing open.
    for (size_t j = 0; j < std::size(order); ++j)
      EXPECT_EQ(s.Find(order[j])->activeSelf(), j > i) << "after press " << i + 1 << ": " << order[j];
  }
  // None of the five presses may fall through and open the settings.
  EXPECT_FALSE(s.Find("SettingPanel")->activeSelf());

  s.Tap("Floor1/ManageButton");
  s.Tap("ClassManagePanel/Panel/LevelUpButton");
  back();
  EXPECT_FALSE(s.Find("ClassLVPanel")->activeSelf());
  EXPECT_TRUE(s.Find("ClassManagePanel")->activeSelf());
}

// Records which keys each commit of the store carried.
class CommitLog : public MemoryPrefsStore {
 public:
  // The base class stores the value before Note runs, because arguments are evaluated first. Note
  // then records the key and passes the result on unchanged.
  bool SetInt(std::string_view k, int v) override { return Note(k, MemoryPrefsStore::SetInt(k, v)); }
  bool SetFloat(std::string_view k, float v) override { return Note(k, MemoryPrefsStore::SetFloat(k, v)); }
  bool SetString(std::string_view k, std::string_view v) override { return Note(k, MemoryPrefsStore::SetString(k, v)); }
  std::vector<std::set<std::string>> commits;

 protected:
  bool Commit() override {
    // A commit with no keys noted since the last one is not recorded, so it can't inflate the
    // count.
    if (!pending_.empty()) commits.push_back(std::move(pending_));
    // A moved-from set is valid but its contents are unspecified, so it is cleared explicitly.
    pending_.clear();
    return true;
  }

 private:
  bool Note(std::string_view k, bool ok) {
    pending_.insert(std::string(k));
    // Outside a transaction each write becomes a commit of its own; inside one, the keys gather
    // until Commit is called. Five separate saves would therefore give five entries instead of
    // one.
    if (!inTransaction()) Commit();
    return ok;
  }
  // Being a set, it holds a key once even if the key is written twice before a commit.
  std::set<std::string> pending_;
};

TEST(TeacherManager, HiringTheFirstTeacherPaysAndSavesInOneCommit) {
  // Declared before the School so that it is destroyed after it; the scene never outlives its
  // store.
  CommitLog store;
  School s([&] {
    // The store has to be current before StaffRoom seeds, or the save would go into another one.
    PrefsStore::SetCurrent(&store);
    StaffRoom(0, 0, {5, 1, 0, 0, 0})();
  });
  OpenStaffRoom(s);
  const float price = ClassManager::class_furniture_teacher[0][3];
  // A price of zero would make the balance check below pass without any payment.
  ASSERT_GT(price, 0);
  s.Tap(Card(1));
  ASSERT_TRUE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
  EXPECT_EQ(s.Find("HirePopup/Panel/Price")->GetComponent<Text>()->text,
            TotalTextManager::UIText(TotalTextManager::UITexts::선생고용가격) + NumberText(price));
  // Drops the commits made by seeding and opening the room, so that only those of the hire are
  // counted.
  store.commits.clear();
  s.Tap("TeacherManagePanel/HirePopup/Panel/HireButton");
  ASSERT_EQ(store.commits.size(), 1u);
  // Payment, teacher numbers and levels must travel together. Split over several commits, an
  // interrupted save could keep the payment but lose the teacher.
  for (const char* key : {"FeatherAmount", "FloorTotalTeacherlv", "FloorNowTeacherLVs", "FloorLVs", "FloorSpeedLVs"})
    EXPECT_TRUE(store.commits[0].count(key)) << key;
  EXPECT_FLOAT_EQ(store.GetFloat("FeatherAmount"), 1e6f - price);
  EXPECT_EQ(PrefArrays::GetIntArray("FloorTotalTeacherlv"), std::vector<int>{1});
  EXPECT_EQ(PrefArrays::GetIntArray("FloorNowTeacherLVs"), std::vector<int>{1});
  EXPECT_EQ(PrefArrays::GetIntArray("FloorLVs"), std::vector<int>{13});
  EXPECT_FALSE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
  EXPECT_EQ(Read(s, 1).mark, Mark::Now);
  EXPECT_TRUE(s.Find("Floor1/Teacher")->activeSelf()) << "the new teacher stands on its storey";
}

// A save edited by hand or from another build: the panel and the storey show
// the nearest sense, one line says so, and the other saved classes are kept.
TEST(TeacherManager, SavedTeacherNumbersOutOfRangeAreReadAsTheNearestHiredOne) {
  struct Case {
    const char* name;
    int hired, assigned;
    int readHired, readAssigned;
  };
  // The hired number is brought into 0 to 4 and the assigned one is then held to that result: 7
  // and 9 become 4 and 4, 1 and 3 become 1 and 1, -2 and -1 become 0 and 0.
  const Case cases[] = {
      {"more than four hired", 7, 9, 4, 4},
      {"assigned one never hired", 1, 3, 1, 1},
      {"negative numbers", -2, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture starts before the School is built so that lines logged while the save loads are
    // caught.
    LogCapture log;
    School s([&] {
      SeedSavedSchool(2);
      PrefArrays::SetIntArray("FloorLVs", {12, 14});
      // The second floor holds valid numbers, 2 hired and 1 assigned, and must come through
      // untouched beside the corrected one.
      PrefArrays::SetIntArray("FloorTotalTeacherlv", {c.hired, 2});
      PrefArrays::SetIntArray("FloorNowTeacherLVs", {c.assigned, 1});
    });
    OpenStaffRoom(s);
    const ClassManager& cm = *ClassManager::THIS;
    EXPECT_EQ(cm.floorTotalTeacherlv, (std::vector<int>{c.readHired, 2}));
    EXPECT_EQ(cm.floorNowTeacherlv, (std::vector<int>{c.readAssigned, 1}));
    int lines = 0;
    // A match at position 0 means that the line starts with this text, and each one adds 1. The
    // space after the 1 keeps a floor such as 10 from matching.
    for (const std::string& l : log.Lines()) lines += l.find("Saved teachers out of range on floor 1 ") == 0;
    EXPECT_EQ(lines, 1) << "one line names the floor";
    // An assigned number read as 0 means no teacher, so the figure on the storey must be hidden in
    // the negative case.
    EXPECT_EQ(s.Find("Floor1/Teacher")->activeSelf(), c.readAssigned > 0);
    for (int k = 1; k <= 4; ++k) Read(s, k);  // one mark each
    EXPECT_EQ(PrefArrays::GetIntArray("FloorLVs"), (std::vector<int>{12, 14})) << "the saved classes are kept";
  }
}
}  // namespace
