// The first start's prologue, the title and what its start button hands over,
// the push question, the walking chicks and the class-start banner.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "platform/Locale.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "title/GameStartAnimation.h"
#include "title/TitleSetting.h"
#include "title/TutorialManager.h"

namespace {
// Frames in one second of game time; Seconds uses it to turn a duration into steps.
constexpr int kFps = 30;
constexpr float kPage = 2.6f;  // one prologue page's animation

// The school with its intro, as a player's start builds it.
class Intro {
 public:
  // The seed runs inside the build callback, before the scene is built, so the scripts find the
  // saved values when they start. Without a seed the store is that of a first start.
  explicit Intro(const std::function<void()>& seed = nullptr)
      : t(TestScene::Build{}, [&](Scene& s) {
          if (seed) seed();
          GameConfig config{QH_SOURCE_DATA_DIR};
          // This flag is what adds the prologue and title to the school.
          config.intro = true;
          BuildSchoolScene(s, config);
        }) {}
  TestScene t;
  TitleSetting& ts() { return *TitleSetting::THIS; }
  GameObject* Find(const std::string& n) { return ScriptRunner::FindByName(t.scene(), n); }
  // A missing object counts as not shown, and so does an active one under an inactive parent.
  bool Shown(const std::string& n) {
    GameObject* o = Find(n);
    return o && o->activeInHierarchy();
  }
  void Tap(const std::string& n) { TapThrough(t, n); }
  // Adds half a frame before cutting off, so it rounds to the nearest step: 1.1 seconds are 33
  // frames and 2.6 seconds are 78.
  void Seconds(float s) { t.Step(static_cast<int>(s * kFps + 0.5f)); }
  // Opened pages stay active under the later ones, so the count equals the number of the current
  // page.
  int PagesOpen() {
    int n = 0;
    for (GameObject* p : {ts().p01, ts().p02, ts().p03, ts().p04, ts().p05}) n += p->activeSelf();
    return n;
  }
};

// Returns a seed for Intro. The flags are copied into it, since it runs after this function has
// returned; a false flag leaves its key unset.
auto Seen(bool prologue, bool push = false) {
  return [=] {
    if (prologue) PrefArrays::SetBool("TitlePrologue", true);
    if (push) PrefArrays::SetBool("FirstPushSetting", true);
  };
}

TEST(TitlePrologue, PagesOpenByThemselvesTapsMidPageDoNothingAndTheLastOpensTheTitle) {
  Intro in;
  in.t.Step(2);
  ASSERT_TRUE(in.Shown("Prologue"));
  EXPECT_FALSE(in.Shown("TitleScreen"));
  EXPECT_EQ(in.PagesOpen(), 1);
  // Each turn takes 39 + 42 = 81 frames against 78 for a page, so the test falls behind by 3
  // frames a page. On page 5 the tap comes about 1.7 seconds in, still before its end at 2.6.
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE(page);
    in.Seconds(kPage / 2);
    in.Tap("PrologueTap");  // mid-page: ignored
    EXPECT_EQ(in.PagesOpen(), page);
    in.Seconds(kPage / 2 + 0.1f);  // the page's end opens the next one
    // Page 5 has no successor; its end is checked after the loop.
    if (page < 5) {
      EXPECT_EQ(in.PagesOpen(), page + 1);
    }
  }
  EXPECT_FALSE(in.Shown("Prologue"));
  EXPECT_TRUE(in.Shown("TitleScreen"));
  EXPECT_TRUE(in.Shown("TitleChicks"));
  EXPECT_TRUE(PrefArrays::GetBool("TitlePrologue"));
  in.t.Step(2);
  EXPECT_TRUE(in.Shown("PushPopup")) << "the first title asks about notifications";
}

TEST(TitlePrologue, SkipOnPageThreeShowsTheTitleAtOnceAndTheNextStartGoesStraightThere) {
  bool stored = false;
  {
    // The inner scope ends the first game before the second one is built. Only the flag is carried
    // over, as the seed of the next start.
    Intro in;
    in.t.Step(1);
    // Two pages take 5.2 seconds, so 5.7 lands half a second into page 3.
    in.Seconds(2 * kPage + 0.5f);
    ASSERT_EQ(in.PagesOpen(), 3);
    in.Tap("PrologueSkipButton");
    EXPECT_FALSE(in.Shown("Prologue"));
    EXPECT_TRUE(in.Shown("TitleScreen"));
    stored = PrefArrays::GetBool("TitlePrologue");
    EXPECT_TRUE(stored);
  }
  Intro next([&] { PrefArrays::SetBool("TitlePrologue", stored); });
  next.t.Step(1);
  EXPECT_FALSE(next.Shown("Prologue"));
  EXPECT_TRUE(next.Shown("TitleScreen"));
}

