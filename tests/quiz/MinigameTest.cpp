// The minigame in the headless school: which game a semester gets, the sum
// quiz's statements, the card turn, and what a win pays on each way out.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "SchoolFixture.h"
#include "bonus/TotalBMController.h"
#include "chicks/SpawnChickens.h"
#include "platform/Log.h"
#include "quiz/MinigameManager.h"
#include "round/InitScript.h"

namespace {
MinigameManager& Game(School& s) { return *s.Find("MinigamePanel")->GetComponent<MinigameManager>(); }
// Uses the state in the hierarchy, so an active object under a hidden parent counts as not shown.
bool Shown(School& s, const std::string& name) { return s.Find(name)->activeInHierarchy(); }
float Feathers() { return InitScript::THIS->feather; }

// Takes the player's route: the event opens the offer, and accepting it opens the game. A failed
// ASSERT here leaves only this helper, so the calling test would carry on.
void OpenMinigame(School& s) {
  s.t.Step();
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "MinigameButton");
  s.t.Step();
  s.Tap("MinigameOffer/Panel/OfferButton");
  ASSERT_TRUE(Shown(s, "MinigamePanel"));
}

// The key is down for exactly one frame; clearing it by hand keeps later steps from seeing another
// press.
void Back(School& s) {
  Input::backKeyDown = true;
  s.t.Step();
  Input::backKeyDown = false;
}

TEST(MinigameManager, SemestersDivisibleByFourGetTheSumQuizTheOthersTheCards) {
  // 4, 8 and 12 get the quiz; 3 checks that an odd semester gets the cards as well.
  for (int semester : {2, 4, 6, 8, 10, 12, 3}) {
    School s(SavedSchool(1, semester));
    OpenMinigame(s);
    const bool sum = semester % 4 == 0;
    EXPECT_EQ(Shown(s, "MinigamePanel/Panel/Quiz"), sum) << semester;
    EXPECT_EQ(Shown(s, "MinigamePanel/Panel/Cards"), !sum) << semester;
    EXPECT_FALSE(Shown(s, "MinigamePanel/Panel/Result")) << semester;
    // A retry deals the same kind again.
    Game(s).adcomplete();
    EXPECT_EQ(Shown(s, "MinigamePanel/Panel/Quiz"), sum) << semester;
  }
}

