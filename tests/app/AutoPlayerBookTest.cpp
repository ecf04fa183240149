// The automatic player and the collection book: after a few semesters from a
// new game the book shows every graduated kind in colour, the player has
// claimed the waiting rewards, and no reward pays twice.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "achievements/AchievementManagerV.h"
#include "app/AutoPlayer.h"
#include "book/PictorialBookManager.h"
#include "book/PitorialButtonSetting.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/InitScript.h"

namespace {
TEST(AutoPlayerBook, AfterAFewSemestersTheBookShowsTheGraduatedKindsAndPaysEachOnce) {
  School s;  // a new game
  s.t.loop->inputPhase = [&s] { PointerInput::Process(s.t.scene()); };
  PointerInput::Reset();
  AutoPlayer player(s.t.scene());
  for (long f = 0; f < 30L * 60 * 60 && player.semestersPaid() < 4; ++f) {
    player.BeforeFrame();
    s.t.Step();
    Input::BeginFrame();
  }
  ASSERT_EQ(player.semestersPaid(), 4);
  const int classes = InitScript::THIS->totalclass;
  ASSERT_GE(classes, 2);

  int claimedByThePlayer = 0;
  for (int t = 0; t < classes; ++t)
    for (int g = 0; g < 5; ++g) claimedByThePlayer += PictorialBookManager::Claimed(t, g);
  EXPECT_GE(claimedByThePlayer, 3);

  if (!s.Find("BookButton")->activeInHierarchy()) s.Tap("FoldButton");  // the row folds away in every semester
  s.Tap("BookButton");
  s.t.Step(2);
  auto* book = s.Find("PictorialBook")->GetComponent<PictorialBookManager>();
  ASSERT_TRUE(book->gameObject->activeSelf());
  int discovered = 0;
  for (int t = 0; t < 16; ++t)
    for (int g = 0; g < 5; ++g) {
      SCOPED_TRACE(std::to_string(t) + "," + std::to_string(g));
      const std::string cell = "PictorialBook/Panel/Grid/Cell" + std::to_string(t * 5 + g);
      auto* c = s.Find(cell)->GetComponent<PitorialButtonSetting>();
      const bool graduated = t < classes && AchievementManagerV::Graduates(t, g) >= 1;
      discovered += graduated;
      EXPECT_EQ(c->SG->color, graduated ? Color::White() : Color::Black());
      EXPECT_EQ(c->button->interactable, graduated);
      if (!graduated) continue;
      // Whatever still waits pays its row once; claiming again pays nothing.
      s.Tap(cell);
      const bool waiting = !PictorialBookManager::Claimed(t, g);
      EXPECT_EQ(s.Find("RewardPanel")->activeSelf(), waiting);
      const float h = InitScript::THIS->heart, f = InitScript::THIS->feather;
      const auto& r = book->RewardOf(t, g);
      if (waiting) s.Tap("RewardPanel/ClaimButton");
      EXPECT_TRUE(PictorialBookManager::Claimed(t, g));
      const float paid = waiting ? r.amount : 0;
      EXPECT_FLOAT_EQ(InitScript::THIS->heart, h + (r.heart ? paid : 0));
      EXPECT_FLOAT_EQ(InitScript::THIS->feather, f + (r.heart ? 0 : paid));
      book->ReceiveReward();
      EXPECT_FLOAT_EQ(InitScript::THIS->heart, h + (r.heart ? paid : 0));
      EXPECT_FLOAT_EQ(InitScript::THIS->feather, f + (r.heart ? 0 : paid));
      s.Tap("Detail/BackButton");
    }
  EXPECT_GT(discovered, claimedByThePlayer / 2);
}
}  // namespace