TEST(TitleScreen, TheLogoFollowsTheLanguageAndStartWaitsForItsFade) {
  for (auto [lang, sprite] : {std::pair{Language::Korean, "title_logo_ko"},
                              {Language::Japanese, "title_logo"},
                              {Language::English, "title_logo"}}) {
    SCOPED_TRACE(sprite);
    Locale::Set(lang);
    // With both flags set the title comes up at once and no question covers it.
    Intro in(Seen(true, true));
    in.t.Step(2);
    EXPECT_EQ(in.ts().logo->sprite, sprite);
    EXPECT_FALSE(in.ts().nextbutton->IsInteractable());
    EXPECT_FALSE(in.Shown("StartHint"));
    // After two frames the fade has barely begun; 1.1 seconds later the logo must be fully opaque
    // and the button usable.
    EXPECT_LT(in.ts().logo->color.a, 0.2f);
    in.Seconds(1.1f);
    EXPECT_TRUE(in.ts().nextbutton->IsInteractable());
    EXPECT_TRUE(in.Shown("StartHint"));
    EXPECT_FLOAT_EQ(in.ts().logo->color.a, 1);
  }
  Locale::Set(Language::English);
}

TEST(TitleScreen, ThePushQuestionIsAskedOnlyOnTheFirstTitleAndItsAnswerIsTheSwitch) {
  struct Case {
    const char* answer;
    bool agree;
    int notification;
  };
  for (const Case& c : {Case{"PushAgreeButton", true, 1}, Case{"PushDeclineButton", false, 0}}) {
    SCOPED_TRACE(c.answer);
    // The prologue is marked as seen but the question is not, so it appears over the title.
    Intro in(Seen(true));
    Counter* events = nullptr;
    in.t.Step(2);
    // The listener joins a running scene, so it gets a frame of its own before the answer is
    // tapped.
    events = in.t.scene().CreateRoot("listen")->AddComponent<Counter>(Events::PushSetting);
    in.t.Step(1);
    ASSERT_TRUE(in.Shown("PushPopup"));
    // Waits out the logo's fade, so that the tap below fails because of the popup and not because
    // the button is still disabled.
    in.Seconds(1.1f);
    in.Tap("TitleStartButton");  // covered by the question
    EXPECT_TRUE(in.Shown("TitleScreen"));
    in.Tap(c.answer);
    EXPECT_FALSE(in.Shown("PushPopup"));
    EXPECT_EQ(events->seen, std::vector<std::string>{c.agree ? "true" : "false"});
    EXPECT_TRUE(PrefArrays::GetBool("FirstPushSetting"));
    // The default of -1 keeps a stored 0, the answer no, apart from a missing key.
    EXPECT_EQ(PrefsStore::current().GetInt("NotificationSetting", -1), c.notification);
  }
  Intro later(Seen(true, true));
  later.Seconds(3);
  EXPECT_TRUE(later.Shown("TitleScreen"));
  EXPECT_FALSE(later.Shown("PushPopup"));
}

TEST(TitleScreen, StartMarksAReturningPlayerAndHandsANewOneToTheTutorial) {
  struct Case {
    const char* what;
    int classes;
    bool flagged;  // "FirstStartTutorial" stored
    bool tutorial;
  };
  // The tutorial opens only when there is no class and no flag; either of them alone marks a
  // returning player.
  for (const Case& c : {Case{"one class", 1, false, false}, Case{"no class", 0, false, true},
                        Case{"no class, flagged", 0, true, false}}) {
    SCOPED_TRACE(c.what);
    Intro in([&] {
      // Seen and SavedSchool return seeds, so the second pair of brackets runs them here, inside
      // the build.
      Seen(true, true)();
      if (c.classes) SavedSchool(c.classes)();
      if (c.flagged) PrefArrays::SetBool("FirstStartTutorial", true);
    });
    GameObject* tutorial = in.t.scene().CreateRoot("Tutorial");
    tutorial->AddComponent<TutorialManager>();
    tutorial->SetActive(false);
    // The title gets an inactive tutorial to open, so its state after the tap shows which way the
    // start went.
    in.ts().tutorialCanvas = tutorial;
    Counter* hearts = in.t.scene().CreateRoot("listen")->AddComponent<Counter>(Events::HeartAmountChanged);
    in.Seconds(1.2f);
    in.Tap("TitleStartButton");
    EXPECT_FALSE(in.Shown("Title"));
    EXPECT_FALSE(hearts->seen.empty()) << "the currency labels refresh";
    EXPECT_EQ(tutorial->activeSelf(), c.tutorial);
    // The end mark is written for a returning player only. For a new one the key must be absent,
    // not just 0.
    EXPECT_EQ(PrefsStore::current().HasKey("FirstStartTutorial_End"), !c.tutorial);
    if (!c.tutorial) {
      EXPECT_EQ(PrefsStore::current().GetInt("FirstStartTutorial_End"), 1);
    }
  }
}

