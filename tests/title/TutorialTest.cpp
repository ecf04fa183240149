// The first-run tutorial over the real school: its steps in order, each
// pointing at the control the player then uses for real, what ends them,
// step 08's slow time, skip, and what holds back while it runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SchoolFixture.h"
#include "achievements/AchievenmentStack.h"
#include "building/ClassManager.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "core/TotalTextManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/render/RenderSystem.h"
#include "round/InitScript.h"
#include "title/TitleSetting.h"
#include "title/TutorialManager.h"

namespace {
// Seconds() turns play time into frames with this rate, and the limits of the play loops are
// multiples of it, so it has to match the frame length that TestScene steps by.
constexpr int kFps = 30;
// Each entry is what follows "TutorialStep" in a panel's name. The list is compared whole with the
// steps seen in play, so a new, dropped or moved step has to be entered here at its place.
const std::vector<std::string> kSteps = {"00", "01",   "02", "03", "04", "05", "06", "06_1", "07", "08",
                                         "09", "09_1", "10", "11", "12", "13", "14", "15",   "16"};

// A new player's first start, from the title on (prologue seen, push answered).
class Tuto {
 public:
  // The seed runs after the two title flags are set and before the scene is built, so a test can
  // put a saved school in place that the scene then finds at its start. Another data folder can be
  // passed to play with changed tables.
  explicit Tuto(const std::function<void()>& seed = nullptr, const std::string& data = QH_SOURCE_DATA_DIR)
      : t(TestScene::Build{}, [&](Scene& s) {
          PrefArrays::SetBool("TitlePrologue", true);
          PrefArrays::SetBool("FirstPushSetting", true);
          if (seed) seed();
          GameConfig config{data};
          config.intro = true;
          BuildSchoolScene(s, config);
        }) {
    Seconds(1.2f);
    TapThrough(t, "TitleStartButton");
    t.Step(2);
  }
  TestScene t;
  // Read afresh at each call and not kept in a field, because THIS becomes null once the tutorial
  // is skipped or closed.
  TutorialManager* tm() { return TutorialManager::THIS; }
  GameObject* Find(const std::string& n) { return ScriptRunner::FindByName(t.scene(), n); }
  // The added 0.5 rounds to the nearest frame instead of cutting down: 1.2 s gives 36 frames and
  // 52 s gives 1560. These are frames of play, so at a time scale of 0.1 those 52 s pass as 5.2 s
  // of scaled time.
  void Seconds(float s) { t.Step(static_cast<int>(s * kFps + 0.5f)); }
  // The active step's panel number ("07", "06_1"), or "" between steps and after the end.
  std::string Active() {
    // Running() has to be asked first, since tm() may be null after the end and ActiveStep() is
    // called through it.
    if (!TutorialManager::Running()) return "";
    const TutorialStep* s = tm()->ActiveStep();
    // Cutting the 12 characters of "TutorialStep" turns "TutorialStep06_1" into "06_1", the form
    // used in kSteps.
    return s ? std::string(s->gameObject->name).substr(std::string("TutorialStep").size()) : "";
  }
  // One player move on the active step: taps what it points at; else a frame passes.
  void Move() {
    // The order of the choices below matters: a visible note or finish button comes first, then an
    // object that the step has moved, then the highlighted control. With none of them to tap, a
    // frame passes, which lets steps that wait for the school go on.
    TutorialStep* s = TutorialManager::Running() ? tm()->ActiveStep() : nullptr;
    if (!s) return t.Step();
    const std::string panel = s->gameObject->name;
    for (const char* note : {"/HatchedNote", "/FinishButton"})
      if (GameObject* n = Find(panel + note); n && n->activeInHierarchy()) return TapThrough(t, panel + note);
    // A moved object is either the egg, which is tapped by its name, or a chick, whose question
    // popup has to be hit instead of the chick itself.
    if (GameObject* moved = s->moved()) {
      if (moved->name == "Egg") return TapThrough(t, "Egg");
      return TapPopupOf(moved);
    }
    // The path starts at the panel, so the tap is aimed at the copy inside the step and not at a
    // control of the same name elsewhere in the school.
    if (GameObject* c = s->highlight(); c && c->activeInHierarchy()) return TapThrough(t, panel + "/" + c->name);
    t.Step();
  }
  // Presses by position, because a popup belongs to one chick and a name would not tell which. The
  // centre is measured once, before the press, so press and release hit the same point even if
  // something moves in the frame between them.
  void TapPopupOf(GameObject* chick) {
    auto* cc = chick->GetComponent<ChickController>();
    // A fatal assertion leaves just this helper, not the test that called it, and it needs a
    // function returning void, as this one and Move() are.
    ASSERT_NE(cc, nullptr);
    const Vec2 c = RenderSystem::CanvasRect(cc->randomPopup, {0, 0}).center();
    Input::pointerPosition = c;
    Input::pointerDown = Input::pointerHeld = true;
    PointerInput::Process(t.scene());
    t.Step();
    Input::BeginFrame();
    Input::pointerPosition = c;
    Input::pointerUp = true;
    PointerInput::Process(t.scene());
    t.Step();
    Input::BeginFrame();
  }
  // Plays the tutorial until step `id` is active (or gives up after a few minutes of play).
  bool RunTo(const std::string& id) {
    // The limit is 400 * 30 = 12,000 moves. The step is checked before each move, so one that is
    // already open returns at once with nothing tapped. Play goes forward only: asking for a step
    // that is over runs to the limit and returns false.
    for (int i = 0; i < 400 * kFps; ++i) {
      if (Active() == id) return true;
      Move();
    }
    return false;
  }
  void Back() {
    // The key is down for a single frame; BeginFrame() then starts the next input frame, so later
    // steps do not see the same press again.
    Input::backKeyDown = true;
    t.Step();
    Input::BeginFrame();
  }
};

TEST(Tutorial, ANewPlayerIsLedThroughAllStepsInOrderAndTheEndIsStored) {
  Tuto tu;
  ASSERT_TRUE(TutorialManager::Running());
  std::vector<std::string> seen;
  for (int i = 0; i < 600 * kFps && TutorialManager::Running(); ++i) {
    const std::string a = tu.Active();
    // A step stays active over many frames, so its number is noted only when it differs from the
    // last one noted, and the gaps between steps are passed over. A step that came back after
    // another one would be noted twice and break the comparison below.
    if (!a.empty() && (seen.empty() || seen.back() != a)) seen.push_back(a);
    tu.Move();
  }
  EXPECT_EQ(seen, kSteps);
  EXPECT_FALSE(TutorialManager::Running()) << "the last step closes the root";
  EXPECT_EQ(PrefsStore::current().GetInt("FirstStartTutorial_End"), 1);
  EXPECT_EQ(InitScript::THIS->totalclass, 2);
  EXPECT_EQ(FloorsManager::THIS->nowCompleted.size(), 2u) << "the second class was finished at once";
  EXPECT_EQ(ClassManager::THIS->floorlv[0], 2) << "levelled once in step 04";
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(tu.Find("Egg")->parent()->name, "Ground") << "the egg is back home";
}

TEST(Tutorial, EachStepBlocksTheRestOfTheScreenButItsCopyWorks) {
  Tuto tu;
  // Both taps below aim at the real controls and not at the step's copies. The first must change
  // nothing, while the second must end step 00, because the copy lies over the same spot.
  ASSERT_TRUE(tu.RunTo("00"));
  tu.t.Step(2);
  // The real building site is covered; the settings button too.
  TapThrough(tu.t, "SettingsButton");
  EXPECT_FALSE(tu.Find("SettingPanel")->activeInHierarchy());
  TapThrough(tu.t, "Floor1/PlusButton");
  EXPECT_EQ(tu.Active(), "01") << "a tap on the site where its copy sits is the copy's";
}

TEST(Tutorial, StepEightSlowsTimeAndRestoresTheScaleItFound) {
  struct Case {
    const char* what;
    float before;
    bool speedUpEnds;  // a speed-up tapped just before ends during the step
    // The scale expected once the step is over. In the third case it is 1 and not 1.7, because the
    // speed-up that was running when the step opened has ended by then, and its speed must not
    // come back.
    float after;
  };
  for (const Case& c : {Case{"normal speed", 1, false, 1}, Case{"test speed", 2.5f, false, 2.5f},
                        Case{"a speed-up in flight", 1.7f, true, 1}}) {
    SCOPED_TRACE(c.what);
    Tuto tu;
    ASSERT_TRUE(tu.RunTo("07"));
    while (tu.Active() == "07") tu.Move();
    // Set in the gap after step 07 and before step 08 opens, since the step gives back the scale
    // it finds on opening.
    Time::timeScale = c.before;
    if (c.speedUpEnds) MainGameManager::THIS->GameIngButton();
    ASSERT_TRUE(tu.RunTo("08"));
    tu.t.Step(2);
    if (c.speedUpEnds) {
      // Four seconds of frames at a tenth of the speed are 0.4 s of scaled time, enough for the
      // 0.3 s to run out while the step is still open. The scale must then still read 0.1.
      tu.Seconds(4);  // the 0.3 s speed-up ends within the slowed time
    }
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    ASSERT_NE(tu.tm()->ActiveStep()->moved(), nullptr) << "the chick is over the panel";
    tu.Move();
    EXPECT_EQ(tu.Active(), "");
    EXPECT_FLOAT_EQ(Time::timeScale, c.after);
    // The scale is global and outlives the scene, so without this the 2.5 of the second case would
    // carry over into the next school.
    Time::timeScale = 1;
  }
}

TEST(Tutorial, TheChickOfStepEightGoesBackToItsPlaceAndWalksOn) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("08"));
  tu.t.Step(2);
  GameObject* chick = tu.tm()->ActiveStep()->moved();
  ASSERT_NE(chick, nullptr);
  EXPECT_EQ(chick->parent(), tu.tm()->tutorial_gamePaenl08);
  auto* cc = chick->GetComponent<ChickController>();
  // Read while the chick still hangs on the panel, to compare after the tap. Were the chick
  // switched off with the closing panel, its storey would not survive, so it has to leave the
  // panel first.
  const int storey = cc->nowFloornum;
  ASSERT_EQ(storey, 1);
  tu.Move();
  EXPECT_EQ(cc->nowFloornum, storey) << "the chick was not switched off and on with the panel";
  ASSERT_NE(chick->parent(), tu.tm()->tutorial_gamePaenl08);
  // Looks for a storey anywhere among the ancestors, so the test does not depend on which object
  // under the floor the chick is hung on.
  EXPECT_NE(chick->GetComponentInParent<Floor>(), nullptr);
  EXPECT_TRUE(chick->GetComponent<BoxCollider2D>()->enabled()) << "its contacts are live again";
}

