// The winter dice-board event in the built school: free and paid rolls, the
// board's squares, laps and turn-around rows, "hide for today" and the daily
// reset by whole dates, the exchange limits, and what bad input gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "SchoolFixture.h"
#include "core/CsvTable.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "events/XmasEventManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "round/InitScript.h"
#include "skins/SkinManager.h"

namespace {
using T = TotalTextManager::XmasCandyTexts;
// The day most tests run on. Saved() also stamps it as the last reset day, so an Event on the
// default clock keeps the saved roll count.
constexpr DateTime kNoon{2026, 12, 24, 12, 0, 0};
const EventSeason& W = WinterSeason();

// The stored form of a date, written in the current language's format.
std::string DayText(DateTime d) { return d.Format(Locale::language()); }

// The school with the winter event, on a fake clock installed before the scene wakes.
struct Event {
  // The members' order matters: the clock and the log exist before the school is built, so the
  // build callback can install the one and the other catches lines logged while loading.
  explicit Event(std::function<void()> seed = nullptr, DateTime now = kNoon)
      : clock(now), school([&] {
          Clock::SetCurrent(&clock);
          // Set before the seed runs, so that a seed can take it back, as the test of the
          // tutorial's end does.
          PrefArrays::SetBool("FirstStartTutorial_End", true);
          if (seed) seed();
        }) {
    school.t.Step(2);  // Start, then the popup's frame
  }
  FakeClock clock;
  LogCapture log;
  School school;

