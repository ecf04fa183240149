// Routines started by components: when each kind of wait resumes, how the
// frame phases interleave, and that a routine never outlives its component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestScene.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
using Calls = std::vector<std::string>;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

Calls g_calls;

// A moved-from vector is left in an unspecified state, so it is cleared as well. Taking the calls
// this way means that a check sees just what was logged since the check before.
Calls TakeCalls() {
  Calls c = std::move(g_calls);
  g_calls.clear();
  return c;
}

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount); }

// Lives in a routine's frame and reports when that frame is freed.
struct FrameGuard {
  std::string id;
  // A coroutine's locals are destroyed when its body finishes and also when its suspended frame is
  // destroyed, so this one line marks both a normal end and a stop from outside.
  ~FrameGuard() { g_calls.push_back(id + ":freed"); }
};

class Runner : public Component {
 public:
  enum class Halt { StopSelf, StopAll, Deactivate, DestroyObject, DestroyComponent };

  bool logUpdates = false;
  std::function<void(Runner&)> onUpdate;
  std::map<std::string, long> endedAt;  // frame in which each routine finished its wait
  // Set by the test after StartRoutine returns. HaltsItself reads it after its first wait, a frame
  // later, so it is filled in by then.
  RoutineHandle self;
  WaitForSeconds keptWait{1.0f};
  WaitForSecondsRealtime keptRealtimeWait{1.0f};

  void Update() override {
    if (logUpdates) g_calls.push_back(name() + ":Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { g_calls.push_back("OnDisable"); }

  // id and wait are taken by value, because the routine outlives the call that made it and
  // references to temporaries would dangle after the first suspension. The guard is destroyed
  // after the last statement, so end is logged before freed.
  template <class Wait>
  Routine WaitOnce(std::string id, Wait wait) {
    FrameGuard guard{id};
    g_calls.push_back(id + ":begin");
    co_await wait;
    endedAt[id] = Time::frameCount;
    g_calls.push_back(id + ":end");
  }
  Routine Forever(std::string id) {
    FrameGuard guard{id};
    for (;;) {
      co_await NextFrame{};
      g_calls.push_back(id + ":tick");
    }
  }
  Routine Immediate() {
    FrameGuard guard{"now"};
    g_calls.push_back("now:ran");
    co_return;
  }
  Routine EndOfFrameTwice() {
    g_calls.push_back("eof:begin");
    co_await EndOfFrame{};
    g_calls.push_back(At("eof:1"));
    co_await EndOfFrame{};
    g_calls.push_back(At("eof:2"));
  }
  Routine AwaitKeptTwice(bool realtime) {
    if (realtime)
      co_await keptRealtimeWait;
    else
      co_await keptWait;
    endedAt["first"] = Time::frameCount;
    if (realtime)
      co_await keptRealtimeWait;
    else
      co_await keptWait;
    endedAt["second"] = Time::frameCount;
  }
  Routine Throws(bool beforeFirstWait) {
    // With true the throw happens while StartRoutine is still running the body; with false it
    // happens inside a later frame, when the routine is resumed.
    if (beforeFirstWait) throw std::runtime_error("boom early");
    co_await NextFrame{};
    throw std::runtime_error("boom late");
  }
  Routine HaltsItself(Halt how) {
    FrameGuard guard{"halt"};
    co_await NextFrame{};
    g_calls.push_back("halt:a");
    switch (how) {
      case Halt::StopSelf:
        StopRoutine(self);
        break;
      case Halt::StopAll:
        StopAllRoutines();
        break;
      case Halt::Deactivate:
        gameObject->SetActive(false);
        break;
      case Halt::DestroyObject:
        Scene::Destroy(gameObject);
        break;
      case Halt::DestroyComponent:
        Scene::Destroy(this);
        break;
    }
    g_calls.push_back("halt:b");  // runs on until the next suspension
    co_await NextFrame{};
    g_calls.push_back("halt:c");
  }
};

constexpr float kDt = 0.25f;  // exact in binary, so timed waits land on exact frames
constexpr long kNever = -1;

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    g_calls.clear();
    runner = t.scene().CreateRoot("runner")->AddComponent<Runner>();
    // The runner lives through one frame before the test begins, and what that logged is thrown
    // away, so the tests count from a settled component.
    Step();
    TakeCalls();
  }
  // timeScale is static, so a value set by one test would slow, speed up or pause the next.
  ~RoutineTest() override { Time::timeScale = 1.0f; }
  void Step(int frames = 1) { t.Step(frames, kDt); }
  // Steps until `id` finished its wait; frames it took, or kNever within `limit`.
  long FramesUntilEnd(Runner* r, const std::string& id, long startFrame, int limit = 24) {
    // The default limit of 24 frames is 6 seconds at kDt, well past the longest wait expected to
    // end, 8 frames. With limit 0 nothing is stepped and the function just looks at what has ended
    // so far.
    for (int i = 0; i < limit && !r->endedAt.count(id); ++i) Step();
    // count is asked first because operator[] would insert a frame 0 for an id that has not ended.
    return r->endedAt.count(id) ? r->endedAt[id] - startFrame : kNever;
  }
  Runner* AddRunner(GameObject* g) { return g->AddComponent<Runner>(); }

