/*
 * Exercises the quit flag, the URL filter in front of OpenURL, and the desktop code that starts a
 * helper program for links and notifications. The first tests talk to a fake application. The
 * ServicesSpawn tests point the desktop classes at a small shell script in a temporary directory
 * and then read back the arguments it wrote. The current Application and Clock are process-wide
 * pointers to objects on the test's stack, so each test has to reset them before those objects go
 * away.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/services/Application.h"
#include "platform/services/LocalNotifications.h"

namespace fs = std::filesystem;

namespace {
// The destructor body runs before the member fake is destroyed, so the global pointer is cleared
// while it still points at a live object. Clearing the quit flag at both ends keeps a request
// raised in one test out of the next.
struct FakeAppInstalled {
  FakeApplication fake;
  FakeAppInstalled() {
    Application::SetCurrent(&fake);
    Application::ClearQuitRequest();
  }
  ~FakeAppInstalled() {
    Application::SetCurrent(nullptr);
    Application::ClearQuitRequest();
  }
};

TEST(ServicesApplication, QuitOnlyRaisesAFlagTheLoopReads) {
  FakeAppInstalled app;
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(app.fake.quitCalls, 1);
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::quitRequested());
}

TEST(ServicesApplication, OpenURLLetsOnlyWebUrlsThrough) {
  FakeAppInstalled app;
  for (const char* url :
       {"file:///etc/passwd", "-oProxyCommand=x", "mailto:a@b.c", "http://a b/", "javascript:x", ""}) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(log.Lines().size(), 1u) << url;
  }
  EXPECT_TRUE(Application::OpenURL("https://example.com/rate?id=1&x=$(y)"));
  EXPECT_EQ(app.fake.openedUrls, std::vector<std::string>{"https://example.com/rate?id=1&x=$(y)"});
}

// Real spawns of a stand-in program that writes its arguments, one a line, to
// a file. Proves the argv reaches the program unchanged, with no shell between.
class ServicesSpawn : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/qh-spawn-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    out_ = dir_ / "args.txt";
    program_ = dir_ / "stand-in";
    // The script writes to args.txt.part and renames it at the end, so args.txt exists only once
    // it is complete and Arguments() cannot read half a list. The temporary stream closes at the
    // end of this statement, before anything tries to run the script.
    std::ofstream(program_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out_.string()
                            << ".part'\nmv '" << out_.string() << ".part' '" << out_.string() << "'\n";
    chmod(program_.c_str(), 0755);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The arguments the stand-in got, waiting (bounded) for it to run.
  std::vector<std::string> Arguments() {
    // If the program has not run after ten seconds, the file is missing and the returned list is
    // empty, so the caller's comparison fails instead of hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out_) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(out_);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  fs::path dir_, out_, program_;
};

TEST_F(ServicesSpawn, OpenerGetsTheUrlAsOneArgument) {
  DesktopApplication app;
  app.opener = program_.string();
  Application::SetCurrent(&app);
  // In a shell, ${IFS} would expand to whitespace and the $(touch ...) part would create the file
  // "pwned". The URL itself holds no space, because the filter would refuse it.
  const std::string url = "https://example.com/a?b=1;touch%20x&c=$(touch${IFS}" + (dir_ / "pwned").string() + ")|d";
  EXPECT_TRUE(Application::OpenURL(url));
  Application::SetCurrent(nullptr);
  EXPECT_EQ(Arguments(), std::vector<std::string>{url});
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(ServicesSpawn, NotificationsReachNotifySendAsArguments) {
  FakeClock clock({2026, 3, 10, 8, 0, 0});
  Clock::SetCurrent(&clock);
  MemoryPrefsStore store;
  DesktopLocalNotifications notes(&store);
  notes.program = program_.string();
  // A delay of 0 makes the entry due at the clock's present time, so the Poll below fires it at
  // once. The title starts with a dash on purpose: the "--" argument before it ends the options,
  // so it is taken as text.
  notes.ScheduleDailyRepeating("m", "-아침입니닭! $(boom)", "[하트 500개]", int64_t{0});
  notes.Poll(clock.Now());
  Clock::SetCurrent(nullptr);
  EXPECT_EQ(Arguments(),
            (std::vector<std::string>{"--app-name=Quillhaven", "--", "-아침입니닭! $(boom)", "[하트 500개]"}));
}

TEST_F(ServicesSpawn, AMissingProgramIsReportedOnceAndNothingStops) {
  const std::string missing = (dir_ / "not-installed").string();
  LogCapture log;
  DesktopApplication app;
  app.opener = missing;
  Application::SetCurrent(&app);
  EXPECT_FALSE(Application::OpenURL("https://example.com/"));
  EXPECT_FALSE(Application::OpenURL("https://example.com/"));
  Application::SetCurrent(nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);

  log.Clear();
  FakeClock clock({2026, 3, 10, 8, 0, 0});
  MemoryPrefsStore store;
  DesktopLocalNotifications notes(&store);
  notes.program = missing;
  Clock::SetCurrent(&clock);
  notes.ScheduleDailyRepeating("a", "A", "", int64_t{0});
  notes.ScheduleDailyRepeating("b", "B", "", int64_t{0});
  // Both entries are due in this one Poll and both fail to start, yet one line is logged. Entry
  // "b" still moves from 10 March to 11 March.
  notes.Poll(clock.Now());
  Clock::SetCurrent(nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(notes.scheduled()[1].nextFire, (DateTime{2026, 3, 11, 8, 0, 0})) << "the schedule goes on";
}
}  // namespace
