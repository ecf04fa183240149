// The class panels in the school scene, driven as a player would: what they
// show after each purchase, what covers what, and the answer to a refused press.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "achievements/AchievementManagerV.h"
#include "building/ClassManager.h"
#include "building/SignatureFurnitureSetting.h"
#include "core/TotalTextManager.h"
#include "platform/render/RenderSystem.h"
#include "round/InitScript.h"
#include "ui/ShortNotice.h"

namespace {
// A saved school with one finished class at the given level and furniture level.
auto OneClass(int level, int furniture) {
  // The lambda captures by copy because it runs after OneClass has returned and its parameters are
  // gone. The two arrays are written after SavedSchool(1) has seeded, so these levels are the ones
  // that stand.
  return [=] {
    SavedSchool(1)();
    PrefArrays::SetIntArray("FloorLVs", {level});
    PrefArrays::SetIntArray("FloorFurnitureLVs", {furniture});
  };
}

// Takes the centre of the button's rectangle on the canvas and asks the renderer which graphic
// answers there. The named object must carry a Button, as its size is read without a check.
Graphic* HitAtCentreOf(School& s, const std::string& name) {
  GameObject* o = s.Find(name);
  return RenderSystem::HitTest(s.t.scene(), RenderSystem::CanvasRect(o, o->GetComponent<Button>()->size).center());
}

TEST(ClassPanels, TheSpecialFurniturePanelCoversTheLevelUpButtonsItLiesOver) {
  School s(OneClass(12, 4));
  s.t.Step(2);
  s.Press("Floor1/ManageButton");
  s.Press("ClassManagePanel/Panel/LevelUpButton");
  s.Tap("ClassLVPanel/Panel/SpecialButton");
  ASSERT_TRUE(s.Find("ClassLVPanel/Panel/SpecialPanel")->activeInHierarchy());
  // The point that opened the panel is tested again, now with the panel up. GetComponentInParent
  // accepts the panel itself or any graphic nested in it, so it doesn't matter which child lies on
  // top.
  Graphic* hit = HitAtCentreOf(s, "ClassLVPanel/Panel/SpecialButton");
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit->gameObject->GetComponentInParent<SpecialFurnitureSetting>(), nullptr) << hit->gameObject->name.str();
}

// Both fields are zeroed before the amounts are added, so the result is the given balance whatever
// the save held.
void SetBalance(float hearts, float feathers) {
  InitScript::THIS->heart = 0;
  InitScript::THIS->feather = 0;
  InitScript::THIS->AddHeart(hearts);
  InitScript::THIS->AddFeather(feathers);
}

TEST(ClassPanels, TheManagementPanelFollowsALevelUpMadeFromIt) {
  School s(OneClass(11, 3));
  s.t.Step(2);
  SetBalance(ClassManager::LvupCost(0, 11), 0);  // exactly one level-up
  s.t.Step();
  s.Press("Floor1/ManageButton");
  // The pointer is taken before the purchase and read again after it. The management panel isn't
  // reopened in between, so it has to refresh while the level-up panel is used.
  GameObject* panel = s.Find("ClassManagePanel/Panel");
  ASSERT_TRUE(panel->Find("TeacherHint")->activeSelf());
  ASSERT_TRUE(panel->Find("LevelUpButton/Badge")->activeSelf());
  s.Press("ClassManagePanel/Panel/LevelUpButton");
  s.Press("ClassLVPanel/Panel/LevelUpConfirm");
  ASSERT_EQ(ClassManager::THIS->floorlv[0], 12);
  EXPECT_FALSE(panel->Find("TeacherHint")->activeSelf());
  EXPECT_FALSE(panel->Find("LevelUpButton/Badge")->activeSelf());
  EXPECT_TRUE(panel->Find("TeacherButton")->GetComponent<Button>()->interactable);
}

