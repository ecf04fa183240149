// Network time, the daily reward windows and the daily notifications.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "SchoolFixture.h"
#include "TinyHttpServer.h"
#include "events/XmasEventManager.h"
#include "notifications/Noti_local.h"
#include "platform/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/WebRequest.h"
#include "round/InitScript.h"

namespace {
using Result = Noti_local::OnlineTimeResult;

// Writes a Date header for ServerAhead. The weekday is "Wed" whatever the date is, which works
// because the reader goes by fixed places. Padding keeps those places: day at 5, month at 8, year
// at 12 and the time at 17, counted from 0.
std::string HttpDate(const DateTime& utc) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[64];
  std::snprintf(buf, sizeof buf, "Wed, %02d %s %04d %02d:%02d:%02d GMT", utc.day, kMonths[utc.month - 1], utc.year,
                utc.hour, utc.minute, utc.second);
  return buf;
}

// --- the Date header ---------------------------------------------------------

TEST(NetworkTime, TheDateHeaderIsReadByFixedPlaces) {
  struct Case {
    const char* header;
    bool ok;
    DateTime date;
  };
  // The time ends at character 25, so losing the final "T" does no harm while a 24-character
  // header is refused. For March, 'a' and 'r' have the codes 97 and 114, which add up to the 211
  // noted below. Days and hours out of range, and the year 0, are refused instead of being carried
  // over.
  const Case cases[] = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", true, {1994, 11, 15, 8, 12, 31}},
      {"Sun, 06 Mar 2022 00:00:00 GMT", true, {2022, 3, 6, 0, 0, 0}},       // month by the sum 211
      {"Tue, 15 NOV 1994 08:12:31 GMT", true, {1994, 1, 15, 8, 12, 31}},    // capitals fall to January
      {"Fri, 31 Dec 9999 23:59:59 GMT", true, {9999, 12, 31, 23, 59, 59}},  // far future: the clock check refuses it
      {"Tue, 15 Nov 1994 08:12:31 GM", true, {1994, 11, 15, 8, 12, 31}},    // 25 characters are enough
      {"Tue, 15 Nov 1994 08:12:3", false, Noti_local::kMinDate},            // short
      {"", false, Noti_local::kMinDate},
      {"Mon, 31 Apr 2023 10:00:00 GMT", false, Noti_local::kMinDate},  // no such day
      {"Tue, 29 Feb 2023 10:00:00 GMT", false, Noti_local::kMinDate},
      {"Tue, 00 Nov 1994 08:12:31 GMT", false, Noti_local::kMinDate},
      {"Tue, 15 Nov 1994 24:00:00 GMT", false, Noti_local::kMinDate},
      {"Tue, 15 Nov 0000 08:12:31 GMT", false, Noti_local::kMinDate},
  };
  for (const Case& c : cases) {
    // A start value that is neither an expected date nor kMinDate, so a refused header must be
    // seen to write kMinDate and not just leave the argument alone.
    DateTime d{2000, 2, 2, 2, 2, 2};
    EXPECT_EQ(Noti_local::TryGetDate(c.header, d), c.ok) << c.header;
    EXPECT_EQ(d, c.date) << c.header;
  }
  // 728246 whole days lie between 1 January of year 1 and this date. 728246 * 86400 = 62920454400,
  // and 08:12:31 adds 29551 seconds.
  EXPECT_DOUBLE_EQ(Noti_local::SecondsSinceYearOne({1994, 11, 15, 8, 12, 31}), 62920483951.0);
}

TEST(NetworkTime, TheResultRecordSaysWhatHappened) {
  Result r;
  r.SetTime(62920483951.0);
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.errorResponseCode, -1);
  EXPECT_EQ(r.ToString(), "onlineSecondsUtc: 62920483951");
  // The same record is used again on purpose: setting an error has to wipe the earlier time back
  // to -1, so that success and a leftover time cannot contradict each other. Code 0 is a real
  // value here, and -1 stands for no error.
  r.SetError("timed out", 0);
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.onlineSecondsUtc, -1);
  EXPECT_EQ(r.ToString(), "Error response code: 0\nError: timed out");
}

