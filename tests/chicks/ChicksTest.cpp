// The egg, the pools and the walking chicks in the headless school.
#include <gtest/gtest.h>

#include <map>

#include "SchoolFixture.h"
#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "chicks/ChickController.h"
#include "chicks/ChickenPopup.h"
#include "chicks/ObjectPooler.h"
#include "chicks/SpawnChickens.h"
#include "chicks/Teleport_end.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "round/InitScript.h"

namespace {
SpawnChickens& Egg(School& s) { return *s.Find("Egg")->GetComponent<SpawnChickens>(); }

// A grade is found by running totals of the chances, and a draw that lands exactly on a total
// still belongs to the lower grade. Without a bonus the totals are 60, 85, 95, 99 and 100, so 60
// gives grade 0, 60.01 gives grade 1 and 99.5 gives grade 4. A bonus of 4 takes one point from
// each of the first four grades and gives all four to the last, which moves the totals to 59, 83,
// 92, 95 and 100.
TEST(SpawnChickens, GradeDrawsFollowTheChancesAndTheAlumniBonus) {
  School s;
  // This refers to the static table itself, so the writes below are what DrawGrade reads. The
  // draws pass 1 as their second argument and are expected to follow column 0.
  auto& per = ClassManager::class_per;
  const float chances[5] = {60, 25, 10, 4, 1};
  for (int g = 0; g < 5; ++g) per[g][0] = chances[g];
  struct Case {
    float r, bonus;
    int grade;
  };
  // With bonus 4 the chances become (59, 24, 9, 3, 5).
  const Case cases[] = {{60, 0, 0},     {60.01f, 0, 1}, {99, 0, 3},     {99.5f, 0, 4}, {59, 4, 0},
                        {59.01f, 4, 1}, {83, 4, 1},     {83.01f, 4, 2}, {92, 4, 2},    {95, 4, 3},
                        {95.01f, 4, 4}, {100, 4, 4},    {100.5f, 0, 0}};  // above the total: the plain grade
  for (const Case& c : cases)
    EXPECT_EQ(SpawnChickens::DrawGrade(c.r, 1, c.bonus), c.grade) << c.r << " bonus " << c.bonus;
}

// The reduction is taken off a base of 10 taps. With 3.7 the difference is 6.3 and 7 taps are
// expected, so part of a tap costs a whole one. With 12 the difference would be negative, and the
// count stays at 0.
TEST(SpawnChickens, TapsPerChickFollowTheAlumniReduction) {
  School s;
  auto& alumni = *AlumniManager::THIS;
  struct Case {
    float reduction;
    int taps;
  };
  for (const Case& c : {Case{0, 10}, Case{3.7f, 7}, Case{12, 0}}) {
    alumni.동문회lvs[6] = 0;
    // All eleven entries get the same value, so the level that picks one of them cannot change the
    // result.
    alumni.동문회value[6] = std::vector<float>(11, c.reduction);
    // The tap count is stored, not worked out on each tap, so it has to be recomputed after the
    // alumni values change.
    Egg(s).TapCountSetting();
    EXPECT_EQ(Egg(s).respawnTapcount, c.taps) << c.reduction;
  }
}

// A chick costs eleven taps: ten fill the bar and the eleventh hatches it. Two classes of five
// chicks therefore need 110 taps.
TEST(SpawnChickens, ASemesterOfTwoClassesHatchesFiveOfEachAndTheBarFillsBeforeEachHatch) {
  School s(SavedSchool(2));
  s.t.Step();
  s.Press("StartButton");
  SpawnChickens& egg = Egg(s);
  egg.autoStart = false;  // count the taps by hand
  for (int tap = 1; tap <= 10; ++tap) {
    egg.SpawnButton();
    EXPECT_EQ(egg.nowTotalspawnNum, 0);
    // The picture changes past the halfway point: taps 1 to 5 show the whole egg, taps 6 to 10 the
    // cracked one.
    EXPECT_EQ(egg.eggImg->sprite, tap <= 5 ? "egg" : "egg_cracked") << tap;
  }
  EXPECT_FLOAT_EQ(egg.spawnTapBar->fillAmount, 1.0f);
  egg.SpawnButton();
  EXPECT_EQ(egg.nowTotalspawnNum, 1);
  // The first chick has already used 11 taps, so 99 more hatch the remaining nine.
  for (int i = 0; i < 9 * 11; ++i) egg.SpawnButton();
  EXPECT_FALSE(s.Find("Egg")->activeSelf());  // hides after the last hatch, which resets its count
  EXPECT_EQ(egg.nowTotalspawnNum, 0);
  const auto& counts = s.game().type_chickenAmount;
  ASSERT_EQ(counts.size(), 2u);
  for (const auto& [type, grades] : counts) {
    // Grades are drawn at random, so only the sum over all grades of a type is fixed, not how it
    // is spread.
    int n = 0;
    for (int c : grades) n += c;
    EXPECT_EQ(n, 5) << "type " << type;
  }
  int walking = 0;
  for (GameObject* c : ObjectPooler::THIS->pooledChickens) walking += c->activeInHierarchy();
  EXPECT_EQ(walking, 10);
}

// An offer needs an even semester whose block flag is not yet set, and making it sets that flag.
// The three cases are an even semester, an odd one, and an even one that was blocked before the
// school was built.
TEST(SpawnChickens, TheMinigameIsOfferedOnEvenSemestersOnce) {
  struct Case {
    int semester;
    bool blockedBefore;
    bool offered;
  };
  for (const Case& c : {Case{4, false, true}, Case{5, false, false}, Case{4, true, false}}) {
    School s([&] {
      // SavedSchool returns a setup function, which is called here at once so that the block flag
      // can be added to the same saved data.
      SavedSchool(1, c.semester)();
      if (c.blockedBefore) PrefsStore::current().SetInt("MiniButtonBlockAbusing" + std::to_string(c.semester), 1);
    });
    Counter* info = s.Listen(Events::InfoOpen);
    s.t.Step();
    s.Press("StartButton");
    Egg(s).autoStart = false;
    // One class hatches five chicks at eleven taps each, so these 55 taps finish the semester's
    // hatching.
    for (int i = 0; i < 5 * 11; ++i) Egg(s).SpawnButton();
    int offers = 0;
    // InfoOpen is shared by different panels and names the one to open, so only the minigame's
    // name is counted.
    for (const auto& e : info->seen) offers += e == "MinigameButton";
    EXPECT_EQ(offers, c.offered ? 1 : 0) << c.semester;
    // The flag is stored per semester. It reads 1 after an offer or an earlier block, and 0 for
    // semester 5, where nothing wrote it.
    EXPECT_EQ(PrefsStore::current().GetInt("MiniButtonBlockAbusing" + std::to_string(c.semester)),
              c.offered || c.blockedBefore ? 1 : 0);
  }
}

TEST(ChickController, ChicksWalkEveryStoreyAndAreCountedOnceAtTheTop) {
  School s(SavedSchool(3));
  Counter* all = s.Listen(Events::AllGraduated);
  s.t.Step();
  s.Press("StartButton");
  // Auto taps every half second: 15 chicks need about 85 s, the walk a few storeys more.
  std::map<int, int> seenOn;
  // At 30 frames a second this allows at most 200 seconds, and the loop ends as soon as everyone
  // has graduated.
  for (int frame = 0; frame < 30 * 200 && all->seen.empty(); ++frame) {
    s.t.Step();
    for (GameObject* c : ObjectPooler::THIS->pooledChickens)
      if (c->activeInHierarchy()) seenOn[c->GetComponent<ChickController>()->nowFloornum]++;
  }
  ASSERT_EQ(all->seen.size(), 1u);
  // Storey 0 is the ground and 999 marks the top, where chicks stay after their last class.
  // Looking once per frame is enough, because a chick spends many frames on a storey.
  for (int floor : {0, 1, 2, 3, 999}) EXPECT_GT(seenOn[floor], 0) << "nobody walked storey " << floor;
  EXPECT_EQ(s.game().nowgraduated.size(), 15u);
  // Idling at the top, bumping into the walls, nobody is counted twice.
  s.t.Step(30 * 20);
  EXPECT_EQ(s.game().nowgraduated.size(), 15u);
  EXPECT_EQ(all->seen.size(), 1u);
  s.Press("EndButton");
  s.Press("GraduationPanel/Panel/ShowAllButton");
  // The order matters: the close button only appears once every card is revealed, and closing the
  // panel is what sends the chicks back.
  s.Press("GraduationPanel/Panel/CloseButton");
  int active = 0;
  for (GameObject* c : ObjectPooler::THIS->pooledChickens) active += c->activeInHierarchy();
  EXPECT_EQ(active, 0);  // all back in the pool
}

TEST(ChickController, AChickHandedToTheTopWhileStandingIsCountedAllTheSame) {
  School s(SavedSchool(1));
  s.t.Step();
  s.Press("StartButton");
  s.t.Step();
  GameObject* o = ObjectPooler::THIS->GetPooledChickenObj();
  auto* cc = o->GetComponent<ChickController>();
  o->SetParent(s.Find("Floor1"));
  o->transform.localPosition = {1040, 130, 0};
  cc->nowFloornum = 1;
  // Activation comes after the parent, position and storey are set, so whatever runs on activation
  // already finds the chick in its place.
  o->SetActive(true);
  // A festival stands it still in the storey's end zone; the zone still hands it over.
  EventManager::TriggerEvent(Events::Festival, nullptr, "true");
  ASSERT_TRUE(cc->stopMove);
  // The zone's handler is called directly instead of waiting for physics, since a standing chick
  // would not walk out of the zone. The school has one class, so leaving storey 1 leads straight
  // to the top.
  s.Find("Floor1/EndTeleport")->GetComponent<Teleport_end>()->OnTriggerExit2D(o->GetComponent<BoxCollider2D>());
  ASSERT_EQ(cc->nowFloornum, 999);
  s.t.Step(2);
  EXPECT_EQ(s.game().nowgraduated, std::vector<ChickController*>{cc});
  // Another second at the top must not add the same chick again.
  s.t.Step(30);
  EXPECT_EQ(s.game().nowgraduated.size(), 1u);
}

TEST(ChickController, LooksByGradeAndPauseOnlyStopsChicksBelowTheTop) {
  School s(SavedSchool(1));
  s.t.Step();
  GameObject* o = ObjectPooler::THIS->GetPooledChickenObj();
  auto* cc = o->GetComponent<ChickController>();
  o->SetActive(true);
  // Type 0 with grade 3 must give the skin normal_b and switch on the second grade effect.
  cc->LookSetting(0, 3);
  EXPECT_EQ(cc->SG->skinName(), "normal_b");
  EXPECT_TRUE(cc->gradeEffects[1]->activeSelf());
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "true");
  EXPECT_TRUE(cc->stopMove);
  EXPECT_EQ(cc->SG->animationName(), "sleep");
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "false");
  cc->nowFloornum = 999;
  // At the top, stopMove belongs to the idling there. The end of a pause must leave it set, or the
  // chick would start walking again.
  cc->stopMove = true;
  EventManager::TriggerEvent(Events::PauseTime, nullptr, "false");
  EXPECT_TRUE(cc->stopMove);
}

