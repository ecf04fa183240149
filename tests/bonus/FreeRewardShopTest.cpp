// The shop's free hearts and feathers: five a day, one every five minutes,
// the countdown labels, the reset on a new day, and what bad stored values get.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "bonus/FreeRewardShop.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"

namespace {
using View = FreeRewardShop::ItemView;

// The view is worked out from the taken time, the count, the moment and two words passed in, so
// this whole table runs without a scene or a clock.
TEST(FreeRewardShopView, LabelsFollowTheTakenTimeAndTheDaysCount) {
  const DateTime at{2026, 3, 10, 14, 0, 0};
  struct Case {
    const char* what;
    std::optional<DateTime> taken;
    int count;
    DateTime now;
    std::string label;
    // Three answers are possible: true, false, or empty when the view has no say on the button, as
    // with nothing stored. Comparing the optionals themselves keeps empty apart from false.
    std::optional<bool> interactable;
    bool reset;
  };
  // The seconds run from 60 down to 1, so a whole minute shows as 60 seconds of the minute below
  // it. With 135 of the 300 seconds gone, 165 are left, shown as 02:45; with 120 gone, 180 are
  // left, shown as 02:60. After the fifth take the time to midnight is written the same way:
  // 20:30:15 leaves 03:29:45.
  const Case cases[] = {
      {"nothing stored", std::nullopt, 0, at, "Free", std::nullopt, false},
      {"2:15 after the second take", at, 2, at.AddSeconds(135), "Left 3/5\n02:45", false, false},
      {"exactly two minutes after", at, 1, at.AddSeconds(120), "Left 4/5\n02:60", false, false},
      {"at once after a take", at, 1, at, "Left 4/5\n04:60", false, false},
      {"4:59 after", at, 1, at.AddSeconds(299), "Left 4/5\n00:01", false, false},
      {"five minutes after", at, 4, at.AddSeconds(300), "Free", true, false},
      {"the fifth take: until midnight", at, 5, DateTime{2026, 3, 10, 20, 30, 15}, "Left 0/5\n03:29:45", false, false},
      {"the fifth take a second before midnight", at, 5, DateTime{2026, 3, 10, 23, 59, 59}, "Left 0/5\n00:00:01", false,
       false},
      {"the next day", at, 5, DateTime{2026, 3, 11, 0, 0, 1}, "Free", true, true},
      {"a year later on the same day counts as that day", at, 5, DateTime{2027, 3, 10, 23, 0, 0}, "Left 0/5\n00:59:60",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const View v = FreeRewardShop::View(c.taken, c.count, c.now, "Free", "Left");
    EXPECT_EQ(v.label, c.label);
    EXPECT_EQ(v.interactable, c.interactable);
    EXPECT_EQ(v.resetCount, c.reset);
  }
}

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::SetCurrent(&clock);
    // The school is a member, so it is already built here; this frame lets it run on the fake
    // clock before the test begins.
    s.t.Step();
  }
  void Open() {
    s.Press("ShopButton");
    s.t.Step();
  }
  Button* HeartButton() { return s.Find("ShopPanel/Panel/FreeHeartButton")->GetComponent<Button>(); }
  Button* FeatherButton() { return s.Find("ShopPanel/Panel/FreeFeatherButton")->GetComponent<Button>(); }
  std::string HeartLabel() { return s.Find("FreeHeartButton/Label")->GetComponent<Text>()->text; }
  std::string FeatherLabel() { return s.Find("FreeFeatherButton/Label")->GetComponent<Text>()->text; }
  // The clock moves first and one frame follows, however many seconds pass, because the open shop
  // refreshes its labels and buttons in a frame.
  void Later(int seconds) {
    clock.Advance(seconds);
    s.t.Step();
  }
  // Declared before the school, so it is destroyed after it and still exists while the school is
  // torn down.
  FakeClock clock{{2026, 3, 10, 9, 0, 0}};
  School s;
};

TEST_F(ShopTest, TheShopButtonOpensTheShopAndFiveHeartTakesEndTheDay) {
  EXPECT_FALSE(s.Find("ShopPanel")->activeSelf());
  Open();
  ASSERT_TRUE(s.Find("ShopPanel")->activeSelf());
  EXPECT_EQ(HeartLabel(), "200 Free Hearts");
  EXPECT_EQ(FeatherLabel(), "20 Free Feathers");
  const float start = InitScript::THIS->heart;
  for (int take = 1; take <= 5; ++take) {
    SCOPED_TRACE(take);
    ASSERT_TRUE(HeartButton()->IsInteractable());
    s.Tap("ShopPanel/Panel/FreeHeartButton");
    EXPECT_EQ(InitScript::THIS->heart, start + 200.0f * take);
    EXPECT_EQ(PrefsStore::current().GetInt("HeartAdCompleteCount"), take);
    EXPECT_FALSE(HeartButton()->IsInteractable());
    s.Tap("ShopPanel/Panel/FreeHeartButton");  // refused while counting down
    EXPECT_EQ(InitScript::THIS->heart, start + 200.0f * take);
    // The fifth take has no further take to wait for that day, so the five-minute countdown is
    // checked after the first four.
    if (take < 5) {
      EXPECT_EQ(HeartLabel().substr(0, 9), "Left " + std::to_string(5 - take) + "/5\n");
      // 299 seconds and then one more pin the limit: still locked at 4:59, free at exactly 5:00.
      Later(299);
      EXPECT_FALSE(HeartButton()->IsInteractable());
      Later(1);
    }
  }
  // Four waits of 300 seconds put the fifth take at 09:20:00, and the clock has not moved since.
  EXPECT_EQ(DateTime::Parse(PrefsStore::current().GetString("HeartAdCompleteTime")), clock.Now());
  // Once the count is 5, five minutes no longer free the button; the day has to change.
  Later(300);
  EXPECT_FALSE(HeartButton()->IsInteractable());
  EXPECT_EQ(HeartLabel(), "Left 0/5\n14:34:60");  // 09:25:00 now, 14:35 to midnight
  clock.Set({2026, 3, 11, 0, 0, 5});
  s.t.Step();
  EXPECT_TRUE(HeartButton()->IsInteractable());
  EXPECT_EQ(HeartLabel(), "200 Free Hearts");
  EXPECT_EQ(PrefsStore::current().GetInt("HeartAdCompleteCount"), 0);
}

