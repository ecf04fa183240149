// Question popups and their payments in the headless school.
#include <gtest/gtest.h>

#include "SchoolFixture.h"
#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "chicks/ChickController.h"
#include "chicks/ChickenPopup.h"
#include "chicks/FloorAutoPopupController.h"
#include "chicks/ObjectPooler.h"
#include "round/InitScript.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {
// A chick standing on storey 1 (it walks nowhere: speed 0).
ChickController* StandingChick(School& s, int grade = 1) {
  // The chick comes from the pool and is activated last, because values such as the check interval
  // are fixed on activation. Its grade and type select the payment in class_grade_feather, with
  // the grade as the first index.
  GameObject* o = ObjectPooler::THIS->GetPooledChickenObj();
  auto* cc = o->GetComponent<ChickController>();
  o->SetParent(s.Find("Floor1"));
  o->transform.localPosition = {540, 130, 0};
  cc->thisType = 0;
  cc->thisGrade = grade;
  cc->nowFloornum = 1;
  cc->speed = 0;
  o->SetActive(true);
  return cc;
}

ChickenPopup* Popup(ChickController* cc) { return cc->randomPopup->GetComponent<ChickenPopup>(); }

// Opens a bubble without waiting for the random check. The type is set before activation so that
// the bubble opens as that type, and switching it off first makes sure that an open bubble is
// started afresh.
void Show(ChickController* cc, int type = 0) {
  cc->stopMove = true;
  Popup(cc)->nowPopupType = type;
  cc->randomPopup->SetActive(false);
  cc->randomPopup->SetActive(true);
}

// The multiplier starts at 1 and grows by one with each miss, so three misses make it 4. A base
// rate of 0 stays 0 whatever the multiplier, which keeps the misses certain.
TEST(ChickenPopup, TheChanceGrowsWithEveryMissAndFallsBackAfterAPopup) {
  School s(SavedSchool(1));
  s.t.Step();
  ChickController* cc = StandingChick(s);
  cc->randomQuestionPopuprate = 0;  // every check misses
  cc->randomQuestionTime = 1;
  cc->randomQuestionRandomTime = 0;
  cc->gameObject->SetActive(false);  // the check interval is fixed when the chick is activated
  cc->gameObject->SetActive(true);
  // With one check a second, 95 frames hold three checks and stop well before the fourth.
  s.t.Step(30 * 3 + 5);
  EXPECT_EQ(cc->tempmultiple, 4);  // three misses
  cc->randomQuestionPopuprate = 100;
  // A rate of 100 makes the fourth check a certain hit, and these 31 frames carry the time past
  // it.
  s.t.Step(31);
  EXPECT_TRUE(cc->randomPopup->activeSelf());
  EXPECT_TRUE(cc->stopMove);
  EXPECT_EQ(cc->tempmultiple, 1);
}

TEST(ChickenPopup, NoPopupOnTheBottomStoreyOrInsideAZone) {
  School s(SavedSchool(1));
  s.t.Step();
  ChickController* ground = StandingChick(s);
  // Only the parent changes here. The storey number stays 1, so it is the parent that marks this
  // chick as being at the bottom.
  ground->gameObject->SetParent(s.Find("Ground"));
  ChickController* zoned = StandingChick(s);
  for (ChickController* cc : {ground, zoned}) {
    cc->randomQuestionPopuprate = 100;
    cc->randomQuestionTime = 0.5f;
    cc->randomQuestionRandomTime = 0;
    cc->gameObject->SetActive(false);
    cc->gameObject->SetActive(true);
  }
  zoned->nowNeartheStartPoint = true;
  // Two seconds hold several checks of half a second each, and every one of them would succeed if
  // the place did not forbid it.
  s.t.Step(60);
  EXPECT_FALSE(ground->randomPopup->activeSelf());
  EXPECT_FALSE(zoned->randomPopup->activeSelf());
}

// A tap and an expiry pay the same amount. Only the tap sends PopupClicked, adds to the
// achievement count and speeds the chick up to 1.5.
TEST(ChickenPopup, AnAnswerPaysBoostsAndCountsAnExpiryOnlyPays) {
  School s(SavedSchool(1));
  s.t.Step();
  Counter* clicked = s.Listen(Events::PopupClicked);
  Counter* stack = s.Listen(Events::AchievementStackAdd);
  ChickController* cc = StandingChick(s, 1);
  const float base = ClassManager::class_grade_feather[1][0];
  float heart = InitScript::THIS->heart;
  Show(cc);
  Popup(cc)->PopupClick();
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart + base);
  EXPECT_EQ(clicked->seen.size(), 1u);
  EXPECT_EQ(stack->seen, (std::vector<std::string>{"PopupClicked"}));
  EXPECT_FLOAT_EQ(cc->popupTempspeed, 1.5f);
  EXPECT_FALSE(cc->stopMove);
  // The boost lasts about a second, so 32 frames are enough to see it end.
  s.t.Step(32);
  EXPECT_FLOAT_EQ(cc->popupTempspeed, 1.0f);

  // The balance is read again so that the second payment is measured on its own.
  heart = InitScript::THIS->heart;
  Show(cc);
  // The bubble's own time is turned into frames at 30 a second, with three more to get safely past
  // the end.
  s.t.Step(static_cast<int>(Popup(cc)->selfDisappearTime * 30) + 3);
  EXPECT_FALSE(cc->randomPopup->activeSelf());
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart + base);
  EXPECT_EQ(clicked->seen.size(), 1u);
  EXPECT_FLOAT_EQ(cc->popupTempspeed, 1.0f);
}