// --- FillRequestResult against a real server -------------------------------

std::unique_ptr<WebRequest> Finished(const std::string& url, double timeout) {
  // Starts a HEAD request and waits in real time, since a real server does not follow the scene's
  // steps. After ten seconds it gives up and returns the request unfinished, so the caller has to
  // check done() before reading the result.
  auto r = Noti_local::GetWebRequest(url, Noti_local::RequestMethod::Head, timeout);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!r->done() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return r;
}

TEST(NetworkTime, TheResponseOfARealServerIsInterpreted) {
  TinyHttpServer server([](const std::string& path) -> TinyHttpServer::Reply {
    using S = TinyHttpServer;
    if (path == "/date") return {S::Response("200 OK", "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n")};
    if (path == "/nodate") return {S::Response("200 OK", "Server: tiny\r\n")};
    if (path == "/garbled") return {S::Response("200 OK", "Date: tomorrow-ish\r\n")};
    if (path == "/april") return {S::Response("200 OK", "Date: Mon, 31 Apr 2023 10:00:00 GMT\r\n")};
    // Carries a perfectly good date, so this case fails only if the status is looked at before the
    // header.
    if (path == "/500") return {S::Response("500 Internal Server Error", "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n")};
    // The answer is held back for 3 s, well past the 0.5 s timeout the cases use.
    if (path == "/slow") return {S::Response("200 OK", "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n"), 3.0};
    return {"", 0, true};  // hangs up
  });
  struct Case {
    std::string url;
    bool success;
    std::string error;  // exact, or "*" for the platform's own text
    int64_t code;
  };
  const std::string refused = "http://127.0.0.1:" + std::to_string(TinyHttpServer::RefusingPort()) + "/";
  // The codes tell the failures apart: 200 when an answer came but its date was missing or
  // unreadable, 500 for the server's own error, and 0 when no HTTP answer arrived in time or at
  // all. Success keeps -1.
  const Case cases[] = {
      {server.Url("/date"), true, "", -1},
      {server.Url("/nodate"), false, "Couldn't find 'Date' response header value!", 200},
      {server.Url("/garbled"), false, "Couldn't parse 'Date' response header value\n tomorrow-ish", 200},
      {server.Url("/april"), false, "Couldn't parse 'Date' response header value\n Mon, 31 Apr 2023 10:00:00 GMT", 200},
      {server.Url("/500"), false, "*", 500},
      {server.Url("/slow"), false, "*", 0},
      {server.Url("/hangup"), false, "*", 0},
      {refused, false, "*", 0},
  };
  for (const Case& c : cases) {
    // Puts the shared date back to kMinDate before each case. Without this the date read in the
    // first case would still be there, and the check that a failure writes nothing could not hold.
    Noti_local::ResetNetworkTime();
    auto request = Finished(c.url, 0.5);
    ASSERT_TRUE(request->done()) << c.url;
    Result r;
    Noti_local::FillRequestResult(*request, r);
    EXPECT_EQ(r.success, c.success) << c.url;
    EXPECT_EQ(r.errorResponseCode, c.code) << c.url;
    if (c.success) {
      EXPECT_DOUBLE_EQ(r.onlineSecondsUtc, 62920483951.0);
      EXPECT_EQ(Noti_local::ddd, (DateTime{1994, 11, 15, 8, 12, 31}));
    } else {
      EXPECT_EQ(r.onlineSecondsUtc, -1) << c.url;
      if (c.error == "*")
        EXPECT_FALSE(r.error.empty()) << c.url;
      else
        EXPECT_EQ(r.error, c.error) << c.url;
      EXPECT_EQ(Noti_local::ddd, Noti_local::kMinDate) << c.url << ": a failure leaves the last date";
    }
  }
}