TEST(Tutorial, AQuestionPopupThatGoesByItselfEndsStepEightAndTheSpeedComesBack) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("08"));
  tu.t.Step(2);
  GameObject* chick = tu.tm()->ActiveStep()->moved();
  ASSERT_NE(chick, nullptr);
  // 52 s at a scale of 0.1 are 5.2 s for the popup, just over its 5, so it closes with no tap.
  tu.Seconds(52);  // untapped: its 5 seconds run out, at a tenth of the speed
  ASSERT_FALSE(chick->GetComponent<ChickController>()->randomPopup->activeSelf());
  EXPECT_EQ(tu.Active(), "");
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_NE(chick->GetComponentInParent<Floor>(), nullptr);
  EXPECT_TRUE(tu.RunTo("09")) << "the semester still ends in step 09";
}

TEST(Tutorial, AnAchievementNoticeWaitsWhileAStepIsReadAndShowsBetweenSteps) {
  // Notices sit in a top corner, over the tutorial: one there would cover the copy of a
  // control under it (the second storey's finish-now button in step 14).
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("00"));
  tu.t.Step(2);
  auto* stack = tu.t.scene().FindObjectOfType<AchievenmentStack>(true);
  ASSERT_NE(stack, nullptr);
  // Scheduled while step 00 is open, so the notice has to wait. That it shows after 06_1 proves it
  // was held back and not dropped.
  stack->ScheduleAchievementDisplay(0);
  tu.t.Step(2);
  EXPECT_EQ(stack->VisibleCount(), 0);
  tu.Move();
  EXPECT_EQ(tu.Active(), "01");
  ASSERT_TRUE(tu.RunTo("06_1"));
  while (tu.Active() == "06_1") tu.Move();
  tu.t.Step(2);
  EXPECT_GT(stack->VisibleCount(), 0) << "with no step on screen the notice shows";
  ASSERT_TRUE(tu.RunTo("07"));
  tu.t.Step(1);
  EXPECT_EQ(stack->VisibleCount(), 0) << "and waits again for the next one";
}