TEST(TitleChicks, AFullPoolPlacesNoWalkerAndAWalkerReturnsAtTheFarEdge) {
  Intro in(Seen(true, true));
  in.t.Step(2);
  const std::vector<GameObject*>& pool = in.ts().leftchickss;
  // A chick is free when it is inactive, so activating all of them makes the pool full.
  for (GameObject* c : pool) c->SetActive(true);
  // A position away from the start, so that a chick moved by mistake would show.
  pool[2]->transform.localPosition = {400, 300, 0};
  EXPECT_EQ(TitleSetting::SpawnFromPool(pool, in.ts().leftstart), nullptr) << "every chick is walking";
  EXPECT_EQ(pool[2]->transform.localPosition.x, 400);
  // The only free chick now, so it must be the one returned and placed at the start.
  pool[2]->SetActive(false);
  EXPECT_EQ(TitleSetting::SpawnFromPool(pool, in.ts().leftstart), pool[2]);
  EXPECT_EQ(pool[2]->transform.localPosition.x, in.ts().leftstart->transform.localPosition.x);
  // Returns all to the pool, so the walk below begins with a fresh spawn.
  for (GameObject* c : pool) c->SetActive(false);

  // Each side's walker crosses the screen (1080 pixels at 135 a second) and goes back to its pool at the far edge.
  for (const auto* side : {&in.ts().leftchickss, &in.ts().rightchickss}) {
    GameObject* c = (*side)[0];
    // Walkers from the right move towards smaller x; the sign makes the distance positive for both
    // sides.
    const float dir = side == &in.ts().leftchickss ? 1.0f : -1.0f;
    while (!c->activeSelf()) in.t.Step();
    const float from = c->transform.localPosition.x;
    float far = 0;
    int frames = 0;
    // Crossing takes about 1080 / 135 = 8 seconds. The limit of 600 frames ends the loop if a
    // chick never gets back to its pool.
    while (c->activeSelf() && frames < 20 * kFps) {
      in.t.Step();
      ++frames;
      // Keeps the largest distance, so a jump back to the start at the end of the walk would not
      // spoil it.
      far = std::max(far, dir * (c->transform.localPosition.x - from));
    }
    EXPECT_FALSE(c->activeSelf()) << "never reached the edge";
    EXPECT_GT(far, 1080.0f);
    EXPECT_LT(far, 1500.0f);
    // Checks the speed: a walk of 1215 pixels should take 9 seconds, give or take 0.2, which is 6
    // frames.
    EXPECT_NEAR(frames / static_cast<float>(kFps), far / 135.0f, 0.2f);
  }
}

TEST(ClassStartBanner, PlaysInTheDeviceLanguageAndHidesWhenDone) {
  struct Case {
    Language lang;
    const char* animation;
  };
  for (const Case& c : {Case{Language::Korean, "class_start"}, Case{Language::Japanese, "class_start_jp"},
                        Case{Language::English, "class_start_en"}}) {
    SCOPED_TRACE(c.animation);
    Locale::Set(c.lang);
    School s(SavedSchool(1));
    s.t.Step(2);
    GameObject* fx = s.Find("GameStartEffect");
    ASSERT_NE(fx, nullptr);
    EventManager::TriggerEvent(Events::GameStart);
    s.t.Step(2);
    ASSERT_TRUE(fx->activeSelf());
    auto* sg = fx->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(sg->animationName(), c.animation);
    // With the two frames above this makes 64, a little over two seconds, by which time the banner
    // must have hidden itself.
    s.t.Step(2 * kFps + 2);
    EXPECT_FALSE(fx->activeSelf());
  }
  Locale::Set(Language::English);
}

TEST(ClassStartBanner, InTheTutorialsSemesterItsEndOpensTheNextStep) {
  School s;  // a new player's: with a class the tutorial would close itself
  GameObject* tutorial = s.t.scene().CreateRoot("Tutorial");
  auto* tm = tutorial->AddComponent<TutorialManager>();
  GameObject* step = s.t.scene().CreateRoot("Step07");
  step->SetActive(false);
  tm->tutorial_gamePaenl07 = step;
  s.t.Step(2);
  // Set before the event, because the end of the banner opens the next step only during the
  // tutorial's semester.
  tm->nowIntuto = true;
  EventManager::TriggerEvent(Events::GameStart);
  s.t.Step(2 * kFps + 4);
  EXPECT_TRUE(step->activeSelf());
  // The mark is cleared with the step, so a later banner would not open it again.
  EXPECT_FALSE(tm->nowIntuto);
}

TEST(TitleScreen, WithoutTheIntroTheSchoolHasNoTitle) {
  School s;
  s.t.Step(1);
  // The static pointer must be null, not left over from an intro that an earlier test built.
  EXPECT_EQ(TitleSetting::THIS, nullptr);
  EXPECT_EQ(s.Find("TitleScreen"), nullptr);
}
}  // namespace
