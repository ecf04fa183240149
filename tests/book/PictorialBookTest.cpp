// The collection book in the school scene: what it counts, its badges, a
// claim paying once and surviving a restart, the back key, bad tables and
// stored counts.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>

#include "SchoolFixture.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "book/PictorialBookManager.h"
#include "book/PitorialAlarmSetting.h"
#include "book/PitorialButtonSetting.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/InitScript.h"

namespace {
using Kinds = std::map<std::pair<int, int>, int>;  // (type, grade) -> graduates so far

// A saved school of `classes` classes with these graduates and claimed kinds.
std::function<void()> Saved(int classes, Kinds graduates, std::vector<std::pair<int, int>> claimed = {}) {
  return [=] {
    SeedSavedSchool(classes);
    for (const auto& [kind, n] : graduates)
      PrefsStore::current().SetInt(AchievementManagerV::CountKey(kind.first, kind.second), n);
    for (const auto& [t, g] : claimed) PrefArrays::SetBool(AchievementManagerV::PictorialKey(t, g), true);
  };
}

// Every grade of types [from, to), and the first grades of one more type.
Kinds AllGrades(int from, int to, int extraType = -1, int extraGrades = 0) {
  Kinds k;
  for (int t = from; t < to; ++t)
    for (int g = 0; g < 5; ++g) k[{t, g}] = 1;
  for (int g = 0; g < extraGrades; ++g) k[{extraType, g}] = 1;
  return k;
}

struct Book {
  explicit Book(const std::function<void()>& seed) : s(seed) { s.t.Step(); }
  School s;
  PictorialBookManager& m() { return *s.Find("PictorialBook")->GetComponent<PictorialBookManager>(); }
  PitorialAlarmSetting& alarm() { return *s.Find("BookButton")->GetComponent<PitorialAlarmSetting>(); }
  bool ButtonBadge() { return s.Find("BookButton/Alarm")->activeSelf(); }
  PitorialButtonSetting& Cell(int t, int g) {
    return *s.Find("PictorialBook/Panel/Grid/Cell" + std::to_string(t * 5 + g))->GetComponent<PitorialButtonSetting>();
  }
  bool CellBadge(int t, int g) { return Cell(t, g).Alarm->activeSelf(); }
  void Open() {
    s.Tap("BookButton");
    s.t.Step(2);  // the cells show themselves one frame after opening
  }
  float Progress(const char* key) {
    AchievementManager& a = *AchievementManager::instance;
    return a.States[a.FindAchievementIndex(key)].Progress;
  }
  float heart() { return InitScript::THIS->heart; }
  float feather() { return InitScript::THIS->feather; }
};

// What the book counts, and the three kind-count achievements it sets.
TEST(PictorialBook, CountsEachKindOnceAndSetsTheKindAchievements) {
  const struct {
    const char* name;
    int classes;
    Kinds graduates;
    int kinds, book10, book20, book30;
  } cases[] = {
      {"nothing graduated", 3, {}, 0, 0, 0, 0},
      {"the plain chick of type 0", 3, {{{0, 0}, 4}}, 1, 1, 1, 1},
      {"the plain chick in types 0 to 3", 4, {{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 1}, {{3, 0}, 9}}, 1, 1, 1, 1},
      {"the plain chick of type 1 only", 4, {{{1, 0}, 2}}, 0, 0, 0, 0},
      {"25 kinds", 7, AllGrades(0, 5, 5, 3), 25, 10, 20, 25},
      {"no graduates of a negative count", 3, {{{0, 1}, -4}}, 0, 0, 0, 0},
      {"a class not built yet", 2, {{{0, 1}, 1}, {{4, 1}, 3}}, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Book b(Saved(c.classes, c.graduates));
    EXPECT_EQ(PictorialBookManager::DiscoveredKinds(), c.kinds);
    EXPECT_FLOAT_EQ(b.Progress("PictorialBook10"), c.book10);
    EXPECT_FLOAT_EQ(b.Progress("PictorialBook20"), c.book20);
    EXPECT_FLOAT_EQ(b.Progress("PictorialBook30"), c.book30);
    b.Open();
    EXPECT_EQ(b.m().countText->text.find(std::to_string(c.kinds) + " / 80") != std::string::npos, true)
        << b.m().countText->text;
  }
}

// Cells: coloured and tappable once graduated, else a black untappable silhouette.
TEST(PictorialBook, GraduatedKindsAreInColourAndTheOthersAreSilhouettes) {
  Book b(Saved(2, {{{0, 2}, 1}, {{1, 4}, 3}}));
  b.Open();
  for (int t = 0; t < 16; ++t)
    for (int g = 0; g < 5; ++g) {
      const bool found = (t == 0 && g == 2) || (t == 1 && g == 4);
      PitorialButtonSetting& c = b.Cell(t, g);
      EXPECT_EQ(c.button->interactable, found) << t << "," << g;
      EXPECT_EQ(c.SG->color, found ? Color::White() : Color::Black()) << t << "," << g;
    }
  b.s.Tap("PictorialBook/Panel/Grid/Cell0");  // undiscovered: nothing opens
  EXPECT_FALSE(b.m().showOnePicto->activeSelf());
  b.s.Tap("PictorialBook/Panel/Grid/Cell9");
  ASSERT_TRUE(b.m().showOnePicto->activeSelf());
  EXPECT_EQ(b.m().nameText->text, TotalTextManager::THIS->chiken_namestrings[9]);
  EXPECT_EQ(b.m().desText->text, TotalTextManager::THIS->chiken_desstrings[9]);
  EXPECT_EQ(b.m().rewardAmount->text, b.m().RewardOf(1, 4).shown);
  EXPECT_EQ(b.m().SG->skinName(), "king");
}

// The badges: a cell's while its reward waits; the button's for any waiting
// reward but the plain chick's.
TEST(PictorialBook, BadgesFollowTheWaitingRewardsAndThePlainChickRules) {
  const struct {
    const char* name;
    Kinds graduates;
    std::vector<std::pair<int, int>> claimed;
    std::vector<std::pair<int, int>> cellBadges;
    bool buttonBadge;
  } cases[] = {
      {"nothing graduated", {}, {}, {}, false},
      {"the plain chick only", {{{0, 0}, 1}}, {}, {{0, 0}}, false},
      {"the plain chick in two classes", {{{0, 0}, 1}, {{1, 0}, 1}}, {}, {{0, 0}, {1, 0}}, false},
      {"a grade C chick", {{{0, 1}, 2}}, {}, {{0, 1}}, true},
      {"a grade C chick, claimed", {{{0, 1}, 2}}, {{0, 1}}, {}, false},
      {"the plain chick claimed as type 0's", {{{0, 0}, 1}, {{1, 0}, 1}}, {{0, 0}}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Book b(Saved(3, c.graduates, c.claimed));
    EXPECT_EQ(b.ButtonBadge(), c.buttonBadge);
    b.Open();
    for (int t = 0; t < 3; ++t)
      for (int g = 0; g < 5; ++g) {
        const bool expected =
            std::find(c.cellBadges.begin(), c.cellBadges.end(), std::pair{t, g}) != c.cellBadges.end();
        EXPECT_EQ(b.CellBadge(t, g), expected) << t << "," << g;
      }
  }
}

// A claim pays its row once, in its currency, stores the flag and clears the
// badges; pressing again or calling again pays nothing.
TEST(PictorialBook, AClaimPaysOnce) {
  Book b(Saved(3, {{{0, 0}, 1}, {{1, 1}, 1}, {{2, 3}, 1}}));
  EXPECT_TRUE(b.ButtonBadge());
  b.Open();
  const struct {
    int type, grade;
    bool heart;
    bool badgeAfter;  // the button's badge after this claim
  } claims[] = {{1, 1, true, true}, {2, 3, false, false}, {0, 0, true, false}};
  for (const auto& c : claims) {
    SCOPED_TRACE(std::to_string(c.type) + "," + std::to_string(c.grade));
    const float amount = b.m().RewardOf(c.type, c.grade).amount;
    ASSERT_GT(amount, 0);
    ASSERT_EQ(b.m().RewardOf(c.type, c.grade).heart, c.heart);
    b.s.Tap("PictorialBook/Panel/Grid/Cell" + std::to_string(c.type * 5 + c.grade));
    ASSERT_TRUE(b.s.Find("RewardPanel/ClaimButton")->activeInHierarchy());
    const float h = b.heart(), f = b.feather();
    b.s.Tap("RewardPanel/ClaimButton");
    EXPECT_FLOAT_EQ(b.heart(), h + (c.heart ? amount : 0));
    EXPECT_FLOAT_EQ(b.feather(), f + (c.heart ? 0 : amount));
    EXPECT_TRUE(PrefArrays::GetBool(AchievementManagerV::PictorialKey(c.type, c.grade)));
    EXPECT_FALSE(b.m().rewardPanel->activeSelf());
    EXPECT_TRUE(b.m().claimedMark->activeSelf());
    EXPECT_FALSE(b.CellBadge(c.type, c.grade));
    EXPECT_EQ(b.ButtonBadge(), c.badgeAfter);
    b.m().ReceiveReward();  // the same claim again
    b.s.Tap("RewardPanel/ClaimButton");
    EXPECT_FLOAT_EQ(b.heart(), h + (c.heart ? amount : 0));
    EXPECT_FLOAT_EQ(b.feather(), f + (c.heart ? 0 : amount));
    b.s.Tap("Detail/BackButton");
  }
}

// The plain chick claimed in type 0's cell is claimed in every class after a
// restart; the claim pays once in all of them.
TEST(PictorialBook, ThePlainChickClaimSurvivesARestart) {
  std::map<std::string, MemoryPrefsStore::Value> saved;
  {
    Book b(Saved(4, {{{0, 0}, 1}, {{1, 0}, 1}, {{3, 0}, 2}}));
    b.Open();
    b.s.Tap("PictorialBook/Panel/Grid/Cell0");
    b.s.Tap("RewardPanel/ClaimButton");
    b.s.Tap("Detail/BackButton");
    b.s.t.Step(2);
    for (int t : {1, 3}) EXPECT_FALSE(b.CellBadge(t, 0)) << t;  // claimed in every class already
    const float h = b.heart();
    b.s.Tap("PictorialBook/Panel/Grid/Cell5");
    EXPECT_FALSE(b.m().rewardPanel->activeSelf());
    b.m().ReceiveReward();
    EXPECT_FLOAT_EQ(b.heart(), h);
    b.s.Tap("Detail/BackButton");
    for (const auto& [k, v] : b.s.t.store.values()) saved[k] = v;
  }
  Book again([&] {
    for (const auto& [k, v] : saved) static_cast<MemoryPrefsStore&>(PrefsStore::current()).Seed(k, v);
  });
  for (int t : {0, 1, 2, 3}) EXPECT_TRUE(AchievementManagerV::THIS->pictorialReward[t][0]) << t;
  again.Open();
  const float h = again.heart();
  for (int t : {0, 1, 3}) {
    EXPECT_FALSE(again.CellBadge(t, 0)) << t;
    again.s.Tap("PictorialBook/Panel/Grid/Cell" + std::to_string(t * 5));
    EXPECT_FALSE(again.m().rewardPanel->activeSelf()) << t;
    again.m().ReceiveReward();
    again.s.Tap("Detail/BackButton");
  }
  EXPECT_FLOAT_EQ(again.heart(), h);
}

// The back key: the detail view first, then the book; never the settings.
TEST(PictorialBook, BackKeyClosesTheDetailThenTheBook) {
  Book b(Saved(2, {{{0, 1}, 1}}));
  b.Open();
  b.s.Tap("PictorialBook/Panel/Grid/Cell1");
  ASSERT_TRUE(b.m().showOnePicto->activeSelf());
  EventManager::TriggerEvent(Events::ESCKEY);
  EXPECT_FALSE(b.m().showOnePicto->activeSelf());
  EXPECT_TRUE(b.m().grid->activeSelf());
  EXPECT_TRUE(b.m().gameObject->activeSelf());
  EventManager::TriggerEvent(Events::ESCKEY);
  EXPECT_FALSE(b.m().gameObject->activeSelf());
  EXPECT_FALSE(b.s.Find("SettingPanel")->activeSelf());
}

// A reward table cut short or with a broken amount: one line, those kinds pay nothing and keep their claim.
TEST(PictorialBook, ShortOrBrokenRewardTablePaysNothing) {
  const struct {
    const char* name;
    std::string table;
    const char* logged;
    std::vector<int> unpaid;  // graduated kinds the table cannot pay
    bool badge;               // another graduated kind can still be claimed
  } cases[] = {
      {"two rows", "no,type,grade,amount,kind\n0,0,0,60,H\n1,0,1,120,H\n", "has 2 of 80 reward rows", {12}, true},
      {"a word for an amount",
       "no,type,grade,amount,kind\n0,0,0,60,H\n1,0,1,lots,H\n",
       "no amount in rows 2",
       {1, 12},
       false},
      {"an empty table", "", "has 0 of 80 reward rows", {1, 12}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Book b(Saved(3, {{{0, 1}, 1}, {{2, 2}, 1}}));
    LogCapture log;
    b.m().pictorialList.text = c.table;
    b.m().LoadRewards();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.logged));
    b.alarm().Setting();
    EXPECT_EQ(b.ButtonBadge(), c.badge);
    b.Open();
    for (int k : c.unpaid) {
      b.s.Tap("PictorialBook/Panel/Grid/Cell" + std::to_string(k));
      EXPECT_FALSE(b.m().rewardPanel->activeSelf());
      const float h = b.heart(), f = b.feather();
      b.m().ReceiveReward();
      EXPECT_FLOAT_EQ(b.heart(), h);
      EXPECT_FLOAT_EQ(b.feather(), f);
      EXPECT_FALSE(PrefArrays::GetBool(AchievementManagerV::PictorialKey(k / 5, k % 5)));  // still to claim later
      b.s.Tap("Detail/BackButton");
    }
  }
}

// Stored counts out of range: one line each, read as none or as the most there can be, never overflowing.
TEST(PictorialBook, NegativeOrHugeStoredCountsAreReadInRange) {
  LogCapture log;
  Book b(Saved(1, {{{0, 1}, -7}, {{0, 2}, INT_MAX}}));
  int lines = 0;
  for (const std::string& l : log.Lines()) lines += l.find("out of range") != std::string::npos;
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(log.Contains("Type_Grade_ChickAccumulatedNum01"));
  EXPECT_FALSE(PictorialBookManager::Discovered(0, 1));
  EXPECT_TRUE(PictorialBookManager::Discovered(0, 2));
  AchievementManagerV::THIS->SaveArchiveMent({{0, {0, 3, 5, 0, 0}}});
  EXPECT_EQ(AchievementManagerV::Graduates(0, 1), 3);
  EXPECT_EQ(AchievementManagerV::Graduates(0, 2), AchievementManagerV::kMaxGraduates);
  EXPECT_EQ(PrefsStore::current().GetInt(AchievementManagerV::CountKey(0, 2)), AchievementManagerV::kMaxGraduates);
}

// The shipped table: a sensible reward for every kind, the plain chick paying the same in every class.
TEST(PictorialBook, ShippedRewardTableHasASensibleRowForEveryKind) {
  Book b(Saved(1, {}));
  for (int t = 0; t < 16; ++t)
    for (int g = 0; g < 5; ++g) {
      const auto& r = b.m().RewardOf(t, g);
      EXPECT_TRUE(r.valid) << t << "," << g;
      EXPECT_GT(r.amount, 0) << t << "," << g;
      EXPECT_EQ(r.heart, g <= 2) << t << "," << g;  // like the graduates: hearts for D to B, feathers for A and S
      if (g > 2) {
        EXPECT_LE(r.amount, 200) << t << "," << g;
      }
    }
  for (int t = 1; t <= 3; ++t) EXPECT_FLOAT_EQ(b.m().RewardOf(t, 0).amount, b.m().RewardOf(0, 0).amount);
}
}  // namespace
