// The star stack: away pay from the stored date-time, the capacity with the
// storage bonus, production in scaled play time, and emptying it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "SchoolFixture.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "chicks/ObjectPooler.h"
#include "core/NumberText.h"
#include "core/PrefArrays.h"
#include "platform/Clock.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "rewards/StarStack.h"

namespace {
const DateTime kNow{2026, 3, 14, 21, 30, 0};

// An alumni table where every level reads: away bonus a (effect 5), storage
// bonus k (effect 7) and a donation box of C stars.
std::string AlumniTable(float C, float a, float k) {
  std::string s = "row,meaning,e0,e1,e2,e3,e4,e5,e6,e7,box\n1,labels";
  for (int r = 2; r < 35; ++r) {
    s += "\n" + std::to_string(r) + ",x";
    for (int e = 0; e < 8; ++e) s += "," + NumberText(r >= 13 ? 1 : e == 5 ? a : e == 7 ? k : 0);
    s += r < 13 ? "," + NumberText(C) : ",0";
  }
  return s + "\n";
}

// A hall whose one bought piece makes P stars a minute, and the stack on its own object.
class Stack {
 public:
  struct Hall {
    float P = 2.5f, C = 10000, a = 0.5f, k = 0;
  };
  explicit Stack(Hall hall, const std::function<void(PrefsStore&)>& seed = nullptr) : f(false) {
    Clock::SetCurrent(&clock);
    PrefArrays::SetIntArray("구매한가구list", {0});
    if (seed) seed(f.t.store);
    f.Start();
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          g->AddComponent<AlumniManager>()->alumniCSV = {"alumniCSV", AlumniTable(hall.C, hall.a, hall.k), true};
          g->AddComponent<AlumniFurniture>()->furnitureCSV = {
              "furnitureCSV", "h\n0,0,0,10,plant0,n,d,100," + NumberText(hall.P) + ",en,ed,ja,jd\n", true};
        },
        nullptr, "Alumni");
    f.t.scene().Instantiate(
        [&](GameObject* g) {
          stack = g->AddComponent<StarStack>();
          stack->starStackText = g->AddChild("Count")->AddComponent<Text>();
          stack->starButton = g->AddChild("Button");
          stack->starButton->SetActive(false);
        },
        nullptr, "StarStack");
  }
  ~Stack() { Clock::SetCurrent(nullptr); }
  void StartFirstFrame() { f.t.Step(); }
  FakeClock clock{kNow};
  CoreFixture f;
  StarStack* stack = nullptr;
};

void LeftAgo(PrefsStore& s, int64_t seconds) {
  s.SetString("StarOffmodeStartTime", kNow.AddSeconds(-seconds).Format(Language::English));
}

TEST(StarStackAway, PaysPForEveryFullTenMinutesRaisedByTheAwayBonus) {
  const Stack::Hall hall;  // P = 2.5, a = 0.5: 3.75 stars per ten minutes away
  const struct {
    int64_t seconds;
    int tens;
  } cases[] = {{0, 0}, {9 * 60 + 59, 0}, {10 * 60, 1}, {65 * 60, 6}, {3 * 3600 + 599, 18}};
  for (const auto& c : cases) {
    Stack s(hall, [&](PrefsStore& st) { LeftAgo(st, c.seconds); });
    s.StartFirstFrame();
    EXPECT_FLOAT_EQ(s.stack->starstack, hall.P * static_cast<float>(c.tens) * (hall.a + 1)) << c.seconds << " s";
    EXPECT_EQ(s.stack->starButton->activeSelf(), c.tens > 0) << c.seconds << " s";
    EXPECT_EQ(s.f.t.store.GetString("StarOffmodeStartTime"), kNow.Format(Locale::language()));
    EXPECT_FLOAT_EQ(s.f.t.store.GetFloat("StackStar", -1), s.stack->starstack);
  }
}

TEST(StarStackAway, AwayPayKeepsTheSavedStackAndStopsAtTheCapacity) {
  Stack::Hall hall;
  hall.C = 40;
  Stack s(hall, [](PrefsStore& st) {
    st.SetFloat("StackStar", 30);
    LeftAgo(st, 65 * 60);
  });
  s.StartFirstFrame();
  EXPECT_FLOAT_EQ(s.stack->starstack, 40);
  EXPECT_EQ(s.stack->starStackText->text, "40");
}

// The first start has no stored time: nothing is paid, and from now on the time is kept.
TEST(StarStackAway, AFirstStartPaysNothingAndStoresNow) {
  Stack s(Stack::Hall{});
  LogCapture log;
  s.StartFirstFrame();
  EXPECT_EQ(s.stack->starstack, 0);
  EXPECT_EQ(s.f.t.store.GetString("StarOffmodeStartTime"), kNow.Format(Locale::language()));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(StarStackAway, ATimeThatCannotBeCountedPaysNothingWithOneLine) {
  const struct {
    const char* what;
    std::string stored;
    const char* line;
  } cases[] = {
      {"clock moved back an hour", kNow.AddSeconds(3600).Format(Language::English), "the clock was moved back"},
      {"a day in the future", kNow.AddSeconds(86400).Format(Language::Korean), "the clock was moved back"},
      {"not a date", "Thursday-ish", "is not a date and time"},
      {"a 13th month", "13/1/2026 10:00:00 AM", "is not a date and time"},
  };
  for (const auto& c : cases) {
    Stack s(Stack::Hall{}, [&](PrefsStore& st) {
      st.SetFloat("StackStar", 7);
      st.SetString("StarOffmodeStartTime", c.stored);
    });
    LogCapture log;
    s.StartFirstFrame();
    s.f.t.Step(3);
    EXPECT_FLOAT_EQ(s.stack->starstack, 7) << c.what;
    ASSERT_EQ(log.Lines().size(), 1u) << c.what;
    EXPECT_NE(log.Lines()[0].find(c.line), std::string::npos) << log.Lines()[0];
    // Counting starts again from now: the next start-up pays normally.
    EXPECT_EQ(s.f.t.store.GetString("StarOffmodeStartTime"), kNow.Format(Locale::language())) << c.what;
  }
}

TEST(StarStackAway, ASavedStackThatIsNotAStarCountStartsAtZero) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), -5.0f, std::numeric_limits<float>::infinity()}) {
    Stack s(Stack::Hall{}, [&](PrefsStore& st) { st.SetFloat("StackStar", bad); });
    LogCapture log;
    s.StartFirstFrame();
    EXPECT_EQ(s.stack->starstack, 0) << bad;
    EXPECT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_EQ(s.f.t.store.GetFloat("StackStar", -1), 0) << bad;
  }
}