// --- the reward windows --------------------------------------------------------

TEST(DailyReward, TheWindowsOfferEachRewardOncePerWindow) {
  using D = DateTime;
  struct Case {
    std::optional<D> last;
    D now;
    std::string_view panel;
  };
  // An empty panel name means nothing is due, and a missing last claim counts as never claimed. A
  // claim at 22:00 on 9 March still covers 02:00 on the 10th, because the evening runs past
  // midnight, but one from the 8th does not. A morning claim at 09:00 does not use up lunch at
  // 13:00.
  const Case cases[] = {
      {D{2026, 3, 10, 10, 0, 0}, D{2026, 3, 10, 9, 15, 0}, ""},
      {D{2026, 3, 9, 10, 0, 0}, D{2026, 3, 10, 9, 15, 0}, "아침보상"},
      {std::nullopt, D{2026, 3, 10, 9, 15, 0}, "아침보상"},
      {D{2026, 3, 10, 9, 0, 0}, D{2026, 3, 10, 13, 0, 0}, "점심보상"},
      {D{2026, 3, 10, 12, 30, 0}, D{2026, 3, 10, 13, 0, 0}, ""},
      {D{2026, 3, 9, 22, 0, 0}, D{2026, 3, 10, 2, 0, 0}, ""},
      {D{2026, 3, 8, 22, 0, 0}, D{2026, 3, 10, 2, 0, 0}, "저녁보상"},
      {D{2026, 3, 10, 6, 0, 0}, D{2026, 3, 10, 20, 0, 0}, "저녁보상"},
      {D{2026, 3, 10, 6, 0, 0}, D{2026, 3, 10, 6, 30, 0}, ""},
      {D{2026, 3, 10, 19, 0, 0}, D{2026, 3, 10, 23, 59, 0}, ""},
      {D{2026, 3, 10, 15, 0, 0}, D{2026, 3, 10, 20, 0, 0}, "저녁보상"},
      // New Year's Eve evening into New Year's morning hours: still the same evening.
      {D{2025, 12, 31, 23, 0, 0}, D{2026, 1, 1, 3, 0, 0}, ""},
      // The same day of another year is another day.
      {D{2021, 3, 10, 10, 0, 0}, D{2022, 3, 10, 9, 15, 0}, "아침보상"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Noti_local::DuePanel(c.last, c.now), c.panel)
        << (c.last ? c.last->Format(Language::English) : "none") << " -> " << c.now.Format(Language::English);
}

TEST(DailyReward, TheNotificationsLandOnTheNextFullHoursOfTheirWindows) {
  struct Case {
    DateTime now;
    int64_t morning, lunch, evening;
  };
  // The hours are 8, 12 and 18. At 07:59:30 the morning is 30 s away, lunch 4 h 30 s and evening
  // 10 h 30 s. Standing exactly on an hour gives the next day's: at 18:00 the evening delay is 24
  // h, not 0.
  const Case cases[] = {
      {{2026, 3, 10, 7, 59, 30}, 30, 4 * 3600 + 30, 10 * 3600 + 30},
      {{2026, 3, 10, 18, 0, 0}, 14 * 3600, 18 * 3600, 24 * 3600},
      {{2026, 3, 10, 12, 0, 0}, 20 * 3600, 24 * 3600, 6 * 3600},
      {{2026, 3, 10, 23, 59, 59}, 8 * 3600 + 1, 12 * 3600 + 1, 18 * 3600 + 1},
  };
  for (const Case& c : cases) {
    const auto d = Noti_local::NotificationDelays(c.now);
    EXPECT_EQ(d.morning, c.morning) << c.now.Format(Language::English);
    EXPECT_EQ(d.lunch, c.lunch) << c.now.Format(Language::English);
    EXPECT_EQ(d.evening, c.evening) << c.now.Format(Language::English);
  }
}

// --- the whole start check in the school --------------------------------------

constexpr const char* kUrl = "https://time.test/";

// The device clock, the network and the notifications are fakes the test sets.
struct Devices {
  // Has to be created before the school, so that the scene finds the fakes when it starts. The
  // default offset of 540 minutes is UTC+9, so 09:15 on the device is 00:15 UTC.
  explicit Devices(DateTime local, int utcOffsetMinutes = 540) : clock(local, utcOffsetMinutes) {
    Clock::SetCurrent(&clock);
    WebRequestFactory::SetCurrent(&web);
    LocalNotifications::SetCurrent(&notes);
    Noti_local::ResetNetworkTime();
  }
  // The network time is static, so it is cleared at both ends and one test's date cannot reach the
  // next.
  ~Devices() { Noti_local::ResetNetworkTime(); }
  // The server answers with the device's UTC time moved by `minutes`.
  void ServerAhead(double minutes, int polls = 3) {
    FakeWebRequestFactory::Response r;
    // The header is built from the device's UTC time, not its local time, so zero minutes means
    // agreement whatever the offset is.
    r.headers["Date"] = HttpDate(clock.UtcNow().AddSeconds(static_cast<int64_t>(minutes * 60)));
    r.pollsUntilDone = polls;
    web.Respond(kUrl, r);
  }
  FakeClock clock;
  FakeWebRequestFactory web;
  FakeLocalNotifications notes;
};

struct DailySchool {
  // Builds the school from the seed, then sets the address and starts listening before the first
  // step. The test's own steps begin the check, so the request goes to this address and an early
  // InfoOpen is not missed. A null seed stands for a new player.
  explicit DailySchool(const std::function<void()>& seed, std::string url = kUrl) : s(seed) {
    noti = s.Find("Panels/Noti_local")->GetComponent<Noti_local>();
    noti->timeUrl = std::move(url);
    opened = s.Listen(Events::InfoOpen);
  }
  School s;
  Noti_local* noti;
  Counter* opened;
};

TEST(DailyReward, TheServersClockDecidesWhetherAnyRewardIsOffered) {
  struct Case {
    double serverAhead;
    std::vector<std::string> opened;
  };
  // The tolerance works in both directions: 29 minutes ahead or behind still offers the morning
  // reward, 31 minutes does not.
  const Case cases[] = {{0, {"아침보상"}}, {29, {"아침보상"}}, {-29, {"아침보상"}}, {31, {}}, {-31, {}}};
  for (const Case& c : cases) {
    Devices dev({2026, 3, 10, 9, 15, 0});
    dev.ServerAhead(c.serverAhead);
    LogCapture log;
    DailySchool d(SavedSchool(1));
    // Ten steps leave room for the three polls the scripted answer needs.
    d.s.t.Step(10);
    EXPECT_EQ(d.opened->seen, c.opened) << c.serverAhead << " minutes";
    ASSERT_EQ(dev.web.sent().size(), 1u);
    EXPECT_EQ(dev.web.sent()[0].method, HttpMethod::Head);
    EXPECT_EQ(dev.web.sent()[0].url, kUrl);
    EXPECT_EQ(dev.web.sent()[0].timeoutSeconds, 10);
    // The warning has to appear exactly when the reward is withheld, so a refused clock is not
    // silent and an accepted one is not reported.
    EXPECT_EQ(log.Contains("minutes off the network time"), c.opened.empty()) << c.serverAhead;
    EXPECT_TRUE(d.s.Find("MorningRewardPanel")->activeSelf() == !c.opened.empty());
  }
}

TEST(DailyReward, ABrokenNetworkOffersNothingAndChangesNothing) {
  struct Case {
    const char* what;
    FakeWebRequestFactory::Response response;
    std::string url;
    const char* logged;
  };
  auto reply = [](int code, std::string date, std::string error = "") {
    // An empty date leaves the header out altogether, which makes the "no Date" case differ from
    // one whose header is present but unreadable.
    FakeWebRequestFactory::Response r;
    r.code = code;
    if (!date.empty()) r.headers["Date"] = date;
    r.error = error;
    r.pollsUntilDone = 2;
    return r;
  };
  // The date in the "500" case matches the device clock exactly, 00:15 UTC being 09:15 local, so
  // only the status can be the reason for refusing it.
  const Case cases[] = {
      {"500", reply(500, "Tue, 10 Mar 2026 00:15:00 GMT", "HTTP 500"), kUrl, "HTTP 500"},
      {"no Date", reply(200, ""), kUrl, "Couldn't find 'Date' response header value!"},
      {"garbled", reply(200, "yesterday, more or less!!"), kUrl, "Couldn't parse 'Date' response header value"},
      {"31 April", reply(200, "Fri, 31 Apr 2026 00:15:00 GMT"), kUrl, "Couldn't parse"},
      {"timeout", reply(0, "", "Timeout was reached"), kUrl, "Timeout was reached"},
      {"switched off", {}, "none", "The network time is switched off"},
  };
  for (const Case& c : cases) {
    Devices dev({2026, 3, 10, 9, 15, 0});
    // The "switched off" case scripts no answer, because with the address "none" no request may
    // leave at all.
    if (c.url == kUrl) dev.web.Respond(kUrl, c.response);
    LogCapture log;
    DailySchool d(SavedSchool(1), c.url);
    // The fallback "none" also covers a key that is not there, so creating the key during the
    // failed check would show up as a change.
    const std::string before = PrefsStore::current().GetString("DailyRewardTime", "none");
    const float hearts = InitScript::THIS->heart;
    d.s.t.Step(10);
    EXPECT_TRUE(d.opened->seen.empty()) << c.what;
    EXPECT_EQ(d.noti->lastOnlineSecondsUtc, -1) << c.what;
    EXPECT_EQ(PrefsStore::current().GetString("DailyRewardTime", "none"), before) << c.what;
    EXPECT_EQ(InitScript::THIS->heart, hearts) << c.what;
    int lines = 0;
    // Counts the lines so that a failure is reported once and not again on each step. The reason
    // is looked for separately below.
    for (const auto& l : log.Lines()) lines += l.find("No network time") != std::string::npos;
    EXPECT_EQ(lines, 1) << c.what;
    EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    EXPECT_EQ(dev.web.sent().size(), c.url == kUrl ? 1u : 0u) << c.what;
  }
}

TEST(DailyReward, TheCheckWaitsForTheTutorialAndClaimingRecordsTheTime) {
  Devices dev({2026, 3, 10, 13, 0, 0});
  dev.ServerAhead(0);
  DailySchool d(nullptr);  // a new player: no class, tutorial not done
  d.s.t.Step(10);
  EXPECT_TRUE(dev.web.sent().empty());
  // Set while the scene is already running. The check must therefore keep looking at the flag
  // after start, as nothing is restarted or triggered here.
  PrefsStore::current().SetInt("FirstStartTutorial_End", 1);
  d.s.t.Step(10);
  ASSERT_EQ(d.opened->seen, std::vector<std::string>{"점심보상"});
  ASSERT_TRUE(d.s.Find("LunchRewardPanel")->activeSelf());
  const float feathers = InitScript::THIS->feather;
  const int items = XmasEventManager::xmasCandyAmount;
  d.s.Tap("LunchRewardPanel/Panel/ClaimButton");
  EXPECT_FALSE(d.s.Find("LunchRewardPanel")->activeSelf());
  EXPECT_EQ(InitScript::THIS->feather, feathers + 10);
  EXPECT_EQ(XmasEventManager::xmasCandyAmount, items + 100);
  const auto stored = DateTime::Parse(PrefsStore::current().GetString("DailyRewardTime"));
  ASSERT_TRUE(stored);
  // The stored value is the device's local time, 13:00. The server's header for the same moment
  // said 04:00.
  EXPECT_EQ(*stored, (DateTime{2026, 3, 10, 13, 0, 0}));
  d.s.t.Step(30);
  EXPECT_EQ(dev.web.sent().size(), 1u) << "once per start";
}

TEST(DailyReward, EachClaimPaysItsWindowsReward) {
  struct Case {
    DateTime now;
    const char* panel;
    float hearts, feathers;
    int items;
  };
  // The last two rows are one evening window seen from both sides of midnight, and both open the
  // same panel with the same reward.
  const Case cases[] = {{{2026, 3, 10, 9, 0, 0}, "MorningRewardPanel", 500, 0, 0},
                        {{2026, 3, 10, 12, 0, 0}, "LunchRewardPanel", 0, 10, 100},
                        {{2026, 3, 10, 23, 0, 0}, "EveningRewardPanel", 1000, 20, 0},
                        {{2026, 3, 11, 0, 30, 0}, "EveningRewardPanel", 1000, 20, 0}};
  for (const Case& c : cases) {
    Devices dev(c.now);
    dev.ServerAhead(0);
    DailySchool d(SavedSchool(1));
    d.s.t.Step(10);
    ASSERT_TRUE(d.s.Find(c.panel)->activeSelf()) << c.panel;
    // The saved school brings balances of its own, so the rewards are measured as differences.
    const float h = InitScript::THIS->heart, f = InitScript::THIS->feather;
    const int i = XmasEventManager::xmasCandyAmount;
    d.s.Tap(std::string(c.panel) + "/Panel/ClaimButton");
    EXPECT_EQ(InitScript::THIS->heart - h, c.hearts) << c.panel;
    EXPECT_EQ(InitScript::THIS->feather - f, c.feathers) << c.panel;
    EXPECT_EQ(XmasEventManager::xmasCandyAmount - i, c.items) << c.panel;
  }
}

TEST(DailyReward, AStoredClaimTimeThatDoesNotParseCountsAsNoClaim) {
  Devices dev({2026, 3, 10, 9, 15, 0});
  dev.ServerAhead(0);
  LogCapture log;
  DailySchool d([] {
    SeedSavedSchool(1, 1);
    // Written after the seed, so the unreadable text is what the check finds. The reward is then
    // offered as if nothing had been claimed, and the log names the value once.
    PrefsStore::current().SetString("DailyRewardTime", "yesterday-ish");
  });
  d.s.t.Step(10);
  EXPECT_EQ(d.opened->seen, std::vector<std::string>{"아침보상"});
  EXPECT_EQ(log.Count("The stored \"DailyRewardTime\" \"yesterday-ish\" does not parse: counted as no claim"), 1);
}

TEST(DailyReward, ThePushSwitchSchedulesAndCancelsTheThreeNotifications) {
  Devices dev({2026, 3, 10, 7, 59, 30});
  // Chosen before the school is built, since the expected titles and bodies are the Korean ones.
  Locale::Set(Language::Korean);
  // The address "none" keeps the network check out of this test.
  DailySchool d(SavedSchool(1), "none");
  d.s.t.Step(2);
  // Created after the start, so the count at the end covers only what the switch itself logs.
  LogCapture log;
  EventManager::TriggerEvent(Events::PushSetting, nullptr, "true");
  ASSERT_EQ(dev.notes.calls.size(), 3u);
  const char* titles[] = {"꼬끼오옭! 아침입니닭!", "즐거운 점심시간!! 마시쩡!", "접속해서 하트 + 깃털 더블로!"};
  const char* bodies[] = {"지금 접속하면 [하트 500개] 병아리가 쏩니닭!", "[깃털 10개]도 마시쩡!!",
                          "[하트 1000개 + 깃털 20개] 바로 받아가세요옭!"};
  // The device stands at 07:59:30, which gives the same delays as the first row of the delay test
  // above.
  const int64_t delays[] = {30, 4 * 3600 + 30, 10 * 3600 + 30};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dev.notes.calls[i].kind, FakeLocalNotifications::Kind::Schedule);
    EXPECT_EQ(dev.notes.calls[i].notification.title, titles[i]);
    EXPECT_EQ(dev.notes.calls[i].notification.body, bodies[i]);
    EXPECT_EQ(dev.notes.calls[i].delaySeconds, delays[i]);
  }
  EXPECT_EQ(PrefsStore::current().GetInt("NotificationSetting"), 1);
  // A parameter that is neither "true" nor "false" must not schedule or cancel anything, so the
  // recorded calls stay at three.
  EventManager::TriggerEvent(Events::PushSetting, nullptr, "maybe");
  EXPECT_EQ(dev.notes.calls.size(), 3u);
  EventManager::TriggerEvent(Events::PushSetting, nullptr, "false");
  // Switching off makes a single call that cancels everything at once, not one for each
  // notification. The fake keeps the earlier calls, so this is the fourth.
  ASSERT_EQ(dev.notes.calls.size(), 4u);
  EXPECT_EQ(dev.notes.calls[3].kind, FakeLocalNotifications::Kind::CancelAll);
  EXPECT_EQ(PrefsStore::current().GetInt("NotificationSetting"), 0);
  EXPECT_EQ(log.Count("푸시꺼짐"), 1);
}
}  // namespace

