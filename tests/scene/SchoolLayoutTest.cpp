// The school's view: what the player just bought comes into view, and the
// egg never rests under the bottom controls during a semester.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "round/InitScript.h"

namespace {
Rect CanvasBox(GameObject* o) {
  const auto* g = o->GetComponent<Graphic>();
  return RenderSystem::CanvasRect(o, g->size);
}

bool Overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

TEST(SchoolLayout, ANewlyBoughtStoreyComesIntoViewBelowTheTopBar) {
  School s(SavedSchool(4));
  s.t.Step(2);
  InitScript::THIS->AddHeart(1e7f);
  s.Tap("Floor5/PlusButton");  // the camera is still at the ground floor
  s.Tap("NewClassPanel/Panel/ConfirmButton");
  s.t.Step(3);
  const Rect top = CanvasBox(s.Find("HUD/TopBar"));
  for (const char* part : {"Floor5/InstantButton", "Floor5/Level"}) {
    GameObject* o = s.Find(part);
    ASSERT_TRUE(o->activeInHierarchy()) << part;
    const Rect r = CanvasBox(o);
    EXPECT_GE(r.y, 0) << part;
    EXPECT_LE(r.y + r.h, top.y) << part << " is under the top bar";
  }
}

// Finishing a storey opens the next building site; its plus button must not
// appear under the top bar, from the first site above the ground to the last.
TEST(SchoolLayout, TheSiteAStoreyOpensWhenFinishedComesIntoViewBelowTheTopBar) {
  for (int built : {1, 7, 13}) {
    SCOPED_TRACE(built);
    School s(SavedSchool(built));
    s.t.Step(2);
    InitScript::THIS->AddHeart(1e12f);
    InitScript::THIS->AddFeather(1e9f);
    const std::string next = "Floor" + std::to_string(built + 1) + "/";
    const std::string site = "Floor" + std::to_string(built + 2) + "/PlusButton";
    s.Tap(next + "PlusButton");
    s.Tap("NewClassPanel/Panel/ConfirmButton");
    s.t.Step(3);
    s.Tap(next + "InstantButton");
    s.Tap("InstantBuildCompletePanel/Panel/ConfirmButton");
    s.t.Step(3);
    GameObject* plus = s.Find(site);
    ASSERT_TRUE(plus->activeInHierarchy()) << site;
    const Rect r = CanvasBox(plus);
    EXPECT_GE(r.y, 0) << site;
    EXPECT_LE(r.y + r.h, CanvasBox(s.Find("HUD/TopBar")).y) << site << " is under the top bar";
    // The top-most storey once bought shows its finish-now control clear too.
    if (built != 13) continue;
    s.Tap(site);
    s.Tap("NewClassPanel/Panel/ConfirmButton");
    s.t.Step(3);
    const Rect b = CanvasBox(s.Find("Floor15/InstantButton"));
    EXPECT_LE(b.y + b.h, CanvasBox(s.Find("HUD/TopBar")).y);
  }
}

TEST(SchoolLayout, DuringASemesterTheEggDoesNotRestUnderTheSpeedUpButton) {
  School s(SavedSchool(1));
  s.t.Step(2);
  s.Tap("StartButton");
  GameObject* egg = s.Find("Egg");
  GameObject* speed = s.Find("SpeedUpButton");
  ASSERT_TRUE(speed->activeInHierarchy());
  for (float scroll : {200.0f, 330.0f, 450.0f}) {
    Camera::main->gameObject->transform.localPosition.y = -330;
    Camera::main->ScrollBy(scroll);  // as a drag would
    s.t.Step(30);
    EXPECT_FALSE(Overlap(CanvasBox(egg), CanvasBox(speed))) << "after scrolling " << scroll;
  }
}

// The boost icons stay on the left edge while the storeys scroll under them:
// no storey's level label may pass under one, new storey included.
TEST(SchoolLayout, StoreyLevelLabelsStayClearOfTheBoostIconsAtEveryScroll) {
  School s(SavedSchool(4));
  s.t.Step(2);
  InitScript::THIS->AddHeart(1e7f);
  s.Tap("Floor5/PlusButton");
  s.Tap("NewClassPanel/Panel/ConfirmButton");
  s.t.Step(3);
  const char* icons[] = {"AutoGraduateBuff", "AutoStartBuff", "AutoHatchBuff", "AlumniBuffToggle"};
  // Down to the ground and back up to the top, as drags would.
  for (int step = 0; step < 36; ++step) {
    if (step > 0) Camera::main->ScrollBy(step <= 12 ? -200.0f : 200.0f);
    s.t.Step(2);
    for (int n = 1; n <= 5; ++n) {
      const std::string label = "Floor" + std::to_string(n) + "/Level";
      for (const char* icon : icons)
        EXPECT_FALSE(Overlap(CanvasBox(s.Find(label)), CanvasBox(s.Find(icon))))
            << label << " under " << icon << " at scroll step " << step;
    }
  }
}
}  // namespace
