#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SchoolFixture.h"
#include "achievements/AchievementManagerV.h"
#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "chicks/AutoStartGarduateButton.h"
#include "chicks/GraduationInfo.h"
#include "chicks/GraduationPanelBuilder.h"
#include "chicks/NewGraduationAlram.h"
#include "platform/Locale.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/InfoPopupManager.h"

namespace {
// The school after a semester of three classes (types 0, 1, 2), with this
// panel in place of the scene's own and opened the way the round controller does.
struct Graduation {
  School s{SavedSchool(3)};
  GameObject* panel = nullptr;
  GraduationInfo* info = nullptr;

  Graduation() {
    s.t.Step();
    panel = BuildGraduationPanel(s.t.scene().Find("Panels"));
    info = panel->GetComponent<GraduationInfo>();
    InfoPopupManager::THIS->graduationInfo = panel;
    if (!AchievementManagerV::THIS) s.t.scene().CreateRoot("Achievements")->AddComponent<AchievementManagerV>();
    AchievementManagerV::THIS->accumulatedChickenTypes.clear();
    MainGameManager& g = s.game();
    g.type_chickenAmount = {{0, {2, 0, 0, 0, 3}}, {1, {3, 2, 0, 0, 0}}, {2, {2, 1, 0, 1, 1}}};
    g.floorHeartAmount = {10, 20, 30};
    g.floorFeatherAmount = {0, 0, 7};
  }
  void Open() {
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, "Graduation");
    s.t.Step();  // the cards fill one frame later
  }
  GraduationInfo_floor* Card(int i) {
    return panel->Find("Panel/Cards/Card_" + std::to_string(i))->GetComponent<GraduationInfo_floor>();
  }
  GameObject* Button(const std::string& n) { return panel->Find("Panel/" + n); }
  // (grade, type) of every live notice.
  std::set<std::pair<int, int>> Notices() {
    std::set<std::pair<int, int>> out;
    for (const auto& c : panel->children())
      if (c->name == "NewGraduateNotice" && !c->destroying()) {
        auto* a = c->GetComponent<NewGraduationAlram>();
        out.insert({a->grade, a->type});
      }
    return out;
  }
};
}  // namespace

TEST(GraduationInfo, OpensWithTotalsAlumniShareAndOneSilhouetteCardPerFinishedClass) {
  struct Case {
    float hearts, feathers;
    const char *heart, *heartShare, *feather, *featherShare;
  };
  for (const Case& c :
       {Case{120, 30, "120", " + 60", "30", " + 15"}, Case{37.5f, 0, "37.5", " + 18.75", "0", " + 0"}}) {
    SCOPED_TRACE(c.heart);
    Graduation g;
    AlumniManager::THIS->동문회lvs[0] = 2;
    AlumniManager::THIS->동문회value[0][2] = 0.5f;
    g.s.game().addheartamount = c.hearts;
    g.s.game().addfeatheramount = c.feathers;
    g.Open();
    ASSERT_TRUE(g.panel->activeSelf());
    EXPECT_EQ(g.info->totalHeart->text, c.heart);
    EXPECT_EQ(g.info->totlaHeart동문회->text, c.heartShare);
    EXPECT_EQ(g.info->totalFeather->text, c.feather);
    EXPECT_EQ(g.info->totalFeather동문회->text, c.featherShare);
    // A semester without feathers plays only the heart effect.
    EXPECT_TRUE(g.info->SGs[0]->gameObject->activeSelf());
    EXPECT_EQ(g.info->SGs[1]->gameObject->activeSelf(), c.feathers > 0);

    EXPECT_EQ(g.info->shownCards(), 3);
    for (int i = 0; i < kGraduationCards; ++i) EXPECT_EQ(g.Card(i)->gameObject->activeSelf(), i < 3) << i;
    GraduationInfo_floor* card = g.Card(2);
    EXPECT_EQ(card->templist, (std::array<int, 5>{0, 0, 1, 3, 4}));
    for (SkeletonAnimation* f : card->SG) EXPECT_EQ(f->color, Color::Black());
    EXPECT_EQ(card->SG[3]->skinName(), g.s.game().LookOf(2, 3)->skin);
    EXPECT_EQ(card->heartAmounttext->text, "30");
    EXPECT_EQ(card->featherAmounttext->text, "7");
    EXPECT_TRUE(g.Button("ShowAllButton")->activeSelf());
    EXPECT_FALSE(g.Button("CloseButton")->activeSelf());
  }
}

TEST(GraduationInfo, RevealAnnouncesEachNewKindOnceAndNeverThePlainChickOfTypesOneToThree) {
  Graduation g;
  AchievementManagerV::THIS->accumulatedChickenTypes[2] = {0, 0, 0, 0, 5};  // grade 4 of type 2 graduated before
  Counter* flow = g.s.Listen(Events::NewGraduate_flow);
  g.Open();

  // One at a time, bottom first; the close control comes after the last card.
  g.info->OneOpen();
  EXPECT_TRUE(g.Card(0)->revealed());
  EXPECT_FALSE(g.Card(1)->revealed());
  EXPECT_EQ(g.Notices(), (std::set<std::pair<int, int>>{{0, 0}, {4, 0}}));
  g.info->OneOpen();
  g.info->OneOpen();
  EXPECT_FALSE(g.Button("ShowOneButton")->activeSelf());
  EXPECT_TRUE(g.Button("CloseButton")->activeSelf());
  // Type 1: grade 1 only; type 2: grades 1 and 3 (0 is the plain chick, 4 graduated before).
  EXPECT_EQ(g.Notices(), (std::set<std::pair<int, int>>{{0, 0}, {4, 0}, {1, 1}, {1, 2}, {3, 2}}));
  EXPECT_EQ(flow->seen.size(), 5u);
  for (SkeletonAnimation* f : g.Card(2)->SG) {
    EXPECT_EQ(f->color, Color::White());
    EXPECT_EQ(f->animationName(), "happy");
  }
  EXPECT_EQ(g.Card(2)->boxes[3]->sprite, g.Card(2)->boximgs[3]);

  // Reopened, the same cards reveal all at once without announcing again;
  // hiding the panel took the notices with it and reset the frames.
  g.info->Close();
  EXPECT_EQ(g.Card(2)->boxes[3]->sprite, g.Card(2)->boximgs[0]);
  g.s.t.Step();
  EXPECT_TRUE(g.Notices().empty());
  g.Open();
  g.Button("ShowAllButton")->GetComponent<::Button>()->Click();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.Card(i)->revealed()) << i;
  EXPECT_TRUE(g.Notices().empty());
  EXPECT_EQ(flow->seen.size(), 5u);
}