// A popup answered just before "Graduation": the boost's reset dies with the
// chick's routines, and the next semester must still hatch a chick at normal speed.
TEST(ObjectPooler, AChickLeavesThePoolWithItsWalkingStateReset) {
  School s(SavedSchool(1));
  s.t.Step();
  GameObject* o = ObjectPooler::THIS->GetPooledChickenObj();
  auto* cc = o->GetComponent<ChickController>();
  o->SetParent(s.Find("Floor1"));
  cc->nowFloornum = 1;
  o->SetActive(true);
  cc->stopMove = true;
  cc->randomPopup->SetActive(true);
  cc->randomPopup->GetComponent<ChickenPopup>()->PopupClick();
  ASSERT_FLOAT_EQ(cc->popupTempspeed, 1.5f);
  // These fields are set to values a fresh chick never has, so the checks at the end show a real
  // reset and not untouched defaults.
  cc->Face(true);
  cc->nowNeartheStartPoint = true;
  cc->tempmultiple = 4;
  EventManager::TriggerEvent(Events::Graduation);
  // The chick goes back to the pool when the next round is announced, and it must be inactive
  // before it can be handed out again.
  EventManager::TriggerEvent(Events::ReadyToNextRound);
  ASSERT_FALSE(o->activeSelf());
  s.t.Step(60);         // long after the boost would have ended
  cc->stopMove = true;  // as a chick paused by a break, put back some other way
  GameObject* again = ObjectPooler::THIS->GetPooledChickenObj();
  // If the pool gave out another object, the checks below would look at a chick whose state was
  // never changed.
  ASSERT_EQ(again, o);
  EXPECT_FLOAT_EQ(cc->popupTempspeed, 1);
  EXPECT_FLOAT_EQ(cc->speed, 1);
  EXPECT_FALSE(cc->stopMove);
  EXPECT_FALSE(cc->facingLeft());
  EXPECT_FALSE(cc->nowNeartheStartPoint);
  EXPECT_FALSE(cc->nowNeartheEndPoint);
  EXPECT_EQ(cc->tempmultiple, 1);
  EXPECT_EQ(cc->nowFloornum, 0);
}

