// The automatic player's semester lines: a line says the semester is paid
// out, so it is printed only once the payout is committed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CoreFixture.h"
#include "app/SemesterReporter.h"
#include "platform/MemoryPrefsStore.h"

namespace {
// Notes what the reporter had printed whenever the store commits.
class CommitWatch : public MemoryPrefsStore {
 public:
  std::FILE* out = nullptr;
  std::vector<long> printedAtCommit;

 protected:
  bool Commit() override {
    std::fflush(out);
    printedAtCommit.push_back(std::ftell(out));
    return true;
  }
};

TEST(SemesterReporter, ASemesterLineIsPrintedOnlyAfterThePayoutIsCommitted) {
  CoreFixture f(false);
  CommitWatch store;
  store.out = std::tmpfile();
  ASSERT_TRUE(store.out);
  PrefsStore::SetCurrent(&store);
  f.Start();
  SemesterReporter* reporter = nullptr;
  f.t.scene().Instantiate([&](GameObject* g) { reporter = g->AddComponent<SemesterReporter>(); }, nullptr, "Reporter");
  reporter->out = store.out;
  store.printedAtCommit.clear();
  {
    PrefsStore::Transaction payout;  // as the graduation panel pays out
    EventManager::TriggerEvent(Events::ReadyToNextRound);
    EXPECT_EQ(reporter->paid, 0) << "the payout is not on disk yet";
  }
  EXPECT_EQ(store.printedAtCommit, std::vector<long>{0}) << "nothing was printed before the commit";
  EXPECT_EQ(reporter->paid, 1);
  std::fflush(store.out);
  EXPECT_GT(std::ftell(store.out), 0);
  std::rewind(store.out);
  char line[64] = {};
  ASSERT_TRUE(std::fgets(line, sizeof line, store.out));
  EXPECT_EQ(std::string(line).rfind("{\"semester\":", 0), 0u) << line;
  PrefsStore::SetCurrent(&f.t.store);
  std::fclose(store.out);
}
}  // namespace