TEST(ClassPanels, AnUnaffordablePurchaseLooksItAndARefusedPressSaysWhy) {
  // The names in `open` are tapped in order to reach the purchase. `unchanged` reads the live
  // singletons when called, so it means something only while that case's School exists.
  struct Case {
    const char* name;
    std::function<void()> seed;
    std::vector<const char*> open;
    const char* buy;
    int answer;
    std::function<bool()> unchanged;
  };
  // Each `unchanged` compares with the number its own seed wrote: one class, level 3, furniture
  // level 4. A changed seed needs the same change there.
  const Case cases[] = {
      {"new class",
       SavedSchool(1),
       {"Floor2/PlusButton"},
       "NewClassPanel/Panel/ConfirmButton",
       ShortNotice::kShortOfHearts,
       [] { return InitScript::THIS->totalclass == 1; }},
      {"level-up",
       OneClass(3, 1),
       {"Floor1/ManageButton", "ClassManagePanel/Panel/LevelUpButton"},
       "ClassLVPanel/Panel/LevelUpConfirm",
       ShortNotice::kShortOfHearts,
       [] { return ClassManager::THIS->floorlv[0] == 3; }},
      {"special furniture",
       OneClass(12, 4),
       {"Floor1/ManageButton", "ClassManagePanel/Panel/LevelUpButton", "ClassLVPanel/Panel/SpecialButton"},
       "SpecialPanel/BuySpecialButton",
       ShortNotice::kShortOfFeathers,
       [] { return ClassManager::THIS->floorFurniturelv[0] == 4; }},
  };
  for (const Case& c : cases) {
    School s(c.seed);
    s.t.Step(2);
    SetBalance(0, 0);
    for (const char* o : c.open) s.Tap(o);
    GameObject* buy = s.Find(c.buy);
    ASSERT_TRUE(buy->activeInHierarchy()) << c.name;
    // Only the red channel is compared: 1.0 is the look of a buyable button, and any other value
    // counts as unaffordable.
    EXPECT_NE(buy->GetComponent<Image>()->color.r, 1.0f) << c.name << ": looks buyable";
    s.Tap(c.buy);
    EXPECT_TRUE(c.unchanged()) << c.name;
    EXPECT_EQ(ShortNotice::THIS->shown(), TotalTextManager::UIText(c.answer)) << c.name;
    // Two empty strings would satisfy the comparison above, so the notice must also hold some
    // text.
    EXPECT_FALSE(ShortNotice::THIS->shown().empty()) << c.name;
    // Once affordable it looks it, and buys.
    SetBalance(1e7f, 1e7f);
    // The panel stays open, and the same button must take on the new balance within this one
    // frame.
    s.t.Step();
    EXPECT_EQ(buy->GetComponent<Image>()->color.r, 1.0f) << c.name;
    s.Tap(c.buy);
    // The predicate that held after the refusal must now fail, which shows that the same tap
    // bought something.
    EXPECT_FALSE(c.unchanged()) << c.name;
  }
}

TEST(ClassPanels, StartingASemesterWithoutAClassSaysSo) {
  School s;
  s.t.Step(2);
  s.Tap("StartButton");
  EXPECT_FALSE(s.game().nowInGame);
  EXPECT_EQ(ShortNotice::THIS->shown(), TotalTextManager::UIText(ShortNotice::kNoClassYet));
}

TEST(ClassPanels, ATeacherIsHiredOnlyAfterAGraduateOfItsGrade) {
  School s(OneClass(12, 4));
  s.t.Step(2);
  // With a million feathers, a refusal below can't be put down to the price.
  SetBalance(0, 1e6f);
  s.Press("Floor1/ManageButton");
  s.Tap("ClassManagePanel/Panel/TeacherButton");
  ASSERT_TRUE(s.Find("TeacherManagePanel")->activeSelf());
  s.Tap("TeacherManagePanel/Panel/Teacher1Button");
  EXPECT_TRUE(s.Find("TeacherManagePanel/NeedPopup")->activeSelf());
  EXPECT_FALSE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
  EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], 0);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, 1e6f);
  s.Tap("TeacherManagePanel/NeedPopup/Panel/OkButton");
  // The key is the chick type and the position in the list is the grade, so this is one graduate
  // of grade 1 and none of grade 2.
  AchievementManagerV::THIS->accumulatedChickenTypes[0] = {0, 1, 0, 0, 0};
  // Writing the map directly notifies nobody, so the event is raised by hand before the card is
  // tapped again.
  EventManager::TriggerEvent(Events::TeacherData);
  s.Tap("TeacherManagePanel/Panel/Teacher1Button");
  s.Tap("TeacherManagePanel/HirePopup/Panel/HireButton");
  EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], 1);
  s.Tap("TeacherManagePanel/Panel/Teacher2Button");  // no graduate of grade 2
  EXPECT_TRUE(s.Find("TeacherManagePanel/NeedPopup")->activeSelf());
  EXPECT_FALSE(s.Find("TeacherManagePanel/HirePopup")->activeSelf());
  EXPECT_EQ(ClassManager::THIS->floorTotalTeacherlv[0], 1);
}
}  // namespace
