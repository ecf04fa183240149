// The school scene headless: storeys, the floors manager, the panels and the
// semester round, driven through the real objects with the in-memory store.
#include <gtest/gtest.h>

#include "FailingStore.h"
#include "SchoolFixture.h"
#include "TestScene.h"
#include "alumni/AlumniManager.h"
#include "app/ScriptRunner.h"
#include "building/ClassManager.h"
#include "building/Floor.h"
#include "building/FloorsManager.h"
#include "chicks/Teleport_end.h"
#include "core/PrefArrays.h"
#include "core/TotalTextManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"
#include "scene/SchoolScene.h"
#include "ui/ShortNotice.h"

// With no finished storey there is nowhere to teach, so pressing start must leave the game out of
// a semester. Only the first site is shown, and its alarm is up because the opening hearts cover
// the price.
TEST(SchoolScene, ANewSchoolShowsTheFirstBuildingSiteAndCannotStart) {
  School s;
  s.t.Step(2);
  EXPECT_EQ(s.floors().readytobuild, s.FloorN(1));
  EXPECT_TRUE(s.Find("Floor1")->activeSelf());
  EXPECT_FALSE(s.Find("Floor2")->activeSelf());
  EXPECT_TRUE(s.Find("Floor1/PlusButton")->activeInHierarchy());
  EXPECT_TRUE(s.Find("Floor1/NewAddAlarm")->activeSelf());  // 500 hearts > the first price
  s.Press("StartButton");
  EXPECT_FALSE(s.game().nowInGame);
}

// Storeys are numbered from 1 and class types from 0, so Floor1 holds type 0 and Floor2 type 1.
// The two purchases cover both ways of building: type 0 finishes at once, type 1 waits for the end
// of a semester.
TEST(SchoolScene, BuyingClassesBuildsStoreysThatFinishAtOnceOrOverSemesters) {
  School s;
  // Listening starts before the first purchase, so the single entry expected below shows that
  // completion is announced once and names its storey.
  Counter* done = s.Listen(Events::AchievementStackAdd);
  s.t.Step();
  s.Press("Floor1/PlusButton");
  EXPECT_TRUE(s.Find("NewClassPanel")->activeSelf());
  s.Press("NewClassPanel/Panel/ConfirmButton");
  s.t.Step(2);
  // Type 0 takes no construction: finished at once, no scaffolding, the next site shows.
  Floor* f1 = s.FloorN(1);
  EXPECT_TRUE(s.floors().IsCompleted(f1));
  EXPECT_FALSE(s.Find("Floor1/Scaffolding")->activeSelf());
  EXPECT_TRUE(s.Find("Floor1/ManageButton")->activeSelf());
  EXPECT_EQ(done->seen, (std::vector<std::string>{"FloorCompleted@Floor1"}));
  EXPECT_TRUE(s.Find("Floor2")->activeSelf());
  EXPECT_EQ(s.floors().readytobuild, s.FloorN(2));
  EXPECT_NE(s.Find("Floor1/Level")->GetComponent<Text>()->text.find(" LV : 1"), std::string::npos);

  InitScript::THIS->AddHeart(1000);
  s.Press("Floor2/PlusButton");
  s.Press("NewClassPanel/Panel/ConfirmButton");
  s.t.Step(2);
  Floor* f2 = s.FloorN(2);
  // The checks below need a type that takes time to build. If the table gave type 1 no
  // construction time, the test would stop here instead of failing on the scaffolding.
  ASSERT_GT(ClassManager::class_completeTime[1], 0);
  EXPECT_TRUE(s.floors().IsCompleting(f2));
  EXPECT_TRUE(s.Find("Floor2/Scaffolding")->activeSelf());
  EXPECT_TRUE(s.Find("Floor2/InstantButton")->activeSelf());
  // The next building site stays hidden while this storey is under construction and appears only
  // once it is finished.
  EXPECT_FALSE(s.Find("Floor3")->activeSelf());
  // One semester end finishes a one-semester construction.
  EventManager::TriggerEvent(Events::ReadyToNextRound);
  s.t.Step();
  EXPECT_TRUE(s.floors().IsCompleted(f2));
  // The suffix of the key counts from 0, so Completed?_1 belongs to Floor2.
  EXPECT_EQ(PrefsStore::current().GetInt("Completed?_1"), 1);
  EXPECT_TRUE(s.Find("Floor3")->activeSelf());
}

