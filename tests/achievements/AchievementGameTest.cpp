// The achievements in the school scene: the shipped table, the game hooks,
// the graduate statistics, the list panel with its filters and rewards, and
// the badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "SchoolFixture.h"
#include "achievements/AchieveInfo.h"
#include "achievements/AchievementIngameUISetting.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementManagerV.h"
#include "achievements/AchievementPanelBuilder.h"
#include "achievements/AchievenmentListIngame.h"
#include "achievements/AchievenmentStack.h"
#include "achievements/UIAchievement.h"
#include "book/PitorialAlarmSetting.h"
#include "building/ClassManager.h"
#include "core/NumberText.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "round/InitScript.h"
#include "scene/StartupScene.h"

namespace {
const std::string kData = QH_SOURCE_DATA_DIR;

// A saved school with seven finished classes, with its achievement panel and button.
class Achievements : public ::testing::Test {
 protected:
  explicit Achievements(const std::function<void()>& seed = SavedSchool(7))
      : t(TestScene::Build{}, [&](Scene& s) {
          if (seed) seed();
          BuildSchoolScene(s, GameConfig{kData});  // builds the panel and the button
          panel = s.Find("Panels/AchievementPanel");
          badge = s.Find("HUD/BottomIcons/AchievementButton")->GetComponent<AchievementIngameUISetting>();
        }) {
    t.Step();
  }
  AchievementManager& m() { return *AchievementManager::instance; }
  AchievementManagerV& v() { return *AchievementManagerV::THIS; }
  AchievenmentListIngame& list() { return *m().gameObject->GetComponent<AchievenmentListIngame>(); }
  std::string Label(const std::string& path) { return panel->Find("Panel/" + path)->GetComponent<Text>()->text; }
  std::vector<int> Listed() {
    std::vector<int> out;
    for (UIAchievement* e : list().Entries())
      if (e->gameObject->activeSelf()) out.push_back(e->thisIndex);
    return out;
  }
  bool Listed(int n) {
    const auto l = Listed();
    return std::find(l.begin(), l.end(), n) != l.end();
  }
  void Filter(int option) { list().Filter->SetValue(option); }
  bool BadgeOn() { return badge->Alarm->activeSelf(); }

  GameObject* panel = nullptr;
  AchievementIngameUISetting* badge = nullptr;
  TestScene t;
};

TEST_F(Achievements, ShippedTableMatchesTheTextKeysAndIsValid) {
  const CsvTable texts = CsvTable::Parse(TextAsset::Load(kData, "achievementTexts"));
  ASSERT_EQ(m().AchievementList.size(), 48u);
  ASSERT_EQ(v().RewardAmount.size(), 48u);
  for (int n = 0; n < 48; ++n) {
    const AchievementInfromation& d = m().AchievementList[n];
    ASSERT_NE(texts.Cell(n + 1, 1), nullptr);
    EXPECT_EQ(d.Key, *texts.Cell(n + 1, 1)) << n;
    EXPECT_TRUE(d.Progression) << n;
    EXPECT_GE(d.NotificationFrequency, 1) << n;
    EXPECT_GT(v().RewardAt(n), 0) << n;
  }
}

TEST_F(Achievements, NewGameLabelsAndNoBadge) {
  list().ShowAchievementPanel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Label("CountText"), "0 / 48");
  EXPECT_EQ(Label("CompleteText"), TotalTextManager::THIS->ReturnUIstring(103) + " 0%");
  EXPECT_FALSE(BadgeOn());
  EventManager::TriggerEvent(Events::ESCKEY);
  EXPECT_FALSE(panel->activeSelf());
  list().ShowAchievementPanel();
  panel->SetActive(false);  // closed by someone else
  list().ShowAchievementPanel();
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Achievements, SemesterGraduatesFeedGradeAchievementsAndTheStore) {
  // Floor 3 teaches class type 2 in this save.
  const float before = m().States[3].Progress;
  v().AchievementAddTest(1, 4);
  v().SaveArchiveMent({{2, {0, 4, 0, 0, 0}}});
  for (int n : {3, 4, 5, 33}) EXPECT_FLOAT_EQ(m().States[n].Progress, before + 4) << n;
  EXPECT_FLOAT_EQ(m().States[0].Progress, 0);
  EXPECT_EQ(t.store.GetInt("Type_Grade_ChickAccumulatedNum21"), 4);
  EXPECT_EQ(AchievementManagerV::Graduates(2, 1), 4);
  EXPECT_FLOAT_EQ(t.store.GetFloat("StateProgress33"), before + 4);

  v().AchievementAddTest(4, 1);  // one S grade: 12 reached (goal 1), 37 advanced too
  EXPECT_TRUE(m().States[12].Achieved);
  EXPECT_FLOAT_EQ(m().States[37].Progress, 1);
  v().AchievementAddTest(9, 100);  // no such grade
  EXPECT_EQ(m().GetAchievedCount(), 1);
}

