// The festival in the headless school: the gauge, the button, the 7 seconds
// of taps and the offer after them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SchoolFixture.h"
#include "alumni/AlumniManager.h"
#include "bonus/TotalBMController.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "festival/FestivalADs.h"
#include "festival/FestivalManager.h"
#include "festival/FestivalPanel.h"
#include "platform/Log.h"
#include "round/InitScript.h"
#include "ui/InfoPopupManager.h"

namespace {
// A school of `classes` finished classes in a semester whose egg hatches nothing by itself.
struct FestivalSchool {
  explicit FestivalSchool(int classes) : s(SavedSchool(classes)) {
    s.t.Step();
    s.game().GameStartButton();
    s.t.Step();
    s.Find("World/School/Ground/Egg")->GetComponent<SpawnChickens>()->autoStart = false;
  }
  FestivalManager& gauge() { return *FestivalManager::THIS; }
  Text* Label(const std::string& name) { return s.Find(name)->GetComponent<Text>(); }
  std::string CountText() { return Label("Festival/Count")->text; }
  bool Glowing() { return s.Find("Festival/Glow")->activeSelf(); }
  void Answer(int popups) {
    for (int i = 0; i < popups; ++i) EventManager::TriggerEvent(Events::PopupClicked);
  }
  GameObject* Panel() { return InfoPopupManager::THIS->FestivalPanel; }
  GameObject* Offer() { return InfoPopupManager::THIS->FestivalADs; }
  void SetBonus(float b) {
    AlumniManager* a = AlumniManager::THIS;
    a->동문회value[3][a->동문회lvs[3]] = b;
  }
  // Fills the gauge and presses the glowing button.
  void StartFestival() {
    Answer(FestivalManager::Goal());
    s.Press("Festival/FestivalButton");
    s.t.Step();
  }
  School s;
};

TEST(FestivalGauge, ItFillsToTheGoalOfFiveAFinishedClassAndStopsThere) {
  FestivalSchool f(2);
  EXPECT_EQ(FestivalManager::Goal(), 10);
  EXPECT_EQ(f.CountText(), "0/10");
  f.Answer(9);
  EXPECT_FALSE(f.gauge().Full());
  EXPECT_FALSE(f.Glowing());
  f.Answer(1);
  EXPECT_TRUE(f.gauge().Full());
  EXPECT_TRUE(f.Glowing());
  EXPECT_EQ(f.CountText(), "10/10");
  f.Answer(1);
  EXPECT_EQ(f.CountText(), "10/10");
  EXPECT_FLOAT_EQ(f.gauge().festivalPoint, 1);
}

TEST(FestivalGauge, TheGoalthStepFillsItWhateverTheNumberOfClasses) {
  // Steps of 1/goal add up in floats; the last one must still make it full, and not one before.
  for (int classes : {1, 3, 6, 7, 11, 13, 15}) {
    FestivalSchool f(classes);
    const int goal = 5 * classes;
    f.Answer(goal - 1);
    EXPECT_FALSE(f.gauge().Full()) << classes;
    f.Answer(1);
    EXPECT_TRUE(f.gauge().Full()) << classes;
    EXPECT_EQ(f.CountText(), std::to_string(goal) + "/" + std::to_string(goal));
  }
}

TEST(FestivalGauge, AClassFinishedMidSemesterMakesOnlyTheLaterStepsSmaller) {
  FestivalSchool f(2);
  f.Answer(5);
  EXPECT_FLOAT_EQ(f.gauge().festivalPoint, 0.5f);
  // A third class is finished during the semester: the goal is 15 from now on.
  FloorsManager::THIS->nowCompleted.push_back(f.s.FloorN(3));
  f.Answer(7);
  EXPECT_FALSE(f.gauge().Full());  // 0.5 + 7/15
  EXPECT_EQ(f.gauge().count, 12);
  f.Answer(1);
  EXPECT_TRUE(f.gauge().Full());
  EXPECT_EQ(f.CountText(), "13/15");  // full before the count reaches the new goal
  f.Answer(2);
  EXPECT_EQ(f.CountText(), "15/15");
  f.Answer(1);
  EXPECT_EQ(f.CountText(), "15/15");
}

TEST(FestivalGauge, TheSemesterEndEmptiesItFullOrNot) {
  FestivalSchool f(2);
  f.Answer(10);
  EventManager::TriggerEvent(Events::Graduation);
  EXPECT_EQ(f.CountText(), "0/10");
  EXPECT_FALSE(f.Glowing());
  EXPECT_FLOAT_EQ(f.gauge().festivalPoint, 0);
}

TEST(FestivalGauge, ACountOutsideTheGaugeIsLoggedOnceAndClamped) {
  struct Case {
    int count;
    int after;  // after the repair and one more answered popup
  };
  for (const Case c : {Case{37, 10}, Case{-4, 1}, Case{10, 10}}) {
    FestivalSchool f(2);
    f.gauge().count = c.count;
    LogCapture log;
    f.Answer(1);
    EXPECT_EQ(log.Lines().size(), c.count == 10 ? 0u : 1u) << c.count;
    EXPECT_EQ(log.Contains("festival gauge: count"), c.count != 10) << c.count;
    EXPECT_EQ(f.gauge().count, c.after) << c.count;
    EXPECT_EQ(f.CountText(), std::to_string(c.after) + "/10");
  }
}

TEST(FestivalButton, OnlyAFullGaugeDuringASemesterStartsTheFestival) {
  FestivalSchool f(2);
  Counter* festival = f.s.Listen(Events::Festival);
  Counter* breaks = f.s.Listen(Events::BreakPause);
  Counter* info = f.s.Listen(Events::InfoOpen);
  f.Answer(9);
  f.s.Press("Festival/FestivalButton");
  EXPECT_TRUE(festival->seen.empty());
  EXPECT_EQ(info->seen, std::vector<std::string>{"FestivalDescription"});
  f.Answer(1);
  f.s.game().nowInGame = false;  // between semesters the full gauge only explains itself
  f.s.Press("Festival/FestivalButton");
  EXPECT_TRUE(festival->seen.empty());
  f.s.game().nowInGame = true;
  f.s.Press("Festival/FestivalButton");
  EXPECT_EQ(festival->seen, std::vector<std::string>{"true"});
  EXPECT_EQ(breaks->seen.size(), 1u);
  EXPECT_FALSE(f.Glowing());
  EXPECT_TRUE(f.gauge().Full());  // the gauge empties at the festival's end
  f.s.t.Step();
  EXPECT_TRUE(f.Panel()->activeSelf());
}

TEST(FestivalPay, TapsPayOnePlusTheBonusAndTheOfferFiveTimesTheTruncatedSum) {
  struct Case {
    float bonus;
    int taps;
    float during;
    const char* shown;
    int offer;
  };
  const Case cases[] = {{0.5f, 8, 12, "12", 60}, {0.3f, 3, 3.9f, "3.9", 15}, {0, 0, 0, "0", 0}};
  for (const Case& c : cases) {
    FestivalSchool f(2);
    f.SetBonus(c.bonus);
    Counter* festival = f.s.Listen(Events::Festival);
    f.StartFestival();
    const float before = InitScript::THIS->heart;
    for (int i = 0; i < c.taps; ++i) f.s.Tap("FestivalPanel/TapArea");
    EXPECT_NEAR(InitScript::THIS->heart - before, c.during, 1e-3) << c.bonus;
    EXPECT_EQ(f.Label("FestivalPanel/Hearts/Text")->text, std::string("+ ") + c.shown);
    // The 7 seconds of game time run out, taps or not.
    f.s.t.Step(30 * 7 + 2);
    EXPECT_FALSE(f.Panel()->activeSelf()) << c.bonus;
    EXPECT_EQ(festival->seen, (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(f.CountText(), "0/10");
    ASSERT_TRUE(f.Offer()->activeSelf());
    EXPECT_EQ(f.Label("FestivalADs/Panel/Amount/Text")->text, std::string(c.shown) + " * 5");
    const float beforeOffer = InitScript::THIS->heart;
    f.s.Press("FestivalADs/Panel/OfferButton");
    EXPECT_FLOAT_EQ(InitScript::THIS->heart - beforeOffer, static_cast<float>(c.offer)) << c.bonus;
    EXPECT_EQ(TotalBMController::THIS->wkoAds, "미니게임승리보상두배");
    EXPECT_FALSE(f.Offer()->activeSelf());
    EXPECT_NEAR(f.gauge().paidHearts, c.during + c.offer, 1e-3);
  }
}

TEST(FestivalPay, TheFestivalLastsSevenSecondsOfGameTime) {
  FestivalSchool f(2);
  f.StartFestival();
  Time::timeScale = 0.5f;
  f.s.t.Step(30 * 7);
  EXPECT_TRUE(f.Panel()->activeSelf());  // half speed: half of it gone
  f.s.t.Step(30 * 7 + 2);
  EXPECT_FALSE(f.Panel()->activeSelf());
  Time::timeScale = 1;
}

TEST(FestivalOffer, ItGoesAwayUntakenAfterTenSeconds) {
  FestivalSchool f(2);
  f.StartFestival();
  f.s.t.Step(30 * 7 + 2);
  ASSERT_TRUE(f.Offer()->activeSelf());
  f.s.t.Step(30 * 10 - 10);
  EXPECT_TRUE(f.Offer()->activeSelf());
  f.s.t.Step(12);
  EXPECT_FALSE(f.Offer()->activeSelf());
}

// Position of `o` in the drawing walk of `root`'s tree (a later one is drawn over an earlier one), or -1.
int DrawIndex(const GameObject* root, const GameObject* o) {
  int i = 0;
  std::function<bool(const GameObject*)> walk = [&](const GameObject* n) {
    if (n == o) return true;
    ++i;
    for (const auto& c : n->children())
      if (walk(c.get())) return true;
    return false;
  };
  return walk(root) ? i : -1;
}

TEST(FestivalParade, TheFountainsChicksRunRightAndGoBackToThePoolAtTheEdge) {
  FestivalSchool f(2);
  f.StartFestival();
  f.s.t.Step(30 * 4);
  GameObject* fountain = f.s.Find("FestivalPanel/Fountain");
  int running = 0;
  for (GameObject* c : ObjectPooler::THIS->pooledFchicks) {
    if (!c->activeInHierarchy()) continue;
    ++running;
    EXPECT_EQ(c->parent(), fountain);
    EXPECT_LT(c->position().x, 1060);  // the edge sent the ones that reached it back
  }
  // About 1.4 s from the fountain to the edge at 700 a second, one chick every 0.3 s.
  EXPECT_GE(running, 3);
  EXPECT_LE(running, 6);
  f.s.t.Step(30 * 4);
  for (GameObject* c : ObjectPooler::THIS->pooledFchicks) EXPECT_FALSE(c->activeInHierarchy());
}
}  // namespace

namespace {
TEST(FestivalOffer, TheLastTapsHeartsAreDrawnUnderTheOffer) {
  FestivalSchool f(2);
  f.StartFestival();
  f.s.Tap("FestivalPanel/TapArea");
  f.s.t.Step(30 * 7 - 10);
  f.s.Tap("FestivalPanel/TapArea");
  f.s.t.Step(12);
  ASSERT_TRUE(f.Offer()->activeSelf());
  GameObject* canvas = f.Offer()->parent();
  int lingering = 0;
  for (GameObject* h : ObjectPooler::THIS->pooledHearts) {
    if (!h->activeInHierarchy() || DrawIndex(canvas, h) < 0) continue;
    ++lingering;
    EXPECT_LT(DrawIndex(canvas, h), DrawIndex(canvas, f.Offer()));
  }
  EXPECT_GT(lingering, 0);  // the last tap's heart is still on its way out
}
}  // namespace