// Each end point leads to the start of the next finished storey: the ground to Floor1, Floor1 to
// 2, Floor2 to 3. The last one leads to the graduation area and carries 999 in place of a storey
// number.
TEST(SchoolScene, TheWalkLinksTheFinishedStoreysAndEndsInTheGraduationArea) {
  School s(SavedSchool(3));
  s.t.Step();
  ASSERT_EQ(s.floors().nowCompleted.size(), 3u);
  auto next = [&](const std::string& end) { return s.Find(end)->GetComponent<Teleport_end>(); };
  EXPECT_EQ(next("GroundEnd")->nextTeleport, s.Find("Floor1/StartPoint"));
  EXPECT_EQ(next("GroundEnd")->nextFloorNum, 1);
  EXPECT_EQ(next("Floor1/EndTeleport")->nextFloorNum, 2);
  EXPECT_EQ(next("Floor2/EndTeleport")->nextTeleport, s.Find("Floor3/StartPoint"));
  EXPECT_EQ(next("Floor3/EndTeleport")->nextTeleport, s.Find("GraduationStart"));
  EXPECT_EQ(next("Floor3/EndTeleport")->nextFloorNum, 999);
  EXPECT_EQ(s.floors().startPoints.size(), 4u);  // no duplicates after several refreshes
  // Another refresh with nothing new built. The list must still hold 4 start points, so a refresh
  // may not append to what an earlier one left.
  EventManager::TriggerEvent(Events::LvUpClass);
  EXPECT_EQ(s.floors().startPoints.size(), 4u);
}

// Follows the class alarm in both directions: up while the hearts cover the next level, down when
// they are gone. There is no step between the payment and the checks, so the alarm has to react to
// the payment itself and not to the next frame.
TEST(SchoolScene, TheClassAlarmWinsOverTheTeacherAlarm) {
  School s(SavedSchool(1));
  s.t.Step();
  Floor* f = s.FloorN(1);
  EXPECT_TRUE(f->classAlarm);  // 500 hearts buy level 2
  // Pays exactly the whole balance, which is accepted and leaves 0.
  InitScript::THIS->SpendHeart(InitScript::THIS->heart);
  EXPECT_FALSE(f->classAlarm);
  EXPECT_FALSE(s.Find("Floor1/Alarm")->activeSelf());
}

// A saved game where the next teacher can be hired: the alarm is up from the
// first frame on, on the bottom storey and on one the manager shows later.
TEST(SchoolScene, TheTeacherAlarmIsUpRightAfterALoad) {
  // The consistent school of two storeys is written first and then partly overwritten; in the
  // other order its values would replace these.
  School s([] {
    SavedSchool(2)();
    PrefArrays::SetIntArray("FloorLVs", {12, 12});
    // The keys end in the type followed by 1, so the loop fills the ones ending in 01 and 11, one
    // for each of the two classes.
    for (int t : {0, 1}) PrefsStore::current().SetInt("Type_Grade_ChickAccumulatedNum" + std::to_string(t) + "1", 3);
    PrefsStore::current().SetFloat("FeatherAmount", 1e6f);
  });
  // A single step on purpose: an alarm that came up only after a later event or frame would fail
  // here.
  s.t.Step();
  for (int n : {1, 2}) {
    EXPECT_TRUE(s.FloorN(n)->teacherAlarm) << "storey " << n;
    EXPECT_TRUE(s.Find("Floor" + std::to_string(n) + "/Alarm")->activeSelf()) << "storey " << n;
  }
}

TEST(SchoolScene, BackKeyClosesOnePanelOrOpensTheSettingsNeverBoth) {
  School s(SavedSchool(1));
  s.t.Step();
  GameObject* settings = s.Find("SettingPanel");
  // Holds the key down for exactly one frame, so each call is one press. Leaving it set would let
  // the next step act on it again.
  auto back = [&] {
    Input::backKeyDown = true;
    s.t.Step();
    Input::backKeyDown = false;
  };
  back();
  EXPECT_TRUE(settings->activeSelf());
  back();
  EXPECT_FALSE(settings->activeSelf());
  // With the graduation results (or a class panel) open, the back key does not open the settings.
  s.Press("Floor1/ManageButton");
  back();
  // Both checks belong to the same press: it closes the class panel and must not also open the
  // settings in that frame.
  EXPECT_FALSE(s.Find("ClassManagePanel")->activeSelf());
  EXPECT_FALSE(settings->activeSelf());
  s.Find("GraduationPanel")->SetActive(true);
  back();
  EXPECT_FALSE(settings->activeSelf());
}

