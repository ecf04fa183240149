// The registry on its own: step notices, reaching the goal, the notice back
// log, bad definitions and damaged saved progress.
#include <gtest/gtest.h>

#include "TestScene.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievenmentStack.h"
#include "achievements/UIAchievement.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {
// Runs the achievement registry without the school around it: each test builds a Registry from
// small definitions, drives its manager and checks the states, the notices and sometimes the
// store. The manager and its notice stack share one root object in a headless scene, with four
// child panels as the corners. Notices on screen and in the back log are counted together, so a
// test can ask whether one was raised without caring if it found room. Time passes only when a
// test steps the scene, 30 frames to the second.
AchievementInfromation Def(const std::string& key, float goal, float step, bool progression = true) {
  AchievementInfromation d;
  d.Key = key;
  d.Progression = progression;
  d.ProgressGoal = goal;
  d.NotificationFrequency = step;
  return d;
}

// A manager with a stack whose notices are bare items; `seed` fills the store first.
class Registry {
 public:
  explicit Registry(std::vector<AchievementInfromation> defs, const std::function<void(PrefsStore&)>& seed = nullptr)
      : t(TestScene::Build{}, [&](Scene& s) {
          // TestScene has already installed its own store here, so the seed lands in it before the
          // manager exists.
          if (seed) seed(PrefsStore::current());
          GameObject* root = s.CreateRoot("Achievements");
          m = root->AddComponent<AchievementManager>();
          m->AchievementList = std::move(defs);
          m->AutoLoad = true;
          m->DisplayAchievements = true;
          stack = root->AddComponent<AchievenmentStack>();
          for (int c = 0; c < 4; ++c) stack->StackPanels[c] = root->AddChild("Corner" + std::to_string(c));
          stack->AchievementTemplate = [](GameObject* g) { g->AddComponent<UIAchievement>(); };
          m->Stack = stack;
        }) {
    t.Step();
  }
  // The static pointer would outlive this manager and dangle into the next test. This body runs
  // before t is destroyed, so the scene comes down with instance already null.
  ~Registry() { AchievementManager::instance = nullptr; }
  int Shown() const { return stack->VisibleCount(); }
  int Notices() const { return Shown() + static_cast<int>(stack->BackLog.size()); }

  // Both pointers must stay declared above t: the builder passed to t's constructor assigns them,
  // and members initialise in declaration order, so below t their nullptr initialisers would wipe
  // the values.
  AchievementManager* m = nullptr;
  AchievenmentStack* stack = nullptr;
  TestScene t;
};

// With a step of 10, 35 lands in step 3 and raises one notice, not three. Adding 4 gives 39, still
// step 3 and silent; 1 more gives 40, step 4, and a new notice.
TEST(AchievementRegistry, StepNoticesAnnounceOnlyTheHighestNewStep) {
  Registry r({Def("A", 100, 10)});
  r.m->AddAchievementProgress(0, 35);
  EXPECT_EQ(r.Notices(), 1);
  EXPECT_EQ(r.m->States[0].LastProgressUpdate, 3);
  r.t.Step(200);  // gone: a shown notice would take the next step in place
  ASSERT_EQ(r.Notices(), 0);
  r.m->AddAchievementProgress("A", 4);
  EXPECT_EQ(r.Notices(), 0);
  r.m->AddAchievementProgress("A", 1);
  EXPECT_EQ(r.Notices(), 1);
  EXPECT_EQ(r.m->States[0].LastProgressUpdate, 4);
}

// 25 towards a goal of 10 is held at 10, and later additions neither undo the unlock nor raise
// another notice. One of two definitions achieved makes 50 percent.
TEST(AchievementRegistry, ReachingTheGoalClampsAndLocksIn) {
  Registry r({Def("A", 10, 5), Def("Plain", 1, 1, false)});
  r.m->AddAchievementProgress(0, 25);
  EXPECT_FLOAT_EQ(r.m->States[0].Progress, 10);
  EXPECT_TRUE(r.m->States[0].Achieved);
  EXPECT_EQ(r.Notices(), 1);
  r.m->AddAchievementProgress(0, 5);
  r.m->AddAchievementProgress(0, 50);
  EXPECT_TRUE(r.m->States[0].Achieved);
  EXPECT_EQ(r.Notices(), 1);

  r.m->AddAchievementProgress(1, 5);  // no goal: progress is not accepted
  r.m->SetAchievementProgress("Plain", 5);
  EXPECT_FALSE(r.m->States[1].Achieved);
  EXPECT_FLOAT_EQ(r.m->States[1].Progress, 0);
  EXPECT_EQ(r.m->GetAchievedCount(), 1);
  EXPECT_FLOAT_EQ(r.m->GetAchievedPercentage(), 50);
}

