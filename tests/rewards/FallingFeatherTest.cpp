// What falls from the sky: the spawner's rising chance, one fall at a time
// and one in five the event item; the leaf-like drift, the 60-second
// lifetime, and what a tap on each pays.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "bonus/TotalBMController.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "rewards/FallingFeatherController.h"
#include "round/InitScript.h"

namespace {
// The spawner alone, with two plain objects to drop.
struct Spawner {
  // Both objects start hidden because an active one means a fall is under way, and no check would
  // be made.
  Spawner() {
    GameObject* root = t.scene().CreateRoot("Falling");
    c = root->AddComponent<FallingFeatherController>();
    c->feather = root->AddChild("Feather");
    c->fallingEvent = root->AddChild("EventItem");
    c->feather->SetActive(false);
    c->fallingEvent->SetActive(false);
    c->percent = 10;
    c->startPoint = {{100, 1700, 0}, {900, 1700, 0}};
  }
  bool Falling() const { return c->feather->activeSelf() || c->fallingEvent->activeSelf(); }
  // Ends a fall by hand; these plain objects carry no script that would hide them.
  void Land() {
    c->feather->SetActive(false);
    c->fallingEvent->SetActive(false);
  }
  TestScene t;
  FallingFeatherController* c;
};

TEST(FallingFeatherController, EachMissMakesTheNextCheckHalfAgainAsLikelyUntilAHit) {
  Spawner s;
  // The chance goes 10, 15, 22.5, 33.75, 50.6, 75.9 and then 113.9 percent, so the seventh check
  // at the latest is a certain hit and the inner loop always ends.
  for (int fall = 0; fall < 200; ++fall) {
    float expected = 10;
    while (!s.Falling()) {
      ASSERT_FLOAT_EQ(s.c->percent * s.c->tempx, expected);
      s.c->Check();
      expected *= 1.5f;
    }
    // A hit puts the multiplier back to 1, so the next fall starts from the plain 10 percent
    // again.
    EXPECT_EQ(s.c->tempx, 1.0f);
    s.Land();
  }
}

TEST(FallingFeatherController, ChecksSucceedAsOftenAsTheirChanceSays) {
  Spawner s;
  struct Case {
    float tempx, chance;
  };
  for (const Case& k : {Case{1, 0.10f}, Case{1.5f, 0.15f}, Case{2.25f, 0.225f}}) {
    SCOPED_TRACE(k.chance);
    int hits = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      // Check changes the multiplier, on a miss as on a hit, so it is set again before each try to
      // keep the chance constant.
      s.c->tempx = k.tempx;
      s.c->Check();
      if (s.Falling()) ++hits, s.Land();
    }
    // Over 20000 tries the deviation is at most about 0.003, so 0.01 allows for chance but still
    // tells 10, 15 and 22.5 percent apart.
    EXPECT_NEAR(static_cast<double>(hits) / n, k.chance, 0.01);
  }
}

TEST(FallingFeatherController, NothingIsCheckedWhileSomethingFalls) {
  for (const char* falling : {"Feather", "EventItem"}) {
    SCOPED_TRACE(falling);
    Spawner s;
    s.c->tempx = 2.25f;
    (std::string(falling) == "Feather" ? s.c->feather : s.c->fallingEvent)->SetActive(true);
    // Seeding twice with the same value shows whether Check used the generator: had it drawn a
    // number, the bits taken after it would not match the first bits of the fresh sequence.
    Random::InitState(3);
    s.c->Check();
    const uint64_t next = Random::NextBits();
    Random::InitState(3);
    EXPECT_EQ(Random::NextBits(), next);  // no draw was made
    EXPECT_EQ(s.c->tempx, 2.25f);
    // The flags add up as 0 or 1, so the sum also proves that the second object was not started.
    EXPECT_EQ(s.c->feather->activeSelf() + s.c->fallingEvent->activeSelf(), 1);
  }
}

TEST(FallingFeatherController, FeatherAndItemNeverFallTogetherAndOneFallInFiveIsTheItem) {
  Spawner s;
  // The interval equals the one-second step below, which gives one check in each frame.
  s.c->time = 1;
  int feathers = 0, items = 0;
  for (int second = 0; second < 60000; ++second) {
    s.t.Step(1, 1.0f);  // one check a frame
    ASSERT_FALSE(s.c->feather->activeSelf() && s.c->fallingEvent->activeSelf());
    // This counts frames, not falls: one that begins on an even second is counted twice, one on an
    // odd second once. Both kinds are weighted alike, so the share of items is unaffected.
    if (s.c->feather->activeSelf()) ++feathers;
    if (s.c->fallingEvent->activeSelf()) ++items;
    if (second % 2 == 1) s.Land();  // each fall stays a while; checks meanwhile change nothing
    // Landing only hides the feather, so it stays at its last start point, or at the origin before
    // its first fall.
    const Vec3 at = s.c->feather->transform.localPosition;
    ASSERT_TRUE(at == Vec3{} || at == (Vec3{100, 1700, 0}) || at == (Vec3{900, 1700, 0}));
  }
  ASSERT_GT(feathers + items, 5000);
  EXPECT_NEAR(static_cast<double>(items) / (feathers + items), 0.2, 0.02);
}

