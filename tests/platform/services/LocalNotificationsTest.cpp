/*
 * Checks how daily notifications are stored, fired, carried past a gap and computed from delays.
 * The fixture joins a fake clock, an in-memory store and a presenter that appends to a list. Poll
 * shows what is due and writes the new times to the store, so a second instance built on that
 * store reveals what was really saved. The last test goes through the LocalNotifications interface
 * to a fake that records its calls.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/services/LocalNotifications.h"

namespace {
// A desktop schedule on an in-memory store, a fake clock, and a presenter
// that records instead of spawning notify-send.
struct ServicesNotificationsDesktop : ::testing::Test {
  FakeClock clock{{2026, 3, 10, 7, 59, 30}};
  MemoryPrefsStore store;
  std::vector<std::string> shown;  // "title|body"
  // Declared last because Fresh() hands out the address of store and a callback that fills shown.
  // Members are built in declaration order and destroyed in reverse, so both outlive it.
  std::unique_ptr<DesktopLocalNotifications> notes = Fresh();

  ServicesNotificationsDesktop() { Clock::SetCurrent(&clock); }
  ~ServicesNotificationsDesktop() override { Clock::SetCurrent(nullptr); }
  // A new instance on the same store: what the next start of the game sees.
  std::unique_ptr<DesktopLocalNotifications> Fresh() {
    auto n = std::make_unique<DesktopLocalNotifications>(&store);
    n->presenter = [this](const DailyNotification& d) { shown.push_back(d.title + "|" + d.body); };
    return n;
  }
  void PollAt(DateTime t) {
    clock.Set(t);
    notes->Poll(t);
  }
};

TEST_F(ServicesNotificationsDesktop, ScheduleReplacesByIdAndSurvivesARestart) {
  // Tab separates the fields and newline the entries in the stored text, and backslash starts an
  // escape. All three must survive the round trip inside a title.
  const std::string awkward = "꼬끼오옭!\ttab\nnew line \\ back\\slash";
  notes->ScheduleDailyRepeating("morning", awkward, "지금 접속하면 [하트 500개]", int64_t{30});
  notes->ScheduleDailyRepeating("lunch", "lunch", "", DateTime{2026, 3, 10, 12, 0, 0});
  // The same id replaces the entry where it stands, so "morning" stays first in the list. The
  // clock reads 07:59:30, and 30 seconds more gives the 08:00:00 expected below.
  notes->ScheduleDailyRepeating("morning", awkward, "second body", int64_t{30});

  auto restarted = Fresh();
  const std::vector<DailyNotification> want = {
      {"morning", awkward, "second body", {2026, 3, 10, 8, 0, 0}},
      {"lunch", "lunch", "", {2026, 3, 10, 12, 0, 0}},
  };
  EXPECT_EQ(restarted->scheduled(), want);

  restarted->CancelAll();
  EXPECT_FALSE(store.HasKey(DesktopLocalNotifications::kStoreKey));
  EXPECT_TRUE(Fresh()->scheduled().empty());
}

TEST_F(ServicesNotificationsDesktop, DueOnesShowOnceAndMoveToTheSameTimeNextDay) {
  notes->ScheduleDailyRepeating("morning", "M", "b", DateTime{2026, 3, 10, 8, 0, 0});
  PollAt({2026, 3, 10, 7, 59, 59});
  EXPECT_TRUE(shown.empty());
  PollAt({2026, 3, 10, 8, 0, 0});
  // The poll at 08:00:00 already moved the entry to the next day, so five seconds later nothing is
  // due.
  PollAt({2026, 3, 10, 8, 0, 5});
  EXPECT_EQ(shown, std::vector<std::string>{"M|b"});
  EXPECT_EQ(Fresh()->scheduled()[0].nextFire, (DateTime{2026, 3, 11, 8, 0, 0})) << "the move is stored";

  PollAt({2026, 3, 11, 8, 3, 0});  // a few minutes late (a slow frame, a short sleep): still shown
  EXPECT_EQ(shown.size(), 2u);

  // Closed for days: nothing stale pops up, the schedule catches up.
  PollAt({2026, 3, 15, 12, 0, 0});
  EXPECT_EQ(shown.size(), 2u);
  // The stored time was 12 March 08:00. At noon on the 15th that day's 08:00 has passed too, so
  // the next one is on the 16th.
  EXPECT_EQ(notes->scheduled()[0].nextFire, (DateTime{2026, 3, 16, 8, 0, 0}));
}

TEST_F(ServicesNotificationsDesktop, AStoredScheduleFiresAfterARestartAndMalformedLinesAreSkipped) {
  const std::string good = DesktopLocalNotifications::Serialize({{"evening", "E", "b", {2026, 3, 10, 18, 0, 0}}});
  // The bad entries are a line without fields, a date that does not exist, an unknown escape and a
  // line with five fields instead of four. Serialize ends its entry with a newline, so the last
  // bad line can follow it directly.
  store.SetString(DesktopLocalNotifications::kStoreKey,
                  "garbage\n"
                  "id\t2026-02-30 08:00:00\tbad date\tb\n"
                  "id\t2026-03-10 08:00:00\tbad \\q escape\tb\n" +
                      good + "x\t2026-03-10 08:00:00\ttoo\tmany\tfields\n");
  LogCapture log;
  // The fixture's own instance was built before this text was stored, so a new one is needed to
  // read it.
  notes = Fresh();
  PollAt({2026, 3, 10, 18, 0, 1});
  EXPECT_EQ(shown, std::vector<std::string>{"E|b"});
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(notes->scheduled().size(), 1u);
}

TEST(ServicesNotifications, DelayAndDateFormsAgreeOnTheClock) {
  FakeClock clock({2026, 3, 10, 18, 0, 0});
  Clock::SetCurrent(&clock);
  FakeLocalNotifications fake;
  LocalNotifications::SetCurrent(&fake);
  LocalNotifications& n = LocalNotifications::current();
  // The sum is 46800 + 3540 + 60 = 50400 seconds, or 14 hours, and 18:00 plus 14 hours is 08:00 on
  // the 11th.
  n.ScheduleDailyRepeating("morning", "t", "b", int64_t{13 * 3600 + 59 * 60 + 60});
  // From 18:00 to noon the next day is 18 hours, the delay expected in calls[1].
  n.ScheduleDailyRepeating("lunch", "t", "b", DateTime{2026, 3, 11, 12, 0, 0});
  n.CancelAll();
  {
    LogCapture log;
    // A negative delay is logged and raised to 0, so the notification is due at the present time
    // rather than dropped.
    n.ScheduleDailyRepeating("late", "t", "b", int64_t{-5});
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  LocalNotifications::SetCurrent(nullptr);
  Clock::SetCurrent(nullptr);

  using K = FakeLocalNotifications::Kind;
  ASSERT_EQ(fake.calls.size(), 4u);
  EXPECT_EQ(fake.calls[0].kind, K::Schedule);
  EXPECT_EQ(fake.calls[0].notification.nextFire, (DateTime{2026, 3, 11, 8, 0, 0}));
  EXPECT_EQ(fake.calls[1].delaySeconds, 18 * 3600);
  EXPECT_EQ(fake.calls[2].kind, K::CancelAll);
  EXPECT_EQ(fake.calls[3].delaySeconds, 0);
  EXPECT_EQ(fake.calls[3].notification.nextFire, clock.Now());
}
}  // namespace
