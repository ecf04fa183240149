// A restart ends the whole scene, kept roots too, before anything is built
// again, and runs its step while no scene is alive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
using ::testing::ElementsAre;

std::vector<std::string> g_calls;

// Writes its name into the calls when it goes, as a manager saving on its way out would.
class Leaving : public Component {
 public:
  explicit Leaving(std::string n) : name(std::move(n)) {}
  std::string name;
  void Awake() override { g_calls.push_back(name + ":Awake"); }
  void OnDestroy() override { g_calls.push_back(name + ":OnDestroy"); }
};

class Waiting : public Component {
 public:
  bool resumed = false;
  void Start() override { StartRoutine(Wait()); }
  Routine Wait() {
    co_await WaitForSeconds{1.0f};
    resumed = true;
  }
};

TEST(FrameLoopRestart, EndsEveryRootKeptOnesTooThenRunsTheStepThenBuildsTheRestartScene) {
  g_calls.clear();
  TestScene t(TestScene::Build{}, [](Scene& s) {
    GameObject* kept = s.CreateRoot("Kept");
    kept->AddComponent<Leaving>("kept");
    s.DontDestroyOnLoad(kept);
    s.CreateRoot("Old")->AddComponent<Leaving>("old");
    s.CreateRoot("Waits")->AddComponent<Waiting>();
  });
  t.loop->restartBuild = [](Scene& s) { s.CreateRoot("New")->AddComponent<Leaving>("new"); };
  t.Step();
  g_calls.clear();
  Time::timeScale = 1.7f;  // a speed-up whose routine ends with the scene
  const int before = t.loop->restarts();
  t.scene().RequestRestart([] { g_calls.push_back(Scene::current() ? "step with a scene" : "step"); });
  EXPECT_THAT(g_calls, ElementsAre()) << "nothing happens before the end of the frame";
  t.Step();
  EXPECT_THAT(g_calls, ElementsAre("old:OnDestroy", "kept:OnDestroy", "step", "new:Awake"));
  EXPECT_EQ(t.loop->restarts(), before + 1);
  EXPECT_EQ(t.scene().Find("Kept"), nullptr);
  EXPECT_EQ(t.scene().Find("Waits"), nullptr);
  EXPECT_NE(t.scene().Find("New"), nullptr);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Scene::routines().Count(), 0u);
  EXPECT_FALSE(t.scene().restartRequested());
  t.Step(60);  // the old routine's wait is long over: nothing of it runs
}

TEST(FrameLoopRestart, WithoutARestartBuilderTheFirstSceneIsBuiltAgain) {
  int builds = 0;
  TestScene t(TestScene::Build{}, [&builds](Scene& s) {
    ++builds;
    s.CreateRoot("Only");
  });
  t.scene().RequestRestart();
  t.Step();
  EXPECT_EQ(builds, 2);
  EXPECT_NE(t.scene().Find("Only"), nullptr);
}
}  // namespace