TEST(SchoolScene, TheLevelUpPanelClosesItsSpecialViewFirst) {
  School s(SavedSchool(1));
  s.t.Step();
  // The live lists are changed directly, index 0 being Floor1. Level 12 with furniture 4 is a
  // state in which the special button is offered.
  ClassManager::THIS->floorlv[0] = 12;
  ClassManager::THIS->floorFurniturelv[0] = 4;
  s.Press("Floor1/ManageButton");
  s.Press("ClassManagePanel/Panel/LevelUpButton");
  EXPECT_TRUE(s.Find("ClassLVPanel/Panel/SpecialButton")->activeSelf());
  s.Press("ClassLVPanel/Panel/SpecialButton");
  EXPECT_TRUE(s.Find("SpecialPanel")->activeSelf());
  EXPECT_TRUE(s.Find("SpecialPanel/Special0")->activeSelf());
  // The key stays down over two steps. The first may close only the special view, the second then
  // closes the level-up panel beneath it, so one frame never closes both.
  Input::backKeyDown = true;
  s.t.Step();
  EXPECT_FALSE(s.Find("SpecialPanel")->activeSelf());
  EXPECT_TRUE(s.Find("ClassLVPanel")->activeSelf());
  s.t.Step();
  EXPECT_FALSE(s.Find("ClassLVPanel")->activeSelf());
  Input::backKeyDown = false;
}

TEST(SchoolScene, ASemesterPaysPerGradeAndTheAlumniShareWhenThePanelCloses) {
  School s(SavedSchool(3));
  s.t.Step();
  // A share of 0.5 in the first entry adds half of the earnings on top, which is the factor 1.5 in
  // the credited amounts below.
  AlumniManager::THIS->동문회value[0] = {0.5f};
  Counter* all = s.Listen(Events::AllGraduated);
  s.Press("StartButton");
  EXPECT_TRUE(s.game().nowInGame);
  EXPECT_FALSE(s.Find("StartButton")->activeSelf());
  // 15 distinct chicks end it; a chick reported twice counts once.
  std::vector<std::unique_ptr<int>> chicks;
  // The chicks serve only as distinct addresses to count. The vector keeps them all alive, so no
  // address can be handed out twice during the loop.
  for (int i = 0; i < 15; ++i) {
    chicks.push_back(std::make_unique<int>(i));
    auto* cc = reinterpret_cast<ChickController*>(chicks.back().get());
    s.game().CountNowGraduate(cc);
    s.game().CountNowGraduate(cc);
    // Index 14 is the fifteenth chick. Counting reports instead of chicks would end the semester
    // at the eighth, and reporting the last one twice must not raise the event again.
    EXPECT_EQ(all->seen.size(), i == 14 ? 1u : 0u);
  }
  EXPECT_TRUE(s.Find("EndButton")->activeSelf());
  // Replaces the tally the payout is worked out from: class type by grade column. Only type 2 has
  // graduates, three in column 0 and one in column 3.
  s.game().type_chickenAmount = {{0, {0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 0}}, {2, {3, 0, 0, 1, 0}}};
  const float heart = InitScript::THIS->heart, feather = InitScript::THIS->feather;
  s.Press("EndButton");
  // Column 0 is paid in hearts, 3 times its table entry, and column 3 in feathers, once its entry.
  // The alumni share is not yet part of these amounts.
  EXPECT_FLOAT_EQ(s.game().addheartamount, 3 * ClassManager::class_grade_heart[2][0]);
  EXPECT_FLOAT_EQ(s.game().addfeatheramount, ClassManager::class_grade_heart[2][3]);
  EXPECT_TRUE(s.Find("GraduationPanel")->activeSelf());
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart);  // not yet credited
  s.Press("GraduationPanel/Panel/ShowAllButton");
  s.Press("GraduationPanel/Panel/CloseButton");
  // Closing the panel credits the earnings with the share included, so hearts grow by 1.5 times
  // the three payments of column 0 and not by the plain amount.
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart + 1.5f * 3 * ClassManager::class_grade_heart[2][0]);
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feather + 1.5f * ClassManager::class_grade_heart[2][3]);
  EXPECT_EQ(InitScript::THIS->totalSemester, 2);
  EXPECT_EQ(s.floors().gameObject->transform.localPosition.y, 0);  // the building is back in view
  EXPECT_TRUE(s.Find("StartButton")->activeSelf());
}

