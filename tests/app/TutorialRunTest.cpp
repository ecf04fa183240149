// A new store's automatic run: prologue, title, the whole tutorial, then play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "platform/SqlitePrefsStore.h"

namespace {
TEST(TutorialRun, ANewStoreFinishesTheTutorialAsItLeadsAndPlaysThreeSemesters) {
  const auto store =
      std::filesystem::temp_directory_path() / ("qh-tutorial-run-" + std::to_string(getpid()) + ".sqlite3");
  std::filesystem::remove(store);
  const CommandResult r =
      RunCommand(std::string(QH_GAME_BINARY) + " --headless --autoplay --semesters 3 --seed 2 --dump-state --store " +
                 store.string() + " 2>/dev/null");
  ASSERT_EQ(r.code, 0);
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u) << r.out;  // three semesters and the state
  // The tutorial's semester has the first class; the second, bought and finished at once in the
  // tutorial, hatches from the next semester on.
  EXPECT_NE(lines[0].find("\"classes\":1"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"classes\":2"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("\"1\":["), std::string::npos) << "the second class graduated chicks: " << lines[1];
  EXPECT_NE(lines[3].find("\"floorlv\":["), std::string::npos);

  std::string error;
  auto saved = SqlitePrefsStore::Open(store.string(), &error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->GetInt("TitlePrologue", 0), 1) << "the prologue was passed";
  EXPECT_EQ(saved->GetInt("FirstStartTutorial_End", 0), 1);
  saved.reset();
  std::filesystem::remove(store);
}
}  // namespace