// Notices stack at one place, newest in front; only the front one dims what
// is behind, so five new kinds darken the screen no more than one.
TEST(GraduationInfo, StackedNoticesDimTheScreenOnceUntilTheLastIsClosed) {
  Graduation g;
  g.Open();
  g.info->AllOpen();
  auto live = [&] {
    std::vector<GameObject*> out;
    for (const auto& c : g.panel->children())
      if (c->name == "NewGraduateNotice" && !c->destroying()) out.push_back(c.get());
    return out;
  };
  ASSERT_EQ(live().size(), 6u);
  while (!live().empty()) {
    const auto notices = live();
    int dims = 0;
    for (GameObject* n : notices) dims += n->Find("Backdrop")->activeInHierarchy();
    EXPECT_EQ(dims, 1) << notices.size() << " notices";
    EXPECT_TRUE(notices.back()->Find("Backdrop")->activeInHierarchy()) << "the front notice dims";
    notices.back()->Find("Panel/CloseButton")->GetComponent<::Button>()->Click();
    g.s.t.Step();
  }
}

TEST(GraduationInfo, TheAutomaticSwitchRevealsAfterFourSecondsAndClosesOnceAfterEight) {
  for (bool switchOffMidway : {false, true}) {
    SCOPED_TRACE(switchOffMidway);
    Graduation g;
    Counter* ready = g.s.Listen(Events::ReadyToNextRound);
    g.s.game().nowAutoOn = true;
    g.Open();
    g.s.t.Step(110);  // ~3.7 s
    EXPECT_FALSE(g.Card(0)->revealed());
    if (switchOffMidway) g.s.game().nowAutoOn = false;
    g.s.t.Step(15);  // past 4 s
    EXPECT_EQ(g.Card(0)->revealed(), !switchOffMidway);
    EXPECT_TRUE(g.panel->activeSelf());
    g.s.t.Step(150);  // past 8 s and beyond
    EXPECT_EQ(g.panel->activeSelf(), switchOffMidway);
    EXPECT_EQ(ready->seen.size(), switchOffMidway ? 0u : 1u);
  }
}

TEST(GraduationInfo, TheSwitchTogglesAutomaticModeAndShowsItsBubbleForThreeSeconds) {
  School s(SavedSchool(1));
  GameObject* hud = s.t.scene().Find("Panels");
  GameObject* sw = BuildAutoGraduateSwitch(hud, {860, 300})->gameObject;
  s.t.Step();
  auto* a = sw->GetComponent<AutoStartGarduateButton>();
  ASSERT_FALSE(s.game().nowInGame);
  s.game().nowAutoOn = false;
  s.game().vacationchangeAuto = false;
  sw->GetComponent<Button>()->Click();
  EXPECT_TRUE(s.game().nowAutoOn);
  EXPECT_TRUE(s.game().vacationchangeAuto);  // switched on during vacation
  EXPECT_EQ(a->boxImg->sprite, a->boxOnOff[0]);
  EXPECT_EQ(a->SG->animationName(), "box_on");
  EXPECT_TRUE(a->desobj->activeSelf());
  EXPECT_NE(a->des->text.find(" : "), std::string::npos);
  s.t.Step(60);  // 2 s, then a new press restarts the 3 s
  sw->GetComponent<Button>()->Click();
  EXPECT_FALSE(s.game().nowAutoOn);
  EXPECT_EQ(a->boxImg->sprite, a->boxOnOff[1]);
  s.t.Step(60);
  EXPECT_TRUE(a->desobj->activeSelf());
  s.t.Step(40);
  EXPECT_FALSE(a->desobj->activeSelf());
}

// The single-storey view names each chick's grade by its letter, in the player's language.
TEST(GraduationInfo, TheSingleStoreyViewNamesGradesByLetterInEveryLanguage) {
  struct Case {
    Language lang;
    std::vector<std::string> grades;  // type 2 hatched grades 0, 0, 1, 3, 4
  };
  const Case cases[] = {
      {Language::Korean, {"D등급", "D등급", "C등급", "A등급", "S등급"}},
      {Language::English, {"Grade D", "Grade D", "Grade C", "Grade A", "Grade S"}},
      {Language::Japanese, {"Dランク", "Dランク", "Cランク", "Aランク", "Sランク"}},
  };
  for (const Case& c : cases) {
    Locale::Set(c.lang);
    Graduation g;
    g.Open();
    g.info->ShowNowfloorInfo(2);
    std::vector<std::string> shown;
    for (Text* t : g.info->chickenGrades)
      if (!t->text.empty()) shown.push_back(t->text);
    EXPECT_EQ(shown, c.grades);
  }
  Locale::Set(Language::English);
}