TEST(MinigameManager, AFalseSumIsExactlyFiveTooHighAndXIsItsRightAnswer) {
  School s(SavedSchool(1, 4));
  OpenMinigame(s);
  MinigameManager& m = Game(s);
  std::map<bool, int> kinds;
  std::map<int, int> fourPlusThree;  // shown sum -> times
  // With even odds each kind is expected about 1500 times, with a deviation near 27, so the limit
  // of 1300 leaves wide room. If all digits are equally likely, 4 + 3 turns up about 3000 / 81 =
  // 37 times, enough to see both of its sums.
  for (int i = 0; i < 3000; ++i) {
    m.OXquizMaker();
    int a = 0, b = 0, shown = 0;
    ASSERT_EQ(std::sscanf(m.quiz->text.c_str(), "%d + %d = %d", &a, &b, &shown), 3) << m.quiz->text;
    ASSERT_TRUE(a >= 1 && a <= 9 && b >= 1 && b <= 9) << m.quiz->text;
    // OorX is true when the statement holds: 4 + 3 shows 7 then, and 12 otherwise.
    ASSERT_EQ(shown, m.OorX ? a + b : a + b + 5) << m.quiz->text;
    ++kinds[m.OorX];
    if (a == 4 && b == 3) ++fourPlusThree[shown];
  }
  EXPECT_GT(kinds[true], 1300);
  EXPECT_GT(kinds[false], 1300);
  EXPECT_EQ(fourPlusThree.size(), 2u);
  EXPECT_GT(fourPlusThree[7], 0);
  EXPECT_GT(fourPlusThree[12], 0);

  struct Case {
    bool statement, answer, right;
  };
  // An answer is right when it equals the statement's truth. Right and wrong alternate, so the
  // retry button and the stamp must each be switched both on and off as the cases follow one
  // another.
  for (const Case& c :
       {Case{false, false, true}, Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
    // Setting the flag directly covers all four pairs without waiting for the random deal to
    // produce them.
    m.OorX = c.statement;
    m.AnswerButton(c.answer);
    EXPECT_EQ(m.nowcorrect, c.right) << c.statement << " " << c.answer;
    EXPECT_TRUE(Shown(s, "MinigamePanel/Panel/Result"));
    EXPECT_EQ(Shown(s, "MinigamePanel/Panel/Result/RetryButton"), !c.right);
    EXPECT_EQ(Shown(s, "MinigamePanel/Panel/Result/Stamp"), c.right);
  }
}

// How a player leaves after answering, and the feathers that brings.
TEST(MinigameManager, AWinPaysFiveOnExitTwentyWithTheOfferAndNothingThroughTheBackKey) {
  enum class Way { Exit, ExitAndOffer, BackKey, WrongExit };
  struct Case {
    Way way;
    // The whole gain for that way out, so 20 includes whatever the exit itself brought.
    float paid;
    bool offerShown;
  };
  for (const Case& c : {Case{Way::Exit, 5, true}, Case{Way::ExitAndOffer, 20, false}, Case{Way::BackKey, 0, false},
                        Case{Way::WrongExit, 0, false}}) {
    School s(SavedSchool(1, 4));
    OpenMinigame(s);
    // The exit control only comes with the result.
    EXPECT_FALSE(Shown(s, "MinigamePanel/Panel/Result/ExitButton"));
    const bool right = c.way != Way::WrongExit;
    // Picks the button that gives the wanted outcome for either deal. To be wrong on a true
    // statement, `true == false` gives false and X is pressed; on a false statement, `false ==
    // false` gives true and O is pressed.
    const bool pressO = Game(s).OorX == right;
    const float before = Feathers();
    // The counter is static and carries over from one school to the next, so only its growth is
    // compared.
    const long long counted = MinigameManager::featherPaid;
    s.Tap(pressO ? "MinigamePanel/Panel/Quiz/OButton" : "MinigamePanel/Panel/Quiz/XButton");
    ASSERT_EQ(Game(s).nowcorrect, right);
    // The answer stands: the buttons under the result take no more taps.
    s.Tap(pressO ? "MinigamePanel/Panel/Quiz/XButton" : "MinigamePanel/Panel/Quiz/OButton");
    ASSERT_EQ(Game(s).nowcorrect, right);
    if (c.way == Way::BackKey) {
      Back(s);
    } else {
      s.Tap("MinigamePanel/Panel/Result/ExitButton");
      if (c.way == Way::ExitAndOffer) s.Tap("MinigameWinOffer/Panel/OfferButton");
    }
    s.t.Step();
    EXPECT_FALSE(Shown(s, "MinigamePanel"));
    EXPECT_EQ(Feathers() - before, c.paid) << static_cast<int>(c.way);
    EXPECT_EQ(MinigameManager::featherPaid - counted, static_cast<long long>(c.paid));
    // After a plain exit the win offer is still waiting on screen; taking it closes it, and the
    // other two ways never raise it.
    EXPECT_EQ(Shown(s, "MinigameWinOffer"), c.offerShown);
  }
}

TEST(MinigameManager, ARetryAfterAWrongAnswerDealsAFreshGameThroughTheBroker) {
  School s(SavedSchool(1, 4));
  OpenMinigame(s);
  MinigameManager& m = Game(s);
  // Presses the button that contradicts the statement, since the retry button comes only with a
  // wrong answer.
  s.Tap(m.OorX ? "MinigamePanel/Panel/Quiz/XButton" : "MinigamePanel/Panel/Quiz/OButton");
  ASSERT_FALSE(m.nowcorrect);
  s.Tap("MinigamePanel/Panel/Result/RetryButton");
  EXPECT_EQ(TotalBMController::THIS->wkoAds, "미니게임재시도");
  EXPECT_FALSE(Shown(s, "MinigamePanel/Panel/Result"));
  EXPECT_TRUE(Shown(s, "MinigamePanel/Panel/Quiz/OButton"));
  // OorX is read again because the retry dealt a new statement, which may differ in truth from the
  // first.
  s.Tap(m.OorX ? "MinigamePanel/Panel/Quiz/OButton" : "MinigamePanel/Panel/Quiz/XButton");
  EXPECT_TRUE(m.nowcorrect);
  s.Tap("MinigamePanel/Panel/Result/ExitButton");
  s.Tap("MinigameWinOffer/Panel/OfferButton");
  EXPECT_EQ(TotalBMController::THIS->wkoAds, "미니게임승리보상두배");
}

TEST(MinigameManager, ATurningCardShowsItsFaceAt92DegreesAndTheResultHalfASecondAfterTheTurn) {
  School s(SavedSchool(1, 6));
  OpenMinigame(s);
  MinigameManager& m = Game(s);
  ASSERT_EQ(m.cards.size(), 3u);
  // The three indexes are always distinct: with cardanswer 2, `pick` is 0 and `other` is 1.
  const int pick = (m.cardanswer + 1) % 3;  // a losing card
  const int other = (pick + 1) % 3;
  // The faces are already assigned at the deal, before any card is turned.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(m.cardTexts[k]->sprite, k == m.cardanswer ? "quiz_card_o" : "quiz_card_x");
  s.Tap("MinigamePanel/Panel/Cards/Card" + std::to_string(pick));
  GameObject* card = m.cards[pick];
  float faceAt = -1;
  int frames = 0;
  // The frame limit ends the loop if the card never completes its turn; the checks below then fail
  // instead of the test hanging.
  while (card->transform.localEulerAngles.y < 180 && frames < 100) {
    // Keeps the angle of the first frame in which the face is active; -1 means it has not been
    // seen yet.
    if (faceAt < 0 && m.cardTexts[pick]->gameObject->activeSelf()) faceAt = card->transform.localEulerAngles.y;
    // Taps on other cards while one turns are ignored.
    m.AnswerCardButton(other);
    s.t.Step();
    ++frames;
  }
  EXPECT_FLOAT_EQ(faceAt, 92);
  EXPECT_EQ(m.cards[other]->transform.localEulerAngles.y, 0);
  EXPECT_FALSE(m.cardTexts[other]->gameObject->activeSelf());
  // At 30 frames a second, half a second is 15 frames: after 13 the result must still be hidden,
  // and after 16 it must be there.
  s.t.Step(13);
  EXPECT_FALSE(Shown(s, "MinigamePanel/Panel/Result"));
  s.t.Step(3);
  EXPECT_TRUE(Shown(s, "MinigamePanel/Panel/Result"));
  EXPECT_FLOAT_EQ(card->transform.localEulerAngles.y, 180);
  EXPECT_FALSE(m.nowcorrect);
  // A new deal turns every card back.
  m.adcomplete();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m.cards[k]->transform.localEulerAngles.y, 0);
    EXPECT_FALSE(m.cardTexts[k]->gameObject->activeSelf());
  }
}