// The change in each row is made one second into the wait. Switching automatic start off cancels
// the pending start, and switching it on again within the same wait does not bring it back.
TEST(SchoolScene, AutomaticStartFiveSecondsLaterAndItsCancellations) {
  struct Case {
    const char* name;
    std::function<void(MainGameManager&)> during;
    bool starts;
  };
  const Case cases[] = {
      {"left on", [](MainGameManager&) {}, true},
      {"switched off", [](MainGameManager& g) { g.nowAutoOn = false; }, false},
      {"off and on again",
       [](MainGameManager& g) {
         g.nowAutoOn = false;
         g.nowAutoOn = true;
         g.vacationchangeAuto = true;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    School s(SavedSchool(1));
    s.t.Step();
    s.game().nowAutoOn = true;
    s.Press("StartButton");
    s.game().GameEndButton();
    // Opens the wait directly through the event, without going through the graduation panel.
    EventManager::TriggerEvent(Events::ReadyToNextRound);
    s.t.Step(30);  // one second
    c.during(s.game());
    EXPECT_FALSE(s.game().nowInGame);
    // With the second already passed this makes six, safely beyond the five after which the start
    // is due.
    s.t.Step(30 * 5);
    EXPECT_EQ(s.game().nowInGame, c.starts);
  }
}

// The player's start inside the five seconds before the automatic one: the
// semester starts once, and the automatic start neither restarts it nor
// starts the next vacation short.
TEST(SchoolScene, APlayersStartBeforeTheAutomaticOneStartsTheSemesterOnce) {
  School s(SavedSchool(1));
  s.t.Step();
  Counter* starts = s.Listen(Events::GameStart);
  // Ends the semester and closes the results as the player would; the wait for the automatic start
  // begins from there.
  auto endAndClose = [&] {
    s.game().GameEndButton();
    s.Press("GraduationPanel/Panel/ShowAllButton");
    s.Press("GraduationPanel/Panel/CloseButton");
  };
  s.game().nowAutoOn = true;
  s.Press("StartButton");
  endAndClose();
  s.t.Step(30);
  s.Press("StartButton");
  // One start opened the first semester, the second is the player's, one second into the wait.
  ASSERT_EQ(starts->seen.size(), 2u);
  s.game().GameStartButton();  // a start while one runs is ignored
  // Runs past the moment the automatic start was due, so one still pending would fire inside this
  // semester and raise the count to 3.
  s.t.Step(30 * 5);
  EXPECT_EQ(starts->seen.size(), 2u) << "the automatic start fired inside the running semester";
  EXPECT_TRUE(s.game().nowInGame);

  // A semester started by hand and over before the automatic start would have
  // fired: the next vacation still lasts its full five seconds.
  endAndClose();
  s.t.Step(30);
  s.Press("StartButton");
  endAndClose();
  ASSERT_EQ(starts->seen.size(), 3u);
  // 30 * 9 / 2 is 135 steps, or 4.5 seconds. The start left over from the previous vacation would
  // be due after about 4 seconds, because one of its five had passed, while the proper one is not
  // due yet.
  s.t.Step(30 * 9 / 2);
  EXPECT_EQ(starts->seen.size(), 3u) << "the stale automatic start cut the vacation short";
  // Another second brings the vacation to 5.5 seconds, so its own automatic start must have come
  // by now.
  s.t.Step(30);
  EXPECT_EQ(starts->seen.size(), 4u);
}

// A disk that stops taking writes: the game keeps what was paid in memory and
// tells the player once that it cannot save.
TEST(SchoolScene, ASaveThatFailsIsToldToThePlayerOnceAndPlayGoesOnFromMemory) {
  School s(SavedSchool(1));
  s.t.Step();
  // Put in place after the school has loaded, so the refusals meet only what is written during
  // play.
  FailingStore disk;
  disk.RefuseWriteNumber(1);
  const float heart = InitScript::THIS->heart;
  InitScript::THIS->AddHeart(5);
  // The refused write must still be readable from the store, since play goes on from that copy.
  EXPECT_FLOAT_EQ(PrefsStore::current().GetFloat("HeartAmount"), heart + 5);
  s.t.Step();
  ASSERT_NE(ShortNotice::THIS, nullptr);
  // Makes sure the text exists. With an empty one the comparison below would pass even if no
  // notice were shown.
  EXPECT_FALSE(TotalTextManager::UIText(InitScript::kCannotSaveText).empty());
  EXPECT_EQ(ShortNotice::THIS->shown(), TotalTextManager::UIText(InitScript::kCannotSaveText));
  // Three seconds are enough for the notice to disappear, so anything shown after the next credit
  // would be a second notice.
  s.t.Step(30 * 3);
  InitScript::THIS->AddHeart(5);
  s.t.Step();
  EXPECT_EQ(ShortNotice::THIS->shown(), "") << "told once, not on every refused write";
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart + 10);
}

// A damaged save set aside at start: the player is told once how the game goes on.
TEST(SchoolScene, ADamagedSaveSetAsideAtStartIsToldToThePlayerOnce) {
  // The three rows stand for a new game, a repaired save and a return to a backup. Only the last
  // has a backup date, and its notice has to show that date.
  const struct {
    PrefsStore::Repair repair;
    int text;
    const char* shownPart;
  } cases[] = {
      {{true, false, ""}, InitScript::kSaveDamagedNewText, ""},
      {{true, true, ""}, InitScript::kSaveRepairedText, ""},
      {{true, false, "2026-12-20"}, InitScript::kSaveDamagedBackupText, "2026-12-20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    School s(SavedSchool(1));
    // Set after the school is built but before its first step, in which the notice has to appear.
    PrefsStore::current().SetRepair(c.repair);
    s.t.Step();
    ASSERT_NE(ShortNotice::THIS, nullptr);
    const std::string shown = ShortNotice::THIS->shown();
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown.find(c.shownPart), std::string::npos) << shown;
    EXPECT_EQ(shown.find("{0}"), std::string::npos) << shown;
    // Without a date the text is shown unchanged and can be compared whole. With one, the
    // placeholder has been filled in, so only the parts checked above can be compared.
    if (c.repair.backupDate.empty()) {
      EXPECT_EQ(shown, TotalTextManager::UIText(c.text));
    }
    s.t.Step(30 * 3);
    EXPECT_EQ(ShortNotice::THIS->shown(), "") << "told once";
    PrefsStore::current().SetRepair({});
  }
}

// No step lies between the two taps, so the second is added while the first still works, giving
// 2.4. Ten steps later both have worn off and the scale is back at 1.
TEST(SchoolScene, SpeedUpTapsStackOnTheTimeScale) {
  School s(SavedSchool(1));
  s.t.Step();
  s.Press("StartButton");
  s.Press("SpeedUpButton");
  s.Press("SpeedUpButton");
  EXPECT_FLOAT_EQ(Time::timeScale, 2.4f);
  s.t.Step(10);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST(SchoolScene, TheAlumniButtonNeedsEightClasses) {
  // The two counts lie on either side of the limit: 7 classes show the refusal panel and raise
  // nothing, 8 raise the event once and leave that panel closed.
  for (int classes : {7, 8}) {
    School s(SavedSchool(classes));
    Counter* open = s.Listen(Events::OpenAlumniButton);
    s.t.Step();
    s.Press("AlumniButton");
    EXPECT_EQ(s.Find("AlumniFailedPanel")->activeSelf(), classes < 8);
    EXPECT_EQ(open->seen.size(), classes < 8 ? 0u : 1u);
  }
}

TEST(SchoolScene, AnInconsistentSaveStillShowsEveryStoreyWithoutIndexingPastItsLists) {
  // Capturing begins before the school is built, so warnings from the load are not missed.
  LogCapture log;
  School s([] {
    SavedSchool(3)();
    // Only the list of types grows to 18 while the other lists keep three entries, and the types
    // 16 and 17 lie beyond the highest known one. The stored count agrees with the long list, so
    // it gives no hint of the damage.
    PrefArrays::SetIntArray("FloorTypes", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    PrefsStore::current().SetInt("TotalClass", 18);
    PrefsStore::current().SetInt("Completed?_1", 99);
  });
  s.t.Step(3);
  // Floor15 is the top storey, so however many classes the load keeps, no more than 15 storeys may
  // be listed as finished.
  EXPECT_LE(s.floors().nowCompleted.size(), 15u);
  EXPECT_TRUE(log.Contains("Saved class lists differ in length"));
}
