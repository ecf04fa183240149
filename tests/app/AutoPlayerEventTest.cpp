// The automatic player and the seasonal event, end to end: a seeded run rolls
// the free dice on its own days and repeats exactly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "RunCommand.h"
#include "events/EventSeason.h"
#include "platform/SqlitePrefsStore.h"

namespace {
std::string RunGame(const std::string& args) { return RunGameOutput(args); }

TEST(AutoplayEvent, TenSemestersOfSeedFourRollTheDiceAndPlayTheSameTwice) {
  const auto dir = std::filesystem::temp_directory_path() / ("qh-autoplay-event-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string outs[2];
  for (int i = 0; i < 2; ++i) {
    const auto store = dir / ("run" + std::to_string(i) + ".sqlite3");
    outs[i] = RunGame("--headless --autoplay --semesters 10 --seed 4 --store " + store.string() + " --dump-state");
    ASSERT_FALSE(outs[i].empty());
  }
  EXPECT_EQ(outs[0], outs[1]);
  // The three free rolls of the run's first day were played: none left, the token moved.
  const auto saved = SqlitePrefsStore::OpenOrFallBack((dir / "run0.sqlite3").string());
  EXPECT_EQ(saved->GetInt(WinterSeason().freeRollsKey, -99), 0);
  EXPECT_GT(saved->GetInt(WinterSeason().positionKey, 0), 0);
  std::filesystem::remove_all(dir);
}
}  // namespace