TEST(Minigamebutton, AnOfferHidesItselfAfterTenSeconds) {
  School s(SavedSchool(1, 4));
  s.t.Step();
  EventManager::TriggerEvent(Events::InfoOpen, nullptr, "MinigameButton");
  // 295 frames are about 9.8 seconds and the next 10 bring it to about 10.2, so the two checks
  // close in on the ten-second limit from both sides.
  s.t.Step(295);
  EXPECT_TRUE(Shown(s, "MinigameOffer"));
  s.t.Step(10);
  EXPECT_FALSE(Shown(s, "MinigameOffer"));
}

TEST(Minigamebutton, AnOddOfferKeyIsLoggedAndTheSemesterStillGetsItsOffer) {
  School s([] {
    // The saved school has to be written first, so that the odd value below is what the game finds
    // when it starts.
    SavedSchool(1, 4)();
    PrefsStore::current().SetInt("MiniButtonBlockAbusing4", 7);
  });
  s.t.Step();
  s.Press("StartButton");
  auto& egg = *s.Find("Egg")->GetComponent<SpawnChickens>();
  // With autoStart off, the explicit calls below drive the spawning.
  egg.autoStart = false;
  // Capturing starts after the school is running, so lines logged during start-up are not counted.
  LogCapture log;
  for (int i = 0; i < 5 * 11; ++i) egg.SpawnButton();
  EXPECT_TRUE(Shown(s, "MinigameOffer"));
  EXPECT_EQ(PrefsStore::current().GetInt("MiniButtonBlockAbusing4"), 1);
  int lines = 0;
  for (const auto& l : log.Lines()) lines += l.find("MiniButtonBlockAbusing4") != std::string::npos;
  // One line in total, although SpawnButton runs 55 times.
  EXPECT_EQ(lines, 1);
}
}  // namespace