  bool flag = false;  // read by waits that outlive a test body's locals
  TestScene t{false};
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWaitAndHandlesStaySafe) {
  EXPECT_EQ(Scene::routines().Count(), 0u);
  const long f0 = Time::frameCount;
  const RoutineHandle waiting = runner->StartRoutine(runner->WaitOnce("w", NextFrame{}));
  EXPECT_TRUE(waiting);
  EXPECT_THAT(TakeCalls(), ElementsAre("w:begin"));
  EXPECT_TRUE(Scene::routines().IsRunning(waiting));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("w:end", "w:freed"));
  EXPECT_EQ(runner->endedAt["w"], f0 + 1);
  EXPECT_FALSE(Scene::routines().IsRunning(waiting));

  const RoutineHandle done = runner->StartRoutine(runner->Immediate());
  EXPECT_THAT(TakeCalls(), ElementsAre("now:ran", "now:freed"));
  EXPECT_FALSE(Scene::routines().IsRunning(done));
  EXPECT_EQ(Scene::routines().Count(), 0u);

  // Stopping ended or empty handles must not touch a routine started later.
  const RoutineHandle live = runner->StartRoutine(runner->Forever("f"));
  // Handles are not reused: were live equal to an ended one, the stops below would end it by
  // mistake.
  EXPECT_NE(live, waiting);
  EXPECT_NE(live, done);
  runner->StopRoutine(waiting);
  runner->StopRoutine(done);
  runner->StopRoutine(RoutineHandle{});
  EXPECT_TRUE(Scene::routines().IsRunning(live));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("f:tick"));
}

struct TimedCase {
  const char* name;
  bool realtime;
  float timeScale;
  float seconds;
  long frames;  // at kDt per frame
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, ResumesInTheFirstFrameItsClockReachesTheDeadline) {
  const TimedCase& c = GetParam();
  Time::timeScale = c.timeScale;
  const long f0 = Time::frameCount;
  if (c.realtime)
    runner->StartRoutine(runner->WaitOnce("w", WaitForSecondsRealtime{c.seconds}));
  else
    runner->StartRoutine(runner->WaitOnce("w", WaitForSeconds{c.seconds}));
  EXPECT_EQ(FramesUntilEnd(runner, "w", f0), c.frames);
}

// A frame advances game time by 0.25 times the scale, so 1 second takes 1 / 0.125 = 8 frames at
// half speed and 1 / 0.5 = 2 at double speed. Real time ignores the scale and takes 4, even
// paused. Zero seconds still costs one frame, and paused game time runs through the 24-frame limit
// to kNever.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest,
                         ::testing::Values(TimedCase{"GameTime", false, 1.0f, 1.0f, 4},
                                           TimedCase{"GameTimeAtHalfSpeed", false, 0.5f, 1.0f, 8},
                                           TimedCase{"GameTimeAtDoubleSpeed", false, 2.0f, 1.0f, 2},
                                           TimedCase{"GameTimePaused", false, 0.0f, 1.0f, kNever},
                                           TimedCase{"GameTimeZeroSeconds", false, 1.0f, 0.0f, 1},
                                           TimedCase{"RealTimeAtHalfSpeed", true, 0.5f, 1.0f, 4},
                                           TimedCase{"RealTimePaused", true, 0.0f, 1.0f, 4},
                                           TimedCase{"RealTimeZeroSeconds", true, 1.0f, 0.0f, 1}),
                         [](const ::testing::TestParamInfo<TimedCase>& i) { return std::string(i.param.name); });