TEST(AchievementRegistry, UnknownKeysAndNumbersChangeNothing) {
  Registry r({Def("A", 10, 1)});
  LogCapture log;
  r.m->AddAchievementProgress("Nope", 5);
  r.m->AddAchievementProgress(7, 5);
  r.m->Unlock(-1);
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_FLOAT_EQ(r.m->States[0].Progress, 0);
  EXPECT_EQ(r.Notices(), 0);
}

TEST(AchievementRegistry, FourthNoticeWaitsUntilTheFirstLeaves) {
  Registry r({Def("A", 1, 1), Def("B", 1, 1), Def("C", 1, 1), Def("D", 1, 1)});
  for (int i = 0; i < 4; ++i) r.m->Unlock(i);
  EXPECT_EQ(r.Shown(), 3);
  ASSERT_EQ(r.stack->BackLog.size(), 1u);
  EXPECT_FALSE(r.stack->BackLog[0]->gameObject->activeSelf());
  r.t.Step(3 * 30 + 6);  // DisplayTime 3 s, then the 0.1 s shrink
  EXPECT_TRUE(r.stack->BackLog.empty());
  EXPECT_EQ(r.Shown(), 1);  // the three left together; the waiting one took a place
  // Another 4 s outlasts the fourth notice's own 3.1 s, which began only when it got its place.
  r.t.Step(4 * 30);
  EXPECT_EQ(r.Shown(), 0);
}

TEST(AchievementRegistry, StepBelowOneInDataLogsAndGivesOnlyTheFinalNotice) {
  LogCapture log;
  const CsvTable table = CsvTable::Parse("no,key,amount,kind,progression,goal,step\n0,Bad,1,H,1,10,0\n", "defs");
  std::vector<AchievementInfromation> defs = ParseAchievementDefinitions(table);
  ASSERT_EQ(defs.size(), 1u);
  EXPECT_EQ(log.Lines().size(), 1u);
  defs.push_back(Def("RawZero", 10, 0));  // configured in code, bypassing the table check
  Registry r(defs);
  // No frames pass in this loop, so the first definition's final notice is still counted during
  // the second's turn. That is why 9 of 10 expects i notices and reaching 10 expects i + 1.
  for (int i = 0; i < 2; ++i) {
    r.m->AddAchievementProgress(i, 9);
    EXPECT_EQ(r.Notices(), i) << i;
    r.m->AddAchievementProgress(i, 1);
    EXPECT_EQ(r.Notices(), i + 1) << i;
  }
}

// Only the middle progress value is unreadable, yet its valid achieved flag and last step are
// dropped with it, so no half-loaded state remains. The neighbours load as saved, and the damage
// costs one log line.
TEST(AchievementRegistry, StoredProgressThatIsNotANumberLeavesOnlyThatOneFresh) {
  const auto seed = [](PrefsStore& p) {
    for (int i = 0; i < 3; ++i) {
      p.SetFloat("StateProgress" + std::to_string(i), 4);
      p.SetInt("StateAchieved" + std::to_string(i), 1);
      p.SetInt("lastProgressUpdate" + std::to_string(i), 2);
    }
    p.SetString("StateProgress1", "lots");
  };
  LogCapture log;
  Registry r({Def("A", 4, 1), Def("B", 4, 1), Def("C", 4, 1)}, seed);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(r.m->States[0].Achieved);
  EXPECT_TRUE(r.m->States[2].Achieved);
  EXPECT_FALSE(r.m->States[1].Achieved);
  EXPECT_FLOAT_EQ(r.m->States[1].Progress, 0);
  EXPECT_EQ(r.m->States[1].LastProgressUpdate, 0);
  EXPECT_EQ(r.t.store.GetString("StateProgress1"), "lots");  // loading never rewrites the store
}

TEST(AchievementRegistry, SaveLoadAndResetRoundTrip) {
  Registry r({Def("A", 100, 10), Def("B", 1, 1)});
  r.m->AddAchievementProgress(0, 57);
  r.m->Unlock(1);
  r.m->SaveAchievementState();
  // Emptying the states proves that the values checked next come from the store and not from
  // memory.
  r.m->States.clear();
  r.m->LoadAchievementState();
  EXPECT_FLOAT_EQ(r.m->States[0].Progress, 57);
  EXPECT_EQ(r.m->States[0].LastProgressUpdate, 5);
  EXPECT_TRUE(r.m->States[1].Achieved);
  r.m->ResetAchievementState();
  // Loading again after the reset shows that the reset reached the store too; otherwise the saved
  // unlock of B would return.
  r.m->LoadAchievementState();
  EXPECT_EQ(r.m->GetAchievedCount(), 0);
  // The default of 7 tells a stored 0 from a missing key: the reset writes zeros and does not
  // delete the entry.
  EXPECT_EQ(r.t.store.GetInt("StateAchieved1", 7), 0);
}
}  // namespace