TEST(Tutorial, APopupWhileTheHatchNoteIsUpOpensStepEightAndLeavesNoPopupsForcedAfter) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("07"));
  GameObject* note = tu.Find("TutorialStep07/HatchedNote");
  // The note is checked before each move, and the loop stops as soon as it is up. One more Move()
  // would tap it away, as notes come first there, and the test needs it open.
  for (int i = 0; i < 60 * kFps && !note->activeSelf(); ++i) tu.Move();
  ASSERT_TRUE(note->activeSelf());
  // The player reads on; the first chick asks its question meanwhile.
  GameObject* chick = nullptr;
  // The pool also holds chicks that are not in play, so the active ones are picked out; with
  // several, the last one found is used.
  for (GameObject* c : ObjectPooler::THIS->pooledChickens)
    if (c->activeInHierarchy()) chick = c;
  ASSERT_NE(chick, nullptr);
  auto* cc = chick->GetComponent<ChickController>();
  cc->stopMove = true;
  cc->randomPopup->SetActive(true);
  // Checked with no frame in between: switching the popup on has to open step 08 at once, while
  // step 07 is still open beneath it.
  EXPECT_TRUE(tu.tm()->tutorial_gamePaenl08->activeSelf());
  tu.t.Step(3);
  tu.Move();  // step 08 is over the note: the popup is answered first
  EXPECT_FALSE(tu.tm()->tutorial_gamePaenl08->activeSelf());
  TapThrough(tu.t, "TutorialStep07/HatchedNote");
  EXPECT_FALSE(tu.tm()->tutorial_gamePaenl07->activeSelf());
  EXPECT_FALSE(tu.tm()->popup) << "nothing would clear it: every later popup check would succeed";
}

