// The automatic player takes a daily reward that opened at start and plays on.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "app/AutoPlayer.h"
#include "notifications/Noti_local.h"
#include "platform/Clock.h"
#include "platform/services/WebRequest.h"
#include "round/InitScript.h"

namespace {
// Runs the school scene against a fake clock and a fake time server that agree on 09:30, and steps
// the automatic player until the claim is stored. The morning panel must then be closed and
// exactly 500 hearts added.
TEST(AutoPlayerDailyReward, TheOpenRewardIsTakenBeforeAnythingElse) {
  FakeClock clock({2026, 3, 10, 9, 30, 0});
  Clock::SetCurrent(&clock);
  FakeWebRequestFactory web;
  FakeWebRequestFactory::Response agreeing;
  agreeing.headers["Date"] = "Tue, 10 Mar 2026 09:30:00 GMT";
  web.Respond("https://time.test/", agreeing);
  WebRequestFactory::SetCurrent(&web);
  // This static reset runs before the school is built and again at the end, so one test's time
  // answer can't carry over.
  Noti_local::ResetNetworkTime();
  School s(SavedSchool(1));
  s.Find("Panels/Noti_local")->GetComponent<Noti_local>()->timeUrl = "https://time.test/";
  s.t.loop->inputPhase = [&s] { PointerInput::Process(s.t.scene()); };
  PointerInput::Reset();
  AutoPlayer player(s.t.scene());
  const float hearts = InitScript::THIS->heart;
  // The stored claim time ends the loop; the 120-frame cap stops a reward that is never taken from
  // hanging the test.
  for (int f = 0; f < 120 && PrefsStore::current().GetString("DailyRewardTime").empty(); ++f) {
    player.BeforeFrame();
    s.t.Step();
    Input::BeginFrame();
  }
  EXPECT_FALSE(PrefsStore::current().GetString("DailyRewardTime").empty());
  EXPECT_FALSE(s.Find("MorningRewardPanel")->activeSelf());
  EXPECT_EQ(InitScript::THIS->heart, hearts + 500);
  Noti_local::ResetNetworkTime();
}
}  // namespace