TEST_F(ShopTest, FeathersKeepTheirOwnLimitAndATakeAt2359IsForgottenAt0001) {
  // A minute before midnight, so the five-minute wait reaches into the next day.
  clock.Set({2026, 3, 10, 23, 59, 0});
  Open();
  const float hearts = InitScript::THIS->heart, feathers = InitScript::THIS->feather;
  s.Tap("ShopPanel/Panel/FreeFeatherButton");
  EXPECT_EQ(InitScript::THIS->feather, feathers + 20);
  EXPECT_EQ(InitScript::THIS->heart, hearts);
  EXPECT_FALSE(FeatherButton()->IsInteractable());
  EXPECT_EQ(FeatherLabel(), "Left 4/5\n04:60");
  EXPECT_TRUE(HeartButton()->IsInteractable());
  EXPECT_EQ(HeartLabel(), "200 Free Hearts");
  // The hearts' key must not even exist: a feather take writes nothing for the other item.
  EXPECT_FALSE(PrefsStore::current().HasKey("HeartAdCompleteCount"));
  // Two of the five minutes have passed, so it is the new day and not the countdown that frees the
  // button.
  Later(120);  // 00:01 the next day
  EXPECT_TRUE(FeatherButton()->IsInteractable());
  EXPECT_EQ(FeatherLabel(), "20 Free Feathers");
  EXPECT_EQ(PrefsStore::current().GetInt("FeatherAdCompleteCount"), 0);
  s.Tap("ShopPanel/Panel/FreeFeatherButton");
  EXPECT_EQ(PrefsStore::current().GetInt("FeatherAdCompleteCount"), 1);
}

TEST_F(ShopTest, BadStoredValuesLogOnceAndTheItemShowsItsNormalState) {
  struct Case {
    const char* what;
    std::string time;
    int count;
    std::string log;
  };
  const std::string today = clock.Now().AddSeconds(-30).Format(Language::English);
  const Case cases[] = {
      {"garbage time", "yesterday-ish", 2, "\"yesterday-ish\" does not parse"},
      {"another locale's form", "10.03.2026 08:59:30", 2, "does not parse"},
      {"a time ahead of the clock", clock.Now().AddSeconds(3600).Format(Language::Korean), 2,
       "lies ahead of the clock"},
      {"a negative count", "", -3, "HeartAdCompleteCount -3 is outside 0..5; read as 0"},
      {"a huge count", "", 2000000000, "HeartAdCompleteCount 2000000000 is outside 0..5; read as 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefsStore::current().SetString("HeartAdCompleteTime", c.time);
    PrefsStore::current().SetInt("HeartAdCompleteCount", c.count);
    // Starts after the bad values are stored, so it holds just what opening and running the shop
    // logs.
    LogCapture log;
    Open();
    // Five more frames with the shop open would show a complaint repeated on each refresh.
    s.t.Step(5);
    // Must be an ASSERT, since the next line reads the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(c.log), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(HeartLabel(), "200 Free Hearts");
    EXPECT_TRUE(HeartButton()->IsInteractable());
    EXPECT_EQ(PrefsStore::current().GetString("HeartAdCompleteTime"), c.time);  // kept as it was
    // The cases share one school, so the shop is closed for the next Open to start afresh.
    s.Find("ShopPanel")->SetActive(false);
  }
}

TEST_F(ShopTest, TheBackKeyClosesTheShopWithoutOpeningTheSettings) {
  Open();
  // The flag stays up for one frame and is then lowered, so the next frame does not see a second
  // press.
  Input::backKeyDown = true;
  s.t.Step();
  Input::backKeyDown = false;
  s.t.Step();
  EXPECT_FALSE(s.Find("ShopPanel")->activeSelf());
  EXPECT_FALSE(s.Find("SettingPanel")->activeSelf());
  // A refused purchase opens the shop too; the settings in front keep it open on the first press.
  EXPECT_FALSE(InitScript::THIS->SpendHeart(1e9f));
  s.t.Step();
  EXPECT_TRUE(s.Find("ShopPanel")->activeSelf());
  s.Find("SettingPanel")->SetActive(true);
  Input::backKeyDown = true;
  s.t.Step();
  Input::backKeyDown = false;
  EXPECT_FALSE(s.Find("SettingPanel")->activeSelf());
  EXPECT_TRUE(s.Find("ShopPanel")->activeSelf());
}
}  // namespace