// The bonus is a share of the normal payment: 20 hearts at a ratio of 0.5 give 20 and then 10
// more. A ratio of 0 must send no second event, not one with an amount of zero.
TEST(GoldCollect, TheAlumniPopupBonusAddsASecondPaymentAndLabel) {
  for (float ratio : {0.0f, 0.5f}) {
    School s(SavedSchool(1));
    s.t.Step();
    // Every level gets the same ratio, so the alumni level does not matter here.
    AlumniManager::THIS->동문회value[1] = std::vector<float>(11, ratio);
    ClassManager::class_grade_feather[1][0] = 20;
    Counter* plus = s.Listen(Events::PlusTextAppear);
    Counter* bonus = s.Listen(Events::PlusTextAppear_Alumnibuff);
    ChickController* cc = StandingChick(s, 1);
    const float heart = InitScript::THIS->heart;
    Show(cc);
    Popup(cc)->PopupClick();
    EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart + 20 + 20 * ratio);
    EXPECT_EQ(plus->seen, (std::vector<std::string>{"20@Popup"}));
    EXPECT_EQ(bonus->seen.size(), ratio > 0 ? 1u : 0u);
    if (ratio > 0) {
      EXPECT_EQ(bonus->seen[0], "10@Popup");
      GameObject* label = nullptr;
      for (GameObject* l : ObjectPooler::THIS->pooledAlumnibuff_Texts)
        if (l->activeInHierarchy()) label = l;
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->GetComponent<Text>()->text, "+ 10");
      // The bonus label sits 35 units below the bubble, so that it does not cover the label of the
      // normal payment.
      EXPECT_FLOAT_EQ(label->position().y, cc->randomPopup->position().y - 35);
    }
  }
}

// Grade 4 reads its amount from the same table as the others, but it is credited to the feathers
// and the hearts stay as they were.
TEST(GoldCollect, TheTopGradesPopupPaysFeathers) {
  School s(SavedSchool(1));
  s.t.Step();
  ChickController* cc = StandingChick(s, 4);
  const float feather = InitScript::THIS->feather, heart = InitScript::THIS->heart;
  Show(cc);
  Popup(cc)->PopupClick();
  EXPECT_FLOAT_EQ(InitScript::THIS->feather, feather + ClassManager::class_grade_feather[4][0]);
  EXPECT_FLOAT_EQ(InitScript::THIS->heart, heart);
}

TEST(FloorAutoPopupController, TheTeacherAnswersTheOldestPopupFirstAndOnePerInterval) {
  School s([] {
    SavedSchool(1)();
    // Storey 1 gets a teacher of level 1 in the saved data, before the school is built from it.
    PrefArrays::SetIntArray("FloorNowTeacherLVs", {1});
    PrefArrays::SetIntArray("FloorTotalTeacherlv", {1});
  });
  s.t.Step(2);
  Counter* clicked = s.Listen(Events::PopupClicked);
  ChickController* first = StandingChick(s);
  ChickController* second = StandingChick(s);
  // Only the teacher answers, and the second bubble outlives two intervals:
  // no bubble of the chicks' own chance and no expiry decides the count.
  for (ChickController* cc : {first, second}) {
    cc->randomQuestionPopuprate = 0;
    Popup(cc)->selfDisappearTime = 10;
  }
  Show(first);
  Show(second);
  auto* teacher = s.Find("Floor1")->GetComponent<FloorAutoPopupController>();
  // Bubbles join the queue in the order they open, so the first chick's bubble stands at the
  // front.
  ASSERT_EQ(teacher->c.size(), 2u);
  EXPECT_EQ(teacher->c[0], Popup(first));
  s.Press("StartButton");  // the semester starts: the queue is emptied
  EXPECT_TRUE(teacher->c.empty());
  // Two intervals outlast a popup's own time: only the teacher may answer these two.
  Popup(first)->selfDisappearTime = Popup(second)->selfDisappearTime = 60;
  first->randomQuestionPopuprate = second->randomQuestionPopuprate = 0;
  // The start of the semester dropped both bubbles from the queue. Opening them again puts them
  // back, the first one in front.
  Show(first);
  Show(second);
  const int interval = static_cast<int>(teacher->nowcool_test * 30);
  // The two extra frames absorb rounding of the interval. After one interval exactly one bubble
  // may be gone, or the teacher would be answering several at once.
  s.t.Step(interval + 2);
  EXPECT_FALSE(first->randomPopup->activeSelf());  // the oldest first
  EXPECT_TRUE(second->randomPopup->activeSelf());
  s.t.Step(interval);
  EXPECT_FALSE(second->randomPopup->activeSelf());
  EXPECT_EQ(clicked->seen.size(), 2u);  // the teacher's answers count like taps
}

// A bubble of type 2 closes itself within 17 frames, a little over half a second. It pays hearts
// but sends no PopupClicked, so festival bubbles do not count as answers.
TEST(ChickenPopup, AFestivalPopupAnswersItselfWithoutCounting) {
  School s(SavedSchool(1));
  s.t.Step();
  Counter* clicked = s.Listen(Events::PopupClicked);
  ChickController* cc = StandingChick(s);
  const float heart = InitScript::THIS->heart;
  Show(cc, 2);
  s.t.Step(17);
  EXPECT_FALSE(cc->randomPopup->activeSelf());
  EXPECT_GT(InitScript::THIS->heart, heart);
  EXPECT_TRUE(clicked->seen.empty());
}
}  // namespace