class FallingInSchool : public ::testing::Test {
 protected:
  // One frame runs before each test so that the school's components have started.
  void SetUp() override { s.t.Step(); }
  GameObject* Feather() { return s.Find("Falling/Feather"); }
  GameObject* Item() { return s.Find("Falling/EventItem"); }
  GameObject* Panel() { return s.Find("FallingFeatherPanel"); }
  std::string PanelText(const std::string& name) { return s.Find(name)->GetComponent<Text>()->text; }
  School s;
};

TEST_F(FallingInSchool, AnUntouchedFallVanishesAfterSixtySecondsAndPaysNothing) {
  Counter* heard = s.Listen(Events::FallingFeather);
  const float feathers = InitScript::THIS->feather;
  for (GameObject* fall : {Feather(), Item()}) {
    SCOPED_TRACE(fall == Feather() ? "feather" : "item");
    heard->seen.clear();
    fall->transform.localPosition = {540, 1700, 0};
    fall->SetActive(true);
    // Checked without a step in between: activating the object is what raises the event.
    EXPECT_EQ(heard->seen.size(), fall == Feather() ? 1u : 0u);  // the item keeps the ticker silent
    // 59 seconds at 30 frames each; the 31 frames further down pass the 60-second mark by a single
    // frame.
    s.t.Step(30 * 59);
    EXPECT_TRUE(fall->activeSelf());
    EXPECT_LT(fall->transform.localPosition.y, 1700 - 500);
    s.t.Step(31);
    EXPECT_FALSE(fall->activeSelf());
    // The tilt gained while drifting is cleared when the fall ends, so the next one starts
    // upright.
    EXPECT_EQ(fall->transform.localEulerAngles.z, 0);
  }
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_EQ(InitScript::THIS->feather, feathers);
  EXPECT_EQ(PrefsStore::current().GetInt("겨울이벤트막대사탕획득량"), 0);
}

TEST_F(FallingInSchool, TheFeatherSwingsRightThenLeftSinkingFastThenRisingALittle) {
  GameObject* f = Feather();
  f->transform.localPosition = {300, 1700, 0};
  f->SetActive(true);
  // Reads the position anew at each call, while `start`, `low` and `end` keep copies to compare
  // with.
  auto at = [&] { return f->transform.localPosition; };
  // The first half-swing: about 1.6 s sinking, 1.6 s rising, all the while moving right.
  const Vec3 start = at();
  // 47 frames are about 1.6 seconds, the lowest point of the half-swing; 46 more reach its end at
  // about 3.1 seconds.
  s.t.Step(47);
  const Vec3 low = at();
  EXPECT_GT(low.x, start.x + 40);
  EXPECT_LT(low.y, start.y - 100);
  s.t.Step(46);
  const Vec3 end = at();
  EXPECT_GT(end.x, low.x + 40);
  EXPECT_GT(end.y, low.y);
  // The rise stays below 30 units against a drop of more than 100, so the feather still sinks
  // overall.
  EXPECT_LT(end.y, low.y + 30);
  // The second goes left.
  s.t.Step(94);
  EXPECT_LT(at().x, end.x - 80);
  EXPECT_LT(at().y, end.y - 100);
}

TEST_F(FallingInSchool, ATappedFeatherOpensThePanelThatPaysPlainOrDoubled) {
  struct Case {
    const char* button;
    float feathers;
    const char* label;
  };
  for (const Case& c : {Case{"FallingFeatherPanel/Panel/DoubleButton", 30, "떨어지는깃털두배"},
                        Case{"FallingFeatherPanel/Panel/TakeButton", 15, ""}}) {
    SCOPED_TRACE(c.button);
    // Cleared for each case, or the label left by the doubled take would still be there when the
    // plain one is checked.
    TotalBMController::THIS->wkoAds.clear();
    Feather()->transform.localPosition = {540, 1500, 0};
    Feather()->SetActive(true);
    s.t.Step();
    s.Tap("Falling/Feather");
    EXPECT_FALSE(Feather()->activeSelf());
    ASSERT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(PanelText("FallingFeatherPanel/Panel/Description"),
              "You caught a feather from the sky! Press the bonus button to take twice as many.");
    EXPECT_EQ(PanelText("DoubleButton/Label"), "Take Double");
    // Read after the panel has opened, so the difference is what the pressed button pays.
    const float before = InitScript::THIS->feather;
    s.Tap(c.button);
    EXPECT_EQ(InitScript::THIS->feather, before + c.feathers);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(TotalBMController::THIS->wkoAds, c.label);
  }
}

TEST_F(FallingInSchool, ATappedEventItemCredits25ItemsAtOnce) {
  const int before = PrefsStore::current().GetInt("겨울이벤트막대사탕획득량");
  // The second catch must add to the first, 25 and then 50, which also shows that the same object
  // can fall again after being caught.
  for (int catchNo = 1; catchNo <= 2; ++catchNo) {
    Item()->transform.localPosition = {540, 1500, 0};
    Item()->SetActive(true);
    s.t.Step();
    s.Tap("Falling/EventItem");
    EXPECT_FALSE(Item()->activeSelf());
    EXPECT_EQ(PrefsStore::current().GetInt("겨울이벤트막대사탕획득량"), before + 25 * catchNo);
  }
  // Unlike the feather, the item is credited by the tap itself and opens no panel.
  EXPECT_FALSE(Panel()->activeSelf());
}
}  // namespace