  XmasEventManager& m() { return *XmasEventManager::THIS; }
  PrefsStore& store() { return PrefsStore::current(); }
  std::string TextOf(const std::string& name) { return school.Find(name)->GetComponent<Text>()->text; }
  // Counts the parents too: an active popup under a hidden backdrop is not shown.
  bool Shown(const std::string& name) { return school.Find(name)->activeInHierarchy(); }
  bool Interactable(const std::string& name) { return school.Find(name)->GetComponent<Button>()->interactable; }
  // One roll showing `face`, played out to its landing.
  void Roll(int face) {
    // A forced face makes the landing square predictable. The 900 steps are a limit, so a roll
    // that hangs fails the test instead of blocking it. The ASSERT leaves only this helper; the
    // calling test goes on.
    m().RollDice(face);
    for (int i = 0; i < 900 && m().nowGame; ++i) school.t.Step();
    ASSERT_FALSE(m().nowGame) << "the roll never landed";
  }
  // Counts only the event manager's own lines, so that other components' messages do not disturb
  // the expected number. Each comparison adds 0 or 1.
  int EventLogLines() {
    int n = 0;
    for (const std::string& l : log.Lines()) n += l.find("XmasEventManager:") != std::string::npos;
    return n;
  }
};

// A saved event state: the token on `square`, `free` rolls left today.
auto Saved(int square, int free, int balance = 0, int paidRolls = 1) {
  // Captures by value and writes only when called, during the scene's build, so the values reach
  // the store current at that moment. Called directly, as in `Saved(3, 0)()`, it writes at once
  // and single keys can be changed afterwards.
  return [=] {
    PrefsStore& s = PrefsStore::current();
    s.SetInt(W.positionKey, square);
    s.SetInt(W.freeRollsKey, free);
    // Without a matching day the manager would hand out three new rolls and the saved `free` would
    // be lost.
    s.SetString(W.resetDayKey, DayText(kNoon));
    s.SetInt(W.balanceKey, balance);
    s.SetInt(W.paidRollsKey, paidRolls);
  };
}

// The steps build on one another in a single event. The fourth roll costs 100 (1000 to 900) and
// the fifth 200 (900 to 700), so the label then asks 300.
TEST(XmasEventDice, ThreeFreeRollsADayThenEachPaidRollCostsAHundredMore) {
  Event e([] { PrefsStore::current().SetInt(W.balanceKey, 1000); });
  EXPECT_EQ(e.TextOf("DicePage/Rolls"), "3/3");
  EXPECT_FALSE(e.m().막대사탕사용안내->activeSelf());
  struct Step {
    int face;
    int balance;
    // While free rolls are left the label reads "left/3"; after that it is the price of the next
    // roll.
    std::string rolls;
    bool notice;
  };
  // Faces chosen to land on squares that grant no extra roll: 2, 4, 8, 9, 10.
  const Step steps[] = {{2, 1000, "2/3", false},
                        {2, 1000, "1/3", false},
                        {4, 1000, "100", true},
                        {1, 900, "200", true},
                        {1, 700, "300", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE("face " + std::to_string(s.face));
    e.Roll(s.face);
    EXPECT_EQ(e.m().balance(), s.balance);
    EXPECT_EQ(e.store().GetInt(W.balanceKey), s.balance);
    EXPECT_EQ(e.TextOf("DicePage/Rolls"), s.rolls);
    EXPECT_EQ(e.m().막대사탕사용안내->activeSelf(), s.notice);
  }
  // The stored number is that of the next paid roll: it starts at 1 and two paid rolls bring it to
  // 3. The free count keeps falling below zero, 3 - 5 = -2.
  EXPECT_EQ(e.store().GetInt(W.paidRollsKey), 3);
  EXPECT_EQ(e.store().GetInt(W.freeRollsKey), -2);
  EXPECT_EQ(e.store().GetInt(W.positionKey), 10);
}

TEST(XmasEventDice, APaidRollWithoutTheItemsDoesNothing) {
  // No free roll left and 99 items, one short of the first price of 100.
  Event e(Saved(0, 0, 99));
  e.m().RollDice(3);
  EXPECT_FALSE(e.m().nowGame);
  // Long enough for a roll that began late to move the token or take the items.
  e.school.t.Step(120);
  EXPECT_EQ(e.store().GetInt(W.positionKey), 0);
  EXPECT_EQ(e.m().balance(), 99);
  EXPECT_EQ(e.store().GetInt(W.paidRollsKey), 1);
}

TEST(XmasEventDice, SquareSixGivesTheRollBackOnlyWhileRollsAreFree) {
  struct Case {
    int free, balance, paidRolls;
    int freeAfter, balanceAfter;
    std::string rolls;
  };
  // Each roll takes one off the count and square six puts it back, so it ends where it began. The
  // price is not returned: in the last case the third paid roll takes all 300, and the next one
  // costs 400.
  const Case cases[] = {
      {3, 0, 1, 3, 0, "3/3"},    // a free roll stays free
      {0, 100, 1, 0, 0, "200"},  // a paid roll stays paid: the next one costs more
      {-2, 300, 3, -2, 0, "400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("free rolls " + std::to_string(c.free));
    // A new event for each case, since a roll changes the position, count and price that the next
    // case sets for itself.
    Event e(Saved(0, c.free, c.balance, c.paidRolls));
    e.Roll(6);
    EXPECT_EQ(e.m().nowpointnum, 6);
    EXPECT_EQ(e.m().rollcount, c.freeAfter);
    EXPECT_EQ(e.store().GetInt(W.freeRollsKey), c.freeAfter);
    EXPECT_EQ(e.m().balance(), c.balanceAfter);
    EXPECT_EQ(e.TextOf("DicePage/Rolls"), c.rolls);
  }
}

TEST(XmasEventDice, TheLastSquareEndsTheLapAndLosesTheStepsLeft) {
  struct Case {
    int from, face, square;
    bool lap;
    float feathers;  // gained on landing
  };
  // The last square is 19. 17 + 4 would overshoot it, while 17 + 2 and 13 + 6 hit it exactly; all
  // three put the token on square 0 and pay 100. 17 + 1 stops short on square 18, which pays its
  // own 50.
  const Case cases[] = {{17, 4, 0, true, 100}, {17, 2, 0, true, 100}, {13, 6, 0, true, 100}, {17, 1, 18, false, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " by " + std::to_string(c.face));
    Event e(Saved(c.from, 3));
    const float before = InitScript::THIS->feather;
    e.Roll(c.face);
    EXPECT_EQ(e.m().nowpointnum, c.square);
    EXPECT_EQ(e.store().GetInt(W.positionKey), c.square);
    // Steps beyond the last square are dropped; with 17 + 4 the two left over do not carry on from
    // square 0.
    EXPECT_EQ(e.m().remainmovecount, 0);
    EXPECT_EQ(InitScript::THIS->feather - before, c.feathers);
    EXPECT_EQ(e.m().laps(), c.lap ? 1 : 0);
    EXPECT_EQ(e.TextOf("DicePage/Laps"), e.m().EventText(T::완주횟수) + " : " + (c.lap ? "1" : "0"));
    // The first lap reward needs a single lap, so its button follows `lap` directly.
    EXPECT_EQ(e.Interactable("DicePage/LapReward1"), c.lap);
    // The token's picture must stand on the same square as the stored number, also after the jump
    // back to 0.
    const Vec3 at = e.m().ch->transform.localPosition;
    const Vec3 square = e.m().movepoints[static_cast<size_t>(c.square)]->transform.localPosition;
    EXPECT_EQ(at.x, square.x);
    EXPECT_EQ(at.y, square.y);
  }
}

TEST(XmasEventDice, TheMiddleRowIsWalkedFacingLeft) {
  struct Case {
    int from, face, square;
    float turn;
  };
  // `turn` is the token's rotation about y in degrees, 180 being mirrored to face left. The cases
  // enter the middle row (5 to 7 and 6 to 7), leave it (12 to 14) and stay in the first row (0 to
  // 3).
  const Case cases[] = {{5, 2, 7, 180}, {12, 2, 14, 0}, {6, 1, 7, 180}, {0, 3, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("to square " + std::to_string(c.square));
    Event e(Saved(c.from, 3));
    e.Roll(c.face);
    EXPECT_EQ(e.m().nowpointnum, c.square);
    EXPECT_EQ(e.m().ch->transform.localEulerAngles.y, c.turn);
  }
  // Nothing is rolled here: the facing has to come from the stored square when the scene loads.
  Event saved(Saved(9, 3));
  EXPECT_EQ(saved.m().ch->transform.localEulerAngles.y, 180) << "a token saved in the middle row faces left";
}

TEST(XmasEventDice, LapRewardsPayStarsOnceEach) {
  // Ten laps are enough for the first two rewards but not for the third, which needs 25.
  Event e([] { PrefsStore::current().SetInt(W.lapsKey, 10); });
  EXPECT_TRUE(e.Interactable("DicePage/LapReward1"));
  EXPECT_TRUE(e.Interactable("DicePage/LapReward2"));
  EXPECT_FALSE(e.Interactable("DicePage/LapReward3"));
  const float before = InitScript::THIS->stars;
  // The argument counts from 0 and the button names from 1, so 1 is LapReward2. The repeat must
  // pay nothing, hence 1000 stars in total and not 2000.
  e.m().완주보상얻기(1);
  e.m().완주보상얻기(1);
  e.m().완주보상얻기(2);  // 25 laps are not done yet
  EXPECT_EQ(InitScript::THIS->stars - before, 1000);
  EXPECT_TRUE(PrefArrays::GetBool(W.lapRewardKeys[1]));
  EXPECT_FALSE(e.Interactable("DicePage/LapReward2"));
}

// --- days -------------------------------------------------------------------------

TEST(XmasEventDays, HideForTodayLastsUntilMidnightAndNotAYear) {
  // One minute before midnight, so a rule of "24 hours since hiding" would fail the second case,
  // only a minute later.
  const DateTime hiddenAt{2026, 12, 24, 23, 59, 0};
  // Outlives the inner block, which ends the first event before the next ones are built. The later
  // events are seeded with exactly the text the button wrote.
  std::string stored;
  {
    Event e(nullptr, hiddenAt);
    ASSERT_TRUE(e.Shown("SeasonEvent/Popup"));
    e.school.Press("SeasonEvent/Popup/HideTodayButton");
    EXPECT_FALSE(e.Shown("SeasonEvent/Popup"));
    EXPECT_FALSE(e.Shown("SeasonEvent")) << "nothing else is open: the backdrop goes too";
    stored = PrefsStore::current().GetString(W.hideTodayKey);
  }
  struct Case {
    DateTime later;
    bool shows;
  };
  // Only the same full date hides the popup. The year counts, and an earlier date shows it as
  // well, so the rule is equality and not "on or before".
  const Case cases[] = {{{2026, 12, 24, 23, 59, 59}, false},
                        {{2026, 12, 25, 0, 0, 0}, true},
                        {{2027, 12, 24, 23, 59, 0}, true},  // the same calendar day a year later
                        {{2025, 12, 24, 10, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DayText(c.later));
    Event e([&] { PrefsStore::current().SetString(W.hideTodayKey, stored); }, c.later);
    EXPECT_EQ(e.Shown("SeasonEvent/Popup"), c.shows);
  }
}

TEST(XmasEventDays, FreeRollsComeBackOnAnotherDateOnly) {
  struct Case {
    DateTime now;
    int rolls;
  };
  // The saved reset day is 24 December 2026 with no rolls left. The last second of that day still
  // gives 0; one second past midnight, or the same day a year on, gives 3.
  const Case cases[] = {{{2026, 12, 24, 23, 59, 59}, 0}, {{2026, 12, 25, 0, 0, 1}, 3}, {{2027, 12, 24, 12, 0, 0}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DayText(c.now));
    Event e(Saved(4, 0), c.now);
    EXPECT_EQ(e.m().rollcount, c.rolls);
  }
}

TEST(XmasEventDays, AGameLeftRunningOvernightGetsItsRollsWhenThePageOpens) {
  Event e(Saved(4, 0));
  // The clock moves while the scene lives, so the reset made at loading cannot help. Opening the
  // page has to compare the dates again, and to store the new count.
  e.clock.Set({2026, 12, 25, 0, 5, 0});
  e.school.Press("EventButton");
  EXPECT_EQ(e.m().rollcount, 3);
  EXPECT_EQ(e.TextOf("DicePage/Rolls"), "3/3");
  EXPECT_EQ(e.store().GetInt(W.freeRollsKey), 3);
}

// --- exchanges -------------------------------------------------------------------------

TEST(XmasEventExchange, EachExchangeStopsAtItsLimit) {
  struct Case {
    std::string row;
    std::string_view counterKey;  // empty: the skin pair
    int limit, price;
    // A pointer to the InitScript field that the exchange pays into; nullptr for the skin pair,
    // which pays no currency.
    float InitScript::*currency;
    float pays;
  };
  const Case cases[] = {{"Heart", W.exchangeKeys[0], 999, 100, &InitScript::heart, 100},
                        {"Feather", W.exchangeKeys[1], 100, 100, &InitScript::feather, 10},
                        {"Star", W.exchangeKeys[2], 100, 100, &InitScript::stars, 10},
                        {"SkinPair", "", 1, 5000, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Event e([&] {
      // Enough for several exchanges even at 5000, so a refusal further down can only come from
      // the limit and not from a lack of items.
      PrefsStore::current().SetInt(W.balanceKey, 20000);
      // One below the limit, so that a single press reaches it: hearts go from 998 to 999. The
      // skin pair needs no seed, as its limit of 1 starts from 0.
      if (!c.counterKey.empty()) PrefsStore::current().SetInt(c.counterKey, c.limit - 1);
    });
    e.school.Press("EventButton");
    const std::string button = "ExchangePage/" + c.row + "Button", count = "ExchangePage/" + c.row + "Count";
    EXPECT_EQ(e.TextOf(count), std::to_string(c.limit - 1) + " / " + std::to_string(c.limit));
    const float before = c.currency ? InitScript::THIS->*c.currency : 0;
    e.school.Press(button);
    EXPECT_EQ(e.m().balance(), 20000 - c.price);
    if (c.currency) {
      EXPECT_EQ(InitScript::THIS->*c.currency - before, c.pays);
    }
    EXPECT_EQ(e.TextOf(count), std::to_string(c.limit) + " / " + std::to_string(c.limit));
    EXPECT_FALSE(e.Interactable(button));
    EXPECT_EQ(e.TextOf(button + "/Label"), e.m().EventText(T::완료));
    // The operation itself refuses past the limit too.
    if (c.row == "Heart") e.m().GetHeart();
    if (c.row == "Feather") e.m().GetFeather();
    if (c.row == "Star") e.m().GetStar();
    if (c.row == "SkinPair") e.m().GetSkin();
    // Unchanged after the direct call, which does not pass through the disabled button.
    EXPECT_EQ(e.m().balance(), 20000 - c.price);
    if (c.counterKey.empty()) {
      // The skin pair has no counter: owning both skins is what marks it as exchanged.
      EXPECT_TRUE(SkinManager::THIS->OwnsChickSkin(W.skinId));
      EXPECT_TRUE(SkinManager::THIS->OwnsSchoolSkin(W.skinId));
    } else {
      EXPECT_EQ(e.store().GetInt(c.counterKey), c.limit);
    }
  }
}

TEST(XmasEventExchange, AnExchangeWithoutTheItemsChangesNothing) {
  // One item short of the price of 100.
  Event e([] { PrefsStore::current().SetInt(W.balanceKey, 99); });
  const float hearts = InitScript::THIS->heart;
  e.school.Press("EventButton");
  e.school.Press("ExchangePage/HeartButton");
  EXPECT_EQ(e.m().balance(), 99);
  EXPECT_EQ(InitScript::THIS->heart, hearts);
  EXPECT_EQ(e.TextOf("ExchangePage/HeartCount"), "0 / 999");
}

// --- the whole page through taps ---------------------------------------------------------

TEST(XmasEventPage, ThreeFreeRollsWalkAsTheBoardSaysAndAnExchangeCounts) {
  // Exactly one heart exchange's worth. Free rolls cost nothing, so all of it must still be there
  // when the exchange tab is opened.
  Event e([] { PrefsStore::current().SetInt(W.balanceKey, 100); });
  e.school.Tap("SeasonEvent/Popup/GoButton");
  ASSERT_TRUE(e.Shown("SeasonEvent/EventPage/DicePage"));
  EXPECT_EQ(e.TextOf("EventPage/Balance"), e.m().EventText(T::보유송편) + "\n100");
  const auto& squares = e.m().tables.squares;
  int rolls = 0;
  // Extra-roll squares give the free roll back, so the number of rolls is not fixed at three; the
  // second condition bounds a lucky run.
  while (e.m().rollcount > 0 && rolls < 10) {
    const int from = e.store().GetInt(W.positionKey);
    const float hearts = InitScript::THIS->heart, feathers = InitScript::THIS->feather;
    // A real tap, so the face is random and the checks below are worked out from the squares
    // before and after.
    e.school.Tap("DicePage/DiceButton");
    ASSERT_TRUE(e.m().nowGame);
    for (int i = 0; i < 900 && e.m().nowGame; ++i) e.school.t.Step();
    const int to = e.store().GetInt(W.positionKey);
    // Extra-roll squares may carry the token round the board: then it stands on square 0 and the lap pays.
    const bool lap = to < from;
    if (lap) {
      EXPECT_EQ(to, 0);
    }
    // On a lap the distance is measured to square 19, since the leftover steps are lost: from 15
    // it is 4.
    ASSERT_LE(lap ? 19 - from : to - from, 6);
    const DiceBoardTables::Square& sq = squares[static_cast<size_t>(to)];
    using R = DiceBoardTables::Reward;
    // The square the token stands on pays its own reward. After a lap that is square 0, and the
    // lap's 100 feathers come on top.
    EXPECT_EQ(InitScript::THIS->heart - hearts, sq.reward == R::Heart ? sq.amount : 0) << "square " << to;
    EXPECT_EQ(InitScript::THIS->feather - feathers, (sq.reward == R::Feather ? sq.amount : 0) + (lap ? 100 : 0))
        << "square " << to;
    ++rolls;
  }
  EXPECT_GE(rolls, 3);
  // The free rolls are used up but none has been paid for, so the first price shows.
  EXPECT_EQ(e.TextOf("DicePage/Rolls"), "100");
  e.school.Tap("EventPage/ExchangeTab");
  const float hearts = InitScript::THIS->heart;
  e.school.Tap("ExchangePage/HeartButton");
  EXPECT_EQ(e.TextOf("ExchangePage/HeartCount"), "1 / 999");
  EXPECT_EQ(InitScript::THIS->heart - hearts, 100);
  EXPECT_EQ(e.store().GetInt(W.balanceKey), 0);
  EXPECT_EQ(e.TextOf("EventPage/Balance"), e.m().EventText(T::보유송편) + "\n0");
}

// --- bad input -----------------------------------------------------------------------------

TEST(XmasEventBadInput, BadStoredValuesAreToldOnceAndReadSafely) {
  struct Case {
    const char* what;
    std::function<void()> seed;
    // A fragment of the one line expected in the log; empty if the value must be accepted
    // silently.
    std::string logged;
    std::function<void(Event&)> check;
  };
  const Case cases[] = {
      {"negative balance", [] { PrefsStore::current().SetInt(W.balanceKey, -50); }, "stored balance",
       [](Event& e) {
         // A balance below zero is read as 0.
         EXPECT_EQ(e.m().balance(), 0);
         EXPECT_EQ(e.store().GetInt(W.balanceKey), -50) << "nothing is written back before the player acts";
       }},
      {"square past the board", [] { PrefsStore::current().SetInt(W.positionKey, 25); }, "outside the board",
       [](Event& e) { EXPECT_EQ(e.m().nowpointnum, 0); }},
      {"negative square", [] { PrefsStore::current().SetInt(W.positionKey, -1); }, "outside the board",
       [](Event& e) { EXPECT_EQ(e.m().nowpointnum, 0); }},
      {"reset date", Saved(3, 0), "", [](Event& e) { EXPECT_EQ(e.m().rollcount, 0); }},
      {"more free rolls than a day gives", Saved(3, INT_MAX), "free rolls",
       [](Event& e) { EXPECT_EQ(e.m().rollcount, 3); }},
      {"paid rolls down to the int's end", Saved(3, INT_MIN, 1000), "",
       [](Event& e) {
         // The saved number of the next paid roll is 1, so this one costs 100 and leaves 900 of
         // the 1000.
         e.Roll(2);  // one more paid roll counts further down, never wraps
         EXPECT_LT(e.m().rollcount, 0);
         EXPECT_EQ(e.m().balance(), 900);
       }},
      {"reset date that does not parse",
       [] {
         // Runs the seed at once and then spoils only the date. An unreadable date counts as
         // another day, so the saved 0 becomes 3.
         Saved(3, 0)();
         PrefsStore::current().SetString(W.resetDayKey, "the day after tomorrow");
       },
       "does not parse", [](Event& e) { EXPECT_EQ(e.m().rollcount, 3); }},
      {"hidden date that does not parse", [] { PrefsStore::current().SetString(W.hideTodayKey, "?"); },
       "does not parse", [](Event& e) { EXPECT_TRUE(e.Shown("SeasonEvent/Popup")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Event e(c.seed);
    // Exactly one line, so a value that is read repeatedly must not be reported each time.
    EXPECT_EQ(e.EventLogLines(), c.logged.empty() ? 0 : 1);
    if (!c.logged.empty()) {
      EXPECT_TRUE(e.log.Contains(c.logged));
    }
    c.check(e);
  }
}

TEST(XmasEventBadInput, ShortBoardsAndWordsForNumbersReadAsTheyCan) {
  struct Case {
    std::string board, prices;
    size_t squares;
    bool shortBoard;
    int logLines;
  };
  // A complete board of 20 squares, used by the cases in which only the prices matter.
  std::string full = "no,x,y,reward,amount\n";
  for (int i = 0; i < 20; ++i) full += std::to_string(i) + "," + std::to_string(i * 10) + ",0,heart,5\n";
  // The second case logs twice, for the short board and for "lots"; its empty price table adds no
  // line. An empty board still yields one square, so there is one for the token to stand on.
  const Case cases[] = {
      {full, "no,name,value\n0,rollPrice,100\n", 20, false, 0},
      {"no,x,y,reward,amount\n0,0,0,start,0\n1,10,0,heart,lots\n", "", 2, true, 2},  // short; "lots" reads 0
      {"", "", 1, true, 1},
      {full, "no,name,value\n0,rollPrice,cheap\n", 20, false, 1},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // Reads the tables directly, without a scene, so the log holds nothing but their own messages.
    const DiceBoardTables t = DiceBoardTables::Read({"XmasBoard", c.board, true}, {"XmasPrices", c.prices, true});
    EXPECT_EQ(t.squares.size(), c.squares);
    EXPECT_EQ(t.shortBoard, c.shortBoard);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.logLines);
    if (c.prices.find("cheap") != std::string::npos) {
      EXPECT_EQ(t.rollPrice, 0);
    }
    if (c.board.find("lots") != std::string::npos) {
      EXPECT_EQ(t.squares[1].amount, 0);
    }
  }
}

TEST(XmasEventBadInput, AWalkOnAShortBoardNeverLeavesIt) {
  namespace fs = std::filesystem;
  // The process number keeps test programs running at the same time out of each other's folders.
  const fs::path dir = fs::temp_directory_path() / ("qh-shortboard-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The scene needs the other data files as well, so the whole folder is copied and only the board
  // replaced.
  for (const auto& f : fs::directory_iterator(QH_SOURCE_DATA_DIR))
    fs::copy_file(f, dir / f.path().filename(), fs::copy_options::overwrite_existing);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene reads it.
  std::ofstream(dir / "XmasBoard.csv") << "no,x,y,reward,amount\n0,0,0,start,0\n1,100,0,heart,7\n2,200,0,none,0\n";
  FakeClock clock(kNoon);
  LogCapture log;
  TestScene t(TestScene::Build{}, [&](Scene& s) {
    Clock::SetCurrent(&clock);
    // Square 1 exists on this board, so the start at 0 checked below comes from the board being
    // short and not from a bad position.
    PrefsStore::current().SetInt(W.positionKey, 1);
    BuildSchoolScene(s, GameConfig{dir.string()});
  });
  t.Step(2);
  XmasEventManager& m = *XmasEventManager::THIS;
  EXPECT_EQ(m.squareCount(), 3);
  EXPECT_EQ(m.nowpointnum, 0) << "a short board starts the token at square 0";
  EXPECT_TRUE(log.Contains("has 3 squares"));
  // The 6 and the 5 are longer than the whole board. If a roll does not start, the wait ends at
  // once and the position is checked all the same.
  for (int face : {6, 1, 1, 5}) {
    m.RollDice(face);
    for (int i = 0; i < 900 && m.nowGame; ++i) t.Step();
    EXPECT_GE(m.nowpointnum, 0);
    EXPECT_LT(m.nowpointnum, 3);
  }
  fs::remove_all(dir);
}
}  // namespace

namespace {
TEST(XmasEventPage, TheAnnouncementWaitsForTheTutorialsEnd) {
  // Undoes the flag the Event constructor has just set.
  Event e([] { PrefsStore::current().DeleteKey("FirstStartTutorial_End"); });
  e.school.t.Step(30);
  EXPECT_FALSE(e.Shown("SeasonEvent/Popup"));
  // Set while the scene runs: the manager has to notice it within a few frames, without a reload.
  PrefArrays::SetBool("FirstStartTutorial_End", true);
  e.school.t.Step(3);
  EXPECT_TRUE(e.Shown("SeasonEvent/Popup"));
}

TEST(XmasEventPage, TheBackKeyClosesThePopupThenThePageNotOpeningTheSettings) {
  Event e;
  ASSERT_TRUE(e.Shown("SeasonEvent/Popup"));
  e.school.Press("SeasonEvent/Popup/GoButton");
  e.m().OpenEventPopup();  // the popup over the page
  // Topmost first: one press may close only one layer, and the page must wait for the second.
  for (const char* closes : {"SeasonEvent/Popup", "SeasonEvent/EventPage"}) {
    SCOPED_TRACE(closes);
    Input::backKeyDown = true;
    e.school.t.Step();
    Input::BeginFrame();
    // One more frame after the key press, so that settings opened a frame late would be caught
    // too.
    e.school.t.Step();
    EXPECT_FALSE(e.Shown(closes));
    EXPECT_FALSE(e.Shown("SettingPanel"));
  }
  EXPECT_FALSE(e.Shown("SeasonEvent"));
}
}  // namespace

namespace {
// The other seasons: the same rules under their own keys, texts, skin and art.
TEST(XmasEventSeasons, EachSeasonKeepsItsOwnKeysTextsAndSkin) {
  struct Case {
    const char* setting;
    const EventSeason* season;
    std::string title;  // the page's title in English
    int skin;
    const char* icon;
  };
  const Case cases[] = {{"winter", &WinterSeason(), "Winter Festival", 2, "icon_candy"},
                        {"harvest", &HarvestSeason(), "Harvest Festival", 1, "icon_songpyeon"},
                        {"newyear", &NewYearSeason(), "New Year Festival", 2, "icon_luckybag"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The expected titles are the English ones, so the language is fixed before the scene is
    // built.
    Locale::Set(Language::English);
    FakeClock clock(kNoon);
    TestScene t(TestScene::Build{}, [&](Scene& s) {
      Clock::SetCurrent(&clock);
      // The price of the skin pair, so that GetSkin below brings the balance to exactly 0.
      PrefsStore::current().SetInt(c.season->balanceKey, 5000);
      GameConfig config{QH_SOURCE_DATA_DIR};
      // The season is a setting of the build, which is why this test builds the scene itself
      // instead of using Event.
      config.season = c.setting;
      BuildSchoolScene(s, config);
    });
    t.Step(2);
    XmasEventManager& m = *XmasEventManager::THIS;
    EXPECT_EQ(&m.season, c.season);
    m.OpenEventPanel(1);
    EXPECT_EQ(ScriptRunner::FindByName(t.scene(), "EventPage/Title")->GetComponent<Text>()->text, c.title);
    EXPECT_EQ(ScriptRunner::FindByName(t.scene(), "EventButton/Icon")->GetComponent<Image>()->sprite, c.icon);
    EXPECT_EQ(m.balance(), 5000);
    m.RollDice(2);
    for (int i = 0; i < 900 && m.nowGame; ++i) t.Step();
    EXPECT_EQ(PrefsStore::current().GetInt(c.season->positionKey), 2);
    // After one roll only this season's position may be stored; a key shared between seasons would
    // show up here.
    for (const EventSeason* other : Seasons())
      if (other != c.season) {
        EXPECT_FALSE(PrefsStore::current().HasKey(other->positionKey)) << other->name;
      }
    m.GetSkin();
    EXPECT_TRUE(SkinManager::THIS->OwnsChickSkin(c.skin));
    EXPECT_EQ(PrefsStore::current().GetInt(c.season->balanceKey), 0);
    // Caught event items always go to the winter balance.
    XmasEventManager::AddXmasCandy(25);
    // 25 in every case: the winter balance was either just spent down to 0 or not used at all.
    EXPECT_EQ(PrefsStore::current().GetInt(WinterSeason().balanceKey), 25);
    EXPECT_EQ(m.balance(), c.season == &WinterSeason() ? 25 : 0);
  }
}

TEST(XmasEventSeasons, AnUnknownSeasonSettingBuildsWinter) {
  LogCapture log;
  // Compares addresses: the very winter season object is returned, not a copy.
  EXPECT_EQ(&SeasonNamed("summer"), &WinterSeason());
  EXPECT_TRUE(log.Contains("no season \"summer\""));
}
}  // namespace

namespace {
TEST(XmasEventPage, DuringARollTheDieIsBlockedButTheTabsAreNot) {
  Event e;
  e.school.Tap("SeasonEvent/Popup/GoButton");
  e.school.Tap("DicePage/DiceButton");
  ASSERT_TRUE(e.m().nowGame);
  // The roll has started but the token still stands on its old square, which the landing is
  // compared with.
  const int position = e.m().nowpointnum;
  e.school.Tap("DicePage/DiceButton");  // covered by the blocker: not a second roll
  e.school.Tap("EventPage/ExchangeTab");
  EXPECT_TRUE(e.Shown("EventPage/ExchangePage"));
  for (int i = 0; i < 900 && e.m().nowGame; ++i) e.school.t.Step();
  EXPECT_FALSE(e.m().nowGame) << "the roll lands with its page hidden";
  EXPECT_NE(e.m().nowpointnum, position);
  // Three free rolls less one, or three again on an extra-roll square. Had the second tap counted
  // as a roll, another would be missing.
  EXPECT_EQ(e.m().rollcount,
            e.m().tables.squares[static_cast<size_t>(e.m().nowpointnum)].reward == DiceBoardTables::Reward::ExtraRoll
                ? 3
                : 2);
}
}  // namespace

namespace {
TEST(XmasEventPage, TheSkinPanelsEventButtonOpensTheExchangeTab) {
  Event e;
  // The announcement opens by itself, so it is closed first; whatever shows later was opened by
  // the skin panel.
  e.school.Press("SeasonEvent/Popup/CloseButton");
  ASSERT_FALSE(e.Shown("SeasonEvent"));
  SkinManager::THIS->ChickInfoSetting(SkinManager::kWinterSkin);
  SkinManager::THIS->ChickSkinApply();  // not owned: the event page instead
  EXPECT_TRUE(e.Shown("SeasonEvent/EventPage/ExchangePage"));
  EXPECT_FALSE(e.Shown("SeasonEvent/EventPage/DicePage"));
  // The open tab's own button is disabled, while the other one can be pressed.
  EXPECT_FALSE(e.Interactable("SeasonEvent/EventPage/ExchangeTab"));
  EXPECT_TRUE(e.Interactable("SeasonEvent/EventPage/DiceTab"));
}
}  // namespace