namespace {
TEST(DailyReward, TheTimeUrlComesFromTheCommandLineTheStoreOrTheDefault) {
  struct Case {
    const char* configured;
    const char* stored;
    const char* asked;  // "" when no request may leave
  };
  // The configured address wins over the stored one, and the built-in default is used when both
  // are empty. "none" stops the request even though a stored address exists.
  const Case cases[] = {
      {"https://given.test/", "https://stored.test/", "https://given.test/"},
      {"", "https://stored.test/", "https://stored.test/"},
      {"", "", Noti_local::kDefaultTimeUrl},
      {"none", "https://stored.test/", ""},
      {"", "ftp://stored.test/", ""},  // not a web address: fails like no network
  };
  for (const Case& c : cases) {
    Devices dev({2026, 3, 10, 9, 15, 0});
    LogCapture log;
    const std::string stored = c.stored;
    DailySchool d(
        [&] {
          SeedSavedSchool(1, 1);
          // An empty entry leaves the key unwritten, so those rows test a missing key and not an
          // empty string.
          if (!stored.empty()) PrefsStore::current().SetString(Noti_local::kTimeUrlKey, stored);
        },
        c.configured);
    d.s.t.Step(5);
    if (*c.asked) {
      ASSERT_EQ(dev.web.sent().size(), 1u) << c.configured << " / " << c.stored;
      EXPECT_EQ(dev.web.sent()[0].url, c.asked);
    } else {
      // Both silent rows still have to report a missing network time, so skipping the request does
      // not skip the message.
      EXPECT_TRUE(dev.web.sent().empty()) << c.configured << " / " << c.stored;
      EXPECT_TRUE(log.Contains("No network time")) << c.configured << " / " << c.stored;
    }
    EXPECT_TRUE(d.opened->seen.empty()) << "the fakes answer nothing scripted";
  }
}
}  // namespace

namespace {
TEST(DailyReward, FramesGoOnWhileTheServerIsSlow) {
  Devices dev({2026, 3, 10, 13, 0, 0});
  dev.ServerAhead(0, 60);  // done after 60 polls, one a frame
  DailySchool d(SavedSchool(1));
  // 30 steps are half of the 60 polls: the request is still running, yet the scene has kept
  // stepping. The 40 that follow bring the total to 70, enough for the answer to arrive and lunch
  // to be offered.
  d.s.t.Step(30);
  EXPECT_TRUE(Noti_local::gettingOnlineTime);
  EXPECT_TRUE(d.opened->seen.empty());
  d.s.t.Step(40);
  EXPECT_FALSE(Noti_local::gettingOnlineTime);
  EXPECT_EQ(d.opened->seen, std::vector<std::string>{"점심보상"});
}
}  // namespace
