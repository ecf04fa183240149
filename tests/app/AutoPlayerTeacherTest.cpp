// The automatic player and the staff room: with a class at level 12,
// graduates and the feathers, it hires the teachers in turn through the
// buttons and closes what it opened; without a graduate it leaves them be.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "app/AutoPlayer.h"
#include "building/ClassManager.h"
#include "round/InitScript.h"

namespace {
auto LevelTwelve(int graduates) {
  return [=] {
    SeedSavedSchool(1, 5);
    PrefArrays::SetIntArray("FloorLVs", {12});
    PrefArrays::SetIntArray("FloorFurnitureLVs", {4});
    PrefArrays::SetIntArray("FloorSpeedLVs", {4});
    PrefsStore::current().SetInt("Type_Grade_ChickAccumulatedNum01", graduates);
    PrefsStore::current().SetInt("Type_Grade_ChickAccumulatedNum02", graduates);
    PrefsStore::current().SetFloat("FeatherAmount", 1e5f);
    PrefsStore::current().SetFloat("HeartAmount", 0);
  };
}

TEST(AutoPlayerTeacher, HiresTheTeachersItCanInTurnAndClosesThePanels) {
  struct Case {
    const char* name;
    int graduates;
    int hired;
  };
  const Case cases[] = {{"graduates of grades 1 and 2", 1, 2}, {"no graduate", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    School s(LevelTwelve(c.graduates));
    s.t.loop->inputPhase = [&s] { PointerInput::Process(s.t.scene()); };
    PointerInput::Reset();
    AutoPlayer player(s.t.scene());
    // Until the first semester starts: every vacation move has been made by then.
    for (long f = 0; f < 30L * 60 && !s.game().nowInGame; ++f) {
      player.BeforeFrame();
      s.t.Step();
      Input::BeginFrame();
    }
    ASSERT_TRUE(s.game().nowInGame);
    EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], c.hired);
    EXPECT_EQ(ClassManager::THIS->floorNowTeacherlv[0], c.hired);
    EXPECT_EQ(ClassManager::THIS->floorlv[0], 12 + c.hired) << "each hire is paid and raises the level";
    for (const char* panel : {"TeacherManagePanel", "ClassManagePanel"})
      EXPECT_FALSE(s.Find(panel)->activeSelf()) << panel;
  }
}
}  // namespace