TEST_F(Achievements, HooksAdvanceTheirKeys) {
  struct Case {
    std::string param;
    int floor;  // 0: no floor object
    std::vector<int> advanced;
  };
  const std::vector<Case> cases = {
      {"Semesters", 0, {15, 16, 17, 18, 19}},
      {"PopupClicked", 0, {20, 21, 22, 23}},
      {"FloorCompleted", 7, {29}},
      {"FloorCompleted", 1, {}},
      {"Something", 0, {}},
  };
  for (const Case& c : cases) {
    m().ResetAchievementState();
    GameObject* obj = c.floor ? t.scene().FindObjectOfType<FloorsManager>()->ClassFloorObject(c.floor) : nullptr;
    EventManager::TriggerEvent(Events::AchievementStackAdd, obj, c.param);
    for (int n = 0; n < 48; ++n) {
      const bool expect = std::find(c.advanced.begin(), c.advanced.end(), n) != c.advanced.end();
      EXPECT_EQ(m().States[n].Progress > 0, expect) << c.param << " " << c.floor << " #" << n;
    }
  }
}

TEST_F(Achievements, FiltersSpoilersAndCollectedRewards) {
  v().AchievementAddTest(4, 1);   // 12 reached
  m().Unlock("FloorComplete10");  // 38, a spoiler, reached
  m().AddAchievementProgress("Popupclick10", 5);
  EXPECT_TRUE(BadgeOn());
  list().ShowAchievementPanel();
  EXPECT_TRUE(Listed(38));
  EXPECT_FALSE(Listed(39));  // unreached spoiler
  size_t spoilers = 0;
  for (const auto& d : m().AchievementList) spoilers += d.Spoiler;
  EXPECT_EQ(Listed().size(), 48 - spoilers + 1);
  // Reached first, then the fuller bars.
  EXPECT_TRUE(list().Entries()[0]->nowAchieved && list().Entries()[1]->nowAchieved);
  EXPECT_EQ(list().Entries()[2]->thisIndex, 20);

  Filter(1);
  EXPECT_EQ(Listed(), (std::vector<int>{12, 38}));
  Filter(2);
  EXPECT_EQ(Listed().size(), 48 - spoilers - 1);

  const float hearts = InitScript::THIS->heart, feathers = InitScript::THIS->feather;
  Filter(1);
  for (UIAchievement* e : list().Entries()) e->receiveButton->Click();
  t.Step(300);  // the collection animation plays first
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, hearts + v().RewardAt(38));
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feathers + v().RewardAt(12));
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(BadgeOn());
  EXPECT_EQ(PrefArrays::GetBoolArray("AchievementRewardTF")[12], true);
  for (int f = 0; f < 3; ++f) {
    Filter(f);
    EXPECT_FALSE(Listed(12) || Listed(38)) << f;
  }
}

