// The automatic player and the stars: from a school with the alumni hall open,
// a full star stack and 1000 stars, it empties the stack, furnishes the hall
// with the stars it can spare, and goes back to play a semester.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "alumni/AlumniFurniture.h"
#include "alumni/AlumniManager.h"
#include "app/AutoPlayer.h"
#include "core/PrefArrays.h"
#include "rewards/StarStack.h"
#include "round/InitScript.h"

namespace {
TEST(AutoPlayerStars, EmptiesAFullStackFurnishesWithStarsToSpareAndPlaysOn) {
  School s([] {
    SeedSavedSchool(8);
    PrefsStore::current().SetFloat("StackStar", 1e6f);  // more than the box holds: it loads full
  });
  s.t.loop->inputPhase = [&s] { PointerInput::Process(s.t.scene()); };
  PointerInput::Reset();
  AutoPlayer player(s.t.scene());
  const float full = StarStack::Capacity();
  ASSERT_GT(full, 0);
  for (long f = 0; f < 30L * 60 * 30 && player.semestersPaid() < 1; ++f) {
    player.BeforeFrame();
    s.t.Step();
    Input::BeginFrame();
  }
  ASSERT_EQ(player.semestersPaid(), 1);
  EXPECT_GE(StarStack::THIS->collectedTotal, full);

  const AlumniFurniture& f = *AlumniFurniture::THIS;
  const std::vector<int> bought = PrefArrays::GetIntArray("구매한가구list");
  ASSERT_FALSE(bought.empty());
  float spent = 0, makes = 0;
  for (int t = 0; t < f.Slots(0); ++t)
    for (int n = 1; n <= f.Items(0, t); ++n)
      if (f.IsBought(0, t, n)) spent += f.Price(0, t, n), makes += f.Production(0, t, n);
  EXPECT_FLOAT_EQ(f.starProductionPerMin, makes);
  // Nothing bought on credit, and every star is accounted for.
  EXPECT_GE(InitScript::THIS->stars, 0);
  EXPECT_NEAR(InitScript::THIS->stars + spent, 1000 + StarStack::THIS->collectedTotal, 0.01);
  // What it bought stands in the hall: each slot shows one of its bought pieces.
  for (int t = 0; t < f.Slots(0); ++t) {
    const int placed = AlumniManager::THIS->설치된가구list[0][t];
    if (placed) {
      EXPECT_TRUE(f.IsBought(0, t, placed)) << t;
    }
  }
  EXPECT_FALSE(s.Find("AlumniHall")->activeSelf()) << "back at school";
}
}  // namespace
