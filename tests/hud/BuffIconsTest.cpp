// The boost icons in the school as built: the bubble's 5 s after the last of
// two taps, the alumni row behind its toggle, and the star icons of the hall.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "alumni/AlumniManager.h"
#include "core/TotalTextManager.h"
#include "hud/AlumniBuffIcon.h"
#include "hud/BufficonController.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
using UI = TotalTextManager::UITexts;

std::string Ui(int n) { return TotalTextManager::THIS->ReturnUIstring(n); }

// A saved school whose alumni effects stand at `levels`.
auto WithAlumni(std::vector<int> levels) {
  // The levels are captured by value because the returned function runs after this call has ended.
  // They are written after the seed, so nothing the seed stores under the same key can replace
  // them.
  return [levels] {
    SeedSavedSchool(2);
    PrefArrays::SetIntArray("동문회lvs", levels);
  };
}

TEST(BuffIcons, TwoTapsASecondApartKeepTheSecondTextFiveSecondsAfterTheSecondTap) {
  School s(SavedSchool(2));
  s.t.Step(2);
  GameObject* bubble = s.Find("BoostIcons/BuffBubble");
  ASSERT_NE(bubble, nullptr);
  Text* text = bubble->Find("Text")->GetComponent<Text>();
  s.Tap("AutoGraduateBuff");
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(text->text, Ui(UI::버프_자동졸업) + "\n" + Ui(UI::버프_무제한));
  s.t.Step(30);  // 1 s
  s.Tap("AutoHatchBuff");
  EXPECT_EQ(text->text, Ui(UI::버프_자동부화) + "\n" + Ui(UI::버프_무제한));
  // At 30 steps a second, 140 steps are about 4.67 s after the second tap but 5.67 s after the
  // first. A hide still pending from the first tap would have closed the bubble by now. Twelve
  // more steps reach 5.07 s.
  s.t.Step(140);  // 4.7 s after the second tap: past the first tap's 5 s
  EXPECT_TRUE(bubble->activeSelf());
  s.t.Step(12);
  EXPECT_FALSE(bubble->activeSelf());
}

TEST(BuffIcons, AnUnknownBoostReshowsTheBubbleOnlyDuringASemester) {
  School s(SavedSchool(2));
  s.t.Step(2);
  auto* c = s.Find("BoostIcons")->GetComponent<BufficonController>();
  GameObject* bubble = c->buffDesobj;
  c->BuffButtonClick(1);
  const std::string autoStart = c->buffDestext->text;
  EXPECT_EQ(autoStart, Ui(UI::버프_자동시작) + "\n" + Ui(UI::버프_무제한));
  // 160 steps are 5.33 s, so the bubble has closed and a later reopening can only come from the
  // call with 7.
  s.t.Step(160);
  ASSERT_FALSE(bubble->activeSelf());
  c->BuffButtonClick(7);
  EXPECT_FALSE(bubble->activeSelf()) << "between semesters";
  s.game().nowInGame = true;
  c->BuffButtonClick(7);
  EXPECT_TRUE(bubble->activeSelf());
  // A number without a text of its own leaves the label alone, so the reopened bubble still shows
  // the text of the last known boost.
  EXPECT_EQ(c->buffDestext->text, autoStart);
  s.game().nowInGame = false;
}

TEST(BuffIcons, TheToggleShowsTheRaisedEffectsOnlyAndFlipsItsArrowEitherWay) {
  struct Case {
    std::vector<int> levels;
    std::vector<bool> shown;  // icons 0..5: effects 0..4 and 6
  };
  // In the second row effects 1, 4, 5 and 7 are raised, but only icons 1 and 4 open, since effects
  // 5 and 7 have no icon in this row. In the third row effect 6 opens icon 5.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false}},
      {{0, 2, 0, 0, 1, 3, 0, 4}, {false, true, false, false, true, false}},
      {{1, 0, 0, 0, 0, 0, 5, 0}, {true, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.levels));
    School s(WithAlumni(c.levels));
    s.t.Step(2);
    auto* b = s.Find("BoostIcons")->GetComponent<BufficonController>();
    // The loops below index both vectors by the same k, so differing sizes have to stop the test
    // here.
    ASSERT_EQ(b->buffIcons_onoff.size(), c.shown.size());
    EXPECT_EQ(b->tempOnOffbutton->text, ">");
    s.Tap("AlumniBuffToggle");
    for (size_t k = 0; k < c.shown.size(); ++k) EXPECT_EQ(b->buffIcons_onoff[k]->activeSelf(), c.shown[k]) << k;
    EXPECT_EQ(b->tempOnOffbutton->text, "<");
    s.Tap("AlumniBuffToggle");
    for (GameObject* o : b->buffIcons_onoff) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(b->tempOnOffbutton->text, ">");
  }
}

TEST(BuffIcons, AnAlumniIconTellsItsEffectsNameAndDescription) {
  School s(WithAlumni({0, 0, 0, 0, 0, 0, 2, 0}));
  s.t.Step(2);
  s.Tap("AlumniBuffToggle");
  s.Tap("AlumniBuff5");  // the last icon stands for effect 6
  auto* b = s.Find("BoostIcons")->GetComponent<BufficonController>();
  EXPECT_TRUE(b->buffDesobj->activeSelf());
  EXPECT_EQ(b->buffDestext->text,
            TotalTextManager::THIS->alumni_name[6] + "\n" + TotalTextManager::THIS->alumni_des[6]);
}

TEST(BuffIcons, TheHallsStarIconsOpenForTheirRaisedEffectsAndHideTheBubbleWithTheHall) {
  School s(WithAlumni({0, 0, 0, 0, 0, 3, 0, 0}));
  s.t.Step(2);
  GameObject* hall = s.Find("AlumniHall");
  hall->SetActive(true);
  s.t.Step();
  auto* icons = hall->Find("TopBar/StarBuffs")->GetComponent<AlumniBuffIcon>();
  ASSERT_EQ(icons->SGs.size(), 2u);
  // The first star icon stands for effect 5, raised to 3 here, and the second for effect 7, still
  // at 0.
  EXPECT_EQ(icons->SGs[0]->animationName(), "box_on");
  EXPECT_EQ(icons->SGs[1]->animationName(), "box_off");
  // This icon is still "box_off", so the tap also shows that an effect at level 0 can be read
  // about.
  s.Tap("StarBuffs/StarBuff7");
  EXPECT_TRUE(icons->buffDesobj->activeSelf());
  EXPECT_EQ(icons->buffDestext->text,
            TotalTextManager::THIS->alumni_name[7] + "\n" + TotalTextManager::THIS->alumni_des[7]);
  AlumniManager::THIS->동문회lvs[7] = 1;
  // The level was written directly, and this event is what makes the icons look at it again. No
  // step lies in between, so the animation changes within the call.
  EventManager::TriggerEvent(Events::BuyBuff);
  EXPECT_EQ(icons->SGs[1]->animationName(), "box_on");
  hall->SetActive(false);
  // activeSelf is the bubble's own switch, which would stay on if merely its parent were turned
  // off. The bubble has to be closed itself, or it would be back when the hall reopens.
  EXPECT_FALSE(icons->buffDesobj->activeSelf());
}
}  // namespace