TEST(Tutorial, ASecondAllGraduatedDoesNotReopenStepNine) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("10"));
  // Raised by hand after step 09 is over, to stand for a later semester's end.
  EventManager::TriggerEvent(Events::AllGraduated);
  tu.t.Step(2);
  EXPECT_EQ(tu.Active(), "10");
  EXPECT_FALSE(tu.tm()->tutorial_gamePaenl09->activeSelf());
}

TEST(Tutorial, StepFourteenEndsOnAnyPanelOpening) {
  for (const char* key : {"InstantBuildComplete", "Settings", "FestivalDescription", "SkinPanel"}) {
    SCOPED_TRACE(key);
    // A new school for each key, because step 14 can end just once in a playthrough. The keys
    // belong to different panels, and the step must end whichever of them opens.
    Tuto tu;
    ASSERT_TRUE(tu.RunTo("14"));
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, key);
    // No frame is stepped after the event, so the change from 14 to 15 has to happen inside
    // TriggerEvent().
    EXPECT_EQ(tu.Active(), "15");
  }
}

TEST(Tutorial, TheBackKeyDoesNothingDuringAnyStep) {
  Tuto tu;
  // Listens from the start to the end of the test, so an ESCKEY event raised at any moment of the
  // play up to step 15 is caught, not just one right after a press.
  Counter* esc = tu.t.scene().CreateRoot("listen")->AddComponent<Counter>(Events::ESCKEY);
  // The steps are listed in the order of play, since RunTo() cannot go back to an earlier one.
  for (const char* id : {"00", "01", "03", "05", "07", "10", "13", "15"}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(tu.RunTo(id));
    tu.t.Step(2);
    tu.Back();
    tu.t.Step(1);
    EXPECT_EQ(tu.Active(), id);
  }
  EXPECT_TRUE(esc->seen.empty());
}

TEST(Tutorial, SkipAtStepThreeStoresTheEndRemovesTheTutorialAndTheDailyRewardCheckStarts) {
  // Made before the school, so that the log lines of the start are captured too and the check
  // before the skip covers them.
  LogCapture log;
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("03"));
  tu.t.Step(2);
  ASSERT_TRUE(tu.Find("ClassManagePanel")->activeInHierarchy());
  EXPECT_FALSE(log.Contains("no daily reward")) << "the daily rewards wait for the tutorial";
  TapThrough(tu.t, "TutorialSkipButton");
  tu.t.Step(2);
  EXPECT_TRUE(log.Contains("no daily reward")) << "their check ran once the tutorial was skipped";
  EXPECT_EQ(TutorialManager::THIS, nullptr);
  EXPECT_EQ(tu.Find("TutorialStep03"), nullptr);
  EXPECT_EQ(PrefsStore::current().GetInt("FirstStartTutorial_End"), 1);
  // The game is the player's again: the management panel closes on the back key.
  tu.Back();
  EXPECT_FALSE(tu.Find("ClassManagePanel")->activeInHierarchy());
}