// Type 14 has a look of its own for single grades: 0 is the sunfish, 1 the crab and 4 poseidon.
// Grade 7 lies beyond the last grade and still gets poseidon, while type 9 has a look even for
// grade -1.
TEST(MainGameManagerLooks, SetSkinTableLookups) {
  School s;
  struct Case {
    int type, grade;
    const char* set;
    const char* skin;
  };
  const Case cases[] = {{2, 0, "basic", "chicken"},   {13, 3, "cerberus", "default"}, {14, 4, "basic", "poseidon"},
                        {14, 7, "basic", "poseidon"}, {14, 0, "sunfish", "default"},  {14, 1, "crab", "default"},
                        {15, 4, "zeus", "default"},   {9, -1, "basic", "otter"}};
  for (const Case& c : cases) {
    const auto look = s.game().LookOf(c.type, c.grade);
    ASSERT_TRUE(look) << c.type;
    EXPECT_EQ(look->set, c.set) << c.type << "/" << c.grade;
    EXPECT_EQ(look->skin, c.skin) << c.type << "/" << c.grade;
  }
  // A type past the end of the table gives an empty result, which is why the loop above asserts
  // the look before reading it.
  EXPECT_FALSE(s.game().LookOf(16, 0));
  SkeletonAnimation fig;
  s.game().SetSkin(&fig, 13, 3);
  EXPECT_EQ(fig.skeletonDataName(), "cerberus");
  s.game().SetSkin(&fig, 99, 0);  // no skin, the plain basic set
  EXPECT_EQ(fig.skeletonDataName(), "basic");
}
}  // namespace
