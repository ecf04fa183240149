// The daily reward end to end: the real program, headless, asking a time
// server this test starts on 127.0.0.1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunCommand.h"
#include "TinyHttpServer.h"
#include "platform/Clock.h"
#include "platform/SqlitePrefsStore.h"

namespace {
// Runs the real game against a local HTTP server whose Date header is shifted by a chosen offset,
// then reads the reward panels from the scene dump. The fixture gives each test a new store marked
// as past the tutorial; runs within one test share it, so a claim made in the first is seen by the
// second. The expected panel follows the machine's local time, so where it matters it is worked
// out before and after the run, and the check is skipped if it changed.
std::string RunTheGame(const std::string& args) { return RunGameOutput(args); }

// The reward panel of the device's current window.
std::string WindowPanel() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Start hours are included and end hours are not: 11:59 is morning, 12:00 is lunch. The rest,
  // 18:00 through 07:59, falls to evening.
  if (local.tm_hour >= 8 && local.tm_hour < 12) return "MorningRewardPanel";
  if (local.tm_hour >= 12 && local.tm_hour < 18) return "LunchRewardPanel";
  return "EveningRewardPanel";
}

// The reward panels shown at the end of a run, from its --dump-scene lines.
std::vector<std::string> ShownRewardPanels(const std::string& out) {
  std::vector<std::string> shown;
  for (const char* name : {"MorningRewardPanel", "LunchRewardPanel", "EveningRewardPanel"}) {
    // This must match the dump character for character, with path before active, so an inactive
    // panel or a changed field order gives no match.
    const std::string line = "{\"path\":\"Panels/" + std::string(name) + "\",\"active\":true";
    if (out.find(line) != std::string::npos) shown.push_back(name);
  }
  return shown;
}

// A server whose Date header is the real UTC time moved by `offsetSeconds`.
TinyHttpServer TimeServer(long offsetSeconds) {
  return TinyHttpServer([offsetSeconds](const std::string&) {
    // The time is taken at each request, not when the server is made, so a slow start of the game
    // doesn't age the answer.
    const std::time_t t = std::time(nullptr) + offsetSeconds;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char date[64];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", "Date: " + std::string(date) + "\r\n")};
  });
}

class DailyRewardRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("qh-daily-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    store = dir / "daily.sqlite3";
    std::filesystem::remove(store);
    // A player past the tutorial.
    auto s = SqlitePrefsStore::Open(store.string(), nullptr);
    ASSERT_TRUE(s);
    s->SetInt("FirstStartTutorial_End", 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Run(const std::string& url, const std::string& script = "frames 20000\n") {
    const auto file = dir / "steps.txt";
    std::ofstream(file) << script;
    return RunTheGame("--headless --skip-intro --lang en --store " + store.string() + " --time-url " + url +
                      " --script " + file.string() + " --dump-scene --dump-state");
  }
  std::filesystem::path dir, store;
};

TEST_F(DailyRewardRun, AServerThatAgreesWithTheClockOffersTheCurrentWindowsRewardOnce) {
  TinyHttpServer server = TimeServer(0);
  // The name is needed before the run, because the script presses the button inside this panel.
  const std::string panel = WindowPanel();
  const std::string first = Run(server.Url("/"), "frames 20000\npress " + panel + "/Panel/ClaimButton\nframes 3\n");
  EXPECT_EQ(server.requests(), 1);
  {
    // The block closes this handle on the store before the second run opens the same file.
    auto saved = SqlitePrefsStore::Open(store.string(), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(DateTime::Parse(saved->GetString("DailyRewardTime"))) << "the claim is stored";
  }
  EXPECT_TRUE(ShownRewardPanels(first).empty()) << "the claim closes the panel";
  const std::string second = Run(server.Url("/"));
  EXPECT_EQ(server.requests(), 2);
  if (WindowPanel() == panel) {  // not across a window's edge
    EXPECT_TRUE(ShownRewardPanels(second).empty()) << "claimed already";
  }
}

TEST_F(DailyRewardRun, TheRewardOfTheWindowWaitsUnclaimed) {
  TinyHttpServer server = TimeServer(0);
  const std::string panel = WindowPanel();
  const std::vector<std::string> shown = ShownRewardPanels(Run(server.Url("/")));
  if (WindowPanel() == panel) {
    EXPECT_EQ(shown, std::vector<std::string>{panel});
  }
}

TEST_F(DailyRewardRun, AServer31MinutesOffOrNoneOffersNothing) {
  TinyHttpServer ahead = TimeServer(31 * 60), behind = TimeServer(-31 * 60);
  EXPECT_TRUE(ShownRewardPanels(Run(ahead.Url("/"))).empty());
  EXPECT_TRUE(ShownRewardPanels(Run(behind.Url("/"))).empty());
  // Two requests in total fit one question per run, so the missing panels come from the offset and
  // not from a query that was never sent.
  EXPECT_EQ(ahead.requests() + behind.requests(), 2);
  EXPECT_TRUE(ShownRewardPanels(Run("none")).empty());
  // Here the request itself fails, because nothing accepts the connection, and that must also end
  // without a reward.
  const std::string refused = "http://127.0.0.1:" + std::to_string(TinyHttpServer::RefusingPort()) + "/";
  EXPECT_TRUE(ShownRewardPanels(Run(refused)).empty());
}
}  // namespace
