// The small helpers: when the rating request comes and what rating does, the
// wide-screen background's scale, the frame-rate saver giving back the rate
// it found, the panel cycler and the test speed switch.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "SchoolFixture.h"
#include "chicks/SpawnChickens.h"
#include "core/PrefArrays.h"
#include "hud/GotoReview.h"
#include "hud/RenderingDownMode.h"
#include "hud/SGBackgroundOptimization.h"
#include "hud/SwitchPanels.h"
#include "hud/testspeedup.h"
#include "platform/Screen.h"
#include "platform/services/Application.h"
#include "platform/ui/Toggle.h"
#include "ui/InfoPopupManager.h"

namespace {
// Holds a started GotoReview with its panel closed, and plays vacations by firing the event
// directly, so no semester has to be run.
class Review {
 public:
  Review() {
    Application::SetCurrent(&app);
    GameObject* o = f.t.scene().CreateRoot("Review");
    panel = o->AddChild("ReviewPanel");
    panel->SetActive(false);
    review = o->AddComponent<GotoReview>();
    review->reviewPanel = panel;
    f.t.Step();
  }
  // The destructor body runs before the members are destroyed, so Application lets go of app while
  // it still exists.
  ~Review() { Application::SetCurrent(nullptr); }
  // The vacation starts (1-based) at which the request opened.
  std::vector<int> Vacations(int count) {
    std::vector<int> opened;
    for (int v = 1; v <= count; ++v) {
      EventManager::TriggerEvent(Events::ReadyToNextRound);
      if (panel->activeSelf()) opened.push_back(v);
      // Closing the panel after each vacation makes the next opening visible as a new one. Left
      // open, it would be listed for every later vacation too.
      panel->SetActive(false);
    }
    return opened;
  }
  // Declared before f, so it is destroyed after the scene that may still use it.
  FakeApplication app;
  CoreFixture f;
  GameObject* panel = nullptr;
  GotoReview* review = nullptr;
};

TEST(GotoReview, AsksAtEverySixthVacationOfARunOncePastSemesterFiveUntilRated) {
  struct Case {
    int semester;
    bool rated;
    std::vector<int> opened;
  };
  // Eighteen vacations hold three full rounds of six. Semester 5 is still too early and 6 is
  // enough, while a stored rating silences even semester 40.
  const Case cases[] = {
      {6, false, {6, 12, 18}},
      {5, false, {}},
      {40, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "semester " << c.semester << (c.rated ? ", rated" : ""));
    Review r;
    r.f.init().totalSemester = c.semester;
    // Written after GotoReview has started, so the case also needs the flag to be noticed later
    // than at start.
    if (c.rated) PrefArrays::SetBool("ReviewSave", true);
    EXPECT_EQ(r.Vacations(18), c.opened);
  }
}

TEST(GotoReview, TheCountRunsFromTheFirstVacationWhateverTheSemesterWas) {
  Review r;
  r.f.init().totalSemester = 3;
  EXPECT_TRUE(r.Vacations(7).empty());
  r.f.init().totalSemester = 6;
  // The seven early vacations were counted though none opened the panel, so the first one in
  // semester 6 asks at once. That restarts the count, and the next request would come at the
  // seventh, just outside these six.
  EXPECT_EQ(r.Vacations(6), std::vector<int>{1}) << "x already stood above 4";
}

TEST(GotoReview, RatingOpensTheGamesWebPageAndTheRequestNeverComesAgain) {
  Review r;
  r.f.init().totalSemester = 9;
  ASSERT_EQ(r.Vacations(6), std::vector<int>{6});
  r.review->Reviewed();
  EXPECT_EQ(r.app.openedUrls,
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=io.quillhaven.game"});
  EXPECT_TRUE(PrefArrays::GetBool("ReviewSave"));
  // Unrated, thirty more vacations would have brought five more requests.
  EXPECT_TRUE(r.Vacations(30).empty());
}

TEST(SGBackgroundOptimization, WideScreensScaleTheBackgroundNarrowOnesKeepIt) {
  struct Case {
    int w, h;
    Vec3 scale;
  };
  // The limit is width / height = 0.625, inclusive: 1000 / 1600 scales and 999 / 1600 does not.
  // Above it x becomes height / width + 1 and y becomes 2, so 1000 x 1600 gives 1.6 + 1 = 2.6.
  const Case cases[] = {
      {1080, 1920, {1, 1, 1}},
      {1200, 1600, {1600.0f / 1200 + 1, 2, 1}},  // 2.333...
      {1000, 1600, {2.6f, 2, 1}},                // exactly 0.625
      {999, 1600, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    Screen::width = c.w;
    Screen::height = c.h;
    TestScene t;
    GameObject* bg = t.scene().CreateRoot("Background");
    bg->AddComponent<SGBackgroundOptimization>();
    t.Step();
    EXPECT_FLOAT_EQ(bg->transform.localScale.x, c.scale.x);
    EXPECT_FLOAT_EQ(bg->transform.localScale.y, c.scale.y);
    EXPECT_FLOAT_EQ(bg->transform.localScale.z, c.scale.z);
  }
}

TEST(RenderingDownMode, APanelDrawsAtTenFramesAndClosingRestoresTheRateItFound) {
  // Three different rates show that the value found on opening is put back, not a fixed one.
  for (int before : {30, 60, 12}) {
    SCOPED_TRACE(before);
    TestScene t;
    GameObject* panel = t.scene().CreateRoot("Panel");
    // The panel is switched off before the component is added, so the component is first enabled
    // by the SetActive(true) below, once the rate to remember has been set.
    panel->SetActive(false);
    panel->AddComponent<RenderingDownMode>();
    Time::targetFrameRate = before;
    panel->SetActive(true);
    EXPECT_EQ(Time::targetFrameRate, 10);
    t.Step();
    panel->SetActive(false);
    EXPECT_EQ(Time::targetFrameRate, before);
  }
}

TEST(RenderingDownMode, SitsOnTheStillPanelsOfTheSchool) {
  School s(SavedSchool(2));
  s.t.Step(2);
  ASSERT_EQ(Time::targetFrameRate, 30);
  for (const char* name : {"SettingPanel", "ReviewPanel", "AlumniFailedPanel"}) {
    SCOPED_TRACE(name);
    GameObject* p = s.t.scene().FindByName(name);
    ASSERT_NE(p, nullptr);
    p->SetActive(true);
    EXPECT_EQ(Time::targetFrameRate, 10);
    EventManager::TriggerEvent(Events::ESCKEY);
    p->SetActive(false);
    EXPECT_EQ(Time::targetFrameRate, 30);
  }
}

TEST(SwitchPanels, EveryToggleChangeShowsTheNextPanelOnly) {
  TestScene t;
  GameObject* o = t.scene().CreateRoot("Cycler");
  auto* toggle = o->AddComponent<Toggle>();
  auto* sw = o->AddComponent<SwitchPanels>();
  for (int i = 0; i < 3; ++i) sw->Panels.push_back(t.scene().CreateRoot("Page" + std::to_string(i)));
  sw->activePanel = 0;
  t.Step();
  // From panel 0 the four clicks wrap round after the third panel. They also flip the toggle on
  // and off in turn, so both directions have to advance the page.
  for (int expected : {1, 2, 0, 1}) {
    toggle->Click();
    EXPECT_EQ(sw->activePanel, expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sw->Panels[i]->activeSelf(), i == expected) << i;
  }
}

TEST(TestSpeedUp, OnlyTheCommandLineShowsItAndTwoPressesRestoreNormalSpeed) {
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag);
    TestScene t(TestScene::Build{}, [flag](Scene& s) {
      SeedSavedSchool(2);
      GameConfig config{QH_SOURCE_DATA_DIR};
      config.testSpeed = flag;
      BuildSchoolScene(s, config);
    });
    t.Step(2);
    GameObject* b = ScriptRunner::FindByName(t.scene(), "TestSpeedButton");
    ASSERT_EQ(b != nullptr, flag);
    if (!flag) continue;
    // Counts BuyBuff events. Each of the two presses below has to send one, hence the two entries
    // expected at the end.
    Counter* buffs = t.scene().CreateRoot("listen")->AddComponent<Counter>(Events::BuyBuff);
    t.Step();
    Text* label = b->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->text, "속도업 꺼짐");
    auto* spawner = ScriptRunner::FindByName(t.scene(), "Egg")->GetComponent<SpawnChickens>();
    MainGameManager::THIS->GameStartButton();
    t.Step();
    b->GetComponent<Button>()->Click();
    EXPECT_EQ(testspeedup::testup, 10);
    EXPECT_EQ(label->text, "속도업 켜짐");
    // Set to zero so that the count after a single egg tap is exactly what that tap added.
    spawner->tapcount = 0;
    spawner->SpawnButton();
    EXPECT_EQ(spawner->tapcount, 10) << "one egg tap counts ten";
    // The second press also puts the static factor back to 1, which would otherwise carry over
    // into later tests.
    b->GetComponent<Button>()->Click();
    EXPECT_EQ(testspeedup::testup, 1);
    EXPECT_EQ(label->text, "속도업 꺼짐");
    EXPECT_EQ(buffs->seen.size(), 2u);
  }
}
}  // namespace