TEST_F(Achievements, TheFilterOptionsTakeTheirTapsOverTheListBelow) {
  const std::vector<int> reached{0, 3, 6, 9, 12};  // their rewards wait at the top of the list
  for (int n : reached) m().Unlock(n);
  list().ShowAchievementPanel();
  t.Step();
  TapThrough(t, "AchievementPanel/Panel/Filter");
  ASSERT_NE(t.scene().Find("Panels/AchievementPanel/Panel/Filter/Options/Option2"), nullptr);
  TapThrough(t, "Filter/Options/Option2");
  t.Step(300);
  EXPECT_EQ(list().Filter->value, 2);
  for (int n : reached) EXPECT_FALSE(InitScript::THIS->achievementReward[n]) << n;
  ASSERT_FALSE(Listed().empty());
  for (UIAchievement* e : list().Entries()) EXPECT_FALSE(e->nowAchieved) << e->thisIndex;
}

TEST_F(Achievements, NoticesWaitWhileTheResultsPanelIsReadAndShowWhenItCloses) {
  m().Unlock(45);  // one notice up before the panel opens
  t.Step();
  ASSERT_EQ(m().Stack->VisibleCount(), 1);
  GameObject* results = t.scene().Find("Panels/GraduationPanel");
  results->SetActive(true);
  for (int n : {0, 3, 6, 9, 12}) m().Unlock(n);
  t.Step(200);  // longer than a notice lives
  EXPECT_EQ(m().Stack->VisibleCount(), 0);
  results->SetActive(false);
  t.Step();
  EXPECT_EQ(m().Stack->VisibleCount(), m().NumberOnScreen);
  t.Step(900);
  EXPECT_EQ(m().Stack->VisibleCount(), 0);
  EXPECT_TRUE(m().Stack->BackLog.empty());  // all six were shown in turn
}

// A notice that leaves hands its row to the next one waiting: the corner never
// grows a row past NumberOnScreen (it would cover what lies below), and no two
// notices share one.
TEST_F(Achievements, AWaitingNoticeTakesTheRowOfTheOneLeavingAndNeverARowBelowTheCorner) {
  const int shown = m().NumberOnScreen;
  for (int n : {0, 3, 6, 9, 12, 15}) m().Unlock(n);
  ASSERT_FALSE(m().Stack->BackLog.empty());
  for (int frame = 0; frame < 900; ++frame) {
    t.Step();
    std::vector<int> rows;
    for (const auto& c : m().Stack->GetCurrentStack()->children())
      if (c->activeSelf() && !c->destroying())
        rows.push_back(static_cast<int>(std::lround(-c->transform.localPosition.y / m().Stack->NoticeSpacing)));
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << "two notices share a row, frame " << frame;
    for (int r : rows) ASSERT_LT(r, shown) << "a notice below the corner's rows, frame " << frame;
  }
  EXPECT_TRUE(m().Stack->BackLog.empty());
}

// Notices of one achievement, shown or waiting: each step refreshes the one
// notice (count and time) rather than stacking stale copies out of order.
TEST_F(Achievements, StepsOfOneAchievementRefreshItsOneNoticeInPlace) {
  AchievenmentStack& st = *m().Stack;
  auto notices = [&](int index) {
    std::vector<UIAchievement*> out;
    for (const auto& c : st.GetCurrentStack()->children())
      if (c->activeSelf() && !c->destroying())
        if (auto* ui = c->GetComponent<UIAchievement>(); ui && ui->thisIndex == index) out.push_back(ui);
    for (UIAchievement* ui : st.BackLog) out.push_back(ui->thisIndex == index ? ui : nullptr);
    std::erase(out, nullptr);
    return out;
  };
  struct Case {
    const char* name;
    std::vector<int> before;  // other notices filling the corner first
  };
  for (const Case& c : {Case{"shown", {}}, Case{"waiting", {0, 3, 6}}}) {
    SCOPED_TRACE(c.name);
    for (int n : c.before) m().Unlock(n);
    for (int k = 0; k < 3; ++k) {
      m().AddAchievementProgress(20, 1);  // Popupclick10: a notice every step
      t.Step(40);                         // not yet the end of the first notice's time
    }
    auto one = notices(20);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->Percent->text, "3 / 10");
    if (c.before.empty()) {
      t.Step(40);  // past the first step's time, within the last one's
      EXPECT_EQ(notices(20).size(), 1u) << "the refreshed notice kept its first time";
    }
    m().Unlock(20);  // the unlock notice takes the progress notice's place
    one = notices(20);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->Percent->text, "10 / 10");
    EXPECT_TRUE(one[0]->nowAchieved);
    t.Step(900);
    EXPECT_TRUE(notices(20).empty());
    EXPECT_TRUE(st.BackLog.empty());
    m().ResetAchievementState();
  }
}

