/*
 * Deals and judges a one-question minigame, either a sum or a pick among cards, each time its
 * panel is enabled. The semester decides the kind; both kinds end in ShowResult, which reads
 * nowcorrect, the flag the answer paths set just before. The same flag decides on exit whether
 * feathers are paid. A retry goes through TotalBMController::Deliver and comes back as a new deal.
 */
#include "quiz/MinigameManager.h"

#include <cmath>

#include "art/SkeletonNames.h"
#include "bonus/TotalBMController.h"
#include "core/EventManager.h"
#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/Locale.h"
#include "platform/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/GoldCollect.h"
#include "round/InitScript.h"
#include "ui/SceneKit.h"
#include "ui/SoundManager.h"

using UI = TotalTextManager::UITexts;

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(Text* t, int ui) {
  if (!t) return;
  t->text = TotalTextManager::UIText(ui);
  kit::Font(t);
}
}  // namespace

void MinigameManager::OnEnable() { AniQuizSelect(); }

void MinigameManager::AniQuizSelect() {
  // Without an InitScript the semester counts as 1, which deals the card game.
  const int semester = InitScript::THIS ? InitScript::THIS->totalSemester : 1;
  const bool sumQuiz = semester % 4 == 0;
  Show(games[0], sumQuiz);
  Show(games[1], !sumQuiz);
  if (sumQuiz)
    OXquizMaker();
  else
    CardquizMaker();
  Show(resultPanel, false);
}

void MinigameManager::OXquizMaker() {
  const int a = Random::Range(1, 10);
  const int b = Random::Range(1, 10);
  const float r = Random::Range(0.0f, 100.0f);
  OorX = r < 50;
  // A wrong statement is 5 too high: 3 and 4 give "3 + 4 = 12" in place of 7.
  const int shown = OorX ? a + b : a + b + 5;
  if (quiz) quiz->text = std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(shown);
}

void MinigameManager::CardquizMaker() {
  // A new deal also ends a turn in progress (a retry while nothing turns, or a reopened panel).
  StopAllRoutines();
  // The stopped TurnCard never reaches its own reset of this flag, so without this line every
  // later tap would be ignored.
  answeronce = false;
  cardanswer = Random::Range(0, static_cast<int>(cardTexts.size()));
  for (size_t i = 0; i < cardTexts.size(); ++i) {
    Image* face = cardTexts[i];
    if (!face) continue;
    face->sprite = static_cast<int>(i) == cardanswer ? oxs[0] : oxs[1];
    face->gameObject->SetActive(false);
  }
  for (GameObject* c : cards)
    if (c) c->transform.localEulerAngles = {0, 0, 0};
}

void MinigameManager::AnswerButton(bool x) {
  // O passes true and X false, so X on a wrong sum is right: false == false.
  nowcorrect = x == OorX;
  ShowResult();
}

void MinigameManager::AnswerCardButton(int num) {
  if (answeronce || num < 0 || num >= static_cast<int>(cards.size()) || !cards[num]) return;
  // Set before the routine starts, so a second tap cannot start another turn.
  answeronce = true;
  StartRoutine(TurnCard(num));
}

Routine MinigameManager::TurnCard(int num) {
  GameObject* card = cards[num];
  Image* face = num < static_cast<int>(cardTexts.size()) ? cardTexts[num] : nullptr;
  // Whole steps of 4 degrees, so the turn ends on exactly 180 whatever the float error.
  for (int step = 1; step * 4 <= 180; ++step) {
    const float angle = static_cast<float>(step * 4);
    card->transform.localEulerAngles.y = angle;
    // Half the angle goes into the sine: 88 degrees gives sin 44 = 0.695, still below 0.7, and 92
    // gives sin 46 = 0.719, so the face appears there, just past edge-on.
    if (face && std::sin(angle * 3.14159265f / 360.0f) >= kFaceShownAt) face->gameObject->SetActive(true);
    co_await NextFrame{};
  }
  card->transform.localEulerAngles.y = 180;
  co_await WaitForSeconds{0.5f};
  answeronce = false;
  nowcorrect = num == cardanswer;
  ShowResult();
}

void MinigameManager::ShowResult() {
  ++answered;
  Show(resultPanel, true);
  if (nowcorrect) {
    if (SG) {
      SG->gameObject->SetActive(true);
      SG->SetAnimation("idle" + std::string(SkeletonNames::LanguageSuffix(Locale::language())), false);
    }
    SoundManager::Play(SoundManager::ReturnClip(SoundManager::stamp));
    SetText(resultTitle, UI::정답);
    SetText(resultDes, UI::미니게임정답설명);
    Show(adRestart, false);
    SetText(exitButtontext, UI::받기);
  } else {
    if (SG) SG->gameObject->SetActive(false);
    SetText(resultTitle, UI::틀림);
    SetText(resultDes, UI::미니게임틀림설명광고없이);
    Show(adRestart, true);
    SetText(exitButtontext, UI::취소);
  }
}

void MinigameManager::ExitthisPanel() {
  if (nowcorrect) {
    PayFeathers(payer, kWinFeathers);
    EventManager::TriggerEvent(Events::InfoOpen, nullptr, "MinigameWinButton");
  }
  gameObject->SetActive(false);
}

void MinigameManager::RestartButton() {
  TotalBMController::Deliver([this] { adcomplete(); }, "미니게임재시도");
}

void MinigameManager::adcomplete() { AniQuizSelect(); }

// A payer also plays the icon effect where it is seen; without one the feathers go straight to
// InitScript, under the same source.
void MinigameManager::PayFeathers(GoldCollect* payer, int feathers) {
  if (payer)
    payer->FeahterCollectNormal(feathers, InitScript::Source::Quiz);
  else if (InitScript::THIS)
    InitScript::THIS->AddFeather(static_cast<float>(feathers), InitScript::Source::Quiz);
  featherPaid += feathers;
}
