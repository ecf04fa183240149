/*
 * Checks how InitScript keeps the currencies, the semester count, the reward flags and the saved
 * class lists. A test that needs its own save builds CoreFixture with false, writes through
 * f.t.store or PrefArrays, and only then calls Start, because the load and its repairs happen
 * there. PrefArrays takes no store argument, so its calls come after the fixture is built. Results
 * are read from the live fields through init() and cm(), from the store, from the recorded events
 * and from the captured log lines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "core/PrefArrays.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "round/InitScript.h"
#include "title/TutorialManager.h"

namespace {
// Start receives the opening hearts and feathers; the 1000 stars, the 48 unset reward flags and
// semester 1 come from the game's own starting state.
TEST(InitScript, FirstStartGivesTheNewGameState) {
  CoreFixture f(false);
  f.Start(500, 30);
  EXPECT_EQ(f.init().totalclass, 0);
  EXPECT_EQ(f.init().totalSemester, 1);
  EXPECT_FLOAT_EQ(f.init().heart, 500);
  EXPECT_FLOAT_EQ(f.init().feather, 30);
  EXPECT_FLOAT_EQ(f.init().stars, 1000);
  EXPECT_EQ(f.init().achievementReward, std::vector<bool>(48, false));
  EXPECT_TRUE(f.cm().floorType.empty());
}

// One row drives all three currencies alike. On a refusal left equals balance, since a payment is
// taken whole or not at all: 5.5 out of 5 leaves 5.
struct SpendCase {
  const char* name;
  float balance, amount;
  bool ok;
  float left;
};

// A price equal to the balance is accepted, and so is a price of zero on an empty balance. The
// zero payment still has to store the balance and raise its change event like a larger one.
TEST(InitScript, SpendRules) {
  const SpendCase cases[] = {
      {"exact balance", 5, 5, true, 0},
      {"a little short", 5, 5.5f, false, 5},
      {"well within", 10, 2.5f, true, 7.5f},
      {"zero", 0, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    f.Start(c.balance, c.balance);
    // Start takes only hearts and feathers, so the stars, which would begin at 1000, are set by
    // hand to the balance of the row.
    f.init().stars = c.balance;
    // Dropping what the start recorded leaves only the events of the three payments to be counted
    // below.
    f.events.clear();
    EXPECT_EQ(f.init().SpendHeart(c.amount), c.ok);
    EXPECT_EQ(f.init().SpendFeather(c.amount), c.ok);
    EXPECT_EQ(f.init().SpendStars(c.amount), c.ok);
    EXPECT_FLOAT_EQ(f.init().heart, c.left);
    EXPECT_FLOAT_EQ(f.init().feather, c.left);
    EXPECT_FLOAT_EQ(f.init().stars, c.left);
    // Only heart and feather send the player to the shop; nothing is stored on a refusal.
    EXPECT_EQ(f.Count("ShowShop:0"), c.ok ? 0 : 2);
    EXPECT_EQ(f.Count("HeartAmountChanged") + f.Count("FeatherAmountChanged") + f.Count("StarsAmountChanged"),
              c.ok ? 3 : 0);
    // Start itself writes no HeartAmount, so finding the key means the payment stored it, and on a
    // refusal it must still be missing.
    EXPECT_EQ(f.t.store.HasKey("HeartAmount"), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ(f.t.store.GetFloat("StarsAmount"), c.left);
    }
  }
}

// Hearts go from 10 by -15 to -5 and are held at 0, while stars go from 1000 to 1002.5. Adding 0
// feathers still counts as a change: the 10 is written and announced. The events are compared as a
// whole list, so their order and number matter too.
TEST(InitScript, AddsAcceptAnyFiniteAmountAndStoreAtOnce) {
  CoreFixture f(false);
  f.Start(10, 10);
  f.init().AddHeart(-15);  // a balance never goes below 0
  f.init().AddFeather(0);
  f.init().AddStars(2.5f);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("HeartAmount"), 0);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("FeatherAmount"), 10);
  EXPECT_FLOAT_EQ(f.t.store.GetFloat("StarsAmount"), 1002.5f);
  EXPECT_EQ(f.events, (std::vector<std::string>{"HeartAmountChanged", "FeatherAmountChanged", "StarsAmountChanged"}));
}

// Not-a-number credits and prices (from a damaged table) never reach a
// balance, the store or the screen.
TEST(InitScript, CreditsAndPricesThatAreNotNumbersAreRefusedAndBalancesStayFinite) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The field lines is the number of log lines one refused credit writes. It also serves below as
  // the flag that tells a refused row from an accepted one.
  struct Case {
    const char* name;
    float credit;
    float heartAfter;
    int lines;
  };
  // 3e38 is large but still finite, so it is accepted without a log line and the balance stops at
  // kMaxCurrency. Only the values that are not finite are refused and leave the balance at 10.
  for (const Case& c : {Case{"nan", nan, 10, 1}, Case{"inf", inf, 10, 1}, Case{"-inf", -inf, 10, 1},
                        Case{"huge", 3e38f, InitScript::kMaxCurrency, 0}, Case{"ordinary", 5, 15, 0}}) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    f.Start(10, 10);
    LogCapture log;
    f.init().AddHeart(c.credit);
    f.init().AddFeather(c.credit);
    f.init().AddStars(c.credit);
    EXPECT_EQ(f.init().heart, c.heartAfter);
    EXPECT_EQ(f.init().feather, c.heartAfter);
    // One line is due for each of the three currencies, so a refused row logs 3 and an accepted
    // one 0.
    EXPECT_EQ(static_cast<int>(log.Lines().size()), 3 * c.lines);
    // Holds for both outcomes: an accepted credit has already been written out, and a refused one
    // leaves no write waiting.
    EXPECT_FALSE(f.t.store.unsaved());
    if (c.lines) {
      EXPECT_FALSE(f.t.store.HasKey("HeartAmount"));
      EXPECT_NE(log.Lines()[0].find("is refused"), std::string::npos) << log.Lines()[0];
    }
    // A price that is not a number is refused whatever the balance.
    for (float price : {nan, inf, -1.0f}) {
      // The price of -1 is in the list because subtracting it would raise the balance, so a
      // payment must not be usable as a credit.
      EXPECT_FALSE(f.init().SpendHeart(price));
      EXPECT_FALSE(f.init().SpendFeather(price));
      EXPECT_FALSE(f.init().SpendStars(price));
    }
    // Read after the refused payments as well, so this covers both the credit and the prices.
    EXPECT_EQ(f.init().heart, c.heartAfter);
    // Stars start at 1000 instead of 10, so the ordinary credit ends at 1005 and the huge one at
    // kMaxCurrency.
    EXPECT_EQ(f.init().stars, c.lines ? 1000 : std::min(1000 + c.credit, InitScript::kMaxCurrency));
  }
}

// The ledger counts what reached a balance, under the source the caller named;
// a refused credit or payment is not counted anywhere.
TEST(InitScript, TheLedgerCountsEachAcceptedCreditAndPaymentUnderItsSource) {
  using S = InitScript::Source;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One booking to run on hearts and feathers alike; spend chooses the payment call over the
  // credit call.
  struct Op {
    bool spend;
    float amount;
    S source;
  };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::pair<S, double>> credited, spent;  // every other source stays 0
  };
  // Opening balances are 30. In the second row Popup adds up 7 and 3 to 10, and the payment of 60
  // passes only because the credits before it raised the balance to 140. In the fourth row 50
  // exceeds 30 and is refused, so only the 20 is booked as spent.
  const Case cases[] = {
      {"one credit", {{false, 40, S::Festival}}, {{S::Festival, 40}}, {}},
      {"two sources and a payment",
       {{false, 100, S::Payout}, {false, 7, S::Popup}, {false, 3, S::Popup}, {true, 60, S::NewClass}},
       {{S::Payout, 100}, {S::Popup, 10}},
       {{S::NewClass, 60}}},
      {"a refused credit", {{false, nan, S::Shop}, {false, 5, S::Shop}}, {{S::Shop, 5}}, {}},
      {"a payment above the balance",
       {{true, 50, S::ClassLevel}, {true, 20, S::ClassLevel}},
       {},
       {{S::ClassLevel, 20}}},
      {"a caller that names nothing", {{false, 2, S::Other}}, {{S::Other, 2}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    f.Start(30, 30);
    // The order of the operations matters, since a payment can depend on the credits before it.
    for (const Op& op : c.ops) {
      if (op.spend) {
        f.init().SpendHeart(op.amount, op.source);
        f.init().SpendFeather(op.amount, op.source);
      } else {
        f.init().AddHeart(op.amount, op.source);
        f.init().AddFeather(op.amount, op.source);
      }
    }
    // Both currencies went through the same operations, so their separate ledgers must hold the
    // same sums.
    for (const InitScript::Ledger* l : {&f.init().heartLedger, &f.init().featherLedger}) {
      // The expected ledger is filled only for the sources the row names, and the enum value is
      // the index. Comparing the whole arrays also catches an amount booked under the wrong
      // source.
      InitScript::Ledger want;
      for (auto [s, v] : c.credited) want.credited[static_cast<size_t>(s)] = v;
      for (auto [s, v] : c.spent) want.spent[static_cast<size_t>(s)] = v;
      EXPECT_EQ(l->credited, want.credited);
      EXPECT_EQ(l->spent, want.spent);
    }
  }
}

// Hand-edited saves: every stored value is held in its range at load, with
// one line each, so no later sum overflows and no list indexes past a table.
TEST(InitScript, HostileSavedValuesAreHeldInRangeAtLoad) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // seed writes the damaged save before the start, check looks at the loaded state after it, and
  // line is a piece of text that exactly one log line has to contain.
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> seed;
    std::function<void(CoreFixture&)> check;
    const char* line;
  };
  // Builds a seed for a save with the given classes. The four other lists get a zero for each type
  // and both counts match the number of types, so the damage comes from the arguments alone. The
  // returned lambda captures by copy because it runs after this call has ended.
  auto classes = [](std::vector<int> types, std::vector<int> lvs) {
    return [=](PrefsStore& s) {
      PrefArrays::SetIntArray("FloorTypes", types);
      PrefArrays::SetIntArray("FloorLVs", lvs);
      for (const char* k : {"FloorSpeedLVs", "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"})
        PrefArrays::SetIntArray(k, std::vector<int>(types.size(), 0));
      s.SetInt("TotalClass", static_cast<int>(types.size()));
      s.SetInt("NextClassType", static_cast<int>(types.size()));
    };
  };
  // A value outside its range moves to the nearest limit: level INT_MIN becomes 1, INT_MAX becomes
  // 30, type 99 becomes 15. Infinite feathers likewise become kMaxCurrency, but a balance of nan
  // has no nearest limit and becomes 0.
  const Case cases[] = {
      {"nan hearts", [&](PrefsStore& s) { s.SetFloat("HeartAmount", nan); },
       [](CoreFixture& f) { EXPECT_EQ(f.init().heart, 0); }, "Saved HeartAmount nan"},
      {"inf feathers", [&](PrefsStore& s) { s.SetFloat("FeatherAmount", inf); },
       [](CoreFixture& f) { EXPECT_EQ(f.init().feather, InitScript::kMaxCurrency); }, "Saved FeatherAmount inf"},
      {"negative stars", [](PrefsStore& s) { s.SetFloat("StarsAmount", -4); },
       [](CoreFixture& f) { EXPECT_EQ(f.init().stars, 0); }, "Saved StarsAmount -4"},
      {"semester at INT_MAX", [](PrefsStore& s) { s.SetInt("TotalSemester", INT_MAX); },
       [](CoreFixture& f) {
         // Checked before and after AddSemester: the load brings the count down to the limit, and
         // a further semester must leave it there.
         EXPECT_EQ(f.init().totalSemester, InitScript::kMaxSemester);
         f.init().AddSemester();  // stops, never wraps
         EXPECT_EQ(f.init().totalSemester, InitScript::kMaxSemester);
       },
       "Saved TotalSemester 2147483647 is outside"},
      {"negative semester", [](PrefsStore& s) { s.SetInt("TotalSemester", -3); },
       [](CoreFixture& f) { EXPECT_EQ(f.init().totalSemester, 1); }, "Saved TotalSemester -3 is outside"},
      {"level at INT_MIN", classes({0, 1}, {INT_MIN, 3}),
       [](CoreFixture& f) {
         EXPECT_EQ(f.cm().floorlv, (std::vector<int>{1, 3}));
       },
       "Saved FloorLVs holds values outside 1..30 (-2147483648)"},
      {"level at INT_MAX", classes({0}, {INT_MAX}),
       [](CoreFixture& f) { EXPECT_EQ(f.cm().floorlv, (std::vector<int>{30})); }, "Saved FloorLVs holds values"},
      {"unknown class type", classes({0, 99}, {1, 1}),
       [](CoreFixture& f) {
         EXPECT_EQ(f.cm().floorType, (std::vector<int>{0, 15}));
       },
       "Saved FloorTypes holds values outside 0..15 (99)"},
      {"negative class count",
       [](PrefsStore& s) {
         s.SetInt("TotalClass", -5);
         s.SetInt("NextClassType", -5);
       },
       [](CoreFixture& f) {
         // This save has no class lists at all, so the class count they imply is 0, and the stored
         // next type is corrected along with it.
         EXPECT_EQ(f.init().totalclass, 0);
         EXPECT_EQ(f.t.store.GetInt("NextClassType"), 0);
       },
       "Saved TotalClass -5 and NextClassType -5 disagree"},
      {"next type past the last", [&](PrefsStore& s) { classes({0}, {1})(s), s.SetInt("NextClassType", 40); },
       [](CoreFixture& f) { EXPECT_EQ(f.t.store.GetInt("NextClassType"), 1); }, "NextClassType 40 disagree"},
      {"speed and furniture beyond what play reaches",
       [&](PrefsStore& s) {
         // Only the value past its limit moves: speeds 17 and 8 become 8 and 8, furniture 5 and 6
         // become 5 and 5. Both lists are repaired, though the expected line names just the
         // speeds.
         classes({0, 1}, {12, 16})(s);
         PrefArrays::SetIntArray("FloorSpeedLVs", {17, 8});
         PrefArrays::SetIntArray("FloorFurnitureLVs", {5, 6});
       },
       [](CoreFixture& f) {
         EXPECT_EQ(f.cm().floorSpeedlv, (std::vector<int>{8, 8}));
         EXPECT_EQ(f.cm().floorFurniturelv, (std::vector<int>{5, 5}));
       },
       "Saved FloorSpeedLVs holds values outside 0..8 (17)"},
      {"more classes than types", [&](PrefsStore& s) { classes(std::vector<int>(50000, 3), {1})(s); },
       [](CoreFixture& f) {
         // 50000 types are cut to 16 and the single saved level is padded to the same length, so
         // the lists and the class count agree again.
         EXPECT_EQ(f.cm().floorType, std::vector<int>(16, 3));
         EXPECT_EQ(f.cm().floorlv.size(), 16u);
         EXPECT_EQ(f.init().totalclass, 16);
       },
       "Saved FloorTypes holds 50000 classes; the school has at most 16"},
      {"huge reward flag count",
       [](PrefsStore&) { PrefArrays::SetBoolArray("AchievementRewardTF", std::vector<bool>(1 << 20, true)); },
       [](CoreFixture& f) { EXPECT_EQ(f.init().achievementReward, std::vector<bool>(48, true)); },
       "Saved AchievementRewardTF holds 1048576 flags for 48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    c.seed(f.t.store);
    // Capturing starts after the seeding, so the lines counted below come from the start and the
    // check.
    LogCapture log;
    f.Start();
    c.check(f);
    int lines = 0;
    // Other repairs may log lines of their own. Only those with the expected text count, and a
    // repeated warning fails just as a missing one does.
    for (const auto& l : log.Lines()) lines += l.find(c.line) != std::string::npos;
    EXPECT_EQ(lines, 1) << ::testing::PrintToString(log.Lines());
  }
}

// Without the false argument the fixture comes already started, at semester 1, so two calls lead
// to 3. Each call raises its own NextSemester event.
TEST(InitScript, AddSemesterStoresAndAnnounces) {
  CoreFixture f;
  f.init().AddSemester();
  f.init().AddSemester();
  EXPECT_EQ(f.init().totalSemester, 3);
  EXPECT_EQ(f.t.store.GetInt("TotalSemester"), 3);
  EXPECT_EQ(f.Count("NextSemester"), 2);
}

TEST(InitScript, LoadsTheSavedGameIntoItselfAndTheClassLists) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {0, 1});
  PrefArrays::SetIntArray("FloorLVs", {5, 2});
  PrefArrays::SetIntArray("FloorSpeedLVs", {1, 0});
  PrefArrays::SetIntArray("FloorFurnitureLVs", {1, 0});
  PrefArrays::SetIntArray("FloorNowTeacherLVs", {0, 0});
  PrefArrays::SetIntArray("FloorTotalTeacherlv", {0, 0});
  f.t.store.SetInt("TotalClass", 2);
  f.t.store.SetInt("TotalSemester", 9);
  f.t.store.SetFloat("HeartAmount", 12.5f);
  // The saved flags are fewer than the 48 in use. The last saved one, index 39, must survive the
  // load, and the added ones from index 40 on must be unset.
  std::vector<bool> forty(40, false);
  forty[39] = true;
  PrefArrays::SetBoolArray("AchievementRewardTF", forty);
  f.Start();
  EXPECT_EQ(f.cm().floorlv, (std::vector<int>{5, 2}));
  EXPECT_EQ(f.init().totalclass, 2);
  EXPECT_EQ(f.init().totalSemester, 9);
  EXPECT_FLOAT_EQ(f.init().heart, 12.5f);
  ASSERT_EQ(f.init().achievementReward.size(), 48u);
  EXPECT_TRUE(f.init().achievementReward[39]);
  EXPECT_FALSE(f.init().achievementReward[40]);
}

// The list of types gives the length, here 3. The unreadable speeds load as nothing and become
// three zeros, the short furniture list {1} becomes {1, 0, 0}, and the intact levels stay as
// saved.
TEST(InitScript, ACorruptClassListIsPaddedSoAllSixListsAgree) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {0, 1, 2});
  PrefArrays::SetIntArray("FloorLVs", {4, 3, 2});
  // Written as a plain string under the key of an int list, so the list reader meets text it
  // cannot decode.
  f.t.store.SetString("FloorSpeedLVs", "garbage!");
  PrefArrays::SetIntArray("FloorFurnitureLVs", {1});
  PrefArrays::SetIntArray("FloorNowTeacherLVs", {0, 0, 0});
  PrefArrays::SetIntArray("FloorTotalTeacherlv", {0, 0, 0});
  LogCapture log;
  f.Start();
  EXPECT_EQ(log.Count("Corrupt preference file for FloorSpeedLVs"), 1);
  EXPECT_TRUE(log.Contains("Saved class lists differ in length"));
  EXPECT_EQ(f.cm().floorSpeedlv, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(f.cm().floorFurniturelv, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(f.cm().floorlv, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(f.t.store.GetString("FloorSpeedLVs"), "garbage!");  // kept until the next write
}

// A save whose count disagrees with its lists (written half before changes
// were saved whole) loads with the count of the lists, so the next class is
// priced and placed as the storeys show.
TEST(InitScript, ACountThatDisagreesWithTheSavedListsIsSetToTheLists) {
  // Two classes are saved in each row, and the lists win in both directions: a count of 3 drops to
  // 2 and a count of 1 rises to 2. A wrong next type alone is enough to be logged and corrected.
  const struct {
    const char* name;
    int totalClass, nextType;
    bool logged;
  } cases[] = {
      {"agrees", 2, 2, false},
      {"count ahead", 3, 3, true},
      {"count behind", 1, 1, true},
      {"next type only", 2, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoreFixture f(false);
    PrefArrays::SetIntArray("FloorTypes", {0, 1});
    PrefArrays::SetIntArray("FloorLVs", {1, 1});
    for (const char* k : {"FloorSpeedLVs", "FloorFurnitureLVs", "FloorNowTeacherLVs", "FloorTotalTeacherlv"})
      PrefArrays::SetIntArray(k, {0, 0});
    f.t.store.SetInt("TotalClass", c.totalClass);
    f.t.store.SetInt("NextClassType", c.nextType);
    LogCapture log;
    f.Start();
    EXPECT_EQ(f.init().totalclass, 2);
    EXPECT_EQ(f.t.store.GetInt("TotalClass"), 2);
    EXPECT_EQ(f.t.store.GetInt("NextClassType"), 2);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.find("disagree with the 2 saved classes") != std::string::npos;
    EXPECT_EQ(lines, c.logged ? 1 : 0);
    // With types 0 and 1 taken, the next class is type 2, so its price is the first entry of row
    // 2. A wrong count left in place would pick another row.
    EXPECT_FLOAT_EQ(f.cm().NewClassPrice(), ClassManager::lvupCost[2][0]);
  }
}

// The list of types decides whether there are saved classes at all. When it is empty the saved
// level 9 is not taken over, as it would belong to no class.
TEST(InitScript, AnEmptySavedTypeListKeepsTheStartingLists) {
  CoreFixture f(false);
  PrefArrays::SetIntArray("FloorTypes", {});
  PrefArrays::SetIntArray("FloorLVs", {9});
  f.Start();
  EXPECT_TRUE(f.cm().floorlv.empty());
}

// The key flag stays set until it is cleared, so each step with it down raises one more ESCKEY.
// The count stays at 1 while the tutorial object is active and moves on to 2 once it is switched
// off, so a tutorial that merely exists does not block the key.
TEST(InitScript, BackKeyBecomesEscKeyUnlessTheTutorialRuns) {
  CoreFixture f;
  Input::backKeyDown = true;
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 1);
  GameObject* tutorial = f.t.scene().CreateRoot("Tutorial");
  tutorial->AddComponent<TutorialManager>();
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 1);
  tutorial->SetActive(false);
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 2);
  // Clearing the flag ends the check and also keeps the static input state from reaching the tests
  // that run later.
  Input::backKeyDown = false;
  f.t.Step();
  EXPECT_EQ(f.Count("ESCKEY"), 2);
}
}  // namespace