TEST_F(Achievements, CollectingAnAlreadyPaidRewardPaysNothingButClears) {
  m().Unlock(45);
  InitScript::THIS->achievementReward[45] = true;  // e.g. restored from another device
  list().ShowAchievementPanel();
  EXPECT_FALSE(Listed(45));
  // An entry made before the flag was known.
  InitScript::THIS->achievementReward[45] = false;
  list().AddAchievements("Achieved");
  ASSERT_EQ(Listed(), std::vector<int>{45});
  InitScript::THIS->achievementReward[45] = true;
  const float feathers = InitScript::THIS->feather;
  list().Entries()[0]->receiveButton->Click();
  t.Step(300);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feathers);
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(BadgeOn());
}

TEST_F(Achievements, ItemShowsTextsRewardAndLastAnnouncedStep) {
  m().AddAchievementProgress(21, 37);  // Popupclick100, step 10
  list().AddAchievements("Unachieved");
  UIAchievement* e = nullptr;
  for (UIAchievement* x : list().Entries()) e = x->thisIndex == 21 ? x : e;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Percent->text, "30 / 100");
  EXPECT_FLOAT_EQ(e->ProgressBar->fillAmount, 0.3f);
  EXPECT_EQ(e->Title->text, TotalTextManager::THIS->achievementTitle[21]);
  EXPECT_EQ(e->Description->text.find("{0}"), std::string::npos);
  EXPECT_NE(e->Description->text.find("100"), std::string::npos);
  EXPECT_EQ(e->rewardText->text, "X " + NumberText(v().RewardAt(21)));
  EXPECT_FALSE(e->receiveButton->interactable);
}

TEST_F(Achievements, PictorialFlagsAndStatisticsLabel) {
  v().SavePictorial(0, 0);
  EXPECT_TRUE(v().pictorialReward[0][0]);
  for (int t2 : {1, 2, 3}) EXPECT_TRUE(PrefArrays::GetBool(AchievementManagerV::PictorialKey(t2, 0))) << t2;
  EXPECT_FALSE(v().pictorialReward[1][0]);  // only the store learns about types 1..3
  LogCapture log;
  v().SavePictorial(0, 9);
  EXPECT_EQ(log.Lines().size(), 1u);

  GameObject* o = t.scene().CreateRoot("Info");
  o->SetActive(false);
  auto* info = o->AddComponent<AchieveInfo>();
  info->accumulatedChikens = o->AddComponent<Text>();
  o->SetActive(true);
  EXPECT_NE(info->accumulatedChikens->text.find("2타입,1등급 병아리 누적 : 0\n"), std::string::npos);
}

// A reward table cut short: the missing rows pay nothing and say so once.
class ShortRewardTable : public ::testing::Test {
 protected:
  ShortRewardTable()
      : t(TestScene::Build{}, [&](Scene& s) {
          BuildStartupObjects(s, GameConfig{kData});
          GameObject* canvas = s.CreateRoot("Panels");
          BuildAchievementPanel(canvas, GameConfig{kData});
          AchievementManagerV* v = s.FindObjectOfType<AchievementManagerV>(true);
          v->AchievementListTable.text = "no,key,amount,kind\n0,Grade0_1,50,H\n1,Grade0_2,7,F\n";
        }) {
    t.Step();
  }
  LogCapture log;
  TestScene t;
};

