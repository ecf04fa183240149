// The class panels in the school scene, driven as a player would: what they
// show after each purchase, what covers what, and the answer to a refused press.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "building/ClassManager.h"
#include "building/ClassPanels.h"
#include "core/InitScript.h"
#include "platform/render/RenderSystem.h"

namespace {
// A saved school with one finished class at the given level and furniture level.
auto OneClass(int level, int furniture) {
  return [=] {
    SavedSchool(1)();
    PrefArrays::SetIntArray("FloorLVs", {level});
    PrefArrays::SetIntArray("FloorFurnitureLVs", {furniture});
  };
}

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
  Graphic* hit = HitAtCentreOf(s, "ClassLVPanel/Panel/SpecialButton");
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(hit->gameObject->GetComponentInParent<SpecialFurnitureSetting>(), nullptr) << hit->gameObject->name.str();
}
}  // namespace
