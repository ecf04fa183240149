// The shop end to end: the real program, headless, driven by a script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunCommand.h"

namespace {
// The exit code is dropped, so a failed run shows up only as text missing from the output.
std::string RunTheGame(const std::string& args) { return RunGameOutput(args); }
}  // namespace

TEST(ShopRun, TheShopPays200HeartsOnceAndThenCountsDown) {
  const auto dir = std::filesystem::temp_directory_path() / ("qh-shop-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto store = dir / "shop.sqlite3";
  // A store left by an earlier process with the same id would already hold hearts and a running
  // countdown.
  std::filesystem::remove(store);
  const auto script = dir / "shop.txt";
  // The second press falls within the countdown. Had it paid another 200, the total would be 900
  // instead of 700 and the label would not say 4/5.
  std::ofstream(script) << "frames 3\npress ShopButton\nframes 3\npress FreeHeartButton\nframes 3\n"
                           "press FreeHeartButton\nframes 3\n";
  const std::string out = RunTheGame("--headless --skip-intro --lang en --store " + store.string() + " --script " +
                                     script.string() + " --dump-scene --dump-state");
  EXPECT_NE(out.find("\"heart\":700,"), std::string::npos) << out.substr(out.rfind('\n', out.size() - 2));
  const size_t label = out.find("FreeHeartButton/Label\"");
  ASSERT_NE(label, std::string::npos);
  const std::string line = out.substr(label, out.find('\n', label) - label);
  // The dump writes the label's line break as a backslash and an n. The match stops after the
  // minutes, leaving the seconds free.
  EXPECT_NE(line.find("Left 4/5\\n04:"), std::string::npos) << line;
  std::filesystem::remove_all(dir);
}