TEST_F(ShortRewardTable, MissingRowsPayNothing) {
  AchievementManagerV& v = *AchievementManagerV::THIS;
  EXPECT_TRUE(log.Contains("2 of 48 reward rows"));
  EXPECT_FLOAT_EQ(v.RewardAt(0), 50);
  EXPECT_FLOAT_EQ(v.RewardAt(40), 0);
  AchievementManager& m = *AchievementManager::instance;
  m.Unlock(40);
  auto& list = *m.gameObject->GetComponent<AchievenmentListIngame>();
  list.ShowAchievementPanel();
  list.AddAchievements("Achieved");
  ASSERT_EQ(list.Entries().size(), 1u);
  const float hearts = InitScript::THIS->heart, feathers = InitScript::THIS->feather;
  list.Entries()[0]->receiveButton->Click();
  t.Step(300);
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, hearts);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feathers);
  EXPECT_TRUE(InitScript::THIS->achievementReward[40]);
}
// Every shipped achievement can be reached with what the game hands out: each
// class storey completes once, semesters and answered popups come one at a
// time without end, and graduates of every kind the school hatches pile up.
TEST(AchievementGoals, EveryShippedAchievementCanBeReached) {
  School s(SavedSchool(15));  // every class storey the school has
  s.t.Step();
  AchievementManager& m = *AchievementManager::instance;
  AchievementManagerV& v = *AchievementManagerV::THIS;
  for (int n = 1; n <= s.floors().maxFloorNum; ++n)
    EventManager::TriggerEvent(Events::AchievementStackAdd, s.FloorN(n)->gameObject, "FloorCompleted");
  std::map<int, std::vector<int>> semester;
  for (int t : ClassManager::THIS->floorType) semester[t] = std::vector<int>(AchievementManagerV::kGrades, 100000);
  for (int g = 0; g < AchievementManagerV::kGrades; ++g) v.AchievementAddTest(g, 100000);
  v.SaveArchiveMent(semester);
  s.Find("BookButton")->GetComponent<PitorialAlarmSetting>()->Setting();  // the book counts the kinds
  std::vector<float> before;
  for (const AchievementState& st : m.States) before.push_back(st.Progress);
  EventManager::TriggerEvent(Events::AchievementStackAdd, nullptr, "Semesters");
  EventManager::TriggerEvent(Events::AchievementStackAdd, nullptr, "PopupClicked");
  ASSERT_EQ(m.States.size(), m.AchievementList.size());
  for (size_t i = 0; i < m.States.size(); ++i) {
    const bool repeatable = m.States[i].Progress > before[i];  // repeating the event reaches it
    EXPECT_TRUE(m.States[i].Achieved || repeatable) << m.AchievementList[i].Key << " stays at " << m.States[i].Progress
                                                    << " of " << m.AchievementList[i].ProgressGoal;
  }
}
// The kind-count achievements follow the number of kinds the collection book
// counts, each up to its own goal.
TEST_F(Achievements, KindAchievementsFollowTheDiscoveredKinds) {
  v().SetDiscoveryAchievements(20);
  const struct {
    const char* key;
    float progress;
    bool achieved;
  } cases[] = {{"PictorialBook10", 10, true},
               {"PictorialBook20", 20, true},
               {"PictorialBook30", 20, false},
               {"PictorialBook50", 20, false}};
  for (const auto& c : cases) {
    const int i = m().FindAchievementIndex(c.key);
    ASSERT_GE(i, 0) << c.key;
    EXPECT_FLOAT_EQ(m().States[i].Progress, c.progress) << c.key;
    EXPECT_EQ(m().States[i].Achieved, c.achieved) << c.key;
  }
}
}  // namespace