TEST_F(RoutineTest, WaitsStartedInUpdateResumeNextFrameExceptEndOfFrame) {
  flag = true;  // already true: WaitUntil still may not resume in the frame it began
  // The hook runs in each Update; the -1 marks that it has not started its waits yet, so they are
  // started once.
  long startFrame = -1;
  runner->onUpdate = [&](Runner& r) {
    if (startFrame >= 0) return;
    startFrame = Time::frameCount;
    r.StartRoutine(r.WaitOnce("next", NextFrame{}));
    r.StartRoutine(r.WaitOnce("zero", WaitForSeconds{0}));
    r.StartRoutine(r.WaitOnce("zeroReal", WaitForSecondsRealtime{0}));
    r.StartRoutine(r.WaitOnce("until", WaitUntil([this] { return flag; })));
    r.StartRoutine(r.WaitOnce("eof", EndOfFrame{}));
  };
  Step();
  EXPECT_EQ(runner->endedAt, (std::map<std::string, long>{{"eof", startFrame}}));
  Step();
  EXPECT_EQ(runner->endedAt, (std::map<std::string, long>{{"eof", startFrame},
                                                          {"next", startFrame + 1},
                                                          {"until", startFrame + 1},
                                                          {"zero", startFrame + 1},
                                                          {"zeroReal", startFrame + 1}}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
  const long f0 = Time::frameCount;
  int checks = 0;
  runner->StartRoutine(runner->WaitOnce("until", WaitUntil([this, &checks] {
                                          ++checks;
                                          return flag;
                                        })));
  EXPECT_EQ(checks, 0) << "not checked in the frame it was started";
  Step(3);
  // Limit 0 looks without stepping; a frame run here would add a fourth check and spoil the count.
  EXPECT_EQ(FramesUntilEnd(runner, "until", f0, 0), kNever);
  EXPECT_EQ(checks, 3);

  // Set during the Update of the next frame: the routine resumes in that same frame.
  AddRunner(t.scene().CreateRoot("flipper"))->onUpdate = [this](Runner&) { flag = true; };
  // Update runs before the routines, so flipper sets the flag before the fourth check of the same
  // frame, and the wait ends at f0 + 4.
  Step();
  EXPECT_EQ(FramesUntilEnd(runner, "until", f0, 0), 4);
  Step(2);
  EXPECT_EQ(checks, 4) << "a finished wait is not checked again";
}

TEST_F(RoutineTest, FramePhasesRunUpdateThenRoutinesThenRenderThenEndOfFrame) {
  runner->logUpdates = true;
  Runner* b = AddRunner(t.scene().CreateRoot("b"));
  b->logUpdates = true;
  t.loop->renderPhase = [] { g_calls.push_back("render"); };
  long startFrame = -1;
  runner->onUpdate = [&](Runner& r) {
    if (startFrame >= 0) return;
    startFrame = Time::frameCount;
    r.StartRoutine(r.EndOfFrameTwice());
    r.StartRoutine(r.WaitOnce("next", NextFrame{}));
  };
  Step();
  const std::string f = std::to_string(startFrame), f1 = std::to_string(startFrame + 1);
  // The routines begin inside runner's Update and so run up to their first wait before b is
  // updated. EndOfFrame still resumes in this frame, after render, while NextFrame does not.
  EXPECT_THAT(TakeCalls(), ElementsAre("runner:Update", "eof:begin", "next:begin", "b:Update", "render", "eof:1@" + f));
  Step();
  // The second EndOfFrame was awaited during the end phase of the frame before; it waits for the
  // next end phase instead of resuming again in the same one.
  EXPECT_THAT(TakeCalls(), ElementsAre("runner:Update", "b:Update", "next:end", "next:freed", "render", "eof:2@" + f1));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("runner:Update", "b:Update", "render"));
}

TEST_F(RoutineTest, KeptWaitObjectMeasuresFromEachAwait) {
  Step(10);  // the wait objects were made long before they are awaited
  for (bool realtime : {false, true}) {
    SCOPED_TRACE(realtime ? "real time, game paused" : "game time");
    runner->endedAt.clear();
    Time::timeScale = realtime ? 0.0f : 1.0f;
    const long f0 = Time::frameCount;
    runner->StartRoutine(runner->AwaitKeptTwice(realtime));
    // Ten frames are 2.5 seconds, more than the 1 second of the waits. If the deadline were set
    // when the object was made, the first await would end after 1 frame instead of 4.
    EXPECT_EQ(FramesUntilEnd(runner, "first", f0), 4);
    EXPECT_EQ(FramesUntilEnd(runner, "second", f0), 8);
  }
}

TEST_F(RoutineTest, StoppingFromInsideTakesEffectAtTheNextSuspension) {
  using Halt = Runner::Halt;
  const struct {
    const char* name;
    Halt how;
    bool disables;
  } cases[] = {
      {"StopRoutine on itself", Halt::StopSelf, false},           {"StopAllRoutines", Halt::StopAll, false},
      {"deactivating its object", Halt::Deactivate, true},        {"destroying its object", Halt::DestroyObject, true},
      {"destroying its component", Halt::DestroyComponent, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* holder = t.scene().CreateRoot("holder");
    Runner* r = AddRunner(holder);
    r->self = r->StartRoutine(r->HaltsItself(c.how));
    const RoutineHandle handle = r->self;  // r may be gone after this frame
    Step();
    // Deactivating and destroying call OnDisable at once, within the routine's own call, so it
    // lies between a and b. The frame is freed only after b, as the running body still needs it up
    // to its next suspension.
    if (c.disables)
      EXPECT_THAT(TakeCalls(), ElementsAre("halt:a", "OnDisable", "halt:b", "halt:freed"));
    else
      EXPECT_THAT(TakeCalls(), ElementsAre("halt:a", "halt:b", "halt:freed"));
    EXPECT_FALSE(Scene::routines().IsRunning(handle));
    EXPECT_EQ(Scene::routines().Count(), 0u);
    Step(3);
    EXPECT_THAT(TakeCalls(), Not(Contains("halt:c")));
    // The holder is destroyed here in the cases that left it standing whole. After
    // Halt::DestroyObject the pointer may be stale once the frame has passed and must not be used.
    if (!c.disables || c.how == Halt::Deactivate) Scene::Destroy(holder);
    Step();
    TakeCalls();
  }
}

TEST_F(RoutineTest, LeavingTheActiveHierarchyOrBeingDestroyedStopsEveryRoutine) {
  const struct {
    const char* name;
    std::function<void(GameObject* parent, Runner* r)> stop;
    std::function<void(GameObject* parent, Runner* r)> restore;  // null: cannot come back
  } cases[] = {
      {"object deactivated", [](GameObject*, Runner* r) { r->gameObject->SetActive(false); },
       [](GameObject*, Runner* r) { r->gameObject->SetActive(true); }},
      {"parent deactivated", [](GameObject* p, Runner*) { p->SetActive(false); },
       [](GameObject* p, Runner*) { p->SetActive(true); }},
      {"component disabled", [](GameObject*, Runner* r) { r->SetEnabled(false); },
       [](GameObject*, Runner* r) { r->SetEnabled(true); }},
      {"object destroyed", [](GameObject*, Runner* r) { Scene::Destroy(r->gameObject); }, nullptr},
      {"component destroyed", [](GameObject*, Runner* r) { Scene::Destroy(r); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = t.scene().CreateRoot("parent");
    Runner* r = AddRunner(parent->AddChild("child"));
    r->StartRoutine(r->Forever("tick"));
    // 100 seconds are 400 frames at kDt, so this wait cannot end by itself within the test and its
    // freed call can come only from the stop.
    r->StartRoutine(r->WaitOnce("long", WaitForSeconds{100}));
    Step();
    // Forever logs nothing before its first wait, so long:begin comes first although tick was
    // started before it.
    EXPECT_THAT(TakeCalls(), ElementsAre("long:begin", "tick:tick"));

    c.stop(parent, r);
    // No frame is run between the stop and this check: OnDisable and the freeing of both routines
    // have to happen within the stopping call.
    const Calls calls = TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "OnDisable") << "routines stop right after OnDisable returns";
    EXPECT_THAT(Calls(calls.begin() + 1, calls.end()), UnorderedElementsAre("tick:freed", "long:freed"));
    EXPECT_EQ(Scene::routines().Count(), 0u);
    Step(3);
    if (c.restore) {
      c.restore(parent, r);
      Step(3);  // coming back does not revive them
    }
    EXPECT_THAT(TakeCalls(), Not(Contains("tick:tick")));
    // r sits on the child, so parent is still there in each case, even where r or its object was
    // destroyed.
    Scene::Destroy(parent);
    Step();
    TakeCalls();
  }
}

TEST_F(RoutineTest, StartRoutineOnAnInactiveComponentReturnsAnEmptyHandle) {
  const struct {
    const char* name;
    std::function<void(GameObject* parent, Runner* r)> makeInactive;
  } cases[] = {
      {"object inactive", [](GameObject*, Runner* r) { r->gameObject->SetActive(false); }},
      {"parent inactive", [](GameObject* p, Runner*) { p->SetActive(false); }},
      {"component disabled", [](GameObject*, Runner* r) { r->SetEnabled(false); }},
      {"object being destroyed", [](GameObject*, Runner* r) { Scene::Destroy(r->gameObject); }},
      {"component being destroyed", [](GameObject*, Runner* r) { Scene::Destroy(r); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = t.scene().CreateRoot("parent");
    Runner* r = AddRunner(parent->AddChild("child"));
    c.makeInactive(parent, r);
    TakeCalls();
    // r can still be used right after Scene::Destroy since no frame has passed. Calling WaitOnce
    // creates the routine without running it, so when the start is refused neither begin nor the
    // guard's freed is logged.
    EXPECT_FALSE(r->StartRoutine(r->WaitOnce("w", NextFrame{})));
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the routine body never ran";
    EXPECT_EQ(Scene::routines().Count(), 0u);
    Scene::Destroy(parent);
    Step();
    TakeCalls();
  }
}

TEST(RoutineBeforeStartTest, StartRoutineWhileTheSceneIsBuiltReturnsAnEmptyHandle) {
  g_calls.clear();
  RoutineHandle h{99};
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    Runner* r = s.CreateRoot("r")->AddComponent<Runner>();
    h = r->StartRoutine(r->WaitOnce("w", NextFrame{}));
  });
  EXPECT_FALSE(h);
  t.Step();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  LogCapture capture;
  const RoutineHandle other = runner->StartRoutine(runner->Forever("f"));
  RoutineHandle early;
  // The exception leaves the body while StartRoutine is on the stack, yet the caller must not see
  // it; it is logged and the handle is that of an ended routine.
  EXPECT_NO_THROW(early = runner->StartRoutine(runner->Throws(true)));
  EXPECT_FALSE(Scene::routines().IsRunning(early));
  const RoutineHandle late = runner->StartRoutine(runner->Throws(false));
  EXPECT_TRUE(Scene::routines().IsRunning(late));
  EXPECT_NO_THROW(Step());
  EXPECT_FALSE(Scene::routines().IsRunning(late));
  EXPECT_TRUE(Scene::routines().IsRunning(other));
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("boom early"));
  EXPECT_TRUE(capture.Contains("boom late"));
  Step();
  // Two frames, two ticks: the other routine kept its turn even in the frame in which late threw.
  EXPECT_THAT(TakeCalls(), ElementsAre("f:tick", "f:tick"));
}

}  // namespace