TEST(StarStackCapacity, TheDonationBoxTimesTheStorageBonusBoundsTheStack) {
  const struct { float k, limit; } cases[] = {{0.5f, 150}, {0, 100}};
  for (const auto& c : cases) {
    Stack::Hall hall;
    hall.C = 100;
    hall.k = c.k;
    Stack s(hall);
    s.StartFirstFrame();
    s.stack->AddStack(90);
    EXPECT_FLOAT_EQ(s.stack->starstack, 90) << c.k;
    s.stack->AddStack(90);
    EXPECT_FLOAT_EQ(s.stack->starstack, c.limit) << c.k;
    EXPECT_EQ(s.stack->starStackText->text, NumberText(c.limit)) << c.k;
  }
}

TEST(StarStackCapacity, NothingMakesTheStackNegativeOrNaN) {
  Stack s(Stack::Hall{});
  s.StartFirstFrame();
  s.stack->AddStack(5);
  LogCapture log;
  s.stack->AddStack(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(s.stack->starstack, 5);
  EXPECT_EQ(log.Lines().size(), 1u);
  s.stack->AddStack(-20);
  EXPECT_EQ(s.stack->starstack, 0);
}

// A tick comes every 60 s of game time: at time scale 1.7 after about 35 s of wall time.
TEST(StarStackProduction, FollowsScaledTime) {
  Stack s(Stack::Hall{});
  s.StartFirstFrame();
  Time::timeScale = 1.7f;
  s.f.t.Step(30 * 35);
  EXPECT_EQ(s.stack->starstack, 0);
  EXPECT_FALSE(s.stack->starButton->activeSelf());
  s.f.t.Step(30);
  EXPECT_FLOAT_EQ(s.stack->starstack, 2.5f);
  EXPECT_FLOAT_EQ(s.f.t.store.GetFloat("StackStar"), 2.5f);
  EXPECT_TRUE(s.stack->starButton->activeSelf());
  // Play production has no away bonus, and the next tick needs a full minute
  // again: the tick came about 1.2 s of game time before the last step ended.
  Time::timeScale = 1;
  s.f.t.Step(30 * 58);
  EXPECT_FLOAT_EQ(s.stack->starstack, 2.5f);
  s.f.t.Step(30);
  EXPECT_FLOAT_EQ(s.stack->starstack, 5);
}

// Leaving the school (the component deactivated) stores the moment away time counts from.
TEST(StarStackProduction, DeactivationStoresTheTimeAwayCountsFrom) {
  Stack s(Stack::Hall{});
  s.StartFirstFrame();
  s.clock.Advance(125);
  s.stack->gameObject->SetActive(false);
  EXPECT_EQ(s.f.t.store.GetString("StarOffmodeStartTime"), kNow.AddSeconds(125).Format(Locale::language()));
}

// The real button on the school screen: collecting 12.7 says "+ 12" and credits 12.7.
TEST(StarStackButton, CollectingShowsTheWholeStarsAndCreditsAll) {
  School s([] {
    SeedSavedSchool(8);
    PrefsStore::current().SetFloat("StackStar", 12.7f);
  });
  s.t.Step();
  StarStack& stack = *StarStack::THIS;
  GameObject* button = s.Find("StarStack/StarButton");
  ASSERT_TRUE(button->activeInHierarchy());
  EXPECT_EQ(button->Find("Count")->GetComponent<Text>()->text, "12");
  const float before = InitScript::THIS->stars;
  s.Tap("StarStack/StarButton");
  EXPECT_FLOAT_EQ(InitScript::THIS->stars, before + 12.7f);
  EXPECT_FLOAT_EQ(s.t.store.GetFloat("StarsAmount"), before + 12.7f);
  EXPECT_EQ(stack.starstack, 0);
  EXPECT_EQ(s.t.store.GetFloat("StackStar", -1), 0);
  EXPECT_EQ(button->Find("Count")->GetComponent<Text>()->text, "0");
  EXPECT_FALSE(button->activeSelf());
  int labels = 0;
  for (GameObject* t : ObjectPooler::THIS->pooledTexts)
    if (t->activeInHierarchy()) {
      ++labels;
      EXPECT_EQ(t->GetComponent<Text>()->text, "+ 12");
      EXPECT_EQ(t->parent(), button->parent());
    }
  EXPECT_EQ(labels, 1);
  int stars = 0;
  for (GameObject* t : ObjectPooler::THIS->pooledStars) stars += t->activeInHierarchy();
  EXPECT_EQ(stars, 1) << "a star pops on the button";
}
}  // namespace