TEST(Tutorial, SkipWhileTheChickIsOverStepEightPutsItBackAndTheSpeedWithIt) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("08"));
  tu.t.Step(2);
  // Taken before the skip, because the tutorial and its steps are gone afterwards and the chick
  // can no longer be asked for through them.
  GameObject* chick = tu.tm()->ActiveStep()->moved();
  ASSERT_NE(chick, nullptr);
  const int storey = chick->GetComponent<ChickController>()->nowFloornum;
  tu.t.Step(2);  // the text (and skip with it) has moved away from the chick
  TapThrough(tu.t, "TutorialSkipButton");
  tu.t.Step(1);
  EXPECT_EQ(TutorialManager::THIS, nullptr);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_NE(chick->GetComponentInParent<Floor>(), nullptr) << "back on its storey, not destroyed with the panel";
  EXPECT_EQ(chick->GetComponent<ChickController>()->nowFloornum, storey) << "not switched off on the way";
  EXPECT_EQ(PrefsStore::current().GetInt("FirstStartTutorial_End"), 1);
}

TEST(Tutorial, AReturningPlayerWithOneClassNeverSeesStepZero) {
  Tuto tu(SavedSchool(1));
  tu.t.Step(3);
  EXPECT_EQ(TutorialManager::THIS, nullptr);
  GameObject* root = tu.Find("Tutorial");
  ASSERT_NE(root, nullptr);
  // Find() returns inactive objects as well, so the root is there to be looked at although the
  // tutorial never started.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(PrefsStore::current().GetInt("FirstStartTutorial_End"), 1);
  // Even handed the tutorial, a school with a class closes it before step 00.
  PrefsStore::current().DeleteKey("FirstStartTutorial_End");
  root->SetActive(true);
  EXPECT_FALSE(tu.Find("TutorialStep00")->activeSelf());
  tu.t.Step(2);
  EXPECT_EQ(tu.Find("TutorialStep00"), nullptr) << "the root is destroyed";
  EXPECT_EQ(TutorialManager::THIS, nullptr);
}

TEST(Tutorial, BetweenStepsTheAutomaticSwitchHoldsBack) {
  Tuto tu;
  ASSERT_TRUE(tu.RunTo("07"));
  while (tu.Active() == "07") tu.Move();
  ASSERT_EQ(tu.Active(), "") << "between steps the semester is the player's";
  // No step covers the screen here, so the tap does reach the real button, and the refusal has to
  // come from the switch itself.
  TapThrough(tu.t, "AutoStartButton");
  EXPECT_FALSE(MainGameManager::THIS->nowAutoOn) << "it would end the semester before step 09";
  EXPECT_TRUE(tu.RunTo("09"));
}
}  // namespace

TEST(TutorialTexts, ATableWithMissingRowsLeavesEmptyLabelsWithOneLogLineAndTheStepsGoOn) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder, and a leftover
  // folder of that name is removed first.
  const fs::path dir = fs::temp_directory_path() / ("qh-tutorial-texts-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(QH_SOURCE_DATA_DIR, dir, fs::copy_options::recursive);
  {
    // Lines 0 to 4 only.
    std::ifstream in(dir / "Tutorial.csv");
    std::string kept, line;
    // Six lines are the heading and the five rows 0 to 4, so the rows from 5 on are missing.
    for (int i = 0; i < 6 && std::getline(in, line); ++i) kept += line + "\n";
    // Closed before the same file is opened again and cut to nothing for writing.
    in.close();
    std::ofstream(dir / "Tutorial.csv", std::ios::trunc) << kept;
  }
  LogCapture log;
  {
    // Lives in an inner block so that the school is gone before its data folder is removed at the
    // end.
    Tuto tu(nullptr, dir.string());
    ASSERT_TRUE(TutorialManager::Running());
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the log lines with the message. All missing rows
    // must share one line.
    for (const std::string& l : log.Lines()) lines += l.find("tutorial table has no text") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("lines 5, 6, 7")) << "it names the lines";
    auto text = [&](const std::string& n) { return tu.Find(n)->GetComponent<Text>()->text; };
    ASSERT_TRUE(tu.RunTo("01"));
    EXPECT_FALSE(text("TutorialStep00/Bubble/Text").empty());
    // Steps with no text still point and end as before.
    ASSERT_TRUE(tu.RunTo("06"));
    EXPECT_EQ(text("TutorialStep06/Bubble/Text"), "");
    ASSERT_TRUE(tu.RunTo("07"));
  }
  fs::remove_all(dir);
}
